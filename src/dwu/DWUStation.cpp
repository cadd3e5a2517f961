#include "dwu/DWUStation.h"

#include <QObject>

#include <algorithm>

#include "app/Texte.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/Dwu_funktionen.h"
#include "link/Abfragezyklus.h"

DWUStation* DWUStationAktiv = nullptr;

DWUStation::DWUStation(GemeinsamerPort* port, QObject* eltern)
    : DWUStationsAnbindung(new DWUAnbindung(port, eltern))
    , DWUAnfragen(DWUStationsAnbindung->anfragen())
    , DWUAbfrage(DWUStationsAnbindung->abfrage())
{
    if (!eltern)
        m_eigeneAnbindung.reset(DWUStationsAnbindung);
    DWUStationAktiv = this;
    // The station is no QObject: the link object is the context of its own reports.
    DWUAnbindung* const a = DWUStationsAnbindung;
    QObject::connect(a, &DWUAnbindung::portAbgegeben, a, [this] {
        // The link object has ended the link.
        DWUVerbindung = 0;
        DWUAntwortErwartet = false;
        LinkArbeitVergessen();
        DWUWerteVergessen();
        DWUPortAbgegeben();
    });
    QObject::connect(a, &DWUAnbindung::antwort, a, [this](const QByteArray& rahmen) { DWUAntwortAuswerten(rahmen); });
    QObject::connect(a, &DWUAnbindung::verbindungVerloren, a, [this](Anfragesteuerung::Verlust grund) {
        DWUVerbindungVerloren(grund == Anfragesteuerung::Verlust::KeineAntwort ? "LabelKeineAntwort"
                                                                                : "LabelKeineVerbindung");
    });
    DWUAbfrage->setTabelle([this](int seite) { DWUSeiteAbfragen(seite); });
    DWUAbfrage->setSeitenquelle([this] { return DWUAbfrageSeite(); });
    DWUAbfrage->setFrei([this] { return DWUAbfrageFrei(); });
}

DWUStation::~DWUStation()
{
    // The link object may outlive the station until its owner deletes its children: nothing it
    // reports may reach the station any more.
    QObject::disconnect(DWUStationsAnbindung, nullptr, nullptr, nullptr);
    DWUAbfrage->stoppen();
    DWUAbfrage->setTabelle({});
    DWUAbfrage->setSeitenquelle({});
    DWUAbfrage->setFrei({});
    if (DWUStationAktiv == this)
        DWUStationAktiv = nullptr;
}

bool DWUStation::DWUVerbindungOeffnen(int nummer, QString* grund)
{
    DWUAntwortErwartet = false;
    // The old link ends here, whether the new one comes up or not.
    LinkArbeitVergessen();
    const bool ok = DWUStationsAnbindung->verbinden(nummer, grund);
    DWUVerbindung = ok ? 1 : 0;
    DWUWerteVergessen();
    return ok;
}

void DWUStation::DWUVerbindungSchliessen()
{
    DWUStationsAnbindung->trennen();
    DWUVerbindung = 0;
    DWUAntwortErwartet = false;
    LinkArbeitVergessen();
    DWUWerteVergessen();
}

void DWUStation::DWUVerbindungVerloren(const char* /*grundLabel*/)
{
    DWUVerbindungSchliessen();
}

void DWUStation::LinkArbeitVergessen()
{
    DWUHalte.clear();
    AktionBeenden(DWUAktion.nummer);
}

bool DWUStation::DWUBekannt(DWUWert w) const
{
    // The record's marks belong to the link that made them.
    return m_bekanntVerbindung == DWUAnfragen->verbindungsNummer() && ((DWUGemeldet >> int(w)) & 1u);
}

void DWUStation::DWUWertGemeldet(DWUWert w)
{
    GemeldetFuerDieseVerbindung();
    DWUMelden(w);
}

