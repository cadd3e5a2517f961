#include "zav/service/ZAVKalibrierablauf.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>

#include <cmath>
#include <type_traits>

#include "link/Anfragesteuerung.h"
#include "link/GemeinsamerPort.h"

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/Zav_funktionen.h"
#include "zav/pages/ZAV_Seitenmuster.h"
#include "link/Warteschleife.h"

const ZAVKalibrierband ZAVKalibrierbaender[5] = {
    {2, 1, 3}, {5, 4, 6}, {10, 9, 11}, {20, 19, 21}, {30, 29, 31}};
const int ZAVKalibriersollwerte[5] = {200, 500, 1000, 2000, 3000};

static_assert(std::is_standard_layout_v<ZAVKalibrierZeiten> && sizeof(ZAVKalibrierZeiten) % sizeof(int) == 0,
              "ZAVKalibrierZeiten holds ints only");

ZAVKalibrierZeiten ZAVKalibrierZeiten::Skaliert(double faktor) const
{
    ZAVKalibrierZeiten z = *this;
    // The struct is a plain run of ints: scale them all alike.
    int* werte = reinterpret_cast<int*>(&z);
    for (size_t i = 0; i < sizeof(z) / sizeof(int); ++i)
        werte[i] = qMax(1, int(std::lround(werte[i] * faktor)));
    return z;
}

ZAVKalibrierZeiten& ZAVKalibrierZeitenAktuell()
{
    static ZAVKalibrierZeiten zeiten;
    return zeiten;
}

bool ZAVKalibrierwerteImBand(const double werte[5])
{
    for (int i = 0; i < 5; ++i) {
        // Written so that NaN fails.
        if (!(werte[i] >= ZAVKalibrierbaender[i].Unten && werte[i] <= ZAVKalibrierbaender[i].Oben))
            return false;
    }
    return true;
}

bool ZAVJustageFehlgeschlagen(const QString& ergebnis)
{
    static const QStringList fehler = {QStringLiteral("202"), QStringLiteral("203"), QStringLiteral("204"),
                                       QStringLiteral("205"), QStringLiteral("206"), QStringLiteral("207"),
                                       QStringLiteral("Fehler")};
    return fehler.contains(ergebnis);
}

TZAVKalibrierablauf::TZAVKalibrierablauf(const ZAVKalibrierZeiten& zeiten, QObject* parent)
    : QObject(parent)
    , m_zeiten(zeiten)
{
    // Precise: a coarse timer ends a 9 s settling time up to 450 ms early, and the time-outs with it.
    for (QTimer* t : {&TimerKalibrierung, &TimerKalibrierungTimeOut, &TimerResetWarten})
        t->setTimerType(Qt::PreciseTimer);
    TimerKalibrierung.setInterval(400);
    TimerKalibrierungTimeOut.setInterval(m_zeiten.StartTimeout);
    TimerResetWarten.setInterval(m_zeiten.NeustartWarten);
    TimerResetWarten.setSingleShot(true);
    connect(&TimerKalibrierung, &QTimer::timeout, this, &TZAVKalibrierablauf::TimerKalibrierungTimer);
    connect(&TimerKalibrierungTimeOut, &QTimer::timeout, this, &TZAVKalibrierablauf::TimerKalibrierungTimeOutTimer);
    connect(&TimerResetWarten, &QTimer::timeout, this, &TZAVKalibrierablauf::TimerResetWartenTimer);
    for (QString& t : Wertetexte)
        t = QStringLiteral(" ");
}

// ---- helpers ----

void TZAVKalibrierablauf::Timeout(int ms)
{
    TimerKalibrierungTimeOut.stop();
    TimerKalibrierungTimeOut.setInterval(ms);
    TimerKalibrierungTimeOut.start();
}

void TZAVKalibrierablauf::TimeoutStoppen()
{
    TimerKalibrierungTimeOut.stop();
    TimerKalibrierungTimeOut.setInterval(m_zeiten.TimeoutGestoppt);
}

