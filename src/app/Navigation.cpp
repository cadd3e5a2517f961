#include "app/Navigation.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/Hauptfenster.h"
#include "app/Portliste.h"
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

// An information line: drawn in the panel's one size, on the rows the navigation frame set for it.
// A text changed behind the frame's back is laid out again before it is drawn.
class TInfoZeile : public QLabel
{
public:
    using QLabel::QLabel;
    bool Gruppe = true;
    QStringList Zeilen;     // rows as laid out
    QString Gesetzt;        // the text they were laid out for
    int Zeilenhoehe = 0;
    std::function<void()> Anordnen;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (Gruppe && Gesetzt != text() && Anordnen)
            Anordnen();
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        if (!Gruppe) {
            p.setFont(EingepassteSchrift(font(), text(), width()));
            p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
            return;
        }
        p.setFont(font());
        const int h = Zeilenhoehe > 0 ? Zeilenhoehe : height();
        for (int i = 0; i < Zeilen.size(); ++i)
            p.drawText(QRect(0, i * h, width(), h), Qt::AlignLeft | Qt::AlignVCenter, Zeilen.at(i));
    }
};

// A row too wide: the middle of its longest word gives way, then the end of the row.
QString ZeileKuerzen(const QFontMetrics& fm, const QString& zeile, int breite)
{
    if (fm.horizontalAdvance(zeile) <= breite)
        return zeile;
    QStringList woerter = zeile.split(QLatin1Char(' '));
    int laengstes = 0;
    for (int i = 1; i < woerter.size(); ++i)
        if (fm.horizontalAdvance(woerter.at(i)) > fm.horizontalAdvance(woerter.at(laengstes)))
            laengstes = i;
    const QString wort = woerter.at(laengstes);
    const int rest = fm.horizontalAdvance(wort) - (fm.horizontalAdvance(zeile) - breite);
    // With less than a few letters on either side the word no longer reads.
    if (rest >= fm.horizontalAdvance(QStringLiteral("MMMM"))) {
        woerter[laengstes] = fm.elidedText(wort, Qt::ElideMiddle, rest);
        const QString gekuerzt = woerter.join(QLatin1Char(' '));
        if (fm.horizontalAdvance(gekuerzt) <= breite)
            return gekuerzt;
    }
    return fm.elidedText(zeile, Qt::ElideRight, breite);
}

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

TFrameNavigation::TFrameNavigation(THauptfenster* owner)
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
    // A line whose new text needs other rows asks its panel for a layout; a line shown or hidden
    // gives or takes the rows a long line may wrap onto.
    PanelInfo->installEventFilter(this);
    for (QLabel* l : {LabelBenutzerLevel, LabelVerbindungsstatus, LabelShunttyp, LabelRegelungsart}) {
        static_cast<TInfoZeile*>(l)->Anordnen = [this] { ZeilenAnordnen(); };
        l->installEventFilter(this);
    }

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
    m_ersteZeileOben = std::max(BenutzerLevelOben, SymbolOben + kopf + 3);
    m_zeilenhoehe = g.Schrift;
    ZeilenAnordnen();
}

