#include "dwu/DWUTeil.h"
#include "app/Hauptfenster.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <memory>

#include "app/Navigation.h"
#include "app/Texte.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWU_EinstellungenEndschalter.h"
#include "dwu/DWU_Home.h"
#include "dwu/DWU_Timing.h"
#include "dwu/Dwu_funktionen.h"
#include "link/Anfragesteuerung.h"
#include "link/SeriellePorts.h"

namespace {

// Caption of the home page's USB tile, the word in brackets of the link text.
QString USBBeschriftung()
{
    if (FrameDWUHome && FrameDWUHome->LabelVerbindenUSB)
        return FrameDWUHome->LabelVerbindenUSB->text();
    return QCoreApplication::translate("TFrameDWUHome", "USB");
}

void StatusZeigen(const QString& text, const QString& symbol)
{
    if (DWUTeil && Hauptfenster->FrameNavigation)
        Hauptfenster->FrameNavigation->VerbindungsstatusSetzen(DWUTeil->Geraetenummer(), text, symbol);
}

} // namespace

void DWUVerbindungsstatusZeigen()
{
    if (!DWUTeil)
        return;
    // Also when down: a link ended quietly (the regulator took the port) left its old line.
    if (DWUTeil->DWUVerbindung != 1) {
        StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        return;
    }
    StatusZeigen(Texte("LabelVerbunden") + QStringLiteral(" (") + USBBeschriftung() + QLatin1Char(' ')
                     + SeriellePorts::Kurzname(SeriellePorts::Anzeigename(Hauptfenster->DWUComPort))
                     + QLatin1Char(')'),
                 TFrameNavigation::RSSVGDocumentUSB);
}

void TDWUTeil::DWUKomponentenErstellen()
{
    if (DWUKomponentenBereit)
        return;
    DWUKomponentenBereit = true;
    // The part is no QObject: the link object is the context of its own reports.
    DWUAnbindung* const a = DWUStationsAnbindung;

    QObject::connect(a, &DWUAnbindung::portAbgegeben, a, [this] { DWUPortAbgegeben(); });

    QObject::connect(a, &DWUAnbindung::antwort, a, [this](const QByteArray& rahmen) { DWUAntwortAuswerten(rahmen); });
    QObject::connect(a, &DWUAnbindung::verbindungVerloren, a, [this](Anfragesteuerung::Verlust grund) {
        DWUVerbindungVerloren(grund == Anfragesteuerung::Verlust::KeineAntwort ? "LabelKeineAntwort"
                                                                                : "LabelKeineVerbindung");
    });
    Abfragezyklus* abfrage = a->abfrage();
    abfrage->setTabelle([this](int seite) { DWUSeiteAbfragen(seite); });
    abfrage->setSeitenquelle([] { return Hauptfenster->AktuelleSeite; });
    abfrage->setFrei([] { return !Hauptfenster->ComPortBeimFlashtool; });
}

void TDWUTeil::DWUVerbinden(int modus)
{
    THauptfenster& fenster = *Hauptfenster;
    DWUKomponentenErstellen();
    const auto verbindungsfehler = [&fenster](const QString& grund) {
        fenster.Hinweisfrage = 0;
        fenster.HinweisAnzeigen(Texte("LabelVerbindungsfehler") + QLatin1Char('\n') + grund, false, true, false, false);
    };
    if (modus == 1) {
        if (fenster.DWUComPort == 0) {
            verbindungsfehler(Texte("LabelKeinCOMPortAusgewaehlt"));
            StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        } else if (fenster.ComPortBeimFlashtool) {
            verbindungsfehler(Texte("LabelPortBeimFlashtool"));
        } else {
            // One family at a time on the port: a regulator on it is logged out and let go first;
            // the connect comes once it has.
            if (ReglerTrennen && ReglerTrennen([this] { DWUVerbinden(1); }))
                return;
            DWUAntwortErwartet = false;
            QString grund;
            // The old link ends here, whether the new one comes up or not.
            DWUMeldungenVergessen();
            if (!DWUStationsAnbindung->verbinden(fenster.DWUComPort, &grund)) {
                DWUVerbindung = 0;
                verbindungsfehler(grund);
                StatusZeigen(Texte("LabelNichtVerbunden"), QString());
            } else {
                DWUVerbindung = 1;
                DWUVerbindungsstatusZeigen();
            }
        }
    } else if (modus == 0) {
        StatusZeigen(Texte("LabelNichtVerbunden"), QString());
        DWUStationsAnbindung->trennen();
        DWUVerbindung = 0;
        DWUAntwortErwartet = false;
        DWUMeldungenVergessen();
        if (FrameDWUHome)
            FrameDWUHome->DWULedSetzen(0);
        // Another family's pages keep their control-mode line.
        const int gezeigt = fenster.AngezeigteFamilie();
        if (fenster.FrameNavigation && fenster.FrameNavigation->LabelRegelungsart
            && (gezeigt == 0 || gezeigt == Geraetenummer()))
            fenster.FrameNavigation->LabelRegelungsart->clear();
    }
    if (FrameDWUHome)
        FrameDWUHome->DWUHomeAktualisieren();
}

void TDWUTeil::DWUPortAbgegeben()
{
    // The link object has ended the link; its status text stays.
    DWUVerbindung = 0;
    DWUAntwortErwartet = false;
    DWUMeldungenVergessen();
    if (FrameDWUHome)
        FrameDWUHome->DWUHomeAktualisieren();
}