void TZAVKalibrierablauf::Takt(int ms)
{
    TimerKalibrierung.setInterval(ms);
}

void TZAVKalibrierablauf::NaechsterSchritt(int schritt, int timeout, int takt)
{
    Timeout(timeout);
    Takt(takt);
    Kalibrierschritt = schritt;
}

void TZAVKalibrierablauf::GaugeSetzen(int position)
{
    Gaugeposition = qBound(0, position, 100);
    emit anzeigeGeaendert();
}

void TZAVKalibrierablauf::WertZeigen(int index, double wert)
{
    Kalibriermesswerte[index] = wert;
    Wertetexte[index] = ZAVZahlText1(wert);
    emit anzeigeGeaendert();
}

bool TZAVKalibrierablauf::SeiteDa() const
{
    return !SeiteVorhanden || SeiteVorhanden();
}

bool TZAVKalibrierablauf::VerbindungWeg(quint32 verbindung)
{
    TZAVTeil* f = ZAVTeil;
    if (f && f->ZAVAnfragen->verbindungsNummer() == verbindung)
        return false;
    Abbrechen();
    return true;
}

bool TZAVKalibrierablauf::KalibrierungWeiter(int schritt, quint32 verbindung)
{
    // The time-out may have ended the run during the wait.
    return SeiteDa() && !VerbindungWeg(verbindung) && Kalibrierschritt == schritt;
}

bool TZAVKalibrierablauf::JustageWeiter(int schritt, quint32 verbindung)
{
    return SeiteDa() && !VerbindungWeg(verbindung) && Justageschritt == schritt;
}

bool TZAVKalibrierablauf::LaufVerbindungWeg()
{
    return VerbindungWeg(m_laufVerbindung);
}

void TZAVKalibrierablauf::Abbrechen()
{
    TimerKalibrierung.stop();
    TimeoutStoppen();
    TimerResetWarten.stop();
    if (KalibrierungAktiv || Kalibrierschritt != 0)
        Kalibrierstatus = Texte("LabelFehlerKalibrierablauf");
    else if (JustageAktiv || Justageschritt != 0)
        Kalibrierstatus = Texte("LabelJustageFehler");
    Kalibrierschritt = 0;
    Justageschritt = 0;
    KalibrierungAktiv = false;
    JustageAktiv = false;
    JustageAnzeigeAktiv = false;
    if (TZAVTeil* f = ZAVTeil)
        f->ZAVAbfragePause = false;
    emit anzeigeGeaendert();
    emit navigationFreigeben(true);
}

// ---- calibration ----

void TZAVKalibrierablauf::KalibrierungStarten()
{
    if (Kalibrierschritt == 0) {
        Kalibrierschritt = 1;
        TimerKalibrierung.stop();
        TimerKalibrierung.setInterval(m_zeiten.StartTakt);
        TimerKalibrierung.start();
        Kalibrierstatus.clear();
    }
    Timeout(m_zeiten.StartTimeout);
    emit anzeigeGeaendert();
}

bool TZAVKalibrierablauf::TimerOhneSeite()
{
    if (SeiteDa())
        return false;
    // The page is freed but not yet deleted: its timers must not reach the regulator any more.
    TimerKalibrierung.stop();
    TimerKalibrierungTimeOut.stop();
    TimerResetWarten.stop();
    return true;
}

bool TZAVKalibrierablauf::NachDemWarten(void (TZAVKalibrierablauf::*tick)())
{
    if (!Warteschleife::aktiv())
        return false;
    if (!m_zurueckgestellt.contains(tick)) {
        m_zurueckgestellt.append(tick);
        Warteschleife::danach(this, [this, tick] {
            m_zurueckgestellt.removeOne(tick);
            (this->*tick)();
        });
    }
    return true;
}

