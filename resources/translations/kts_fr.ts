<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>BefehlDWU</name>
    <message>
        <source>Bitte das Hub-Timeout in ms eingeben:</source>
        <translation>Veuillez saisir le délai du vérin en ms:</translation>
    </message>
</context>
<context>
    <name>SeriellePorts</name>
    <message>
        <source>Nr. %1</source>
        <translation>N° %1</translation>
    </message>
    <message>
        <source>Schnittstelle Nr. %1 ist keinem Gerät zugeordnet (Adapter nicht angeschlossen?)</source>
        <translation>L&apos;interface n° %1 n&apos;est associée à aucun appareil (adaptateur non branché ?)</translation>
    </message>
    <message>
        <source>%1 ist nicht vorhanden</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Keine Berechtigung für %1: Zugriff haben Mitglieder der Gruppe &quot;%2&quot; (sudo usermod -aG %2 &lt;Benutzer&gt;, danach neu anmelden)</source>
        <translation>Pas d&apos;autorisation pour %1: les membres du groupe &quot;%2&quot; y ont accès (sudo usermod -aG %2 &lt;utilisateur&gt;, puis se reconnecter)</translation>
    </message>
    <message>
        <source>%1 wird bereits von einem anderen Programm benutzt</source>
        <translation>%1 est déjà utilisé par un autre programme</translation>
    </message>