void DWUStation::GemeldetFuerDieseVerbindung()
{
    const quint32 verbindung = DWUAnfragen->verbindungsNummer();
    if (m_bekanntVerbindung != verbindung) {
        DWUGemeldet = 0;
        m_bekanntVerbindung = verbindung;
    }
}

bool DWUStation::DWUTextSenden(const QString& text, bool wiederholung)
{
    QByteArray nutz;
    if (!DWUProtokoll::TextNachNutzdaten(text, &nutz)) {
        DWUAntwortErwartet = false;
        return false;
    }
    return DWUBlockSenden(reinterpret_cast<const quint8*>(nutz.constData()), int(nutz.size()), wiederholung);
}

bool DWUStation::DWUBlockSenden(const quint8* nutzdaten, int anzahl, bool wiederholung)
{
    const QByteArray rahmen = DWUProtokoll::AnfrageBauen(nutzdaten, anzahl);

    if (DWUVerbindung == 0) {
        DWUAntwortErwartet = false;
        DWUAnfragen->verwerfen();
        return false;
    }
    if (rahmen.isEmpty()) {
        // A payload that fits no frame is refused; an open transaction stays untouched.
        if (!wiederholung)
            DWUAntwortErwartet = false;
        return false;
    }
    if (wiederholung) {
        DWUAnfragen->nachsenden(rahmen);
        return false;
    }

    const bool erwartet = DWUAntwortErwartet;
    DWUAntwortErwartet = false;
    if (erwartet) {
        std::copy(nutzdaten, nutzdaten + anzahl, DWULetzteAnfrage);
        DWULetzteAnfrageLaenge = quint8(anzahl);
    }
    DWUWert wert;
    const QByteArray nutz(reinterpret_cast<const char*>(nutzdaten), anzahl);
    if (!erwartet || !DWUGeschriebenerWert(nutz, &wert)) {
        DWUAnfragen->senden(rahmen, erwartet);
        return true;
    }
    // Read replies of this setting that were asked before the write would bring the old value
    // back: from here on they are not stored (Gehalten).
    DWUHalt& halt = DWUHalte[int(wert)];
    ++halt.schreibend;
    const quint32 verbindung = DWUAnfragen->verbindungsNummer();
    DWUAnfragen->senden(rahmen, true, [this, wert, verbindung](Anfragesteuerung::Ergebnis e) {
        const auto it = DWUHalte.find(int(wert));
        if (it == DWUHalte.end() || DWUAnfragen->verbindungsNummer() != verbindung)
            return;
        if (e == Anfragesteuerung::Ergebnis::Beantwortet)
            it->quittiert = true;
        // Not written or not taken: the station keeps its own value, and its next reply tells it.
        if (--it->schreibend <= 0 && !it->quittiert)
            DWUHalte.erase(it);
    });
    return true;
}

bool DWUStation::Gehalten(const QByteArray& rahmen, Anfragesteuerung::Zuordnung zuordnung, const QByteArray& offen)
{
    DWUWert wert;
    if (DWUHalte.isEmpty() || !DWUGemeldeterWert(rahmen, &wert))
        return false;
    const auto it = DWUHalte.find(int(wert));
    if (it == DWUHalte.end())
        return false;
    if (zuordnung != Anfragesteuerung::Zuordnung::Offen)
        return true;
    // The write's own acknowledgement by the setting's read-back carries the value written.
    DWUWert geschrieben;
    if (DWUGeschriebenerWert(offen, &geschrieben))
        return geschrieben != wert;
    if (it->schreibend > 0 || !it->quittiert)
        return true;
    // The answer of a read sent after the write: the station's value from now on.
    DWUHalte.erase(it);
    return false;
}