void TZAVKalibrierablauf::TimerKalibrierungTimer()
{
    if (TimerOhneSeite())
        return;
    // The steps restart this timer before they wait, and a restarted QTimer fires again inside its
    // own slot: such a tick would run the waiting step once more, nested, and every further one
    // deeper still, burying the wait below (a disconnect's, say). It is skipped; the next comes.
    if (m_imTakt)
        return;
    // Inside another wait (a poll tick's request) the step would be a second command on the wire:
    // it runs once that wait is over.
    if (NachDemWarten(&TZAVKalibrierablauf::TimerKalibrierungTimer))
        return;
    // A freed page may be deleted during a step's wait, and this object with it.
    const QPointer<TZAVKalibrierablauf> lebt(this);
    m_imTakt = true;
    const auto taktEnde = qScopeGuard([&lebt] {
        if (lebt)
            lebt->m_imTakt = false;
    });
    KalibrierSchritt();
    if (!lebt || !SeiteDa())
        return;
    JustageSchritt();
    if (!lebt || !SeiteDa())
        return;
    emit navigationFreigeben(!Laeuft());
}

void TZAVKalibrierablauf::KalibrierSchritt()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    TimerKalibrierung.stop();

    if (KalibrierungAktiv) {
        static const int positionen[17] = {8, 8, 21, 26, 29, 32, 38, 50, 64, 73, 82, 84, 88, 94, 100, 8, 100};
        GaugeSetzen(Kalibrierschritt >= 0 && Kalibrierschritt <= 16 ? positionen[Kalibrierschritt] : 8);
    }

    const int schritt = Kalibrierschritt;
    // A stale echo must not be measured, nor the run go on over another link.
    if (KalibrierungAktiv && schritt >= 2 && schritt <= 14 && LaufVerbindungWeg())
        return;
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    const QPointer<TZAVKalibrierablauf> lebt(this);
    auto weiter = [&] { return lebt && KalibrierungWeiter(schritt, verbindung); };

    // Steps 5 to 9: the set point that must be echoed before the value of the previous one is taken.
    auto echoDa = [&](int sollwert) { return f->ZAVKalibriersollwert == QString::number(sollwert); };
    auto messen = [&](int index) {
        WertZeigen(index, f->ZAVIstfluss);
        ZAVKalibriersollwertSetzen(ZAVKalibriersollwerte[index + 1]);
        if (!weiter())
            return false;
        NaechsterSchritt(schritt + 1, m_zeiten.MessTimeout, m_zeiten.MessTakt);
        return true;
    };

    switch (schritt) {
    case 1:
        m_laufVerbindung = verbindung;
        f->ZAVAbfragePause = false;
        ZAVRelaisFreigeben(false);
        if (!weiter())
            return;
        KalibrierungAktiv = true;
        emit beendenSperren();
        Kalibrierstatus = Texte("LabelKalibriervorgangAktiv");
        GasfaktorGesendet = false;
        GasartGesendet = false;
        Justageschritt = 0;
        for (QString& t : Wertetexte)
            t = QStringLiteral(" ");
        NaechsterSchritt(2, m_zeiten.VorbereitungTimeout, m_zeiten.VorbereitungTakt);
        break;
    case 2:
        if (!GasfaktorGesendet) {
            ZAVGasfaktorSchreiben(9, 1000);
            if (!weiter())
                return;
            f->ZAVAenderungenOffen = false;
            GasfaktorGesendet = true;
        } else if (!GasartGesendet) {
            f->ZAVAktiveGasart = 9;
            ZAVGasartSetzen();
            if (!weiter())
                return;
            f->ZAVAenderungenOffen = false;
            GasartGesendet = true;
        } else {
            PlausibilitaetsVersuche = 0;
            NaechsterSchritt(3, m_zeiten.VorbereitungTimeout, m_zeiten.VorbereitungTakt);
        }
        break;
    case 3:
        for (double& w : Kalibriermesswerte)
            w = 0.0;
        ZAVKalibriersollwertSetzen(ZAVKalibriersollwerte[0]);
        if (!weiter())
            return;
        NaechsterSchritt(5, m_zeiten.MessTimeout, m_zeiten.MessTakt);
        break;
    case 5: {
        if (!echoDa(ZAVKalibriersollwerte[0]))
            break;
        Timeout(m_zeiten.MessTimeout);
        Takt(m_zeiten.MessTakt);
        const double wert = f->ZAVIstfluss;
        Kalibriermesswerte[0] = wert;
        const int versuche = PlausibilitaetsVersuche++;
        // A first point outside 1..3 l/min is measured again, at most three times in all.
        if ((wert >= 1.0 && wert <= 3.0) || versuche >= 2) {
            WertZeigen(0, wert);
            ZAVKalibriersollwertSetzen(ZAVKalibriersollwerte[1]);
            if (!weiter())
                return;
            Kalibrierschritt = 6;
        } else {
            Kalibrierschritt = 3;
            Timeout(m_zeiten.WiederholungTimeout);
            Takt(m_zeiten.WiederholungTakt);
        }
        break;
    }
    case 6:
    case 7:
    case 8:
        if (!echoDa(ZAVKalibriersollwerte[schritt - 5]))
            break;
        if (!messen(schritt - 5))
            return;
        break;
    case 9:
        if (!echoDa(ZAVKalibriersollwerte[4]))
            break;
        WertZeigen(4, f->ZAVIstfluss);
        f->ZAVAbfragePause = true;
        NaechsterSchritt(10, m_zeiten.LetzterPunktTimeout, m_zeiten.LetzterPunktTakt);
        break;
    case 10:
        f->ZAVAbfragePause = true;
        // Queued behind a poll request that may still be open: the restart does not cut it off.
        ZAVNeustarten();
        f->TimerZAVDatenabfrage.stop();
        f->ZAVAnfragen->schritt([this] { TimerResetWarten.start(m_zeiten.NeustartWarten); }, this);
        NaechsterSchritt(11, m_zeiten.NeustartTimeout, m_zeiten.NeustartTakt);
        break;
    case 12:
        f->ZAVAbfragePause = false;
        f->TimerZAVDatenabfrage.start();
        ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
        if (!weiter())
            return;
        NaechsterSchritt(13, m_zeiten.PruefenTimeout, m_zeiten.NeustartTakt);
        break;
    case 13:
        KalibrierwertePruefen();
        NaechsterSchritt(14, m_zeiten.PruefenTimeout, m_zeiten.NeustartTakt);
        break;
    case 14:
        ProtokolldatenErmitteln();
        ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
        if (!weiter())
            return;
        if (KalibrierungOk) {
            ZAVJustagedatumSchreiben();
            if (!weiter())
                return;
        }
        NaechsterSchritt(16, m_zeiten.PruefenTimeout, m_zeiten.ProtokollTakt);
        break;
    case 16:
        TimeoutStoppen();
        KalibrierungAktiv = false;
        if (KalibrierungOk) {
            Kalibrierstatus = Texte("LabelKalibriervorgangBeendet");
            emit hinweis(Texte("LabelKalibriervorgangBeendet") + QLatin1Char('\n') + Texte("LabelProtokollErstellenFrage"),
                         14, false, true, true);
        } else {
            Kalibrierstatus = Texte("LabelFehlerKalibrierwerte");
            emit hinweis(Texte("LabelFehlerKalibrierwerte") + QLatin1Char('\n') + Texte("LabelJustageDurchfuehrenFrage"),
                         16, false, true, true);
        }
        f->ZAVAbfragePause = false;
        Takt(m_zeiten.EndeTakt);
        Kalibrierschritt = 0;
        break;
    default: // 0, 4, 11, 15
        break;
    }
    emit anzeigeGeaendert();
    TimerKalibrierung.start();
}

