#include "zav/service/ZAVKalibrierablauf.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

#include <cmath>
#include <memory>
#include <type_traits>

#include "link/Anfragesteuerung.h"

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"
#include "zav/pages/ZAV_Seitenmuster.h"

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

TZAVKalibrierablauf::~TZAVKalibrierablauf()
{
    NeustartWartenAufgeben();
}

// ---- helpers ----

void TZAVKalibrierablauf::Timeout(int ms)
{
    ++m_timeoutStand;
    TimerKalibrierungTimeOut.stop();
    TimerKalibrierungTimeOut.setInterval(ms);
    TimerKalibrierungTimeOut.start();
}

void TZAVKalibrierablauf::TimeoutStoppen()
{
    ++m_timeoutStand;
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
    // A disconnect under way counts as gone: it drops whatever the run would send next.
    if (f && f->ZAVAnfragen->verbindungsNummer() == verbindung && !f->ZAVAnfragen->schliesst())
        return false;
    Abbrechen();
    return true;
}

bool TZAVKalibrierablauf::KalibrierungWeiter(int schritt, quint32 verbindung)
{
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

void TZAVKalibrierablauf::NeustartSenden()
{
    if (TZAVTeil* f = ZAVTeil)
        f->ZAVNeustartWartenBeginnt();
    m_neustartWarten = true;
    ZAVNeustarten();
}

void TZAVKalibrierablauf::NachNeustartWeiter(std::function<void(bool)> weiter)
{
    TZAVTeil* f = ZAVTeil;
    m_neustartWarten = false;
    if (!f) {
        weiter(false);
        return;
    }
    const bool getrennt = f->ZAVNeustart == ZAVNeustartZustand::Getrennt;
    f->ZAVNachNeustartVerbinden();
    if (!getrennt) {
        weiter(true);
        return;
    }
    // Behind the connect's own requests: the new link is up, or the connect failed and its link
    // loss comes next (and takes the page).
    Danach([this, f, weiter] {
        if (ZAVTeil != f || f->ZAVVerbindungsart != 2 || !f->ZAVAnfragen->verbunden()) {
            Abbrechen();
            weiter(false);
            return;
        }
        m_laufVerbindung = f->ZAVAnfragen->verbindungsNummer();
        weiter(true);
    });
}

void TZAVKalibrierablauf::NeustartWartenAufgeben()
{
    if (!m_neustartWarten)
        return;
    m_neustartWarten = false;
    if (TZAVTeil* f = ZAVTeil)
        f->ZAVNeustartWartenAufgeben();
}

void TZAVKalibrierablauf::Abbrechen()
{
    NeustartWartenAufgeben();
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
    m_abfragePause.freigeben();
    emit anzeigeGeaendert();
    emit navigationFreigeben(true);
}

void TZAVKalibrierablauf::AbfragePausieren(TZAVTeil* f)
{
    if (!m_abfragePause.haelt())
        m_abfragePause = f->ZAVAbfrage->pausieren();
}

void TZAVKalibrierablauf::Danach(std::function<void()> tun)
{
    TZAVTeil* f = ZAVTeil;
    if (!f) {
        tun();
        return;
    }
    f->ZAVAnfragen->schritt(std::move(tun), this);
}

void TZAVKalibrierablauf::FolgeEndet()
{
    if (m_ausstehend > 0)
        --m_ausstehend;
    if (m_ausstehend > 0 || !m_timeoutNachholen)
        return;
    m_timeoutNachholen = false;
    if (m_timeoutStand == m_timeoutFaellig)
        TimerKalibrierungTimeOutTimer();
}

// ---- calibration ----

void TZAVKalibrierablauf::KalibrierungStarten()
{
    // The regulator restarts after a failed run; the tile is locked meanwhile.
    if (m_neustartPause)
        return;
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
    NeustartWartenAufgeben();
    TimerKalibrierung.stop();
    TimerKalibrierungTimeOut.stop();
    TimerResetWarten.stop();
    return true;
}

void TZAVKalibrierablauf::TimerKalibrierungTimer()
{
    if (TimerOhneSeite())
        return;
    // A step's requests are still queued: the step under way ends first. This tick is left out
    // rather than run late, which would put two steps into one interval; the timer's next one comes.
    if (m_ausstehend > 0)
        return;
    FolgeBeginnt();
    KalibrierSchritt();
    Danach([this] {
        if (SeiteDa())
            JustageSchritt();
        Danach([this] {
            if (SeiteDa())
                emit navigationFreigeben(!Laeuft());
            FolgeEndet();
        });
    });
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
    // A stale echo must not be measured, nor the run go on over another link. A link the
    // regulator closed as it restarts is waited for.
    const bool neustartGetrennt = m_neustartWarten && f->ZAVNeustart == ZAVNeustartZustand::Getrennt;
    if (KalibrierungAktiv && schritt >= 2 && schritt <= 14 && !neustartGetrennt && LaufVerbindungWeg())
        return;
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
    // What the step does once its requests have ended (empty: it sent none).
    std::function<void()> danach;

    // Steps 5 to 9: the set point that must be echoed before the value of the previous one is taken.
    auto echoDa = [&](int sollwert) { return f->ZAVKalibriersollwert == QString::number(sollwert); };
    auto messen = [&](int index) {
        WertZeigen(index, f->ZAVIstfluss);
        ZAVKalibriersollwertSetzen(ZAVKalibriersollwerte[index + 1]);
        danach = [this, schritt] { NaechsterSchritt(schritt + 1, m_zeiten.MessTimeout, m_zeiten.MessTakt); };
    };

    switch (schritt) {
    case 1:
        m_laufVerbindung = verbindung;
        m_abfragePause.freigeben();
        ZAVRelaisFreigeben(false);
        danach = [this] {
            KalibrierungAktiv = true;
            emit beendenSperren();
            Kalibrierstatus = Texte("LabelKalibriervorgangAktiv");
            GasfaktorGesendet = false;
            GasartGesendet = false;
            Justageschritt = 0;
            for (QString& t : Wertetexte)
                t = QStringLiteral(" ");
            NaechsterSchritt(2, m_zeiten.VorbereitungTimeout, m_zeiten.VorbereitungTakt);
        };
        break;
    case 2:
        if (!GasfaktorGesendet) {
            ZAVGasfaktorSchreiben(9, 1000);
            danach = [this, f] {
                f->ZAVAenderungenOffen = false;
                GasfaktorGesendet = true;
            };
        } else if (!GasartGesendet) {
            f->ZAVAktiveGasart = 9;
            ZAVGasartSetzen();
            danach = [this, f] {
                f->ZAVAenderungenOffen = false;
                GasartGesendet = true;
            };
        } else {
            PlausibilitaetsVersuche = 0;
            NaechsterSchritt(3, m_zeiten.VorbereitungTimeout, m_zeiten.VorbereitungTakt);
        }
        break;
    case 3:
        for (double& w : Kalibriermesswerte)
            w = 0.0;
        ZAVKalibriersollwertSetzen(ZAVKalibriersollwerte[0]);
        danach = [this] { NaechsterSchritt(5, m_zeiten.MessTimeout, m_zeiten.MessTakt); };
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
            danach = [this] { Kalibrierschritt = 6; };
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
        if (echoDa(ZAVKalibriersollwerte[schritt - 5]))
            messen(schritt - 5);
        break;
    case 9:
        if (!echoDa(ZAVKalibriersollwerte[4]))
            break;
        WertZeigen(4, f->ZAVIstfluss);
        AbfragePausieren(f);
        NaechsterSchritt(10, m_zeiten.LetzterPunktTimeout, m_zeiten.LetzterPunktTakt);
        break;
    case 10:
        AbfragePausieren(f);
        // A poll pass still under way would put its remaining queries to the restarting regulator:
        // the restart waits for its end (no new pass starts meanwhile).
        if (f->ZAVAnfragen->durchgangLaeuft()) {
            Takt(m_zeiten.NeustartTakt);
            break;
        }
        // Queued behind a request that may still be open: the restart does not cut it off.
        NeustartSenden();
        danach = [this] {
            TimerResetWarten.start(m_zeiten.NeustartWarten);
            NaechsterSchritt(11, m_zeiten.NeustartTimeout, m_zeiten.NeustartTakt);
        };
        break;
    case 12:
        m_abfragePause.freigeben();
        ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
        danach = [this] { NaechsterSchritt(13, m_zeiten.PruefenTimeout, m_zeiten.NeustartTakt); };
        break;
    case 13:
        KalibrierwertePruefen();
        NaechsterSchritt(14, m_zeiten.PruefenTimeout, m_zeiten.NeustartTakt);
        break;
    case 14:
        ProtokolldatenErmitteln();
        ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
        if (KalibrierungOk)
            ZAVJustagedatumSchreiben();
        danach = [this] { NaechsterSchritt(16, m_zeiten.PruefenTimeout, m_zeiten.ProtokollTakt); };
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
        m_abfragePause.freigeben();
        Takt(m_zeiten.EndeTakt);
        Kalibrierschritt = 0;
        break;
    default: // 0, 4, 11, 15
        break;
    }
    emit anzeigeGeaendert();
    if (!danach) {
        TimerKalibrierung.start();
        return;
    }
    // The next tick one interval after the end of the step, as when a step waited for its replies.
    Danach([this, schritt, verbindung, danach] {
        if (!KalibrierungWeiter(schritt, verbindung))
            return;
        danach();
        emit anzeigeGeaendert();
        TimerKalibrierung.start();
    });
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
    // Only what this link's regulator reported: an earlier regulator's values would certify the wrong one.
    Protokoll.Seriennummer = f->ZAVWertBekannt(ZAVWort::Ksn) ? QString::number(f->ZAVSeriennummer) : QString();
    Protokoll.Firmware = f->ZAVWertBekannt(ZAVWort::V) ? f->ZAVFirmwareText : QString();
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
    if (Kalibrierschritt != 11)
        return;
    // Step 11's ticks stay idle until the link is back; a time-out due meanwhile waits for it.
    FolgeBeginnt();
    const quint32 vorher = m_laufVerbindung;
    NachNeustartWeiter([this, vorher](bool verbunden) {
        if (verbunden && Kalibrierschritt == 11) {
            Kalibrierschritt = 12;
            // A run that connected again gets a new one: the connect took part of the old.
            if (m_laufVerbindung != vorher)
                Timeout(m_zeiten.PruefenTimeout);
        }
        FolgeEndet();
    });
}

void TZAVKalibrierablauf::TimerKalibrierungTimeOutTimer()
{
    if (TimerOhneSeite())
        return;
    // Due behind the step under way, as its replies would have come first; unless that step sets
    // a new time-out or stops it.
    if (m_ausstehend > 0) {
        TimerKalibrierungTimeOut.stop();
        m_timeoutNachholen = true;
        m_timeoutFaellig = m_timeoutStand;
        return;
    }
    TimeoutStoppen();
    if (KalibrierungAktiv)
        TimerKalibrierung.stop();
    else if (JustageAktiv && !TimerKalibrierung.isActive())
        TimerKalibrierung.start();
    FolgeBeginnt();
    KalibrierTimeout([this] {
        if (SeiteDa())
            JustageTimeout();
        Danach([this] { FolgeEndet(); });
    });
}

void TZAVKalibrierablauf::KalibrierTimeout(std::function<void()> weiter)
{
    TZAVTeil* f = ZAVTeil;
    const int schritt = Kalibrierschritt;
    if (!f || schritt < 1 || schritt > 14) {
        weiter();
        return;
    }
    // The run ends here: the step timer stays stopped, so the navigation is freed now rather
    // than by a tick that never comes.
    Kalibrierschritt = 0;
    KalibrierungAktiv = false;
    TimerResetWarten.stop();
    Kalibrierstatus = Texte("LabelFehlerKalibrierablauf");
    const bool neustart = schritt >= 3;
    auto ende = [this, f, neustart, weiter] {
        if (neustart) {
            m_neustartPause = false;
            m_abfragePause.freigeben();
        }
        // Freed meanwhile (the link was lost): the home page's notice stays.
        if (!SeiteDa()) {
            weiter();
            return;
        }
        const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();
        emit hinweis(Texte("LabelFehlerKalibrierablauf"), 0, true, false, false);
        emit anzeigeGeaendert();
        emit navigationFreigeben(!JustageAktiv);
        ZAVKalibriersollwertSetzen(0);
        Danach([this, f, verbindung, weiter] {
            if (SeiteDa() && f->ZAVAnfragen->verbindungsNummer() != verbindung)
                Abbrechen();
            weiter();
        });
    };
    if (!neustart) {
        ende();
        return;
    }
    // The regulator needs the time to come back: the queue holds every request meanwhile (the
    // set point below, a poll query, a tap's command), while the window goes on painting and the
    // notice says what it waits for. The tiles and the navigation stay locked until then.
    m_neustartPause = true;
    AbfragePausieren(f);
    emit hinweis(Texte("LabelFehlerKalibrierablauf") + QLatin1Char('\n') + Texte("LabelBitteWarten"), 0, false,
                 false, false);
    emit anzeigeGeaendert();
    // A wait of the good run's restart (a time-out at step 11) is this one's now.
    NeustartSenden();
    f->ZAVAnfragen->pause(m_zeiten.TimeoutNeustartSperre);
    Danach([this, ende, weiter] {
        if (!SeiteDa()) {
            NeustartWartenAufgeben();
            ende();
            return;
        }
        NachNeustartWeiter([this, ende, weiter](bool verbunden) {
            if (verbunden) {
                ende();
                return;
            }
            m_neustartPause = false;
            weiter();
        });
    });
}

// ---- adjustment ----

void TZAVKalibrierablauf::JustageStarten()
{
    if (Justageschritt != 0 || m_neustartPause)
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
    auto naechsterTakt = [this](int ms) {
        TimerKalibrierung.stop();
        TimerKalibrierung.setInterval(ms);
        TimerKalibrierung.start();
    };
    // The rest of a step behind its requests, while page, link and step are still the same. The
    // step timer waits meanwhile; the rest starts it again.
    auto danach = [this, schritt, verbindung](std::function<void()> rest) {
        TimerKalibrierung.stop();
        Danach([this, schritt, verbindung, rest] {
            if (!JustageWeiter(schritt, verbindung))
                return;
            rest();
            emit anzeigeGeaendert();
        });
    };

    switch (schritt) {
    case 1:
        m_laufVerbindung = verbindung;
        ZAVRelaisFreigeben(false);
        danach([this, f, naechsterTakt] {
            Kalibrierschritt = 0;
            JustageAktiv = true;
            JustageAnzeigeAktiv = true;
            f->ZAVJustageErgebnis.clear();
            Timeout(m_zeiten.Justage1Timeout);
            naechsterTakt(m_zeiten.Justage1Takt);
            Justageschritt = 2;
        });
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
        // The kind of adjustment depends on the version: the start request goes once it is in,
        // and the step ends behind that one.
        auto gewaehlt = std::make_shared<bool>(false);
        ZAVFirmwareMindestens(1, 4, 0, [this, verbindung, gewaehlt](bool schnell) {
            if (!JustageWeiter(3, verbindung))
                return;
            *gewaehlt = schnell;
            if (schnell)
                ZAVSchnellJustageStarten();
            else
                ZAVAutoJustageStarten();
        });
        danach([this, naechsterTakt, gewaehlt] {
            JustageSchnell = *gewaehlt;
            JustageTakte = 0;
            Timeout(m_zeiten.Justage3Timeout);
            naechsterTakt(m_zeiten.Justage3Takt);
            Justageschritt = 4;
        });
        break;
    }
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
            danach([this, naechsterTakt] {
                naechsterTakt(m_zeiten.JustageNachlaufTakt);
                Justageschritt = 5;
            });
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
    JustageBeenden();
    Danach([this, f, verbindung] {
        if (SeiteDa() && f->ZAVAnfragen->verbindungsNummer() != verbindung)
            Abbrechen();
    });
}
