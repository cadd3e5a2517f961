<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>BefehlDWU</name>
    <message>
        <source>Bitte das Hub-Timeout in ms eingeben:</source>
        <translation>Introduzca el tiempo límite de elevación en ms:</translation>
    </message>
</context>
<context>
    <name>SeriellePorts</name>
    <message>
        <source>Nr. %1</source>
        <translation>N.º %1</translation>
    </message>
    <message>
        <source>Schnittstelle Nr. %1 ist keinem Gerät zugeordnet (Adapter nicht angeschlossen?)</source>
        <translation>La interfaz n.º %1 no está asignada a ningún equipo (¿adaptador no conectado?)</translation>
    </message>
    <message>
        <source>%1 ist nicht vorhanden</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>Keine Berechtigung für %1: Zugriff haben Mitglieder der Gruppe &quot;%2&quot; (sudo usermod -aG %2 &lt;Benutzer&gt;, danach neu anmelden)</source>
        <translation>Sin permiso para %1: tienen acceso los miembros del grupo &quot;%2&quot; (sudo usermod -aG %2 &lt;usuario&gt;, después volver a iniciar sesión)</translation>
    </message>
    <message>
        <source>%1 wird bereits von einem anderen Programm benutzt</source>
        <translation>%1 ya lo está usando otro programa</translation>
    </message>
