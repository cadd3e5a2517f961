#include "zav/link/ZAVRegler.h"

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <utility>

#include "app/Programmeinstellungen.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVAnbindung.h"
#include "zav/link/ZAVAntwortParser.h"

namespace {

struct Version
{
    int x = 0;
    int y = 0;
    int z = 0;
};

// "L.x.y.z": the letter is never examined, a number part that is no number counts as 0.
bool VersionLesen(const QString& text, Version& v)
{
    const QStringList teile = text.split(QLatin1Char('.'));
    if (teile.size() < 4)
        return false;
    auto zahl = [](const QString& t) {
        bool ok = false;
        const int n = t.toInt(&ok, 10);
        return ok ? n : 0;
    };
    v = {zahl(teile[1]), zahl(teile[2]), zahl(teile[3])};
    return true;
}

QString Wort(ZAVWort w)
{
    return QLatin1String(ZAVBefehlZeile(w).text);
}

bool Kleiner(const Version& a, const Version& b)
{
    if (a.x != b.x)
        return a.x < b.x;
    if (a.y != b.y)
        return a.y < b.y;
    return a.z < b.z;
}

} // namespace

ZAVRegler* ZAVReglerAktiv = nullptr;

bool ZAVVersionKleiner(const QString& Version, const QString& Vergleich)
{
    ::Version a;
    ::Version b;
    if (!VersionLesen(Version, a) || !VersionLesen(Vergleich, b))
        return false;
    return Kleiner(a, b);
}

ZAVRegler::ZAVRegler(GemeinsamerPort* port, const Programmeinstellungen& einstellungen, QObject* eltern)
    : ZAVReglerAnbindung(new ZAVAnbindung(port, eltern))
    , ZAVAnfragen(ZAVReglerAnbindung->anfragen())
    , ClientSocketZAV(ZAVReglerAnbindung->socket())
    , ZAVAbfrage(ZAVReglerAnbindung->abfrage())
    , m_einstellungen(einstellungen)
{
    if (!eltern)
        m_eigeneAnbindung.reset(ZAVReglerAnbindung);
    ZAVReglerAktiv = this;
    // The regulator is no QObject: the link object is the context of its own reports.
    ZAVAnbindung* const a = ZAVReglerAnbindung;

    // The cleaning station's connect took the port: the regulator's serial link ends without a
    // log-out (the port no longer reaches the regulator).
    QObject::connect(a, &ZAVAnbindung::portAbgegeben, a, [this] {
        if (ZAVVerbindungsart == 1) {
            ZAVOhneAbmeldung = true;
            ZAVVerbinden(0);
        }
    });
    QObject::connect(a, &ZAVAnbindung::antwort, a, [this](const QByteArray& zeile) {
        ZAVAntwortAuswerten(QString::fromLatin1(zeile));
    });
    QObject::connect(a, &ZAVAnbindung::anfrageAufgegeben, a, [this] { ZAVAenderungenOffen = false; });
    QObject::connect(a, &ZAVAnbindung::verbindungVerloren, a, [this](Anfragesteuerung::Verlust grund) {
        // The regulator closed its socket on the program's own "reset": the end of the wait
        // connects again.
        if (grund == Anfragesteuerung::Verlust::Getrennt && ZAVVerbindungsart == 2
            && (ZAVNeustart == ZAVNeustartZustand::Abwarten || ZAVNeustart == ZAVNeustartZustand::Getrennt)) {
            ZAVNeustart = ZAVNeustartZustand::Getrennt;
            ZAVAbfrage->stoppen();
            return;
        }
        ZAVVerbindungVerloren(grund == Anfragesteuerung::Verlust::KeineAntwort ? "LabelKeineAntwort" : "LabelKeineVerbindung");
    });
    ZAVAbfrage->setTabelle([this](int seite) { ZAVSeiteAbfragen(seite); });
    QObject::connect(a, &ZAVAnbindung::trennungBeendet, a, [this] { TrennungBeendet(); });
}

