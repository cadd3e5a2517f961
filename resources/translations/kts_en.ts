<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BefehlDWU</name>
    <message>
        <source>Bitte das Hub-Timeout in ms eingeben:</source>
        <translation>Please enter the lift timeout in ms:</translation>
    </message>
</context>
<context>
    <name>SeriellePorts</name>
    <message>
        <source>Nr. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Schnittstelle Nr. %1 ist keinem Gerät zugeordnet (Adapter nicht angeschlossen?)</source>
        <translation>Interface no. %1 is not assigned to a device (adapter not connected?)</translation>
    </message>
    <message>
        <source>%1 ist nicht vorhanden</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>Keine Berechtigung für %1: Zugriff haben Mitglieder der Gruppe &quot;%2&quot; (sudo usermod -aG %2 &lt;Benutzer&gt;, danach neu anmelden)</source>
        <translation>No permission for %1: members of the group &quot;%2&quot; have access (sudo usermod -aG %2 &lt;user&gt;, then log in again)</translation>
    </message>
    <message>
        <source>%1 wird bereits von einem anderen Programm benutzt</source>
        <translation>%1 is already in use by another program</translation>
    </message>
</context>
<context>
    <name>TFormTexte</name>
    <message>
        <source>Home ZAV 2</source>
        <comment>LabelHomeZAV2</comment>
        <translation>Home ZAV 2</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <comment>LabelBenutzerlogin</comment>
        <translation>User login</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <comment>LabelEinstellungen</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sprache</source>
        <comment>LabelSprache</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>System</source>
        <comment>LabelSystem</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <comment>LabelDatumUhrzeit</comment>
        <translation>Date / time</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <comment>LabelJobfenster</comment>
        <translation>Job window</translation>
    </message>
    <message>
        <source>System Info</source>
        <comment>LabelSystemInfo</comment>
        <translation>System info</translation>
    </message>
    <message>
        <source>Serviceintervalle</source>
        <comment>LabelServiceintervalle</comment>
        <translation>Service intervals</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <comment>LabelBetriebsdaten</comment>
        <translation>Operating data</translation>
    </message>
    <message>
        <source>Förderzeit</source>
        <comment>LabelFoerderzeit</comment>
        <translation>Feed time</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <comment>LabelZyklen</comment>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Fördermenge</source>
        <comment>LabelFoerdermenge</comment>
        <translation>Feed quantity</translation>
    </message>
    <message>
        <source>Geräteauswahl</source>
        <comment>LabelGeraeteauswahl</comment>
        <translation>Device selection</translation>
    </message>
    <message>
        <source>Softwaremodule</source>
        <comment>LabelModule</comment>
        <translation>Software modules</translation>
    </message>
    <message>
        <source>Typauswahl</source>
        <comment>LabelTyp</comment>
        <translation>Type selection</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <comment>LabelVerbindung</comment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <comment>LabelSollflussGrundkennlinie</comment>
        <translation>Base flow</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>LabelStatus</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gasart auswählen</source>
        <comment>LabelGasartAuswaehlen</comment>
        <translation>Select gas type</translation>
    </message>
    <message>
        <source>Gasarten konfigurieren</source>
        <comment>LabelGasartenKonfigurieren</comment>
        <translation>Configure gas types</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>LabelFehler</comment>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Geräte-Sprache</source>
        <comment>LabelGeraeteSprache</comment>
        <translation>Device language</translation>
    </message>
    <message>
        <source>Ventilfrequenz</source>
        <comment>LabelVentilfrequenz</comment>
        <translation>Valve frequency</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <comment>LabelAusgangsstaudruck</comment>
        <translation>Set pressure</translation>
    </message>
    <message>
        <source>Fluss Offset</source>
        <comment>LabelFlussOffset</comment>
        <translation>Flow offset</translation>
    </message>
    <message>
        <source>Verbindungeseinstellung ZAV</source>
        <comment>LabelVerbindungseinstellungZAV</comment>
        <translation>ZAV connection settings</translation>
    </message>
    <message>
        <source>Einstellungen ZAV</source>
        <comment>LabelEinstellungenZAV</comment>
        <translation>ZAV settings</translation>
    </message>
    <message>
        <source>Einstellungen Software</source>
        <comment>LabelEinstellungenSoftware</comment>
        <translation>Software settings</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <comment>LabelShunttyp</comment>
        <translation>Shunt type</translation>
    </message>
    <message>
        <source>Einstellungen Monitoring</source>
        <comment>LabelEinstellungenMonitoring</comment>
        <translation>Monitoring settings</translation>
    </message>
    <message>
        <source>Gas</source>
        <comment>LabelGas</comment>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <comment>LabelFehlerspeicher</comment>
        <translation>Error memory</translation>
    </message>
    <message>
        <source>Amortisationsrechner</source>
        <comment>LabelAmortisationsrechner</comment>
        <translation>Payback calculator</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <comment>LabelBetriebsstunden</comment>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <comment>LabelKalibrierung</comment>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>LabelTiming</comment>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Einstellungen DWU</source>
        <comment>LabelEinstellungenDWU</comment>
        <translation>DWU settings</translation>
    </message>
    <message>
        <source>Home DWU</source>
        <comment>LabelHomeDWU</comment>
        <translation>Home DWU</translation>
    </message>
    <message>
        <source>Home QYN</source>
        <comment>LabelHomeQYN</comment>
        <translation>Home QYN</translation>
    </message>
    <message>
        <source>Einstellungen DWU Wartung</source>
        <comment>LabelEinstellungenDWUWartung</comment>
        <translation>DWU maintenance settings</translation>
    </message>
    <message>
        <source>Einstellungen DWU Endschalter</source>
        <comment>LabelEinstellungenDWUEndschalter</comment>
        <translation>DWU limit switch settings</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox</source>
        <comment>LabelEinstellungenRelaisbox</comment>
        <translation>Relay box settings</translation>
    </message>
    <message>
        <source>Gas-Fluss in Druckregelung (Vor- und Nachströmen)</source>
        <comment>LabelGasFlussDR</comment>
        <translation>Gas flow in pressure control (pre-flow and post-flow)</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <comment>LabelFirmwareupdate</comment>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox Konfiguration</source>
        <comment>LabelEinstellungenRelaisboxFehlerkonfiguration</comment>
        <translation>Relay box configuration settings</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 2 eingeben</source>
        <comment>LabelPasswortBenutzer2</comment>
        <translation>Please enter the password for user level 2</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1</comment>
        <translation>Please enter the password for user level 1</translation>
    </message>
    <message>
        <source>Bitte altes Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1alt</comment>
        <translation>Please enter the old password for user level 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1neu</comment>
        <translation>Please enter the new password for user level 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 erneut eingeben</source>
        <comment>LabelPasswortBenutzer1neuErneut</comment>
        <translation>Please enter the new password for user level 1 again</translation>
    </message>
    <message>
        <source>Bitte Drahtgeschwindigkeit eingeben [m/min]</source>
        <comment>LabelDrahtgeschwindigkeitEingeben</comment>
        <translation>Please enter the wire speed [m/min]</translation>
    </message>
    <message>
        <source>Bitte Strom für Heißdraht eingeben [A]</source>
        <comment>LabelStromHeissdrahtEingeben</comment>
        <translation>Please enter the hot-wire current [A]</translation>
    </message>
    <message>
        <source>Bitte Pausenzeit eingeben [ms]</source>
        <comment>LabelPauseEingabe</comment>
        <translation>Please enter the pause time [ms]</translation>
    </message>
    <message>
        <source>Bitte Länge eingeben [mm]</source>
        <comment>LabelLaengeEingeben</comment>
        <translation>Please enter the length [mm]</translation>
    </message>
    <message>
        <source>Bitte Toleranz eingeben [%]</source>
        <comment>LabelToleranzeingeben</comment>
        <translation>Please enter the tolerance [%]</translation>
    </message>
    <message>
        <source>Bitte Ausblendezeit eingeben [ms]</source>
        <comment>LabelAusblendezeitEingeben</comment>
        <translation>Please enter the blanking time [ms]</translation>
    </message>
    <message>
        <source>Bitte Motorstrom eingeben [A]</source>
        <comment>LabelMotorstromEingeben</comment>
        <translation>Please enter the motor current [A]</translation>
    </message>
    <message>
        <source>Bitte Anzahl für Mittelwertbildungen eingeben</source>
        <comment>LabelMittelwertEingeben</comment>
        <translation>Please enter the number of values to average</translation>
    </message>
    <message>
        <source>Bitte Betriebsstunden eingeben [h]</source>
        <comment>LabelBetriebsstundenEingeben</comment>
        <translation>Please enter the operating hours [h]</translation>
    </message>
    <message>
        <source>Bitte Förderzeit eingeben [h]</source>
        <comment>LabelFoerderzeitEingeben</comment>
        <translation>Please enter the feed time [h]</translation>
    </message>
    <message>
        <source>Bitte Zyklen eingeben</source>
        <comment>LabelZyklenEingeben</comment>
        <translation>Please enter the cycles</translation>
    </message>
    <message>
        <source>Bitte Fördermenge eingeben [m]</source>
        <comment>LabelFoerdermengeEingeben</comment>
        <translation>Please enter the feed quantity [m]</translation>
    </message>
    <message>
        <source>Bitte Meldungstext eingeben</source>
        <comment>LabelMeldungEingeben</comment>
        <translation>Please enter the message text</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <comment>LabelIPAdresseEingeben</comment>
        <translation>Enter IP address</translation>
    </message>
    <message>
        <source>Bitte den Faktor für die Gasart eingeben</source>
        <comment>LabelGasartfaktorEingeben</comment>
        <translation>Please enter the factor for the gas type</translation>
    </message>
    <message>
        <source>Bitte den Namen für die Gasart eingeben</source>
        <comment>LabelGasartnameEingeben</comment>
        <translation>Please enter the name for the gas type</translation>
    </message>
    <message>
        <source>Bitte die Ventilfrequenz eingeben [Hz]</source>
        <comment>LabelVentilfrequenzEingeben</comment>
        <translation>Please enter the valve frequency [Hz]</translation>
    </message>
    <message>
        <source>Bitte den Ausgangsstaudruck eingeben [bar]</source>
        <comment>LabelAusgangsstaudruckEingeben</comment>
        <translation>Please enter the outlet back pressure [bar]</translation>
    </message>
    <message>
        <source>Bitte den Fluss Offset bei Maximum eingeben [l/min]</source>
        <comment>LabelFlussOffsetEingeben</comment>
        <translation>Please enter the flow offset at maximum [l/min]</translation>
    </message>
    <message>
        <source>Bitte Wert für Sollfluss Grundkennlinie eingeben [l/min]</source>
        <comment>LabelDurchflussEingeben</comment>
        <translation>Please enter the set flow of the base characteristic [l/min]</translation>
    </message>
    <message>
        <source>Bitte die Can Open Node ID eingeben</source>
        <comment>LabelCanOpenIDEingeben</comment>
        <translation>Please enter the CANopen node ID</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 3 eingeben</source>
        <comment>LabelPasswortBenutzer3</comment>
        <translation>Please enter the password for user level 3</translation>
    </message>
    <message>
        <source>Bitte Dateiname für Monitoring angeben</source>
        <comment>LabelDateinameMonitoring</comment>
        <translation>Please enter the file name for monitoring</translation>
    </message>
    <message>
        <source>Bitte die Schweißzeit (Stunden) pro Schicht eingeben</source>
        <comment>LabelStundenProSchicht</comment>
        <translation>Please enter the welding time (hours) per shift</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Arbeitstage pro Jahr eingeben</source>
        <comment>LabelArbeitstageProJahr</comment>
        <translation>Please enter the number of working days per year</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Liter Gas pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelLiterGasProMinute</comment>
        <translation>Please enter the liters of gas per minute (without ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 Liter eingeben</source>
        <comment>LabelGaspreis10Liter</comment>
        <translation>Please enter the gas price for 10 liters</translation>
    </message>
    <message>
        <source>Bitte die Höhe des Investments eingeben</source>
        <comment>LabelInvestment</comment>
        <translation>Please enter the amount of the investment</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 1-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter1Schicht</comment>
        <translation>Please enter the number of robots in 1-shift operation</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 2-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter2Schicht</comment>
        <translation>Please enter the number of robots in 2-shift operation</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 3-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter3Schicht</comment>
        <translation>Please enter the number of robots in 3-shift operation</translation>
    </message>
    <message>
        <source>Bitte Einsparung in % für die Berechnung eingeben</source>
        <comment>LabelEinsparung</comment>
        <translation>Please enter the savings in % for the calculation</translation>
    </message>
    <message>
        <source>Bitte den CO2-Anteil des Gases in % eingeben</source>
        <comment>LabelAnteilCO2</comment>
        <translation>Please enter the CO2 share of the gas in %</translation>
    </message>
    <message>
        <source>Subnetzmaske eingeben</source>
        <comment>LabelSubnetzmaskeEingeben</comment>
        <translation>Enter subnet mask</translation>
    </message>
    <message>
        <source>Adresse des Gateways eingeben</source>
        <comment>LabelGatewayEingeben</comment>
        <translation>Enter gateway address</translation>
    </message>
    <message>
        <source>Bitte neues Geräte-Passwort für Benutzerlevel &quot;Einrichter&quot; eingeben</source>
        <comment>LabelPasswortEinrichterGeraetEingeben</comment>
        <translation>Please enter the new device password for user level &quot;Setter&quot;</translation>
    </message>
    <message>
        <source>Bitte Kundenname eingeben</source>
        <comment>LabelKundenName</comment>
        <translation>Please enter the customer name</translation>
    </message>
    <message>
        <source>Bitte Straße und Hausnummer eingeben</source>
        <comment>LabelStrasse</comment>
        <translation>Please enter the street and house number</translation>
    </message>
    <message>
        <source>Bitte Postleitzahl und Ort eingeben</source>
        <comment>LabelPLZundOrt</comment>
        <translation>Please enter the postal code and city</translation>
    </message>
    <message>
        <source>Bemerkungen zum Kunden eingeben</source>
        <comment>LabelKundenBemerkung</comment>
        <translation>Enter remarks about the customer</translation>
    </message>
    <message>
        <source>Bitte Anwendername eingeben</source>
        <comment>LabelAnwenderName</comment>
        <translation>Please enter the name of the user</translation>
    </message>
    <message>
        <source>Bitte das Währungssymbol eingeben</source>
        <comment>LabelWaehrungssymbolEingeben</comment>
        <translation>Please enter the currency symbol</translation>
    </message>
    <message>
        <source>Bitte die Fräszeit in ms eingeben:</source>
        <comment>LabelFraeszeitEingeben</comment>
        <translation>Please enter the reaming time in ms:</translation>
    </message>
    <message>
        <source>Bitte die Pausenzeit in ms eingeben:</source>
        <comment>LabelPausenzeitEingeben</comment>
        <translation>Please enter the pause time in ms:</translation>
    </message>
    <message>
        <source>Bitte Anzahl der Reinigungszyklen eingeben</source>
        <comment>LabelAnzahlReinigungszyklenEingeben</comment>
        <translation>Please enter the number of cleaning cycles</translation>
    </message>
    <message>
        <source>Bitte Wert für den Gasfluss in der Druckregelung (Vor- und Nachströmen) eingeben [l/min]</source>
        <comment>LabelGasflussDREingeben</comment>
        <translation>Please enter the value for the gas flow in pressure control (pre-flow and post-flow) [l/min]</translation>
    </message>
    <message>
        <source>Bitte die DAV Startverzögerung in ms eingeben:</source>
        <comment>LabelDAVStartdelayEingeben</comment>
        <translation>Please enter the DAV start delay in ms:</translation>
    </message>
    <message>
        <source>Passwort ist korrekt.</source>
        <comment>LabelPasswortKorrekt</comment>
        <translation>Password is correct.</translation>
    </message>
    <message>
        <source>Passworteingabe fehlerhaft.</source>
        <comment>LabelPasswortFalsch</comment>
        <translation>Incorrect password entered.</translation>
    </message>
    <message>
        <source>Neues Benutzerlevel ist:</source>
        <comment>LabelNeuesBenutzerlevel</comment>
        <translation>New user level is:</translation>
    </message>
    <message>
        <source>Neues Passwort wurde übernommen.</source>
        <comment>LabelPasswortUebernommen</comment>
        <translation>The new password has been accepted.</translation>
    </message>
    <message>
        <source>Verbindung kann nicht aufgebaut werden:</source>
        <comment>LabelVerbindungsfehler</comment>
        <translation>Connection cannot be established:</translation>
    </message>
    <message>
        <source>Es wurde kein COM-Port ausgewählt</source>
        <comment>LabelKeinCOMPortAusgewaehlt</comment>
        <translation>No COM port has been selected</translation>
    </message>
    <message>
        <source>Verbindung wird getrennt.</source>
        <comment>LabelVerbindungWirdGetrennt</comment>
        <translation>The connection will be closed.</translation>
    </message>
    <message>
        <source>Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehler</comment>
        <translation>Communication error:</translation>
    </message>
    <message>
        <source>Reinigungsstation - Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehlerReinigungsstation</comment>
        <translation>Cleaning station - communication error:</translation>
    </message>
    <message>
        <source>Die Reinigungsstation hat den Befehl nicht ausgeführt.</source>
        <comment>LabelDWUNichtAusgefuehrt</comment>
        <translation>The cleaning station did not carry out the command.</translation>
    </message>
    <message>
        <source>Ob die Reinigungsstation den Befehl ausgeführt hat, ist nicht bekannt.</source>
        <comment>LabelDWUAusfuehrungUnbekannt</comment>
        <translation>It is not known whether the cleaning station carried out the command.</translation>
    </message>
    <message>
        <source>keine Antwort erhalten</source>
        <comment>LabelKeineAntwort</comment>
        <translation>no reply received</translation>
    </message>
    <message>
        <source>keine Verbindung zum Gerät</source>
        <comment>LabelKeineVerbindung</comment>
        <translation>no connection to the device</translation>
    </message>
    <message>
        <source>unbekannter Befehl</source>
        <comment>LabelUnbekannterBefehl</comment>
        <translation>unknown command</translation>
    </message>
    <message>
        <source>Anzahl der Argumente nicht korrekt</source>
        <comment>LabelAnzahlArgumenteNichtKorrekt</comment>
        <translation>incorrect number of arguments</translation>
    </message>
    <message>
        <source>Wertebereich der Argumente verletzt</source>
        <comment>LabelWertebereichArgumenteVerletzt</comment>
        <translation>argument value out of range</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten geladen und übertragen.</source>
        <comment>LabelKonfigurationGasartenGeladenUndUebertragen</comment>
        <translation>Gas type configuration loaded and transferred.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Konfiguration!</source>
        <comment>LabelFehlerLadenKonfiguration</comment>
        <translation>Error loading the configuration!</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten gespeichert.</source>
        <comment>LabelKonfigurationGasartenGespeichert</comment>
        <translation>Gas type configuration saved.</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <comment>LabelBitteWarten</comment>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Aktueller Ablageordner für Logfiles ist:</source>
        <comment>LabelAblageordnerLogfilesAktuell</comment>
        <translation>The current folder for log files is:</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Logdatei!</source>
        <comment>LabelFehlerSpeichernLogdatei</comment>
        <translation>Error saving the log file!</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits.</source>
        <comment>LabelDateiExistiert</comment>
        <translation>The file already exists.</translation>
    </message>
    <message>
        <source>Die Datei wird überschrieben</source>
        <comment>LabelDateiWirdUeberschrieben</comment>
        <translation>The file will be overwritten</translation>
    </message>
    <message>
        <source>Dateiname wurde durch Laden eines Logfiles geändert.</source>
        <comment>LabelDateiGeaendertDurchLogfile</comment>
        <translation>The file name was changed by loading a log file.</translation>
    </message>
    <message>
        <source>Bitte Dateiname einstellen und Aufzeichnung erneut starten.</source>
        <comment>LabelDateiEinstellenAufzeichnungStarten</comment>
        <translation>Please set the file name and start the recording again.</translation>
    </message>
    <message>
        <source>Mindestens eine Gasart konnte nicht eingestellt werden, da diese als &apos;nicht änderbar&apos; markiert ist.</source>
        <comment>LabelGasartNichtAenderbar</comment>
        <translation>At least one gas type could not be set because it is marked as &apos;not editable&apos;.</translation>
    </message>
    <message>
        <source>Parameter werden gespeichert</source>
        <comment>LabelParameterWerdenGespeichert</comment>
        <translation>Saving parameters</translation>
    </message>
    <message>
        <source>Parameter wurden erfolgreich gespeichert</source>
        <comment>LabelParameterGespeichert</comment>
        <translation>Parameters saved successfully</translation>
    </message>
    <message>
        <source>Es wurde keine IP-Adresse angegeben</source>
        <comment>LabelKeineIPAdresseAngegeben</comment>
        <translation>No IP address has been entered</translation>
    </message>
    <message>
        <source>Für diese Einstellung muss die Software neu gestartet werden.</source>
        <comment>LabelFuerEinstellungenNeustart</comment>
        <translation>The software must be restarted for this setting.</translation>
    </message>
    <message>
        <source>Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet werden.</source>
        <comment>LabelResetFuerNetzwerkeinstellungsuebernahme</comment>
        <translation>The device must be restarted to apply the network settings.</translation>
    </message>
    <message>
        <source>Backup des ZAV gespeichert.</source>
        <comment>LabelBackupZAVGespeichert</comment>
        <translation>ZAV backup saved.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des ZAV-Backups!</source>
        <comment>LabelFehlerLadenZAVBackup</comment>
        <translation>Error loading the ZAV backup!</translation>
    </message>
    <message>
        <source>Backup des ZAV geladen.</source>
        <comment>LabelBackupZAVGeladen</comment>
        <translation>ZAV backup loaded.</translation>
    </message>
    <message>
        <source>Das Gerät muss zum Abschluss des Restore neu gestartet werden.</source>
        <comment>LabelResetFuerRestore</comment>
        <translation>The device must be restarted to complete the restore.</translation>
    </message>
    <message>
        <source>Die Daten werden überschrieben</source>
        <comment>LabelDatenWerdenUeberschrieben</comment>
        <translation>The data will be overwritten</translation>
    </message>
    <message>
        <source>Es existieren bereits Messdaten.</source>
        <comment>LabelMessdatenExistieren</comment>
        <translation>Measurement data already exist.</translation>
    </message>
    <message>
        <source>Die Software darf wegen eines laufenden Prozesses aktuell nicht beendet werden.</source>
        <comment>LabelSoftwareDarfNichtBeendetWerden</comment>
        <translation>The software cannot be closed at the moment because a process is running.</translation>
    </message>
    <message>
        <source>Eingestellter Ablageordner für Logfiles</source>
        <comment>LabelEingestellterAblageordnerLogfiles</comment>
        <translation>The configured folder for log files</translation>
    </message>
    <message>
        <source>existiert nicht und muss korrigiert werden.</source>
        <comment>LabelExistiertNichtMussKorrigiertWerden</comment>
        <translation>does not exist and must be corrected.</translation>
    </message>
    <message>
        <source>Ein Firmwareupdate wird gestartet. Dieser Prozess darf nicht unterbrochen werden.</source>
        <comment>LabelUpdateWirdGestartet</comment>
        <translation>A firmware update is being started. This process must not be interrupted.</translation>
    </message>
    <message>
        <source>Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die Spannungsversorung wieder her.</source>
        <comment>LabelZAVBootloaderforbereitung</comment>
        <translation>Please disconnect the power supply of the ZAV, connect the update cable and restore the power supply.</translation>
    </message>
    <message>
        <source>DANACH auf OK klicken.</source>
        <comment>LabelDanachOK</comment>
        <translation>THEN click OK.</translation>
    </message>
    <message>
        <source>Sie haben eine falsche Datei ausgewählt.</source>
        <comment>LabelFalscheDatei</comment>
        <translation>You have selected a wrong file.</translation>
    </message>
    <message>
        <source>Bitte Updatekabel entfernen und normale Spannungsversorgung wiederherstellen.</source>
        <comment>LabelWiederverbindenNachUpdate</comment>
        <translation>Please remove the update cable and restore the normal power supply.</translation>
    </message>
    <message>
        <source>Das Firmwareupdate wurde erfolgreich durchgeführt.</source>
        <comment>LabelFirmwareupdateErfolgreich</comment>
        <translation>The firmware update was completed successfully.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler beim Firmwareupdate aufgetreten.</source>
        <comment>LabelFirmwareupdateFehlerhaft</comment>
        <translation>An error occurred during the firmware update.</translation>
    </message>
    <message>
        <source>Bitte stellen Sie sicher, dass sich keine Person im Gefahrenbereich der Maschine befindet.</source>
        <comment>LabelHinweisGefahrenbereich</comment>
        <translation>Please make sure that nobody is in the danger zone of the machine.</translation>
    </message>
    <message>
        <source>Wollen Sie die Software wirklich beenden?</source>
        <comment>LabelBeendenFrage</comment>
        <translation>Do you really want to quit the software?</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <comment>LabelFortfahren</comment>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Ist dies korrekt?</source>
        <comment>LabelIstDiesKorrekt</comment>
        <translation>Is this correct?</translation>
    </message>
    <message>
        <source>Soll der Dateiname automatisch eingetragen werden?</source>
        <comment>LabelDateinameAutomatischEintragen</comment>
        <translation>Enter the file name automatically?</translation>
    </message>
    <message>
        <source>Soll der Neustart automatisch durchgeführt werden?</source>
        <comment>LabelFrageResetDurchfueheren</comment>
        <translation>Perform the restart automatically?</translation>
    </message>
    <message>
        <source>Soll eine Justage durchgeführt werden?</source>
        <comment>LabelJustageDurchfuehrenFrage</comment>
        <translation>Perform an adjustment?</translation>
    </message>
    <message>
        <source>Soll ein Protokoll erstellt werden?</source>
        <comment>LabelProtokollErstellenFrage</comment>
        <translation>Create a report?</translation>
    </message>
    <message>
        <source>Soll eine Kailibrierung durchgeführt werden?</source>
        <comment>LabelKalibrierungDurchfuehrenFrage</comment>
        <translation>Perform a calibration?</translation>
    </message>
    <message>
        <source>Soll das Protokoll geöffnet werden?</source>
        <comment>LabelProtokollOeffnenFrage</comment>
        <translation>Open the report?</translation>
    </message>
    <message>
        <source>Soll ein erneutes Firmwareupdate gestartet werden?</source>
        <comment>LabelErneutesUpdateFrage</comment>
        <translation>Start the firmware update again?</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <comment>LabelBenutzerlevel</comment>
        <translation>User level</translation>
    </message>
    <message>
        <source>verbunden</source>
        <comment>LabelVerbunden</comment>
        <translation>connected</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <comment>LabelNichtVerbunden</comment>
        <translation>not connected</translation>
    </message>
    <message>
        <source>min. Wert:</source>
        <comment>LabelMinWert</comment>
        <translation>min. value:</translation>
    </message>
    <message>
        <source>max. Wert:</source>
        <comment>LabelMaxWert</comment>
        <translation>max. value:</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>LabelAus</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <comment>LabelMax</comment>
        <translation>max</translation>
    </message>
    <message>
        <source>keiner</source>
        <comment>LabelKeiner</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>min</source>
        <comment>LabelMin</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahr</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>KW</source>
        <comment>LabelKW</comment>
        <translation>CW</translation>
    </message>
    <message>
        <source>Nummer</source>
        <comment>LabelNummer</comment>
        <translation>Number</translation>
    </message>
    <message>
        <source>[h]</source>
        <comment>LabelStundenEinheit</comment>
        <translation>[h]</translation>
    </message>
    <message>
        <source>Strom [A]</source>
        <comment>LabelStromEinheit</comment>
        <translation>Current [A]</translation>
    </message>
    <message>
        <source>Durchfluss [l/min]</source>
        <comment>LabelDurchflussEinheitLiterProMinute</comment>
        <translation>Flow [l/min]</translation>
    </message>
    <message>
        <source>Eingangsdruck [bar]</source>
        <comment>LabelEingangsdruckEinheitBar</comment>
        <translation>Inlet pressure [bar]</translation>
    </message>
    <message>
        <source>l/min</source>
        <comment>LabelLiterProMinute</comment>
        <translation>l/min</translation>
    </message>
    <message>
        <source>bar</source>
        <comment>LabelBar</comment>
        <translation>bar</translation>
    </message>
    <message>
        <source>l</source>
        <comment>LabelL</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>Bediener</source>
        <comment>LabelBediener</comment>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <comment>LabelEinrichter</comment>
        <translation>Setter</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>LabelService</comment>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <comment>LabelKelmor</comment>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Volumenstromregelung</source>
        <comment>LabelVolumenstromregelung</comment>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>Ausgangsdruckregelung</source>
        <comment>LabelAusgangsdruckregelung</comment>
        <translation>Outlet pressure control</translation>
    </message>
    <message>
        <source>[l]</source>
        <comment>LabelLiterEinheit</comment>
        <translation>[l]</translation>
    </message>
    <message>
        <source>Min. Eing.druck</source>
        <comment>LabelFehlerMinEingangsdruck</comment>
        <translation>Min. inlet pr.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <comment>LabelFehlerMaxEingangsdruck</comment>
        <translation>Max. inlet pr.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <comment>LabelGegendruck</comment>
        <translation>Back pressure</translation>
    </message>
    <message>
        <source>Leckage</source>
        <comment>LabelLeckage</comment>
        <translation>Leakage</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <comment>LabelSensorik</comment>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <comment>LabelUnterspannung</comment>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <comment>LabelUeberspannung</comment>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>LabelParameter</comment>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>LabelTemperatur</comment>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Fluss-Limit</source>
        <comment>LabelFlussLimit</comment>
        <translation>Flow limit</translation>
    </message>
    <message>
        <source>Ventil-Dichtheit</source>
        <comment>LabelVentilDichtheit</comment>
        <translation>Valve tightness</translation>
    </message>
    <message>
        <source>psi</source>
        <comment>LabelPsi</comment>
        <translation>psi</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>LabelGradC</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <comment>LabelGradF</comment>
        <translation>°F</translation>
    </message>
    <message>
        <source>cf/h</source>
        <comment>LabelKubikfussProStunde</comment>
        <translation>cf/h</translation>
    </message>
    <message>
        <source>Durchfluss [cf/h]</source>
        <comment>LabelDurchflussEinheitKubikfussProStunde</comment>
        <translation>Flow [cf/h]</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiter</comment>
        <translation>liters</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahr</comment>
        <translation>liters/year</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeet</comment>
        <translation>cubic feet</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahr</comment>
        <translation>cubic feet/year</translation>
    </message>
    <message>
        <source>cf</source>
        <comment>LabelCF</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>Eingangsdruck [psi]</source>
        <comment>LabelEingangsdruckEinheitPsi</comment>
        <translation>Inlet pressure [psi]</translation>
    </message>
    <message>
        <source>Kalibrierstatus</source>
        <comment>LabelKalibrierstatus</comment>
        <translation>Calibration status</translation>
    </message>
    <message>
        <source>Justagestatus</source>
        <comment>LabelJustagestatus</comment>
        <translation>Adjustment status</translation>
    </message>
    <message>
        <source>Kalibriervorgang aktiv</source>
        <comment>LabelKalibriervorgangAktiv</comment>
        <translation>Calibration in progress</translation>
    </message>
    <message>
        <source>Kalibriervorgang beendet</source>
        <comment>LabelKalibriervorgangBeendet</comment>
        <translation>Calibration finished</translation>
    </message>
    <message>
        <source>Fehler Kalibrierwerte</source>
        <comment>LabelFehlerKalibrierwerte</comment>
        <translation>Calibration values error</translation>
    </message>
    <message>
        <source>Dokument gespeichert</source>
        <comment>LabelDokumentGespeichert</comment>
        <translation>Document saved</translation>
    </message>
    <message>
        <source>Fehler Dokumentausgabe</source>
        <comment>LabelFehlerDokumentausgabe</comment>
        <translation>Document output error</translation>
    </message>
    <message>
        <source>Fehler Kalibrierablauf</source>
        <comment>LabelFehlerKalibrierablauf</comment>
        <translation>Calibration procedure error</translation>
    </message>
    <message>
        <source>Justage gestartet</source>
        <comment>LabelJustageGestartet</comment>
        <translation>Adjustment started</translation>
    </message>
    <message>
        <source>Justage erfolgreich</source>
        <comment>LabelJustageErfolgreich</comment>
        <translation>Adjustment successful</translation>
    </message>
    <message>
        <source>Justage erfolgreich beendet</source>
        <comment>LabelJustageErfolgreichBeendet</comment>
        <translation>Adjustment completed successfully</translation>
    </message>
    <message>
        <source>Justage Fehler</source>
        <comment>LabelJustageFehler</comment>
        <translation>Adjustment error</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>LabelMillisekunde</comment>
        <translation>ms</translation>
    </message>
    <message>
        <source>1x Reinigen</source>
        <comment>Label1Reinigen</comment>
        <translation>1x cleaning</translation>
    </message>
    <message>
        <source>2x Reinigen</source>
        <comment>Label2Reinigen</comment>
        <translation>2x cleaning</translation>
    </message>
    <message>
        <source>Grundstellung</source>
        <comment>LabelGrundstellung</comment>
        <translation>Home position</translation>
    </message>
    <message>
        <source>Spanner schließen</source>
        <comment>LabelSpannerSchiessen</comment>
        <translation>Close clamp</translation>
    </message>
    <message>
        <source>Fräser einschalten</source>
        <comment>LabelFraeserEinschalten</comment>
        <translation>Switch reamer on</translation>
    </message>
    <message>
        <source>Hub Rauf</source>
        <comment>LabelHubRauf</comment>
        <translation>Lift up</translation>
    </message>
    <message>
        <source>Hub Runter</source>
        <comment>LabelHubRunter</comment>
        <translation>Lift down</translation>
    </message>
    <message>
        <source>Fräser ausschalten</source>
        <comment>LabelFraeserAusschalten</comment>
        <translation>Switch reamer off</translation>
    </message>
    <message>
        <source>Fräsen</source>
        <comment>LabelFraesen</comment>
        <translation>Reaming</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>LabelPause</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Spanner öffnen</source>
        <comment>LabelSpannerOeffnen</comment>
        <translation>Open clamp</translation>
    </message>
    <message>
        <source>Pause Zyklusende</source>
        <comment>LabelPauseZyklusende</comment>
        <translation>Pause at end of cycle</translation>
    </message>
    <message>
        <source>Warten &quot;Start reset&quot;</source>
        <comment>LabelWartenKeinStart</comment>
        <translation>Waiting for &quot;Start reset&quot;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <comment>LabelZurueck</comment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Preis/10Liter</source>
        <comment>LabelPreisPro10Liter</comment>
        <translation>Price/10 liters</translation>
    </message>
    <message>
        <source>Preis/10 cf</source>
        <comment>LabelPreisPro10CF</comment>
        <translation>Price/10 cf</translation>
    </message>
    <message>
        <source>0..30 sek.</source>
        <comment>Label0_30Sek</comment>
        <translation>0..30 sec.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStunden</comment>
        <translation>hours</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTage</comment>
        <translation>days</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahre</comment>
        <translation>years</translation>
    </message>
    <message>
        <source>pro 10 Liter</source>
        <comment>LabelPro10Liter</comment>
        <translation>per 10 liters</translation>
    </message>
    <message>
        <source>pro 10 cubic feet</source>
        <comment>LabelPro10CF</comment>
        <translation>per 10 cubic feet</translation>
    </message>
    <message>
        <source>DAV Startverzögerung</source>
        <comment>LabelDAVStartverzoegerung</comment>
        <translation>DAV start delay</translation>
    </message>
    <message>
        <source>DAV schließen</source>
        <comment>LabelDAVSchliessen</comment>
        <translation>Close DAV</translation>
    </message>
    <message>
        <source>DAV geschlossen</source>
        <comment>LabelDAVGeschlossen</comment>
        <translation>DAV closed</translation>
    </message>
    <message>
        <source>DAV öffnen</source>
        <comment>LabelDAVOeffnen</comment>
        <translation>Open DAV</translation>
    </message>
    <message>
        <source>Wartung</source>
        <comment>LabelWartung</comment>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Schalten bei Fehler</source>
        <comment>LabelSchaltenBeiFehler</comment>
        <translation>Switch if error</translation>
    </message>
    <message>
        <source>Schalten bei OK</source>
        <comment>LabelSchaltenBeiOK</comment>
        <translation>Switch if OK</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Konfiguration!</source>
        <comment>LabelFehlerSpeichernKonfiguration</comment>
        <translation>Error saving the configuration!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des ZAV-Backups!</source>
        <comment>LabelFehlerSpeichernZAVBackup</comment>
        <translation>Error saving the ZAV backup!</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der cubic feet pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelCFGasProMinute</comment>
        <translation>Please enter the cubic feet of gas per minute (without ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 cubic feet eingeben</source>
        <comment>LabelGaspreis10CF</comment>
        <translation>Please enter the gas price for 10 cubic feet</translation>
    </message>
    <message>
        <source>Das Flash-Programm konnte nicht gestartet werden:</source>
        <comment>LabelFlashtoolNichtGestartet</comment>
        <translation>The flash program could not be started:</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird gerade vom Flash-Programm des Firmwareupdates benutzt.</source>
        <comment>LabelPortBeimFlashtool</comment>
        <translation>The port is in use by the flash program of the firmware update.</translation>
    </message>
    <message>
        <source>Die Logdatei konnte nicht geladen werden.</source>
        <comment>LabelLogdateiLadenFehler</comment>
        <translation>The log file could not be loaded.</translation>
    </message>
    <message>
        <source>Der Monitoringbericht konnte nicht erstellt werden.</source>
        <comment>LabelMonitoringberichtFehler</comment>
        <translation>The monitoring report could not be created.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <comment>LabelLogdateiNichtLesbar</comment>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeile:</source>
        <comment>LabelLogdateiZeileFehlerhaft</comment>
        <translation>Faulty line:</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <comment>LabelLogdateiZuGross</comment>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <comment>LabelDialogSpeichern</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <comment>LabelDialogOeffnen</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <comment>LabelDialogAuswaehlen</comment>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>LabelDialogAbbrechen</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ordner</source>
        <comment>LabelDateitypOrdner</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Datei</source>
        <comment>LabelDateitypDatei</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <comment>LabelDateitypEndung</comment>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>Der Name enthält ein unsichtbares Steuer- oder Formatzeichen (z. B. Zeilenumbruch, Tabulator oder Schreibrichtungszeichen).</source>
        <comment>LabelNameSteuerzeichen</comment>
        <translation>The name contains an invisible control or format character (such as a line break, a tab or a text-direction mark).</translation>
    </message>
    <message>
        <source>Der Name enthält eines dieser Zeichen: %1</source>
        <comment>LabelNameSonderzeichen</comment>
        <translation>The name contains one of these characters: %1</translation>
    </message>
    <message>
        <source>Der Name besteht nur aus Leerzeichen oder Punkten.</source>
        <comment>LabelNameNurPunkte</comment>
        <translation>The name consists only of blanks or dots.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <comment>LabelNameZuLang</comment>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Eine Datei oder ein Ordner dieses Namens existiert bereits.</source>
        <comment>LabelNameVorhanden</comment>
        <translation>A file or folder of this name exists already.</translation>
    </message>
    <message>
        <source>Der Name konnte nicht vergeben werden.</source>
        <comment>LabelNameNichtVergeben</comment>
        <translation>This name could not be given.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das die Datei öffnen kann. Sie ist gespeichert im Ordner:</source>
        <comment>LabelKeinProgrammZumOeffnen</comment>
        <translation>No program was found that can open the file. It is saved in the folder:</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen %1 und %2 liegen.</source>
        <comment>LabelWertBereich</comment>
        <translation>The value must be between %1 and %2.</translation>
    </message>
    <message>
        <source>Der Wert hat zu viele Nachkommastellen (höchstens %1).</source>
        <comment>LabelWertNachkommastellen</comment>
        <translation>The value has too many decimal places (at most %1).</translation>
    </message>
    <message>
        <source>Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).</source>
        <comment>LabelIPAdresseUngueltig</comment>
        <translation>This is not a valid IP address (example: 192.168.0.10).</translation>
    </message>
    <message>
        <source>Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).</source>
        <comment>LabelSubnetzmaskeUngueltig</comment>
        <translation>This is not a valid subnet mask (example: 255.255.255.0).</translation>
    </message>
    <message>
        <source>Der Name der Gasart darf nicht leer sein.</source>
        <comment>LabelGasnameLeer</comment>
        <translation>The name of the gas type must not be empty.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang (höchstens %1 Zeichen).</source>
        <comment>LabelGasnameZuLang</comment>
        <translation>The name is too long (at most %1 characters).</translation>
    </message>
    <message>
        <source>Diese Zeichen kann der ZAV nicht speichern: %1</source>
        <comment>LabelGasnameZeichen</comment>
        <translation>The ZAV cannot store these characters: %1</translation>
    </message>
    <message>
        <source>Der Name darf &quot;err&quot; nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.</source>
        <comment>LabelGasnameWortErr</comment>
        <translation>The name must not contain &quot;err&quot; as a word of its own: the ZAV uses it to mark its error messages.</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEins</comment>
        <translation>liter</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEinige</comment>
        <translation>liters</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterBruch</comment>
        <translation>liters</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEins</comment>
        <translation>liter/year</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEinige</comment>
        <translation>liters/year</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrBruch</comment>
        <translation>liters/year</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <comment>LabelCubicFeetEins</comment>
        <translation>cubic foot</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetEinige</comment>
        <translation>cubic feet</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetBruch</comment>
        <translation>cubic feet</translation>
    </message>
    <message>
        <source>cubic foot/Jahr</source>
        <comment>LabelCubicFeetProJahrEins</comment>
        <translation>cubic foot/year</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrEinige</comment>
        <translation>cubic feet/year</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrBruch</comment>
        <translation>cubic feet/year</translation>
    </message>
    <message>
        <source>Stunde</source>
        <comment>LabelStundenEins</comment>
        <translation>hour</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenEinige</comment>
        <translation>hours</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenBruch</comment>
        <translation>hours</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>LabelTageEins</comment>
        <translation>day</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageEinige</comment>
        <translation>days</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageBruch</comment>
        <translation>days</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahreEins</comment>
        <translation>year</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreEinige</comment>
        <translation>years</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreBruch</comment>
        <translation>years</translation>
    </message>
    <message>
        <source>B</source>
        <comment>LabelByte</comment>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>TFrameBenutzerlogin</name>
    <message>
        <source>Bediener</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <translation>Setter</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Einrichter Passwort ändern</source>
        <translation>Change setter password</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungen</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>DWU</source>
        <translation>DWU</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenDWU</name>
    <message>
        <source>Reinigungen</source>
        <translation>Cleanings</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Endschalter</source>
        <translation>Limit switches</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenEndschalter</name>
    <message>
        <source>Hub Unten</source>
        <translation>Lift at bottom</translation>
    </message>
    <message>
        <source>Spannen Offen</source>
        <translation>Clamp open</translation>
    </message>
    <message>
        <source>Spannen Zu</source>
        <translation>Clamp closed</translation>
    </message>
    <message>
        <source>Hub Oben</source>
        <translation>Lift at top</translation>
    </message>
    <message>
        <source>Drehkontrolle</source>
        <translation>Rotation check</translation>
    </message>
    <message>
        <source>DAV Start</source>
        <translation>DAV start</translation>
    </message>
    <message>
        <source>DAV Zu</source>
        <translation>DAV closed</translation>
    </message>
    <message>
        <source>DAV Offen</source>
        <translation>DAV open</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenWartung</name>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Spannen</source>
        <translation>Clamp</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>DAV</source>
        <translation>DAV</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errors</translation>
    </message>