</context>
<context>
    <name>TFormTexte</name>
    <message>
        <source>Home ZAV 2</source>
        <comment>LabelHomeZAV2</comment>
        <translation>Principal ZAV 2</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <comment>LabelBenutzerlogin</comment>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <comment>LabelEinstellungen</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sprache</source>
        <comment>LabelSprache</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <comment>LabelSystem</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <comment>LabelDatumUhrzeit</comment>
        <translation>Fecha / hora</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <comment>LabelJobfenster</comment>
        <translation>Ventana de jobs</translation>
    </message>
    <message>
        <source>System Info</source>
        <comment>LabelSystemInfo</comment>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>Serviceintervalle</source>
        <comment>LabelServiceintervalle</comment>
        <translation>Intervalos de servicio</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <comment>LabelBetriebsdaten</comment>
        <translation>Datos de servicio</translation>
    </message>
    <message>
        <source>Förderzeit</source>
        <comment>LabelFoerderzeit</comment>
        <translation>Tiempo de avance</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <comment>LabelZyklen</comment>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Fördermenge</source>
        <comment>LabelFoerdermenge</comment>
        <translation>Cantidad alimentada</translation>
    </message>
    <message>
        <source>Geräteauswahl</source>
        <comment>LabelGeraeteauswahl</comment>
        <translation>Selección de equipo</translation>
    </message>
    <message>
        <source>Softwaremodule</source>
        <comment>LabelModule</comment>
        <translation>Módulos de software</translation>
    </message>
    <message>
        <source>Typauswahl</source>
        <comment>LabelTyp</comment>
        <translation>Selección de tipo</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <comment>LabelVerbindung</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <comment>LabelSollflussGrundkennlinie</comment>
        <translation>Caudal base</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>LabelStatus</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Gasart auswählen</source>
        <comment>LabelGasartAuswaehlen</comment>
        <translation>Seleccionar tipo de gas</translation>
    </message>
    <message>
        <source>Gasarten konfigurieren</source>
        <comment>LabelGasartenKonfigurieren</comment>
        <translation>Configurar tipos de gas</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>LabelFehler</comment>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Geräte-Sprache</source>
        <comment>LabelGeraeteSprache</comment>
        <translation>Idioma del equipo</translation>
    </message>
    <message>
        <source>Ventilfrequenz</source>
        <comment>LabelVentilfrequenz</comment>
        <translation>Frecuencia de válvula</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <comment>LabelAusgangsstaudruck</comment>
        <translation>Presión de consigna</translation>
    </message>
    <message>
        <source>Fluss Offset</source>
        <comment>LabelFlussOffset</comment>
        <translation>Offset de caudal</translation>
    </message>
    <message>
        <source>Verbindungeseinstellung ZAV</source>
        <comment>LabelVerbindungseinstellungZAV</comment>
        <translation>Ajustes de conexión ZAV</translation>
    </message>
    <message>
        <source>Einstellungen ZAV</source>
        <comment>LabelEinstellungenZAV</comment>
        <translation>Ajustes ZAV</translation>
    </message>
    <message>
        <source>Einstellungen Software</source>
        <comment>LabelEinstellungenSoftware</comment>
        <translation>Ajustes del software</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <comment>LabelShunttyp</comment>
        <translation>Tipo de shunt</translation>
    </message>
    <message>
        <source>Einstellungen Monitoring</source>
        <comment>LabelEinstellungenMonitoring</comment>
        <translation>Ajustes de monitorización</translation>
    </message>
    <message>
        <source>Gas</source>
        <comment>LabelGas</comment>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <comment>LabelFehlerspeicher</comment>
        <translation>Memoria errores</translation>
    </message>
    <message>
        <source>Amortisationsrechner</source>
        <comment>LabelAmortisationsrechner</comment>
        <translation>Calculadora de amortización</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <comment>LabelBetriebsstunden</comment>
        <translation>Horas de servicio</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <comment>LabelKalibrierung</comment>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>LabelTiming</comment>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Einstellungen DWU</source>
        <comment>LabelEinstellungenDWU</comment>
        <translation>Ajustes DWU</translation>
    </message>
    <message>
        <source>Home DWU</source>
        <comment>LabelHomeDWU</comment>
        <translation>Principal DWU</translation>
    </message>
    <message>
        <source>Home QYN</source>
        <comment>LabelHomeQYN</comment>
        <translation>Principal QYN</translation>
    </message>
    <message>
        <source>Einstellungen DWU Wartung</source>
        <comment>LabelEinstellungenDWUWartung</comment>
        <translation>Ajustes de mantenimiento DWU</translation>
    </message>
    <message>
        <source>Einstellungen DWU Endschalter</source>
        <comment>LabelEinstellungenDWUEndschalter</comment>
        <translation>Ajustes de finales de carrera DWU</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox</source>
        <comment>LabelEinstellungenRelaisbox</comment>
        <translation>Ajustes de la caja de relés</translation>
    </message>
    <message>
        <source>Gas-Fluss in Druckregelung (Vor- und Nachströmen)</source>
        <comment>LabelGasFlussDR</comment>
        <translation>Caudal de gas en regulación de presión (pregás y postgás)</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <comment>LabelFirmwareupdate</comment>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox Konfiguration</source>
        <comment>LabelEinstellungenRelaisboxFehlerkonfiguration</comment>
        <translation>Ajustes de configuración de la caja de relés</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 2 eingeben</source>
        <comment>LabelPasswortBenutzer2</comment>
        <translation>Introduzca la contraseña del nivel de usuario 2</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1</comment>
        <translation>Introduzca la contraseña del nivel de usuario 1</translation>
    </message>
    <message>
        <source>Bitte altes Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1alt</comment>
        <translation>Introduzca la contraseña anterior del nivel de usuario 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1neu</comment>
        <translation>Introduzca la nueva contraseña del nivel de usuario 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 erneut eingeben</source>
        <comment>LabelPasswortBenutzer1neuErneut</comment>
        <translation>Vuelva a introducir la nueva contraseña del nivel de usuario 1</translation>
    </message>
    <message>
        <source>Bitte Drahtgeschwindigkeit eingeben [m/min]</source>
        <comment>LabelDrahtgeschwindigkeitEingeben</comment>
        <translation>Introduzca la velocidad del hilo [m/min]</translation>
    </message>
    <message>
        <source>Bitte Strom für Heißdraht eingeben [A]</source>
        <comment>LabelStromHeissdrahtEingeben</comment>
        <translation>Introduzca la corriente del hilo caliente [A]</translation>
    </message>
    <message>
        <source>Bitte Pausenzeit eingeben [ms]</source>
        <comment>LabelPauseEingabe</comment>
        <translation>Introduzca el tiempo de pausa [ms]</translation>
    </message>
    <message>
        <source>Bitte Länge eingeben [mm]</source>
        <comment>LabelLaengeEingeben</comment>
        <translation>Introduzca la longitud [mm]</translation>
    </message>
    <message>
        <source>Bitte Toleranz eingeben [%]</source>
        <comment>LabelToleranzeingeben</comment>
        <translation>Introduzca la tolerancia [%]</translation>
    </message>
    <message>
        <source>Bitte Ausblendezeit eingeben [ms]</source>
        <comment>LabelAusblendezeitEingeben</comment>
        <translation>Introduzca el tiempo de supresión [ms]</translation>
    </message>
    <message>
        <source>Bitte Motorstrom eingeben [A]</source>
        <comment>LabelMotorstromEingeben</comment>
        <translation>Introduzca la corriente del motor [A]</translation>
    </message>
    <message>
        <source>Bitte Anzahl für Mittelwertbildungen eingeben</source>
        <comment>LabelMittelwertEingeben</comment>
        <translation>Introduzca el número de valores para el cálculo de la media</translation>
    </message>
    <message>
        <source>Bitte Betriebsstunden eingeben [h]</source>
        <comment>LabelBetriebsstundenEingeben</comment>
        <translation>Introduzca las horas de servicio [h]</translation>
    </message>
    <message>
        <source>Bitte Förderzeit eingeben [h]</source>
        <comment>LabelFoerderzeitEingeben</comment>
        <translation>Introduzca el tiempo de avance [h]</translation>
    </message>
    <message>
        <source>Bitte Zyklen eingeben</source>
        <comment>LabelZyklenEingeben</comment>
        <translation>Introduzca los ciclos</translation>
    </message>
    <message>
        <source>Bitte Fördermenge eingeben [m]</source>
        <comment>LabelFoerdermengeEingeben</comment>
        <translation>Introduzca la cantidad alimentada [m]</translation>
    </message>
    <message>
        <source>Bitte Meldungstext eingeben</source>
        <comment>LabelMeldungEingeben</comment>
        <translation>Introduzca el texto del mensaje</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <comment>LabelIPAdresseEingeben</comment>
        <translation>Introducir dirección IP</translation>
    </message>
    <message>
        <source>Bitte den Faktor für die Gasart eingeben</source>
        <comment>LabelGasartfaktorEingeben</comment>
        <translation>Introduzca el factor del tipo de gas</translation>
    </message>
    <message>
        <source>Bitte den Namen für die Gasart eingeben</source>
        <comment>LabelGasartnameEingeben</comment>
        <translation>Introduzca el nombre del tipo de gas</translation>
    </message>
    <message>
        <source>Bitte die Ventilfrequenz eingeben [Hz]</source>
        <comment>LabelVentilfrequenzEingeben</comment>
        <translation>Introduzca la frecuencia de la válvula [Hz]</translation>
    </message>
    <message>
        <source>Bitte den Ausgangsstaudruck eingeben [bar]</source>
        <comment>LabelAusgangsstaudruckEingeben</comment>
        <translation>Introduzca la contrapresión de salida [bar]</translation>
    </message>
    <message>
        <source>Bitte den Fluss Offset bei Maximum eingeben [l/min]</source>
        <comment>LabelFlussOffsetEingeben</comment>
        <translation>Introduzca el offset de caudal en el máximo [l/min]</translation>
    </message>
    <message>
        <source>Bitte Wert für Sollfluss Grundkennlinie eingeben [l/min]</source>
        <comment>LabelDurchflussEingeben</comment>
        <translation>Introduzca el caudal de consigna de la curva base [l/min]</translation>
    </message>
    <message>
        <source>Bitte die Can Open Node ID eingeben</source>
        <comment>LabelCanOpenIDEingeben</comment>
        <translation>Introduzca el ID de nodo CANopen</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 3 eingeben</source>
        <comment>LabelPasswortBenutzer3</comment>
        <translation>Introduzca la contraseña del nivel de usuario 3</translation>
    </message>
    <message>
        <source>Bitte Dateiname für Monitoring angeben</source>
        <comment>LabelDateinameMonitoring</comment>
        <translation>Indique el nombre de archivo para la monitorización</translation>
    </message>
    <message>
        <source>Bitte die Schweißzeit (Stunden) pro Schicht eingeben</source>
        <comment>LabelStundenProSchicht</comment>
        <translation>Introduzca el tiempo de soldadura (horas) por turno</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Arbeitstage pro Jahr eingeben</source>
        <comment>LabelArbeitstageProJahr</comment>
        <translation>Introduzca el número de días laborables por año</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Liter Gas pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelLiterGasProMinute</comment>
        <translation>Introduzca los litros de gas por minuto (sin ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 Liter eingeben</source>
        <comment>LabelGaspreis10Liter</comment>
        <translation>Introduzca el precio del gas por 10 litros</translation>
    </message>
    <message>
        <source>Bitte die Höhe des Investments eingeben</source>
        <comment>LabelInvestment</comment>
        <translation>Introduzca el importe de la inversión</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 1-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter1Schicht</comment>
        <translation>Introduzca el número de robots en funcionamiento a 1 turno</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 2-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter2Schicht</comment>
        <translation>Introduzca el número de robots en funcionamiento a 2 turnos</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 3-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter3Schicht</comment>
        <translation>Introduzca el número de robots en funcionamiento a 3 turnos</translation>
    </message>
    <message>
        <source>Bitte Einsparung in % für die Berechnung eingeben</source>
        <comment>LabelEinsparung</comment>
        <translation>Introduzca el ahorro en % para el cálculo</translation>
    </message>
    <message>
        <source>Bitte den CO2-Anteil des Gases in % eingeben</source>
        <comment>LabelAnteilCO2</comment>
        <translation>Introduzca la proporción de CO2 del gas en %</translation>
    </message>
    <message>
        <source>Subnetzmaske eingeben</source>
        <comment>LabelSubnetzmaskeEingeben</comment>
        <translation>Introducir máscara de subred</translation>
    </message>
    <message>
        <source>Adresse des Gateways eingeben</source>
        <comment>LabelGatewayEingeben</comment>
        <translation>Introducir dirección de la puerta de enlace</translation>
    </message>
    <message>
        <source>Bitte neues Geräte-Passwort für Benutzerlevel &quot;Einrichter&quot; eingeben</source>
        <comment>LabelPasswortEinrichterGeraetEingeben</comment>
        <translation>Introduzca la nueva contraseña del equipo para el nivel de usuario &quot;Ajustador&quot;</translation>
    </message>
    <message>
        <source>Bitte Kundenname eingeben</source>
        <comment>LabelKundenName</comment>
        <translation>Introduzca el nombre del cliente</translation>
    </message>
    <message>
        <source>Bitte Straße und Hausnummer eingeben</source>
        <comment>LabelStrasse</comment>
        <translation>Introduzca la calle y el número</translation>
    </message>
    <message>
        <source>Bitte Postleitzahl und Ort eingeben</source>
        <comment>LabelPLZundOrt</comment>
        <translation>Introduzca el código postal y la localidad</translation>
    </message>
    <message>
        <source>Bemerkungen zum Kunden eingeben</source>
        <comment>LabelKundenBemerkung</comment>
        <translation>Introducir observaciones sobre el cliente</translation>
    </message>
    <message>
        <source>Bitte Anwendername eingeben</source>
        <comment>LabelAnwenderName</comment>
        <translation>Introduzca el nombre del usuario</translation>
    </message>
    <message>
        <source>Bitte das Währungssymbol eingeben</source>
        <comment>LabelWaehrungssymbolEingeben</comment>
        <translation>Introduzca el símbolo de la moneda</translation>
    </message>
    <message>
        <source>Bitte die Fräszeit in ms eingeben:</source>
        <comment>LabelFraeszeitEingeben</comment>
        <translation>Introduzca el tiempo de fresado en ms:</translation>
    </message>
    <message>
        <source>Bitte die Pausenzeit in ms eingeben:</source>
        <comment>LabelPausenzeitEingeben</comment>
        <translation>Introduzca el tiempo de pausa en ms:</translation>
    </message>
    <message>
        <source>Bitte Anzahl der Reinigungszyklen eingeben</source>
        <comment>LabelAnzahlReinigungszyklenEingeben</comment>
        <translation>Introduzca el número de ciclos de limpieza</translation>
    </message>
    <message>
        <source>Bitte Wert für den Gasfluss in der Druckregelung (Vor- und Nachströmen) eingeben [l/min]</source>
        <comment>LabelGasflussDREingeben</comment>
        <translation>Introduzca el valor del caudal de gas en regulación de presión (pregás y postgás) [l/min]</translation>
    </message>
    <message>
        <source>Bitte die DAV Startverzögerung in ms eingeben:</source>
        <comment>LabelDAVStartdelayEingeben</comment>
        <translation>Introduzca el retardo de arranque DAV en ms:</translation>
    </message>
    <message>
        <source>Passwort ist korrekt.</source>
        <comment>LabelPasswortKorrekt</comment>
        <translation>La contraseña es correcta.</translation>
    </message>
    <message>
        <source>Passworteingabe fehlerhaft.</source>
        <comment>LabelPasswortFalsch</comment>
        <translation>La contraseña introducida es incorrecta.</translation>
    </message>
    <message>
        <source>Neues Benutzerlevel ist:</source>
        <comment>LabelNeuesBenutzerlevel</comment>
        <translation>Nuevo nivel de usuario:</translation>
    </message>
    <message>
        <source>Neues Passwort wurde übernommen.</source>
        <comment>LabelPasswortUebernommen</comment>
        <translation>Se ha aceptado la nueva contraseña.</translation>
    </message>
    <message>
        <source>Verbindung kann nicht aufgebaut werden:</source>
        <comment>LabelVerbindungsfehler</comment>
        <translation>No se puede establecer la conexión:</translation>
    </message>
    <message>
        <source>Es wurde kein COM-Port ausgewählt</source>
        <comment>LabelKeinCOMPortAusgewaehlt</comment>
        <translation>No se ha seleccionado ningún puerto COM</translation>
    </message>
    <message>
        <source>Verbindung wird getrennt.</source>
        <comment>LabelVerbindungWirdGetrennt</comment>
        <translation>Se cerrará la conexión.</translation>
    </message>
    <message>
        <source>Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehler</comment>
        <translation>Error de comunicación:</translation>
    </message>
    <message>
        <source>Reinigungsstation - Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehlerReinigungsstation</comment>
        <translation>Estación de limpieza - error de comunicación:</translation>
    </message>
    <message>
        <source>Die Reinigungsstation hat den Befehl nicht ausgeführt.</source>
        <comment>LabelDWUNichtAusgefuehrt</comment>
        <translation>La estación de limpieza no ha ejecutado la orden.</translation>
    </message>
    <message>
        <source>Ob die Reinigungsstation den Befehl ausgeführt hat, ist nicht bekannt.</source>
        <comment>LabelDWUAusfuehrungUnbekannt</comment>
        <translation>No se sabe si la estación de limpieza ha ejecutado la orden.</translation>
    </message>
    <message>
        <source>keine Antwort erhalten</source>
        <comment>LabelKeineAntwort</comment>
        <translation>no se ha recibido respuesta</translation>
    </message>
    <message>
        <source>keine Verbindung zum Gerät</source>
        <comment>LabelKeineVerbindung</comment>
        <translation>sin conexión con el equipo</translation>
    </message>
    <message>
        <source>unbekannter Befehl</source>
        <comment>LabelUnbekannterBefehl</comment>
        <translation>comando desconocido</translation>
    </message>
    <message>
        <source>Anzahl der Argumente nicht korrekt</source>
        <comment>LabelAnzahlArgumenteNichtKorrekt</comment>
        <translation>número de argumentos incorrecto</translation>
    </message>
    <message>
        <source>Wertebereich der Argumente verletzt</source>
        <comment>LabelWertebereichArgumenteVerletzt</comment>
        <translation>rango de valores de los argumentos excedido</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten geladen und übertragen.</source>
        <comment>LabelKonfigurationGasartenGeladenUndUebertragen</comment>
        <translation>Configuración de los tipos de gas cargada y transferida.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Konfiguration!</source>
        <comment>LabelFehlerLadenKonfiguration</comment>
        <translation>¡Error al cargar la configuración!</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten gespeichert.</source>
        <comment>LabelKonfigurationGasartenGespeichert</comment>
        <translation>Configuración de los tipos de gas guardada.</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <comment>LabelBitteWarten</comment>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Aktueller Ablageordner für Logfiles ist:</source>
        <comment>LabelAblageordnerLogfilesAktuell</comment>
        <translation>La carpeta actual de los archivos de registro es:</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Logdatei!</source>
        <comment>LabelFehlerSpeichernLogdatei</comment>
        <translation>¡Error al guardar el archivo de registro!</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits.</source>
        <comment>LabelDateiExistiert</comment>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>Die Datei wird überschrieben</source>
        <comment>LabelDateiWirdUeberschrieben</comment>
        <translation>El archivo se sobrescribirá</translation>
    </message>
    <message>
        <source>Dateiname wurde durch Laden eines Logfiles geändert.</source>
        <comment>LabelDateiGeaendertDurchLogfile</comment>
        <translation>El nombre de archivo ha cambiado al cargar un archivo de registro.</translation>
    </message>
    <message>
        <source>Bitte Dateiname einstellen und Aufzeichnung erneut starten.</source>
        <comment>LabelDateiEinstellenAufzeichnungStarten</comment>
        <translation>Defina el nombre de archivo y vuelva a iniciar la grabación.</translation>
    </message>
    <message>
        <source>Mindestens eine Gasart konnte nicht eingestellt werden, da diese als &apos;nicht änderbar&apos; markiert ist.</source>
        <comment>LabelGasartNichtAenderbar</comment>
        <translation>Al menos un tipo de gas no se ha podido ajustar porque está marcado como &apos;no modificable&apos;.</translation>
    </message>
    <message>
        <source>Parameter werden gespeichert</source>
        <comment>LabelParameterWerdenGespeichert</comment>
        <translation>Guardando los parámetros</translation>
    </message>
    <message>
        <source>Parameter wurden erfolgreich gespeichert</source>
        <comment>LabelParameterGespeichert</comment>
        <translation>Parámetros guardados correctamente</translation>
    </message>
    <message>
        <source>Es wurde keine IP-Adresse angegeben</source>
        <comment>LabelKeineIPAdresseAngegeben</comment>
        <translation>No se ha indicado ninguna dirección IP</translation>
    </message>
    <message>
        <source>Für diese Einstellung muss die Software neu gestartet werden.</source>
        <comment>LabelFuerEinstellungenNeustart</comment>
        <translation>Para este ajuste es necesario reiniciar el software.</translation>
    </message>
    <message>
        <source>Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet werden.</source>
        <comment>LabelResetFuerNetzwerkeinstellungsuebernahme</comment>
        <translation>Es necesario reiniciar el equipo para aplicar los ajustes de red.</translation>
    </message>
    <message>
        <source>Backup des ZAV gespeichert.</source>
        <comment>LabelBackupZAVGespeichert</comment>
        <translation>Copia de seguridad del ZAV guardada.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des ZAV-Backups!</source>
        <comment>LabelFehlerLadenZAVBackup</comment>
        <translation>¡Error al cargar la copia de seguridad del ZAV!</translation>
    </message>
    <message>
        <source>Backup des ZAV geladen.</source>
        <comment>LabelBackupZAVGeladen</comment>
        <translation>Copia de seguridad del ZAV cargada.</translation>
    </message>
    <message>
        <source>Das Gerät muss zum Abschluss des Restore neu gestartet werden.</source>
        <comment>LabelResetFuerRestore</comment>
        <translation>Es necesario reiniciar el equipo para completar la restauración.</translation>
    </message>
    <message>
        <source>Die Daten werden überschrieben</source>
        <comment>LabelDatenWerdenUeberschrieben</comment>
        <translation>Los datos se sobrescribirán</translation>
    </message>
    <message>
        <source>Es existieren bereits Messdaten.</source>
        <comment>LabelMessdatenExistieren</comment>
        <translation>Ya existen datos de medición.</translation>
    </message>
    <message>
        <source>Die Software darf wegen eines laufenden Prozesses aktuell nicht beendet werden.</source>
        <comment>LabelSoftwareDarfNichtBeendetWerden</comment>
        <translation>El software no se puede cerrar en este momento porque hay un proceso en curso.</translation>
    </message>
    <message>
        <source>Eingestellter Ablageordner für Logfiles</source>
        <comment>LabelEingestellterAblageordnerLogfiles</comment>
        <translation>La carpeta configurada para los archivos de registro</translation>
    </message>
    <message>
        <source>existiert nicht und muss korrigiert werden.</source>
        <comment>LabelExistiertNichtMussKorrigiertWerden</comment>
        <translation>no existe y debe corregirse.</translation>
    </message>
    <message>
        <source>Ein Firmwareupdate wird gestartet. Dieser Prozess darf nicht unterbrochen werden.</source>
        <comment>LabelUpdateWirdGestartet</comment>
        <translation>Se va a iniciar una actualización de firmware. Este proceso no debe interrumpirse.</translation>
    </message>
    <message>
        <source>Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die Spannungsversorung wieder her.</source>
        <comment>LabelZAVBootloaderforbereitung</comment>
        <translation>Desconecte la alimentación del ZAV, conecte el cable de actualización y restablezca la alimentación.</translation>
    </message>
    <message>
        <source>DANACH auf OK klicken.</source>
        <comment>LabelDanachOK</comment>
        <translation>DESPUÉS, haga clic en OK.</translation>
    </message>
    <message>
        <source>Sie haben eine falsche Datei ausgewählt.</source>
        <comment>LabelFalscheDatei</comment>
        <translation>Ha seleccionado un archivo incorrecto.</translation>
    </message>
    <message>
        <source>Bitte Updatekabel entfernen und normale Spannungsversorgung wiederherstellen.</source>
        <comment>LabelWiederverbindenNachUpdate</comment>
        <translation>Retire el cable de actualización y restablezca la alimentación normal.</translation>
    </message>
    <message>
        <source>Das Firmwareupdate wurde erfolgreich durchgeführt.</source>
        <comment>LabelFirmwareupdateErfolgreich</comment>
        <translation>La actualización de firmware se ha realizado correctamente.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler beim Firmwareupdate aufgetreten.</source>
        <comment>LabelFirmwareupdateFehlerhaft</comment>
        <translation>Se ha producido un error durante la actualización de firmware.</translation>
    </message>
    <message>
        <source>Bitte stellen Sie sicher, dass sich keine Person im Gefahrenbereich der Maschine befindet.</source>
        <comment>LabelHinweisGefahrenbereich</comment>
        <translation>Asegúrese de que no haya ninguna persona en la zona de peligro de la máquina.</translation>
    </message>
    <message>
        <source>Wollen Sie die Software wirklich beenden?</source>
        <comment>LabelBeendenFrage</comment>
        <translation>¿Desea realmente salir del software?</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <comment>LabelFortfahren</comment>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Ist dies korrekt?</source>
        <comment>LabelIstDiesKorrekt</comment>
        <translation>¿Es correcto?</translation>
    </message>
    <message>
        <source>Soll der Dateiname automatisch eingetragen werden?</source>
        <comment>LabelDateinameAutomatischEintragen</comment>
        <translation>¿Introducir automáticamente el nombre de archivo?</translation>
    </message>
    <message>
        <source>Soll der Neustart automatisch durchgeführt werden?</source>
        <comment>LabelFrageResetDurchfueheren</comment>
        <translation>¿Realizar automáticamente el reinicio?</translation>
    </message>
    <message>
        <source>Soll eine Justage durchgeführt werden?</source>
        <comment>LabelJustageDurchfuehrenFrage</comment>
        <translation>¿Realizar un ajuste?</translation>
    </message>
    <message>
        <source>Soll ein Protokoll erstellt werden?</source>
        <comment>LabelProtokollErstellenFrage</comment>
        <translation>¿Crear un informe?</translation>
    </message>
    <message>
        <source>Soll eine Kailibrierung durchgeführt werden?</source>
        <comment>LabelKalibrierungDurchfuehrenFrage</comment>
        <translation>¿Realizar una calibración?</translation>
    </message>
    <message>
        <source>Soll das Protokoll geöffnet werden?</source>
        <comment>LabelProtokollOeffnenFrage</comment>
        <translation>¿Abrir el informe?</translation>
    </message>
    <message>
        <source>Soll ein erneutes Firmwareupdate gestartet werden?</source>
        <comment>LabelErneutesUpdateFrage</comment>
        <translation>¿Iniciar de nuevo la actualización de firmware?</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <comment>LabelBenutzerlevel</comment>
        <translation>Nivel de usuario</translation>
    </message>
    <message>
        <source>verbunden</source>
        <comment>LabelVerbunden</comment>
        <translation>conectado</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <comment>LabelNichtVerbunden</comment>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>min. Wert:</source>
        <comment>LabelMinWert</comment>
        <translation>valor mín.:</translation>
    </message>
    <message>
        <source>max. Wert:</source>
        <comment>LabelMaxWert</comment>
        <translation>valor máx.:</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>LabelAus</comment>
        <translation>apagado</translation>
    </message>
    <message>
        <source>max</source>
        <comment>LabelMax</comment>
        <translation>máx</translation>
    </message>
    <message>
        <source>keiner</source>
        <comment>LabelKeiner</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>min</source>
        <comment>LabelMin</comment>
        <translation>mín</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahr</comment>
        <translation>Año</translation>
    </message>
    <message>
        <source>KW</source>
        <comment>LabelKW</comment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <comment>LabelNummer</comment>
        <translation>Número</translation>
    </message>
    <message>
        <source>[h]</source>
        <comment>LabelStundenEinheit</comment>
        <translation>[h]</translation>
    </message>
    <message>
        <source>Strom [A]</source>
        <comment>LabelStromEinheit</comment>
        <translation>Corriente [A]</translation>
    </message>
    <message>
        <source>Durchfluss [l/min]</source>
        <comment>LabelDurchflussEinheitLiterProMinute</comment>
        <translation>Caudal [l/min]</translation>
    </message>
    <message>
        <source>Eingangsdruck [bar]</source>
        <comment>LabelEingangsdruckEinheitBar</comment>
        <translation>Presión de entrada [bar]</translation>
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
        <translation>Operador</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <comment>LabelEinrichter</comment>
        <translation>Ajustador</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>LabelService</comment>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <comment>LabelKelmor</comment>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Volumenstromregelung</source>
        <comment>LabelVolumenstromregelung</comment>
        <translation>Regulación de caudal</translation>
    </message>
    <message>
        <source>Ausgangsdruckregelung</source>
        <comment>LabelAusgangsdruckregelung</comment>
        <translation>Regulación de presión de salida</translation>
    </message>
    <message>
        <source>[l]</source>
        <comment>LabelLiterEinheit</comment>
        <translation>[l]</translation>
    </message>
    <message>
        <source>Min. Eing.druck</source>
        <comment>LabelFehlerMinEingangsdruck</comment>
        <translation>Pres. ent. mín.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <comment>LabelFehlerMaxEingangsdruck</comment>
        <translation>Pres. ent. máx.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <comment>LabelGegendruck</comment>
        <translation>Contrapresión</translation>
    </message>
    <message>
        <source>Leckage</source>
        <comment>LabelLeckage</comment>
        <translation>Fuga</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <comment>LabelSensorik</comment>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <comment>LabelUnterspannung</comment>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <comment>LabelUeberspannung</comment>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>LabelParameter</comment>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>LabelTemperatur</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Fluss-Limit</source>
        <comment>LabelFlussLimit</comment>
        <translation>Límite de caudal</translation>
    </message>
    <message>
        <source>Ventil-Dichtheit</source>
        <comment>LabelVentilDichtheit</comment>
        <translation>Estanqueidad de la válvula</translation>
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
        <translation>Caudal [cf/h]</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiter</comment>
        <translation>litros</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahr</comment>
        <translation>litros/año</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeet</comment>
        <translation>pies cúbicos</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahr</comment>
        <translation>pies cúbicos/año</translation>
    </message>
    <message>
        <source>cf</source>
        <comment>LabelCF</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>Eingangsdruck [psi]</source>
        <comment>LabelEingangsdruckEinheitPsi</comment>
        <translation>Presión de entrada [psi]</translation>
    </message>
    <message>
        <source>Kalibrierstatus</source>
        <comment>LabelKalibrierstatus</comment>
        <translation>Estado de la calibración</translation>
    </message>
    <message>
        <source>Justagestatus</source>
        <comment>LabelJustagestatus</comment>
        <translation>Estado del ajuste</translation>
    </message>
    <message>
        <source>Kalibriervorgang aktiv</source>
        <comment>LabelKalibriervorgangAktiv</comment>
        <translation>Calibración en curso</translation>
    </message>
    <message>
        <source>Kalibriervorgang beendet</source>
        <comment>LabelKalibriervorgangBeendet</comment>
        <translation>Calibración finalizada</translation>
    </message>
    <message>
        <source>Fehler Kalibrierwerte</source>
        <comment>LabelFehlerKalibrierwerte</comment>
        <translation>Error en los valores de calibración</translation>
    </message>
    <message>
        <source>Dokument gespeichert</source>
        <comment>LabelDokumentGespeichert</comment>
        <translation>Documento guardado</translation>
    </message>
    <message>
        <source>Fehler Dokumentausgabe</source>
        <comment>LabelFehlerDokumentausgabe</comment>
        <translation>Error al generar el documento</translation>
    </message>
    <message>
        <source>Fehler Kalibrierablauf</source>
        <comment>LabelFehlerKalibrierablauf</comment>
        <translation>Error en el proceso de calibración</translation>
    </message>
    <message>
        <source>Justage gestartet</source>
        <comment>LabelJustageGestartet</comment>
        <translation>Ajuste iniciado</translation>
    </message>
    <message>
        <source>Justage erfolgreich</source>
        <comment>LabelJustageErfolgreich</comment>
        <translation>Ajuste correcto</translation>
    </message>
    <message>
        <source>Justage erfolgreich beendet</source>
        <comment>LabelJustageErfolgreichBeendet</comment>
        <translation>Ajuste finalizado correctamente</translation>
    </message>
    <message>
        <source>Justage Fehler</source>
        <comment>LabelJustageFehler</comment>
        <translation>Error de ajuste</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>LabelMillisekunde</comment>
        <translation>ms</translation>
    </message>
    <message>
        <source>1x Reinigen</source>
        <comment>Label1Reinigen</comment>
        <translation>Limpieza 1x</translation>
    </message>
    <message>
        <source>2x Reinigen</source>
        <comment>Label2Reinigen</comment>
        <translation>Limpieza 2x</translation>
    </message>
    <message>
        <source>Grundstellung</source>
        <comment>LabelGrundstellung</comment>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Spanner schließen</source>
        <comment>LabelSpannerSchiessen</comment>
        <translation>Cerrar la mordaza</translation>
    </message>
    <message>
        <source>Fräser einschalten</source>
        <comment>LabelFraeserEinschalten</comment>
        <translation>Encender la fresa</translation>
    </message>
    <message>
        <source>Hub Rauf</source>
        <comment>LabelHubRauf</comment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Hub Runter</source>
        <comment>LabelHubRunter</comment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Fräser ausschalten</source>
        <comment>LabelFraeserAusschalten</comment>
        <translation>Apagar la fresa</translation>
    </message>
    <message>
        <source>Fräsen</source>
        <comment>LabelFraesen</comment>
        <translation>Fresado</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>LabelPause</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Spanner öffnen</source>
        <comment>LabelSpannerOeffnen</comment>
        <translation>Abrir la mordaza</translation>
    </message>
    <message>
        <source>Pause Zyklusende</source>
        <comment>LabelPauseZyklusende</comment>
        <translation>Pausa al final del ciclo</translation>
    </message>
    <message>
        <source>Warten &quot;Start reset&quot;</source>
        <comment>LabelWartenKeinStart</comment>
        <translation>Esperando &quot;Start reset&quot;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <comment>LabelZurueck</comment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Preis/10Liter</source>
        <comment>LabelPreisPro10Liter</comment>
        <translation>Precio/10 litros</translation>
    </message>
    <message>
        <source>Preis/10 cf</source>
        <comment>LabelPreisPro10CF</comment>
        <translation>Precio/10 cf</translation>
    </message>
    <message>
        <source>0..30 sek.</source>
        <comment>Label0_30Sek</comment>
        <translation>0..30 s</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStunden</comment>
        <translation>horas</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTage</comment>
        <translation>días</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahre</comment>
        <translation>años</translation>
    </message>
    <message>
        <source>pro 10 Liter</source>
        <comment>LabelPro10Liter</comment>
        <translation>por 10 litros</translation>
    </message>
    <message>
        <source>pro 10 cubic feet</source>
        <comment>LabelPro10CF</comment>
        <translation>por 10 pies cúbicos</translation>
    </message>
    <message>
        <source>DAV Startverzögerung</source>
        <comment>LabelDAVStartverzoegerung</comment>
        <translation>Retardo de arranque DAV</translation>
    </message>
    <message>
        <source>DAV schließen</source>
        <comment>LabelDAVSchliessen</comment>
        <translation>Cerrar DAV</translation>
    </message>
    <message>
        <source>DAV geschlossen</source>
        <comment>LabelDAVGeschlossen</comment>
        <translation>DAV cerrado</translation>
    </message>
    <message>
        <source>DAV öffnen</source>
        <comment>LabelDAVOeffnen</comment>
        <translation>Abrir DAV</translation>
    </message>
    <message>
        <source>Wartung</source>
        <comment>LabelWartung</comment>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Schalten bei Fehler</source>
        <comment>LabelSchaltenBeiFehler</comment>
        <translation>Conmutar en caso de error</translation>
    </message>
    <message>
        <source>Schalten bei OK</source>
        <comment>LabelSchaltenBeiOK</comment>
        <translation>Conmutar si OK</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Konfiguration!</source>
        <comment>LabelFehlerSpeichernKonfiguration</comment>
        <translation>¡Error al guardar la configuración!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des ZAV-Backups!</source>
        <comment>LabelFehlerSpeichernZAVBackup</comment>
        <translation>¡Error al guardar la copia de seguridad del ZAV!</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der cubic feet pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelCFGasProMinute</comment>
        <translation>Introduzca los pies cúbicos de gas por minuto (sin ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 cubic feet eingeben</source>
        <comment>LabelGaspreis10CF</comment>
        <translation>Introduzca el precio del gas por 10 pies cúbicos</translation>
    </message>
    <message>
        <source>Das Flash-Programm konnte nicht gestartet werden:</source>
        <comment>LabelFlashtoolNichtGestartet</comment>
        <translation>No se ha podido iniciar el programa de flasheo:</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird gerade vom Flash-Programm des Firmwareupdates benutzt.</source>
        <comment>LabelPortBeimFlashtool</comment>
        <translation>El puerto está siendo usado por el programa de flasheo de la actualización de firmware.</translation>
    </message>
    <message>
        <source>Die Logdatei konnte nicht geladen werden.</source>
        <comment>LabelLogdateiLadenFehler</comment>
        <translation>No se ha podido cargar el archivo de registro.</translation>
    </message>
    <message>
        <source>Der Monitoringbericht konnte nicht erstellt werden.</source>
        <comment>LabelMonitoringberichtFehler</comment>
        <translation>No se ha podido crear el informe de monitorización.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <comment>LabelLogdateiNichtLesbar</comment>
        <translation>El archivo no se puede leer.</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeile:</source>
        <comment>LabelLogdateiZeileFehlerhaft</comment>
        <translation>Línea errónea:</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <comment>LabelLogdateiZuGross</comment>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <comment>LabelDialogSpeichern</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <comment>LabelDialogOeffnen</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <comment>LabelDialogAuswaehlen</comment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>LabelDialogAbbrechen</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ordner</source>
        <comment>LabelDateitypOrdner</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Datei</source>
        <comment>LabelDateitypDatei</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <comment>LabelDateitypEndung</comment>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Der Name enthält ein unsichtbares Steuer- oder Formatzeichen (z. B. Zeilenumbruch, Tabulator oder Schreibrichtungszeichen).</source>
        <comment>LabelNameSteuerzeichen</comment>
        <translation>El nombre contiene un carácter de control o de formato invisible (p. ej. salto de línea, tabulador o marca de dirección del texto).</translation>
    </message>
    <message>
        <source>Der Name enthält eines dieser Zeichen: %1</source>
        <comment>LabelNameSonderzeichen</comment>
        <translation>El nombre contiene uno de estos caracteres: %1</translation>
    </message>
    <message>
        <source>Der Name besteht nur aus Leerzeichen oder Punkten.</source>
        <comment>LabelNameNurPunkte</comment>
        <translation>El nombre consta solo de espacios o puntos.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <comment>LabelNameZuLang</comment>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>Eine Datei oder ein Ordner dieses Namens existiert bereits.</source>
        <comment>LabelNameVorhanden</comment>
        <translation>Ya existe un archivo o una carpeta con este nombre.</translation>
    </message>
    <message>
        <source>Der Name konnte nicht vergeben werden.</source>
        <comment>LabelNameNichtVergeben</comment>
        <translation>No se ha podido asignar este nombre.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das die Datei öffnen kann. Sie ist gespeichert im Ordner:</source>
        <comment>LabelKeinProgrammZumOeffnen</comment>
        <translation>No se ha encontrado ningún programa que pueda abrir el archivo. Está guardado en la carpeta:</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen %1 und %2 liegen.</source>
        <comment>LabelWertBereich</comment>
        <translation>El valor debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Der Wert hat zu viele Nachkommastellen (höchstens %1).</source>
        <comment>LabelWertNachkommastellen</comment>
        <translation>El valor tiene demasiados decimales (como máximo %1).</translation>
    </message>
    <message>
        <source>Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).</source>
        <comment>LabelIPAdresseUngueltig</comment>
        <translation>Esta no es una dirección IP válida (ejemplo: 192.168.0.10).</translation>
    </message>
    <message>
        <source>Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).</source>
        <comment>LabelSubnetzmaskeUngueltig</comment>
        <translation>Esta no es una máscara de subred válida (ejemplo: 255.255.255.0).</translation>
    </message>
    <message>
        <source>Der Name der Gasart darf nicht leer sein.</source>
        <comment>LabelGasnameLeer</comment>
        <translation>El nombre del tipo de gas no puede estar vacío.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang (höchstens %1 Zeichen).</source>
        <comment>LabelGasnameZuLang</comment>
        <translation>El nombre es demasiado largo (como máximo %1 caracteres).</translation>
    </message>
    <message>
        <source>Diese Zeichen kann der ZAV nicht speichern: %1</source>
        <comment>LabelGasnameZeichen</comment>
        <translation>El ZAV no puede guardar estos caracteres: %1</translation>
    </message>
    <message>
        <source>Der Name darf &quot;err&quot; nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.</source>
        <comment>LabelGasnameWortErr</comment>
        <translation>El nombre no puede contener &quot;err&quot; como palabra independiente: el ZAV la usa para marcar sus mensajes de error.</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEins</comment>
        <translation>litro</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEinige</comment>
        <translation>litros</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterBruch</comment>
        <translation>litros</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEins</comment>
        <translation>litro/año</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEinige</comment>
        <translation>litros/año</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrBruch</comment>
        <translation>litros/año</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <comment>LabelCubicFeetEins</comment>
        <translation>pie cúbico</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetEinige</comment>
        <translation>pies cúbicos</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetBruch</comment>
        <translation>pies cúbicos</translation>
    </message>
    <message>
        <source>cubic foot/Jahr</source>
        <comment>LabelCubicFeetProJahrEins</comment>
        <translation>pie cúbico/año</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrEinige</comment>
        <translation>pies cúbicos/año</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrBruch</comment>
        <translation>pies cúbicos/año</translation>
    </message>
    <message>
        <source>Stunde</source>
        <comment>LabelStundenEins</comment>
        <translation>hora</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenEinige</comment>
        <translation>horas</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenBruch</comment>
        <translation>horas</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>LabelTageEins</comment>
        <translation>día</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageEinige</comment>
        <translation>días</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageBruch</comment>
        <translation>días</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahreEins</comment>
        <translation>año</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreEinige</comment>
        <translation>años</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreBruch</comment>
        <translation>años</translation>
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
        <translation>Operador</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <translation>Ajustador</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Einrichter Passwort ändern</source>
        <translation>Cambiar contraseña de ajustador</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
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
        <translation>Limpiezas</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Endschalter</source>
        <translation>Finales carrera</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenEndschalter</name>
    <message>
        <source>Hub Unten</source>
        <translation>Elevación abajo</translation>
    </message>
    <message>
        <source>Spannen Offen</source>
        <translation>Pinza abierta</translation>
    </message>
    <message>
        <source>Spannen Zu</source>
        <translation>Pinza cerrada</translation>
    </message>
    <message>
        <source>Hub Oben</source>
        <translation>Elevación arriba</translation>
    </message>
    <message>
        <source>Drehkontrolle</source>
        <translation>Control de giro</translation>
    </message>
    <message>
        <source>DAV Start</source>
        <translation>Inicio DAV</translation>
    </message>
    <message>
        <source>DAV Zu</source>
        <translation>DAV cerrado</translation>
    </message>
    <message>
        <source>DAV Offen</source>
        <translation>DAV abierto</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Conexión</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenWartung</name>
    <message>
        <source>Wartung</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Spannen</source>
        <translation>Sujeción</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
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
        <translation>Errores</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Zyklen i.O.</source>
        <translation>Ciclos OK</translation>
    </message>
    <message>
        <source>Zyklen n.i.O.</source>
        <translation>Ciclos NOK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Draht schneiden</source>
        <translation>Cortar hilo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Acceso</translation>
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
        <translation>Tiempo de fresado</translation>
    </message>
    <message>
        <source>Pausenzeit</source>
        <translation>Tiempo de pausa</translation>
    </message>
    <message>
        <source>DAV Startdelay</source>
        <translation>Retardo inicio DAV</translation>
    </message>