</context>
<context>
    <name>TFormTexte</name>
    <message>
        <source>Home ZAV 2</source>
        <comment>LabelHomeZAV2</comment>
        <translation>Accueil ZAV 2</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <comment>LabelBenutzerlogin</comment>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <comment>LabelEinstellungen</comment>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Sprache</source>
        <comment>LabelSprache</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <comment>LabelSystem</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <comment>LabelDatumUhrzeit</comment>
        <translation>Date / heure</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <comment>LabelJobfenster</comment>
        <translation>Fenêtre des jobs</translation>
    </message>
    <message>
        <source>System Info</source>
        <comment>LabelSystemInfo</comment>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Serviceintervalle</source>
        <comment>LabelServiceintervalle</comment>
        <translation>Intervalles de maintenance</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <comment>LabelBetriebsdaten</comment>
        <translation>Données d&apos;exploitation</translation>
    </message>
    <message>
        <source>Förderzeit</source>
        <comment>LabelFoerderzeit</comment>
        <translation>Durée de dévidage</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <comment>LabelZyklen</comment>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Fördermenge</source>
        <comment>LabelFoerdermenge</comment>
        <translation>Quantité dévidée</translation>
    </message>
    <message>
        <source>Geräteauswahl</source>
        <comment>LabelGeraeteauswahl</comment>
        <translation>Choix appareil</translation>
    </message>
    <message>
        <source>Softwaremodule</source>
        <comment>LabelModule</comment>
        <translation>Modules logiciels</translation>
    </message>
    <message>
        <source>Typauswahl</source>
        <comment>LabelTyp</comment>
        <translation>Sélection du type</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <comment>LabelVerbindung</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <comment>LabelSollflussGrundkennlinie</comment>
        <translation>Débit de base</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>LabelStatus</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Gasart auswählen</source>
        <comment>LabelGasartAuswaehlen</comment>
        <translation>Sélectionner le type de gaz</translation>
    </message>
    <message>
        <source>Gasarten konfigurieren</source>
        <comment>LabelGasartenKonfigurieren</comment>
        <translation>Configurer les types de gaz</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>LabelFehler</comment>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Geräte-Sprache</source>
        <comment>LabelGeraeteSprache</comment>
        <translation>Langue de l&apos;appareil</translation>
    </message>
    <message>
        <source>Ventilfrequenz</source>
        <comment>LabelVentilfrequenz</comment>
        <translation>Fréquence de la vanne</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <comment>LabelAusgangsstaudruck</comment>
        <translation>Pression de consigne</translation>
    </message>
    <message>
        <source>Fluss Offset</source>
        <comment>LabelFlussOffset</comment>
        <translation>Offset de débit</translation>
    </message>
    <message>
        <source>Verbindungeseinstellung ZAV</source>
        <comment>LabelVerbindungseinstellungZAV</comment>
        <translation>Réglages de connexion ZAV</translation>
    </message>
    <message>
        <source>Einstellungen ZAV</source>
        <comment>LabelEinstellungenZAV</comment>
        <translation>Réglages ZAV</translation>
    </message>
    <message>
        <source>Einstellungen Software</source>
        <comment>LabelEinstellungenSoftware</comment>
        <translation>Réglages du logiciel</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <comment>LabelShunttyp</comment>
        <translation>Type de shunt</translation>
    </message>
    <message>
        <source>Einstellungen Monitoring</source>
        <comment>LabelEinstellungenMonitoring</comment>
        <translation>Réglages de surveillance</translation>
    </message>
    <message>
        <source>Gas</source>
        <comment>LabelGas</comment>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <comment>LabelFehlerspeicher</comment>
        <translation>Mémoire défauts</translation>
    </message>
    <message>
        <source>Amortisationsrechner</source>
        <comment>LabelAmortisationsrechner</comment>
        <translation>Calcul d&apos;amortissement</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <comment>LabelBetriebsstunden</comment>
        <translation>Heures de service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <comment>LabelKalibrierung</comment>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>LabelTiming</comment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Einstellungen DWU</source>
        <comment>LabelEinstellungenDWU</comment>
        <translation>Réglages DWU</translation>
    </message>
    <message>
        <source>Home DWU</source>
        <comment>LabelHomeDWU</comment>
        <translation>Accueil DWU</translation>
    </message>
    <message>
        <source>Home QYN</source>
        <comment>LabelHomeQYN</comment>
        <translation>Accueil QYN</translation>
    </message>
    <message>
        <source>Einstellungen DWU Wartung</source>
        <comment>LabelEinstellungenDWUWartung</comment>
        <translation>Réglages de maintenance DWU</translation>
    </message>
    <message>
        <source>Einstellungen DWU Endschalter</source>
        <comment>LabelEinstellungenDWUEndschalter</comment>
        <translation>Réglages des fins de course DWU</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox</source>
        <comment>LabelEinstellungenRelaisbox</comment>
        <translation>Réglages du boîtier relais</translation>
    </message>
    <message>
        <source>Gas-Fluss in Druckregelung (Vor- und Nachströmen)</source>
        <comment>LabelGasFlussDR</comment>
        <translation>Débit de gaz en régulation de pression (pré-gaz et post-gaz)</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <comment>LabelFirmwareupdate</comment>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox Konfiguration</source>
        <comment>LabelEinstellungenRelaisboxFehlerkonfiguration</comment>
        <translation>Réglages de configuration du boîtier relais</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 2 eingeben</source>
        <comment>LabelPasswortBenutzer2</comment>
        <translation>Veuillez saisir le mot de passe du niveau utilisateur 2</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1</comment>
        <translation>Veuillez saisir le mot de passe du niveau utilisateur 1</translation>
    </message>
    <message>
        <source>Bitte altes Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1alt</comment>
        <translation>Veuillez saisir l&apos;ancien mot de passe du niveau utilisateur 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1neu</comment>
        <translation>Veuillez saisir le nouveau mot de passe du niveau utilisateur 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 erneut eingeben</source>
        <comment>LabelPasswortBenutzer1neuErneut</comment>
        <translation>Veuillez saisir à nouveau le nouveau mot de passe du niveau utilisateur 1</translation>
    </message>
    <message>
        <source>Bitte Drahtgeschwindigkeit eingeben [m/min]</source>
        <comment>LabelDrahtgeschwindigkeitEingeben</comment>
        <translation>Veuillez saisir la vitesse du fil [m/min]</translation>
    </message>
    <message>
        <source>Bitte Strom für Heißdraht eingeben [A]</source>
        <comment>LabelStromHeissdrahtEingeben</comment>
        <translation>Veuillez saisir le courant du fil chaud [A]</translation>
    </message>
    <message>
        <source>Bitte Pausenzeit eingeben [ms]</source>
        <comment>LabelPauseEingabe</comment>
        <translation>Veuillez saisir le temps de pause [ms]</translation>
    </message>
    <message>
        <source>Bitte Länge eingeben [mm]</source>
        <comment>LabelLaengeEingeben</comment>
        <translation>Veuillez saisir la longueur [mm]</translation>
    </message>
    <message>
        <source>Bitte Toleranz eingeben [%]</source>
        <comment>LabelToleranzeingeben</comment>
        <translation>Veuillez saisir la tolérance [%]</translation>
    </message>
    <message>
        <source>Bitte Ausblendezeit eingeben [ms]</source>
        <comment>LabelAusblendezeitEingeben</comment>
        <translation>Veuillez saisir le temps de masquage [ms]</translation>
    </message>
    <message>
        <source>Bitte Motorstrom eingeben [A]</source>
        <comment>LabelMotorstromEingeben</comment>
        <translation>Veuillez saisir le courant du moteur [A]</translation>
    </message>
    <message>
        <source>Bitte Anzahl für Mittelwertbildungen eingeben</source>
        <comment>LabelMittelwertEingeben</comment>
        <translation>Veuillez saisir le nombre de valeurs pour le calcul de la moyenne</translation>
    </message>
    <message>
        <source>Bitte Betriebsstunden eingeben [h]</source>
        <comment>LabelBetriebsstundenEingeben</comment>
        <translation>Veuillez saisir les heures de service [h]</translation>
    </message>
    <message>
        <source>Bitte Förderzeit eingeben [h]</source>
        <comment>LabelFoerderzeitEingeben</comment>
        <translation>Veuillez saisir la durée de dévidage [h]</translation>
    </message>
    <message>
        <source>Bitte Zyklen eingeben</source>
        <comment>LabelZyklenEingeben</comment>
        <translation>Veuillez saisir le nombre de cycles</translation>
    </message>
    <message>
        <source>Bitte Fördermenge eingeben [m]</source>
        <comment>LabelFoerdermengeEingeben</comment>
        <translation>Veuillez saisir la quantité dévidée [m]</translation>
    </message>
    <message>
        <source>Bitte Meldungstext eingeben</source>
        <comment>LabelMeldungEingeben</comment>
        <translation>Veuillez saisir le texte du message</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <comment>LabelIPAdresseEingeben</comment>
        <translation>Saisir l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Bitte den Faktor für die Gasart eingeben</source>
        <comment>LabelGasartfaktorEingeben</comment>
        <translation>Veuillez saisir le facteur du type de gaz</translation>
    </message>
    <message>
        <source>Bitte den Namen für die Gasart eingeben</source>
        <comment>LabelGasartnameEingeben</comment>
        <translation>Veuillez saisir le nom du type de gaz</translation>
    </message>
    <message>
        <source>Bitte die Ventilfrequenz eingeben [Hz]</source>
        <comment>LabelVentilfrequenzEingeben</comment>
        <translation>Veuillez saisir la fréquence de la vanne [Hz]</translation>
    </message>
    <message>
        <source>Bitte den Ausgangsstaudruck eingeben [bar]</source>
        <comment>LabelAusgangsstaudruckEingeben</comment>
        <translation>Veuillez saisir la contre-pression de sortie [bar]</translation>
    </message>
    <message>
        <source>Bitte den Fluss Offset bei Maximum eingeben [l/min]</source>
        <comment>LabelFlussOffsetEingeben</comment>
        <translation>Veuillez saisir l&apos;offset de débit au maximum [l/min]</translation>
    </message>
    <message>
        <source>Bitte Wert für Sollfluss Grundkennlinie eingeben [l/min]</source>
        <comment>LabelDurchflussEingeben</comment>
        <translation>Veuillez saisir le débit de consigne de la courbe de base [l/min]</translation>
    </message>
    <message>
        <source>Bitte die Can Open Node ID eingeben</source>
        <comment>LabelCanOpenIDEingeben</comment>
        <translation>Veuillez saisir l&apos;ID de nœud CANopen</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 3 eingeben</source>
        <comment>LabelPasswortBenutzer3</comment>
        <translation>Veuillez saisir le mot de passe du niveau utilisateur 3</translation>
    </message>
    <message>
        <source>Bitte Dateiname für Monitoring angeben</source>
        <comment>LabelDateinameMonitoring</comment>
        <translation>Veuillez indiquer le nom de fichier pour la surveillance</translation>
    </message>
    <message>
        <source>Bitte die Schweißzeit (Stunden) pro Schicht eingeben</source>
        <comment>LabelStundenProSchicht</comment>
        <translation>Veuillez saisir le temps de soudage (heures) par équipe</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Arbeitstage pro Jahr eingeben</source>
        <comment>LabelArbeitstageProJahr</comment>
        <translation>Veuillez saisir le nombre de jours ouvrés par an</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Liter Gas pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelLiterGasProMinute</comment>
        <translation>Veuillez saisir le nombre de litres de gaz par minute (sans ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 Liter eingeben</source>
        <comment>LabelGaspreis10Liter</comment>
        <translation>Veuillez saisir le prix du gaz pour 10 litres</translation>
    </message>
    <message>
        <source>Bitte die Höhe des Investments eingeben</source>
        <comment>LabelInvestment</comment>
        <translation>Veuillez saisir le montant de l&apos;investissement</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 1-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter1Schicht</comment>
        <translation>Veuillez saisir le nombre de robots en travail à 1 équipe</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 2-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter2Schicht</comment>
        <translation>Veuillez saisir le nombre de robots en travail à 2 équipes</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 3-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter3Schicht</comment>
        <translation>Veuillez saisir le nombre de robots en travail à 3 équipes</translation>
    </message>
    <message>
        <source>Bitte Einsparung in % für die Berechnung eingeben</source>
        <comment>LabelEinsparung</comment>
        <translation>Veuillez saisir l&apos;économie en % pour le calcul</translation>
    </message>
    <message>
        <source>Bitte den CO2-Anteil des Gases in % eingeben</source>
        <comment>LabelAnteilCO2</comment>
        <translation>Veuillez saisir la part de CO2 du gaz en %</translation>
    </message>
    <message>
        <source>Subnetzmaske eingeben</source>
        <comment>LabelSubnetzmaskeEingeben</comment>
        <translation>Saisir le masque de sous-réseau</translation>
    </message>
    <message>
        <source>Adresse des Gateways eingeben</source>
        <comment>LabelGatewayEingeben</comment>
        <translation>Saisir l&apos;adresse de la passerelle</translation>
    </message>
    <message>
        <source>Bitte neues Geräte-Passwort für Benutzerlevel &quot;Einrichter&quot; eingeben</source>
        <comment>LabelPasswortEinrichterGeraetEingeben</comment>
        <translation>Veuillez saisir le nouveau mot de passe de l&apos;appareil pour le niveau utilisateur &quot;Régleur&quot;</translation>
    </message>
    <message>
        <source>Bitte Kundenname eingeben</source>
        <comment>LabelKundenName</comment>
        <translation>Veuillez saisir le nom du client</translation>
    </message>
    <message>
        <source>Bitte Straße und Hausnummer eingeben</source>
        <comment>LabelStrasse</comment>
        <translation>Veuillez saisir la rue et le numéro</translation>
    </message>
    <message>
        <source>Bitte Postleitzahl und Ort eingeben</source>
        <comment>LabelPLZundOrt</comment>
        <translation>Veuillez saisir le code postal et la ville</translation>
    </message>
    <message>
        <source>Bemerkungen zum Kunden eingeben</source>
        <comment>LabelKundenBemerkung</comment>
        <translation>Saisir des remarques sur le client</translation>
    </message>
    <message>
        <source>Bitte Anwendername eingeben</source>
        <comment>LabelAnwenderName</comment>
        <translation>Veuillez saisir le nom de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Bitte das Währungssymbol eingeben</source>
        <comment>LabelWaehrungssymbolEingeben</comment>
        <translation>Veuillez saisir le symbole monétaire</translation>
    </message>
    <message>
        <source>Bitte die Fräszeit in ms eingeben:</source>
        <comment>LabelFraeszeitEingeben</comment>
        <translation>Veuillez saisir le temps de fraisage en ms:</translation>
    </message>
    <message>
        <source>Bitte die Pausenzeit in ms eingeben:</source>
        <comment>LabelPausenzeitEingeben</comment>
        <translation>Veuillez saisir le temps de pause en ms:</translation>
    </message>
    <message>
        <source>Bitte Anzahl der Reinigungszyklen eingeben</source>
        <comment>LabelAnzahlReinigungszyklenEingeben</comment>
        <translation>Veuillez saisir le nombre de cycles de nettoyage</translation>
    </message>
    <message>
        <source>Bitte Wert für den Gasfluss in der Druckregelung (Vor- und Nachströmen) eingeben [l/min]</source>
        <comment>LabelGasflussDREingeben</comment>
        <translation>Veuillez saisir la valeur du débit de gaz en régulation de pression (pré-gaz et post-gaz) [l/min]</translation>
    </message>
    <message>
        <source>Bitte die DAV Startverzögerung in ms eingeben:</source>
        <comment>LabelDAVStartdelayEingeben</comment>
        <translation>Veuillez saisir la temporisation de démarrage DAV en ms:</translation>
    </message>
    <message>
        <source>Passwort ist korrekt.</source>
        <comment>LabelPasswortKorrekt</comment>
        <translation>Le mot de passe est correct.</translation>
    </message>
    <message>
        <source>Passworteingabe fehlerhaft.</source>
        <comment>LabelPasswortFalsch</comment>
        <translation>Le mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>Neues Benutzerlevel ist:</source>
        <comment>LabelNeuesBenutzerlevel</comment>
        <translation>Nouveau niveau utilisateur:</translation>
    </message>
    <message>
        <source>Neues Passwort wurde übernommen.</source>
        <comment>LabelPasswortUebernommen</comment>
        <translation>Le nouveau mot de passe a été enregistré.</translation>
    </message>
    <message>
        <source>Verbindung kann nicht aufgebaut werden:</source>
        <comment>LabelVerbindungsfehler</comment>
        <translation>Impossible d&apos;établir la connexion:</translation>
    </message>
    <message>
        <source>Es wurde kein COM-Port ausgewählt</source>
        <comment>LabelKeinCOMPortAusgewaehlt</comment>
        <translation>Aucun port COM n&apos;a été sélectionné</translation>
    </message>
    <message>
        <source>Verbindung wird getrennt.</source>
        <comment>LabelVerbindungWirdGetrennt</comment>
        <translation>La connexion va être coupée.</translation>
    </message>
    <message>
        <source>Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehler</comment>
        <translation>Erreur de communication:</translation>
    </message>
    <message>
        <source>Reinigungsstation - Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehlerReinigungsstation</comment>
        <translation>Station de nettoyage - erreur de communication:</translation>
    </message>
    <message>
        <source>Die Reinigungsstation hat den Befehl nicht ausgeführt.</source>
        <comment>LabelDWUNichtAusgefuehrt</comment>
        <translation>La station de nettoyage n&apos;a pas exécuté la commande.</translation>
    </message>
    <message>
        <source>Ob die Reinigungsstation den Befehl ausgeführt hat, ist nicht bekannt.</source>
        <comment>LabelDWUAusfuehrungUnbekannt</comment>
        <translation>On ne sait pas si la station de nettoyage a exécuté la commande.</translation>
    </message>
    <message>
        <source>keine Antwort erhalten</source>
        <comment>LabelKeineAntwort</comment>
        <translation>aucune réponse reçue</translation>
    </message>
    <message>
        <source>keine Verbindung zum Gerät</source>
        <comment>LabelKeineVerbindung</comment>
        <translation>pas de connexion avec l&apos;appareil</translation>
    </message>
    <message>
        <source>unbekannter Befehl</source>
        <comment>LabelUnbekannterBefehl</comment>
        <translation>commande inconnue</translation>
    </message>
    <message>
        <source>Anzahl der Argumente nicht korrekt</source>
        <comment>LabelAnzahlArgumenteNichtKorrekt</comment>
        <translation>nombre d&apos;arguments incorrect</translation>
    </message>
    <message>
        <source>Wertebereich der Argumente verletzt</source>
        <comment>LabelWertebereichArgumenteVerletzt</comment>
        <translation>plage de valeurs des arguments dépassée</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten geladen und übertragen.</source>
        <comment>LabelKonfigurationGasartenGeladenUndUebertragen</comment>
        <translation>Configuration des types de gaz chargée et transférée.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Konfiguration!</source>
        <comment>LabelFehlerLadenKonfiguration</comment>
        <translation>Erreur lors du chargement de la configuration !</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten gespeichert.</source>
        <comment>LabelKonfigurationGasartenGespeichert</comment>
        <translation>Configuration des types de gaz enregistrée.</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <comment>LabelBitteWarten</comment>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Aktueller Ablageordner für Logfiles ist:</source>
        <comment>LabelAblageordnerLogfilesAktuell</comment>
        <translation>Le dossier actuel des fichiers journaux est:</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Logdatei!</source>
        <comment>LabelFehlerSpeichernLogdatei</comment>
        <translation>Erreur lors de l&apos;enregistrement du fichier journal !</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits.</source>
        <comment>LabelDateiExistiert</comment>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>Die Datei wird überschrieben</source>
        <comment>LabelDateiWirdUeberschrieben</comment>
        <translation>Le fichier sera écrasé</translation>
    </message>
    <message>
        <source>Dateiname wurde durch Laden eines Logfiles geändert.</source>
        <comment>LabelDateiGeaendertDurchLogfile</comment>
        <translation>Le nom de fichier a été modifié par le chargement d&apos;un fichier journal.</translation>
    </message>
    <message>
        <source>Bitte Dateiname einstellen und Aufzeichnung erneut starten.</source>
        <comment>LabelDateiEinstellenAufzeichnungStarten</comment>
        <translation>Veuillez définir le nom de fichier et relancer l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Mindestens eine Gasart konnte nicht eingestellt werden, da diese als &apos;nicht änderbar&apos; markiert ist.</source>
        <comment>LabelGasartNichtAenderbar</comment>
        <translation>Au moins un type de gaz n&apos;a pas pu être réglé car il est marqué comme &apos;non modifiable&apos;.</translation>
    </message>
    <message>
        <source>Parameter werden gespeichert</source>
        <comment>LabelParameterWerdenGespeichert</comment>
        <translation>Enregistrement des paramètres</translation>
    </message>
    <message>
        <source>Parameter wurden erfolgreich gespeichert</source>
        <comment>LabelParameterGespeichert</comment>
        <translation>Paramètres enregistrés avec succès</translation>
    </message>
    <message>
        <source>Es wurde keine IP-Adresse angegeben</source>
        <comment>LabelKeineIPAdresseAngegeben</comment>
        <translation>Aucune adresse IP n&apos;a été indiquée</translation>
    </message>
    <message>
        <source>Für diese Einstellung muss die Software neu gestartet werden.</source>
        <comment>LabelFuerEinstellungenNeustart</comment>
        <translation>Le logiciel doit être redémarré pour appliquer ce réglage.</translation>
    </message>
    <message>
        <source>Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet werden.</source>
        <comment>LabelResetFuerNetzwerkeinstellungsuebernahme</comment>
        <translation>L&apos;appareil doit être redémarré pour appliquer les réglages réseau.</translation>
    </message>
    <message>
        <source>Backup des ZAV gespeichert.</source>
        <comment>LabelBackupZAVGespeichert</comment>
        <translation>Sauvegarde du ZAV enregistrée.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des ZAV-Backups!</source>
        <comment>LabelFehlerLadenZAVBackup</comment>
        <translation>Erreur lors du chargement de la sauvegarde du ZAV !</translation>
    </message>
    <message>
        <source>Backup des ZAV geladen.</source>
        <comment>LabelBackupZAVGeladen</comment>
        <translation>Sauvegarde du ZAV chargée.</translation>
    </message>
    <message>
        <source>Das Gerät muss zum Abschluss des Restore neu gestartet werden.</source>
        <comment>LabelResetFuerRestore</comment>
        <translation>L&apos;appareil doit être redémarré pour terminer la restauration.</translation>
    </message>
    <message>
        <source>Die Daten werden überschrieben</source>
        <comment>LabelDatenWerdenUeberschrieben</comment>
        <translation>Les données seront écrasées</translation>
    </message>
    <message>
        <source>Es existieren bereits Messdaten.</source>
        <comment>LabelMessdatenExistieren</comment>
        <translation>Des données de mesure existent déjà.</translation>
    </message>
    <message>
        <source>Die Software darf wegen eines laufenden Prozesses aktuell nicht beendet werden.</source>
        <comment>LabelSoftwareDarfNichtBeendetWerden</comment>
        <translation>Le logiciel ne peut pas être fermé pour le moment car un processus est en cours.</translation>
    </message>
    <message>
        <source>Eingestellter Ablageordner für Logfiles</source>
        <comment>LabelEingestellterAblageordnerLogfiles</comment>
        <translation>Le dossier configuré pour les fichiers journaux</translation>
    </message>
    <message>
        <source>existiert nicht und muss korrigiert werden.</source>
        <comment>LabelExistiertNichtMussKorrigiertWerden</comment>
        <translation>n&apos;existe pas et doit être corrigé.</translation>
    </message>
    <message>
        <source>Ein Firmwareupdate wird gestartet. Dieser Prozess darf nicht unterbrochen werden.</source>
        <comment>LabelUpdateWirdGestartet</comment>
        <translation>Une mise à jour du firmware va être lancée. Ce processus ne doit pas être interrompu.</translation>
    </message>
    <message>
        <source>Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die Spannungsversorung wieder her.</source>
        <comment>LabelZAVBootloaderforbereitung</comment>
        <translation>Veuillez couper l&apos;alimentation du ZAV, raccorder le câble de mise à jour et rétablir l&apos;alimentation.</translation>
    </message>
    <message>
        <source>DANACH auf OK klicken.</source>
        <comment>LabelDanachOK</comment>
        <translation>ENSUITE, cliquez sur OK.</translation>
    </message>
    <message>
        <source>Sie haben eine falsche Datei ausgewählt.</source>
        <comment>LabelFalscheDatei</comment>
        <translation>Vous avez sélectionné un fichier incorrect.</translation>
    </message>
    <message>
        <source>Bitte Updatekabel entfernen und normale Spannungsversorgung wiederherstellen.</source>
        <comment>LabelWiederverbindenNachUpdate</comment>
        <translation>Veuillez retirer le câble de mise à jour et rétablir l&apos;alimentation normale.</translation>
    </message>
    <message>
        <source>Das Firmwareupdate wurde erfolgreich durchgeführt.</source>
        <comment>LabelFirmwareupdateErfolgreich</comment>
        <translation>La mise à jour du firmware a été effectuée avec succès.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler beim Firmwareupdate aufgetreten.</source>
        <comment>LabelFirmwareupdateFehlerhaft</comment>
        <translation>Une erreur s&apos;est produite lors de la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>Bitte stellen Sie sicher, dass sich keine Person im Gefahrenbereich der Maschine befindet.</source>
        <comment>LabelHinweisGefahrenbereich</comment>
        <translation>Veuillez vous assurer qu&apos;aucune personne ne se trouve dans la zone dangereuse de la machine.</translation>
    </message>
    <message>
        <source>Wollen Sie die Software wirklich beenden?</source>
        <comment>LabelBeendenFrage</comment>
        <translation>Voulez-vous vraiment quitter le logiciel ?</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <comment>LabelFortfahren</comment>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>Ist dies korrekt?</source>
        <comment>LabelIstDiesKorrekt</comment>
        <translation>Est-ce correct ?</translation>
    </message>
    <message>
        <source>Soll der Dateiname automatisch eingetragen werden?</source>
        <comment>LabelDateinameAutomatischEintragen</comment>
        <translation>Saisir automatiquement le nom de fichier ?</translation>
    </message>
    <message>
        <source>Soll der Neustart automatisch durchgeführt werden?</source>
        <comment>LabelFrageResetDurchfueheren</comment>
        <translation>Effectuer automatiquement le redémarrage ?</translation>
    </message>
    <message>
        <source>Soll eine Justage durchgeführt werden?</source>
        <comment>LabelJustageDurchfuehrenFrage</comment>
        <translation>Effectuer un ajustage ?</translation>
    </message>
    <message>
        <source>Soll ein Protokoll erstellt werden?</source>
        <comment>LabelProtokollErstellenFrage</comment>
        <translation>Créer un rapport ?</translation>
    </message>
    <message>
        <source>Soll eine Kailibrierung durchgeführt werden?</source>
        <comment>LabelKalibrierungDurchfuehrenFrage</comment>
        <translation>Effectuer un étalonnage ?</translation>
    </message>
    <message>
        <source>Soll das Protokoll geöffnet werden?</source>
        <comment>LabelProtokollOeffnenFrage</comment>
        <translation>Ouvrir le rapport ?</translation>
    </message>
    <message>
        <source>Soll ein erneutes Firmwareupdate gestartet werden?</source>
        <comment>LabelErneutesUpdateFrage</comment>
        <translation>Relancer la mise à jour du firmware ?</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <comment>LabelBenutzerlevel</comment>
        <translation>Niveau utilisateur</translation>
    </message>
    <message>
        <source>verbunden</source>
        <comment>LabelVerbunden</comment>
        <translation>connecté</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <comment>LabelNichtVerbunden</comment>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>min. Wert:</source>
        <comment>LabelMinWert</comment>
        <translation>valeur min.:</translation>
    </message>
    <message>
        <source>max. Wert:</source>
        <comment>LabelMaxWert</comment>
        <translation>valeur max.:</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>LabelAus</comment>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>max</source>
        <comment>LabelMax</comment>
        <translation>max</translation>
    </message>
    <message>
        <source>keiner</source>
        <comment>LabelKeiner</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>min</source>
        <comment>LabelMin</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahr</comment>
        <translation>Année</translation>
    </message>
    <message>
        <source>KW</source>
        <comment>LabelKW</comment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <comment>LabelNummer</comment>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>[h]</source>
        <comment>LabelStundenEinheit</comment>
        <translation>[h]</translation>
    </message>
    <message>
        <source>Strom [A]</source>
        <comment>LabelStromEinheit</comment>
        <translation>Courant [A]</translation>
    </message>
    <message>
        <source>Durchfluss [l/min]</source>
        <comment>LabelDurchflussEinheitLiterProMinute</comment>
        <translation>Débit [l/min]</translation>
    </message>
    <message>
        <source>Eingangsdruck [bar]</source>
        <comment>LabelEingangsdruckEinheitBar</comment>
        <translation>Pression d&apos;entrée [bar]</translation>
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
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <comment>LabelEinrichter</comment>
        <translation>Régleur</translation>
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
        <translation>Régulation du débit</translation>
    </message>
    <message>
        <source>Ausgangsdruckregelung</source>
        <comment>LabelAusgangsdruckregelung</comment>
        <translation>Régulation de la pression de sortie</translation>
    </message>
    <message>
        <source>[l]</source>
        <comment>LabelLiterEinheit</comment>
        <translation>[l]</translation>
    </message>
    <message>
        <source>Min. Eing.druck</source>
        <comment>LabelFehlerMinEingangsdruck</comment>
        <translation>Pr. entrée min.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <comment>LabelFehlerMaxEingangsdruck</comment>
        <translation>Pr. entrée max.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <comment>LabelGegendruck</comment>
        <translation>Contre-pression</translation>
    </message>
    <message>
        <source>Leckage</source>
        <comment>LabelLeckage</comment>
        <translation>Fuite</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <comment>LabelSensorik</comment>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <comment>LabelUnterspannung</comment>
        <translation>Sous-tension</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <comment>LabelUeberspannung</comment>
        <translation>Surtension</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>LabelParameter</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>LabelTemperatur</comment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Fluss-Limit</source>
        <comment>LabelFlussLimit</comment>
        <translation>Limite de débit</translation>
    </message>
    <message>
        <source>Ventil-Dichtheit</source>
        <comment>LabelVentilDichtheit</comment>
        <translation>Étanchéité de la vanne</translation>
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
        <translation>Débit [cf/h]</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiter</comment>
        <translation>litres</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahr</comment>
        <translation>litres/an</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeet</comment>
        <translation>pieds cubes</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahr</comment>
        <translation>pieds cubes/an</translation>
    </message>
    <message>
        <source>cf</source>
        <comment>LabelCF</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>Eingangsdruck [psi]</source>
        <comment>LabelEingangsdruckEinheitPsi</comment>
        <translation>Pression d&apos;entrée [psi]</translation>
    </message>
    <message>
        <source>Kalibrierstatus</source>
        <comment>LabelKalibrierstatus</comment>
        <translation>État de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Justagestatus</source>
        <comment>LabelJustagestatus</comment>
        <translation>État de l&apos;ajustage</translation>
    </message>
    <message>
        <source>Kalibriervorgang aktiv</source>
        <comment>LabelKalibriervorgangAktiv</comment>
        <translation>Étalonnage en cours</translation>
    </message>
    <message>
        <source>Kalibriervorgang beendet</source>
        <comment>LabelKalibriervorgangBeendet</comment>
        <translation>Étalonnage terminé</translation>
    </message>
    <message>
        <source>Fehler Kalibrierwerte</source>
        <comment>LabelFehlerKalibrierwerte</comment>
        <translation>Erreur des valeurs d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Dokument gespeichert</source>
        <comment>LabelDokumentGespeichert</comment>
        <translation>Document enregistré</translation>
    </message>
    <message>
        <source>Fehler Dokumentausgabe</source>
        <comment>LabelFehlerDokumentausgabe</comment>
        <translation>Erreur lors de la création du document</translation>
    </message>
    <message>
        <source>Fehler Kalibrierablauf</source>
        <comment>LabelFehlerKalibrierablauf</comment>
        <translation>Erreur de la procédure d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Justage gestartet</source>
        <comment>LabelJustageGestartet</comment>
        <translation>Ajustage démarré</translation>
    </message>
    <message>
        <source>Justage erfolgreich</source>
        <comment>LabelJustageErfolgreich</comment>
        <translation>Ajustage réussi</translation>
    </message>
    <message>
        <source>Justage erfolgreich beendet</source>
        <comment>LabelJustageErfolgreichBeendet</comment>
        <translation>Ajustage terminé avec succès</translation>
    </message>
    <message>
        <source>Justage Fehler</source>
        <comment>LabelJustageFehler</comment>
        <translation>Erreur d&apos;ajustage</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>LabelMillisekunde</comment>
        <translation>ms</translation>
    </message>
    <message>
        <source>1x Reinigen</source>
        <comment>Label1Reinigen</comment>
        <translation>Nettoyage 1x</translation>
    </message>
    <message>
        <source>2x Reinigen</source>
        <comment>Label2Reinigen</comment>
        <translation>Nettoyage 2x</translation>
    </message>
    <message>
        <source>Grundstellung</source>
        <comment>LabelGrundstellung</comment>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Spanner schließen</source>
        <comment>LabelSpannerSchiessen</comment>
        <translation>Fermer le serrage</translation>
    </message>
    <message>
        <source>Fräser einschalten</source>
        <comment>LabelFraeserEinschalten</comment>
        <translation>Mettre la fraise en marche</translation>
    </message>
    <message>
        <source>Hub Rauf</source>
        <comment>LabelHubRauf</comment>
        <translation>Monter le vérin</translation>
    </message>
    <message>
        <source>Hub Runter</source>
        <comment>LabelHubRunter</comment>
        <translation>Descendre le vérin</translation>
    </message>
    <message>
        <source>Fräser ausschalten</source>
        <comment>LabelFraeserAusschalten</comment>
        <translation>Arrêter la fraise</translation>
    </message>
    <message>
        <source>Fräsen</source>
        <comment>LabelFraesen</comment>
        <translation>Fraisage</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>LabelPause</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Spanner öffnen</source>
        <comment>LabelSpannerOeffnen</comment>
        <translation>Ouvrir le serrage</translation>
    </message>
    <message>
        <source>Pause Zyklusende</source>
        <comment>LabelPauseZyklusende</comment>
        <translation>Pause en fin de cycle</translation>
    </message>
    <message>
        <source>Warten &quot;Start reset&quot;</source>
        <comment>LabelWartenKeinStart</comment>
        <translation>Attente de &quot;Start reset&quot;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <comment>LabelZurueck</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Preis/10Liter</source>
        <comment>LabelPreisPro10Liter</comment>
        <translation>Prix/10 litres</translation>
    </message>
    <message>
        <source>Preis/10 cf</source>
        <comment>LabelPreisPro10CF</comment>
        <translation>Prix/10 cf</translation>
    </message>
    <message>
        <source>0..30 sek.</source>
        <comment>Label0_30Sek</comment>
        <translation>0..30 s</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStunden</comment>
        <translation>heures</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTage</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahre</comment>
        <translation>ans</translation>
    </message>
    <message>
        <source>pro 10 Liter</source>
        <comment>LabelPro10Liter</comment>
        <translation>pour 10 litres</translation>
    </message>
    <message>
        <source>pro 10 cubic feet</source>
        <comment>LabelPro10CF</comment>
        <translation>pour 10 pieds cubes</translation>
    </message>
    <message>
        <source>DAV Startverzögerung</source>
        <comment>LabelDAVStartverzoegerung</comment>
        <translation>Temporisation de démarrage DAV</translation>
    </message>
    <message>
        <source>DAV schließen</source>
        <comment>LabelDAVSchliessen</comment>
        <translation>Fermer le DAV</translation>
    </message>
    <message>
        <source>DAV geschlossen</source>
        <comment>LabelDAVGeschlossen</comment>
        <translation>DAV fermé</translation>
    </message>
    <message>
        <source>DAV öffnen</source>
        <comment>LabelDAVOeffnen</comment>
        <translation>Ouvrir le DAV</translation>
    </message>
    <message>
        <source>Wartung</source>
        <comment>LabelWartung</comment>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Schalten bei Fehler</source>
        <comment>LabelSchaltenBeiFehler</comment>
        <translation>Commutation en cas d&apos;erreur</translation>
    </message>
    <message>
        <source>Schalten bei OK</source>
        <comment>LabelSchaltenBeiOK</comment>
        <translation>Commutation si OK</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Konfiguration!</source>
        <comment>LabelFehlerSpeichernKonfiguration</comment>
        <translation>Erreur lors de l&apos;enregistrement de la configuration !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des ZAV-Backups!</source>
        <comment>LabelFehlerSpeichernZAVBackup</comment>
        <translation>Erreur lors de l&apos;enregistrement de la sauvegarde du ZAV !</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der cubic feet pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelCFGasProMinute</comment>
        <translation>Veuillez saisir le nombre de pieds cubes de gaz par minute (sans ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 cubic feet eingeben</source>
        <comment>LabelGaspreis10CF</comment>
        <translation>Veuillez saisir le prix du gaz pour 10 pieds cubes</translation>
    </message>
    <message>
        <source>Das Flash-Programm konnte nicht gestartet werden:</source>
        <comment>LabelFlashtoolNichtGestartet</comment>
        <translation>Le programme de flashage n&apos;a pas pu être démarré:</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird gerade vom Flash-Programm des Firmwareupdates benutzt.</source>
        <comment>LabelPortBeimFlashtool</comment>
        <translation>Le port est actuellement utilisé par le programme de flashage de la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>Die Logdatei konnte nicht geladen werden.</source>
        <comment>LabelLogdateiLadenFehler</comment>
        <translation>Le fichier journal n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Der Monitoringbericht konnte nicht erstellt werden.</source>
        <comment>LabelMonitoringberichtFehler</comment>
        <translation>Le rapport de monitoring n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <comment>LabelLogdateiNichtLesbar</comment>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeile:</source>
        <comment>LabelLogdateiZeileFehlerhaft</comment>
        <translation>Ligne erronée:</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <comment>LabelLogdateiZuGross</comment>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <comment>LabelDialogSpeichern</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <comment>LabelDialogOeffnen</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <comment>LabelDialogAuswaehlen</comment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>LabelDialogAbbrechen</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ordner</source>
        <comment>LabelDateitypOrdner</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Datei</source>
        <comment>LabelDateitypDatei</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <comment>LabelDateitypEndung</comment>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Der Name enthält ein unsichtbares Steuer- oder Formatzeichen (z. B. Zeilenumbruch, Tabulator oder Schreibrichtungszeichen).</source>
        <comment>LabelNameSteuerzeichen</comment>
        <translation>Le nom contient un caractère de contrôle ou de mise en forme invisible (par ex. saut de ligne, tabulation ou marque de sens d’écriture).</translation>
    </message>
    <message>
        <source>Der Name enthält eines dieser Zeichen: %1</source>
        <comment>LabelNameSonderzeichen</comment>
        <translation>Le nom contient l’un de ces caractères: %1</translation>
    </message>
    <message>
        <source>Der Name besteht nur aus Leerzeichen oder Punkten.</source>
        <comment>LabelNameNurPunkte</comment>
        <translation>Le nom ne se compose que d’espaces ou de points.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <comment>LabelNameZuLang</comment>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>Eine Datei oder ein Ordner dieses Namens existiert bereits.</source>
        <comment>LabelNameVorhanden</comment>
        <translation>Un fichier ou un dossier portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Der Name konnte nicht vergeben werden.</source>
        <comment>LabelNameNichtVergeben</comment>
        <translation>Ce nom n’a pas pu être attribué.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das die Datei öffnen kann. Sie ist gespeichert im Ordner:</source>
        <comment>LabelKeinProgrammZumOeffnen</comment>
        <translation>Aucun programme capable d’ouvrir le fichier n’a été trouvé. Il est enregistré dans le dossier:</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen %1 und %2 liegen.</source>
        <comment>LabelWertBereich</comment>
        <translation>La valeur doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>Der Wert hat zu viele Nachkommastellen (höchstens %1).</source>
        <comment>LabelWertNachkommastellen</comment>
        <translation>La valeur comporte trop de décimales (%1 au maximum).</translation>
    </message>
    <message>
        <source>Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).</source>
        <comment>LabelIPAdresseUngueltig</comment>
        <translation>Ce n&apos;est pas une adresse IP valide (exemple: 192.168.0.10).</translation>
    </message>
    <message>
        <source>Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).</source>
        <comment>LabelSubnetzmaskeUngueltig</comment>
        <translation>Ce n&apos;est pas un masque de sous-réseau valide (exemple: 255.255.255.0).</translation>
    </message>
    <message>
        <source>Der Name der Gasart darf nicht leer sein.</source>
        <comment>LabelGasnameLeer</comment>
        <translation>Le nom du type de gaz ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang (höchstens %1 Zeichen).</source>
        <comment>LabelGasnameZuLang</comment>
        <translation>Le nom est trop long (%1 caractères au maximum).</translation>
    </message>
    <message>
        <source>Diese Zeichen kann der ZAV nicht speichern: %1</source>
        <comment>LabelGasnameZeichen</comment>
        <translation>Le ZAV ne peut pas enregistrer ces caractères: %1</translation>
    </message>
    <message>
        <source>Der Name darf &quot;err&quot; nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.</source>
        <comment>LabelGasnameWortErr</comment>
        <translation>Le nom ne doit pas contenir &quot;err&quot; comme mot isolé: le ZAV s&apos;en sert pour signaler ses messages d&apos;erreur.</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEins</comment>
        <translation>litre</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEinige</comment>
        <translation>litres</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterBruch</comment>
        <translation>litres</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEins</comment>
        <translation>litre/an</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEinige</comment>
        <translation>litres/an</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrBruch</comment>
        <translation>litres/an</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <comment>LabelCubicFeetEins</comment>
        <translation>pied cube</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetEinige</comment>
        <translation>pieds cubes</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetBruch</comment>
        <translation>pieds cubes</translation>
    </message>
    <message>
        <source>cubic foot/Jahr</source>
        <comment>LabelCubicFeetProJahrEins</comment>
        <translation>pied cube/an</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrEinige</comment>
        <translation>pieds cubes/an</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrBruch</comment>
        <translation>pieds cubes/an</translation>
    </message>
    <message>
        <source>Stunde</source>
        <comment>LabelStundenEins</comment>
        <translation>heure</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenEinige</comment>
        <translation>heures</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenBruch</comment>
        <translation>heures</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>LabelTageEins</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageEinige</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageBruch</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahreEins</comment>
        <translation>an</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreEinige</comment>
        <translation>ans</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreBruch</comment>
        <translation>ans</translation>
    </message>
    <message>
        <source>B</source>
        <comment>LabelByte</comment>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>TFrameBenutzerlogin</name>
    <message>
        <source>Bediener</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Einrichter</source>
        <translation>Régleur</translation>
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
        <translation>Changer le mot de passe régleur</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungen</name>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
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
        <translation>Nettoyages</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Endschalter</source>
        <translation>Fins de course</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenEndschalter</name>
    <message>
        <source>Hub Unten</source>
        <translation>Vérin en bas</translation>
    </message>
    <message>
        <source>Spannen Offen</source>
        <translation>Serrage ouvert</translation>
    </message>
    <message>
        <source>Spannen Zu</source>
        <translation>Serrage fermé</translation>
    </message>
    <message>
        <source>Hub Oben</source>
        <translation>Vérin en haut</translation>
    </message>
    <message>
        <source>Drehkontrolle</source>
        <translation>Contrôle rotation</translation>
    </message>
    <message>
        <source>DAV Start</source>
        <translation>Départ DAV</translation>
    </message>
    <message>
        <source>DAV Zu</source>
        <translation>DAV fermé</translation>
    </message>
    <message>
        <source>DAV Offen</source>
        <translation>DAV ouvert</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connexion</translation>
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
        <translation>Serrage</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Vérin</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>DAV</source>
        <translation>DAV</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreurs</translation>
    </message>