ZAVRegler::~ZAVRegler()
{
    // A link object owned elsewhere outlives the regulator: nothing it reports may reach it.
    QObject::disconnect(ZAVReglerAnbindung, nullptr, nullptr, nullptr);
    ZAVAbfrage->stoppen();
    ZAVAbfrage->setTabelle({});
    ZAVAbfrage->setSeitenquelle({});
    ZAVAbfrage->setFrei({});
    if (ZAVReglerAktiv == this)
        ZAVReglerAktiv = nullptr;
}

// ---- link ----

void ZAVRegler::ZAVVerbinden(int modus)
{
    switch (modus) {
    case 0: ZAVTrennen(); break;
    case 1: ZAVVerbindenSeriell(); break;
    case 2: ZAVVerbindenTCP(); break;
    default: break;
    }
    emit ZAVReglerAnbindung->ZAVVerbindungGeaendert(modus == 0);
}

void ZAVRegler::ZAVTrennen(bool sofort)
{
    // Decided on this link, with what it reported: no later link stores this change.
    const bool speichern = !sofort && ZAVVerbindungsart != 0 && ZAVSpeichernBeimTrennen();
    LinkArbeitVergessen();
    ZAVAbfrage->stoppen();
    AbfrageNachAnfrageOhneAntwortFreigeben();
    ZAVVerbindungsstatusZeigen(Status::Getrennt, QString());
    ZAVWartehinweisBeenden();

    // A log-in went out on this link once the regulator answered anything, or while the log-in is
    // the request open (its reply may be late): the regulator holds that level until the next
    // "pw", so the link logs out before it ends, whatever copy of the open request is on the wire
    // (a slow regulator is no failing one). A restarting one has dropped its level; only a link
    // given up as failing ends without.
    const bool angemeldet = ZAVAntwortErhalten || ZAVOffeneAnfrage().startsWith(Wort(ZAVWort::Pw) + QLatin1Char(' '));
    const bool gesund = ZAVVerbindungsart != 0 && ZAVAnfragen->verbunden() && angemeldet
                        && ZAVNeustart == ZAVNeustartZustand::Keiner && !ZAVOhneAbmeldung;
    // During the send block the regulator takes nothing, the log-out neither: it waits for the
    // block's end. The disconnect owns the rest of the block.
    const bool sperre = ZAVSendesperreAktiv();
    const QDeadlineTimer sperreEnde = m_sperreEnde;
    m_sperre = false;
    ZAVNeustart = ZAVNeustartZustand::Keiner;
    ZAVOhneAbmeldung = false;

    // The serial port is closed only when the regulator holds it: the cleaning station may be
    // using it, and disconnecting the regulator must not cut the station off.
    ZAVVerbindungsart = 0;
    ZAVAktiveGasart = -1;

    if (gesund && sofort && !sperre) {
        // The program ends: the log-out is written, its reply is not awaited.
        ZAVAnfragen->warteschlangeLeeren();
        ZAVBefehlSenden(Abmeldung(), true);
    }
    if (!gesund || sofort) {
        // The block's notice goes with it.
        if (sperre)
            ZAVHinweisSchliessen();
        ZAVReglerAnbindung->trennen();
        return;
    }
    if (sperre) {
        m_trennungNachSperre = true;
        ZAVHinweisZeigen(Texte("LabelBitteWarten") + QLatin1Char('\n') + Texte("LabelVerbindungWirdGetrennt"), false, false);
    }
    m_trennungSpeichert = speichern;
    m_trennungAbmeldungEingereiht = false;
    // The open request ends first, with its reply or its time-out (not sent again), then the
    // store and the log-out go out (after the block); the link ends after their replies or
    // time-outs.
    ZAVReglerAnbindung->abmeldenUndTrennen(
        [this, speichern] {
            m_trennungAbmeldungEingereiht = true;
            m_trennungAnfragen = {Abmeldung()};
            if (speichern) {
                m_trennungAnfragen.append(Wort(ZAVWort::Ky));
                ZAVSpeichernMelden = true;
                ZAVAntwortErwartet = true;
                ZAVBefehlSenden(Wort(ZAVWort::Ky), false);
            }
            ZAVAnmelden(0);
        },
        sperre ? sperreEnde : QDeadlineTimer());
}