</context>
<context>
    <name>TFrameDWUHome</name>
    <message>
        <source>Statemachine</source>
        <translation>State machine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zyklen i.O.</source>
        <translation>Cycles OK</translation>
    </message>
    <message>
        <source>Zyklen n.i.O.</source>
        <translation>Cycles NOK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Draht schneiden</source>
        <translation>Cut wire</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>TFrameDWUTiming</name>
    <message>
        <source>Fräszeit</source>
        <translation>Milling time</translation>
    </message>
    <message>
        <source>Pausenzeit</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>DAV Startdelay</source>
        <translation>DAV start delay</translation>
    </message>
</context>
<context>
    <name>TFrameDWUVerbindung</name>
    <message>
        <source>serielle Schnittstelle (COM-Port)</source>
        <translation>serial interface (COM port)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>scan...</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>COM port</translation>
    </message>
</context>
<context>
    <name>TFrameEinstellungen</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modules</translation>
    </message>
</context>
<context>
    <name>TFrameGeraeteauswahl</name>
    <message>
        <source>ZAV</source>
        <translation>ZAV</translation>
    </message>
    <message>
        <source>DWU</source>
        <translation>DWU</translation>
    </message>
    <message>
        <source>QYN</source>
        <translation>QYN</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>User login</translation>
    </message>
