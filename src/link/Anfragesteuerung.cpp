#include "link/Anfragesteuerung.h"

#include <QIODevice>
#include <QScopedValueRollback>

Anfragesteuerung::Anfragesteuerung(QObject* parent)
    : QObject(parent)
{
    // Precise: a coarse timer may end the 500 ms up to 5 % early. Started again for every copy:
    // a repeating timer that fired late (a busy machine) would give the next copy less than its time.
    m_zeitlimit.setTimerType(Qt::PreciseTimer);
    m_zeitlimit.setSingleShot(true);
    m_zeitlimit.setInterval(500);
    connect(&m_zeitlimit, &QTimer::timeout, this, [this] {
        if (!einmaligeAbgelaufen())
            zeitlimitAbgelaufen();
    });
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, [this] { weiter(); });
}

Anfragesteuerung::~Anfragesteuerung()
{
    m_zeitlimit.stop();
    m_pause.stop();
    disconnect(m_leseVerbindung);
}

void Anfragesteuerung::setRahmung(std::function<QList<QByteArray>(const QByteArray&)> hinzufuegen,
                                  std::function<void()> leeren)
{
    m_hinzufuegen = std::move(hinzufuegen);
    m_leeren = std::move(leeren);
}

void Anfragesteuerung::verbindungKommt()
{
    verbindungEndet();
    // An earlier link's pause holds nothing of the next one.
    m_pause.stop();
    m_kommt = true;
    m_ruhigGemeldet = false;
}

void Anfragesteuerung::verbindungBeginnt(QIODevice* geraet)
{
    if (m_kommt) {
        // Announced by verbindungKommt: what was queued since belongs to this link.
        m_kommt = false;
        disconnect(m_leseVerbindung);
    } else {
        verbindungEndet();
    }
    // An earlier link's pause holds nothing of this one (without a link it still held what came
    // after it: a regulator that dropped its link to restart is waited for).
    m_pause.stop();
    m_geraet = geraet;
    if (geraet)
        m_leseVerbindung = connect(geraet, &QIODevice::readyRead, this, [this] { lesen(); });
    m_unbeantwortet = 0;
    // A give-up on an earlier link says nothing about this one (a disconnect asks it).
    m_wiederholungen = 0;
    m_geschuldet.clear();
    weiter();
}

void Anfragesteuerung::verbindungEndet()
{
    // What reached the device and is still owed may be answered on the next link.
    if (m_schuldUeberdauert && m_geraet) {
        for (const Geschuldet& g : std::as_const(m_geschuldet))
            schuldAnhaengen(m_vorherGeschuldet, g.daten, g.anzahl);
        if (m_offen)
            schuldAnhaengen(m_vorherGeschuldet, m_offenerEintrag.daten, m_kopien);
    }
    disconnect(m_leseVerbindung);
    m_geraet = nullptr;
    // A disconnect's own wait before its last requests has nothing left to wait for.
    if (m_abschliessend)
        m_pause.stop();
    // Nothing can answer an open request any more.
    if (m_offen)
        offenenBeenden(Ergebnis::Abgebrochen);
    m_zeitlimit.stop();
    if (m_leeren)
        m_leeren();
    // No debt of the next link (kept above where the device may still answer it there).
    m_geschuldet.clear();
    ++m_verbindungsNummer;
    m_abschliessend = false;
    m_kommt = false;
    weiter();
}

void Anfragesteuerung::senden(const QByteArray& daten, bool antwortErwartet, Fertig fertig)
{
    Eintrag e;
    e.art = Art::Anfrage;
    e.daten = daten;
    e.antwortErwartet = antwortErwartet;
    e.fertig = std::move(fertig);
    einreihen(std::move(e));
}

void Anfragesteuerung::sendenEinmal(const QByteArray& daten, Fertig fertig)
{
    Eintrag e;
    e.art = Art::Anfrage;
    e.daten = daten;
    e.antwortErwartet = true;
    e.einmal = true;
    e.fertig = std::move(fertig);
    einreihen(std::move(e));
}

