#include "app/Portliste.h"

#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

#include "app/Hauptfenster.h"
#include "app/Kachel.h"
#include "app/Seite.h"
#include "app/Texte.h"
#include "link/GemeinsamerPort.h"
#include "link/SeriellePorts.h"

TPortliste::TPortliste(QWidget* parent)
    : QWidget(parent)
{
    // Only the page moves the selection; moves and taps belong to the tile beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ArialSchrift());
}

QString TPortliste::Kurzname(const QString& text)
{
    return SeriellePorts::Kurzname(text);
}

namespace {

bool Trenner(QChar c)
{
    return c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The folder Kurzname drops from a text; empty when it keeps the whole text.
QString Ordner(const QString& text)
{
    const QString kurz = TPortliste::Kurzname(text);
    return kurz == text || !text.endsWith(kurz) ? QString() : text.left(text.size() - kurz.size());
}

QString OhneTrenner(QString m)
{
    while (!m.isEmpty() && Trenner(m.front()))
        m.remove(0, 1);
    while (!m.isEmpty() && Trenner(m.back()))
        m.chop(1);
    return m;
}

// The names without the start and the end that all of them share, cut behind and before a
// separator (so a serial number keeps a first letter it shares with another); empty when two
// of them would then read alike or one would read nothing.
QStringList OhneGemeinsames(const QStringList& namen)
{
    const QString& erster = namen.first();
    qsizetype kuerzeste = erster.size();
    for (const QString& n : namen)
        kuerzeste = qMin(kuerzeste, n.size());
    auto alleGleich = [&](auto zeichen) {
        return std::all_of(namen.begin(), namen.end(), [&](const QString& n) { return zeichen(n) == zeichen(erster); });
    };
    qsizetype vorn = 0;
    while (vorn < kuerzeste && alleGleich([vorn](const QString& n) { return n.at(vorn); }))
        ++vorn;
    while (vorn > 0 && !Trenner(erster.at(vorn - 1)))
        --vorn;
    qsizetype hinten = 0;
    while (vorn + hinten < kuerzeste && alleGleich([hinten](const QString& n) { return n.at(n.size() - 1 - hinten); }))
        ++hinten;
    while (hinten > 0 && !Trenner(erster.at(erster.size() - hinten)))
        --hinten;

    QStringList mitten;
    for (const QString& n : namen) {
        const QString m = OhneTrenner(n.mid(vorn, n.size() - vorn - hinten));
        if (m.isEmpty() || mitten.contains(m))
            return {};
        mitten.append(m);
    }
    return mitten;
}

// The part of name a that differs from b, [anfang, ende) in a: without the start and the end
// the two share, cut behind and before a separator.
std::pair<qsizetype, qsizetype> Unterschied(const QString& a, const QString& b)
{
    const qsizetype kuerzeste = qMin(a.size(), b.size());
    qsizetype vorn = 0;
    while (vorn < kuerzeste && a.at(vorn) == b.at(vorn))
        ++vorn;
    while (vorn > 0 && !Trenner(a.at(vorn - 1)))
        --vorn;
    qsizetype hinten = 0;
    while (vorn + hinten < kuerzeste && a.at(a.size() - 1 - hinten) == b.at(b.size() - 1 - hinten))
        ++hinten;
    while (hinten > 0 && !Trenner(a.at(a.size() - hinten)))
        --hinten;
    return {vorn, a.size() - hinten};
}

// Each name shows what tells it from every other, wherever that stands: the part it differs in
// from all of them, or, where it differs from one at its start and from another further on, the
// stretch from the one to the other. Empty when two would then read alike or one would read nothing.
QStringList Unterschiede(const QStringList& namen)
{
    QStringList gezeigt;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const QString& n = namen.at(i);
        qsizetype anfang = 0;
        qsizetype ende = n.size();
        for (qsizetype j = 0; j < namen.size(); ++j) {
            if (j == i)
                continue;
            const auto [a, e] = Unterschied(n, namen.at(j));
            if (a >= e)
                return {};
            anfang = qMax(anfang, a);
            ende = qMin(ende, e);
        }
        if (anfang >= ende) {
            // From the start of the word the first differing part ends in to the end of the word
            // the last one starts in.
            const qsizetype von = ende - 1;
            const qsizetype bis = anfang;
            anfang = von;
            while (anfang > 0 && !Trenner(n.at(anfang - 1)))
                --anfang;
            ende = bis;
            while (ende < n.size() && !Trenner(n.at(ende)))
                ++ende;
        }
        const QString m = OhneTrenner(n.mid(anfang, ende - anfang));
        if (m.isEmpty() || gezeigt.contains(m))
            return {};
        gezeigt.append(m);
    }
    return gezeigt;
}

// Where the interface starts in a by-id name ("-if02-port0" of "usb-FTDI_Quad_RS232-HS_FT4A1B2C-if02-port0"),
// -1 for a name without one.
qsizetype Schnittstellenanfang(const QString& name)
{
    static const QRegularExpression schnittstelle(QStringLiteral("-if[0-9A-Fa-f]+(-port[0-9]+)?$"));
    const QRegularExpressionMatch m = schnittstelle.match(name);
    return m.hasMatch() ? m.capturedStart() : -1;
}

// An interface other than the first tells that its adapter has more ports, listed or not.
bool ErsteSchnittstelle(const QString& schnittstelle)
{
    static const QRegularExpression erste(QStringLiteral("^if0+(-port0)?$"));
    return erste.match(schnittstelle).hasMatch();
}

QString OhnePort0(const QString& schnittstelle)
{
    static const QString port0 = QStringLiteral("-port0");
    return schnittstelle.endsWith(port0) ? schnittstelle.chopped(port0.size()) : schnittstelle;
}

// What tells each name from the others; empty when nothing does.
QStringList Unterscheidend(const QStringList& namen)
{
    const QStringList u = Unterschiede(namen);
    return u.isEmpty() ? OhneGemeinsames(namen) : u;
}

// The words of a name, as cut at its separators.
QStringList Woerter(const QString& name)
{
    static const QRegularExpression trenner(QStringLiteral("[_-]"));
    return name.split(trenner, Qt::SkipEmptyParts);
}

// The rows of one folder: each adapter by the part of its name that tells it from the other
// adapters, and the ports of an adapter with more than one by their interface after it, so that
// no row reads "if02" alone when another adapter has an "if02" too, listed or held elsewhere.
// Such a port names its adapter by the last word of that part alone (by-id names end in the
// serial number) where no other adapter has that word: the interface makes the row longer, and
// the narrow column would otherwise show one port in four lines. Empty when the names cannot
// be told apart.
QStringList OrdnerZeilen(const QStringList& namen)
{
    QStringList adapter;
    QStringList schnittstelle;
    QStringList verschiedene;
    for (const QString& n : namen) {
        const qsizetype s = Schnittstellenanfang(n);
        adapter.append(s < 0 ? n : n.left(s));
        schnittstelle.append(s < 0 ? QString() : n.mid(s + 1));
        if (!verschiedene.contains(adapter.last()))
            verschiedene.append(adapter.last());
    }
    // One adapter alone is told apart by nothing: its whole name, as the information panel has it.
    const QStringList teile = verschiedene.size() == 1 ? verschiedene : Unterscheidend(verschiedene);
    if (teile.isEmpty())
        return {};
    QStringList zeilen = namen;
    for (qsizetype a = 0; a < verschiedene.size(); ++a) {
        QList<qsizetype> ports;
        QStringList eigene;
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (adapter.at(i) == verschiedene.at(a)) {
                ports.append(i);
                eigene.append(schnittstelle.at(i));
            }
        }
        QStringList gezeigt;
        if (ports.size() > 1)
            gezeigt = Unterscheidend(eigene);
        else if (!eigene.first().isEmpty() && !ErsteSchnittstelle(eigene.first()))
            gezeigt = QStringList{OhnePort0(eigene.first())};
        else
            gezeigt = QStringList{QString()};
        if (gezeigt.isEmpty())
            return {};
        QString teil = teile.at(a);
        if (!gezeigt.first().isEmpty() && verschiedene.size() > 1) {
            const QStringList woerter = Woerter(teil);
            const QString kurz = woerter.isEmpty() ? QString() : woerter.last();
            bool eigen = !kurz.isEmpty();
            for (qsizetype b = 0; b < verschiedene.size() && eigen; ++b)
                eigen = b == a || !Woerter(verschiedene.at(b)).contains(kurz);
            if (eigen)
                teil = kurz;
        }
        for (qsizetype k = 0; k < ports.size(); ++k)
            zeilen[ports.at(k)] = gezeigt.at(k).isEmpty() ? teil : teil + QLatin1Char('-') + gezeigt.at(k);
    }
    if (QSet<QString>(zeilen.cbegin(), zeilen.cend()).size() != zeilen.size())
        return {};
    return zeilen;
}

} // namespace

