/*
 * Turns label names into captions. A static table pairs each name with its German source text, and
 * an index built on first use finds that text. Qt's translator, under context TFormTexte with the
 * name as disambiguation, then gives the current language's version at each call, so texts read
 * after a language change follow it. Names absent from the table come back as themselves, with one
 * warning per name. The file also renders lists of characters so that invisible ones show as U+
 * codes. It picks the form of a unit word that suits a number written in a given locale, falling
 * back to the base word when a label has no such form.
 */
#include "app/Texte.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// One table row. QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment, so the
// fields must stay in this order: the first receives the German text, the second the label name.
struct TextEintrag {
    // German source text. It is read as UTF-8 wherever it becomes a QString, and it is the source
    // text handed to the translator.
    const char* deutsch;
    // Label name that callers pass to Texte. It is the hash key, and also the disambiguation
    // handed to translate together with the context and the German text.
    const char* name;
};

// Context "TFormTexte", German source text, label name as disambiguation: two labels may share a
// German caption and still get different translations, and translators see which label they edit.
const TextEintrag kTexte[] = {
    // Page titles (copied into the banner by the page switcher)
    QT_TRANSLATE_NOOP3("TFormTexte", "Home ZAV 2", "LabelHomeZAV2"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Benutzerlogin", "LabelBenutzerlogin"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen", "LabelEinstellungen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Sprache", "LabelSprache"),
    QT_TRANSLATE_NOOP3("TFormTexte", "System", "LabelSystem"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Datum / Uhrzeit", "LabelDatumUhrzeit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Jobfenster", "LabelJobfenster"),
    QT_TRANSLATE_NOOP3("TFormTexte", "System Info", "LabelSystemInfo"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Serviceintervalle", "LabelServiceintervalle"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Betriebsdaten", "LabelBetriebsdaten"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Förderzeit", "LabelFoerderzeit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Zyklen", "LabelZyklen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fördermenge", "LabelFoerdermenge"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Geräteauswahl", "LabelGeraeteauswahl"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Softwaremodule", "LabelModule"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Typauswahl", "LabelTyp"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Verbindung", "LabelVerbindung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Basis-Fluss", "LabelSollflussGrundkennlinie"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Status", "LabelStatus"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Gasart auswählen", "LabelGasartAuswaehlen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Gasarten konfigurieren", "LabelGasartenKonfigurieren"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler", "LabelFehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Geräte-Sprache", "LabelGeraeteSprache"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ventilfrequenz", "LabelVentilfrequenz"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Solldruck", "LabelAusgangsstaudruck"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fluss Offset", "LabelFlussOffset"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Verbindungeseinstellung ZAV", "LabelVerbindungseinstellungZAV"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen ZAV", "LabelEinstellungenZAV"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen Software", "LabelEinstellungenSoftware"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Shunttyp", "LabelShunttyp"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen Monitoring", "LabelEinstellungenMonitoring"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Gas", "LabelGas"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehlerspeicher", "LabelFehlerspeicher"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Amortisationsrechner", "LabelAmortisationsrechner"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Betriebsstunden", "LabelBetriebsstunden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Kalibrierung", "LabelKalibrierung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Timing", "LabelTiming"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen DWU", "LabelEinstellungenDWU"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Home DWU", "LabelHomeDWU"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Home QYN", "LabelHomeQYN"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen DWU Wartung", "LabelEinstellungenDWUWartung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen DWU Endschalter", "LabelEinstellungenDWUEndschalter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen Relaisbox", "LabelEinstellungenRelaisbox"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Gas-Fluss in Druckregelung (Vor- und Nachströmen)", "LabelGasFlussDR"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Firmwareupdate", "LabelFirmwareupdate"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einstellungen Relaisbox Konfiguration", "LabelEinstellungenRelaisboxFehlerkonfiguration"),

    // Headings of the value and text prompts
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Passwort für Benutzerlevel 2 eingeben", "LabelPasswortBenutzer2"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Passwort für Benutzerlevel 1 eingeben", "LabelPasswortBenutzer1"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte altes Passwort für Benutzerlevel 1 eingeben", "LabelPasswortBenutzer1alt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte neues Passwort für Benutzerlevel 1 eingeben", "LabelPasswortBenutzer1neu"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte neues Passwort für Benutzerlevel 1 erneut eingeben", "LabelPasswortBenutzer1neuErneut"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Drahtgeschwindigkeit eingeben [m/min]", "LabelDrahtgeschwindigkeitEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Strom für Heißdraht eingeben [A]", "LabelStromHeissdrahtEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Pausenzeit eingeben [ms]", "LabelPauseEingabe"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Länge eingeben [mm]", "LabelLaengeEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Toleranz eingeben [%]", "LabelToleranzeingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Ausblendezeit eingeben [ms]", "LabelAusblendezeitEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Motorstrom eingeben [A]", "LabelMotorstromEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Anzahl für Mittelwertbildungen eingeben", "LabelMittelwertEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Betriebsstunden eingeben [h]", "LabelBetriebsstundenEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Förderzeit eingeben [h]", "LabelFoerderzeitEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Zyklen eingeben", "LabelZyklenEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Fördermenge eingeben [m]", "LabelFoerdermengeEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Meldungstext eingeben", "LabelMeldungEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "IP-Adresse eingeben", "LabelIPAdresseEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den Faktor für die Gasart eingeben", "LabelGasartfaktorEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den Namen für die Gasart eingeben", "LabelGasartnameEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Ventilfrequenz eingeben [Hz]", "LabelVentilfrequenzEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den Ausgangsstaudruck eingeben [bar]", "LabelAusgangsstaudruckEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den Fluss Offset bei Maximum eingeben [l/min]", "LabelFlussOffsetEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Wert für Sollfluss Grundkennlinie eingeben [l/min]", "LabelDurchflussEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Can Open Node ID eingeben", "LabelCanOpenIDEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Passwort für Benutzerlevel 3 eingeben", "LabelPasswortBenutzer3"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Dateiname für Monitoring angeben", "LabelDateinameMonitoring"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Schweißzeit (Stunden) pro Schicht eingeben", "LabelStundenProSchicht"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Anzahl der Arbeitstage pro Jahr eingeben", "LabelArbeitstageProJahr"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Anzahl der Liter Gas pro Minute (ohne ZAV) eingeben", "LabelLiterGasProMinute"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den Gaspreis für 10 Liter eingeben", "LabelGaspreis10Liter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Höhe des Investments eingeben", "LabelInvestment"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Anzahl der Roboter im 1-Schicht-Betrieb eingeben", "LabelAnzahlRoboter1Schicht"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Anzahl der Roboter im 2-Schicht-Betrieb eingeben", "LabelAnzahlRoboter2Schicht"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Anzahl der Roboter im 3-Schicht-Betrieb eingeben", "LabelAnzahlRoboter3Schicht"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Einsparung in % für die Berechnung eingeben", "LabelEinsparung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den CO2-Anteil des Gases in % eingeben", "LabelAnteilCO2"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Subnetzmaske eingeben", "LabelSubnetzmaskeEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Adresse des Gateways eingeben", "LabelGatewayEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte neues Geräte-Passwort für Benutzerlevel \"Einrichter\" eingeben", "LabelPasswortEinrichterGeraetEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Kundenname eingeben", "LabelKundenName"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Straße und Hausnummer eingeben", "LabelStrasse"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Postleitzahl und Ort eingeben", "LabelPLZundOrt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bemerkungen zum Kunden eingeben", "LabelKundenBemerkung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Anwendername eingeben", "LabelAnwenderName"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte das Währungssymbol eingeben", "LabelWaehrungssymbolEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Fräszeit in ms eingeben:", "LabelFraeszeitEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Pausenzeit in ms eingeben:", "LabelPausenzeitEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Anzahl der Reinigungszyklen eingeben", "LabelAnzahlReinigungszyklenEingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Wert für den Gasfluss in der Druckregelung (Vor- und Nachströmen) eingeben [l/min]", "LabelGasflussDREingeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die DAV Startverzögerung in ms eingeben:", "LabelDAVStartdelayEingeben"),

    // Notices and parts of notices
    QT_TRANSLATE_NOOP3("TFormTexte", "Passwort ist korrekt.", "LabelPasswortKorrekt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Passworteingabe fehlerhaft.", "LabelPasswortFalsch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Neues Benutzerlevel ist:", "LabelNeuesBenutzerlevel"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Neues Passwort wurde übernommen.", "LabelPasswortUebernommen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Verbindung kann nicht aufgebaut werden:", "LabelVerbindungsfehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Es wurde kein COM-Port ausgewählt", "LabelKeinCOMPortAusgewaehlt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Verbindung wird getrennt.", "LabelVerbindungWirdGetrennt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Kommunikationsfehler:", "LabelKommunikationsfehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Reinigungsstation - Kommunikationsfehler:", "LabelKommunikationsfehlerReinigungsstation"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Reinigungsstation hat den Befehl nicht ausgeführt.", "LabelDWUNichtAusgefuehrt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ob die Reinigungsstation den Befehl ausgeführt hat, ist nicht bekannt.", "LabelDWUAusfuehrungUnbekannt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "keine Antwort erhalten", "LabelKeineAntwort"),
    QT_TRANSLATE_NOOP3("TFormTexte", "keine Verbindung zum Gerät", "LabelKeineVerbindung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "unbekannter Befehl", "LabelUnbekannterBefehl"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Anzahl der Argumente nicht korrekt", "LabelAnzahlArgumenteNichtKorrekt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Wertebereich der Argumente verletzt", "LabelWertebereichArgumenteVerletzt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Konfiguration der Gasarten geladen und übertragen.", "LabelKonfigurationGasartenGeladenUndUebertragen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler beim Laden der Konfiguration!", "LabelFehlerLadenKonfiguration"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Konfiguration der Gasarten gespeichert.", "LabelKonfigurationGasartenGespeichert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte warten", "LabelBitteWarten"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Aktueller Ablageordner für Logfiles ist:", "LabelAblageordnerLogfilesAktuell"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler beim Speichern der Logdatei!", "LabelFehlerSpeichernLogdatei"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Datei existiert bereits.", "LabelDateiExistiert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Datei wird überschrieben", "LabelDateiWirdUeberschrieben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Dateiname wurde durch Laden eines Logfiles geändert.", "LabelDateiGeaendertDurchLogfile"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Dateiname einstellen und Aufzeichnung erneut starten.", "LabelDateiEinstellenAufzeichnungStarten"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Mindestens eine Gasart konnte nicht eingestellt werden, da diese als 'nicht änderbar' markiert ist.", "LabelGasartNichtAenderbar"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Parameter werden gespeichert", "LabelParameterWerdenGespeichert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Parameter wurden erfolgreich gespeichert", "LabelParameterGespeichert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Es wurde keine IP-Adresse angegeben", "LabelKeineIPAdresseAngegeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Für diese Einstellung muss die Software neu gestartet werden.", "LabelFuerEinstellungenNeustart"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet werden.", "LabelResetFuerNetzwerkeinstellungsuebernahme"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Backup des ZAV gespeichert.", "LabelBackupZAVGespeichert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler beim Laden des ZAV-Backups!", "LabelFehlerLadenZAVBackup"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Backup des ZAV geladen.", "LabelBackupZAVGeladen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Das Gerät muss zum Abschluss des Restore neu gestartet werden.", "LabelResetFuerRestore"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Daten werden überschrieben", "LabelDatenWerdenUeberschrieben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Es existieren bereits Messdaten.", "LabelMessdatenExistieren"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Software darf wegen eines laufenden Prozesses aktuell nicht beendet werden.", "LabelSoftwareDarfNichtBeendetWerden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Eingestellter Ablageordner für Logfiles", "LabelEingestellterAblageordnerLogfiles"),
    QT_TRANSLATE_NOOP3("TFormTexte", "existiert nicht und muss korrigiert werden.", "LabelExistiertNichtMussKorrigiertWerden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ein Firmwareupdate wird gestartet. Dieser Prozess darf nicht unterbrochen werden.", "LabelUpdateWirdGestartet"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die Spannungsversorung wieder her.", "LabelZAVBootloaderforbereitung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "DANACH auf OK klicken.", "LabelDanachOK"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Sie haben eine falsche Datei ausgewählt.", "LabelFalscheDatei"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte Updatekabel entfernen und normale Spannungsversorgung wiederherstellen.", "LabelWiederverbindenNachUpdate"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Das Firmwareupdate wurde erfolgreich durchgeführt.", "LabelFirmwareupdateErfolgreich"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Es ist ein Fehler beim Firmwareupdate aufgetreten.", "LabelFirmwareupdateFehlerhaft"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte stellen Sie sicher, dass sich keine Person im Gefahrenbereich der Maschine befindet.", "LabelHinweisGefahrenbereich"),

    // Monitoring log viewer and report: why a load or a report failed
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Logdatei konnte nicht geladen werden.", "LabelLogdateiLadenFehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Monitoringbericht konnte nicht erstellt werden.", "LabelMonitoringberichtFehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Datei kann nicht gelesen werden.", "LabelLogdateiNichtLesbar"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehlerhafte Zeile:", "LabelLogdateiZeileFehlerhaft"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Datei ist zu groß.", "LabelLogdateiZuGross"),

    // Questions
    QT_TRANSLATE_NOOP3("TFormTexte", "Wollen Sie die Software wirklich beenden?", "LabelBeendenFrage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fortfahren?", "LabelFortfahren"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ist dies korrekt?", "LabelIstDiesKorrekt"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll der Dateiname automatisch eingetragen werden?", "LabelDateinameAutomatischEintragen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll der Neustart automatisch durchgeführt werden?", "LabelFrageResetDurchfueheren"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll eine Justage durchgeführt werden?", "LabelJustageDurchfuehrenFrage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll ein Protokoll erstellt werden?", "LabelProtokollErstellenFrage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll eine Kailibrierung durchgeführt werden?", "LabelKalibrierungDurchfuehrenFrage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll das Protokoll geöffnet werden?", "LabelProtokollOeffnenFrage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Soll ein erneutes Firmwareupdate gestartet werden?", "LabelErneutesUpdateFrage"),

    // Firmware update: the external flash tool
    QT_TRANSLATE_NOOP3("TFormTexte", "Das Flash-Programm konnte nicht gestartet werden:", "LabelFlashtoolNichtGestartet"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Die Schnittstelle wird gerade vom Flash-Programm des Firmwareupdates benutzt.", "LabelPortBeimFlashtool"),

    // File dialogs: their buttons, the types in their list, why a name is refused; a saved file
    // that no program opens
    QT_TRANSLATE_NOOP3("TFormTexte", "Speichern", "LabelDialogSpeichern"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Öffnen", "LabelDialogOeffnen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Auswählen", "LabelDialogAuswaehlen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Abbrechen", "LabelDialogAbbrechen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ordner", "LabelDateitypOrdner"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Datei", "LabelDateitypDatei"),
    QT_TRANSLATE_NOOP3("TFormTexte", "%1-Datei", "LabelDateitypEndung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "B", "LabelByte"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name enthält ein unsichtbares Steuer- oder Formatzeichen (z. B. Zeilenumbruch, Tabulator oder Schreibrichtungszeichen).", "LabelNameSteuerzeichen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name enthält eines dieser Zeichen: %1", "LabelNameSonderzeichen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name besteht nur aus Leerzeichen oder Punkten.", "LabelNameNurPunkte"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name ist zu lang.", "LabelNameZuLang"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Eine Datei oder ein Ordner dieses Namens existiert bereits.", "LabelNameVorhanden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name konnte nicht vergeben werden.", "LabelNameNichtVergeben"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Es wurde kein Programm gefunden, das die Datei öffnen kann. Sie ist gespeichert im Ordner:", "LabelKeinProgrammZumOeffnen"),

    // Why a prompt refused what was typed
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Wert muss zwischen %1 und %2 liegen.", "LabelWertBereich"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Wert hat zu viele Nachkommastellen (höchstens %1).", "LabelWertNachkommastellen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).", "LabelIPAdresseUngueltig"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).", "LabelSubnetzmaskeUngueltig"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name der Gasart darf nicht leer sein.", "LabelGasnameLeer"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name ist zu lang (höchstens %1 Zeichen).", "LabelGasnameZuLang"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Diese Zeichen kann der ZAV nicht speichern: %1", "LabelGasnameZeichen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Der Name darf \"err\" nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.", "LabelGasnameWortErr"),

    // Words, units, user levels and device states
    QT_TRANSLATE_NOOP3("TFormTexte", "Benutzerlevel", "LabelBenutzerlevel"),
    QT_TRANSLATE_NOOP3("TFormTexte", "verbunden", "LabelVerbunden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "nicht verbunden", "LabelNichtVerbunden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "min. Wert:", "LabelMinWert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "max. Wert:", "LabelMaxWert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "aus", "LabelAus"),
    QT_TRANSLATE_NOOP3("TFormTexte", "max", "LabelMax"),
    QT_TRANSLATE_NOOP3("TFormTexte", "keiner", "LabelKeiner"),
    QT_TRANSLATE_NOOP3("TFormTexte", "min", "LabelMin"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Jahr", "LabelJahr"),
    QT_TRANSLATE_NOOP3("TFormTexte", "KW", "LabelKW"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Nummer", "LabelNummer"),
    QT_TRANSLATE_NOOP3("TFormTexte", "[h]", "LabelStundenEinheit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Strom [A]", "LabelStromEinheit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Durchfluss [l/min]", "LabelDurchflussEinheitLiterProMinute"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Eingangsdruck [bar]", "LabelEingangsdruckEinheitBar"),
    QT_TRANSLATE_NOOP3("TFormTexte", "l/min", "LabelLiterProMinute"),
    QT_TRANSLATE_NOOP3("TFormTexte", "bar", "LabelBar"),
    QT_TRANSLATE_NOOP3("TFormTexte", "l", "LabelL"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bediener", "LabelBediener"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Einrichter", "LabelEinrichter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Service", "LabelService"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Kelmor", "LabelKelmor"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Volumenstromregelung", "LabelVolumenstromregelung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ausgangsdruckregelung", "LabelAusgangsdruckregelung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "[l]", "LabelLiterEinheit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Min. Eing.druck", "LabelFehlerMinEingangsdruck"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Max. Eing.druck", "LabelFehlerMaxEingangsdruck"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Gegendruck", "LabelGegendruck"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Leckage", "LabelLeckage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Sensorik", "LabelSensorik"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Unterspannung", "LabelUnterspannung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Überspannung", "LabelUeberspannung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Parameter", "LabelParameter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Temperatur", "LabelTemperatur"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fluss-Limit", "LabelFlussLimit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Ventil-Dichtheit", "LabelVentilDichtheit"),
    QT_TRANSLATE_NOOP3("TFormTexte", "psi", "LabelPsi"),
    QT_TRANSLATE_NOOP3("TFormTexte", "°C", "LabelGradC"),
    QT_TRANSLATE_NOOP3("TFormTexte", "°F", "LabelGradF"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cf/h", "LabelKubikfussProStunde"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Durchfluss [cf/h]", "LabelDurchflussEinheitKubikfussProStunde"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter", "LabelLiter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter/Jahr", "LabelLiterProJahr"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic feet", "LabelCubicFeet"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic feet/Jahr", "LabelCubicFeetProJahr"),
    // The forms of a unit word after other numbers (see TexteZurZahl): after 1, after 2 to 4 (where
    // the language has such a form), after a number written with decimals.
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter", "LabelLiterEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter", "LabelLiterEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter", "LabelLiterBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter/Jahr", "LabelLiterProJahrEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter/Jahr", "LabelLiterProJahrEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Liter/Jahr", "LabelLiterProJahrBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic foot", "LabelCubicFeetEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic feet", "LabelCubicFeetEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic feet", "LabelCubicFeetBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic foot/Jahr", "LabelCubicFeetProJahrEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic feet/Jahr", "LabelCubicFeetProJahrEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cubic feet/Jahr", "LabelCubicFeetProJahrBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "cf", "LabelCF"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Eingangsdruck [psi]", "LabelEingangsdruckEinheitPsi"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Kalibrierstatus", "LabelKalibrierstatus"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Justagestatus", "LabelJustagestatus"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Kalibriervorgang aktiv", "LabelKalibriervorgangAktiv"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Kalibriervorgang beendet", "LabelKalibriervorgangBeendet"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler Kalibrierwerte", "LabelFehlerKalibrierwerte"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Dokument gespeichert", "LabelDokumentGespeichert"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler Dokumentausgabe", "LabelFehlerDokumentausgabe"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler Kalibrierablauf", "LabelFehlerKalibrierablauf"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Justage gestartet", "LabelJustageGestartet"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Justage erfolgreich", "LabelJustageErfolgreich"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Justage erfolgreich beendet", "LabelJustageErfolgreichBeendet"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Justage Fehler", "LabelJustageFehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "ms", "LabelMillisekunde"),
    QT_TRANSLATE_NOOP3("TFormTexte", "1x Reinigen", "Label1Reinigen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "2x Reinigen", "Label2Reinigen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Grundstellung", "LabelGrundstellung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Spanner schließen", "LabelSpannerSchiessen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fräser einschalten", "LabelFraeserEinschalten"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Hub Rauf", "LabelHubRauf"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Hub Runter", "LabelHubRunter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fräser ausschalten", "LabelFraeserAusschalten"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fräsen", "LabelFraesen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Pause", "LabelPause"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Spanner öffnen", "LabelSpannerOeffnen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Pause Zyklusende", "LabelPauseZyklusende"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Warten \"Start reset\"", "LabelWartenKeinStart"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Zurück", "LabelZurueck"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Preis/10Liter", "LabelPreisPro10Liter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Preis/10 cf", "LabelPreisPro10CF"),
    QT_TRANSLATE_NOOP3("TFormTexte", "0..30 sek.", "Label0_30Sek"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Stunden", "LabelStunden"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Tage", "LabelTage"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Jahre", "LabelJahre"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Stunde", "LabelStundenEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Stunden", "LabelStundenEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Stunden", "LabelStundenBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Tag", "LabelTageEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Tage", "LabelTageEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Tage", "LabelTageBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Jahr", "LabelJahreEins"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Jahre", "LabelJahreEinige"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Jahre", "LabelJahreBruch"),
    QT_TRANSLATE_NOOP3("TFormTexte", "pro 10 Liter", "LabelPro10Liter"),
    QT_TRANSLATE_NOOP3("TFormTexte", "pro 10 cubic feet", "LabelPro10CF"),
    QT_TRANSLATE_NOOP3("TFormTexte", "DAV Startverzögerung", "LabelDAVStartverzoegerung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "DAV schließen", "LabelDAVSchliessen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "DAV geschlossen", "LabelDAVGeschlossen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "DAV öffnen", "LabelDAVOeffnen"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Wartung", "LabelWartung"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Schalten bei Fehler", "LabelSchaltenBeiFehler"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Schalten bei OK", "LabelSchaltenBeiOK"),

    // Save failures of the gas-type and backup files, imperial payback prompts
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler beim Speichern der Konfiguration!", "LabelFehlerSpeichernKonfiguration"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Fehler beim Speichern des ZAV-Backups!", "LabelFehlerSpeichernZAVBackup"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte die Anzahl der cubic feet pro Minute (ohne ZAV) eingeben", "LabelCFGasProMinute"),
    QT_TRANSLATE_NOOP3("TFormTexte", "Bitte den Gaspreis für 10 cubic feet eingeben", "LabelGaspreis10CF"),
};

// Name-to-German-text hash. The same hash is returned on every call after the first.
const QHash<QByteArray, const char*>& TexteIndex()
{
    // The lambda runs once, on the first call, under C++'s guarded initialisation of local
    // statics.
    static const QHash<QByteArray, const char*> index = [] {
        QHash<QByteArray, const char*> h;
        // Reserving the table's size up front spares rehashing while the rows are inserted.
        h.reserve(int(std::size(kTexte)));
        // If two rows shared a name, insert would keep the later row's German text.
        for (const TextEintrag& e : kTexte)
            h.insert(QByteArray(e.name), e.deutsch);
        return h;
    }();
    return index;
}

// Looks up the German text for a label name; it gives null for a null name or for one not in the
// table. fromRawData wraps the caller's bytes without copying, which is enough for a hash lookup
// that compares contents only. The wrapper does not outlive the call.
const char* DeutscherText(const char* labelName)
{
    // strlen below must not see a null pointer.
    if (!labelName)
        return nullptr;
    return TexteIndex().value(QByteArray::fromRawData(labelName, int(std::strlen(labelName))), nullptr);
}

} // namespace

QString Texte(const char* labelName)
{
    // Null means the name is unknown; the translated path below needs the German text as its
    // source.
    const char* deutsch = DeutscherText(labelName);
    if (!deutsch) {
        // All texts are read on the UI thread, so the set needs no lock.
        static QSet<QByteArray> gemeldet;
        // A null name is treated like an empty one: it is warned about once and yields an empty
        // text.
        const QByteArray name(labelName ? labelName : "");
        // Each unknown name is warned about only once per run, however often a caption asks for
        // it; the set grows by one entry per distinct name.
        if (!gemeldet.contains(name)) {
            gemeldet.insert(name);
            qWarning("Texte: unknown label \"%s\"", name.constData());
        }
        // The label name itself becomes the caption, so a missing entry shows up on screen instead
        // of a blank field.
        return QString::fromUtf8(name);
    }
    // Context and disambiguation must be the same pair the table's QT_TRANSLATE_NOOP3 rows carry,
    // since lupdate records the rows under that pair.
    const QString uebersetzt = QCoreApplication::translate("TFormTexte", deutsch, labelName);
    // An empty translation in a damaged or half-edited .qm must not blank a caption.
    return uebersetzt.isEmpty() ? QString::fromUtf8(deutsch) : uebersetzt;
}

// True when the name has a row in the table; it says nothing about whether a translation exists.
// TexteZurZahl uses it to tell whether a word has its own number forms.
bool TexteEnthaelt(const char* labelName)
{
    return DeutscherText(labelName) != nullptr;
}

// Every label name in table order, converted from Latin-1, one entry per row.
QStringList TexteNamen()
{
    QStringList namen;
    // Reserved to the table size, since each row adds exactly one name.
    namen.reserve(int(std::size(kTexte)));
    for (const TextEintrag& e : kTexte)
        namen.append(QString::fromLatin1(e.name));
    return namen;
}

// German source text of a label, without translation. It gives a null QString for an unknown or
// null name, unlike Texte, which falls back to the name and warns.
QString TexteDeutsch(const char* labelName)
{
    // Bypasses the translator, so the result does not change with the program language.
    const char* deutsch = DeutscherText(labelName);
    return deutsch ? QString::fromUtf8(deutsch) : QString();
}

// True when the code point lies in one of the ranges below. Example: U+0041 is below the start of
// every range, so the loop ends and returns false; U+200C lies in the range from 0x200B to 0x200F
// and returns true at once.
bool ZeichnetNichts(char32_t zeichen)
{
    // Unicode's Default_Ignorable_Code_Point, which a font shows as nothing: the fillers are
    // letters and the selectors marks, so no category gives them away. The braille blank is a
    // symbol, an empty cell. Some are format characters too, which a file name refuses first.
    static constexpr struct
    {
        // Both bounds are inclusive, so a single code point is a range whose von equals its bis.
        char32_t von, bis;
    } bereiche[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F}, {0x2800, 0x2800},
        {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    // A linear scan over the ranges; their order does not matter, since the first match returns.
    for (const auto& b : bereiche)
        if (zeichen >= b.von && zeichen <= b.bis)
            return true;
    return false;
}

// Lists characters for a message: each printable one appears as itself, and each one that would
// show nothing or only space appears as its code. Example: 'a', a tab and U+E0001 become a, U+0009
// and U+E0001, joined by no-break spaces.
QString Zeichenliste(const QList<char32_t>& zeichen)
{
    QStringList teile;
    for (const char32_t z : zeichen) {
        // Spaces, control and format characters, unassigned code points, surrogates and the ranges
        // of ZeichnetNichts all count as invisible, so none can hide inside the message.
        const QChar::Category k = QChar::category(z);
        const bool unsichtbar = QChar::isSpace(z) || k == QChar::Other_Control || k == QChar::Other_Format
                                || k == QChar::Other_NotAssigned || k == QChar::Other_Surrogate || ZeichnetNichts(z);
        // Hex digits come out padded to at least four places, and toUpper then capitalises them,
        // leaving "U+" as it is. fromUcs4 turns one code point, including one beyond U+FFFF, into
        // its UTF-16 form.
        teile.append(unsichtbar ? QStringLiteral("U+%1").arg(uint(z), 4, 16, QLatin1Char('0')).toUpper()
                                : QString::fromUcs4(&z, 1));
    }
    // Items are separated by a no-break space. Since U+00A0 counts as a space above, a no-break
    // space in the input itself appears as U+00A0, not as a gap.
    return teile.join(QChar(0x00A0));
}

// Classifies a formatted number so a word form can be chosen. It first rebuilds the text as a
// C-locale number, then decides by language. Polish with decimals gives Bruch. French gives Eins
// for a whole 0 and for anything below 2 written with decimals. Polish whole numbers ending in 2
// to 4, but not in 12 to 14, give Einige. A whole 1 gives Eins in any language. Everything else,
// including unreadable text, gives Viele.
Zahlform ZahlformVon(const QString& zahl, const QLocale& loc)
{
    // Read back as a C number: digits, the decimal separator and an exponent count; group
    // separators of any kind are skipped.
    const QString komma = loc.decimalPoint();
    // c collects the rebuilt number in C syntax. A sign in front of the number is never copied;
    // only a sign right after an exponent letter is.
    QString c;
    // Set once the locale's decimal separator is seen, even if only zeros follow, so "1,0" counts
    // as written with decimals.
    bool dezimalen = false;
    for (int i = 0; i < zahl.size(); ++i) {
        const QChar z = zahl.at(i);
        // isDigit and digitValue accept any Unicode decimal digit, not only ASCII ones.
        if (z.isDigit()) {
            c += QChar(u'0' + z.digitValue());
        } else if (zahl.mid(i, komma.size()) == komma) {
            dezimalen = true;
            // The C decimal point replaces whatever the locale uses, such as a French or German
            // comma.
            c += QLatin1Char('.');
            i += int(komma.size()) - 1;
        } else if (z == u'E' || z == u'e') {
            // Both letter cases become a lowercase e. Other letters and group separators,
            // including spaces and apostrophes, fall through every branch and are dropped.
            c += QLatin1Char('e');
        } else if ((z == u'-' || z == u'+') && c.endsWith(QLatin1Char('e'))) {
            // A sign is kept only after an exponent letter, so German "1,5e-3" becomes "1.5e-3",
            // while a minus in front of the number is dropped.
            c += z;
        }
    }
    bool ok = false;
    const double wert = std::fabs(c.toDouble(&ok));
    // Text with no digits, such as "abc", leaves c empty and fails to parse; it is then treated as
    // the plain plural.
    if (!ok)
        return Zahlform::Viele;

    const QLocale::Language sprache = loc.language();
    // Written decimals decide before the value does: English "1.0" gives Viele, although its value
    // is 1.
    if (dezimalen) {
        // Polish uses Bruch for every number written with decimals, whatever its value, so both
        // "1,0" and "5,5" give Bruch.
        if (sprache == QLocale::Polish)
            return Zahlform::Bruch;
        // French "1,5" reads 1.5, which is below 2, and gives Eins; "2,5" gives Viele.
        if (sprache == QLocale::French && wert < 2.0)
            return Zahlform::Eins;
        // Other languages put any number written with decimals in the plural.
        return Zahlform::Viele;
    }
    // French also counts a whole 0 as Eins; in any other language 0 falls through to Viele.
    if (wert == 1.0 || (sprache == QLocale::French && wert == 0.0))
        return Zahlform::Eins;
    // The bound keeps the conversion to qint64 within its range; larger values go straight to
    // Viele.
    if (sprache == QLocale::Polish && wert < 1e18) {
        const qint64 n = qint64(wert);
        // A last digit of 2 to 4 gives Einige unless the last two digits are 12 to 14. Examples:
        // 22 and 104 give Einige; 12, 113 and 25 give Viele.
        if (n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14))
            return Zahlform::Einige;
    }
    return Zahlform::Viele;
}

// Caption of a unit word as it should read after the number text zahl in locale loc. The form
// found by ZahlformVon is appended to the label name, and that label is used when the table has
// it. Example: LabelLiter after Polish "3" looks up LabelLiterEinige; LabelBar after "1" tries
// LabelBarEins, finds no row and uses LabelBar.
QString TexteZurZahl(const char* labelName, const QString& zahl, const QLocale& loc)
{
    const char* endung = nullptr;
    switch (ZahlformVon(zahl, loc)) {
    case Zahlform::Eins: endung = "Eins"; break;
    case Zahlform::Einige: endung = "Einige"; break;
    case Zahlform::Bruch: endung = "Bruch"; break;
    // Viele uses the base label directly, without looking for a suffixed one.
    case Zahlform::Viele: return Texte(labelName);
    }
    // The suffix is appended to the exact name passed in, so the suffixed rows must be named as
    // the base name followed by Eins, Einige or Bruch.
    const QByteArray form = QByteArray(labelName) + endung;
    // A word without forms of its own reads the same after every number.
    return TexteEnthaelt(form.constData()) ? Texte(form.constData()) : Texte(labelName);
}