QString ZAVRegler::Abmeldung() const
{
    return Wort(ZAVWort::Pw) + QLatin1Char(' ') + QString::number(m_einstellungen.ZAVZugangscodeAbmelden);
}

void ZAVRegler::LinkArbeitVergessen()
{
    ZAVAenderungenOffen = false;
    ZAVSpeichernMelden = false;
}

void ZAVRegler::FruehereTrennungBeenden()
{
    if (!ZAVReglerAnbindung->trennungLaeuft())
        return;
    if (ZAVAnfragen->verbunden()) {
        const QString abmelden = Abmeldung();
        // Written at once, without waiting for replies: the regulator answers them in order, and
        // the old link is closed right after.
        if (!m_trennungAbmeldungEingereiht && m_trennungSpeichert)
            ZAVAnfragen->nachsenden(Wort(ZAVWort::Ky).toLatin1() + '\r');
        if (!m_trennungAbmeldungEingereiht || ZAVOffeneAnfrage() != abmelden)
            ZAVAnfragen->nachsenden(abmelden.toLatin1() + '\r');
    }
    ZAVReglerAnbindung->trennen();
}

bool ZAVRegler::ZAVTrennungAmPort() const
{
    return ZAVReglerAnbindung->trennungAmPort();
}

void ZAVRegler::ZAVNachTrennung(std::function<void()> tun)
{
    if (!ZAVReglerAnbindung->trennungLaeuft()) {
        tun();
        return;
    }
    m_nachTrennung.append(std::move(tun));
}

void ZAVRegler::TrennungBeendet()
{
    m_trennungSpeichert = false;
    m_trennungAbmeldungEingereiht = false;
    m_trennungAnfragen.clear();
    if (m_trennungNachSperre) {
        m_trennungNachSperre = false;
        ZAVHinweisSchliessen();
    }
    const QList<std::function<void()>> tun = std::exchange(m_nachTrennung, {});
    for (const std::function<void()>& t : tun)
        t();
}

void ZAVRegler::Anmeldefolge()
{
    // The service level reads the device password; then the user's own level.
    ZAVAnmelden(2);
    ZAVAntwortErwartet = true;
    ZAVBefehlSenden(Wort(ZAVWort::Cspw), false);
    const int level = ZAVBenutzerlevel();
    if (level >= 0 && level <= 3)
        ZAVAnmelden(level);
}

void ZAVRegler::ZAVVerbindenSeriell()
{
    QString grund;
    if (m_einstellungen.ZAVComPort == 0) {
        ZAVVerbindungsfehler(Texte("LabelKeinCOMPortAusgewaehlt"));
        return;
    }
    if (ZAVSeriellGesperrt(&grund)) {
        ZAVVerbindungsfehler(grund);
        return;
    }
    FruehereTrennungBeenden();
    LinkArbeitVergessen();
    if (!ZAVReglerAnbindung->seriellVerbinden(m_einstellungen.ZAVComPort, &grund)) {
        ZAVVerbindungsfehler(grund);
        return;
    }
    ZAVAntwortErhalten = false;
    m_sperre = false;
    ZAVVerbindungsstatusZeigen(Status::Seriell, QString::number(m_einstellungen.ZAVComPort));
    ZAVVerbindungsart = 1;

    ZAVSeriellVerbunden();
    Anmeldefolge();

    AbfrageNachAnfrageOhneAntwortFreigeben();
    ZAVAbfrage->starten();
    ZAVNeustart = ZAVNeustartZustand::Keiner;
}

