<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>BefehlDWU</name>
    <message>
        <source>Bitte das Hub-Timeout in ms eingeben:</source>
        <translation>Inserire il timeout di sollevamento in ms:</translation>
    </message>
</context>
<context>
    <name>SeriellePorts</name>
    <message>
        <source>Nr. %1</source>
        <translation>N. %1</translation>
    </message>
    <message>
        <source>Schnittstelle Nr. %1 ist keinem Gerät zugeordnet (Adapter nicht angeschlossen?)</source>
        <translation>L&apos;interfaccia n. %1 non è assegnata a nessun dispositivo (adattatore non collegato?)</translation>
    </message>
    <message>
        <source>%1 ist nicht vorhanden</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>Keine Berechtigung für %1: Zugriff haben Mitglieder der Gruppe &quot;%2&quot; (sudo usermod -aG %2 &lt;Benutzer&gt;, danach neu anmelden)</source>
        <translation>Nessuna autorizzazione per %1: hanno accesso i membri del gruppo &quot;%2&quot; (sudo usermod -aG %2 &lt;utente&gt;, poi accedere di nuovo)</translation>
    </message>
    <message>
        <source>%1 wird bereits von einem anderen Programm benutzt</source>
        <translation>%1 è già in uso da parte di un altro programma</translation>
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
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <comment>LabelEinstellungen</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sprache</source>
        <comment>LabelSprache</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <comment>LabelSystem</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <comment>LabelDatumUhrzeit</comment>
        <translation>Data / ora</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <comment>LabelJobfenster</comment>
        <translation>Finestra job</translation>
    </message>
    <message>
        <source>System Info</source>
        <comment>LabelSystemInfo</comment>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>Serviceintervalle</source>
        <comment>LabelServiceintervalle</comment>
        <translation>Intervalli di manutenzione</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <comment>LabelBetriebsdaten</comment>
        <translation>Dati di esercizio</translation>
    </message>
    <message>
        <source>Förderzeit</source>
        <comment>LabelFoerderzeit</comment>
        <translation>Tempo di avanzamento</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <comment>LabelZyklen</comment>
        <translation>Cicli</translation>
    </message>
    <message>
        <source>Fördermenge</source>
        <comment>LabelFoerdermenge</comment>
        <translation>Quantità alimentata</translation>
    </message>
    <message>
        <source>Geräteauswahl</source>
        <comment>LabelGeraeteauswahl</comment>
        <translation>Selezione dispositivo</translation>
    </message>
    <message>
        <source>Softwaremodule</source>
        <comment>LabelModule</comment>
        <translation>Moduli software</translation>
    </message>
    <message>
        <source>Typauswahl</source>
        <comment>LabelTyp</comment>
        <translation>Selezione tipo</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <comment>LabelVerbindung</comment>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <comment>LabelSollflussGrundkennlinie</comment>
        <translation>Flusso base</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>LabelStatus</comment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Gasart auswählen</source>
        <comment>LabelGasartAuswaehlen</comment>
        <translation>Seleziona tipo di gas</translation>
    </message>
    <message>
        <source>Gasarten konfigurieren</source>
        <comment>LabelGasartenKonfigurieren</comment>
        <translation>Configura tipi di gas</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>LabelFehler</comment>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Geräte-Sprache</source>
        <comment>LabelGeraeteSprache</comment>
        <translation>Lingua del dispositivo</translation>
    </message>
    <message>
        <source>Ventilfrequenz</source>
        <comment>LabelVentilfrequenz</comment>
        <translation>Frequenza valvola</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <comment>LabelAusgangsstaudruck</comment>
        <translation>Pressione nominale</translation>
    </message>
    <message>
        <source>Fluss Offset</source>
        <comment>LabelFlussOffset</comment>
        <translation>Offset flusso</translation>
    </message>
    <message>
        <source>Verbindungeseinstellung ZAV</source>
        <comment>LabelVerbindungseinstellungZAV</comment>
        <translation>Impostazioni connessione ZAV</translation>
    </message>
    <message>
        <source>Einstellungen ZAV</source>
        <comment>LabelEinstellungenZAV</comment>
        <translation>Impostazioni ZAV</translation>
    </message>
    <message>
        <source>Einstellungen Software</source>
        <comment>LabelEinstellungenSoftware</comment>
        <translation>Impostazioni software</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <comment>LabelShunttyp</comment>
        <translation>Tipo di shunt</translation>
    </message>
    <message>
        <source>Einstellungen Monitoring</source>
        <comment>LabelEinstellungenMonitoring</comment>
        <translation>Impostazioni monitoraggio</translation>
    </message>
    <message>
        <source>Gas</source>
        <comment>LabelGas</comment>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <comment>LabelFehlerspeicher</comment>
        <translation>Memoria errori</translation>
    </message>
    <message>
        <source>Amortisationsrechner</source>
        <comment>LabelAmortisationsrechner</comment>
        <translation>Calcolo dell&apos;ammortamento</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <comment>LabelBetriebsstunden</comment>
        <translation>Ore di esercizio</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <comment>LabelKalibrierung</comment>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>LabelTiming</comment>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Einstellungen DWU</source>
        <comment>LabelEinstellungenDWU</comment>
        <translation>Impostazioni DWU</translation>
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
        <translation>Impostazioni manutenzione DWU</translation>
    </message>
    <message>
        <source>Einstellungen DWU Endschalter</source>
        <comment>LabelEinstellungenDWUEndschalter</comment>
        <translation>Impostazioni finecorsa DWU</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox</source>
        <comment>LabelEinstellungenRelaisbox</comment>
        <translation>Impostazioni box relè</translation>
    </message>
    <message>
        <source>Gas-Fluss in Druckregelung (Vor- und Nachströmen)</source>
        <comment>LabelGasFlussDR</comment>
        <translation>Flusso gas in regolazione di pressione (pre-gas e post-gas)</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <comment>LabelFirmwareupdate</comment>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox Konfiguration</source>
        <comment>LabelEinstellungenRelaisboxFehlerkonfiguration</comment>
        <translation>Impostazioni configurazione box relè</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 2 eingeben</source>
        <comment>LabelPasswortBenutzer2</comment>
        <translation>Inserire la password per il livello utente 2</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1</comment>
        <translation>Inserire la password per il livello utente 1</translation>
    </message>
    <message>
        <source>Bitte altes Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1alt</comment>
        <translation>Inserire la vecchia password per il livello utente 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1neu</comment>
        <translation>Inserire la nuova password per il livello utente 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 erneut eingeben</source>
        <comment>LabelPasswortBenutzer1neuErneut</comment>
        <translation>Inserire di nuovo la nuova password per il livello utente 1</translation>
    </message>
    <message>
        <source>Bitte Drahtgeschwindigkeit eingeben [m/min]</source>
        <comment>LabelDrahtgeschwindigkeitEingeben</comment>
        <translation>Inserire la velocità del filo [m/min]</translation>
    </message>
    <message>
        <source>Bitte Strom für Heißdraht eingeben [A]</source>
        <comment>LabelStromHeissdrahtEingeben</comment>
        <translation>Inserire la corrente del filo caldo [A]</translation>
    </message>
    <message>
        <source>Bitte Pausenzeit eingeben [ms]</source>
        <comment>LabelPauseEingabe</comment>
        <translation>Inserire il tempo di pausa [ms]</translation>
    </message>
    <message>
        <source>Bitte Länge eingeben [mm]</source>
        <comment>LabelLaengeEingeben</comment>
        <translation>Inserire la lunghezza [mm]</translation>
    </message>
    <message>
        <source>Bitte Toleranz eingeben [%]</source>
        <comment>LabelToleranzeingeben</comment>
        <translation>Inserire la tolleranza [%]</translation>
    </message>
    <message>
        <source>Bitte Ausblendezeit eingeben [ms]</source>
        <comment>LabelAusblendezeitEingeben</comment>
        <translation>Inserire il tempo di mascheramento [ms]</translation>
    </message>
    <message>
        <source>Bitte Motorstrom eingeben [A]</source>
        <comment>LabelMotorstromEingeben</comment>
        <translation>Inserire la corrente del motore [A]</translation>
    </message>
    <message>
        <source>Bitte Anzahl für Mittelwertbildungen eingeben</source>
        <comment>LabelMittelwertEingeben</comment>
        <translation>Inserire il numero di valori per il calcolo della media</translation>
    </message>
    <message>
        <source>Bitte Betriebsstunden eingeben [h]</source>
        <comment>LabelBetriebsstundenEingeben</comment>
        <translation>Inserire le ore di esercizio [h]</translation>
    </message>
    <message>
        <source>Bitte Förderzeit eingeben [h]</source>
        <comment>LabelFoerderzeitEingeben</comment>
        <translation>Inserire il tempo di avanzamento [h]</translation>
    </message>
    <message>
        <source>Bitte Zyklen eingeben</source>
        <comment>LabelZyklenEingeben</comment>
        <translation>Inserire i cicli</translation>
    </message>
    <message>
        <source>Bitte Fördermenge eingeben [m]</source>
        <comment>LabelFoerdermengeEingeben</comment>
        <translation>Inserire la quantità alimentata [m]</translation>
    </message>
    <message>
        <source>Bitte Meldungstext eingeben</source>
        <comment>LabelMeldungEingeben</comment>
        <translation>Inserire il testo del messaggio</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <comment>LabelIPAdresseEingeben</comment>
        <translation>Inserire indirizzo IP</translation>
    </message>
    <message>
        <source>Bitte den Faktor für die Gasart eingeben</source>
        <comment>LabelGasartfaktorEingeben</comment>
        <translation>Inserire il fattore per il tipo di gas</translation>
    </message>
    <message>
        <source>Bitte den Namen für die Gasart eingeben</source>
        <comment>LabelGasartnameEingeben</comment>
        <translation>Inserire il nome per il tipo di gas</translation>
    </message>
    <message>
        <source>Bitte die Ventilfrequenz eingeben [Hz]</source>
        <comment>LabelVentilfrequenzEingeben</comment>
        <translation>Inserire la frequenza della valvola [Hz]</translation>
    </message>
    <message>
        <source>Bitte den Ausgangsstaudruck eingeben [bar]</source>
        <comment>LabelAusgangsstaudruckEingeben</comment>
        <translation>Inserire la contropressione in uscita [bar]</translation>
    </message>
    <message>
        <source>Bitte den Fluss Offset bei Maximum eingeben [l/min]</source>
        <comment>LabelFlussOffsetEingeben</comment>
        <translation>Inserire l&apos;offset del flusso al massimo [l/min]</translation>
    </message>
    <message>
        <source>Bitte Wert für Sollfluss Grundkennlinie eingeben [l/min]</source>
        <comment>LabelDurchflussEingeben</comment>
        <translation>Inserire il flusso nominale della curva base [l/min]</translation>
    </message>
    <message>
        <source>Bitte die Can Open Node ID eingeben</source>
        <comment>LabelCanOpenIDEingeben</comment>
        <translation>Inserire l&apos;ID nodo CANopen</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 3 eingeben</source>
        <comment>LabelPasswortBenutzer3</comment>
        <translation>Inserire la password per il livello utente 3</translation>
    </message>
    <message>
        <source>Bitte Dateiname für Monitoring angeben</source>
        <comment>LabelDateinameMonitoring</comment>
        <translation>Indicare il nome del file per il monitoraggio</translation>
    </message>
    <message>
        <source>Bitte die Schweißzeit (Stunden) pro Schicht eingeben</source>
        <comment>LabelStundenProSchicht</comment>
        <translation>Inserire il tempo di saldatura (ore) per turno</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Arbeitstage pro Jahr eingeben</source>
        <comment>LabelArbeitstageProJahr</comment>
        <translation>Inserire il numero di giorni lavorativi all&apos;anno</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Liter Gas pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelLiterGasProMinute</comment>
        <translation>Inserire i litri di gas al minuto (senza ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 Liter eingeben</source>
        <comment>LabelGaspreis10Liter</comment>
        <translation>Inserire il prezzo del gas per 10 litri</translation>
    </message>
    <message>
        <source>Bitte die Höhe des Investments eingeben</source>
        <comment>LabelInvestment</comment>
        <translation>Inserire l&apos;importo dell&apos;investimento</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 1-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter1Schicht</comment>
        <translation>Inserire il numero di robot in funzionamento a 1 turno</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 2-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter2Schicht</comment>
        <translation>Inserire il numero di robot in funzionamento a 2 turni</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 3-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter3Schicht</comment>
        <translation>Inserire il numero di robot in funzionamento a 3 turni</translation>
    </message>
    <message>
        <source>Bitte Einsparung in % für die Berechnung eingeben</source>
        <comment>LabelEinsparung</comment>
        <translation>Inserire il risparmio in % per il calcolo</translation>
    </message>
    <message>
        <source>Bitte den CO2-Anteil des Gases in % eingeben</source>
        <comment>LabelAnteilCO2</comment>
        <translation>Inserire la quota di CO2 del gas in %</translation>
    </message>
    <message>
        <source>Subnetzmaske eingeben</source>
        <comment>LabelSubnetzmaskeEingeben</comment>
        <translation>Inserire la maschera di sottorete</translation>
    </message>
    <message>
        <source>Adresse des Gateways eingeben</source>
        <comment>LabelGatewayEingeben</comment>
        <translation>Inserire l&apos;indirizzo del gateway</translation>
    </message>
    <message>
        <source>Bitte neues Geräte-Passwort für Benutzerlevel &quot;Einrichter&quot; eingeben</source>
        <comment>LabelPasswortEinrichterGeraetEingeben</comment>
        <translation>Inserire la nuova password del dispositivo per il livello utente &quot;Attrezzista&quot;</translation>
    </message>
    <message>
        <source>Bitte Kundenname eingeben</source>
        <comment>LabelKundenName</comment>
        <translation>Inserire il nome del cliente</translation>
    </message>
    <message>
        <source>Bitte Straße und Hausnummer eingeben</source>
        <comment>LabelStrasse</comment>
        <translation>Inserire via e numero civico</translation>
    </message>
    <message>
        <source>Bitte Postleitzahl und Ort eingeben</source>
        <comment>LabelPLZundOrt</comment>
        <translation>Inserire CAP e località</translation>
    </message>
    <message>
        <source>Bemerkungen zum Kunden eingeben</source>
        <comment>LabelKundenBemerkung</comment>
        <translation>Inserire note sul cliente</translation>
    </message>
    <message>
        <source>Bitte Anwendername eingeben</source>
        <comment>LabelAnwenderName</comment>
        <translation>Inserire il nome dell&apos;utente</translation>
    </message>
    <message>
        <source>Bitte das Währungssymbol eingeben</source>
        <comment>LabelWaehrungssymbolEingeben</comment>
        <translation>Inserire il simbolo della valuta</translation>
    </message>
    <message>
        <source>Bitte die Fräszeit in ms eingeben:</source>
        <comment>LabelFraeszeitEingeben</comment>
        <translation>Inserire il tempo di fresatura in ms:</translation>
    </message>
    <message>
        <source>Bitte die Pausenzeit in ms eingeben:</source>
        <comment>LabelPausenzeitEingeben</comment>
        <translation>Inserire il tempo di pausa in ms:</translation>
    </message>
    <message>
        <source>Bitte Anzahl der Reinigungszyklen eingeben</source>
        <comment>LabelAnzahlReinigungszyklenEingeben</comment>
        <translation>Inserire il numero di cicli di pulizia</translation>
    </message>
    <message>
        <source>Bitte Wert für den Gasfluss in der Druckregelung (Vor- und Nachströmen) eingeben [l/min]</source>
        <comment>LabelGasflussDREingeben</comment>
        <translation>Inserire il valore del flusso gas in regolazione di pressione (pre-gas e post-gas) [l/min]</translation>
    </message>
    <message>
        <source>Bitte die DAV Startverzögerung in ms eingeben:</source>
        <comment>LabelDAVStartdelayEingeben</comment>
        <translation>Inserire il ritardo di avvio DAV in ms:</translation>
    </message>
    <message>
        <source>Passwort ist korrekt.</source>
        <comment>LabelPasswortKorrekt</comment>
        <translation>La password è corretta.</translation>
    </message>
    <message>
        <source>Passworteingabe fehlerhaft.</source>
        <comment>LabelPasswortFalsch</comment>
        <translation>La password inserita non è corretta.</translation>
    </message>
    <message>
        <source>Neues Benutzerlevel ist:</source>
        <comment>LabelNeuesBenutzerlevel</comment>
        <translation>Nuovo livello utente:</translation>
    </message>
    <message>
        <source>Neues Passwort wurde übernommen.</source>
        <comment>LabelPasswortUebernommen</comment>
        <translation>La nuova password è stata acquisita.</translation>
    </message>
    <message>
        <source>Verbindung kann nicht aufgebaut werden:</source>
        <comment>LabelVerbindungsfehler</comment>
        <translation>Impossibile stabilire la connessione:</translation>
    </message>
    <message>
        <source>Es wurde kein COM-Port ausgewählt</source>
        <comment>LabelKeinCOMPortAusgewaehlt</comment>
        <translation>Nessuna porta COM selezionata</translation>
    </message>
    <message>
        <source>Verbindung wird getrennt.</source>
        <comment>LabelVerbindungWirdGetrennt</comment>
        <translation>La connessione verrà interrotta.</translation>
    </message>
    <message>
        <source>Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehler</comment>
        <translation>Errore di comunicazione:</translation>
    </message>
    <message>
        <source>Reinigungsstation - Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehlerReinigungsstation</comment>
        <translation>Stazione di pulizia - errore di comunicazione:</translation>
    </message>
    <message>
        <source>Die Reinigungsstation hat den Befehl nicht ausgeführt.</source>
        <comment>LabelDWUNichtAusgefuehrt</comment>
        <translation>La stazione di pulizia non ha eseguito il comando.</translation>
    </message>
    <message>
        <source>Ob die Reinigungsstation den Befehl ausgeführt hat, ist nicht bekannt.</source>
        <comment>LabelDWUAusfuehrungUnbekannt</comment>
        <translation>Non è noto se la stazione di pulizia abbia eseguito il comando.</translation>
    </message>
    <message>
        <source>keine Antwort erhalten</source>
        <comment>LabelKeineAntwort</comment>
        <translation>nessuna risposta ricevuta</translation>
    </message>
    <message>
        <source>keine Verbindung zum Gerät</source>
        <comment>LabelKeineVerbindung</comment>
        <translation>nessuna connessione al dispositivo</translation>
    </message>
    <message>
        <source>unbekannter Befehl</source>
        <comment>LabelUnbekannterBefehl</comment>
        <translation>comando sconosciuto</translation>
    </message>
    <message>
        <source>Anzahl der Argumente nicht korrekt</source>
        <comment>LabelAnzahlArgumenteNichtKorrekt</comment>
        <translation>numero di argomenti non corretto</translation>
    </message>
    <message>
        <source>Wertebereich der Argumente verletzt</source>
        <comment>LabelWertebereichArgumenteVerletzt</comment>
        <translation>intervallo di valori degli argomenti superato</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten geladen und übertragen.</source>
        <comment>LabelKonfigurationGasartenGeladenUndUebertragen</comment>
        <translation>Configurazione dei tipi di gas caricata e trasferita.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Konfiguration!</source>
        <comment>LabelFehlerLadenKonfiguration</comment>
        <translation>Errore durante il caricamento della configurazione!</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten gespeichert.</source>
        <comment>LabelKonfigurationGasartenGespeichert</comment>
        <translation>Configurazione dei tipi di gas salvata.</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <comment>LabelBitteWarten</comment>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Aktueller Ablageordner für Logfiles ist:</source>
        <comment>LabelAblageordnerLogfilesAktuell</comment>
        <translation>La cartella attuale dei file di log è:</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Logdatei!</source>
        <comment>LabelFehlerSpeichernLogdatei</comment>
        <translation>Errore durante il salvataggio del file di log!</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits.</source>
        <comment>LabelDateiExistiert</comment>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>Die Datei wird überschrieben</source>
        <comment>LabelDateiWirdUeberschrieben</comment>
        <translation>Il file verrà sovrascritto</translation>
    </message>
    <message>
        <source>Dateiname wurde durch Laden eines Logfiles geändert.</source>
        <comment>LabelDateiGeaendertDurchLogfile</comment>
        <translation>Il nome del file è stato modificato dal caricamento di un file di log.</translation>
    </message>
    <message>
        <source>Bitte Dateiname einstellen und Aufzeichnung erneut starten.</source>
        <comment>LabelDateiEinstellenAufzeichnungStarten</comment>
        <translation>Impostare il nome del file e riavviare la registrazione.</translation>
    </message>
    <message>
        <source>Mindestens eine Gasart konnte nicht eingestellt werden, da diese als &apos;nicht änderbar&apos; markiert ist.</source>
        <comment>LabelGasartNichtAenderbar</comment>
        <translation>Almeno un tipo di gas non è stato impostato perché è contrassegnato come &apos;non modificabile&apos;.</translation>
    </message>
    <message>
        <source>Parameter werden gespeichert</source>
        <comment>LabelParameterWerdenGespeichert</comment>
        <translation>Salvataggio dei parametri</translation>
    </message>
    <message>
        <source>Parameter wurden erfolgreich gespeichert</source>
        <comment>LabelParameterGespeichert</comment>
        <translation>Parametri salvati correttamente</translation>
    </message>
    <message>
        <source>Es wurde keine IP-Adresse angegeben</source>
        <comment>LabelKeineIPAdresseAngegeben</comment>
        <translation>Nessun indirizzo IP specificato</translation>
    </message>
    <message>
        <source>Für diese Einstellung muss die Software neu gestartet werden.</source>
        <comment>LabelFuerEinstellungenNeustart</comment>
        <translation>Per questa impostazione è necessario riavviare il software.</translation>
    </message>
    <message>
        <source>Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet werden.</source>
        <comment>LabelResetFuerNetzwerkeinstellungsuebernahme</comment>
        <translation>Il dispositivo deve essere riavviato per applicare le impostazioni di rete.</translation>
    </message>
    <message>
        <source>Backup des ZAV gespeichert.</source>
        <comment>LabelBackupZAVGespeichert</comment>
        <translation>Backup dello ZAV salvato.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des ZAV-Backups!</source>
        <comment>LabelFehlerLadenZAVBackup</comment>
        <translation>Errore durante il caricamento del backup dello ZAV!</translation>
    </message>
    <message>
        <source>Backup des ZAV geladen.</source>
        <comment>LabelBackupZAVGeladen</comment>
        <translation>Backup dello ZAV caricato.</translation>
    </message>
    <message>
        <source>Das Gerät muss zum Abschluss des Restore neu gestartet werden.</source>
        <comment>LabelResetFuerRestore</comment>
        <translation>Il dispositivo deve essere riavviato per completare il ripristino.</translation>
    </message>
    <message>
        <source>Die Daten werden überschrieben</source>
        <comment>LabelDatenWerdenUeberschrieben</comment>
        <translation>I dati verranno sovrascritti</translation>
    </message>
    <message>
        <source>Es existieren bereits Messdaten.</source>
        <comment>LabelMessdatenExistieren</comment>
        <translation>Esistono già dati di misura.</translation>
    </message>
    <message>
        <source>Die Software darf wegen eines laufenden Prozesses aktuell nicht beendet werden.</source>
        <comment>LabelSoftwareDarfNichtBeendetWerden</comment>
        <translation>Al momento il software non può essere chiuso perché è in corso un processo.</translation>
    </message>
    <message>
        <source>Eingestellter Ablageordner für Logfiles</source>
        <comment>LabelEingestellterAblageordnerLogfiles</comment>
        <translation>La cartella impostata per i file di log</translation>
    </message>
    <message>
        <source>existiert nicht und muss korrigiert werden.</source>
        <comment>LabelExistiertNichtMussKorrigiertWerden</comment>
        <translation>non esiste e deve essere corretta.</translation>
    </message>
    <message>
        <source>Ein Firmwareupdate wird gestartet. Dieser Prozess darf nicht unterbrochen werden.</source>
        <comment>LabelUpdateWirdGestartet</comment>
        <translation>Viene avviato un aggiornamento firmware. Questo processo non deve essere interrotto.</translation>
    </message>
    <message>
        <source>Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die Spannungsversorung wieder her.</source>
        <comment>LabelZAVBootloaderforbereitung</comment>
        <translation>Scollegare l&apos;alimentazione dello ZAV, collegare il cavo di aggiornamento e ripristinare l&apos;alimentazione.</translation>
    </message>
    <message>
        <source>DANACH auf OK klicken.</source>
        <comment>LabelDanachOK</comment>
        <translation>POI fare clic su OK.</translation>
    </message>
    <message>
        <source>Sie haben eine falsche Datei ausgewählt.</source>
        <comment>LabelFalscheDatei</comment>
        <translation>È stato selezionato un file errato.</translation>
    </message>
    <message>
        <source>Bitte Updatekabel entfernen und normale Spannungsversorgung wiederherstellen.</source>
        <comment>LabelWiederverbindenNachUpdate</comment>
        <translation>Rimuovere il cavo di aggiornamento e ripristinare la normale alimentazione.</translation>
    </message>
    <message>
        <source>Das Firmwareupdate wurde erfolgreich durchgeführt.</source>
        <comment>LabelFirmwareupdateErfolgreich</comment>
        <translation>L&apos;aggiornamento firmware è stato eseguito correttamente.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler beim Firmwareupdate aufgetreten.</source>
        <comment>LabelFirmwareupdateFehlerhaft</comment>
        <translation>Si è verificato un errore durante l&apos;aggiornamento firmware.</translation>
    </message>
    <message>
        <source>Bitte stellen Sie sicher, dass sich keine Person im Gefahrenbereich der Maschine befindet.</source>
        <comment>LabelHinweisGefahrenbereich</comment>
        <translation>Assicurarsi che nessuna persona si trovi nell&apos;area di pericolo della macchina.</translation>
    </message>
    <message>
        <source>Wollen Sie die Software wirklich beenden?</source>
        <comment>LabelBeendenFrage</comment>
        <translation>Uscire davvero dal software?</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <comment>LabelFortfahren</comment>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Ist dies korrekt?</source>
        <comment>LabelIstDiesKorrekt</comment>
        <translation>È corretto?</translation>
    </message>
    <message>
        <source>Soll der Dateiname automatisch eingetragen werden?</source>
        <comment>LabelDateinameAutomatischEintragen</comment>
        <translation>Inserire automaticamente il nome del file?</translation>
    </message>
    <message>
        <source>Soll der Neustart automatisch durchgeführt werden?</source>
        <comment>LabelFrageResetDurchfueheren</comment>
        <translation>Eseguire automaticamente il riavvio?</translation>
    </message>
    <message>
        <source>Soll eine Justage durchgeführt werden?</source>
        <comment>LabelJustageDurchfuehrenFrage</comment>
        <translation>Eseguire una regolazione?</translation>
    </message>
    <message>
        <source>Soll ein Protokoll erstellt werden?</source>
        <comment>LabelProtokollErstellenFrage</comment>
        <translation>Creare un rapporto?</translation>
    </message>
    <message>
        <source>Soll eine Kailibrierung durchgeführt werden?</source>
        <comment>LabelKalibrierungDurchfuehrenFrage</comment>
        <translation>Eseguire una calibrazione?</translation>
    </message>
    <message>
        <source>Soll das Protokoll geöffnet werden?</source>
        <comment>LabelProtokollOeffnenFrage</comment>
        <translation>Aprire il rapporto?</translation>
    </message>
    <message>
        <source>Soll ein erneutes Firmwareupdate gestartet werden?</source>
        <comment>LabelErneutesUpdateFrage</comment>
        <translation>Avviare di nuovo l&apos;aggiornamento firmware?</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <comment>LabelBenutzerlevel</comment>
        <translation>Livello utente</translation>
    </message>
    <message>
        <source>verbunden</source>
        <comment>LabelVerbunden</comment>
        <translation>connesso</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <comment>LabelNichtVerbunden</comment>
        <translation>non connesso</translation>
    </message>
    <message>
        <source>min. Wert:</source>
        <comment>LabelMinWert</comment>
        <translation>valore min.:</translation>
    </message>
    <message>
        <source>max. Wert:</source>
        <comment>LabelMaxWert</comment>
        <translation>valore max.:</translation>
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
        <translation>nessuna</translation>
    </message>
    <message>
        <source>min</source>
        <comment>LabelMin</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahr</comment>
        <translation>Anno</translation>
    </message>
    <message>
        <source>KW</source>
        <comment>LabelKW</comment>
        <translation>Sett.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <comment>LabelNummer</comment>
        <translation>Numero</translation>
    </message>
    <message>
        <source>[h]</source>
        <comment>LabelStundenEinheit</comment>
        <translation>[h]</translation>
    </message>
    <message>
        <source>Strom [A]</source>
        <comment>LabelStromEinheit</comment>
        <translation>Corrente [A]</translation>
    </message>
    <message>
        <source>Durchfluss [l/min]</source>
        <comment>LabelDurchflussEinheitLiterProMinute</comment>
        <translation>Flusso [l/min]</translation>
    </message>
    <message>
        <source>Eingangsdruck [bar]</source>
        <comment>LabelEingangsdruckEinheitBar</comment>
        <translation>Pressione d&apos;ingresso [bar]</translation>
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
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <comment>LabelEinrichter</comment>
        <translation>Attrezzista</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>LabelService</comment>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <comment>LabelKelmor</comment>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Volumenstromregelung</source>
        <comment>LabelVolumenstromregelung</comment>
        <translation>Regolazione del flusso</translation>
    </message>
    <message>
        <source>Ausgangsdruckregelung</source>
        <comment>LabelAusgangsdruckregelung</comment>
        <translation>Regolazione della pressione d&apos;uscita</translation>
    </message>
    <message>
        <source>[l]</source>
        <comment>LabelLiterEinheit</comment>
        <translation>[l]</translation>
    </message>
    <message>
        <source>Min. Eing.druck</source>
        <comment>LabelFehlerMinEingangsdruck</comment>
        <translation>Press. ingr. min.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <comment>LabelFehlerMaxEingangsdruck</comment>
        <translation>Press. ingr. max.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <comment>LabelGegendruck</comment>
        <translation>Contropressione</translation>
    </message>
    <message>
        <source>Leckage</source>
        <comment>LabelLeckage</comment>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <comment>LabelSensorik</comment>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <comment>LabelUnterspannung</comment>
        <translation>Sottotensione</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <comment>LabelUeberspannung</comment>
        <translation>Sovratensione</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>LabelParameter</comment>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>LabelTemperatur</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Fluss-Limit</source>
        <comment>LabelFlussLimit</comment>
        <translation>Limite di flusso</translation>
    </message>
    <message>
        <source>Ventil-Dichtheit</source>
        <comment>LabelVentilDichtheit</comment>
        <translation>Tenuta della valvola</translation>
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
        <translation>Flusso [cf/h]</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiter</comment>
        <translation>litri</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahr</comment>
        <translation>litri/anno</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeet</comment>
        <translation>piedi cubi</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahr</comment>
        <translation>piedi cubi/anno</translation>
    </message>
    <message>
        <source>cf</source>
        <comment>LabelCF</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>Eingangsdruck [psi]</source>
        <comment>LabelEingangsdruckEinheitPsi</comment>
        <translation>Pressione d&apos;ingresso [psi]</translation>
    </message>
    <message>
        <source>Kalibrierstatus</source>
        <comment>LabelKalibrierstatus</comment>
        <translation>Stato della calibrazione</translation>
    </message>
    <message>
        <source>Justagestatus</source>
        <comment>LabelJustagestatus</comment>
        <translation>Stato della regolazione</translation>
    </message>
    <message>
        <source>Kalibriervorgang aktiv</source>
        <comment>LabelKalibriervorgangAktiv</comment>
        <translation>Calibrazione in corso</translation>
    </message>
    <message>
        <source>Kalibriervorgang beendet</source>
        <comment>LabelKalibriervorgangBeendet</comment>
        <translation>Calibrazione terminata</translation>
    </message>
    <message>
        <source>Fehler Kalibrierwerte</source>
        <comment>LabelFehlerKalibrierwerte</comment>
        <translation>Errore nei valori di calibrazione</translation>
    </message>
    <message>
        <source>Dokument gespeichert</source>
        <comment>LabelDokumentGespeichert</comment>
        <translation>Documento salvato</translation>
    </message>
    <message>
        <source>Fehler Dokumentausgabe</source>
        <comment>LabelFehlerDokumentausgabe</comment>
        <translation>Errore nella creazione del documento</translation>
    </message>
    <message>
        <source>Fehler Kalibrierablauf</source>
        <comment>LabelFehlerKalibrierablauf</comment>
        <translation>Errore nella procedura di calibrazione</translation>
    </message>
    <message>
        <source>Justage gestartet</source>
        <comment>LabelJustageGestartet</comment>
        <translation>Regolazione avviata</translation>
    </message>
    <message>
        <source>Justage erfolgreich</source>
        <comment>LabelJustageErfolgreich</comment>
        <translation>Regolazione riuscita</translation>
    </message>
    <message>
        <source>Justage erfolgreich beendet</source>
        <comment>LabelJustageErfolgreichBeendet</comment>
        <translation>Regolazione completata correttamente</translation>
    </message>
    <message>
        <source>Justage Fehler</source>
        <comment>LabelJustageFehler</comment>
        <translation>Errore di regolazione</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>LabelMillisekunde</comment>
        <translation>ms</translation>
    </message>
    <message>
        <source>1x Reinigen</source>
        <comment>Label1Reinigen</comment>
        <translation>Pulizia 1x</translation>
    </message>
    <message>
        <source>2x Reinigen</source>
        <comment>Label2Reinigen</comment>
        <translation>Pulizia 2x</translation>
    </message>
    <message>
        <source>Grundstellung</source>
        <comment>LabelGrundstellung</comment>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Spanner schließen</source>
        <comment>LabelSpannerSchiessen</comment>
        <translation>Chiudere il morsetto</translation>
    </message>
    <message>
        <source>Fräser einschalten</source>
        <comment>LabelFraeserEinschalten</comment>
        <translation>Accendere la fresa</translation>
    </message>
    <message>
        <source>Hub Rauf</source>
        <comment>LabelHubRauf</comment>
        <translation>Corsa in su</translation>
    </message>
    <message>
        <source>Hub Runter</source>
        <comment>LabelHubRunter</comment>
        <translation>Corsa in giù</translation>
    </message>
    <message>
        <source>Fräser ausschalten</source>
        <comment>LabelFraeserAusschalten</comment>
        <translation>Spegnere la fresa</translation>
    </message>
    <message>
        <source>Fräsen</source>
        <comment>LabelFraesen</comment>
        <translation>Fresatura</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>LabelPause</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Spanner öffnen</source>
        <comment>LabelSpannerOeffnen</comment>
        <translation>Aprire il morsetto</translation>
    </message>
    <message>
        <source>Pause Zyklusende</source>
        <comment>LabelPauseZyklusende</comment>
        <translation>Pausa a fine ciclo</translation>
    </message>
    <message>
        <source>Warten &quot;Start reset&quot;</source>
        <comment>LabelWartenKeinStart</comment>
        <translation>Attesa di &quot;Start reset&quot;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <comment>LabelZurueck</comment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Preis/10Liter</source>
        <comment>LabelPreisPro10Liter</comment>
        <translation>Prezzo/10 litri</translation>
    </message>
    <message>
        <source>Preis/10 cf</source>
        <comment>LabelPreisPro10CF</comment>
        <translation>Prezzo/10 cf</translation>
    </message>
    <message>
        <source>0..30 sek.</source>
        <comment>Label0_30Sek</comment>
        <translation>0..30 sec.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStunden</comment>
        <translation>ore</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTage</comment>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahre</comment>
        <translation>anni</translation>
    </message>
    <message>
        <source>pro 10 Liter</source>
        <comment>LabelPro10Liter</comment>
        <translation>per 10 litri</translation>
    </message>
    <message>
        <source>pro 10 cubic feet</source>
        <comment>LabelPro10CF</comment>
        <translation>per 10 piedi cubi</translation>
    </message>
    <message>
        <source>DAV Startverzögerung</source>
        <comment>LabelDAVStartverzoegerung</comment>
        <translation>Ritardo di avvio DAV</translation>
    </message>
    <message>
        <source>DAV schließen</source>
        <comment>LabelDAVSchliessen</comment>
        <translation>Chiudere DAV</translation>
    </message>
    <message>
        <source>DAV geschlossen</source>
        <comment>LabelDAVGeschlossen</comment>
        <translation>DAV chiuso</translation>
    </message>
    <message>
        <source>DAV öffnen</source>
        <comment>LabelDAVOeffnen</comment>
        <translation>Aprire DAV</translation>
    </message>
    <message>
        <source>Wartung</source>
        <comment>LabelWartung</comment>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Schalten bei Fehler</source>
        <comment>LabelSchaltenBeiFehler</comment>
        <translation>Commutazione in caso di errore</translation>
    </message>
    <message>
        <source>Schalten bei OK</source>
        <comment>LabelSchaltenBeiOK</comment>
        <translation>Commutazione se OK</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Konfiguration!</source>
        <comment>LabelFehlerSpeichernKonfiguration</comment>
        <translation>Errore durante il salvataggio della configurazione!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des ZAV-Backups!</source>
        <comment>LabelFehlerSpeichernZAVBackup</comment>
        <translation>Errore durante il salvataggio del backup dello ZAV!</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der cubic feet pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelCFGasProMinute</comment>
        <translation>Inserire i piedi cubi di gas al minuto (senza ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 cubic feet eingeben</source>
        <comment>LabelGaspreis10CF</comment>
        <translation>Inserire il prezzo del gas per 10 piedi cubi</translation>
    </message>
    <message>
        <source>Das Flash-Programm konnte nicht gestartet werden:</source>
        <comment>LabelFlashtoolNichtGestartet</comment>
        <translation>Impossibile avviare il programma di flash:</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird gerade vom Flash-Programm des Firmwareupdates benutzt.</source>
        <comment>LabelPortBeimFlashtool</comment>
        <translation>La porta è attualmente in uso dal programma di flash dell&apos;aggiornamento firmware.</translation>
    </message>
    <message>
        <source>Die Logdatei konnte nicht geladen werden.</source>
        <comment>LabelLogdateiLadenFehler</comment>
        <translation>Impossibile caricare il file di log.</translation>
    </message>
    <message>
        <source>Der Monitoringbericht konnte nicht erstellt werden.</source>
        <comment>LabelMonitoringberichtFehler</comment>
        <translation>Impossibile creare il rapporto di monitoraggio.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <comment>LabelLogdateiNichtLesbar</comment>
        <translation>Il file non può essere letto.</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeile:</source>
        <comment>LabelLogdateiZeileFehlerhaft</comment>
        <translation>Riga errata:</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <comment>LabelLogdateiZuGross</comment>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <comment>LabelDialogSpeichern</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <comment>LabelDialogOeffnen</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <comment>LabelDialogAuswaehlen</comment>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>LabelDialogAbbrechen</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ordner</source>
        <comment>LabelDateitypOrdner</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Datei</source>
        <comment>LabelDateitypDatei</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <comment>LabelDateitypEndung</comment>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Der Name enthält ein unsichtbares Steuer- oder Formatzeichen (z. B. Zeilenumbruch, Tabulator oder Schreibrichtungszeichen).</source>
        <comment>LabelNameSteuerzeichen</comment>
        <translation>Il nome contiene un carattere di controllo o di formattazione invisibile (ad es. a capo, tabulazione o segno di direzione del testo).</translation>
    </message>
    <message>
        <source>Der Name enthält eines dieser Zeichen: %1</source>
        <comment>LabelNameSonderzeichen</comment>
        <translation>Il nome contiene uno di questi caratteri: %1</translation>
    </message>
    <message>
        <source>Der Name besteht nur aus Leerzeichen oder Punkten.</source>
        <comment>LabelNameNurPunkte</comment>
        <translation>Il nome è composto solo da spazi o punti.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <comment>LabelNameZuLang</comment>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>Eine Datei oder ein Ordner dieses Namens existiert bereits.</source>
        <comment>LabelNameVorhanden</comment>
        <translation>Esiste già un file o una cartella con questo nome.</translation>
    </message>
    <message>
        <source>Der Name konnte nicht vergeben werden.</source>
        <comment>LabelNameNichtVergeben</comment>
        <translation>Non è stato possibile assegnare questo nome.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das die Datei öffnen kann. Sie ist gespeichert im Ordner:</source>
        <comment>LabelKeinProgrammZumOeffnen</comment>
        <translation>Non è stato trovato alcun programma in grado di aprire il file. È salvato nella cartella:</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen %1 und %2 liegen.</source>
        <comment>LabelWertBereich</comment>
        <translation>Il valore deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Der Wert hat zu viele Nachkommastellen (höchstens %1).</source>
        <comment>LabelWertNachkommastellen</comment>
        <translation>Il valore ha troppe cifre decimali (al massimo %1).</translation>
    </message>
    <message>
        <source>Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).</source>
        <comment>LabelIPAdresseUngueltig</comment>
        <translation>Questo non è un indirizzo IP valido (esempio: 192.168.0.10).</translation>
    </message>
    <message>
        <source>Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).</source>
        <comment>LabelSubnetzmaskeUngueltig</comment>
        <translation>Questa non è una maschera di sottorete valida (esempio: 255.255.255.0).</translation>
    </message>
    <message>
        <source>Der Name der Gasart darf nicht leer sein.</source>
        <comment>LabelGasnameLeer</comment>
        <translation>Il nome del tipo di gas non può essere vuoto.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang (höchstens %1 Zeichen).</source>
        <comment>LabelGasnameZuLang</comment>
        <translation>Il nome è troppo lungo (al massimo %1 caratteri).</translation>
    </message>
    <message>
        <source>Diese Zeichen kann der ZAV nicht speichern: %1</source>
        <comment>LabelGasnameZeichen</comment>
        <translation>Lo ZAV non può memorizzare questi caratteri: %1</translation>
    </message>
    <message>
        <source>Der Name darf &quot;err&quot; nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.</source>
        <comment>LabelGasnameWortErr</comment>
        <translation>Il nome non può contenere &quot;err&quot; come parola a sé: lo ZAV la usa per contrassegnare i propri messaggi di errore.</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEins</comment>
        <translation>litro</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEinige</comment>
        <translation>litri</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterBruch</comment>
        <translation>litri</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEins</comment>
        <translation>litro/anno</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEinige</comment>
        <translation>litri/anno</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrBruch</comment>
        <translation>litri/anno</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <comment>LabelCubicFeetEins</comment>
        <translation>piede cubo</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetEinige</comment>
        <translation>piedi cubi</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetBruch</comment>
        <translation>piedi cubi</translation>
    </message>
    <message>
        <source>cubic foot/Jahr</source>
        <comment>LabelCubicFeetProJahrEins</comment>
        <translation>piede cubo/anno</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrEinige</comment>
        <translation>piedi cubi/anno</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrBruch</comment>
        <translation>piedi cubi/anno</translation>
    </message>
    <message>
        <source>Stunde</source>
        <comment>LabelStundenEins</comment>
        <translation>ora</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenEinige</comment>
        <translation>ore</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenBruch</comment>
        <translation>ore</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>LabelTageEins</comment>
        <translation>giorno</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageEinige</comment>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageBruch</comment>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahreEins</comment>
        <translation>anno</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreEinige</comment>
        <translation>anni</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreBruch</comment>
        <translation>anni</translation>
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
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <translation>Attrezzista</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Einrichter Passwort ändern</source>
        <translation>Cambia password attrezzista</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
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
        <translation>Pulizie</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Endschalter</source>
        <translation>Finecorsa</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenEndschalter</name>
    <message>
        <source>Hub Unten</source>
        <translation>Finecorsa basso</translation>
    </message>
    <message>
        <source>Spannen Offen</source>
        <translation>Morsa aperta</translation>
    </message>
    <message>
        <source>Spannen Zu</source>
        <translation>Morsa chiusa</translation>
    </message>
    <message>
        <source>Hub Oben</source>
        <translation>Finecorsa alto</translation>
    </message>
    <message>
        <source>Drehkontrolle</source>
        <translation>Controllo rot.</translation>
    </message>
    <message>
        <source>DAV Start</source>
        <translation>Avvio DAV</translation>
    </message>
    <message>
        <source>DAV Zu</source>
        <translation>DAV chiuso</translation>
    </message>
    <message>
        <source>DAV Offen</source>
        <translation>DAV aperto</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connessione</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenWartung</name>
    <message>
        <source>Wartung</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Spannen</source>
        <translation>Morsa</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Corsa</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>DAV</source>
        <translation>DAV</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errori</translation>
    </message>
