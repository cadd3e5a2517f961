#include "app/Main.h"

#include <QLabel>

#include <functional>

#include "app/Benutzerlogin.h"
#include "app/Geraeteauswahl.h"
#include "app/Module.h"
#include "app/Navigation.h"
#include "app/Seite.h"
#include "app/SeiteEinstellungen.h"
#include "app/SeiteSprache.h"
#include "app/Texte.h"
#include "zav/pages/ZAV_Einstellungen.h"
#include "zav/pages/ZAV_EinstellungenSoftware.h"
#include "zav/pages/ZAV_EinstellungenZAV.h"
#include "zav/pages/ZAV_Home.h"
#include "zav/pages/ZAV_Typ.h"
#include "zav/pages/ZAV_Verbindung.h"

namespace {

// Frees a page: the global is cleared at once, the frame itself is deleted once the event loop
// has unwound, because one of its own handlers may still be on the stack (nested waits).
template <class T>
void FrameFreigeben(QPointer<T>& global)
{
    T* frame = global.data();
    if (!frame)
        return;
    global = nullptr;
    frame->hide();
    frame->setEnabled(false);
    frame->deleteLater();
}

template <class T, class... Args>
T* FrameErstellen(QPointer<T>& global, QWidget* host, Args&&... args)
{
    global = new T(MainForm, std::forward<Args>(args)...);
    T* frame = global.data();
    frame->setParent(host);
    frame->setGeometry(host->rect());
    frame->show();
    return frame;
}

template <class T>
void FrameZeigen(T* frame, QWidget* host)
{
    if (frame->parentWidget() != host)
        frame->setParent(host);
    frame->setGeometry(host->rect());
    frame->show();
}

struct FrameEintrag
{
    QString global;
    QString hover; // empty: the frame has no hover procedure
    std::function<TSeitenFrame*()> frame;
    std::function<void()> freigeben;
};

#define SEITE(G, HOVER)                                                                           \
    FrameEintrag { QStringLiteral(#G), QStringLiteral(HOVER), []() -> TSeitenFrame* { return G.data(); }, \
                   [] { FrameFreigeben(G); } }

// Every page frame class that exists, in the order of the hover list. Pages of later device
// work join this list when they are built.
const QList<FrameEintrag>& FrameListe()
{
    static const QList<FrameEintrag> liste = {
        SEITE(FrameBenutzerlogin, "Benutzerlogin"),
        FrameEintrag{QStringLiteral("FrameNavigation"), QStringLiteral("Navigation"),
                     []() -> TSeitenFrame* { return MainForm ? MainForm->FrameNavigation : nullptr; },
                     nullptr},
        SEITE(FrameSprache, "Sprache"),
        SEITE(FrameGeraeteauswahl, "Geraeteauswahl"),
        SEITE(FrameEinstellungen, "Einstellungen"),
        SEITE(FrameModule, "Module"),
        SEITE(FrameZAVHome, "ZAVHome"),
        SEITE(FrameZAVEinstellungen, "ZAVEinstellungen"),
        SEITE(FrameZAVVerbindung, "ZAVVerbindung"),
        SEITE(FrameZAVEinstellungenZAV, "ZAVEinstellungenZAV"),
        SEITE(FrameZAVEinstellungenSoftware, "ZAVEinstellungenSoftware"),
        SEITE(FrameZAVTyp, "ZAVTyp"),
    };
    return liste;
}

const FrameEintrag* EintragZu(const QString& global)
{
    for (const FrameEintrag& e : FrameListe())
        if (e.global == global)
            return &e;
    return nullptr;
}

// Frees the named frames in the given order; names of frames that do not exist yet are skipped.
void Freigeben(std::initializer_list<const char*> globals)
{
    for (const char* g : globals)
        if (const FrameEintrag* e = EintragZu(QString::fromLatin1(g)); e && e->freigeben)
            e->freigeben();
}

} // namespace

void TMainForm::SeiteFreigeben(const QString& global)
{
    if (const FrameEintrag* e = EintragZu(global); e && e->freigeben)
        e->freigeben();
}

void TMainForm::AlleSeitenFreigeben(const QStringList& ausser)
{
    for (const FrameEintrag& e : FrameListe())
        if (e.freigeben && !ausser.contains(e.global))
            e.freigeben();
}

void TMainForm::HoverAufheben(const QString& name)
{
    for (const FrameEintrag& e : FrameListe()) {
        if (e.hover.isEmpty() || e.hover == name)
            continue;
        TSeitenFrame* frame = e.frame();
        if (frame && frame->KachelnErstellt())
            frame->Markieren(1);
    }
}

void TMainForm::FrameAnzeigen(int Seitennummer)
{
    PanelMain->hide();
    PanelJobfenster->hide();
    PanelHinweis->hide();
    PanelMonitoring->hide();

    FrameNavigation->HomeFreigeben(true);
    FrameNavigation->ZurueckModusSetzen(false);
    FrameNavigation->ZurueckFreigeben(true);

    if (Seitennummer == 5 || Seitennummer == 33 || Seitennummer == 34 || Seitennummer == 62) {
        FrameNavigation->HomeFreigeben(false);
        if (Auswahlanzeige)
            FrameNavigation->ZurueckModusSetzen(true);
        else
            FrameNavigation->ZurueckFreigeben(false);
    } else if (Seitennummer == 0) {
        FrameNavigation->HomeFreigeben(false);
        FrameNavigation->ZurueckFreigeben(false);
    }

    auto titel = [this](const char* label) { LabelMenu->setText(Texte(label)); };

    switch (Seitennummer) {
    case 0: {
        TFrameGeraeteauswahl* frame = FrameGeraeteauswahl.data();
        if (!frame)
            frame = FrameErstellen(FrameGeraeteauswahl, PanelMain);
        Freigeben({"FrameQYNHome", "FrameZAVHome", "FrameDWUHome"});
        AktivesGeraet = 0;
        FrameZeigen(frame, PanelMain);
        titel("LabelGeraeteauswahl");
        QYNVerbindungSetzen(false, false);
        ZAVVerbinden(0);
        FrameNavigation->LabelShunttyp->hide();
        FrameNavigation->LabelRegelungsart->hide();
        break;
    }
    case 1:
        Freigeben({"FrameQYNSystem", "FrameZAVEinstellungenSoftware", "FrameDWUEinstellungenSoftware",
                   "FrameEinstellungen", "FrameBenutzerlogin"});
        FrameSpracheFreigeben(); // the answer Nein may have built one outside the switcher
        FrameErstellen(FrameSprache, PanelMain);
        titel("LabelSprache");
        break;
    case 4:
        Freigeben({"FrameQYNHome", "FrameZAVHome", "FrameDWUHome", "FrameGeraeteauswahl"});
        FrameBenutzerloginFreigeben();
        FrameErstellen(FrameBenutzerlogin, PanelMain);
        titel("LabelBenutzerlogin");
        break;
    case 2:
        Freigeben({"FrameGeraeteauswahl"});
        FrameErstellen(FrameEinstellungen, PanelMain);
        titel("LabelEinstellungen");
        break;
    case 3:
        Freigeben({"FrameEinstellungen"});
        ModulAnzahl = int(QYNModulAktiv) + int(ZAVModulAktiv) + int(DWUModulAktiv);
        if (FrameModule) {
            FrameModule->ModuleAnzeigen();
        } else {
            FrameErstellen(FrameModule, PanelMain);
            titel("LabelModule");
        }
        break;
    case 33: {
        Freigeben({"FrameGeraeteauswahl"});
        TFrameZAVTyp* frame = FrameZAVTyp.data();
        if (frame)
            FrameZeigen(frame, PanelMain);
        else
            FrameErstellen(FrameZAVTyp, PanelMain);
        AktivesGeraet = 0;
        titel("LabelTyp");
        break;
    }
    case 34: {
        Freigeben({"FrameZAVTyp", "FrameZAVGasart", "FrameZAVShunttyp"});
        TFrameZAVHome* frame = FrameZAVHome.data();
        if (frame)
            FrameZeigen(frame, PanelMain);
        else
            FrameErstellen(FrameZAVHome, PanelMain);
        AktivesGeraet = 2;
        titel("LabelHomeZAV2");
        FrameNavigation->LabelShunttyp->setText(Texte("LabelShunttyp") + QStringLiteral(": ")
                                                + QString::number(ShuntNennwert(*this)) + QStringLiteral(" A"));
        FrameNavigation->LabelShunttyp->show();
        FrameNavigation->LabelRegelungsart->show();
        break;
    }
    case 43:
        Freigeben({"FrameZAVHome", "FrameSprache", "FrameZAVEinstellungen"});
        FrameErstellen(FrameZAVEinstellungen, PanelMain);
        titel("LabelEinstellungen");
        break;
    case 44:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVEinstellungenSoftware"});
        FrameErstellen(FrameZAVEinstellungenSoftware, PanelMain);
        titel("LabelEinstellungenSoftware");
        break;
    case 50:
        Freigeben({"FrameZAVEinstellungen", "FrameZAVEinstellungenZAV"});
        FrameErstellen(FrameZAVEinstellungenZAV, PanelMain);
        titel("LabelEinstellungenZAV");
        break;
    case 51:
        Freigeben({"FrameZAVEinstellungenSoftware", "FrameZAVVerbindung"});
        // The port scan paints "scan..." while it runs: the host is on screen before the page.
        PanelMain->show();
        FrameErstellen(FrameZAVVerbindung, PanelMain, true);
        titel("LabelVerbindung");
        break;
    default:
        // An id without a page (yet): the frames stay as they are and the title is not changed.
        break;
    }

    if (PanelJobfenster->isHidden() && PanelMonitoring->isHidden() && PanelHinweis->isHidden())
        PanelMain->show();
}