void ZAVRegler::ZAVVerbindenTCP(bool nachNeustart)
{
    // The regulator was linked before its restart: not coming back is a lost link.
    auto fehlgeschlagen = [this, nachNeustart](const QString& grund) {
        if (nachNeustart)
            ZAVVerbindungVerloren("LabelKeineVerbindung");
        else
            ZAVVerbindungsfehler(grund);
    };
    if (m_einstellungen.ZAVIPAdresse == QLatin1String("0.0.0.0")) {
        fehlgeschlagen(Texte("LabelKeineIPAdresseAngegeben"));
        return;
    }

    const QString adresse = m_einstellungen.ZAVIPAdresse;
    FruehereTrennungBeenden();
    LinkArbeitVergessen();
    QString grund;
    const bool unterwegs = ZAVReglerAnbindung->tcpVerbinden(adresse, &grund, [this, adresse, fehlgeschlagen](bool ok, const QString& grund) {
        if (!ok) {
            ZAVAbfrage->stoppen();
            ZAVVerbindungsart = 0;
            fehlgeschlagen(grund);
        } else {
            ZAVVerbindungsstatusZeigen(Status::Tcp, adresse);
        }
        emit ZAVReglerAnbindung->ZAVVerbindungGeaendert(!ok);
    });
    if (!unterwegs) {
        fehlgeschlagen(grund);
        return;
    }
    // Queued now, written once the socket is connected (dropped if it fails).
    ZAVAntwortErhalten = false;
    m_sperre = false;
    ZAVVerbindungsart = 2;
    Anmeldefolge();

    ZAVNeustart = ZAVNeustartZustand::Keiner;
    AbfrageNachAnfrageOhneAntwortFreigeben();
    ZAVAbfrage->starten();
}

void ZAVRegler::ZAVVerbindungVerloren(const char* grundLabel)
{
    ZAVVerlustBeginnt();
    // The link is failing: a log-out would be one more request nobody answers.
    ZAVOhneAbmeldung = true;
    ZAVVerbinden(0);
    ZAVVerlustMelden(grundLabel);
}

void ZAVRegler::ZAVBefehlSenden(const QString& text, bool ohneWarten)
{
    // The regulator reads 8-bit characters.
    const QByteArray zeile = text.toLatin1() + '\r';
    if (ohneWarten) {
        ZAVAnfragen->nachsenden(zeile);
        return;
    }

    const bool erwartet = ZAVAntwortErwartet;
    ZAVAntwortErwartet = false;
    if (erwartet) {
        ZAVAnfragen->senden(zeile, true);
        return;
    }
    ZAVAnfragen->senden(zeile, false, [this](Anfragesteuerung::Ergebnis ergebnis) {
        if (ergebnis == Anfragesteuerung::Ergebnis::OhneAntwort && ZAVVerbindungsart == 1)
            AbfrageNachAnfrageOhneAntwortHalten();
    });
}

void ZAVRegler::AbfrageNachAnfrageOhneAntwortHalten()
{
    // A pass under way when the request went out goes on polling after its end.
    if (!ZAVAbfrage->durchgangLaeuft())
        m_abfragePauseOhneAntwort = ZAVAbfrage->pausieren();
}

void ZAVRegler::AbfrageNachAnfrageOhneAntwortFreigeben()
{
    m_abfragePauseOhneAntwort.freigeben();
}

void ZAVRegler::TimerZAVDatenabfrageTimer()
{
    ZAVAbfrage->faellig();
}

std::shared_ptr<Abfragezyklus::Pause> ZAVRegler::ZAVAbfragePausieren()
{
    return std::make_shared<Abfragezyklus::Pause>(ZAVAbfrage->pausieren());
}

void ZAVRegler::ZAVDanach(std::function<void()> tun)
{
    ZAVAnfragen->schritt(std::move(tun));
}

void ZAVRegler::ZAVNachPause(int ms, std::function<void()> tun)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, ZAVReglerAnbindung, std::move(tun));
}