</context>
<context>
    <name>TFrameDWUHome</name>
    <message>
        <source>Statemachine</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Zyklen i.O.</source>
        <translation>Cicli OK</translation>
    </message>
    <message>
        <source>Zyklen n.i.O.</source>
        <translation>Cicli NOK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Draht schneiden</source>
        <translation>Taglio filo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Accesso</translation>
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
        <translation>Tempo di fresatura</translation>
    </message>
    <message>
        <source>Pausenzeit</source>
        <translation>Tempo di pausa</translation>
    </message>
    <message>
        <source>DAV Startdelay</source>
        <translation>Ritardo avvio DAV</translation>
    </message>
</context>
<context>
    <name>TFrameDWUVerbindung</name>
    <message>
        <source>serielle Schnittstelle (COM-Port)</source>
        <translation>interfaccia seriale (porta COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>ricerca...</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Porta COM</translation>
    </message>
</context>
<context>
    <name>TFrameEinstellungen</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Moduli</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Accesso</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <translation>Livello utente</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>TFrameQYNDatumUhrzeit</name>
    <message>
        <source>Computeruhr</source>
        <translation>Orologio del computer</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Apparecchio</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>TFrameQYNEinstellungen</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Prozessdaten Anzeige</source>
        <translation>Dati di processo</translation>
    </message>
    <message>
        <source>Service Intervalle</source>
        <translation>Intervalli di manutenzione</translation>
    </message>
    <message>
        <source>Signalbeschreibung IO</source>
        <translation>Descrizione segnali IO</translation>
    </message>
    <message>
        <source>Jobliste eBox</source>
        <translation>Lista job eBox</translation>
    </message>
    <message>
        <source>Jobdatei Editor</source>
        <translation>Editor job</translation>
    </message>
    <message>
        <source>Signalbeschreibung Dig IO</source>
        <translation>Descrizione segnali IO dig.</translation>
    </message>
</context>
<context>
    <name>TFrameQYNHome</name>
    <message>
        <source>System Info</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>Signalstatus</source>
        <translation>Stato segnali</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <translation>Finestra job</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>verbinden/trennen</source>
        <translation>connetti/disconnetti</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFenster</name>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Editieren</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Sollwert: </source>
        <translation>Valore nom.: </translation>
    </message>
    <message>
        <source>Istwert:</source>
        <translation>Effettivo:</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Velocità filo da bus</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source>Heißdraht</source>
        <translation>Filo caldo</translation>
    </message>
    <message>
        <source>vom Bus</source>
        <translation>da bus</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Motorströme</source>
        <translation>Correnti motore</translation>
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
        <translation>Job n.</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolleranze</translation>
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
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Frontdrive</source>
        <translation>Trasc. ant.</translation>
    </message>
    <message>
        <source>Reardrive</source>
        <translation>Trasc. post.</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Preallarme</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterFoerderbetrieb</name>
    <message>
        <source>Drahtgeschwindigkeit</source>
        <translation>Velocità filo</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Velocità filo da bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterHeissdraht</name>
    <message>
        <source>Sollwert Strom</source>
        <translation>Corrente nominale</translation>
    </message>
    <message>
        <source>Heißdraht vom Bus</source>
        <translation>Filo caldo da bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterRueckzug</name>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterStickout</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterToleranzen</name>
    <message>
        <source>Toleranz 1</source>
        <translation>Tolleranza 1</translation>
    </message>
    <message>
        <source>Toleranz 2</source>
        <translation>Tolleranza 2</translation>
    </message>
    <message>
        <source>Ausblendezeit</source>
        <translation>Tempo di mascheramento</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterWarnungen</name>
    <message>
        <source>Motorstrom Vorwarnung Frontdrive</source>
        <translation>Corrente motore preallarme ant.</translation>
    </message>
    <message>
        <source>Motorstrom Störung Frontdrive</source>
        <translation>Corrente motore guasto ant.</translation>
    </message>
    <message>
        <source>Motorstrom Vorwarnung Reardrive</source>
        <translation>Corrente motore preallarme post.</translation>
    </message>
    <message>
        <source>Motorstrom Störung Reardrive</source>
        <translation>Corrente motore guasto post.</translation>
    </message>
    <message>
        <source>Messungen für Mittelwert</source>
        <translation>Misure per la media</translation>
    </message>
</context>
<context>
    <name>TFrameQYNMonitoring</name>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursore:</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalle</name>
    <message>
        <source>Betriebsstunden [h]</source>
        <translation>Ore di esercizio [h]</translation>
    </message>
    <message>
        <source>Förderzeit [h]</source>
        <translation>Tempo di avanzamento [h]</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <translation>Cicli</translation>
    </message>
    <message>
        <source>Fördermenge [m]</source>
        <translation>Quantità alimentata [m]</translation>
    </message>
    <message>
        <source>Vorgabe:</source>
        <translation>Nominale:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Attuale:</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalleWerte</name>
    <message>
        <source>Vorgabe</source>
        <translation>Valore nominale</translation>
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
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Meldungstext</source>
        <translation>Testo messaggio</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystem</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Datum Uhrzeit</source>
        <translation>Data ora</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Geräte-Typ</source>
        <translation>Tipo apparecchio</translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation>Tipo connessione</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystemInfo</name>
    <message>
        <source>System Info</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Memoria errori</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Log errori</translation>
    </message>
</context>
<context>
    <name>TFrameSprache</name>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Lingua attuale</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAmortisationsrechner</name>
    <message>
        <source>Amortisationsrechner ZAV2</source>
        <translation>Calcolatore di ammortamento ZAV2</translation>
    </message>
    <message>
        <source>Stunden pro Schicht</source>
        <translation>Ore per turno</translation>
    </message>
    <message>
        <source>Arbeitstage pro Jahr</source>
        <translation>Giorni lavorativi/anno</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Consumo gas</translation>
    </message>
    <message>
        <source>Gaspreis</source>
        <translation>Prezzo del gas</translation>
    </message>
    <message>
        <source>Roboter pro Schicht</source>
        <translation>Robot per turno</translation>
    </message>
    <message>
        <source>1 Schicht</source>
        <translation>1 turno</translation>
    </message>
    <message>
        <source>2 Schicht</source>
        <translation>2 turni</translation>
    </message>
    <message>
        <source>3 Schicht</source>
        <translation>3 turni</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investimento</translation>
    </message>
    <message>
        <source>Gaskosten</source>
        <translation>Costo del gas</translation>
    </message>
    <message>
        <source>Gaseinsparung</source>
        <translation>Risparmio di gas</translation>
    </message>
    <message>
        <source>Gaseinsparung pro Jahr</source>
        <translation>Risparmio gas all&apos;anno</translation>
    </message>
    <message>
        <source>Einsparung pro Jahr</source>
        <translation>Risparmio all&apos;anno</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Ammortamento</translation>
    </message>
    <message>
        <source>Anteil CO2</source>
        <translation>Quota di CO2</translation>
    </message>
    <message>
        <source>Einsparung CO2 pro Jahr</source>
        <translation>Risparmio CO2 all&apos;anno</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
    <message>
        <source>Amortisation speichern</source>
        <translation>Salva ammortamento</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Stunden/Schicht</source>
        <translation>Ore/turno</translation>
    </message>
    <message>
        <source>Arbeitstage/Jahr</source>
        <translation>Giorni lav./anno</translation>
    </message>
    <message>
        <source>Gas/Minute</source>
        <translation>Gas/minuto</translation>
    </message>
    <message>
        <source>Roboter/Schicht</source>
        <translation>Robot/turno</translation>
    </message>
    <message>
        <source>Gas/Jahr</source>
        <translation>Gas/anno</translation>
    </message>
    <message>
        <source>Gaskosten/Jahr</source>
        <translation>Costo gas/anno</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>1-Schicht:</source>
        <translation>1 turno:</translation>
    </message>
    <message>
        <source>2-Schicht:</source>
        <translation>2 turni:</translation>
    </message>
    <message>
        <source>3-Schicht:</source>
        <translation>3 turni:</translation>
    </message>
    <message>
        <source>Einsparung:</source>
        <translation>Risparmio:</translation>
    </message>
    <message>
        <source>Einsparung/Jahr:</source>
        <translation>Risparmio/anno:</translation>
    </message>
    <message>
        <source>Amortisation [Jahre]:</source>
        <translation>Ammortamento [anni]:</translation>
    </message>
    <message>
        <source>Gaseinsparung/Jahr:</source>
        <translation>Gas risparmiato/anno:</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare il rapporto.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAusgangsstaudruck</name>
    <message>
        <source>Solldruck</source>
        <translation>Pressione nominale</translation>
    </message>
</context>
<context>
    <name>TFrameZAVBetriebsdaten</name>
    <message>
        <source>PowerCycles</source>
        <translation>Accensioni</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Sottotensione</translation>
    </message>
    <message>
        <source>Normalspannung</source>
        <translation>Tensione norm.</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Sovratensione</translation>
    </message>
    <message>
        <source>Flussregelung</source>
        <translation>Regol. flusso</translation>
    </message>
    <message>
        <source>Druckregelung</source>
        <translation>Regol. pressione</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Consumo gas</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Gasverbrauchsmessung</source>
        <translation>Misura consumo gas</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Liter bei Start:</source>
        <translation>Litri all&apos;inizio:</translation>
    </message>
    <message>
        <source>Verbrauch ab Start [l]:</source>
        <translation>Consumo da inizio [l]:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVDurchfluss</name>
    <message>
        <source>Basis-Fluss</source>
        <translation>Flusso base</translation>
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
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Relaisbox</source>
        <translation>Box relè</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Ammortamento</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenMonitoring</name>
    <message>
        <source>Ablageordner</source>
        <translation>Cartella archivio</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>metrisch</source>
        <translation>metrico</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperiale</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenZAV</name>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Einrichterpasswort ändern (Gerät)</source>
        <translation>Password attrezzista (dispositivo)</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <translation>Flusso base</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <translation>Pressione nominale</translation>
    </message>
    <message>
        <source>Gasarten</source>
        <translation>Tipi di gas</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <translation>Tipo di shunt</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Gas-Fluss DR</source>
        <translation>Pre/post gas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristino</translation>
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
        <translation>Press. ingr. min.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <translation>Press. ingr. max.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <translation>Contropressione</translation>
    </message>
    <message>
        <source>Leckage</source>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Sottotensione</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Sovratensione</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Flusslimit</source>
        <translation>Limite flusso</translation>
    </message>
    <message>
        <source>Messshunt</source>
        <translation>Shunt misura</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehlerspeicher</name>
    <message>
        <source>Fehler %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>vor</source>
        <translation>trascorso:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFlussOffset</name>
    <message>
        <source>Fluss Offset bei Maximum</source>
        <translation>Offset di flusso al massimo</translation>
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
        <translation>Flusso gas regolaz. pressione</translation>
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
        <translation>Carica</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurierenWerte</name>
    <message>
        <source>Gasname</source>
        <translation>Nome gas</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Fattore</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Änderbar</source>
        <translation>Modificabile</translation>
    </message>
</context>
<context>
    <name>TFrameZAVHome</name>
    <message>
        <source>Seriell</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>System-Info</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>Ein / Aus</source>
        <translation>On / Off</translation>
    </message>
    <message>
        <source>Gasart</source>
        <translation>Tipo di gas</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Accesso</translation>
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
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
    <message>
        <source>Kundendaten</source>
        <translation>Dati cliente</translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Anwender</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Ablageordner</source>
        <translation>Cartella archivio</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Assistenza clienti</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TFrameZAVMonitoring</name>
    <message>
        <source>Dateiname</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Log Start</source>
        <translation>Avvia log</translation>
    </message>
    <message>
        <source>Log Stop</source>
        <translation>Ferma log</translation>
    </message>
    <message>
        <source>Log Speichern</source>
        <translation>Salva log</translation>
    </message>
    <message>
        <source>Log Laden</source>
        <translation>Carica log</translation>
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
        <translation>Flusso base</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Verbrauchte Gasmenge</source>
        <translation>Gas consumato</translation>
    </message>
    <message>
        <source>Eingangsdruck</source>
        <translation>Pressione d&apos;ingresso</translation>
    </message>
    <message>
        <source>Durchschnittlicher Gasfluss</source>
        <translation>Flusso di gas medio</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nome del log</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <translation>Data / ora</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data di calibrazione</translation>
    </message>
    <message>
        <source>gültig für Eingangsdruck 1-6 bar</source>
        <translation>valido per pressione d&apos;ingresso 1-6 bar</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVRelaisbox</name>
    <message>
        <source>Konfiguration</source>
        <translation>Configurazione</translation>
    </message>
</context>
<context>
    <name>TFrameZAVShunttyp</name>
    <message>
        <source>Shunttyp %1</source>
        <translation>Tipo di shunt %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVSpracheGeraet</name>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Lingua attuale</translation>
    </message>
</context>
<context>
    <name>TFrameZAVStatus</name>
    <message>
        <source>Eingangsdruck</source>
        <translation>Pressione d&apos;ingresso</translation>
    </message>
    <message>
        <source>Ausgangsdruck</source>
        <translation>Pressione d&apos;uscita</translation>
    </message>
    <message>
        <source>Schweißstrom</source>
        <translation>Corrente di saldatura</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Memoria errori</translation>
    </message>
    <message>
        <source>Versorgungsspannung</source>
        <translation>Tensione di alimentazione</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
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
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Geräteseriennummer</source>
        <translation>N. di serie dispositivo</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dati di esercizio</translation>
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
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Update Status</source>
        <translation>Stato aggiornamento</translation>
    </message>
    <message>
        <source>ZAV-Firmware</source>
        <translation>Firmware ZAV</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVentilfrequenz</name>
    <message>
        <source>Ventilfrequenz</source>
        <translation>Frequenza valvola</translation>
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
        <translation>Interfaccia seriale (porta COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>ricerca...</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Porta COM</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVerbindungseinstellung</name>
    <message>
        <source>Can Open Baudrate</source>
        <translation>Baud rate CANopen</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Indirizzo IP</translation>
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
        <translation>ID nodo CAN</translation>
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
        <translation>Il file &quot;%1&quot; non può essere letto: %2</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Il file &quot;%1&quot; non può essere scritto: %2</translation>
    </message>
    <message>
        <source>Der Einstellungsordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>La cartella delle impostazioni &quot;%1&quot; non può essere creata.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>non può essere aperto</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>più grande di %1 MiB</translation>
    </message>
    <message>
        <source>kein lesbarer Text</source>
        <translation>non è testo leggibile</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gelesen und bleibt, wie sie ist.</source>
        <translation>Il file &quot;%1&quot; non è stato letto e resta invariato.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Gas · Draht · Brennerreinigung</source>
        <translation>Gas · Filo · Pulizia torcia</translation>
    </message>
    <message>
        <source>Logdatei laden</source>
        <translation>Carica file di log</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>TZAVSollwertSeite</name>
    <message>
        <source>Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet.</source>
        <translation>Queste impostazioni sono metriche perché lo ZAV lavora internamente con unità metriche.</translation>
    </message>
</context>
<context>
    <name>ZAVDateiformat</name>
    <message>
        <source>Abschnitt [%1] fehlt</source>
        <translation>Sezione [%1] mancante</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>keine Zahl: &quot;%1&quot;</source>
        <translation>non è un numero: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 außerhalb von %2..%3</source>
        <translation>%1 fuori da %2..%3</translation>
    </message>
    <message>
        <source>Gasname zu lang (%1 Zeichen, höchstens %2): &quot;%3&quot;</source>
        <translation>Nome gas troppo lungo (%1 caratteri, al massimo %2): &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Gasname leer</source>
        <translation>Nome gas vuoto</translation>
    </message>
    <message>
        <source>Gasname mit Steuerzeichen</source>
        <translation>Nome gas con caratteri di controllo</translation>
    </message>
    <message>
        <source>Gasname mit Zeichen außerhalb von Latin-1: &quot;%1&quot;</source>
        <translation>Nome gas con caratteri al di fuori di Latin-1: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasname mit dem Wort &quot;err&quot;: &quot;%1&quot;</source>
        <translation>Nome gas con la parola &quot;err&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasfaktor %1 außerhalb von %2..%3</source>
        <translation>Fattore gas %1 fuori da %2..%3</translation>
    </message>
    <message>
        <source>Adresse ungültig: &quot;%1&quot;</source>
        <translation>Indirizzo non valido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 nicht in Zehntel bar</source>
        <translation>%1 non in decimi di bar</translation>
    </message>
    <message>
        <source>Sprache %1 kennt das Gerät nicht (1, 2 oder 5)</source>
        <translation>Lingua %1 sconosciuta al dispositivo (1, 2 o 5)</translation>
    </message>
    <message>
        <source>Gerätepasswort außerhalb des Bereichs</source>
        <translation>Password del dispositivo fuori intervallo</translation>
    </message>
</context>
<context>
    <name>ZAVServiceDateien</name>
    <message>
        <source>Konfiguration der Gasarten laden</source>
        <translation>Carica configurazione tipi di gas</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten speichern</source>
        <translation>Salva configurazione tipi di gas</translation>
    </message>
    <message>
        <source>ZAV-Konfiguration laden</source>
        <translation>Carica configurazione ZAV</translation>
    </message>
    <message>
        <source>Backup der ZAV-Konfiguration speichern</source>
        <translation>Salva backup della configurazione ZAV</translation>
    </message>
    <message>
        <source>Gasarten (*.gas)</source>
        <translation>Tipi di gas (*.gas)</translation>
    </message>
    <message>
        <source>ZAV Backup (*.zav)</source>
        <translation>Backup ZAV (*.zav)</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>ZAVVerbindung</name>
    <message>
        <source>%1 ist keine IPv4-Adresse</source>
        <translation>%1 non è un indirizzo IPv4</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden mit %1</source>
        <translation>Timeout durante la connessione a %1</translation>
    </message>
</context>
</TS>