QStringList TPortliste::Zeilennamen(const QStringList& texte)
{
    QStringList namen;
    for (const QString& t : texte)
        namen.append(Kurzname(t));
    // The rows of one folder with two or more of them: by-id names repeat maker, model and
    // interface, which fill the narrow column before the serial number comes.
    QMap<QString, QList<int>> gruppen;
    for (int i = 0; i < texte.size(); ++i) {
        const QString ordner = Ordner(texte.at(i));
        if (!ordner.isEmpty())
            gruppen[ordner].append(i);
    }
    for (const QList<int>& zeilen : std::as_const(gruppen)) {
        if (zeilen.size() < 2)
            continue;
        QStringList gruppe;
        for (int z : zeilen)
            gruppe.append(namen.at(z));
        const QStringList gezeigt = OrdnerZeilen(gruppe);
        for (int i = 0; i < gezeigt.size(); ++i)
            namen[zeilen.at(i)] = gezeigt.at(i);
    }
    return namen;
}

void TPortliste::ZeilenSetzen(const QStringList& texte, const QList<int>& nummern)
{
    m_texte = texte.isEmpty() ? QStringList{QString()} : texte;
    m_namen = Zeilennamen(m_texte);
    m_nummern = nummern;
    while (m_nummern.size() < m_texte.size())
        m_nummern.append(0);
    m_aktuell = qBound(0, m_aktuell, int(m_texte.size()) - 1);
    Setzen();
}