QString ZAVRegler::ZAVAnfrageText(const QByteArray& anfrage)
{
    QString text = QString::fromLatin1(anfrage);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

QString ZAVRegler::ZAVOffeneAnfrage() const
{
    return ZAVAnfrageText(ZAVAnfragen->offeneAnfrage());
}

void ZAVRegler::ZAVAntwortAuswerten(const QString& zeile)
{
    // Any line at all shows that the regulator is alive.
    ZAVAnfragen->lebenszeichen();
    // Once the user has ended the link, what it still brings is no reading for anyone: the line is
    // read into a copy of the record, only to end its request. The replies to the store and the
    // log-out the ending sent itself are taken as always, also when they come late.
    const bool linkEndet = ZAVReglerAnbindung->trennungLaeuft();
    std::optional<ZAVDaten> probe;
    if (linkEndet)
        probe.emplace(static_cast<const ZAVDaten&>(*this));
    ZAVAntwortErgebnis r = ::ZAVAntwortAuswerten(probe ? *probe : *this, m_einstellungen, zeile);
    // A line that names the open request is its answer, whatever value it carries; one that names
    // an earlier request still owed an answer (a copy resent after its time-out) is that copy's
    // late answer and is stored like a poll reply. An error reply ends whatever is open.
    // While the link ends, a line ends only what it answers itself: an error line the request of
    // its keyword, and the log-out only the regulator granting access level 0. Line noise or an
    // answer the regulator still owed from before must not end the log-out ahead of the store's
    // reply, nor show an error over the unlinked page.
    const QString offen = ZAVOffeneAnfrage();
    const QString abmelden = linkEndet ? Abmeldung() : QString();
    auto zuordnung = Anfragesteuerung::Zuordnung::Keine;
    QString benannt;
    if (r.quittiert)
        zuordnung = ZAVAnfragen->zuordnen([&](const QByteArray& anfrage, bool istOffen) {
            const QString text = ZAVAnfrageText(anfrage);
            const bool nennt = !linkEndet       ? ZAVAntwortBenennt(text, zeile, r.fehlerAntwort, istOffen)
                               : text == abmelden ? !r.fehlerAntwort && ZAVZugriffsstufe(zeile) == 0
                                                  : ZAVAntwortBenennt(text, zeile, r.fehlerAntwort, false);
            if (!nennt)
                return false;
            benannt = text;
            return true;
        });
    const bool beantwortet = zuordnung == Anfragesteuerung::Zuordnung::Offen;
    if (linkEndet) {
        if (zuordnung == Anfragesteuerung::Zuordnung::Keine || !m_trennungAnfragen.contains(benannt)) {
            if (beantwortet)
                ZAVAnfragen->beantwortet();
            return;
        }
        r = ::ZAVAntwortAuswerten(*this, m_einstellungen, zeile);
    }
    Halten(zeile, r, beantwortet ? offen : QString());
    if (beantwortet)
        ZAVAnfragen->beantwortet();
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        ZAVSeitenaufrufAusfuehren(a);
    if (r.hatHinweis())
        ZAVHinweisZeigen(r.hinweisText, r.hinweisOk, r.hinweisAbbrechen);
}

// ---- the send block after "on 0" ----

void ZAVRegler::ZAVSendesperreEinreihen()
{
    ZAVDanach([this] {
        // "on 0" went nowhere: nothing stores, nothing waits.
        if (ZAVVerbindungsart == 0 || !ZAVAnfragen->verbunden()) {
            ZAVHinweisSchliessen();
            return;
        }
        const quint32 verbindung = ZAVAnfragen->verbindungsNummer();
        m_sperre = true;
        m_sperreVerbindung = verbindung;
        m_sperreEnde = QDeadlineTimer(ZAVSendesperreMs, Qt::PreciseTimer);
        // Queued inside this step: right after it, ahead of what was asked since "on 0".
        ZAVAnfragen->pause(ZAVSendesperreMs);
        ZAVDanach([this, verbindung] { SendesperreEndet(verbindung); });
    });
}

bool ZAVRegler::ZAVSendesperreAktiv() const
{
    return m_sperre && m_sperreVerbindung == ZAVAnfragen->verbindungsNummer();
}

void ZAVRegler::SendesperreEndet(quint32 verbindung)
{
    // A disconnect took the block over, or the link ended meanwhile.
    if (!m_sperre || m_sperreVerbindung != verbindung || ZAVAnfragen->verbindungsNummer() != verbindung)
        return;
    m_sperre = false;
    ZAVHinweisSchliessen();
    // Over serial the switch-off held the poll; without this the page would freeze until the
    // next connect.
    AbfrageNachAnfrageOhneAntwortFreigeben();
    emit ZAVReglerAnbindung->sperreAbgelaufen();
}

// ---- log-in and firmware ----

// The regulator keeps the access level of the last "pw" it got; the program keeps none of its own
// and simply sends the level again where it needs it (connect, every poll tick, raised-level
// setters, disconnect). The codes are settings: they go to the regulator and are never shown.
void ZAVRegler::ZAVAnmelden(int stufe)
{
    const QString pw = Wort(ZAVWort::Pw) + QLatin1Char(' ');
    if (stufe == 1) {
        // The device password may still be on its way (a "cspw" queued just before): it is taken
        // when the log-in is due, and the log-in keeps its place on the wire.
        ZAVDanach([this, pw] {
            ZAVAntwortErwartet = true;
            ZAVBefehlSenden(pw + QString::number(ZAVGeraetepasswort), false);
        });
        return;
    }
    int code = 0;
    switch (stufe) {
    case 0: code = m_einstellungen.ZAVZugangscodeAbmelden; break;
    case 2: code = m_einstellungen.ZAVZugangscodeService; break;
    case 3: code = m_einstellungen.ZAVZugangscodeHersteller; break;
    default: return;
    }
    ZAVAntwortErwartet = true;
    ZAVBefehlSenden(pw + QString::number(code), false);
}

void ZAVRegler::ZAVFirmwareMindestens(int x, int y, int z, std::function<void(bool)> weiter)
{
    ZAVAntwortErwartet = true;
    ZAVBefehlSenden(Wort(ZAVWort::V), false);
    ZAVDanach([this, x, y, z, weiter = std::move(weiter)] { weiter(ZAVFirmwareStand(x, y, z)); });
}

bool ZAVRegler::ZAVFirmwareStand(int x, int y, int z) const
{
    Version v;
    return VersionLesen(ZAVFirmwareText, v) && !Kleiner(v, Version{x, y, z});
}

// ---- the open change ----

bool ZAVRegler::ZAVSpeichernFaellig() const
{
    const bool druckregelung = ZAVWertBekannt(ZAVWort::Bm) && ZAVRegelungsart == 0;
    const bool shuntFehler = ZAVWertBekannt(ZAVWort::Sys) && ZAVFehlerflags[ZAVFehlerMessshunt];
    return ZAVAenderungenOffen && (druckregelung || shuntFehler);
}

void ZAVRegler::ZAVSpeichernMeldenSetzen(bool melden)
{
    const quint32 verbindung = ZAVAnfragen->verbindungsNummer();
    ZAVDanach([this, verbindung, melden] {
        if (ZAVAnfragen->verbindungsNummer() == verbindung)
            ZAVSpeichernMelden = melden;
    });
}

// ---- values the user sets, and values known on the link ----

// The known values belong to the link they were reported on: every connect and disconnect counts
// the link number up.
void ZAVRegler::ZAVWertGemeldet(const ZAVWertschluessel& schluessel)
{
    const quint32 verbindung = ZAVAnfragen->verbindungsNummer();
    if (m_bekanntVerbindung != verbindung) {
        m_bekannt.clear();
        m_bekanntVerbindung = verbindung;
    }
    m_bekannt.insert(schluessel);
}

bool ZAVRegler::ZAVWertBekannt(const ZAVWertschluessel& schluessel) const
{
    return m_bekanntVerbindung == ZAVAnfragen->verbindungsNummer() && m_bekannt.contains(schluessel);
}

ZAVAntwortErgebnis ZAVRegler::Uebernehmen(const QString& zeile)
{
    const bool erhalten = ZAVAntwortErhalten;
    ZAVAntwortErgebnis r = ::ZAVAntwortAuswerten(*this, m_einstellungen, zeile);
    ZAVAntwortErhalten = erhalten;
    return r;
}

void ZAVRegler::ZAVWertSetzen(const QString& zeile, const std::function<void()>& schreiben)
{
    const ZAVWertschluessel schluessel = ZAVWertschluessel::aus(zeile);
    // Without a link the write goes nowhere, and the record keeps the last regulator's value.
    if (ZAVVerbindungsart == 0 || !schluessel.gueltig()) {
        schreiben();
        return;
    }
    ZAVSchrittwertUnterwegs& w = ZAVSchrittwerteUnterwegs[schluessel];
    // Tells the holds of one setting apart: a write whose hold ended early must not count down
    // the hold of a later tap.
    if (w.offen == 0)
        w.nummer = ++m_halteNummer;
    ++w.offen;
    w.zeile = zeile;
    const quint64 nummer = w.nummer;
    schreiben();
    ZAVWertGemeldet(schluessel);
    const ZAVAntwortErgebnis r = Uebernehmen(zeile);
    for (const ZAVSeitenaufruf& a : r.aufrufe)
        ZAVSeitenaufrufAusfuehren(a);
    // Runs after the write and whatever it queued (a version query, the access level around it);
    // steps run also when the link ends, so the count always comes down.
    ZAVDanach([this, schluessel, nummer] {
        auto it = ZAVSchrittwerteUnterwegs.find(schluessel);
        if (it != ZAVSchrittwerteUnterwegs.end() && it->nummer == nummer && --it->offen <= 0)
            ZAVSchrittwerteUnterwegs.erase(it);
    });
}

void ZAVRegler::Halten(const QString& zeile, ZAVAntwortErgebnis& r, const QString& beantwortet)
{
    if (!r.erkannt || r.fehlerAntwort)
        return;
    const ZAVWertschluessel schluessel = ZAVWertschluessel::aus(zeile);
    if (!schluessel.gueltig())
        return;
    ZAVWertGemeldet(schluessel);
    if (!ZAVBefehlZeile(schluessel.wort).einstellung)
        return;
    const auto it = ZAVSchrittwerteUnterwegs.find(schluessel);
    if (it == ZAVSchrittwerteUnterwegs.end())
        return;
    if (!beantwortet.isEmpty() && ZAVIstSchreiben(beantwortet) && ZAVWertschluessel::aus(beantwortet) == schluessel
        && !ZAVWerteGleich(beantwortet, zeile)) {
        // The regulator answered the write with another value (it limits it, or refuses it in its
        // own way): its value rules at once, and the taps after it step from there.
        ZAVSchrittwerteUnterwegs.erase(it);
        return;
    }
    r.aufrufe = Uebernehmen(it->zeile).aufrufe;
}

// ---- the program's own restart ----

void ZAVRegler::ZAVNeustartGesendet()
{
    // A wait under way stays one.
    if (ZAVNeustart == ZAVNeustartZustand::Keiner)
        ZAVNeustart = ZAVNeustartZustand::Gesendet;
}

void ZAVRegler::ZAVNeustartWartenBeginnt()
{
    // A wait under way goes on, with what it saw so far.
    if (ZAVNeustart != ZAVNeustartZustand::Getrennt)
        ZAVNeustart = ZAVNeustartZustand::Abwarten;
}

void ZAVRegler::ZAVNachNeustartVerbinden()
{
    const bool getrennt = ZAVNeustart == ZAVNeustartZustand::Getrennt && ZAVVerbindungsart == 2;
    ZAVNeustart = ZAVNeustartZustand::Keiner;
    if (getrennt) {
        // As after the restart at the end of an update: a new connect with its log-in.
        ZAVVerbindenTCP(true);
        emit ZAVReglerAnbindung->ZAVVerbindungGeaendert(false);
        return;
    }
    // Over serial "reset", a request without reply, held the poll.
    if (ZAVVerbindungsart != 0)
        AbfrageNachAnfrageOhneAntwortFreigeben();
}

void ZAVRegler::ZAVNeustartWartenAufgeben()
{
    const bool getrennt = ZAVNeustart == ZAVNeustartZustand::Getrennt && ZAVVerbindungsart == 2;
    ZAVNeustart = ZAVNeustartZustand::Keiner;
    if (!getrennt) {
        if (ZAVVerbindungsart != 0)
            AbfrageNachAnfrageOhneAntwortFreigeben();
        return;
    }
    // From the event loop: the page giving up the wait may be inside its destructor.
    const quint32 verbindung = ZAVAnfragen->verbindungsNummer();
    QMetaObject::invokeMethod(
        ZAVReglerAnbindung,
        [this, verbindung] {
            if (ZAVVerbindungsart == 2 && !ZAVAnfragen->verbunden() && ZAVAnfragen->verbindungsNummer() == verbindung)
                ZAVVerbindungVerloren("LabelKeineVerbindung");
        },
        Qt::QueuedConnection);
}