void TDWUTeil::DWUMeldungenVergessen()
{
    DWUGemeldet = 0;
    DWUHalte.clear();
    DWUAktionBeenden(DWUAktion.nummer);
    // Pages kept across the change (the home page refreshes with the link) show blanks again.
    if (FrameDWUTiming)
        FrameDWUTiming->DWUZeitenAnzeigen(DWUFraeszeit, DWUPausenzeit, DWUStartverzoegerung, DWUHubtimeout);
    if (FrameDWUEinstellungenEndschalter)
        FrameDWUEinstellungenEndschalter->DWUOptionenAnzeigen();
}

bool TDWUTeil::DWUTextSenden(const QString& text, bool wiederholung)
{
    QByteArray nutz;
    if (!DWUProtokoll::TextNachNutzdaten(text, &nutz)) {
        DWUAntwortErwartet = false;
        return false;
    }
    return DWUBlockSenden(reinterpret_cast<const quint8*>(nutz.constData()), int(nutz.size()), wiederholung);
}

bool TDWUTeil::DWUBlockSenden(const quint8* nutzdaten, int anzahl, bool wiederholung)
{
    DWUKomponentenErstellen();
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
    // back: from here on they are not stored (DWUGehalten).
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

bool TDWUTeil::DWUGehalten(const QByteArray& rahmen, Anfragesteuerung::Zuordnung zuordnung, const QByteArray& offen)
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

bool TDWUTeil::DWUAktionSenden(const QString& text)
{
    DWUKomponentenErstellen();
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
        if (DWUAktion.nummer == nummer)
            DWUAktion.vorher = {DWUBekannt(DWUWert::Schritt), DWUSchritt, DWUBekannt(DWUWert::Zaehler), DWUZyklenGut,
                                DWUZyklenSchlecht};
    });
    DWUAnfragen->sendenEinmal(rahmen, [this, verbindung, nummer](Anfragesteuerung::Ergebnis e) {
        if (e != Anfragesteuerung::Ergebnis::Unbeantwortet) {
            DWUAktionBeenden(nummer);
            return;
        }
        // A second copy could start what the first already did (a fault acknowledged by the first
        // starts a cycle with the second): the station's own state tells what became of it.
        DWUAktionStatusLesen(verbindung, nummer, 1);
    });
    return true;
}

void TDWUTeil::DWUAktionStatusLesen(quint32 verbindung, quint64 nummer, int versuch)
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
            DWUAktionBeenden(nummer);
            return;
        }
        switch (DWUAktion.urteil()) {
        case DWUAktionUrteil::Ausgefuehrt:
            DWUAktionBeenden(nummer);
            break;
        case DWUAktionUrteil::NichtAusgefuehrt:
            DWUAktionBeenden(nummer);
            Hauptfenster->HinweisWennFrei(Texte("LabelDWUNichtAusgefuehrt"));
            break;
        case DWUAktionUrteil::Unbekannt:
            // A read without values decides nothing; it is asked again a few times, then the
            // user is told that the outcome is not known (never that it was not carried out:
            // that would invite a second tap).
            if (versuch < DWUAktionLeseversuche) {
                DWUAktionStatusLesen(verbindung, nummer, versuch + 1);
                break;
            }
            DWUAktionBeenden(nummer);
            Hauptfenster->HinweisWennFrei(Texte("LabelDWUAusfuehrungUnbekannt"));
            break;
        case DWUAktionUrteil::NichtErkennbar:
            // Asking again would bring the same.
            DWUAktionBeenden(nummer);
            Hauptfenster->HinweisWennFrei(Texte("LabelDWUAusfuehrungUnbekannt"));
            break;
        }
    });
}

void TDWUTeil::DWUAktionBeenden(quint64 nummer)
{
    if (DWUAktion.nummer != nummer || !DWUAktion.aktiv())
        return;
    DWUAktion.beenden();
    DWUAktionAnzeigen();
}

void TDWUTeil::DWUAktionAnzeigen()
{
    if (FrameDWUHome)
        FrameDWUHome->DWUStartFreigeben(FrameDWUHome->StartFrei);
}

QList<QByteArray> TDWUTeil::DWURahmenEmpfangen(const QByteArray& daten)
{
    return DWUStationsAnbindung->rahmenEmpfangen(daten);
}

void TDWUTeil::DataPacketDWUStringPacket(const QByteArray& daten)
{
    const quint32 verbindung = DWUAnfragen->verbindungsNummer();
    for (const QByteArray& rahmen : DWURahmenEmpfangen(daten)) {
        // A page refresh may have ended the link; the rest belongs to nobody.
        if (DWUAnfragen->verbindungsNummer() != verbindung)
            return;
        DWUAntwortAuswerten(rahmen);
    }
}

void TDWUTeil::DWUVerbindungVerloren(const char* grundLabel)
{
    THauptfenster& fenster = *Hauptfenster;
    // Asked before the link goes: the station's pages are what the user is working with.
    const bool eigeneSeiten = fenster.AngezeigteFamilie() == Geraetenummer();
    fenster.EingabeDerFamilieSchliessen(3);
    DWUVerbinden(0);
    if (eigeneSeiten) {
        // The family's home page is the promised result, so the command lock must not drop it.
        fenster.HomeOhneSperre();
        fenster.HinweisNachSeitenwechsel(Texte("LabelKommunikationsfehler") + QLatin1Char('\n') + Texte(grundLabel));
        return;
    }
    // Lost behind another family's pages (or the device selection): those pages, their prompt or
    // question stay; the notice says which device it was and waits for a free panel.
    fenster.HinweisWennFrei(Texte("LabelKommunikationsfehlerReinigungsstation") + QLatin1Char('\n') + Texte(grundLabel));
}

void TDWUTeil::TimerDWUDatenabfrageTimer()
{
    DWUKomponentenErstellen();
    DWUStationsAnbindung->abfrage()->faellig();
}

void TDWUTeil::DWUSeiteAbfragen(int seite)
{
    Abfragezyklus& abfrage = *DWUStationsAnbindung->abfrage();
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
