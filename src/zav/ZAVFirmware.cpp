#include "zav/ZAVFirmware.h"

#include "zav/link/Zav_funktionen.h"

#include <QFrame>
#include <QStringList>

#include "app/Hauptfenster.h"
#include "app/IniDatei.h"
#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZAVTeil.h"

namespace {

// Settings a firmware introduced, with the defaults a regulator that had older firmware gets.
struct Versionsschritt
{
    const char* version;
    void (*anwenden)();
};

const Versionsschritt Versionsschritte[] = {
    {"A.1.3.0", [] { ZAVBeleuchtungSchreiben(false); }},
    // Kalibrierung, Parameter, Sensorik, Min- and MaxEingangsdruck, Messshunt and FlussLimit.
    {"A.1.4.0", [] { ZAVRelaisFehlermaskeWertSchreiben(6207); }},
    {"A.1.5.0", [] { ZAVGasflussDRSchreiben(0); }},
    {"A.1.7.0", [] { ZAVRelaisModusSchreiben(false); }},
};

// The follow-up has the regulator to itself from its first query to its end.
Abfragezyklus::Pause NacharbeitenPause;

bool LinkUnveraendert(const TZAVTeil* f, quint32 verbindung)
{
    return f->ZAVVerbindungsart != 0 && f->ZAVAnfragen->verbindungsNummer() == verbindung;
}

// The end of the follow-up: the record goes only when everything reached the regulator.
void UpdateNacharbeitenAbschliessen(TZAVTeil* f, quint32 verbindung, const QString& abschnitt, const QString& schluessel)
{
    const bool nachgearbeitet = LinkUnveraendert(f, verbindung);
    // Read again: the file may have been written meanwhile.
    TIniDatei aktuell;
    if (nachgearbeitet && aktuell.Laden(Hauptfenster->EinstellungenPfad())) {
        aktuell.DeleteKey(abschnitt, schluessel);
        // The last record takes its section with it: no empty [ZAV_Update] stays behind.
        if (aktuell.ReadSection(abschnitt).isEmpty())
            aktuell.EraseSection(abschnitt);
        aktuell.Speichern();
    }
    // A lost link has put its own notice up over the home page; that one stays.
    if (nachgearbeitet)
        Hauptfenster->PanelHinweis->hide();
    NacharbeitenPause.freigeben();
}

void UpdateNacharbeitenMitVersion(TZAVTeil* f)
{
    if (f->ZAVVerbindungsart == 0) {
        NacharbeitenPause.freigeben();
        return;
    }
    // A record is looked up by what this link reported only: an earlier regulator's number would
    // give this one another regulator's follow-up.
    if (!f->ZAVWertBekannt(ZAVWort::Ksn) || !f->ZAVWertBekannt(ZAVWort::Variante)) {
        Hauptfenster->PanelHinweis->hide();
        NacharbeitenPause.freigeben();
        return;
    }

    const QString abschnitt = QStringLiteral("ZAV_Update");
    const QString schluessel = (f->ZAVNetVariante ? QStringLiteral("ZAV2Net_") : QStringLiteral("ZAV2_"))
                               + QString::number(f->ZAVSeriennummer);
    const quint32 verbindung = f->ZAVAnfragen->verbindungsNummer();

    TIniDatei ini;
    // A file that cannot be read is left alone: writing it back would lose what it holds.
    if (!ini.Laden(Hauptfenster->EinstellungenPfad()) || !ini.ValueExists(abschnitt, schluessel)) {
        Hauptfenster->PanelHinweis->hide();
        NacharbeitenPause.freigeben();
        return;
    }

    Hauptfenster->HinweisAnzeigen(Texte("LabelBitteWarten"), false, false, false, false);
    ZAVAnmelden(2);
    const QString alteVersion = ini.ReadString(abschnitt, schluessel, QStringLiteral("A.0.0.0"));
    // Once the link is lost nothing more can reach the regulator: the rest is skipped, so no
    // store banner covers the link-loss notice and the record stays for the next serial connect.
    for (const Versionsschritt& schritt : Versionsschritte)
        if (ZAVVersionKleiner(alteVersion, QLatin1String(schritt.version)))
            f->ZAVDanach([f, verbindung, anwenden = schritt.anwenden] {
                if (LinkUnveraendert(f, verbindung))
                    anwenden();
            });
    f->ZAVDanach([f, verbindung, abschnitt, schluessel] {
        if (!LinkUnveraendert(f, verbindung)) {
            UpdateNacharbeitenAbschliessen(f, verbindung, abschnitt, schluessel);
            return;
        }
        f->ZAVSpeichernMeldenSetzen(false);
        f->ZAVAntwortErwartet = true;
        f->ZAVBefehlSenden(QStringLiteral("kx"), false);
        // The regulator needs the time to store; requests wait behind the pause.
        f->ZAVAnfragen->pause(2000);
        f->ZAVDanach([f, verbindung, abschnitt, schluessel] {
            if (LinkUnveraendert(f, verbindung)) {
                ZAVParameterSpeichern(false);
                f->ZAVAnfragen->pause(2000);
                ZAVBenutzerlevelAnmelden(Hauptfenster->Benutzerlevel);
            }
            f->ZAVDanach([f, verbindung, abschnitt, schluessel] {
                UpdateNacharbeitenAbschliessen(f, verbindung, abschnitt, schluessel);
            });
        });
    });
}

} // namespace

void ZAVUpdateNacharbeiten()
{
    TZAVTeil* f = ZAVTeil;
    if (!f)
        return;
    NacharbeitenPause = f->ZAVAbfrage->pausieren();

    // The record is kept per regulator: serial number and variant name it.
    for (const char* anfrage : {"v", "ksn", "variante"}) {
        f->ZAVAntwortErwartet = true;
        f->ZAVBefehlSenden(QLatin1String(anfrage), false);
    }
    f->ZAVDanach([f] { UpdateNacharbeitenMitVersion(f); });
}