bool Anfragesteuerung::einmaligeAbgelaufen()
{
    if (!verbunden() || !m_offen || !m_offenerEintrag.einmal)
        return false;
    // Its one copy is still owed: a late answer ends nothing newer.
    schuldMerken(m_offenerEintrag.daten, m_kopien);
    m_kopien = 0;
    offenenBeenden(Ergebnis::Unbeantwortet);
    weiter();
    return true;
}

void Anfragesteuerung::schritt(std::function<void()> tun, QObject* kontext)
{
    Eintrag e;
    e.art = Art::Schritt;
    e.tun = std::move(tun);
    e.kontext = kontext;
    e.mitKontext = kontext != nullptr;
    einreihen(std::move(e));
}

void Anfragesteuerung::pause(int ms)
{
    Eintrag e;
    e.art = Art::Pause;
    e.ms = qMax(0, ms);
    einreihen(std::move(e));
}

void Anfragesteuerung::einreihen(Eintrag e)
{
    m_ruhigGemeldet = false;
    e.verbindung = m_verbindungsNummer;
    if (m_abschliessend && !m_inAusnahme && e.art != Art::Schritt)
        e.verworfen = true;
    if (m_einfuegen >= 0) {
        // Inside a step or a callback: right after it, in the order queued.
        e.durchgang = m_einfuegenDurchgang;
        // A dropped pass asks nothing more.
        if (m_einfuegenAbgebrochen) {
            e.abgebrochen = true;
            if (e.art != Art::Schritt)
                e.verworfen = true;
        }
        m_schlange.insert(m_einfuegen++, std::move(e));
    } else if (m_imDurchgang) {
        e.durchgang = true;
        m_schlange.append(std::move(e));
    } else {
        // A tap's request overtakes the poll pass, not what was queued before it.
        int i = 0;
        while (i < m_schlange.size() && !m_schlange[i].durchgang)
            ++i;
        e.durchgang = false;
        m_schlange.insert(i, std::move(e));
    }
    weiter();
}

void Anfragesteuerung::weiter()
{
    // Never re-entered: a callback that queues, answers or ends the link lets the running loop
    // take it up.
    if (m_laeuft) {
        m_nochmal = true;
        return;
    }
    {
        const QScopedValueRollback<bool> laeuft(m_laeuft, true);
        do {
            m_nochmal = false;
            while (!m_fertige.isEmpty()) {
                auto f = m_fertige.takeFirst();
                beenden(f.first, f.second);
            }
            while (!m_offen && !m_pause.isActive() && !m_kommt && !m_schlange.isEmpty()) {
                Eintrag e = m_schlange.takeFirst();
                eintragAusfuehren(e);
                while (!m_fertige.isEmpty()) {
                    auto f = m_fertige.takeFirst();
                    beenden(f.first, f.second);
                }
            }
        } while (m_nochmal);
    }
    // Once per quiet spell: a line that arrives while nothing is queued is no news.
    if (ruhig() && !m_ruhigGemeldet) {
        m_ruhigGemeldet = true;
        emit ruhigGeworden();
    }
}

void Anfragesteuerung::beenden(Eintrag& e, Ergebnis ergebnis)
{
    if (!e.fertig)
        return;
    const QScopedValueRollback<int> einfuegen(m_einfuegen, 0);
    const QScopedValueRollback<bool> durchgang(m_einfuegenDurchgang, e.durchgang);
    const QScopedValueRollback<bool> abgebrochen(m_einfuegenAbgebrochen, e.abgebrochen);
    e.fertig(ergebnis);
}