bool DWUStation::DWUAktionSenden(const QString& text)
{
    DWUAntwortErwartet = false;
    QByteArray nutz;
    // One at a time: the tiles are greyed until the outcome is known.
    if (DWUVerbindung == 0 || DWUAktion.aktiv() || !DWUProtokoll::TextNachNutzdaten(text, &nutz))
        return false;
    const QByteArray rahmen = DWUProtokoll::AnfrageBauen(reinterpret_cast<const quint8*>(nutz.constData()), int(nutz.size()));
    if (rahmen.isEmpty())
        return false;
    std::copy(nutz.constBegin(), nutz.constEnd(), DWULetzteAnfrage);
    DWULetzteAnfrageLaenge = quint8(nutz.size());

    DWUAktion.beginnen(nutz);
    const quint64 nummer = DWUAktion.nummer;
    DWUAktionAnzeigen();
    const quint32 verbindung = DWUAnfragen->verbindungsNummer();
    // What the station showed right before the action goes out.
    DWUAnfragen->schritt([this, nummer] {
        if (DWUAktion.nummer != nummer)
            return;
        // A status known on this link came after every step of an earlier link: the order mark
        // needs no link of its own.
        DWUAktion.vorher = {DWUBekannt(DWUWert::Schritt), DWUSchritt, DWUBekannt(DWUWert::Zaehler), DWUZyklenGut,
                            DWUZyklenSchlecht, DWUBekannt(DWUWert::Status), DWUStatus, DWUStatusNachSchritt};
    });
    DWUAnfragen->sendenEinmal(rahmen, [this, verbindung, nummer](Anfragesteuerung::Ergebnis e) {
        if (e != Anfragesteuerung::Ergebnis::Unbeantwortet) {
            AktionBeenden(nummer);
            return;
        }
        // A second copy could start what the first already did (a fault acknowledged by the first
        // starts a cycle with the second): the station's own state tells what became of it.
        AktionStatusLesen(verbindung, nummer, 1);
    });
    return true;
}

void DWUStation::AktionStatusLesen(quint32 verbindung, quint64 nummer, int versuch)
{
    if (DWUAktion.nummer != nummer)
        return;
    DWUAktion.lesenBeginnt();
    // Resent as usual, and the link is lost when nothing answers it either.
    DWUSchrittLesen();
    DWUZaehlerLesen();
    DWUAnfragen->schritt([this, verbindung, nummer, versuch] {
        if (DWUAktion.nummer != nummer)
            return;
        if (DWUVerbindung == 0 || DWUAnfragen->verbindungsNummer() != verbindung) {
            AktionBeenden(nummer);
            return;
        }
        switch (DWUAktion.urteil()) {
        case DWUAktionUrteil::Ausgefuehrt:
            AktionBeenden(nummer);
            break;
        case DWUAktionUrteil::NichtAusgefuehrt:
            AktionBeenden(nummer);
            DWUHinweisZeigen(Texte("LabelDWUNichtAusgefuehrt"));
            break;
        case DWUAktionUrteil::Unbekannt:
            // A read without values decides nothing; it is asked again a few times, then the
            // user is told that the outcome is not known (never that it was not carried out:
            // that would invite a second tap).
            if (versuch < DWUAktionLeseversuche) {
                AktionStatusLesen(verbindung, nummer, versuch + 1);
                break;
            }
            [[fallthrough]];
        case DWUAktionUrteil::NichtErkennbar:
            // Asking again would bring the same.
            AktionBeenden(nummer);
            DWUHinweisZeigen(Texte("LabelDWUAusfuehrungUnbekannt"));
            break;
        }
    });
}

void DWUStation::AktionBeenden(quint64 nummer)
{
    if (DWUAktion.nummer != nummer || !DWUAktion.aktiv())
        return;
    DWUAktion.beenden();
    DWUAktionAnzeigen();
}

QList<QByteArray> DWUStation::DWURahmenEmpfangen(const QByteArray& daten)
{
    return DWUStationsAnbindung->rahmenEmpfangen(daten);
}

