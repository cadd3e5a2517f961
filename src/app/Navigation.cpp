#include "app/Navigation.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "app/Texte.h"

const QString TFrameNavigation::RSSVGDocumentZurueck = QStringLiteral(":/icons/zurueck.svg");
const QString TFrameNavigation::RSSVGDocumentHome = QStringLiteral(":/icons/home.svg");
const QString TFrameNavigation::RSSVGDocumentMinimieren = QStringLiteral(":/icons/minimieren.svg");
const QString TFrameNavigation::RSSVGDocumentBeenden = QStringLiteral(":/icons/beenden.svg");
const QString TFrameNavigation::RSSVGDocumentGeraeteauswahl = QStringLiteral(":/icons/geraeteauswahl.svg");
const QString TFrameNavigation::RSSVGDocumentStecker = QStringLiteral(":/icons/stecker.svg");
const QString TFrameNavigation::RSSVGDocumentSeriell = QStringLiteral(":/icons/seriell.svg");
const QString TFrameNavigation::RSSVGDocumentEthernet = QStringLiteral(":/icons/ethernet.svg");
const QString TFrameNavigation::RSSVGDocumentUSB = QStringLiteral(":/icons/usb.svg");

namespace {

constexpr int BenutzerLevelOben = 27;
constexpr int SymbolOben = 5;

// An information line: a text too long for the line (beside the link icon, or translated) is
// drawn smaller instead of being cut off, and so are the other lines of the panel, so that the
// lines always share one size; the heading keeps its own.
class TInfoZeile : public QLabel
{
public:
    using QLabel::QLabel;
    bool Gruppe = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QFont f = font();
        if (Gruppe) {
            int groesse = f.pixelSize();
            for (const TInfoZeile* z : Zeilen()) {
                if (z->isHidden() || z->text().isEmpty())
                    continue;
                const QFont e = EingepassteSchrift(z->font(), z->text(), z->width());
                groesse = std::min(groesse, std::max(e.pixelSize(), std::min(z->font().pixelSize(), 11)));
            }
            f.setPixelSize(groesse);
            // A line whose new text changed the shared size has its neighbours drawn again.
            if (property("ktsGemeinsam").toInt() != groesse)
                for (TInfoZeile* z : Zeilen()) {
                    z->setProperty("ktsGemeinsam", groesse);
                    if (z != this)
                        z->update();
                }
        } else {
            f = EingepassteSchrift(f, text(), width());
        }
        QPainter p(this);
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    QList<TInfoZeile*> Zeilen() const
    {
        QList<TInfoZeile*> liste;
        if (parentWidget())
            for (TInfoZeile* z : parentWidget()->findChildren<TInfoZeile*>(QString(), Qt::FindDirectChildrenOnly))
                if (z->Gruppe)
                    liste.append(z);
        return liste;
    }
};

QLabel* InfoLabel(const QString& name, QWidget* parent)
{
    auto* l = new TInfoZeile(parent);
    l->setObjectName(name);
    l->setFont(ArialSchrift());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    // The panel under it takes the moves (hover index 2).
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

TFrameNavigation::TFrameNavigation(TMainForm* owner)
    : TSeitenFrame(owner, QStringLiteral("Navigation"))
{
    PanelInfo = new QFrame(this);
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    QPalette weiss = PanelInfo->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    PanelInfo->setPalette(weiss);
    PanelInfo->setAutoFillBackground(true);
    HoverFlaecheAnmelden(PanelInfo, 2);

    LabelInformation = InfoLabel(QStringLiteral("LabelInformation"), PanelInfo);
    LabelInformation->setText(tr("Informationen"));
    static_cast<TInfoZeile*>(LabelInformation)->Gruppe = false;
    QFont ueberschrift = ArialSchrift(15);
    ueberschrift.setBold(true);
    LabelInformation->setFont(ueberschrift);
    LabelInformation->setGeometry(5, 5, 150, 19);

    LabelBenutzerLevel = InfoLabel(QStringLiteral("LabelBenutzerLevel"), PanelInfo);
    LabelBenutzerLevel->setText(tr("Benutzerlevel"));
    LabelVerbindungsstatus = InfoLabel(QStringLiteral("LabelVerbindungsstatus"), PanelInfo);
    LabelShunttyp = InfoLabel(QStringLiteral("LabelShunttyp"), PanelInfo);
    LabelShunttyp->hide();
    LabelRegelungsart = InfoLabel(QStringLiteral("LabelRegelungsart"), PanelInfo);
    LabelRegelungsart->hide();

    RSSVGImageVerbunden = new QSvgWidget(PanelInfo);
    RSSVGImageVerbunden->setObjectName(QStringLiteral("RSSVGImageVerbunden"));
    RSSVGImageVerbunden->setAttribute(Qt::WA_TransparentForMouseEvents);
    RSSVGImageVerbunden->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    RSSVGImageVerbunden->hide();
    // The lines beside the icon make room for it while it is shown.
    RSSVGImageVerbunden->installEventFilter(this);

    PanelZurueck = KachelHinzufuegen(QStringLiteral("Zurueck"), tr("Zurück"), RSSVGDocumentZurueck, 4, 254);
    PanelHome = KachelHinzufuegen(QStringLiteral("Home"), tr("Home"), RSSVGDocumentHome, 3, 255);
    PanelMinimieren = KachelHinzufuegen(QStringLiteral("Minimieren"), tr("Minimieren"),
                                        RSSVGDocumentMinimieren, 5, 256);
    PanelBeenden = KachelHinzufuegen(QStringLiteral("Beenden"), tr("Beenden"), RSSVGDocumentBeenden, 6, 257);

    LabelRegelungsart->clear();
    LabelVerbindungsstatus->clear();
    LabelShunttyp->clear();

    KachelnFertig();
}

TNavigationGeometrie TFrameNavigation::GeometrieBerechnen(int W, int H)
{
    TNavigationGeometrie g;
    const int h = (H - 12) / 3;
    const int w = (W - 6) / 2;
    g.Info = QRect(0, 0, 2 * w + 6, h);
    g.Zurueck = QRect(0, h + 6, w, h);
    g.Home = QRect(w + 6, h + 6, w, h);
    g.Minimieren = QRect(0, 2 * h + 12, w, h);
    g.Beenden = QRect(w + 6, 2 * h + 12, w, h);
    const int infoBreite = g.Info.width();
    const int infoHoehe = g.Info.height();
    g.SymbolSeite = std::min(int(std::trunc(infoBreite * 0.218)), int(std::trunc(infoHoehe * 0.45)));
    g.SymbolLinks = infoBreite - 6 - g.SymbolSeite;
    g.Schrift = std::min(int(std::trunc(infoBreite / 13.5)), int(std::trunc(infoHoehe / 6.25)));
    return g;
}

void TFrameNavigation::FrameResize()
{
    const TNavigationGeometrie g = GeometrieBerechnen(width(), height());
    PanelInfo->setGeometry(g.Info);
    PanelZurueck->setGeometry(g.Zurueck);
    PanelHome->setGeometry(g.Home);
    PanelMinimieren->setGeometry(g.Minimieren);
    PanelBeenden->setGeometry(g.Beenden);

    RSSVGImageVerbunden->setGeometry(g.SymbolLinks, SymbolOben, g.SymbolSeite, g.SymbolSeite);

    for (QLabel* l : {LabelBenutzerLevel, LabelVerbindungsstatus, LabelShunttyp, LabelRegelungsart})
        SchriftZellhoeheSetzen(l, g.Schrift);
    // The heading grows with the lines below it: 15 px over 13 px lines, in step above that.
    QFont kopfSchrift = LabelInformation->font();
    kopfSchrift.setPixelSize(std::max(15, (LabelBenutzerLevel->font().pixelSize() * 15 + 6) / 13));
    LabelInformation->setFont(kopfSchrift);
    const int kopf = std::max(19, QFontMetrics(kopfSchrift).height());
    LabelInformation->setGeometry(5, SymbolOben, std::max(0, g.SymbolLinks - 9), kopf);
    int oben = std::max(BenutzerLevelOben, SymbolOben + kopf + 3);
    for (QLabel* l : {LabelBenutzerLevel, LabelVerbindungsstatus, LabelShunttyp, LabelRegelungsart}) {
        l->setGeometry(5, oben, g.Info.width() - 10, g.Schrift);
        oben += g.Schrift + 3;
    }
    ZeilenNebenSymbol();
}

void TFrameNavigation::ZeilenNebenSymbol()
{
    const QRect symbol = RSSVGImageVerbunden->geometry();
    const bool sichtbar = !RSSVGImageVerbunden->isHidden();
    for (QLabel* l : {LabelBenutzerLevel, LabelVerbindungsstatus, LabelShunttyp, LabelRegelungsart}) {
        // A line that only grazes the icon's box keeps its width: the pictures have a margin.
        const int ueberdeckt = std::min(l->y() + l->height(), symbol.y() + symbol.height())
                               - std::max(l->y(), symbol.y());
        const bool daneben = sichtbar && 2 * ueberdeckt > l->height();
        const int rechts = daneben ? symbol.left() - 4 : PanelInfo->width() - 5;
        l->resize(std::max(0, rechts - l->x()), l->height());
    }
}

void TFrameNavigation::showEvent(QShowEvent* e)
{
    TSeitenFrame::showEvent(e);
    ZeilenNebenSymbol();
}

bool TFrameNavigation::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == RSSVGImageVerbunden && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        ZeilenNebenSymbol();
    return TSeitenFrame::eventFilter(watched, e);
}

void TFrameNavigation::leaveEvent(QEvent* e)
{
    TSeitenFrame::leaveEvent(e);
    Markieren(0);
}

void TFrameNavigation::HomeFreigeben(bool an)
{
    PanelHome->Freigeben(an);
}

void TFrameNavigation::ZurueckFreigeben(bool an)
{
    PanelZurueck->Freigeben(an);
}

void TFrameNavigation::BeendenFreigeben(bool an)
{
    PanelBeenden->Freigeben(an);
}

bool TFrameNavigation::BeendenFreigegeben() const
{
    return PanelBeenden->Freigegeben();
}

void TFrameNavigation::ZurueckModusSetzen(bool geraeteauswahl)
{
    if (geraeteauswahl) {
        PanelZurueck->SymbolSetzen(RSSVGDocumentGeraeteauswahl);
        PanelZurueck->BeschriftungSetzen(Texte("LabelGeraeteauswahl"));
    } else {
        PanelZurueck->SymbolSetzen(RSSVGDocumentZurueck);
        PanelZurueck->BeschriftungSetzen(Texte("LabelZurueck"));
    }
}

void TFrameNavigation::VerbindungAnzeigen(const QString& text, const QString& symbol)
{
    LabelVerbindungsstatus->setText(text);
    if (symbol.isEmpty()) {
        RSSVGImageVerbunden->hide();
        return;
    }
    RSSVGImageVerbunden->load(symbol);
    RSSVGImageVerbunden->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    RSSVGImageVerbunden->show();
}