void TPortliste::AktuelleZeileSetzen(int zeile)
{
    if (zeile < 0 || zeile >= m_texte.size())
        return;
    m_aktuell = zeile;
    InSichtBringen();
    update();
    if (ZeileGewaehlt)
        ZeileGewaehlt(m_nummern.value(zeile));
}

void TPortliste::ZeileHoch()
{
    if (m_aktuell > 0)
        AktuelleZeileSetzen(m_aktuell - 1);
}

void TPortliste::ZeileRunter()
{
    if (Zeilennummer(0) != 0 && m_aktuell < Zeilenanzahl() - 1)
        AktuelleZeileSetzen(m_aktuell + 1);
}

bool TPortliste::NummerWaehlen(int nummer)
{
    if (nummer == 0 || Zeilennummer(0) == 0)
        return false;
    for (int zeile = 0; zeile < Zeilenanzahl(); ++zeile) {
        if (m_nummern.value(zeile) == nummer) {
            // The current row again raises no select event.
            if (zeile != m_aktuell)
                AktuelleZeileSetzen(zeile);
            return true;
        }
    }
    return false;
}

void TPortliste::ZeilenhoeheSetzen(int hoehe)
{
    m_zeilenhoehe = qMax(1, hoehe);
    Setzen();
}

void TPortliste::SpaltenbreiteSetzen(int breite)
{
    m_spaltenbreite = qMax(0, breite);
    Setzen();
}

QString TPortliste::Zeilenanzeige(int zeile) const
{
    return m_namen.value(zeile);
}

int TPortliste::Zeilenbreite(const QFontMetrics& fm, const QString& zeile)
{
    return qMax(fm.horizontalAdvance(zeile), fm.boundingRect(zeile).right() + 1);
}

qsizetype PortnameTrennstelle(const QFontMetrics& fm, const QString& text, int breite)
{
    if (TPortliste::Zeilenbreite(fm, text) <= breite)
        return text.size();
    qsizetype stelle = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!Trenner(text.at(i - 1)))
            continue;
        if (TPortliste::Zeilenbreite(fm, text.left(i)) > breite)
            break;
        stelle = i;
    }
    return stelle;
}

QStringList TPortliste::AnTrennernUmbrechen(const QFontMetrics& fm, const QString& name, int breite)
{
    QStringList zeilen;
    QString rest = name;
    while (!rest.isEmpty()) {
        const qsizetype n = PortnameTrennstelle(fm, rest, breite);
        if (n == 0)
            return {};
        zeilen.append(rest.left(n));
        rest = rest.mid(n);
    }
    return zeilen.isEmpty() ? QStringList{QString()} : zeilen;
}