</context>
<context>
    <name>TFrameHinweis</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TFrameModule</name>
    <message>
        <source>ZAV</source>
        <translation>ZAV</translation>
    </message>
    <message>
        <source>DWU</source>
        <translation>DWU</translation>
    </message>
    <message>
        <source>QYN</source>
        <translation>QYN</translation>
    </message>
</context>
<context>
    <name>TFrameNavigation</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <translation>User level</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TFrameQYNDatumUhrzeit</name>
    <message>
        <source>Computeruhr</source>
        <translation>Computer clock</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>TFrameQYNEinstellungen</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Prozessdaten Anzeige</source>
        <translation>Process data display</translation>
    </message>
    <message>
        <source>Service Intervalle</source>
        <translation>Service intervals</translation>
    </message>
    <message>
        <source>Signalbeschreibung IO</source>
        <translation>Signal description IO</translation>
    </message>
    <message>
        <source>Jobliste eBox</source>
        <translation>Job list eBox</translation>
    </message>
    <message>
        <source>Jobdatei Editor</source>
        <translation>Job file editor</translation>
    </message>
    <message>
        <source>Signalbeschreibung Dig IO</source>
        <translation>Signal description dig. IO</translation>
    </message>
</context>
<context>
    <name>TFrameQYNHome</name>
    <message>
        <source>System Info</source>
        <translation>System info</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Log files</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Signalstatus</source>
        <translation>Signal status</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <translation>Job window</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>verbinden/trennen</source>
        <translation>connect/disconnect</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFenster</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Editieren</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Sollwert: </source>
        <translation>Set value: </translation>
    </message>
    <message>
        <source>Istwert:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Wire speed from bus</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Heißdraht</source>
        <translation>Hot wire</translation>
    </message>
    <message>
        <source>vom Bus</source>
        <translation>from bus</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Motorströme</source>
        <translation>Motor currents</translation>
    </message>
    <message>
        <source>M1:</source>
        <translation>M1:</translation>
    </message>
    <message>
        <source>M2:</source>
        <translation>M2:</translation>
    </message>
    <message>
        <source>Job Nr.</source>
        <translation>Job no.</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>2:</source>
        <translation>2:</translation>
    </message>
    <message>
        <source>Zeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Frontdrive</source>
        <translation>Front drive</translation>
    </message>
    <message>
        <source>Reardrive</source>
        <translation>Rear drive</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Pre-warning</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterFoerderbetrieb</name>
    <message>
        <source>Drahtgeschwindigkeit</source>
        <translation>Wire speed</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Wire speed from bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterHeissdraht</name>
    <message>
        <source>Sollwert Strom</source>
        <translation>Current set value</translation>
    </message>
    <message>
        <source>Heißdraht vom Bus</source>
        <translation>Hot wire from bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterRueckzug</name>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterStickout</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterToleranzen</name>
    <message>
        <source>Toleranz 1</source>
        <translation>Tolerance 1</translation>
    </message>
    <message>
        <source>Toleranz 2</source>
        <translation>Tolerance 2</translation>
    </message>
    <message>
        <source>Ausblendezeit</source>
        <translation>Blanking time</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterWarnungen</name>
    <message>
        <source>Motorstrom Vorwarnung Frontdrive</source>
        <translation>Motor current pre-warning front drive</translation>
    </message>
    <message>
        <source>Motorstrom Störung Frontdrive</source>
        <translation>Motor current fault front drive</translation>
    </message>
    <message>
        <source>Motorstrom Vorwarnung Reardrive</source>
        <translation>Motor current pre-warning rear drive</translation>
    </message>
    <message>
        <source>Motorstrom Störung Reardrive</source>
        <translation>Motor current fault rear drive</translation>
    </message>
    <message>
        <source>Messungen für Mittelwert</source>
        <translation>Measurements for average</translation>
    </message>
