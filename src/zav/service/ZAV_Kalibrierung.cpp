/*
 * Builds the calibration page's tiles and binds them to a TZAVKalibrierablauf, which runs
 * calibration and adjustment and holds the values shown. The page redraws from that object on its
 * anzeigeGeaendert signal and on a repeating display timer, which also greys tiles according to
 * the sequence's state and the link. Saving a protocol gathers customer, device, measurement and
 * service data into one record and writes it. It then locks saving until a single-shot timer ends.
 * The global page pointer lets the TZAVTeil operations at the end reach the page, or return false
 * when there is none.
 */
#include "zav/service/ZAV_Kalibrierung.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/Dateiname.h"
#include "app/Hauptfenster.h"
#include "app/Kachel.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/service/ZAVKalibrierprotokoll.h"

// A QPointer, so it reads null once the page is destroyed; the TZAVTeil operations and the
// sequence's page check rely on that.
QPointer<TFrameZAVKalibrierung> FrameZAVKalibrierung;

namespace {

// Grid column indices passed to SymbolKachel and Fueller.
constexpr int Spalte1 = 0, Spalte2 = 1, Spalte3 = 2, Spalte4 = 3;

// Shared label style for this page: the tile's text label, vertically centred in addition to the
// given alignment, in the Arial font.
QLabel* TileLabel(QWidget* kachel, const QString& name, const QString& text, Qt::Alignment ausrichtung)
{
    QLabel* l = KachelTextLabel(kachel, name, text);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    l->setFont(ArialSchrift());
    return l;
}

} // namespace