namespace {

// Last resort below the smallest readable size: whole letters, as many as the column takes.
QStringList ZeichenweiseUmbrechen(const QFontMetrics& fm, const QString& name, int breite)
{
    QStringList zeilen;
    QString rest = name;
    while (!rest.isEmpty()) {
        qsizetype n = 1;
        while (n < rest.size() && TPortliste::Zeilenbreite(fm, rest.left(n + 1)) <= breite)
            ++n;
        zeilen.append(rest.left(n));
        rest = rest.mid(n);
    }
    return zeilen.isEmpty() ? QStringList{QString()} : zeilen;
}

} // namespace

void TPortliste::Setzen()
{
    // One size for the whole list. A little smaller is better than a row in two lines (more rows
    // stay in view); otherwise the largest, down to the smallest readable size, at which every
    // name breaks at its separators into lines the column takes.
    const QFont basis = font();
    const int start = basis.pixelSize() > 0 ? basis.pixelSize() : QFontInfo(basis).pixelSize();
    const int minimum = qMin(start, KachelSchriftMinimum);
    QFont f = basis;
    QList<QStringList> umbruch;
    bool gesetzt = false;
    for (int groesse = start; groesse >= qMax(minimum, start * 3 / 4) && !gesetzt; --groesse) {
        f.setPixelSize(groesse);
        const QFontMetrics fm(f);
        gesetzt = std::all_of(m_namen.cbegin(), m_namen.cend(),
                              [&](const QString& name) { return Zeilenbreite(fm, name) <= m_spaltenbreite; });
    }
    if (gesetzt) {
        for (const QString& name : std::as_const(m_namen))
            umbruch.append(QStringList{name});
    }
    for (int groesse = start; groesse >= minimum && !gesetzt; --groesse) {
        f.setPixelSize(groesse);
        const QFontMetrics fm(f);
        umbruch.clear();
        gesetzt = true;
        for (const QString& name : std::as_const(m_namen)) {
            const QStringList z = AnTrennernUmbrechen(fm, name, m_spaltenbreite);
            if (z.isEmpty()) {
                gesetzt = false;
                break;
            }
            umbruch.append(z);
        }
    }
    if (!gesetzt) {
        umbruch.clear();
        const QFontMetrics fm(f);
        for (const QString& name : std::as_const(m_namen)) {
            const QStringList z = AnTrennernUmbrechen(fm, name, m_spaltenbreite);
            umbruch.append(z.isEmpty() ? ZeichenweiseUmbrechen(fm, name, m_spaltenbreite) : z);
        }
    }
    m_schrift = f;
    m_umbruch = umbruch;
    InSichtBringen();
    update();
}

int TPortliste::Zeilenhoehe(int zeile) const
{
    const qsizetype zeilen = qMax<qsizetype>(1, m_umbruch.value(zeile).size());
    return m_zeilenhoehe + int(zeilen - 1) * QFontMetrics(m_schrift).lineSpacing();
}

void TPortliste::InSichtBringen()
{
    const int anzahl = int(m_texte.size());
    if (m_aktuell < m_oben)
        m_oben = m_aktuell;
    // Scroll until the current row is whole on screen (or at the top, when it alone is too tall).
    for (;;) {
        int unten = 0;
        for (int zeile = m_oben; zeile <= m_aktuell; ++zeile)
            unten += Zeilenhoehe(zeile);
        if (unten <= height() || m_oben >= m_aktuell)
            break;
        ++m_oben;
    }
    // No white space below the last row while rows are scrolled away above.
    int rest = 0;
    int tiefste = anzahl;
    while (tiefste > 0 && rest + Zeilenhoehe(tiefste - 1) <= height())
        rest += Zeilenhoehe(--tiefste);
    m_oben = qBound(0, m_oben, qMax(0, qMin(tiefste, anzahl - 1)));
}

void TPortliste::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    InSichtBringen();
}

void TPortliste::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        Setzen();
}