bool TZAVKalibrierablauf::KalibrierwertePruefen()
{
    if (TZAVTeil* f = ZAVTeil)
        Kalibrierdruck = f->ZAVEingangsdruck;
    KalibrierungOk = ZAVKalibrierwerteImBand(Kalibriermesswerte);
    Kalibrierergebnis = KalibrierungOk ? QStringLiteral("Ok") : QStringLiteral("Error");
    return KalibrierungOk;
}

bool TZAVKalibrierablauf::ProtokolldatenErmitteln()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return false;
    const QDateTime jetzt = QDateTime::currentDateTime();
    Protokoll.Geraetetyp = f->ZAVNetVariante ? QStringLiteral("ZAV 2 Net") : QStringLiteral("ZAV 2");
    Protokoll.Dateityp = f->ZAVNetVariante ? QStringLiteral("ZAV_2_Net") : QStringLiteral("ZAV_2");
    Protokoll.Seriennummer = QString::number(f->ZAVSeriennummer);
    Protokoll.Firmware = f->ZAVFirmwareText;
    // The user's short date with a four-digit year, and hours and minutes.
    const QLocale loc;
    QString datumsformat = loc.dateFormat(QLocale::ShortFormat);
    if (!datumsformat.contains(QLatin1String("yyyy")))
        datumsformat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    Protokoll.Datum = loc.toString(jetzt.date(), datumsformat) + QLatin1Char(' ')
                      + loc.toString(jetzt.time(), QLocale::ShortFormat);
    Protokoll.Zeitstempel = jetzt.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    ProtokollBereit = true;
    return true;
}