</context>
<context>
    <name>TFrameQYNMonitoring</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalle</name>
    <message>
        <source>Betriebsstunden [h]</source>
        <translation>Operating hours [h]</translation>
    </message>
    <message>
        <source>Förderzeit [h]</source>
        <translation>Feed time [h]</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Fördermenge [m]</source>
        <translation>Feed quantity [m]</translation>
    </message>
    <message>
        <source>Vorgabe:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Current:</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalleWerte</name>
    <message>
        <source>Vorgabe</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ein/Aus</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Meldungstext</source>
        <translation>Message text</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystem</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Datum Uhrzeit</source>
        <translation>Date time</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Geräte-Typ</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation>Connection type</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystemInfo</name>
    <message>
        <source>System Info</source>
        <translation>System info</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Error memory</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Error log</translation>
    </message>
</context>
<context>
    <name>TFrameSprache</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Current language</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAmortisationsrechner</name>
    <message>
        <source>Amortisationsrechner ZAV2</source>
        <translation>Payback calculator ZAV2</translation>
    </message>
    <message>
        <source>Stunden pro Schicht</source>
        <translation>Hours per shift</translation>
    </message>
    <message>
        <source>Arbeitstage pro Jahr</source>
        <translation>Working days per year</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Gas used</translation>
    </message>
    <message>
        <source>Gaspreis</source>
        <translation>Gas price</translation>
    </message>
    <message>
        <source>Roboter pro Schicht</source>
        <translation>Robots per shift</translation>
    </message>
    <message>
        <source>1 Schicht</source>
        <translation>1 shift</translation>
    </message>
    <message>
        <source>2 Schicht</source>
        <translation>2 shifts</translation>
    </message>
    <message>
        <source>3 Schicht</source>
        <translation>3 shifts</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investment</translation>
    </message>
    <message>
        <source>Gaskosten</source>
        <translation>Gas cost</translation>
    </message>
    <message>
        <source>Gaseinsparung</source>
        <translation>Gas saving</translation>
    </message>
    <message>
        <source>Gaseinsparung pro Jahr</source>
        <translation>Gas saving per year</translation>
    </message>
    <message>
        <source>Einsparung pro Jahr</source>
        <translation>Saving per year</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Payback</translation>
    </message>
    <message>
        <source>Anteil CO2</source>
        <translation>CO2 share</translation>
    </message>
    <message>
        <source>Einsparung CO2 pro Jahr</source>
        <translation>CO2 saving per year</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be created.</translation>
    </message>
    <message>
        <source>Amortisation speichern</source>
        <translation>Save payback report</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Stunden/Schicht</source>
        <translation>Hours/shift</translation>
    </message>
    <message>
        <source>Arbeitstage/Jahr</source>
        <translation>Work days/year</translation>
    </message>
    <message>
        <source>Gas/Minute</source>
        <translation>Gas/minute</translation>
    </message>
    <message>
        <source>Roboter/Schicht</source>
        <translation>Robots/shift</translation>
    </message>
    <message>
        <source>Gas/Jahr</source>
        <translation>Gas/year</translation>
    </message>
    <message>
        <source>Gaskosten/Jahr</source>
        <translation>Gas cost/year</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>1-Schicht:</source>
        <translation>1 shift:</translation>
    </message>
    <message>
        <source>2-Schicht:</source>
        <translation>2 shifts:</translation>
    </message>
    <message>
        <source>3-Schicht:</source>
        <translation>3 shifts:</translation>
    </message>
    <message>
        <source>Einsparung:</source>
        <translation>Saving:</translation>
    </message>
    <message>
        <source>Einsparung/Jahr:</source>
        <translation>Saving/year:</translation>
    </message>
    <message>
        <source>Amortisation [Jahre]:</source>
        <translation>Payback [years]:</translation>
    </message>
    <message>
        <source>Gaseinsparung/Jahr:</source>
        <translation>Gas saved/year:</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>The report could not be saved.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAusgangsstaudruck</name>
    <message>
        <source>Solldruck</source>
        <translation>Set pressure</translation>
    </message>