</context>
<context>
    <name>TFrameDWUHome</name>
    <message>
        <source>Statemachine</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Draht schneiden</source>
        <translation>Couper fil</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Identification</translation>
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
        <translation>Temps de fraisage</translation>
    </message>
    <message>
        <source>Pausenzeit</source>
        <translation>Temps de pause</translation>
    </message>
    <message>
        <source>DAV Startdelay</source>
        <translation>Retard départ DAV</translation>
    </message>
</context>
<context>
    <name>TFrameDWUVerbindung</name>
    <message>
        <source>serielle Schnittstelle (COM-Port)</source>
        <translation>interface série (port COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>recherche...</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Port COM</translation>
    </message>
</context>
<context>
    <name>TFrameEinstellungen</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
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
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Identification</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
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
        <translation>Informations</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <translation>Niveau utilisateur</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TFrameQYNDatumUhrzeit</name>
    <message>
        <source>Computeruhr</source>
        <translation>Horloge de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Heure:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>TFrameQYNEinstellungen</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Prozessdaten Anzeige</source>
        <translation>Données de process</translation>
    </message>
    <message>
        <source>Service Intervalle</source>
        <translation>Intervalles de maintenance</translation>
    </message>
    <message>
        <source>Signalbeschreibung IO</source>
        <translation>Description signaux E/S</translation>
    </message>
    <message>
        <source>Jobliste eBox</source>
        <translation>Liste jobs eBox</translation>
    </message>
    <message>
        <source>Jobdatei Editor</source>
        <translation>Éditeur jobs</translation>
    </message>
    <message>
        <source>Signalbeschreibung Dig IO</source>
        <translation>Description signaux E/S num.</translation>
    </message>
</context>
<context>
    <name>TFrameQYNHome</name>
    <message>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Signalstatus</source>
        <translation>État signaux</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <translation>Fenêtre des jobs</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>verbinden/trennen</source>
        <translation>connecter/déconnecter</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFenster</name>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Editieren</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Sollwert: </source>
        <translation>Consigne: </translation>
    </message>
    <message>
        <source>Istwert:</source>
        <translation>Réel:</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Vitesse fil par bus</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Heißdraht</source>
        <translation>Fil chaud</translation>
    </message>
    <message>
        <source>vom Bus</source>
        <translation>par bus</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Motorströme</source>
        <translation>Courants moteur</translation>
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
        <translation>Job n°</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolérances</translation>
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
        <translation>Temps:</translation>
    </message>
    <message>
        <source>Frontdrive</source>
        <translation>Entr. avant</translation>
    </message>
    <message>
        <source>Reardrive</source>
        <translation>Entr. arrière</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Préalerte</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Moyenne</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterFoerderbetrieb</name>
    <message>
        <source>Drahtgeschwindigkeit</source>
        <translation>Vitesse du fil</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Vitesse fil par bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterHeissdraht</name>
    <message>
        <source>Sollwert Strom</source>
        <translation>Consigne courant</translation>
    </message>
    <message>
        <source>Heißdraht vom Bus</source>
        <translation>Fil chaud par bus</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterRueckzug</name>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterToleranzen</name>
    <message>
        <source>Toleranz 1</source>
        <translation>Tolérance 1</translation>
    </message>
    <message>
        <source>Toleranz 2</source>
        <translation>Tolérance 2</translation>
    </message>
    <message>
        <source>Ausblendezeit</source>
        <translation>Temps de masquage</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterWarnungen</name>
    <message>
        <source>Motorstrom Vorwarnung Frontdrive</source>
        <translation>Courant moteur préalerte avant</translation>
    </message>
    <message>
        <source>Motorstrom Störung Frontdrive</source>
        <translation>Courant moteur défaut avant</translation>
    </message>
    <message>
        <source>Motorstrom Vorwarnung Reardrive</source>
        <translation>Courant moteur préalerte arrière</translation>
    </message>
    <message>
        <source>Motorstrom Störung Reardrive</source>
        <translation>Courant moteur défaut arrière</translation>
    </message>
    <message>
        <source>Messungen für Mittelwert</source>
        <translation>Mesures pour la moyenne</translation>
    </message>
</context>
<context>
    <name>TFrameQYNMonitoring</name>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Curseur:</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalle</name>
    <message>
        <source>Betriebsstunden [h]</source>
        <translation>Heures de service [h]</translation>
    </message>
    <message>
        <source>Förderzeit [h]</source>
        <translation>Durée de dévidage [h]</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Fördermenge [m]</source>
        <translation>Quantité dévidée [m]</translation>
    </message>
    <message>
        <source>Vorgabe:</source>
        <translation>Consigne:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Actuel:</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalleWerte</name>
    <message>
        <source>Vorgabe</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Ein/Aus</source>
        <translation>Marche/Arrêt</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Meldungstext</source>
        <translation>Texte du message</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystem</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Datum Uhrzeit</source>
        <translation>Date heure</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Geräte-Typ</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation>Type connexion</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystemInfo</name>
    <message>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Mémoire défauts</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Journal erreurs</translation>
    </message>
</context>
<context>
    <name>TFrameSprache</name>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Langue actuelle</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAmortisationsrechner</name>
    <message>
        <source>Amortisationsrechner ZAV2</source>
        <translation>Calculateur d&apos;amortissement ZAV2</translation>
    </message>
    <message>
        <source>Stunden pro Schicht</source>
        <translation>Heures par poste</translation>
    </message>
    <message>
        <source>Arbeitstage pro Jahr</source>
        <translation>Jours ouvrés par an</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Conso. gaz</translation>
    </message>
    <message>
        <source>Gaspreis</source>
        <translation>Prix du gaz</translation>
    </message>
    <message>
        <source>Roboter pro Schicht</source>
        <translation>Robots par poste</translation>
    </message>
    <message>
        <source>1 Schicht</source>
        <translation>1 poste</translation>
    </message>
    <message>
        <source>2 Schicht</source>
        <translation>2 postes</translation>
    </message>
    <message>
        <source>3 Schicht</source>
        <translation>3 postes</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investissement</translation>
    </message>
    <message>
        <source>Gaskosten</source>
        <translation>Coût du gaz</translation>
    </message>
    <message>
        <source>Gaseinsparung</source>
        <translation>Économie de gaz</translation>
    </message>
    <message>
        <source>Gaseinsparung pro Jahr</source>
        <translation>Économie de gaz par an</translation>
    </message>
    <message>
        <source>Einsparung pro Jahr</source>
        <translation>Économie par an</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Anteil CO2</source>
        <translation>Part de CO2</translation>
    </message>
    <message>
        <source>Einsparung CO2 pro Jahr</source>
        <translation>Économie de CO2 par an</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>Le document PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Amortisation speichern</source>
        <translation>Enregistrer l&apos;amortissement</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Stunden/Schicht</source>
        <translation>Heures/poste</translation>
    </message>
    <message>
        <source>Arbeitstage/Jahr</source>
        <translation>Jours ouvrés/an</translation>
    </message>
    <message>
        <source>Gas/Minute</source>
        <translation>Gaz/minute</translation>
    </message>
    <message>
        <source>Roboter/Schicht</source>
        <translation>Robots/poste</translation>
    </message>
    <message>
        <source>Gas/Jahr</source>
        <translation>Gaz/an</translation>
    </message>
    <message>
        <source>Gaskosten/Jahr</source>
        <translation>Coût gaz/an</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>1-Schicht:</source>
        <translation>1 poste:</translation>
    </message>
    <message>
        <source>2-Schicht:</source>
        <translation>2 postes:</translation>
    </message>
    <message>
        <source>3-Schicht:</source>
        <translation>3 postes:</translation>
    </message>
    <message>
        <source>Einsparung:</source>
        <translation>Économie:</translation>
    </message>
    <message>
        <source>Einsparung/Jahr:</source>
        <translation>Économie/an:</translation>
    </message>
    <message>
        <source>Amortisation [Jahre]:</source>
        <translation>Amortissement [ans]:</translation>
    </message>
    <message>
        <source>Gaseinsparung/Jahr:</source>
        <translation>Gaz économisé/an:</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAusgangsstaudruck</name>
    <message>
        <source>Solldruck</source>
        <translation>Pression de consigne</translation>
    </message>
</context>
<context>
    <name>TFrameZAVBetriebsdaten</name>
    <message>
        <source>PowerCycles</source>
        <translation>Mises en marche</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Sous-tension</translation>
    </message>
    <message>
        <source>Normalspannung</source>
        <translation>Tension normale</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Surtension</translation>
    </message>
    <message>
        <source>Flussregelung</source>
        <translation>Régul. débit</translation>
    </message>
    <message>
        <source>Druckregelung</source>
        <translation>Régul. pression</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Conso. gaz</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Gasverbrauchsmessung</source>
        <translation>Mesure de consommation de gaz</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début:</translation>
    </message>
    <message>
        <source>Liter bei Start:</source>
        <translation>Litres au début:</translation>
    </message>
    <message>
        <source>Verbrauch ab Start [l]:</source>
        <translation>Conso. depuis début [l]:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVDurchfluss</name>
    <message>
        <source>Basis-Fluss</source>
        <translation>Débit de base</translation>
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
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>ZAV</source>
        <translation>ZAV</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Relaisbox</source>
        <translation>Boîtier relais</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Étalonnage</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenMonitoring</name>
    <message>
        <source>Ablageordner</source>
        <translation>Dossier de stockage</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>metrisch</source>
        <translation>métrique</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>impérial</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenZAV</name>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Einrichterpasswort ändern (Gerät)</source>
        <translation>Mot de passe régleur (appareil)</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <translation>Débit de base</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <translation>Pression de consigne</translation>
    </message>
    <message>
        <source>Gasarten</source>
        <translation>Types de gaz</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <translation>Type de shunt</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Gas-Fluss DR</source>
        <translation>Pré/post-gaz</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehler</name>
    <message>
        <source>Min. Eing.druck</source>
        <translation>Pr. entrée min.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <translation>Pr. entrée max.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <translation>Contre-pression</translation>
    </message>
    <message>
        <source>Leckage</source>
        <translation>Fuite</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Sous-tension</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Surtension</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Flusslimit</source>
        <translation>Limite débit</translation>
    </message>
    <message>
        <source>Messshunt</source>
        <translation>Shunt mesure</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehlerspeicher</name>
    <message>
        <source>Fehler %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>vor</source>
        <translation>il y a</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFlussOffset</name>
    <message>
        <source>Fluss Offset bei Maximum</source>
        <translation>Décalage de débit au maximum</translation>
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
        <translation>Débit gaz régul. de pression</translation>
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
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasart</name>
    <message>
        <source>Gas %1</source>
        <translation>Gaz %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurieren</name>
    <message>
        <source>Gas %1</source>
        <translation>Gaz %1</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurierenWerte</name>
    <message>
        <source>Gasname</source>
        <translation>Nom du gaz</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Änderbar</source>
        <translation>Modifiable</translation>
    </message>
</context>
<context>
    <name>TFrameZAVHome</name>
    <message>
        <source>Seriell</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>System-Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Ein / Aus</source>
        <translation>Marche / Arrêt</translation>
    </message>
    <message>
        <source>Gasart</source>
        <translation>Type de gaz</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Identification</translation>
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
        <translation>Le document PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Kundendaten</source>
        <translation>Données client</translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Anwender</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Ablageordner</source>
        <translation>Dossier de stockage</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Ajustage</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TFrameZAVMonitoring</name>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Log Start</source>
        <translation>Démarrer log</translation>
    </message>
    <message>
        <source>Log Stop</source>
        <translation>Arrêter log</translation>
    </message>
    <message>
        <source>Log Speichern</source>
        <translation>Enregistrer log</translation>
    </message>
    <message>
        <source>Log Laden</source>
        <translation>Charger log</translation>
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
        <translation>Débit de base</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Verbrauchte Gasmenge</source>
        <translation>Gaz consommé</translation>
    </message>
    <message>
        <source>Eingangsdruck</source>
        <translation>Pression d&apos;entrée</translation>
    </message>
    <message>
        <source>Durchschnittlicher Gasfluss</source>
        <translation>Débit de gaz moyen</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nom du journal</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <translation>Date / heure</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>gültig für Eingangsdruck 1-6 bar</source>
        <translation>valable pour une pression d&apos;entrée de 1 à 6 bar</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>Le document PDF n&apos;a pas pu être créé.</translation>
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
        <translation>Type de shunt %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVSpracheGeraet</name>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Langue actuelle</translation>
    </message>
</context>
<context>
    <name>TFrameZAVStatus</name>
    <message>
        <source>Eingangsdruck</source>
        <translation>Pression d&apos;entrée</translation>
    </message>
    <message>
        <source>Ausgangsdruck</source>
        <translation>Pression de sortie</translation>
    </message>
    <message>
        <source>Schweißstrom</source>
        <translation>Courant de soudage</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Mémoire défauts</translation>
    </message>
    <message>
        <source>Versorgungsspannung</source>
        <translation>Tension d&apos;alimentation</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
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
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Geräteseriennummer</source>
        <translation>N° de série de l&apos;appareil</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Données d&apos;exploitation</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Update Status</source>
        <translation>État de la mise à jour</translation>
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
        <translation>Fréquence de la vanne</translation>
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
        <translation>Interface série (port COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>recherche...</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>COM-Port</source>
        <translation>Port COM</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVerbindungseinstellung</name>
    <message>
        <source>Can Open Baudrate</source>
        <translation>Vitesse de transmission CANopen</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Vitesse de transmission</translation>
    </message>
    <message>
        <source>Subnetzmaske</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Can Node ID</source>
        <translation>ID nœud CAN</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
</context>
<context>
    <name>TIniDatei</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu: %2</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être écrit: %2</translation>
    </message>
    <message>
        <source>Der Einstellungsordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>Le dossier des réglages &quot;%1&quot; ne peut pas être créé.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>plus de %1 Mio</translation>
    </message>
    <message>
        <source>kein lesbarer Text</source>
        <translation>ce n&apos;est pas du texte lisible</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gelesen und bleibt, wie sie ist.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas été lu et reste tel quel.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Gas · Draht · Brennerreinigung</source>
        <translation>Gaz · Fil · Nettoyage de torche</translation>
    </message>
    <message>
        <source>Logdatei laden</source>
        <translation>Charger le fichier journal</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>TZAVSollwertSeite</name>
    <message>
        <source>Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet.</source>
        <translation>Ces réglages sont métriques, car le ZAV travaille en interne avec des unités métriques.</translation>
    </message>
</context>
<context>
    <name>ZAVDateiformat</name>
    <message>
        <source>Abschnitt [%1] fehlt</source>
        <translation>Section [%1] manquante</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>keine Zahl: &quot;%1&quot;</source>
        <translation>ce n&apos;est pas un nombre: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 außerhalb von %2..%3</source>
        <translation>%1 hors de %2..%3</translation>
    </message>
    <message>
        <source>Gasname zu lang (%1 Zeichen, höchstens %2): &quot;%3&quot;</source>
        <translation>Nom du gaz trop long (%1 caractères, au plus %2): &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Gasname leer</source>
        <translation>Nom du gaz vide</translation>
    </message>
    <message>
        <source>Gasname mit Steuerzeichen</source>
        <translation>Nom du gaz avec caractères de contrôle</translation>
    </message>
    <message>
        <source>Gasname mit Zeichen außerhalb von Latin-1: &quot;%1&quot;</source>
        <translation>Nom du gaz avec caractères hors Latin-1: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasname mit dem Wort &quot;err&quot;: &quot;%1&quot;</source>
        <translation>Nom du gaz avec le mot &quot;err&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasfaktor %1 außerhalb von %2..%3</source>
        <translation>Facteur de gaz %1 hors de %2..%3</translation>
    </message>
    <message>
        <source>Adresse ungültig: &quot;%1&quot;</source>
        <translation>Adresse invalide: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 nicht in Zehntel bar</source>
        <translation>%1 pas en dixièmes de bar</translation>
    </message>
    <message>
        <source>Sprache %1 kennt das Gerät nicht (1, 2 oder 5)</source>
        <translation>Langue %1 inconnue de l&apos;appareil (1, 2 ou 5)</translation>
    </message>
    <message>
        <source>Gerätepasswort außerhalb des Bereichs</source>
        <translation>Mot de passe de l&apos;appareil hors plage</translation>
    </message>
</context>
<context>
    <name>ZAVServiceDateien</name>
    <message>
        <source>Konfiguration der Gasarten laden</source>
        <translation>Charger la configuration des types de gaz</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten speichern</source>
        <translation>Enregistrer la configuration des types de gaz</translation>
    </message>
    <message>
        <source>ZAV-Konfiguration laden</source>
        <translation>Charger la configuration ZAV</translation>
    </message>
    <message>
        <source>Backup der ZAV-Konfiguration speichern</source>
        <translation>Enregistrer la sauvegarde de la configuration ZAV</translation>
    </message>
    <message>
        <source>Gasarten (*.gas)</source>
        <translation>Types de gaz (*.gas)</translation>
    </message>
    <message>
        <source>ZAV Backup (*.zav)</source>
        <translation>Sauvegarde ZAV (*.zav)</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>ZAVVerbindung</name>
    <message>
        <source>%1 ist keine IPv4-Adresse</source>
        <translation>%1 n&apos;est pas une adresse IPv4</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden mit %1</source>
        <translation>Délai dépassé lors de la connexion à %1</translation>
    </message>
</context>
</TS>