void TZAVKalibrierablauf::TimerResetWartenTimer()
{
    TimerResetWarten.stop();
    if (TimerOhneSeite())
        return;
    if (Kalibrierschritt == 11) {
        Kalibrierschritt = 12;
        if (TZAVTeil* f = ZAVTeil)
            f->ZAVNeustartLaeuft = false;
    }
}

void TZAVKalibrierablauf::TimerKalibrierungTimeOutTimer()
{
    if (TimerOhneSeite())
        return;
    if (NachDemWarten(&TZAVKalibrierablauf::TimerKalibrierungTimeOutTimer))
        return;
    TimeoutStoppen();
    if (KalibrierungAktiv)
        TimerKalibrierung.stop();
    else if (JustageAktiv && !TimerKalibrierung.isActive())
        TimerKalibrierung.start();
    const QPointer<TZAVKalibrierablauf> lebt(this);
    KalibrierTimeout();
    if (!lebt || !SeiteDa())
        return;
    JustageTimeout();
}

void TZAVKalibrierablauf::KalibrierTimeout()
{
    TZAVTeil* f = ZAVTeil;
    const int schritt = Kalibrierschritt;
    if (!f || schritt < 1 || schritt > 14)
        return;
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    // The run ends here: the step timer stays stopped, so the navigation is freed now rather
    // than by a tick that never comes.
    Kalibrierschritt = 0;
    KalibrierungAktiv = false;
    TimerResetWarten.stop();
    Kalibrierstatus = Texte("LabelFehlerKalibrierablauf");
    const QPointer<TZAVKalibrierablauf> lebt(this);
    if (schritt >= 3) {
        f->ZAVAbfragePause = true;
        ZAVNeustarten();
        if (!lebt || !SeiteDa())
            return;
        // "reset" must be on the wire before the pause, or it would leave together with the next
        // request and the restarting regulator would miss that one.
        if (Hauptfenster->ComPort && Hauptfenster->ComPort->port()->isOpen())
            Hauptfenster->ComPort->port()->flush();
        if (f->ClientSocketZAV)
            f->ClientSocketZAV->flush();
        // The regulator needs the time to come back; this pause deliberately takes no taps.
        QThread::msleep(m_zeiten.TimeoutNeustartSperre);
    }
    emit hinweis(Texte("LabelFehlerKalibrierablauf"), 0, true, false, false);
    if (schritt >= 3)
        f->ZAVAbfragePause = false;
    emit anzeigeGeaendert();
    emit navigationFreigeben(!JustageAktiv);
    ZAVKalibriersollwertSetzen(0);
    if (!lebt || !SeiteDa())
        return;
    if (f->ZAVAnfragen->verbindungsNummer() != verbindung)
        Abbrechen();
}