</context>
<context>
    <name>TFrameZAVBetriebsdaten</name>
    <message>
        <source>PowerCycles</source>
        <translation>Power cycles</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>Normalspannung</source>
        <translation>Normal voltage</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <source>Flussregelung</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>Druckregelung</source>
        <translation>Pressure control</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Gas used</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Gasverbrauchsmessung</source>
        <translation>Gas consumption measurement</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Liter bei Start:</source>
        <translation>Litres at start:</translation>
    </message>
    <message>
        <source>Verbrauch ab Start [l]:</source>
        <translation>Used since start [l]:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVDurchfluss</name>
    <message>
        <source>Basis-Fluss</source>
        <translation>Base flow</translation>
    </message>
    <message>
        <source>+1 l/min</source>
        <translation>+1 l/min</translation>
    </message>
    <message>
        <source>-1 l/min</source>
        <translation>-1 l/min</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungen</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ZAV</source>
        <translation>ZAV</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Relaisbox</source>
        <translation>Relay box</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Payback</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenMonitoring</name>
    <message>
        <source>Ablageordner</source>
        <translation>Storage folder</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>metrisch</source>
        <translation>metric</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperial</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenZAV</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Einrichterpasswort ändern (Gerät)</source>
        <translation>Change setter password (device)</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <translation>Base flow</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <translation>Set pressure</translation>
    </message>
    <message>
        <source>Gasarten</source>
        <translation>Gas types</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <translation>Shunt type</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Gas-Fluss DR</source>
        <translation>Pre/post gas flow</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehler</name>
    <message>
        <source>Min. Eing.druck</source>
        <translation>Min. inlet pr.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <translation>Max. inlet pr.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <translation>Back pressure</translation>
    </message>
    <message>
        <source>Leckage</source>
        <translation>Leakage</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Flusslimit</source>
        <translation>Flow limit</translation>
    </message>
    <message>
        <source>Messshunt</source>
        <translation>Meas. shunt</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehlerspeicher</name>
    <message>
        <source>Fehler %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>vor</source>
        <translation>elapsed:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFlussOffset</name>
    <message>
        <source>Fluss Offset bei Maximum</source>
        <translation>Flow offset at maximum</translation>
    </message>
    <message>
        <source>+1 l/min</source>
        <translation>+1 l/min</translation>
    </message>
    <message>
        <source>-1 l/min</source>
        <translation>-1 l/min</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasFlussDR</name>
    <message>
        <source>Gas-Fluss in Druckregelung</source>
        <translation>Gas flow in pressure control</translation>
    </message>
    <message>
        <source>+1 l/min</source>
        <translation>+1 l/min</translation>
    </message>
    <message>
        <source>-1 l/min</source>
        <translation>-1 l/min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasart</name>
    <message>
        <source>Gas %1</source>
        <translation>Gas %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurieren</name>
    <message>
        <source>Gas %1</source>
        <translation>Gas %1</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurierenWerte</name>
    <message>
        <source>Gasname</source>
        <translation>Gas name</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Änderbar</source>
        <translation>Editable</translation>
    </message>
