/*
 * Builds the date and time page: a white panel for the PC clock and one for the device clock, each
 * two columns wide in rows 0 and 1, the Übernehmen tile below them, and fillers down the right
 * half. A 500 ms timer calls SystemzeitAnzeigen, which reads the time from the test hook Uhr when
 * it is set, otherwise from the PC, and writes it into the PC panel. The device labels keep the
 * "---" set here. FrameResize sizes the fonts of both panels and places their labels the same way,
 * in one loop over a small struct.
 */
#include "qyn/Qyn_datumuhrzeit.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "qyn/QYNTeil.h"

// Global handle to the page; as a QPointer it turns null by itself once the page is destroyed.
QPointer<TFrameQYNDatumUhrzeit> FrameQYNDatumUhrzeit;
// Empty by default, so SystemzeitAnzeigen falls back to QDateTime::currentDateTime.
std::function<QDateTime()> TFrameQYNDatumUhrzeit::Uhr;

namespace {

// Plain frame with a white Window colour; without setAutoFillBackground the palette colour would
// not be painted and the page would show through.
QFrame* Uhrpanel(QWidget* parent, const QString& name)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    p->setAutoFillBackground(true);
    return p;
}

} // namespace

TFrameQYNDatumUhrzeit::TFrameQYNDatumUhrzeit(THauptfenster* owner)
    : TQYNSeite(owner, QStringLiteral("DatumUhrzeit"))
{
    setObjectName(QStringLiteral("FrameQYNDatumUhrzeit"));
    PanelSystemzeit = Uhrpanel(this, QStringLiteral("PanelSystemzeit"));
    PanelGeraetezeit = Uhrpanel(this, QStringLiteral("PanelGeraetezeit"));
    // Both panels span two grid columns; columns 2 and 3 get the fillers below.
    RasterZelleSetzen(PanelSystemzeit, 0, 0, 2);
    RasterZelleSetzen(PanelGeraetezeit, 0, 1, 2);
    // Hover indices 2 and 3 belong to the two clock panels; the Übernehmen tile uses 4.
    HoverFlaecheAnmelden(PanelSystemzeit, 2);
    HoverFlaecheAnmelden(PanelGeraetezeit, 3);

    LabelWindows = TextLabel(PanelSystemzeit, QStringLiteral("LabelWindows"), tr("Computeruhr"));
    LabelWindowsUhrzeitText = TextLabel(PanelSystemzeit, QStringLiteral("LabelWindowsUhrzeitText"), tr("Uhrzeit:"));
    LabelWindowsDatumText = TextLabel(PanelSystemzeit, QStringLiteral("LabelWindowsDatumText"), tr("Datum:"));
    LabelWindowsUhrzeit = TextLabel(PanelSystemzeit, QStringLiteral("LabelWindowsUhrzeit"), QStringLiteral("---"));
    LabelWindowsDatum = TextLabel(PanelSystemzeit, QStringLiteral("LabelWindowsDatum"), QStringLiteral("---"));
    LabelBenutzerLogin = TextLabel(PanelGeraetezeit, QStringLiteral("LabelBenutzerLogin"), tr("Gerät"));
    LabelGeraetUhrzeitText = TextLabel(PanelGeraetezeit, QStringLiteral("LabelGeraetUhrzeitText"), tr("Uhrzeit:"));
    LabelGeraetDatumText = TextLabel(PanelGeraetezeit, QStringLiteral("LabelGeraetDatumText"), tr("Datum:"));
    LabelGeraetUhrzeit = TextLabel(PanelGeraetezeit, QStringLiteral("LabelGeraetUhrzeit"), QStringLiteral("---"));
    LabelGeraetDatum = TextLabel(PanelGeraetezeit, QStringLiteral("LabelGeraetDatum"), QStringLiteral("---"));
    // Only the two titles are centred, because FrameResize stretches them over the caption area of
    // their panel.
    for (QLabel* l : {LabelWindows, LabelBenutzerLogin})
        l->setAlignment(Qt::AlignCenter);

    // Column 0, row 2, two columns wide, hover index 4, command code 76.
    PanelUebernehmen = SymbolKachel(QStringLiteral("Uebernehmen"), tr("Übernehmen"),
                                    QStringLiteral(":/icons/qyn/uebernehmen.svg"), 4, 76, 0, 2, 2);
    Fueller(QStringLiteral("Panel1"), 2, 0, 2);
    Fueller(QStringLiteral("Panel6"), 2, 1, 2);
    Fueller(QStringLiteral("Panel11"), 2, 2, 2);

    Timer1.setInterval(500);
    // PreciseTimer keeps the 500 ms steps close, so the shown second is never more than about half
    // a second behind.
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { SystemzeitAnzeigen(); });
    Timer1.start();
    // First refresh right away, so the PC labels do not show "---" until the first timeout.
    SystemzeitAnzeigen();
    KachelnFertig();
}