void TPortliste::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(m_schrift);
    const QFontMetrics fm(m_schrift);
    int y = 0;
    for (int zeile = m_oben; zeile < m_texte.size() && y < height(); ++zeile) {
        const int h = Zeilenhoehe(zeile);
        const QRect r(0, y, m_spaltenbreite, h);
        const bool aktuell = zeile == m_aktuell;
        p.fillRect(r, aktuell ? TKachel::FarbeRahmen : TKachel::FarbeBeleuchtet);
        p.setPen(aktuell ? QColor(Qt::white) : QColor(Qt::black));
        p.save();
        p.setClipRect(r);
        // Line by line as set, so what is drawn is what was measured.
        const QStringList zeilen = m_umbruch.value(zeile);
        for (int i = 0; i < zeilen.size(); ++i)
            p.drawText(QRect(0, y + i * fm.lineSpacing(), m_spaltenbreite, m_zeilenhoehe), Qt::AlignLeft | Qt::AlignTop,
                       zeilen.at(i));
        p.restore();
        y += h;
    }
}

TPortAnschluss PortAnschlussErstellen(TSeitenFrame* seite, const QString& beschriftung,
                                      const QString& scanText, std::function<void(int nummer)> gewaehlt)
{
    TPortAnschluss a;
    a.Panel = new QFrame(seite);
    a.Panel->setObjectName(QStringLiteral("PanelAnschluss"));
    QPalette pal = a.Panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    a.Panel->setPalette(pal);
    a.Panel->setAutoFillBackground(true);
    seite->HoverFlaecheAnmelden(a.Panel, 0);
    seite->RasterZelleSetzen(a.Panel, 0, 0, 2);

    a.Liste = new TPortliste(a.Panel);
    a.Liste->setObjectName(QStringLiteral("StringGridCOMPorts"));
    a.Liste->ZeileGewaehlt = std::move(gewaehlt);
    a.LabelAnschluss = new QLabel(beschriftung, a.Panel);
    a.LabelAnschluss->setObjectName(QStringLiteral("LabelAnschluss"));
    a.LabelAnschluss->setAlignment(Qt::AlignCenter);
    a.LabelAnschluss->setWordWrap(true);
    a.LabelAnschluss->setFont(ArialSchrift());
    a.LabelAnschluss->setAttribute(Qt::WA_TransparentForMouseEvents);
    a.LabelScan = new QLabel(scanText, a.Panel);
    a.LabelScan->setObjectName(QStringLiteral("LabelScan"));
    a.LabelScan->setFont(ArialSchrift());
    a.LabelScan->setAlignment(Qt::AlignCenter);
    a.LabelScan->setAttribute(Qt::WA_TransparentForMouseEvents);
    a.LabelScan->hide();
    return a;
}

void PortAnschlussAnordnen(const TPortAnschluss& a, int breite, int hoehe, int schrift)
{
    const QRect liste(5, 5, breite / 2 - 10, hoehe - 10);
    a.Liste->setGeometry(liste);
    a.Liste->SpaltenbreiteSetzen(breite / 2 - 20);
    a.Liste->ZeilenhoeheSetzen(schrift + 6);
    SchriftZellhoeheSetzen(a.Liste, schrift + 3);
    a.LabelScan->setGeometry(liste);
    SchriftZellhoeheSetzen(a.LabelScan, schrift + 3);

    const int links = liste.left() + liste.width() + 10;
    a.LabelAnschluss->setGeometry(links, 5, qMax(0, breite - 6 - links), hoehe - 10);
    SchriftZellhoeheSetzen(a.LabelAnschluss, schrift + 3);
}

QList<int> PortsVerfuegbar()
{
    return SeriellePorts::VerfuegbareNummern(Hauptfenster && Hauptfenster->ComPort ? Hauptfenster->ComPort->geraet()
                                                                                    : QString());
}

void PortlisteScannen(TPortliste* liste, QLabel* labelScan, const std::function<QList<int>()>& suchen)
{
    liste->hide();
    labelScan->show();
    // Painted now, before the scan blocks; no tap or timer runs in between.
    labelScan->window()->repaint();

    QStringList texte;
    QList<int> nummern;
    // Opening the ports one by one would disturb the flash tool on its port.
    const bool frei = !(Hauptfenster && Hauptfenster->ComPortBeimFlashtool);
    const QList<int> gefunden = suchen && frei ? suchen() : QList<int>();
    for (int n : gefunden) {
        if (n < 1 || n > SeriellePorts::HoechsteNummer || nummern.contains(n))
            continue;
        texte.append(SeriellePorts::Anzeigename(n));
        nummern.append(n);
    }
    if (texte.isEmpty()) {
        texte.append(Texte("LabelKeiner"));
        nummern.append(0);
    }
    liste->ZeilenSetzen(texte, nummern);

    liste->show();
    labelScan->hide();
}