void Anfragesteuerung::eintragAusfuehren(Eintrag& e)
{
    switch (e.art) {
    case Art::Schritt: {
        if (e.mitKontext && !e.kontext)
            return;
        const QScopedValueRollback<int> einfuegen(m_einfuegen, 0);
        const QScopedValueRollback<bool> durchgang(m_einfuegenDurchgang, e.durchgang);
        const QScopedValueRollback<bool> abgebrochen(m_einfuegenAbgebrochen, e.abgebrochen);
        const QScopedValueRollback<bool> ausnahme(m_inAusnahme, e.ausnahme);
        e.tun();
        return;
    }
    case Art::Pause:
        // A disconnect does not wait for the pause of a request it dropped, nor a new link for
        // a pause queued on the one before.
        if (!e.verworfen && !(verbunden() && e.verbindung != m_verbindungsNummer))
            m_pause.start(e.ms);
        return;
    case Art::Anfrage:
        break;
    }

    // Dropped by warteschlangeLeeren or a disconnect, whatever became of its link since.
    if (e.verworfen) {
        beenden(e, Ergebnis::Verworfen);
        return;
    }
    // A request is never carried over to another link.
    if (e.verbindung != m_verbindungsNummer) {
        beenden(e, Ergebnis::Abgebrochen);
        return;
    }
    if (!verbunden()) {
        beenden(e, Ergebnis::Verworfen);
        return;
    }
    if (grenzeErreicht()) {
        beenden(e, Ergebnis::Grenze);
        return;
    }
    if (e.antwortErwartet) {
        m_offen = true;
        m_wiederholungen = 0;
        m_kopien = 1;
        m_offenerEintrag = e;
        m_zeitlimit.start();
        // The reply may come while the write is still running (a device that answers at once);
        // it is taken up by the loop.
        schreiben(e.daten);
        return;
    }
    m_zeitlimit.stop();
    beenden(e, schreiben(e.daten) ? Ergebnis::OhneAntwort : Ergebnis::Abgebrochen);
}

void Anfragesteuerung::offenenBeenden(Ergebnis ergebnis)
{
    // Answered: the resends still owe theirs. Dropped: every copy does. Given up or cut off:
    // the link ends and forgets them.
    if (ergebnis == Ergebnis::Beantwortet)
        schuldMerken(m_offenerEintrag.daten, m_kopien - 1);
    else if (ergebnis == Ergebnis::Verworfen)
        schuldMerken(m_offenerEintrag.daten, m_kopien);
    m_kopien = 0;
    m_offen = false;
    m_zeitlimit.stop();
    m_fertige.append({std::move(m_offenerEintrag), ergebnis});
    m_offenerEintrag = Eintrag();
}

void Anfragesteuerung::verwerfen()
{
    if (m_offen)
        offenenBeenden(Ergebnis::Verworfen);
    m_wiederholungen = 0;
    m_zeitlimit.stop();
    weiter();
}

void Anfragesteuerung::warteschlangeLeeren()
{
    for (Eintrag& e : m_schlange)
        if (e.art == Art::Anfrage)
            e.verworfen = true;
    weiter();
}

void Anfragesteuerung::abschliessen(std::function<void()> letzter)
{
    m_pause.stop();
    for (Eintrag& e : m_schlange)
        if (e.art != Art::Schritt)
            e.verworfen = true;
    m_abschliessend = true;
    Eintrag e;
    e.art = Art::Schritt;
    e.tun = std::move(letzter);
    e.ausnahme = true;
    e.verbindung = m_verbindungsNummer;
    m_schlange.append(std::move(e));
    weiter();
}

void Anfragesteuerung::geraetVerloren()
{
    if (!verbunden())
        return;
    // Ended before the report, so that nothing the report's handlers send reaches the dead device.
    {
        const QScopedValueRollback<bool> laeuft(m_laeuft, true);
        verbindungEndet();
        emit verbindungVerloren(Verlust::Getrennt);
    }
    weiter();
}

void Anfragesteuerung::beantwortet()
{
    m_unbeantwortet = 0;
    if (!m_offen)
        return;
    offenenBeenden(Ergebnis::Beantwortet);
    weiter();
}