</context>
<context>
    <name>TFrameZAVHome</name>
    <message>
        <source>Seriell</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System-Info</source>
        <translation>System info</translation>
    </message>
    <message>
        <source>Ein / Aus</source>
        <translation>On / Off</translation>
    </message>
    <message>
        <source>Gasart</source>
        <translation>Gas type</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>TFrameZAVKalibrierung</name>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be created.</translation>
    </message>
    <message>
        <source>Kundendaten</source>
        <translation>Customer data</translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Anwender</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ablageordner</source>
        <translation>Storage folder</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Customer service</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TFrameZAVMonitoring</name>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Log Start</source>
        <translation>Log Start</translation>
    </message>
    <message>
        <source>Log Stop</source>
        <translation>Log Stop</translation>
    </message>
    <message>
        <source>Log Speichern</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Log Laden</source>
        <translation>Load log</translation>
    </message>
    <message>
        <source>+1 l/min</source>
        <translation>+1 l/min</translation>
    </message>
    <message>
        <source>-1 l/min</source>
        <translation>-1 l/min</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <translation>Base flow</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Verbrauchte Gasmenge</source>
        <translation>Gas consumed</translation>
    </message>
    <message>
        <source>Eingangsdruck</source>
        <translation>Inlet pressure</translation>
    </message>
    <message>
        <source>Durchschnittlicher Gasfluss</source>
        <translation>Average gas flow</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Log name</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <translation>Date / time</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>gültig für Eingangsdruck 1-6 bar</source>
        <translation>valid for inlet pressure 1-6 bar</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be created.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVRelaisbox</name>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>TFrameZAVShunttyp</name>
    <message>
        <source>Shunttyp %1</source>
        <translation>Shunt type %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVSpracheGeraet</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Current language</translation>
    </message>