namespace {

// The words a line breaks between: a lone dash binds the word before it to all words after it,
// so a level's number stays with its whole name ("2 - Servicio técnico"), however many words
// the name has.
QStringList Woerter(const QString& text)
{
    QStringList woerter;
    bool binden = false;
    for (const QString& teil : text.split(QLatin1Char(' '))) {
        if (!binden && teil == QLatin1String("-") && !woerter.isEmpty()) {
            woerter.last() += QLatin1String(" -");
            binden = true;
        } else if (binden) {
            woerter.last() += QLatin1Char(' ') + teil;
        } else {
            woerter.append(teil);
        }
    }
    return woerter;
}

// A bound group too wide for a row of its own: the number keeps the first word of the name and
// the name's further words go free; a group of number and one word goes back to its blanks.
QStringList Loesen(const QString& gruppe)
{
    const QStringList teile = gruppe.split(QLatin1Char(' '));
    const qsizetype strich = teile.indexOf(QLatin1String("-"));
    if (strich < 1 || strich + 2 >= teile.size())
        return teile;
    return QStringList{teile.mid(0, strich + 2).join(QLatin1Char(' '))} + teile.mid(strich + 2);
}

// The whole text in rows of the widths (breite of the row's index): broken at blanks, and a word
// wider than a row (a by-id port name) after a "_" or "-", or anywhere where a piece between them
// is still too wide.
QStringList Umbrechen(const QFontMetrics& fm, const QString& text, const std::function<int(int)>& breite)
{
    QStringList reihen;
    auto passt = [&](const QString& s) { return fm.horizontalAdvance(s) <= breite(int(reihen.size())); };
    QString reihe;
    QStringList woerter = Woerter(text);
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const QString wort = woerter.at(i);
        // Words bound by a dash that a row of their own cannot hold loosen, step by step.
        const int eigeneReihe = breite(int(reihen.size()) + (reihe.isEmpty() ? 0 : 1));
        if (wort.contains(QLatin1Char(' ')) && fm.horizontalAdvance(wort) > eigeneReihe) {
            const QStringList teile = Loesen(wort);
            woerter.replace(i, teile.first());
            for (qsizetype t = 1; t < teile.size(); ++t)
                woerter.insert(i + t, teile.at(t));
            --i;
            continue;
        }
        const QString mit = reihe.isEmpty() ? wort : reihe + QLatin1Char(' ') + wort;
        if (passt(mit)) {
            reihe = mit;
            continue;
        }
        if (!reihe.isEmpty()) {
            reihen.append(reihe);
            reihe.clear();
            if (passt(wort)) {
                reihe = wort;
                continue;
            }
            // Too wide for a row of its own as well: it starts beside what the row held.
            reihe = reihen.takeLast();
        }
        QString vorn = reihe.isEmpty() ? QString() : reihe + QLatin1Char(' ');
        QString rest = wort;
        while (!passt(vorn + rest)) {
            const int frei = breite(int(reihen.size())) - fm.horizontalAdvance(vorn);
            qsizetype bis = PortnameTrennstelle(fm, rest, frei);
            if (bis == 0 && !vorn.isEmpty()) {
                reihen.append(reihe);
                vorn.clear();
                continue;
            }
            if (bis == 0) {
                qsizetype n = 0;
                while (n < rest.size() && passt(vorn + rest.left(n + 1)))
                    ++n;
                bis = qMax<qsizetype>(1, n);
            }
            reihen.append(vorn + rest.left(bis));
            rest = rest.mid(bis);
            vorn.clear();
        }
        reihe = vorn + rest;
    }
    reihen.append(reihe);
    return reihen;
}

} // namespace

QStringList InfoZeileSetzen(const QFontMetrics& fm, const QString& text, int breite, int zeilen)
{
    const QStringList ganz = Umbrechen(fm, text, [breite](int) { return breite; });
    if (ganz.size() <= qMax(1, zeilen))
        return ganz;
    if (zeilen <= 1 || !text.contains(QLatin1Char(' ')))
        return {ZeileKuerzen(fm, text, breite)};
    // The first row takes as many words as fit, the second the rest.
    const QStringList woerter = Woerter(text);
    int n = 1;
    while (n < woerter.size() && fm.horizontalAdvance(woerter.mid(0, n + 1).join(QLatin1Char(' '))) <= breite)
        ++n;
    return {ZeileKuerzen(fm, woerter.mid(0, n).join(QLatin1Char(' ')), breite),
            ZeileKuerzen(fm, woerter.mid(n).join(QLatin1Char(' ')), breite)};
}

QStringList TFrameNavigation::Zeilen(const QLabel* zeile)
{
    const auto* z = dynamic_cast<const TInfoZeile*>(zeile);
    return z && z->Gruppe ? z->Zeilen : QStringList{zeile ? zeile->text() : QString()};
}