void Anfragesteuerung::schuldMerken(const QByteArray& daten, int anzahl)
{
    if (!verbunden())
        return;
    schuldAnhaengen(m_geschuldet, daten, anzahl);
}

void Anfragesteuerung::schuldAnhaengen(QList<Geschuldet>& liste, const QByteArray& daten, int anzahl)
{
    if (anzahl <= 0)
        return;
    // Consecutive copies of one request stay one entry.
    if (!liste.isEmpty() && liste.last().daten == daten)
        liste.last().anzahl += anzahl;
    else
        liste.append({daten, anzahl});
}

bool Anfragesteuerung::schuldTilgen(QList<Geschuldet>& liste, const std::function<bool(const QByteArray&)>& benennt)
{
    for (int i = 0; i < liste.size(); ++i) {
        if (!benennt(liste.at(i).daten))
            continue;
        // The device answers in order: what was written before this copy and is still owed
        // was skipped.
        liste.remove(0, i);
        if (--liste.first().anzahl <= 0)
            liste.removeFirst();
        return true;
    }
    return false;
}

Anfragesteuerung::Zuordnung Anfragesteuerung::zuordnen(const Benennt& benennt)
{
    // Written before anything of this link, so answered before it.
    if (schuldTilgen(m_vorherGeschuldet, [&](const QByteArray& d) { return benennt(d, false); })) {
        if (m_offen && benennt(m_offenerEintrag.daten, true)) {
            m_unbeantwortet = 0;
            offenenBeenden(Ergebnis::Beantwortet);
            weiter();
        }
        return Zuordnung::Vorher;
    }
    for (int i = 0; i < m_geschuldet.size(); ++i) {
        // A copy the device never answered must not take the answers of the same request sent
        // again: the open one comes first then.
        if (m_offen && m_geschuldet.at(i).daten == m_offenerEintrag.daten)
            continue;
        if (!benennt(m_geschuldet.at(i).daten, false))
            continue;
        // The device answers in order: what was written before this copy and is still owed
        // was skipped.
        m_geschuldet.remove(0, i);
        if (--m_geschuldet.first().anzahl <= 0)
            m_geschuldet.removeFirst();
        // This link's copies are answered after every earlier link's: those were skipped.
        m_vorherGeschuldet.clear();
        return Zuordnung::Spaet;
    }
    if (m_offen && benennt(m_offenerEintrag.daten, true)) {
        m_geschuldet.clear();
        m_vorherGeschuldet.clear();
        return Zuordnung::Offen;
    }
    return Zuordnung::Keine;
}

int Anfragesteuerung::geschuldet() const
{
    int n = 0;
    for (const Geschuldet& g : m_geschuldet)
        n += g.anzahl;
    return n;
}

int Anfragesteuerung::vorherGeschuldet() const
{
    int n = 0;
    for (const Geschuldet& g : m_vorherGeschuldet)
        n += g.anzahl;
    return n;
}

bool Anfragesteuerung::durchgangLaeuft() const
{
    if (m_offen && m_offenerEintrag.durchgang)
        return true;
    for (const Eintrag& e : m_schlange)
        if (e.durchgang)
            return true;
    for (const auto& f : m_fertige)
        if (f.first.durchgang)
            return true;
    return false;
}

void Anfragesteuerung::durchgangAbbrechen()
{
    for (Eintrag& e : m_schlange) {
        if (!e.durchgang)
            continue;
        e.abgebrochen = true;
        if (e.art != Art::Schritt)
            e.verworfen = true;
    }
    // What the open request's end queues would still belong to the pass.
    if (m_offen && m_offenerEintrag.durchgang)
        m_offenerEintrag.abgebrochen = true;
    for (auto& f : m_fertige)
        if (f.first.durchgang)
            f.first.abgebrochen = true;
    weiter();
}

void Anfragesteuerung::verlustMelden(Verlust grund)
{
    // The handlers end the link; what was queued ends after they are done.
    {
        const QScopedValueRollback<bool> laeuft(m_laeuft, true);
        emit verbindungVerloren(grund);
    }
    weiter();
}