TFrameZAVKalibrierung::TFrameZAVKalibrierung(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVKalibrierung"))
{
    setObjectName(QStringLiteral("FrameZAVKalibrierung"));
    const ZAVKalibrierZeiten& zeiten = ZAVKalibrierZeitenAktuell();
    m_ablauf = new TZAVKalibrierablauf(zeiten, this);
    // True only while FrameZAVKalibrierung points to this very page, so the sequence can tell
    // whether its page is still the registered one.
    m_ablauf->SeiteVorhanden = [this] { return FrameZAVKalibrierung.data() == this; };

    PanelKundenDaten = SymbolKachel(QStringLiteral("KundenDaten"), tr("Kundendaten"),
                                    QStringLiteral(":/icons/zav/kundendaten.svg"), 5, 127, Spalte1, 0);
    PanelStartKalibrierung = SymbolKachel(QStringLiteral("StartKalibrierung"), tr("Kalibrieren"),
                                          QStringLiteral(":/icons/zav/kalibrierung.svg"), 2, TKachel::KeinBefehl,
                                          Spalte2, 0);
    // The status tile has no icon; InnenAnordnen lays its gauge and labels across two tile widths.
    PanelKalibrierablauf = SymbolKachel(QStringLiteral("Kalibrierablauf"), Texte("LabelStatus"), QString(), 0,
                                        TKachel::KeinBefehl, Spalte3, 0, 2);
    PanelAnwender = SymbolKachel(QStringLiteral("Anwender"), tr("Anwender"), QStringLiteral(":/icons/zav/anwender.svg"),
                                 6, 128, Spalte1, 1);
    PanelAblageordner = SymbolKachel(QStringLiteral("Ablageordner"), tr("Ablageordner"),
                                     QStringLiteral(":/icons/zav/ablageordner.svg"), 4, 126, Spalte2, 1);
    // Holds the five flow values and has neither caption nor icon.
    PanelKalibrierWerte = SymbolKachel(QStringLiteral("KalibrierWerte"), QString(), QString(), 0,
                                       TKachel::KeinBefehl, Spalte3, 1);
    PanelJustage = SymbolKachel(QStringLiteral("Justage"), tr("Justage"), QStringLiteral(":/icons/zav/justage.svg"), 8,
                                TKachel::KeinBefehl, Spalte4, 1);
    PanelKundendienst = SymbolKachel(QStringLiteral("Kundendienst"), tr("Kundendienst"),
                                     QStringLiteral(":/icons/zav/kundendienst.svg"), 7, 129, Spalte1, 2);
    PanelSpeichern = SymbolKachel(QStringLiteral("Speichern"), tr("Speichern"),
                                  QStringLiteral(":/icons/zav/speichern.svg"), 3, TKachel::KeinBefehl, Spalte2, 2);
    Fueller(QStringLiteral("Panel46"), Spalte3, 2);
    Fueller(QStringLiteral("Panel51"), Spalte4, 2);

    // These three act at once, without the dispatcher.
    PanelStartKalibrierung->AktionSetzen([this] { KalibrierungStarten(); });
    PanelJustage->AktionSetzen([this] { JustageStarten(); });
    PanelSpeichern->AktionSetzen([this] { ProtokollErstellen(); });

    GaugeKalibrierung = new TGauge(PanelKalibrierablauf);
    GaugeKalibrierung->setObjectName(QStringLiteral("GaugeKalibrierung"));
    // Clicks pass through the gauge to the tile beneath it.
    GaugeKalibrierung->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelEingangsdruckWert = TileLabel(PanelKalibrierablauf, QStringLiteral("LabelEingangsdruckWert"),
                                       QStringLiteral(" "), Qt::AlignRight);
    // The calibration pressure is always shown in bar, whatever the unit system.
    LabelEingangsDruckEinheit = TileLabel(PanelKalibrierablauf, QStringLiteral("LabelEingangsDruckEinheit"),
                                          QStringLiteral("bar"), Qt::AlignLeft);
    LabelStatusmeldung = TileLabel(PanelKalibrierablauf, QStringLiteral("LabelStatusmeldung"), QStringLiteral(" "),
                                   Qt::AlignLeft);

    // Index i names the same flow point in the captions, in Wertetexte and in Kalibriermesswerte.
    static const char* const captions[5] = {"2 l/min:", "5 l/min:", "10 l/min:", "20 l/min:", "30 l/min:"};
    static const char* const wertNamen[5] = {"LabelKal2LiterGasProMinuteWert", "LabelKal5LiterGasProMinuteWert",
                                             "LabelKal10LiterGasProMinuteWert", "LabelKal20LiterGasProMinuteWert",
                                             "LabelKal30LiterGasProMinuteWert"};
    static const char* const captionNamen[5] = {"Label2LiterMinute", "Label5LiterMinute", "Label10LiterMinute",
                                                "Label20LiterMinute", "Label30LiterMinute"};
    for (int i = 0; i < 5; ++i) {
        LabelWertCaption[i] = TileLabel(PanelKalibrierWerte, QLatin1String(captionNamen[i]),
                                        QLatin1String(captions[i]), Qt::AlignLeft);
        LabelWert[i] = TileLabel(PanelKalibrierWerte, QLatin1String(wertNamen[i]), QStringLiteral(" "), Qt::AlignRight);
    }

    // No protocol data yet.
    GrauGaten(PanelSpeichern, false);

    connect(m_ablauf, &TZAVKalibrierablauf::anzeigeGeaendert, this, &TFrameZAVKalibrierung::AblaufAnzeigen);
    connect(m_ablauf, &TZAVKalibrierablauf::hinweis, this,
            [](const QString& text, int frage, bool ok, bool ja, bool nein) {
                if (ZAVTeil) {
                    Hauptfenster->Hinweisfrage = frage;
                    Hauptfenster->HinweisAnzeigen(text, ok, false, ja, nein);
                }
            });
    // Home, back and end are enabled or disabled together.
    connect(m_ablauf, &TZAVKalibrierablauf::navigationFreigeben, this, [](bool frei) {
        if (TZAVTeil* f = ZAVTeil; f && Hauptfenster->FrameNavigation) {
            Hauptfenster->FrameNavigation->HomeFreigeben(frei);
            Hauptfenster->FrameNavigation->ZurueckFreigeben(frei);
            Hauptfenster->FrameNavigation->BeendenFreigeben(frei);
        }
    });
    // Locks only the end button and leaves home and back as they are.
    connect(m_ablauf, &TZAVKalibrierablauf::beendenSperren, this, [] {
        if (TZAVTeil* f = ZAVTeil; f && Hauptfenster->FrameNavigation)
            Hauptfenster->FrameNavigation->BeendenFreigeben(false);
    });

    // The display timer repeats every zeiten.Anzeige ms for the page's whole life. The save timer
    // fires once, zeiten.Speichern ms after a protocol is written, to lift the save lock.
    TimerKalibrierungAnzeige.setTimerType(Qt::PreciseTimer);
    TimerSpeichern.setTimerType(Qt::PreciseTimer);
    TimerKalibrierungAnzeige.setInterval(zeiten.Anzeige);
    connect(&TimerKalibrierungAnzeige, &QTimer::timeout, this, &TFrameZAVKalibrierung::TimerKalibrierungAnzeigeTimer);
    TimerSpeichern.setInterval(zeiten.Speichern);
    TimerSpeichern.setSingleShot(true);
    connect(&TimerSpeichern, &QTimer::timeout, this, &TFrameZAVKalibrierung::TimerSpeichernTimer);
    TimerKalibrierungAnzeige.start();

    KachelnFertig();
}

TFrameZAVKalibrierung::~TFrameZAVKalibrierung()
{
    // A run ended by leaving the page (a lost link shows the home page) must not leave the
    // program unclosable; the page switcher sets home and back for the next page itself.
    TZAVTeil* f = ZAVTeil;
    if (m_ablauf && m_ablauf->Laeuft() && f && Hauptfenster->FrameNavigation)
        Hauptfenster->FrameNavigation->BeendenFreigeben(true);
}

bool TFrameZAVKalibrierung::NavigationGesperrt() const
{
    const TZAVTeil* f = ZAVTeil;
    // Locked only while the sequence runs and the connection type is nonzero; a type of 0 never
    // locks.
    return m_ablauf->Laeuft() && f && f->ZAVVerbindungsart != 0;
}

void TFrameZAVKalibrierung::KalibrierungStarten()
{
    m_ablauf->KalibrierungStarten();
}

void TFrameZAVKalibrierung::JustageStarten()
{
    m_ablauf->JustageStarten();
}

void TFrameZAVKalibrierung::AblaufAnzeigen()
{
    GaugeKalibrierung->ProgressSetzen(m_ablauf->Gaugeposition);
    for (int i = 0; i < 5; ++i)
        LabelWert[i]->setText(m_ablauf->Wertetexte[i]);
    LabelStatusmeldung->setText(m_ablauf->Kalibrierstatus);
}

void TFrameZAVKalibrierung::TimerKalibrierungAnzeigeTimer()
{
    const TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    const TZAVKalibrierablauf& a = *m_ablauf;
    // Save is offered only when a protocol is ready and no calibration is running.
    GrauGaten(PanelSpeichern, !a.KalibrierungAktiv && a.ProtokollBereit);
    // Same condition as NavigationGesperrt; while it holds, the start, adjustment and folder tiles
    // are greyed.
    const bool gesperrt = a.Laeuft() && f->ZAVVerbindungsart != 0;
    GrauGaten(PanelStartKalibrierung, !gesperrt);
    GrauGaten(PanelJustage, !gesperrt);
    GrauGaten(PanelAblageordner, !gesperrt);
    // A running calibration names the tile ahead of a running adjustment.
    const char* caption = a.KalibrierungAktiv ? "LabelKalibrierstatus"
                          : a.JustageAktiv    ? "LabelJustagestatus"
                                              : "LabelStatus";
    PanelKalibrierablauf->BeschriftungSetzen(Texte(caption));
    // The record keeps an earlier link's pressure (or none at all): shown once this link reported it.
    LabelEingangsdruckWert->setText(ZAVGemeldet({ZAVWort::Iv, 2}) ? ZAVZahlText1(f->ZAVEingangsdruck) : QString());
    // Redraws the gauge, values and status on every tick, not only on the sequence's signal.
    AblaufAnzeigen();
}

QString TFrameZAVKalibrierung::ProtokollPfad() const
{
    const TZAVTeil* f = ZAVTeil;
    const ZAVKalibrierprotokollKopf& k = m_ablauf->Protokoll;
    // No timestamp means no protocol header yet, so the path is empty for both writing and
    // opening.
    if (!f || k.Zeitstempel.isEmpty())
        return QString();
    // Writing and opening build the same name from file type, serial number and timestamp, so
    // ProtokollOeffnen finds the file that was just written.
    return DateiImOrdner(Hauptfenster->KalibrierPfad, ZAVKalibrierprotokollDateiname(k.Dateityp, k.Seriennummer, k.Zeitstempel));
}

bool TFrameZAVKalibrierung::ProtokollErstellen()
{
    TZAVTeil* f = ZAVTeil;
    TZAVKalibrierablauf& a = *m_ablauf;
    // Having nothing to write still counts as success for the caller.
    if (!f || !a.ProtokollBereit)
        return true;
    // A second tap within the lock finds the protocol not ready and writes nothing.
    a.ProtokollBereit = false;
    GrauGaten(PanelSpeichern, false);
    // Saving stays locked until TimerSpeichernTimer, zeiten.Speichern ms later, marks the protocol
    // ready again.
    TimerSpeichern.start();

    ZAVKalibrierprotokollInhalt d;
    d.KundenName = f->KundenName;
    d.KundenStrasse = f->KundenStrasse;
    d.KundenPLZOrt = f->KundenPLZOrt;
    d.KundenBemerkung = f->KundenBemerkung;
    d.Geraetetyp = a.Protokoll.Geraetetyp;
    d.Seriennummer = a.Protokoll.Seriennummer;
    d.Firmware = a.Protokoll.Firmware;
    // The pressure and the five measurements enter the record as texts formatted by ZAVZahlText1.
    d.Druck = ZAVZahlText1(a.Kalibrierdruck);
    for (int i = 0; i < 5; ++i)
        d.Messwerte[i] = ZAVZahlText1(a.Kalibriermesswerte[i]);
    d.Ergebnis = a.Kalibrierergebnis;
    d.Datum = a.Protokoll.Datum;
    d.Dateiname = ZAVKalibrierprotokollDateiname(a.Protokoll.Dateityp, a.Protokoll.Seriennummer,
                                                 a.Protokoll.Zeitstempel);
    d.Anwender = Hauptfenster->Anwender;
    d.ServiceName = Hauptfenster->ServiceName;
    d.ServiceStrasse = Hauptfenster->ServiceStrasse;
    d.ServiceOrt = Hauptfenster->ServiceOrt;

    const bool geschrieben = ZAVKalibrierprotokollSchreiben(ZAVKalibrierprotokollBilden(d), ProtokollPfad());
    // The status label and the notice both report the outcome. On success the notice asks with yes
    // and no buttons whether to open the protocol; on failure it shows only OK, with question 0.
    if (geschrieben) {
        a.Kalibrierstatus = Texte("LabelDokumentGespeichert");
        Hauptfenster->Hinweisfrage = 15;
        Hauptfenster->HinweisAnzeigen(Texte("LabelDokumentGespeichert") + QLatin1Char('\n') + Texte("LabelProtokollOeffnenFrage"),
                                      false, false, true, true);
    } else {
        a.Kalibrierstatus = Texte("LabelFehlerDokumentausgabe");
        Hauptfenster->Hinweisfrage = 0;
        Hauptfenster->HinweisAnzeigen(Texte("LabelFehlerDokumentausgabe"), true, false, false, false);
    }
    AblaufAnzeigen();
    return geschrieben;
}

void TFrameZAVKalibrierung::TimerSpeichernTimer()
{
    TimerSpeichern.stop();
    // Lifts the lock set in ProtokollErstellen whether or not that write succeeded; the tile stays
    // grey while a calibration is running.
    m_ablauf->ProtokollBereit = true;
    GrauGaten(PanelSpeichern, !m_ablauf->KalibrierungAktiv);
}

bool TFrameZAVKalibrierung::ProtokollOeffnen()
{
    const QString pfad = ProtokollPfad();
    // Returns false without a notice when there is no protocol header or the file does not exist.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return false;
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    TZAVTeil* f = ZAVTeil;
    // A KalibrierprotokollOeffner set on the link part replaces the desktop's default opener.
    const bool geoeffnet = f && f->KalibrierprotokollOeffner ? f->KalibrierprotokollOeffner(absolut)
                                                             : QDesktopServices::openUrl(QUrl::fromLocalFile(absolut));
    if (!geoeffnet) {
        // Without a program for PDF files Qt only writes to the terminal: the user learns where
        // the protocol lies instead.
        Hauptfenster->Hinweisfrage = 0;
        Hauptfenster->HinweisAnzeigen(Texte("LabelKeinProgrammZumOeffnen") + QLatin1Char('\n')
                                          + QDir::toNativeSeparators(QFileInfo(absolut).absolutePath()),
                                      true, false, false, false);
    }
    return geoeffnet;
}

void TFrameZAVKalibrierung::InnenAnordnen()
{
    // All sizes derive from the current grid's tile width and height.
    const TKachelRaster r = AktuellesRaster();
    const int w = r.Breite;
    const int h = r.Hoehe;
    // The first column starts at the left edge; the grid's spare pixels lie between columns 1 and 2.
    for (TZAVKachel* k : {PanelKundenDaten, PanelAnwender, PanelKundendienst})
        k->move(0, k->y());

    // Two tile widths plus 6 pixels. With w = 200, doppelt is 406, the gauge is 388 wide at x 9,
    // the pressure value is 115 wide, and its unit label starts at x 131 and is 62 wide.
    const int doppelt = 2 * w + 6;
    const int f1 = r.Schrifthoehe(6.25, 13.5);
    const int f2 = r.Schrifthoehe(3.0, 6.5);

    GaugeKalibrierung->setGeometry(9, 9, doppelt - 18, h / 5);
    // The pressure row sits a fifth of f2 below the gauge, and the status row the same gap below
    // the pressure row; each row is f2/2 high.
    const int druckTop = GaugeKalibrierung->y() + GaugeKalibrierung->height() + f2 / 5;
    LabelEingangsdruckWert->setGeometry(6, druckTop, doppelt / 3 - 20, f2 / 2);
    LabelSchriftSetzen(LabelEingangsdruckWert, f2 / 2);
    const int einheitLinks = LabelEingangsdruckWert->x() + LabelEingangsdruckWert->width() + 10;
    LabelEingangsDruckEinheit->setGeometry(einheitLinks, druckTop, doppelt / 6 - 5, f2 / 2);
    LabelSchriftSetzen(LabelEingangsDruckEinheit, f2 / 2);
    LabelStatusmeldung->setGeometry(6, druckTop + f2 / 2 + f2 / 5, 2 * w - 6, f2 / 2);
    LabelSchriftSetzen(LabelStatusmeldung, f2 / 2);

    int top = 6;
    // Rows step by f1 + 2 from y 6, so with f1 = 20 the five rows start at 6, 28, 50, 72 and 94.
    // Captions take 54 % of the width and values start at 60 %.
    for (int i = 0; i < 5; ++i) {
        LabelWertCaption[i]->setGeometry(6, top, int(w * 0.54), f1);
        LabelWert[i]->setGeometry(int(w * 0.6), top, int(w * 0.4), f1);
        LabelSchriftSetzen(LabelWertCaption[i], f1);
        LabelSchriftSetzen(LabelWert[i], f1);
        top += f1 + 2;
    }
}

// ---- operations the shell's answers call ----

bool TZAVTeil::ZAVKalibrierungStarten()
{
    // Each of these operations returns false when no calibration page exists. Starting returns
    // true once the call reaches the page, whatever the sequence then does.
    if (!FrameZAVKalibrierung)
        return false;
    FrameZAVKalibrierung->KalibrierungStarten();
    return true;
}

bool TZAVTeil::ZAVKalibrierprotokollErstellen()
{
    if (!FrameZAVKalibrierung)
        return false;
    // Passes on the write result, which is also true when nothing was ready to write.
    return FrameZAVKalibrierung->ProtokollErstellen();
}

bool TZAVTeil::ZAVKalibrierprotokollOeffnen()
{
    if (!FrameZAVKalibrierung)
        return false;
    return FrameZAVKalibrierung->ProtokollOeffnen();
}

bool TZAVTeil::ZAVJustageStarten()
{
    if (!FrameZAVKalibrierung)
        return false;
    FrameZAVKalibrierung->JustageStarten();
    return true;
}

bool TZAVTeil::KalibrierungSperrtNavigation() const
{
    // With no page there is no lock.
    return FrameZAVKalibrierung && FrameZAVKalibrierung->NavigationGesperrt();
}