QString TFrameQYNDatumUhrzeit::UhrzeitText(const QDateTime& zeit)
{
    const QTime t = zeit.time();
    // Each field is padded to two digits: 9 h 5 min 3 s gives "09:05:03".
    return QString::asprintf("%02d:%02d:%02d", t.hour(), t.minute(), t.second());
}

QString TFrameQYNDatumUhrzeit::DatumText(const QDateTime& zeit)
{
    const QDate d = zeit.date();
    // %02d sets a minimum width only, so day 3 and month 7 become "03.07." and the year keeps all
    // its digits.
    return QString::asprintf("%02d.%02d.%02d", d.day(), d.month(), d.year());
}

void TFrameQYNDatumUhrzeit::SystemzeitAnzeigen()
{
    const QDateTime jetzt = Uhr ? Uhr() : QDateTime::currentDateTime();
    LabelWindowsUhrzeit->setText(UhrzeitText(jetzt));
    LabelWindowsDatum->setText(DatumText(jetzt));
    // adjustSize lets the label follow the new text width; otherwise it keeps its old size and can
    // clip the text.
    LabelWindowsUhrzeit->adjustSize();
    LabelWindowsDatum->adjustSize();
}

void TFrameQYNDatumUhrzeit::FrameResize()
{
    // The base lays out the grid first, so the panel sizes read below are the current ones.
    TQYNSeite::FrameResize();
    const int fh = Schrifthoehe();
    struct Uhrblock
    {
        QFrame* panel;
        QLabel *titel, *zeitText, *datumText, *zeit, *datum;
    };
    for (const Uhrblock& b : {Uhrblock{PanelSystemzeit, LabelWindows, LabelWindowsUhrzeitText, LabelWindowsDatumText,
                                       LabelWindowsUhrzeit, LabelWindowsDatum},
                              Uhrblock{PanelGeraetezeit, LabelBenutzerLogin, LabelGeraetUhrzeitText,
                                       LabelGeraetDatumText, LabelGeraetUhrzeit, LabelGeraetDatum}}) {
        // Only the value rows take the page font; the titles keep the font TextLabel gave them.
        for (QLabel* l : {b.zeitText, b.datumText, b.zeit, b.datum})
            LabelSchrift(l, fh);
        b.titel->setGeometry(TKachel::BeschriftungsRechteck(b.panel->width(), b.panel->height()));
        b.zeitText->move(9, 11);
        // Values line up right of the wider caption. With captions 50 and 45 px wide, wertLinks =
        // 9 + 50 + 6 = 65.
        const int wertLinks = 9 + qMax(b.zeitText->width(), b.datumText->width()) + 6;
        b.zeit->move(wertLinks, 11);
        // The date row starts 6 px below the time caption, and its value takes the same y.
        b.datumText->move(9, 11 + b.zeitText->height() + 6);
        b.datum->move(wertLinks, b.datumText->y());
    }
}