</context>
<context>
    <name>TFrameDWUVerbindung</name>
    <message>
        <source>serielle Schnittstelle (COM-Port)</source>
        <translation>interfaz serie (puerto COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>búsqueda...</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Puerto COM</translation>
    </message>
</context>
<context>
    <name>TFrameEinstellungen</name>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Módulos</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Acceso</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <translation>Nivel de usuario</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TFrameQYNDatumUhrzeit</name>
    <message>
        <source>Computeruhr</source>
        <translation>Reloj del ordenador</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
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
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Prozessdaten Anzeige</source>
        <translation>Datos de proceso</translation>
    </message>
    <message>
        <source>Service Intervalle</source>
        <translation>Intervalos de servicio</translation>
    </message>
    <message>
        <source>Signalbeschreibung IO</source>
        <translation>Descripción señales E/S</translation>
    </message>
    <message>
        <source>Jobliste eBox</source>
        <translation>Lista jobs eBox</translation>
    </message>
    <message>
        <source>Jobdatei Editor</source>
        <translation>Editor jobs</translation>
    </message>
    <message>
        <source>Signalbeschreibung Dig IO</source>
        <translation>Descripción señales E/S dig.</translation>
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
        <translation>Registros</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Signalstatus</source>
        <translation>Estado señales</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <translation>Ventana de jobs</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>verbinden/trennen</source>
        <translation>conectar/desconectar</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFenster</name>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Editieren</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Sollwert: </source>
        <translation>Consigna: </translation>
    </message>
    <message>
        <source>Istwert:</source>
        <translation>Real:</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Velocidad hilo por bus</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source>Heißdraht</source>
        <translation>Hilo caliente</translation>
    </message>
    <message>
        <source>vom Bus</source>
        <translation>por bus</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Motorströme</source>
        <translation>Corrientes motor</translation>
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
        <translation>Job n.º</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancias</translation>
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
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Frontdrive</source>
        <translation>Acc. delant.</translation>
    </message>
    <message>
        <source>Reardrive</source>
        <translation>Acc. trasero</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Preaviso</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Promedio</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterFoerderbetrieb</name>
    <message>
        <source>Drahtgeschwindigkeit</source>
        <translation>Velocidad del hilo</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Velocidad hilo por bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterHeissdraht</name>
    <message>
        <source>Sollwert Strom</source>
        <translation>Consigna corriente</translation>
    </message>
    <message>
        <source>Heißdraht vom Bus</source>
        <translation>Hilo caliente por bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterRueckzug</name>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitud</translation>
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
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitud</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterToleranzen</name>
    <message>
        <source>Toleranz 1</source>
        <translation>Tolerancia 1</translation>
    </message>
    <message>
        <source>Toleranz 2</source>
        <translation>Tolerancia 2</translation>
    </message>
    <message>
        <source>Ausblendezeit</source>
        <translation>Tiempo de supresión</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterWarnungen</name>
    <message>
        <source>Motorstrom Vorwarnung Frontdrive</source>
        <translation>Corriente motor preaviso delant.</translation>
    </message>
    <message>
        <source>Motorstrom Störung Frontdrive</source>
        <translation>Corriente motor fallo delant.</translation>
    </message>
    <message>
        <source>Motorstrom Vorwarnung Reardrive</source>
        <translation>Corriente motor preaviso trasero</translation>
    </message>
    <message>
        <source>Motorstrom Störung Reardrive</source>
        <translation>Corriente motor fallo trasero</translation>
    </message>
    <message>
        <source>Messungen für Mittelwert</source>
        <translation>Mediciones para promedio</translation>
    </message>
</context>
<context>
    <name>TFrameQYNMonitoring</name>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalle</name>
    <message>
        <source>Betriebsstunden [h]</source>
        <translation>Horas de servicio [h]</translation>
    </message>
    <message>
        <source>Förderzeit [h]</source>
        <translation>Tiempo de avance [h]</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Fördermenge [m]</source>
        <translation>Cantidad alimentada [m]</translation>
    </message>
    <message>
        <source>Vorgabe:</source>
        <translation>Consigna:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Actual:</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalleWerte</name>
    <message>
        <source>Vorgabe</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Ein/Aus</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Meldungstext</source>
        <translation>Texto del mensaje</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystem</name>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Datum Uhrzeit</source>
        <translation>Fecha hora</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Geräte-Typ</source>
        <translation>Tipo de equipo</translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation>Tipo conexión</translation>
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
        <translation>Memoria errores</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Registro errores</translation>
    </message>
</context>
<context>
    <name>TFrameSprache</name>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Idioma actual</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAmortisationsrechner</name>
    <message>
        <source>Amortisationsrechner ZAV2</source>
        <translation>Calculadora de amortización ZAV2</translation>
    </message>
    <message>
        <source>Stunden pro Schicht</source>
        <translation>Horas por turno</translation>
    </message>
    <message>
        <source>Arbeitstage pro Jahr</source>
        <translation>Días laborables al año</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Consumo gas</translation>
    </message>
    <message>
        <source>Gaspreis</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Roboter pro Schicht</source>
        <translation>Robots por turno</translation>
    </message>
    <message>
        <source>1 Schicht</source>
        <translation>1 turno</translation>
    </message>
    <message>
        <source>2 Schicht</source>
        <translation>2 turnos</translation>
    </message>
    <message>
        <source>3 Schicht</source>
        <translation>3 turnos</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>Gaskosten</source>
        <translation>Coste del gas</translation>
    </message>
    <message>
        <source>Gaseinsparung</source>
        <translation>Ahorro de gas</translation>
    </message>
    <message>
        <source>Gaseinsparung pro Jahr</source>
        <translation>Ahorro de gas al año</translation>
    </message>
    <message>
        <source>Einsparung pro Jahr</source>
        <translation>Ahorro al año</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Anteil CO2</source>
        <translation>Proporción de CO2</translation>
    </message>
    <message>
        <source>Einsparung CO2 pro Jahr</source>
        <translation>Ahorro de CO2 al año</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>No se pudo crear el documento PDF.</translation>
    </message>
    <message>
        <source>Amortisation speichern</source>
        <translation>Guardar amortización</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Stunden/Schicht</source>
        <translation>Horas/turno</translation>
    </message>
    <message>
        <source>Arbeitstage/Jahr</source>
        <translation>Días lab./año</translation>
    </message>
    <message>
        <source>Gas/Minute</source>
        <translation>Gas/minuto</translation>
    </message>
    <message>
        <source>Roboter/Schicht</source>
        <translation>Robots/turno</translation>
    </message>
    <message>
        <source>Gas/Jahr</source>
        <translation>Gas/año</translation>
    </message>
    <message>
        <source>Gaskosten/Jahr</source>
        <translation>Coste gas/año</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>1-Schicht:</source>
        <translation>1 turno:</translation>
    </message>
    <message>
        <source>2-Schicht:</source>
        <translation>2 turnos:</translation>
    </message>
    <message>
        <source>3-Schicht:</source>
        <translation>3 turnos:</translation>
    </message>
    <message>
        <source>Einsparung:</source>
        <translation>Ahorro:</translation>
    </message>
    <message>
        <source>Einsparung/Jahr:</source>
        <translation>Ahorro/año:</translation>
    </message>
    <message>
        <source>Amortisation [Jahre]:</source>
        <translation>Amortización [años]:</translation>
    </message>
    <message>
        <source>Gaseinsparung/Jahr:</source>
        <translation>Gas ahorrado/año:</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el informe.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAusgangsstaudruck</name>
    <message>
        <source>Solldruck</source>
        <translation>Presión de consigna</translation>
    </message>
</context>
<context>
    <name>TFrameZAVBetriebsdaten</name>
    <message>
        <source>PowerCycles</source>
        <translation>Encendidos</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Normalspannung</source>
        <translation>Tensión normal</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>Flussregelung</source>
        <translation>Control caudal</translation>
    </message>
    <message>
        <source>Druckregelung</source>
        <translation>Control presión</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Consumo gas</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Gasverbrauchsmessung</source>
        <translation>Medición del consumo de gas</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Liter bei Start:</source>
        <translation>Litros al inicio:</translation>
    </message>
    <message>
        <source>Verbrauch ab Start [l]:</source>
        <translation>Consumo desde inicio [l]:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVDurchfluss</name>
    <message>
        <source>Basis-Fluss</source>
        <translation>Caudal base</translation>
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
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Relaisbox</source>
        <translation>Caja de relés</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenMonitoring</name>
    <message>
        <source>Ablageordner</source>
        <translation>Carpeta de archivo</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>metrisch</source>
        <translation>métrico</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Einrichterpasswort ändern (Gerät)</source>
        <translation>Contraseña ajustador (equipo)</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <translation>Caudal base</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <translation>Presión de consigna</translation>
    </message>
    <message>
        <source>Gasarten</source>
        <translation>Tipos de gas</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <translation>Tipo de shunt</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Gas-Fluss DR</source>
        <translation>Pre/post gas</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauración</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehler</name>
    <message>
        <source>Min. Eing.druck</source>
        <translation>Pres. ent. mín.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <translation>Pres. ent. máx.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <translation>Contrapresión</translation>
    </message>
    <message>
        <source>Leckage</source>
        <translation>Fuga</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Flusslimit</source>
        <translation>Límite caudal</translation>
    </message>
    <message>
        <source>Messshunt</source>
        <translation>Shunt medida</translation>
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
        <translation>hace</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFlussOffset</name>
    <message>
        <source>Fluss Offset bei Maximum</source>
        <translation>Offset de caudal en el máximo</translation>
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
        <translation>Caudal gas regul. de presión</translation>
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
        <translation>Máx</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Apagado</translation>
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
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurierenWerte</name>
    <message>
        <source>Gasname</source>
        <translation>Nombre del gas</translation>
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
        <translation>Modificable</translation>
    </message>
</context>
<context>
    <name>TFrameZAVHome</name>
    <message>
        <source>Seriell</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>System-Info</source>
        <translation>Info sistema</translation>
    </message>
    <message>
        <source>Ein / Aus</source>
        <translation>Enc. / Apag.</translation>
    </message>
    <message>
        <source>Gasart</source>
        <translation>Tipo de gas</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Acceso</translation>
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
        <translation>No se pudo crear el documento PDF.</translation>
    </message>
    <message>
        <source>Kundendaten</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Anwender</source>
        <translation>Operario</translation>
    </message>
    <message>
        <source>Ablageordner</source>
        <translation>Carpeta de archivo</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TFrameZAVMonitoring</name>
    <message>
        <source>Dateiname</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Log Start</source>
        <translation>Iniciar log</translation>
    </message>
    <message>
        <source>Log Stop</source>
        <translation>Detener log</translation>
    </message>
    <message>
        <source>Log Speichern</source>
        <translation>Guardar log</translation>
    </message>
    <message>
        <source>Log Laden</source>
        <translation>Cargar log</translation>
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
        <translation>Caudal base</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Verbrauchte Gasmenge</source>
        <translation>Gas consumido</translation>
    </message>
    <message>
        <source>Eingangsdruck</source>
        <translation>Presión de entrada</translation>
    </message>
    <message>
        <source>Durchschnittlicher Gasfluss</source>
        <translation>Caudal de gas medio</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nombre del registro</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <translation>Fecha / hora</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>gültig für Eingangsdruck 1-6 bar</source>
        <translation>válido para presión de entrada de 1-6 bar</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>No se pudo crear el documento PDF.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVRelaisbox</name>
    <message>
        <source>Konfiguration</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>TFrameZAVShunttyp</name>
    <message>
        <source>Shunttyp %1</source>
        <translation>Tipo de shunt %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVSpracheGeraet</name>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Idioma actual</translation>
    </message>
</context>
<context>
    <name>TFrameZAVStatus</name>
    <message>
        <source>Eingangsdruck</source>
        <translation>Presión de entrada</translation>
    </message>
    <message>
        <source>Ausgangsdruck</source>
        <translation>Presión de salida</translation>
    </message>
    <message>
        <source>Schweißstrom</source>
        <translation>Corriente de soldadura</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Memoria errores</translation>
    </message>
    <message>
        <source>Versorgungsspannung</source>
        <translation>Tensión de alimentación</translation>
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
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Geräteseriennummer</source>
        <translation>N.º de serie del equipo</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Datos de servicio</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Update Status</source>
        <translation>Estado de actualización</translation>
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
        <translation>Frecuencia de válvula</translation>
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
        <translation>Interfaz serie (puerto COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>búsqueda...</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Puerto COM</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVerbindungseinstellung</name>
    <message>
        <source>Can Open Baudrate</source>
        <translation>Velocidad en baudios CANopen</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Subnetzmaske</source>
        <translation>Máscara de subred</translation>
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
        <translation>Puerta de enlace</translation>
    </message>
</context>
<context>
    <name>TIniDatei</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Der Einstellungsordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>No se puede crear la carpeta de ajustes &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>mayor de %1 MiB</translation>
    </message>
    <message>
        <source>kein lesbarer Text</source>
        <translation>no es texto legible</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gelesen und bleibt, wie sie ist.</source>
        <translation>El archivo &quot;%1&quot; no se ha leído y se deja tal como está.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Gas · Draht · Brennerreinigung</source>
        <translation>Gas · Hilo · Limpieza de antorcha</translation>
    </message>
    <message>
        <source>Logdatei laden</source>
        <translation>Cargar archivo de registro</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>TZAVSollwertSeite</name>
    <message>
        <source>Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet.</source>
        <translation>Estos ajustes son métricos porque el ZAV trabaja internamente con unidades métricas.</translation>
    </message>
</context>
<context>
    <name>ZAVDateiformat</name>
    <message>
        <source>Abschnitt [%1] fehlt</source>
        <translation>Falta la sección [%1]</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>keine Zahl: &quot;%1&quot;</source>
        <translation>no es un número: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 außerhalb von %2..%3</source>
        <translation>%1 fuera de %2..%3</translation>
    </message>
    <message>
        <source>Gasname zu lang (%1 Zeichen, höchstens %2): &quot;%3&quot;</source>
        <translation>Nombre del gas demasiado largo (%1 caracteres, como máximo %2): &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Gasname leer</source>
        <translation>Nombre del gas vacío</translation>
    </message>
    <message>
        <source>Gasname mit Steuerzeichen</source>
        <translation>Nombre del gas con caracteres de control</translation>
    </message>
    <message>
        <source>Gasname mit Zeichen außerhalb von Latin-1: &quot;%1&quot;</source>
        <translation>Nombre del gas con caracteres fuera de Latin-1: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasname mit dem Wort &quot;err&quot;: &quot;%1&quot;</source>
        <translation>Nombre del gas con la palabra &quot;err&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasfaktor %1 außerhalb von %2..%3</source>
        <translation>Factor de gas %1 fuera de %2..%3</translation>
    </message>
    <message>
        <source>Adresse ungültig: &quot;%1&quot;</source>
        <translation>Dirección no válida: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 nicht in Zehntel bar</source>
        <translation>%1 no está en décimas de bar</translation>
    </message>
    <message>
        <source>Sprache %1 kennt das Gerät nicht (1, 2 oder 5)</source>
        <translation>Idioma %1 desconocido para el equipo (1, 2 o 5)</translation>
    </message>
    <message>
        <source>Gerätepasswort außerhalb des Bereichs</source>
        <translation>Contraseña del equipo fuera de rango</translation>
    </message>
</context>
<context>
    <name>ZAVServiceDateien</name>
    <message>
        <source>Konfiguration der Gasarten laden</source>
        <translation>Cargar configuración de tipos de gas</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten speichern</source>
        <translation>Guardar configuración de tipos de gas</translation>
    </message>
    <message>
        <source>ZAV-Konfiguration laden</source>
        <translation>Cargar configuración ZAV</translation>
    </message>
    <message>
        <source>Backup der ZAV-Konfiguration speichern</source>
        <translation>Guardar copia de seguridad de la configuración ZAV</translation>
    </message>
    <message>
        <source>Gasarten (*.gas)</source>
        <translation>Tipos de gas (*.gas)</translation>
    </message>
    <message>
        <source>ZAV Backup (*.zav)</source>
        <translation>Copia de seguridad ZAV (*.zav)</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>ZAVVerbindung</name>
    <message>
        <source>%1 ist keine IPv4-Adresse</source>
        <translation>%1 no es una dirección IPv4</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden mit %1</source>
        <translation>Tiempo agotado al conectar con %1</translation>
    </message>
</context>
</TS>