// ---- adjustment ----

void TZAVKalibrierablauf::JustageStarten()
{
    if (Justageschritt != 0)
        return;
    TimerKalibrierung.stop();
    TimerKalibrierung.setInterval(m_zeiten.JustageStartTakt);
    TimerKalibrierung.start();
    Justageschritt = 1;
    Kalibrierstatus = Texte("LabelJustageGestartet");
    emit anzeigeGeaendert();
}

void TZAVKalibrierablauf::JustagefortschrittAnzeigen(int schritt)
{
    switch (schritt) {
    case 2: GaugeSetzen(19); break;
    case 3: GaugeSetzen(30); break;
    case 4: GaugeSetzen(30 + JustageTakte / 12); break;
    case 5: GaugeSetzen(85); break;
    case 6: GaugeSetzen(91); break;
    case 7: GaugeSetzen(95); break;
    case 8:
    case 9: GaugeSetzen(100); break;
    default: GaugeSetzen(8); break;
    }
}

void TZAVKalibrierablauf::JustageBeenden()
{
    if (JustageSchnell)
        ZAVSchnellJustageBeenden();
    else
        ZAVAutoJustageBeenden();
}

void TZAVKalibrierablauf::JustageSchritt()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    if (JustageAnzeigeAktiv)
        JustagefortschrittAnzeigen(Justageschritt);

    const int schritt = Justageschritt;
    // Step 4 sends nothing while it waits for the regulator's lines: without this a run whose link
    // ended would stay locked until its time-out (up to 330 s).
    if (JustageAktiv && schritt >= 2 && schritt <= 8 && LaufVerbindungWeg())
        return;
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    const QPointer<TZAVKalibrierablauf> lebt(this);
    auto weiter = [&] { return lebt && JustageWeiter(schritt, verbindung); };
    auto naechsterTakt = [&](int ms) {
        TimerKalibrierung.stop();
        TimerKalibrierung.setInterval(ms);
        TimerKalibrierung.start();
    };

    switch (schritt) {
    case 1:
        m_laufVerbindung = verbindung;
        ZAVRelaisFreigeben(false);
        if (!weiter())
            return;
        Kalibrierschritt = 0;
        JustageAktiv = true;
        JustageAnzeigeAktiv = true;
        f->ZAVJustageErgebnis.clear();
        Timeout(m_zeiten.Justage1Timeout);
        naechsterTakt(m_zeiten.Justage1Takt);
        Justageschritt = 2;
        break;
    case 2:
        if (f->ZAVVerbindungsart == 1 || f->ZAVVerbindungsart == 2) {
            Timeout(m_zeiten.Justage2Timeout);
            naechsterTakt(m_zeiten.Justage2Takt);
            Justageschritt = 3;
        } else {
            Kalibrierstatus = Texte("LabelNichtVerbunden");
            // Nothing reached the regulator: that is no successful adjustment.
            f->ZAVJustageErgebnis = QStringLiteral("Fehler");
            Timeout(m_zeiten.Justage2Timeout);
            naechsterTakt(m_zeiten.Justage2OhneVerbindungTakt);
            Justageschritt = 5;
        }
        break;
    case 3: {
        // The kind of adjustment depends on the version: the step goes on once it is in, and
        // ticks meanwhile find the step at 30 and wait.
        Justageschritt = 30;
        TimerKalibrierung.stop();
        ZAVFirmwareMindestens(1, 4, 0, [this, lebt, verbindung](bool schnell) {
            if (!lebt || Justageschritt != 30)
                return;
            if (!JustageWeiter(30, verbindung))
                return;
            if (schnell)
                ZAVSchnellJustageStarten();
            else
                ZAVAutoJustageStarten();
            JustageSchnell = schnell;
            JustageTakte = 0;
            Timeout(m_zeiten.Justage3Timeout);
            TimerKalibrierung.stop();
            TimerKalibrierung.setInterval(m_zeiten.Justage3Takt);
            TimerKalibrierung.start();
            Justageschritt = 4;
        });
        break;
    }
    case 30:
        break;
    case 4: {
        naechsterTakt(m_zeiten.JustageWarteTakt);
        if (JustageTakte < 660)
            ++JustageTakte;
        const QString status = f->ZAVJustageStatus;
        if (status == QLatin1String("Start Auto Kalibrierung")) {
            f->ZAVJustageStatus.clear();
            Kalibrierstatus = Texte("LabelJustageGestartet");
            Timeout(JustageSchnell ? m_zeiten.JustageSchnellAutoTimeout : m_zeiten.JustageAutoTimeout);
        } else if (status == QLatin1String("Start Schnell Kalibrierung")) {
            f->ZAVJustageStatus.clear();
            Kalibrierstatus = Texte("LabelJustageGestartet");
            Timeout(m_zeiten.JustageSchnellTimeout);
        } else if (status == QLatin1String("erfolgreich beendet")) {
            f->ZAVJustageStatus.clear();
            Kalibrierstatus = Texte("LabelJustageErfolgreich");
            Timeout(m_zeiten.JustageEndeTimeout);
            JustageBeenden();
            if (!weiter())
                return;
            naechsterTakt(m_zeiten.JustageNachlaufTakt);
            Justageschritt = 5;
        }
        break;
    }
    case 5:
        if (ZAVJustageFehlgeschlagen(f->ZAVJustageErgebnis))
            Kalibrierstatus = Texte("LabelJustageFehler");
        else
            TimeoutStoppen();
        naechsterTakt(m_zeiten.JustageNachlaufTakt);
        Justageschritt = 6;
        break;
    case 6:
        JustageTakte = 0;
        TimeoutStoppen();
        naechsterTakt(m_zeiten.JustageNachlaufTakt);
        Justageschritt = 7;
        break;
    case 7:
    case 8:
        naechsterTakt(m_zeiten.JustageNachlaufTakt);
        Justageschritt = schritt + 1;
        break;
    case 9:
        JustageAktiv = false;
        JustageAnzeigeAktiv = false;
        Justageschritt = 0;
        TimeoutStoppen();
        naechsterTakt(m_zeiten.JustageNachlaufTakt);
        if (Kalibrierstatus == Texte("LabelJustageFehler")) {
            emit hinweis(Texte("LabelJustageFehler"), 0, true, false, false);
        } else {
            Kalibrierstatus = Texte("LabelJustageErfolgreichBeendet");
            emit hinweis(Texte("LabelJustageErfolgreichBeendet") + QLatin1Char('\n')
                             + Texte("LabelKalibrierungDurchfuehrenFrage"),
                         13, false, true, true);
        }
        break;
    default:
        break;
    }
    emit anzeigeGeaendert();
}

void TZAVKalibrierablauf::JustageTimeout()
{
    TZAVTeil* f = ZAVTeil;
    if (!f || Justageschritt < 1 || Justageschritt > 8)
        return;
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    f->ZAVJustageErgebnis = QStringLiteral("Fehler");
    Justageschritt = 5;
    const QPointer<TZAVKalibrierablauf> lebt(this);
    JustageBeenden();
    if (!lebt || !SeiteDa())
        return;
    if (f->ZAVAnfragen->verbindungsNummer() != verbindung)
        Abbrechen();
}