void DWUStation::DataPacketDWUStringPacket(const QByteArray& daten)
{
    const quint32 verbindung = DWUAnfragen->verbindungsNummer();
    for (const QByteArray& rahmen : DWURahmenEmpfangen(daten)) {
        // A page refresh may have ended the link; the rest belongs to nobody.
        if (DWUAnfragen->verbindungsNummer() != verbindung)
            return;
        DWUAntwortAuswerten(rahmen);
    }
}

void DWUStation::DWUAntwortAuswerten(const QByteArray& rahmen)
{
    // Every valid reply shows the station is alive, but it ends the open transaction only when
    // it is that request's answer: the late answer of an earlier copy still owed one ends nothing,
    // its values are stored and shown all the same.
    const QByteArray offeneAnfrage = DWUAnfragen->offeneAnfrage();
    const QByteArray offen = offeneAnfrage.mid(2, offeneAnfrage.size() - 3);
    const Anfragesteuerung::Zuordnung zuordnung = DWUAntwortZuordnen(*DWUAnfragen, rahmen);
    if (zuordnung == Anfragesteuerung::Zuordnung::Vorher) {
        // Owed to the previous link: its values are from before this one (also when this link
        // has asked the same; that read has ended with it, and the next pass asks again).
        DWUAnfragen->lebenszeichen();
        return;
    }
    if (zuordnung != Anfragesteuerung::Zuordnung::Keine) {
        DWUStationsAnbindung->antwortGekommen();
    } else if (!DWUStationsAnbindung->geantwortet()) {
        // The station answers in order: before its first answer on this link, a frame that
        // answers nothing is from before the link (the port's old input, a late copy owed to the
        // previous link) and stores nothing.
        return;
    }
    DWUAnfragen->lebenszeichen();
    // An older read than the write of its setting: the written value stays.
    if (Gehalten(rahmen, zuordnung, offen))
        return;

    // What the record marks as reported counts for the link it came on.
    GemeldetFuerDieseVerbindung();
    const DWUAuswertung a = DWUAntwortDekodieren(rahmen, *this);
    DWUAktion.antwort(rahmen, zuordnung, offen, a, *this);
    DWUAntwortAnzeigen(a);
}

void DWUStation::TimerDWUDatenabfrageTimer()
{
    DWUAbfrage->faellig();
}

void DWUStation::DWUSeiteAbfragen(int seite)
{
    Abfragezyklus& abfrage = *DWUAbfrage;
    switch (seite) {
    case 62:
        abfrage.setIntervall(300);
        DWUOptionLesen(6);
        DWUReinigungszyklenLesen();
        DWUStatusLesen();
        DWUSchrittLesen();
        DWUZaehlerLesen();
        DWUVersionLesen();
        break;
    case 63:
        abfrage.setIntervall(300);
        DWUFraeszeitLesen();
        DWUPausenzeitLesen();
        DWUOptionLesen(6);
        DWUStartverzoegerungLesen();
        break;
    case 69:
        abfrage.setIntervall(100);
        for (int option = 1; option <= 8; ++option)
            DWUOptionLesen(option);
        break;
    default:
        break;
    }
}

// The shell's answers call these by name.
bool DWUStation::DWUFraeszeitSchreiben(int ms) { return ::DWUFraeszeitSchreiben(ms); }
bool DWUStation::DWUPausenzeitSchreiben(int ms) { return ::DWUPausenzeitSchreiben(ms); }
bool DWUStation::DWUStartverzoegerungSchreiben(int ms) { return ::DWUStartverzoegerungSchreiben(ms); }
bool DWUStation::DWUHubtimeoutSchreiben(int ms) { return ::DWUHubtimeoutSchreiben(ms); }
bool DWUStation::DWUReinigungszyklenSchreiben(quint8 anzahl) { return ::DWUReinigungszyklenSchreiben(anzahl); }
bool DWUStation::DWUZyklusStarten() { return ::DWUZyklusStarten(); }
bool DWUStation::DWUDrahtSchneiden() { return ::DWUDrahtSchneiden(); }