</context>
<context>
    <name>TFrameZAVStatus</name>
    <message>
        <source>Eingangsdruck</source>
        <translation>Inlet pressure</translation>
    </message>
    <message>
        <source>Ausgangsdruck</source>
        <translation>Outlet pressure</translation>
    </message>
    <message>
        <source>Schweißstrom</source>
        <translation>Welding current</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Error memory</translation>
    </message>
    <message>
        <source>Versorgungsspannung</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
</context>
<context>
    <name>TFrameZAVSystemInfo</name>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Geräteseriennummer</source>
        <translation>Device serial number</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Operating data</translation>
    </message>
</context>
<context>
    <name>TFrameZAVTyp</name>
    <message>
        <source>ZAV2</source>
        <translation>ZAV2</translation>
    </message>
    <message>
        <source>ZAV2Net</source>
        <translation>ZAV2Net</translation>
    </message>
</context>
<context>
    <name>TFrameZAVUpdate</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Update Status</source>
        <translation>Update status</translation>
    </message>
    <message>
        <source>ZAV-Firmware</source>
        <translation>ZAV firmware</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVentilfrequenz</name>
    <message>
        <source>Ventilfrequenz</source>
        <translation>Valve frequency</translation>
    </message>
    <message>
        <source>+1 Hz</source>
        <translation>+1 Hz</translation>
    </message>
    <message>
        <source>-1 Hz</source>
        <translation>-1 Hz</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVerbindung</name>
    <message>
        <source>Serielle Schnittstelle (COM-Port)</source>
        <translation>Serial interface (COM port)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>scan...</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>COM port</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVerbindungseinstellung</name>
    <message>
        <source>Can Open Baudrate</source>
        <translation>CANopen baud rate</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Subnetzmaske</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Can Node ID</source>
        <translation>CAN node ID</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