bool Anfragesteuerung::grenzeErreicht()
{
    if (m_unbeantwortet++ < m_grenze)
        return false;
    verlustMelden(Verlust::KeineVerbindung);
    return true;
}

bool Anfragesteuerung::nachsenden(const QByteArray& daten)
{
    if (!verbunden())
        return false;
    if (grenzeErreicht())
        return false;
    return schreiben(daten);
}

bool Anfragesteuerung::schreiben(const QByteArray& daten)
{
    if (m_leerenVorAnfrage && m_leeren)
        m_leeren();
    QIODevice* geraet = m_geraet;
    if (!geraet)
        return false;
    // A device closed under the link (before anyone reported it gone) or one whose write fails is
    // gone: the request would only run into its give-up. A short write without an error is left
    // to the time-out's resend.
    bool weg = !geraet->isOpen() || !geraet->isWritable();
    if (!weg) {
        const QString fehlerVorher = geraet->errorString();
        const qint64 n = geraet->write(daten);
        weg = n < 0 || (n < daten.size() && geraet->errorString() != fehlerVorher);
    }
    if (weg)
        schreibenFehlgeschlagen();
    return !weg;
}

void Anfragesteuerung::schreibenFehlgeschlagen()
{
    // Ended now, so nothing more goes to the dead device; reported from the event loop, like the
    // device's own reports, never inside the call that queued or resent the request.
    verbindungEndet();
    const quint32 verbindung = m_verbindungsNummer;
    QMetaObject::invokeMethod(
        this,
        [this, verbindung] {
            // A disconnect or a new link meanwhile has nothing left to lose.
            if (m_verbindungsNummer == verbindung)
                verlustMelden(Verlust::Getrennt);
        },
        Qt::QueuedConnection);
}

void Anfragesteuerung::zeitlimitAbgelaufen()
{
    if (!verbunden() || !m_offen) {
        // Nothing open: there is no request to send again.
        m_zeitlimit.stop();
        return;
    }
    if (m_abschliessend) {
        // A disconnect waits for the open request one time-out, no longer, and sends no copy of
        // it: the log-out comes next. Its late answer is still owed.
        ++m_wiederholungen;
        offenenBeenden(Ergebnis::Verworfen);
        weiter();
        return;
    }
    if (m_wiederholungen++ < m_maxWiederholungen) {
        // A reply inside the write is taken up once the write has returned, as for the first copy.
        {
            const QScopedValueRollback<bool> laeuft(m_laeuft, true);
            m_zeitlimit.start();
            if (nachsenden(m_offenerEintrag.daten))
                ++m_kopien;
        }
        weiter();
        return;
    }
    offenenBeenden(Ergebnis::Aufgegeben);
    verlustMelden(Verlust::KeineAntwort);
}

void Anfragesteuerung::lesen()
{
    QIODevice* geraet = m_geraet;
    if (!geraet)
        return;
    const quint32 verbindung = m_verbindungsNummer;
    const QByteArray daten = geraet->readAll();
    const QList<QByteArray> einheiten = m_hinzufuegen ? m_hinzufuegen(daten) : QList<QByteArray>{daten};
    {
        // The reply's evaluation runs whole before what waited for it.
        const QScopedValueRollback<bool> laeuft(m_laeuft, true);
        for (const QByteArray& einheit : einheiten) {
            // A reply handler may end the link (and hand the port over); the rest belongs to nobody.
            if (m_verbindungsNummer != verbindung)
                break;
            emit antwort(einheit);
        }
    }
    weiter();
}

Anfragesteuerung::Durchgang::Durchgang(Anfragesteuerung* a)
    : m_a(a)
    , m_vorher(a->m_imDurchgang)
{
    m_a->m_imDurchgang = true;
}

Anfragesteuerung::Durchgang::~Durchgang()
{
    m_a->m_imDurchgang = m_vorher;
}