// The lines share one size and are shown whole: a line too long for its width (beside the link
// icon, a translation, a long port name) takes further rows while the panel has rows to spare
// below the last line, earlier lines first. When the panel has too few, the lines close up, and
// then all of them get smaller together, down to the smallest readable size; only below that does
// a line give up the middle of its longest word.
void TFrameNavigation::ZeilenAnordnen()
{
    const QRect symbol = RSSVGImageVerbunden->geometry();
    const bool sichtbar = !RSSVGImageVerbunden->isHidden();
    const QList<QLabel*> zeilen{LabelBenutzerLevel, LabelVerbindungsstatus, LabelShunttyp, LabelRegelungsart};
    int gezeigt = 0;
    for (const QLabel* l : zeilen)
        if (!l->isHidden())
            ++gezeigt;

    struct Satz
    {
        QStringList reihen;
        QRect rahmen;
    };
    // The lines set in cells of height h, abstand apart; false when a shown line is not whole.
    auto setzen = [&](int h, int abstand, QList<Satz>& saetze) {
        // A row beside the icon ends before it; one that only grazes the icon's box keeps the full
        // width: the pictures have a margin.
        auto reiheBreite = [&](int y) {
            const int ueberdeckt = std::min(y + h, symbol.y() + symbol.height()) - std::max(y, symbol.y());
            const bool daneben = sichtbar && 2 * ueberdeckt > h;
            return std::max(0, (daneben ? symbol.left() - 4 : PanelInfo->width() - 5) - 5);
        };
        // Rows left below the shown lines; a hidden line keeps its place but needs no room.
        const int belegt = m_ersteZeileOben + gezeigt * (h + abstand) - abstand;
        int frei = std::max(0, (PanelInfo->height() - 3 - belegt) / h);
        bool ganz = true;
        saetze.clear();
        int oben = m_ersteZeileOben;
        for (QLabel* l : zeilen) {
            SchriftZellhoeheSetzen(l, h);
            const QFontMetrics fm(l->font());
            const QString text = l->text();
            QStringList gesetzt = Umbrechen(fm, text, [&](int r) { return reiheBreite(oben + r * h); });
            int reihen = int(gesetzt.size());
            int b = 0;
            if (reihen > 1 && (l->isHidden() || reihen - 1 > frei)) {
                // Not whole in the rows left: two rows at most, at the width all of them have.
                ganz = ganz && l->isHidden();
                reihen = !l->isHidden() && frei > 0 ? 2 : 1;
                b = reiheBreite(oben);
                for (int r = 1; r < reihen; ++r)
                    b = std::min(b, reiheBreite(oben + r * h));
                gesetzt = InfoZeileSetzen(fm, text, b, reihen);
                reihen = int(gesetzt.size());
            } else {
                for (int r = 0; r < reihen; ++r)
                    b = std::max(b, reiheBreite(oben + r * h));
            }
            if (!l->isHidden())
                frei -= reihen - 1;
            saetze.append({gesetzt, QRect(5, oben, b, reihen * h)});
            oben += reihen * h + abstand;
        }
        return ganz;
    };

    const int h = std::max(1, m_zeilenhoehe);
    QList<Satz> saetze;
    int zelle = 0;
    for (int hoehe = h; hoehe >= 1 && zelle == 0; --hoehe) {
        SchriftZellhoeheSetzen(LabelBenutzerLevel, hoehe);
        if (hoehe < h && LabelBenutzerLevel->font().pixelSize() < KachelSchriftMinimum)
            break;
        for (int abstand : {3, 0})
            if (zelle == 0 && setzen(hoehe, abstand, saetze))
                zelle = hoehe;
    }
    if (zelle == 0) {
        zelle = h;
        setzen(h, 3, saetze);
    }
    for (int i = 0; i < zeilen.size(); ++i) {
        auto* z = static_cast<TInfoZeile*>(zeilen.at(i));
        z->Zeilen = saetze.at(i).reihen;
        z->Gesetzt = z->text();
        z->Zeilenhoehe = zelle;
        z->setGeometry(saetze.at(i).rahmen);
        z->update();
    }
}

void TFrameNavigation::showEvent(QShowEvent* e)
{
    TSeitenFrame::showEvent(e);
    ZeilenAnordnen();
}

bool TFrameNavigation::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == RSSVGImageVerbunden && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        ZeilenAnordnen();
    else if (watched == PanelInfo && e->type() == QEvent::LayoutRequest)
        ZeilenAnordnen();
    else if (watched->parent() == PanelInfo && watched != LabelInformation
             && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        ZeilenAnordnen();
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

void TFrameNavigation::VerbindungsstatusSetzen(int geraet, const QString& text, const QString& symbol)
{
    m_verbindungen.insert(geraet, {text, symbol});
    m_zuletztGemeldet = geraet;
    // Another family's pages keep their own line: a link lost behind them does not show there.
    const int gezeigt = Hauptfenster ? Hauptfenster->AngezeigteFamilie() : 0;
    if (gezeigt == 0 || gezeigt == geraet)
        VerbindungAnzeigen(text, symbol);
}

void TFrameNavigation::VerbindungsstatusZeigen()
{
    int familie = Hauptfenster ? Hauptfenster->AngezeigteFamilie() : 0;
    if (familie == 0)
        familie = m_zuletztGemeldet;
    const auto it = m_verbindungen.constFind(familie);
    // A family that never reported leaves the line as it is.
    if (it == m_verbindungen.cend())
        return;
    if (LabelVerbindungsstatus->text() != it->text || m_symbol != it->symbol)
        VerbindungAnzeigen(it->text, it->symbol);
}

void TFrameNavigation::VerbindungAnzeigen(const QString& text, const QString& symbol)
{
    m_symbol = symbol;
    LabelVerbindungsstatus->setText(text);
    if (symbol.isEmpty()) {
        RSSVGImageVerbunden->hide();
    } else {
        RSSVGImageVerbunden->load(symbol);
        RSSVGImageVerbunden->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
        RSSVGImageVerbunden->show();
    }
    ZeilenAnordnen();
}