</context>
<context>
    <name>TIniDatei</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>Der Einstellungsordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The settings folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>kein lesbarer Text</source>
        <translation>no readable text</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gelesen und bleibt, wie sie ist.</source>
        <translation>The file &quot;%1&quot; was not read and is left as it is.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Gas · Draht · Brennerreinigung</source>
        <translation>Gas · Wire · Torch care</translation>
    </message>
    <message>
        <source>Logdatei laden</source>
        <translation>Load log file</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Log files</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>TZAVSollwertSeite</name>
    <message>
        <source>Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet.</source>
        <translation>These settings are metric because the ZAV works with metric units internally.</translation>
    </message>
</context>
<context>
    <name>ZAVDateiformat</name>
    <message>
        <source>Abschnitt [%1] fehlt</source>
        <translation>Section [%1] is missing</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>keine Zahl: &quot;%1&quot;</source>
        <translation>not a number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 außerhalb von %2..%3</source>
        <translation>%1 outside %2..%3</translation>
    </message>
    <message>
        <source>Gasname zu lang (%1 Zeichen, höchstens %2): &quot;%3&quot;</source>
        <translation>Gas name too long (%1 characters, at most %2): &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Gasname leer</source>
        <translation>Gas name empty</translation>
    </message>
    <message>
        <source>Gasname mit Steuerzeichen</source>
        <translation>Gas name with control characters</translation>
    </message>
    <message>
        <source>Gasname mit Zeichen außerhalb von Latin-1: &quot;%1&quot;</source>
        <translation>Gas name with characters outside Latin-1: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasname mit dem Wort &quot;err&quot;: &quot;%1&quot;</source>
        <translation>Gas name with the word &quot;err&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasfaktor %1 außerhalb von %2..%3</source>
        <translation>Gas factor %1 outside %2..%3</translation>
    </message>
    <message>
        <source>Adresse ungültig: &quot;%1&quot;</source>
        <translation>Invalid address: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 nicht in Zehntel bar</source>
        <translation>%1 not in tenths of a bar</translation>
    </message>
    <message>
        <source>Sprache %1 kennt das Gerät nicht (1, 2 oder 5)</source>
        <translation>Language %1 is unknown to the device (1, 2 or 5)</translation>
    </message>
    <message>
        <source>Gerätepasswort außerhalb des Bereichs</source>
        <translation>Device password out of range</translation>
    </message>
</context>
<context>
    <name>ZAVServiceDateien</name>
    <message>
        <source>Konfiguration der Gasarten laden</source>
        <translation>Load gas type configuration</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten speichern</source>
        <translation>Save gas type configuration</translation>
    </message>
    <message>
        <source>ZAV-Konfiguration laden</source>
        <translation>Load ZAV configuration</translation>
    </message>
    <message>
        <source>Backup der ZAV-Konfiguration speichern</source>
        <translation>Save ZAV configuration backup</translation>
    </message>
    <message>
        <source>Gasarten (*.gas)</source>
        <translation>Gas types (*.gas)</translation>
    </message>
    <message>
        <source>ZAV Backup (*.zav)</source>
        <translation>ZAV backup (*.zav)</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>ZAVVerbindung</name>
    <message>
        <source>%1 ist keine IPv4-Adresse</source>
        <translation>%1 is not an IPv4 address</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden mit %1</source>
        <translation>Timeout while connecting to %1</translation>
    </message>
</context>
</TS>
