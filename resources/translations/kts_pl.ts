<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>BefehlDWU</name>
    <message>
        <source>Bitte das Hub-Timeout in ms eingeben:</source>
        <translation>Proszę podać limit czasu podnoszenia w ms:</translation>
    </message>
</context>
<context>
    <name>SeriellePorts</name>
    <message>
        <source>Nr. %1</source>
        <translation>Nr %1</translation>
    </message>
    <message>
        <source>Schnittstelle Nr. %1 ist keinem Gerät zugeordnet (Adapter nicht angeschlossen?)</source>
        <translation>Interfejs nr %1 nie jest przypisany do żadnego urządzenia (adapter niepodłączony?)</translation>
    </message>
    <message>
        <source>%1 ist nicht vorhanden</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>Keine Berechtigung für %1: Zugriff haben Mitglieder der Gruppe &quot;%2&quot; (sudo usermod -aG %2 &lt;Benutzer&gt;, danach neu anmelden)</source>
        <translation>Brak uprawnień do %1: dostęp mają członkowie grupy &quot;%2&quot; (sudo usermod -aG %2 &lt;użytkownik&gt;, następnie zaloguj się ponownie)</translation>
    </message>
    <message>
        <source>%1 wird bereits von einem anderen Programm benutzt</source>
        <translation>%1 jest już używany przez inny program</translation>
    </message>
</context>
<context>
    <name>TFormTexte</name>
    <message>
        <source>Home ZAV 2</source>
        <comment>LabelHomeZAV2</comment>
        <translation>Strona główna ZAV 2</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <comment>LabelBenutzerlogin</comment>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <comment>LabelEinstellungen</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Sprache</source>
        <comment>LabelSprache</comment>
        <translation>Język</translation>
    </message>
    <message>
        <source>System</source>
        <comment>LabelSystem</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <comment>LabelDatumUhrzeit</comment>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <comment>LabelJobfenster</comment>
        <translation>Okno zadania</translation>
    </message>
    <message>
        <source>System Info</source>
        <comment>LabelSystemInfo</comment>
        <translation>Info systemu</translation>
    </message>
    <message>
        <source>Serviceintervalle</source>
        <comment>LabelServiceintervalle</comment>
        <translation>Interwały serwisowe</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <comment>LabelBetriebsdaten</comment>
        <translation>Dane eksploatacyjne</translation>
    </message>
    <message>
        <source>Förderzeit</source>
        <comment>LabelFoerderzeit</comment>
        <translation>Czas podawania</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <comment>LabelZyklen</comment>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>Fördermenge</source>
        <comment>LabelFoerdermenge</comment>
        <translation>Ilość podanego drutu</translation>
    </message>
    <message>
        <source>Geräteauswahl</source>
        <comment>LabelGeraeteauswahl</comment>
        <translation>Wybór urządzenia</translation>
    </message>
    <message>
        <source>Softwaremodule</source>
        <comment>LabelModule</comment>
        <translation>Moduły oprogramowania</translation>
    </message>
    <message>
        <source>Typauswahl</source>
        <comment>LabelTyp</comment>
        <translation>Wybór typu</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <comment>LabelVerbindung</comment>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <comment>LabelSollflussGrundkennlinie</comment>
        <translation>Przepływ bazowy</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>LabelStatus</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gasart auswählen</source>
        <comment>LabelGasartAuswaehlen</comment>
        <translation>Wybór rodzaju gazu</translation>
    </message>
    <message>
        <source>Gasarten konfigurieren</source>
        <comment>LabelGasartenKonfigurieren</comment>
        <translation>Konfiguracja rodzajów gazu</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>LabelFehler</comment>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Geräte-Sprache</source>
        <comment>LabelGeraeteSprache</comment>
        <translation>Język urządzenia</translation>
    </message>
    <message>
        <source>Ventilfrequenz</source>
        <comment>LabelVentilfrequenz</comment>
        <translation>Częstotliwość zaworu</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <comment>LabelAusgangsstaudruck</comment>
        <translation>Ciśnienie zadane</translation>
    </message>
    <message>
        <source>Fluss Offset</source>
        <comment>LabelFlussOffset</comment>
        <translation>Offset przepływu</translation>
    </message>
    <message>
        <source>Verbindungeseinstellung ZAV</source>
        <comment>LabelVerbindungseinstellungZAV</comment>
        <translation>Ustawienia połączenia ZAV</translation>
    </message>
    <message>
        <source>Einstellungen ZAV</source>
        <comment>LabelEinstellungenZAV</comment>
        <translation>Ustawienia ZAV</translation>
    </message>
    <message>
        <source>Einstellungen Software</source>
        <comment>LabelEinstellungenSoftware</comment>
        <translation>Ustawienia oprogramowania</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <comment>LabelShunttyp</comment>
        <translation>Typ bocznika</translation>
    </message>
    <message>
        <source>Einstellungen Monitoring</source>
        <comment>LabelEinstellungenMonitoring</comment>
        <translation>Ustawienia monitorowania</translation>
    </message>
    <message>
        <source>Gas</source>
        <comment>LabelGas</comment>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <comment>LabelFehlerspeicher</comment>
        <translation>Pamięć błędów</translation>
    </message>
    <message>
        <source>Amortisationsrechner</source>
        <comment>LabelAmortisationsrechner</comment>
        <translation>Kalkulator zwrotu inwestycji</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <comment>LabelBetriebsstunden</comment>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <comment>LabelKalibrierung</comment>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Timing</source>
        <comment>LabelTiming</comment>
        <translation>Czasy</translation>
    </message>
    <message>
        <source>Einstellungen DWU</source>
        <comment>LabelEinstellungenDWU</comment>
        <translation>Ustawienia DWU</translation>
    </message>
    <message>
        <source>Home DWU</source>
        <comment>LabelHomeDWU</comment>
        <translation>Strona główna DWU</translation>
    </message>
    <message>
        <source>Home QYN</source>
        <comment>LabelHomeQYN</comment>
        <translation>Strona główna QYN</translation>
    </message>
    <message>
        <source>Einstellungen DWU Wartung</source>
        <comment>LabelEinstellungenDWUWartung</comment>
        <translation>Ustawienia konserwacji DWU</translation>
    </message>
    <message>
        <source>Einstellungen DWU Endschalter</source>
        <comment>LabelEinstellungenDWUEndschalter</comment>
        <translation>Ustawienia wyłączników krańcowych DWU</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox</source>
        <comment>LabelEinstellungenRelaisbox</comment>
        <translation>Ustawienia skrzynki przekaźnikowej</translation>
    </message>
    <message>
        <source>Gas-Fluss in Druckregelung (Vor- und Nachströmen)</source>
        <comment>LabelGasFlussDR</comment>
        <translation>Przepływ gazu w regulacji ciśnienia (gaz wstępny i końcowy)</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <comment>LabelFirmwareupdate</comment>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Einstellungen Relaisbox Konfiguration</source>
        <comment>LabelEinstellungenRelaisboxFehlerkonfiguration</comment>
        <translation>Ustawienia konfiguracji skrzynki przekaźnikowej</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 2 eingeben</source>
        <comment>LabelPasswortBenutzer2</comment>
        <translation>Wprowadź hasło dla poziomu użytkownika 2</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1</comment>
        <translation>Wprowadź hasło dla poziomu użytkownika 1</translation>
    </message>
    <message>
        <source>Bitte altes Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1alt</comment>
        <translation>Wprowadź stare hasło dla poziomu użytkownika 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 eingeben</source>
        <comment>LabelPasswortBenutzer1neu</comment>
        <translation>Wprowadź nowe hasło dla poziomu użytkownika 1</translation>
    </message>
    <message>
        <source>Bitte neues Passwort für Benutzerlevel 1 erneut eingeben</source>
        <comment>LabelPasswortBenutzer1neuErneut</comment>
        <translation>Wprowadź ponownie nowe hasło dla poziomu użytkownika 1</translation>
    </message>
    <message>
        <source>Bitte Drahtgeschwindigkeit eingeben [m/min]</source>
        <comment>LabelDrahtgeschwindigkeitEingeben</comment>
        <translation>Wprowadź prędkość drutu [m/min]</translation>
    </message>
    <message>
        <source>Bitte Strom für Heißdraht eingeben [A]</source>
        <comment>LabelStromHeissdrahtEingeben</comment>
        <translation>Wprowadź prąd gorącego drutu [A]</translation>
    </message>
    <message>
        <source>Bitte Pausenzeit eingeben [ms]</source>
        <comment>LabelPauseEingabe</comment>
        <translation>Wprowadź czas przerwy [ms]</translation>
    </message>
    <message>
        <source>Bitte Länge eingeben [mm]</source>
        <comment>LabelLaengeEingeben</comment>
        <translation>Wprowadź długość [mm]</translation>
    </message>
    <message>
        <source>Bitte Toleranz eingeben [%]</source>
        <comment>LabelToleranzeingeben</comment>
        <translation>Wprowadź tolerancję [%]</translation>
    </message>
    <message>
        <source>Bitte Ausblendezeit eingeben [ms]</source>
        <comment>LabelAusblendezeitEingeben</comment>
        <translation>Wprowadź czas maskowania [ms]</translation>
    </message>
    <message>
        <source>Bitte Motorstrom eingeben [A]</source>
        <comment>LabelMotorstromEingeben</comment>
        <translation>Wprowadź prąd silnika [A]</translation>
    </message>
    <message>
        <source>Bitte Anzahl für Mittelwertbildungen eingeben</source>
        <comment>LabelMittelwertEingeben</comment>
        <translation>Wprowadź liczbę wartości do uśredniania</translation>
    </message>
    <message>
        <source>Bitte Betriebsstunden eingeben [h]</source>
        <comment>LabelBetriebsstundenEingeben</comment>
        <translation>Wprowadź godziny pracy [h]</translation>
    </message>
    <message>
        <source>Bitte Förderzeit eingeben [h]</source>
        <comment>LabelFoerderzeitEingeben</comment>
        <translation>Wprowadź czas podawania [h]</translation>
    </message>
    <message>
        <source>Bitte Zyklen eingeben</source>
        <comment>LabelZyklenEingeben</comment>
        <translation>Wprowadź liczbę cykli</translation>
    </message>
    <message>
        <source>Bitte Fördermenge eingeben [m]</source>
        <comment>LabelFoerdermengeEingeben</comment>
        <translation>Wprowadź ilość podanego drutu [m]</translation>
    </message>
    <message>
        <source>Bitte Meldungstext eingeben</source>
        <comment>LabelMeldungEingeben</comment>
        <translation>Wprowadź treść komunikatu</translation>
    </message>
    <message>
        <source>IP-Adresse eingeben</source>
        <comment>LabelIPAdresseEingeben</comment>
        <translation>Wprowadź adres IP</translation>
    </message>
    <message>
        <source>Bitte den Faktor für die Gasart eingeben</source>
        <comment>LabelGasartfaktorEingeben</comment>
        <translation>Wprowadź współczynnik dla rodzaju gazu</translation>
    </message>
    <message>
        <source>Bitte den Namen für die Gasart eingeben</source>
        <comment>LabelGasartnameEingeben</comment>
        <translation>Wprowadź nazwę rodzaju gazu</translation>
    </message>
    <message>
        <source>Bitte die Ventilfrequenz eingeben [Hz]</source>
        <comment>LabelVentilfrequenzEingeben</comment>
        <translation>Wprowadź częstotliwość zaworu [Hz]</translation>
    </message>
    <message>
        <source>Bitte den Ausgangsstaudruck eingeben [bar]</source>
        <comment>LabelAusgangsstaudruckEingeben</comment>
        <translation>Wprowadź przeciwciśnienie na wyjściu [bar]</translation>
    </message>
    <message>
        <source>Bitte den Fluss Offset bei Maximum eingeben [l/min]</source>
        <comment>LabelFlussOffsetEingeben</comment>
        <translation>Wprowadź offset przepływu przy maksimum [l/min]</translation>
    </message>
    <message>
        <source>Bitte Wert für Sollfluss Grundkennlinie eingeben [l/min]</source>
        <comment>LabelDurchflussEingeben</comment>
        <translation>Wprowadź przepływ zadany charakterystyki bazowej [l/min]</translation>
    </message>
    <message>
        <source>Bitte die Can Open Node ID eingeben</source>
        <comment>LabelCanOpenIDEingeben</comment>
        <translation>Wprowadź ID węzła CANopen</translation>
    </message>
    <message>
        <source>Bitte Passwort für Benutzerlevel 3 eingeben</source>
        <comment>LabelPasswortBenutzer3</comment>
        <translation>Wprowadź hasło dla poziomu użytkownika 3</translation>
    </message>
    <message>
        <source>Bitte Dateiname für Monitoring angeben</source>
        <comment>LabelDateinameMonitoring</comment>
        <translation>Podaj nazwę pliku dla monitorowania</translation>
    </message>
    <message>
        <source>Bitte die Schweißzeit (Stunden) pro Schicht eingeben</source>
        <comment>LabelStundenProSchicht</comment>
        <translation>Wprowadź czas spawania (godziny) na zmianę</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Arbeitstage pro Jahr eingeben</source>
        <comment>LabelArbeitstageProJahr</comment>
        <translation>Wprowadź liczbę dni roboczych w roku</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Liter Gas pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelLiterGasProMinute</comment>
        <translation>Wprowadź liczbę litrów gazu na minutę (bez ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 Liter eingeben</source>
        <comment>LabelGaspreis10Liter</comment>
        <translation>Wprowadź cenę gazu za 10 litrów</translation>
    </message>
    <message>
        <source>Bitte die Höhe des Investments eingeben</source>
        <comment>LabelInvestment</comment>
        <translation>Wprowadź kwotę inwestycji</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 1-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter1Schicht</comment>
        <translation>Wprowadź liczbę robotów w trybie 1-zmianowym</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 2-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter2Schicht</comment>
        <translation>Wprowadź liczbę robotów w trybie 2-zmianowym</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der Roboter im 3-Schicht-Betrieb eingeben</source>
        <comment>LabelAnzahlRoboter3Schicht</comment>
        <translation>Wprowadź liczbę robotów w trybie 3-zmianowym</translation>
    </message>
    <message>
        <source>Bitte Einsparung in % für die Berechnung eingeben</source>
        <comment>LabelEinsparung</comment>
        <translation>Wprowadź oszczędność w % do obliczeń</translation>
    </message>
    <message>
        <source>Bitte den CO2-Anteil des Gases in % eingeben</source>
        <comment>LabelAnteilCO2</comment>
        <translation>Wprowadź udział CO2 w gazie w %</translation>
    </message>
    <message>
        <source>Subnetzmaske eingeben</source>
        <comment>LabelSubnetzmaskeEingeben</comment>
        <translation>Wprowadź maskę podsieci</translation>
    </message>
    <message>
        <source>Adresse des Gateways eingeben</source>
        <comment>LabelGatewayEingeben</comment>
        <translation>Wprowadź adres bramy</translation>
    </message>
    <message>
        <source>Bitte neues Geräte-Passwort für Benutzerlevel &quot;Einrichter&quot; eingeben</source>
        <comment>LabelPasswortEinrichterGeraetEingeben</comment>
        <translation>Wprowadź nowe hasło urządzenia dla poziomu użytkownika &quot;Ustawiacz&quot;</translation>
    </message>
    <message>
        <source>Bitte Kundenname eingeben</source>
        <comment>LabelKundenName</comment>
        <translation>Wprowadź nazwę klienta</translation>
    </message>
    <message>
        <source>Bitte Straße und Hausnummer eingeben</source>
        <comment>LabelStrasse</comment>
        <translation>Wprowadź ulicę i numer domu</translation>
    </message>
    <message>
        <source>Bitte Postleitzahl und Ort eingeben</source>
        <comment>LabelPLZundOrt</comment>
        <translation>Wprowadź kod pocztowy i miejscowość</translation>
    </message>
    <message>
        <source>Bemerkungen zum Kunden eingeben</source>
        <comment>LabelKundenBemerkung</comment>
        <translation>Wprowadź uwagi dotyczące klienta</translation>
    </message>
    <message>
        <source>Bitte Anwendername eingeben</source>
        <comment>LabelAnwenderName</comment>
        <translation>Wprowadź imię i nazwisko użytkownika</translation>
    </message>
    <message>
        <source>Bitte das Währungssymbol eingeben</source>
        <comment>LabelWaehrungssymbolEingeben</comment>
        <translation>Wprowadź symbol waluty</translation>
    </message>
    <message>
        <source>Bitte die Fräszeit in ms eingeben:</source>
        <comment>LabelFraeszeitEingeben</comment>
        <translation>Wprowadź czas frezowania w ms:</translation>
    </message>
    <message>
        <source>Bitte die Pausenzeit in ms eingeben:</source>
        <comment>LabelPausenzeitEingeben</comment>
        <translation>Wprowadź czas przerwy w ms:</translation>
    </message>
    <message>
        <source>Bitte Anzahl der Reinigungszyklen eingeben</source>
        <comment>LabelAnzahlReinigungszyklenEingeben</comment>
        <translation>Wprowadź liczbę cykli czyszczenia</translation>
    </message>
    <message>
        <source>Bitte Wert für den Gasfluss in der Druckregelung (Vor- und Nachströmen) eingeben [l/min]</source>
        <comment>LabelGasflussDREingeben</comment>
        <translation>Wprowadź wartość przepływu gazu w regulacji ciśnienia (gaz wstępny i końcowy) [l/min]</translation>
    </message>
    <message>
        <source>Bitte die DAV Startverzögerung in ms eingeben:</source>
        <comment>LabelDAVStartdelayEingeben</comment>
        <translation>Wprowadź opóźnienie startu DAV w ms:</translation>
    </message>
    <message>
        <source>Passwort ist korrekt.</source>
        <comment>LabelPasswortKorrekt</comment>
        <translation>Hasło jest poprawne.</translation>
    </message>
    <message>
        <source>Passworteingabe fehlerhaft.</source>
        <comment>LabelPasswortFalsch</comment>
        <translation>Wprowadzono nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>Neues Benutzerlevel ist:</source>
        <comment>LabelNeuesBenutzerlevel</comment>
        <translation>Nowy poziom użytkownika:</translation>
    </message>
    <message>
        <source>Neues Passwort wurde übernommen.</source>
        <comment>LabelPasswortUebernommen</comment>
        <translation>Nowe hasło zostało przyjęte.</translation>
    </message>
    <message>
        <source>Verbindung kann nicht aufgebaut werden:</source>
        <comment>LabelVerbindungsfehler</comment>
        <translation>Nie można nawiązać połączenia:</translation>
    </message>
    <message>
        <source>Es wurde kein COM-Port ausgewählt</source>
        <comment>LabelKeinCOMPortAusgewaehlt</comment>
        <translation>Nie wybrano portu COM</translation>
    </message>
    <message>
        <source>Verbindung wird getrennt.</source>
        <comment>LabelVerbindungWirdGetrennt</comment>
        <translation>Połączenie zostanie rozłączone.</translation>
    </message>
    <message>
        <source>Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehler</comment>
        <translation>Błąd komunikacji:</translation>
    </message>
    <message>
        <source>Reinigungsstation - Kommunikationsfehler:</source>
        <comment>LabelKommunikationsfehlerReinigungsstation</comment>
        <translation>Stacja czyszcząca - błąd komunikacji:</translation>
    </message>
    <message>
        <source>Die Reinigungsstation hat den Befehl nicht ausgeführt.</source>
        <comment>LabelDWUNichtAusgefuehrt</comment>
        <translation>Stacja czyszcząca nie wykonała polecenia.</translation>
    </message>
    <message>
        <source>Ob die Reinigungsstation den Befehl ausgeführt hat, ist nicht bekannt.</source>
        <comment>LabelDWUAusfuehrungUnbekannt</comment>
        <translation>Nie wiadomo, czy stacja czyszcząca wykonała polecenie.</translation>
    </message>
    <message>
        <source>keine Antwort erhalten</source>
        <comment>LabelKeineAntwort</comment>
        <translation>nie otrzymano odpowiedzi</translation>
    </message>
    <message>
        <source>keine Verbindung zum Gerät</source>
        <comment>LabelKeineVerbindung</comment>
        <translation>brak połączenia z urządzeniem</translation>
    </message>
    <message>
        <source>unbekannter Befehl</source>
        <comment>LabelUnbekannterBefehl</comment>
        <translation>nieznane polecenie</translation>
    </message>
    <message>
        <source>Anzahl der Argumente nicht korrekt</source>
        <comment>LabelAnzahlArgumenteNichtKorrekt</comment>
        <translation>nieprawidłowa liczba argumentów</translation>
    </message>
    <message>
        <source>Wertebereich der Argumente verletzt</source>
        <comment>LabelWertebereichArgumenteVerletzt</comment>
        <translation>przekroczony zakres wartości argumentów</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten geladen und übertragen.</source>
        <comment>LabelKonfigurationGasartenGeladenUndUebertragen</comment>
        <translation>Konfiguracja rodzajów gazu została wczytana i przesłana.</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Konfiguration!</source>
        <comment>LabelFehlerLadenKonfiguration</comment>
        <translation>Błąd podczas wczytywania konfiguracji!</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten gespeichert.</source>
        <comment>LabelKonfigurationGasartenGespeichert</comment>
        <translation>Konfiguracja rodzajów gazu została zapisana.</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <comment>LabelBitteWarten</comment>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Aktueller Ablageordner für Logfiles ist:</source>
        <comment>LabelAblageordnerLogfilesAktuell</comment>
        <translation>Bieżący folder plików dziennika:</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Logdatei!</source>
        <comment>LabelFehlerSpeichernLogdatei</comment>
        <translation>Błąd podczas zapisywania pliku dziennika!</translation>
    </message>
    <message>
        <source>Die Datei existiert bereits.</source>
        <comment>LabelDateiExistiert</comment>
        <translation>Plik już istnieje.</translation>
    </message>
    <message>
        <source>Die Datei wird überschrieben</source>
        <comment>LabelDateiWirdUeberschrieben</comment>
        <translation>Plik zostanie nadpisany</translation>
    </message>
    <message>
        <source>Dateiname wurde durch Laden eines Logfiles geändert.</source>
        <comment>LabelDateiGeaendertDurchLogfile</comment>
        <translation>Nazwa pliku została zmieniona przez wczytanie pliku dziennika.</translation>
    </message>
    <message>
        <source>Bitte Dateiname einstellen und Aufzeichnung erneut starten.</source>
        <comment>LabelDateiEinstellenAufzeichnungStarten</comment>
        <translation>Ustaw nazwę pliku i ponownie uruchom rejestrację.</translation>
    </message>
    <message>
        <source>Mindestens eine Gasart konnte nicht eingestellt werden, da diese als &apos;nicht änderbar&apos; markiert ist.</source>
        <comment>LabelGasartNichtAenderbar</comment>
        <translation>Co najmniej jednego rodzaju gazu nie można było ustawić, ponieważ jest oznaczony jako &apos;niemodyfikowalny&apos;.</translation>
    </message>
    <message>
        <source>Parameter werden gespeichert</source>
        <comment>LabelParameterWerdenGespeichert</comment>
        <translation>Zapisywanie parametrów</translation>
    </message>
    <message>
        <source>Parameter wurden erfolgreich gespeichert</source>
        <comment>LabelParameterGespeichert</comment>
        <translation>Parametry zostały pomyślnie zapisane</translation>
    </message>
    <message>
        <source>Es wurde keine IP-Adresse angegeben</source>
        <comment>LabelKeineIPAdresseAngegeben</comment>
        <translation>Nie podano adresu IP</translation>
    </message>
    <message>
        <source>Für diese Einstellung muss die Software neu gestartet werden.</source>
        <comment>LabelFuerEinstellungenNeustart</comment>
        <translation>Ta zmiana wymaga ponownego uruchomienia oprogramowania.</translation>
    </message>
    <message>
        <source>Das Gerät muss zur Übernahme der Netzwerkeinstellung neu gestartet werden.</source>
        <comment>LabelResetFuerNetzwerkeinstellungsuebernahme</comment>
        <translation>Urządzenie musi zostać ponownie uruchomione, aby zastosować ustawienia sieciowe.</translation>
    </message>
    <message>
        <source>Backup des ZAV gespeichert.</source>
        <comment>LabelBackupZAVGespeichert</comment>
        <translation>Kopia zapasowa ZAV została zapisana.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des ZAV-Backups!</source>
        <comment>LabelFehlerLadenZAVBackup</comment>
        <translation>Błąd podczas wczytywania kopii zapasowej ZAV!</translation>
    </message>
    <message>
        <source>Backup des ZAV geladen.</source>
        <comment>LabelBackupZAVGeladen</comment>
        <translation>Kopia zapasowa ZAV została wczytana.</translation>
    </message>
    <message>
        <source>Das Gerät muss zum Abschluss des Restore neu gestartet werden.</source>
        <comment>LabelResetFuerRestore</comment>
        <translation>Urządzenie musi zostać ponownie uruchomione, aby zakończyć przywracanie.</translation>
    </message>
    <message>
        <source>Die Daten werden überschrieben</source>
        <comment>LabelDatenWerdenUeberschrieben</comment>
        <translation>Dane zostaną nadpisane</translation>
    </message>
    <message>
        <source>Es existieren bereits Messdaten.</source>
        <comment>LabelMessdatenExistieren</comment>
        <translation>Dane pomiarowe już istnieją.</translation>
    </message>
    <message>
        <source>Die Software darf wegen eines laufenden Prozesses aktuell nicht beendet werden.</source>
        <comment>LabelSoftwareDarfNichtBeendetWerden</comment>
        <translation>Nie można teraz zamknąć oprogramowania, ponieważ trwa proces.</translation>
    </message>
    <message>
        <source>Eingestellter Ablageordner für Logfiles</source>
        <comment>LabelEingestellterAblageordnerLogfiles</comment>
        <translation>Ustawiony folder plików dziennika</translation>
    </message>
    <message>
        <source>existiert nicht und muss korrigiert werden.</source>
        <comment>LabelExistiertNichtMussKorrigiertWerden</comment>
        <translation>nie istnieje i musi zostać poprawiony.</translation>
    </message>
    <message>
        <source>Ein Firmwareupdate wird gestartet. Dieser Prozess darf nicht unterbrochen werden.</source>
        <comment>LabelUpdateWirdGestartet</comment>
        <translation>Rozpoczyna się aktualizacja firmware. Tego procesu nie wolno przerywać.</translation>
    </message>
    <message>
        <source>Bitte trennen Sie die Spannungsversorgung zum ZAV, fügen das Updatekabel hinzu und stellen die Spannungsversorung wieder her.</source>
        <comment>LabelZAVBootloaderforbereitung</comment>
        <translation>Odłącz zasilanie ZAV, podłącz kabel aktualizacyjny i przywróć zasilanie.</translation>
    </message>
    <message>
        <source>DANACH auf OK klicken.</source>
        <comment>LabelDanachOK</comment>
        <translation>NASTĘPNIE kliknij OK.</translation>
    </message>
    <message>
        <source>Sie haben eine falsche Datei ausgewählt.</source>
        <comment>LabelFalscheDatei</comment>
        <translation>Wybrano nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>Bitte Updatekabel entfernen und normale Spannungsversorgung wiederherstellen.</source>
        <comment>LabelWiederverbindenNachUpdate</comment>
        <translation>Odłącz kabel aktualizacyjny i przywróć normalne zasilanie.</translation>
    </message>
    <message>
        <source>Das Firmwareupdate wurde erfolgreich durchgeführt.</source>
        <comment>LabelFirmwareupdateErfolgreich</comment>
        <translation>Aktualizacja firmware zakończyła się pomyślnie.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler beim Firmwareupdate aufgetreten.</source>
        <comment>LabelFirmwareupdateFehlerhaft</comment>
        <translation>Podczas aktualizacji firmware wystąpił błąd.</translation>
    </message>
    <message>
        <source>Bitte stellen Sie sicher, dass sich keine Person im Gefahrenbereich der Maschine befindet.</source>
        <comment>LabelHinweisGefahrenbereich</comment>
        <translation>Upewnij się, że w strefie zagrożenia maszyny nie przebywa żadna osoba.</translation>
    </message>
    <message>
        <source>Wollen Sie die Software wirklich beenden?</source>
        <comment>LabelBeendenFrage</comment>
        <translation>Czy na pewno chcesz zamknąć oprogramowanie?</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <comment>LabelFortfahren</comment>
        <translation>Kontynuować?</translation>
    </message>
    <message>
        <source>Ist dies korrekt?</source>
        <comment>LabelIstDiesKorrekt</comment>
        <translation>Czy to jest poprawne?</translation>
    </message>
    <message>
        <source>Soll der Dateiname automatisch eingetragen werden?</source>
        <comment>LabelDateinameAutomatischEintragen</comment>
        <translation>Czy wprowadzić nazwę pliku automatycznie?</translation>
    </message>
    <message>
        <source>Soll der Neustart automatisch durchgeführt werden?</source>
        <comment>LabelFrageResetDurchfueheren</comment>
        <translation>Czy wykonać ponowne uruchomienie automatycznie?</translation>
    </message>
    <message>
        <source>Soll eine Justage durchgeführt werden?</source>
        <comment>LabelJustageDurchfuehrenFrage</comment>
        <translation>Czy przeprowadzić adiustację?</translation>
    </message>
    <message>
        <source>Soll ein Protokoll erstellt werden?</source>
        <comment>LabelProtokollErstellenFrage</comment>
        <translation>Czy utworzyć protokół?</translation>
    </message>
    <message>
        <source>Soll eine Kailibrierung durchgeführt werden?</source>
        <comment>LabelKalibrierungDurchfuehrenFrage</comment>
        <translation>Czy przeprowadzić kalibrację?</translation>
    </message>
    <message>
        <source>Soll das Protokoll geöffnet werden?</source>
        <comment>LabelProtokollOeffnenFrage</comment>
        <translation>Czy otworzyć protokół?</translation>
    </message>
    <message>
        <source>Soll ein erneutes Firmwareupdate gestartet werden?</source>
        <comment>LabelErneutesUpdateFrage</comment>
        <translation>Czy ponownie uruchomić aktualizację firmware?</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <comment>LabelBenutzerlevel</comment>
        <translation>Poziom użytkownika</translation>
    </message>
    <message>
        <source>verbunden</source>
        <comment>LabelVerbunden</comment>
        <translation>połączono</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <comment>LabelNichtVerbunden</comment>
        <translation>nie połączono</translation>
    </message>
    <message>
        <source>min. Wert:</source>
        <comment>LabelMinWert</comment>
        <translation>wartość min.:</translation>
    </message>
    <message>
        <source>max. Wert:</source>
        <comment>LabelMaxWert</comment>
        <translation>wartość maks.:</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>LabelAus</comment>
        <translation>wył.</translation>
    </message>
    <message>
        <source>max</source>
        <comment>LabelMax</comment>
        <translation>maks</translation>
    </message>
    <message>
        <source>keiner</source>
        <comment>LabelKeiner</comment>
        <translation>brak</translation>
    </message>
    <message>
        <source>min</source>
        <comment>LabelMin</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahr</comment>
        <translation>Rok</translation>
    </message>
    <message>
        <source>KW</source>
        <comment>LabelKW</comment>
        <translation>Tydz.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <comment>LabelNummer</comment>
        <translation>Numer</translation>
    </message>
    <message>
        <source>[h]</source>
        <comment>LabelStundenEinheit</comment>
        <translation>[h]</translation>
    </message>
    <message>
        <source>Strom [A]</source>
        <comment>LabelStromEinheit</comment>
        <translation>Prąd [A]</translation>
    </message>
    <message>
        <source>Durchfluss [l/min]</source>
        <comment>LabelDurchflussEinheitLiterProMinute</comment>
        <translation>Przepływ [l/min]</translation>
    </message>
    <message>
        <source>Eingangsdruck [bar]</source>
        <comment>LabelEingangsdruckEinheitBar</comment>
        <translation>Ciśnienie wejściowe [bar]</translation>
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
        <translation>Ustawiacz</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>LabelService</comment>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <comment>LabelKelmor</comment>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Volumenstromregelung</source>
        <comment>LabelVolumenstromregelung</comment>
        <translation>Regulacja przepływu</translation>
    </message>
    <message>
        <source>Ausgangsdruckregelung</source>
        <comment>LabelAusgangsdruckregelung</comment>
        <translation>Regulacja ciśnienia wyjściowego</translation>
    </message>
    <message>
        <source>[l]</source>
        <comment>LabelLiterEinheit</comment>
        <translation>[l]</translation>
    </message>
    <message>
        <source>Min. Eing.druck</source>
        <comment>LabelFehlerMinEingangsdruck</comment>
        <translation>Min. ciśn. wej.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <comment>LabelFehlerMaxEingangsdruck</comment>
        <translation>Maks. ciśn. wej.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <comment>LabelGegendruck</comment>
        <translation>Przeciwciśnienie</translation>
    </message>
    <message>
        <source>Leckage</source>
        <comment>LabelLeckage</comment>
        <translation>Nieszczelność</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <comment>LabelSensorik</comment>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <comment>LabelUnterspannung</comment>
        <translation>Podnapięcie</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <comment>LabelUeberspannung</comment>
        <translation>Przepięcie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>LabelParameter</comment>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <comment>LabelTemperatur</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Fluss-Limit</source>
        <comment>LabelFlussLimit</comment>
        <translation>Limit przepływu</translation>
    </message>
    <message>
        <source>Ventil-Dichtheit</source>
        <comment>LabelVentilDichtheit</comment>
        <translation>Szczelność zaworu</translation>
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
        <translation>Przepływ [cf/h]</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiter</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahr</comment>
        <translation>l/rok</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeet</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahr</comment>
        <translation>cf/rok</translation>
    </message>
    <message>
        <source>cf</source>
        <comment>LabelCF</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>Eingangsdruck [psi]</source>
        <comment>LabelEingangsdruckEinheitPsi</comment>
        <translation>Ciśnienie wejściowe [psi]</translation>
    </message>
    <message>
        <source>Kalibrierstatus</source>
        <comment>LabelKalibrierstatus</comment>
        <translation>Status kalibracji</translation>
    </message>
    <message>
        <source>Justagestatus</source>
        <comment>LabelJustagestatus</comment>
        <translation>Status adiustacji</translation>
    </message>
    <message>
        <source>Kalibriervorgang aktiv</source>
        <comment>LabelKalibriervorgangAktiv</comment>
        <translation>Kalibracja w toku</translation>
    </message>
    <message>
        <source>Kalibriervorgang beendet</source>
        <comment>LabelKalibriervorgangBeendet</comment>
        <translation>Kalibracja zakończona</translation>
    </message>
    <message>
        <source>Fehler Kalibrierwerte</source>
        <comment>LabelFehlerKalibrierwerte</comment>
        <translation>Błąd wartości kalibracji</translation>
    </message>
    <message>
        <source>Dokument gespeichert</source>
        <comment>LabelDokumentGespeichert</comment>
        <translation>Dokument zapisany</translation>
    </message>
    <message>
        <source>Fehler Dokumentausgabe</source>
        <comment>LabelFehlerDokumentausgabe</comment>
        <translation>Błąd generowania dokumentu</translation>
    </message>
    <message>
        <source>Fehler Kalibrierablauf</source>
        <comment>LabelFehlerKalibrierablauf</comment>
        <translation>Błąd procedury kalibracji</translation>
    </message>
    <message>
        <source>Justage gestartet</source>
        <comment>LabelJustageGestartet</comment>
        <translation>Adiustacja rozpoczęta</translation>
    </message>
    <message>
        <source>Justage erfolgreich</source>
        <comment>LabelJustageErfolgreich</comment>
        <translation>Adiustacja udana</translation>
    </message>
    <message>
        <source>Justage erfolgreich beendet</source>
        <comment>LabelJustageErfolgreichBeendet</comment>
        <translation>Adiustacja zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Justage Fehler</source>
        <comment>LabelJustageFehler</comment>
        <translation>Błąd adiustacji</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>LabelMillisekunde</comment>
        <translation>ms</translation>
    </message>
    <message>
        <source>1x Reinigen</source>
        <comment>Label1Reinigen</comment>
        <translation>Czyszczenie 1x</translation>
    </message>
    <message>
        <source>2x Reinigen</source>
        <comment>Label2Reinigen</comment>
        <translation>Czyszczenie 2x</translation>
    </message>
    <message>
        <source>Grundstellung</source>
        <comment>LabelGrundstellung</comment>
        <translation>Pozycja wyjściowa</translation>
    </message>
    <message>
        <source>Spanner schließen</source>
        <comment>LabelSpannerSchiessen</comment>
        <translation>Zamykanie zacisku</translation>
    </message>
    <message>
        <source>Fräser einschalten</source>
        <comment>LabelFraeserEinschalten</comment>
        <translation>Włączanie frezu</translation>
    </message>
    <message>
        <source>Hub Rauf</source>
        <comment>LabelHubRauf</comment>
        <translation>Podnoszenie</translation>
    </message>
    <message>
        <source>Hub Runter</source>
        <comment>LabelHubRunter</comment>
        <translation>Opuszczanie</translation>
    </message>
    <message>
        <source>Fräser ausschalten</source>
        <comment>LabelFraeserAusschalten</comment>
        <translation>Wyłączanie frezu</translation>
    </message>
    <message>
        <source>Fräsen</source>
        <comment>LabelFraesen</comment>
        <translation>Frezowanie</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>LabelPause</comment>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Spanner öffnen</source>
        <comment>LabelSpannerOeffnen</comment>
        <translation>Otwieranie zacisku</translation>
    </message>
    <message>
        <source>Pause Zyklusende</source>
        <comment>LabelPauseZyklusende</comment>
        <translation>Przerwa na końcu cyklu</translation>
    </message>
    <message>
        <source>Warten &quot;Start reset&quot;</source>
        <comment>LabelWartenKeinStart</comment>
        <translation>Oczekiwanie na &quot;Start reset&quot;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <comment>LabelZurueck</comment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Preis/10Liter</source>
        <comment>LabelPreisPro10Liter</comment>
        <translation>Cena/10 litrów</translation>
    </message>
    <message>
        <source>Preis/10 cf</source>
        <comment>LabelPreisPro10CF</comment>
        <translation>Cena/10 cf</translation>
    </message>
    <message>
        <source>0..30 sek.</source>
        <comment>Label0_30Sek</comment>
        <translation>0..30 s</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStunden</comment>
        <translation>godzin</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTage</comment>
        <translation>dni</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahre</comment>
        <translation>lat</translation>
    </message>
    <message>
        <source>pro 10 Liter</source>
        <comment>LabelPro10Liter</comment>
        <translation>za 10 litrów</translation>
    </message>
    <message>
        <source>pro 10 cubic feet</source>
        <comment>LabelPro10CF</comment>
        <translation>za 10 stóp sześciennych</translation>
    </message>
    <message>
        <source>DAV Startverzögerung</source>
        <comment>LabelDAVStartverzoegerung</comment>
        <translation>Opóźnienie startu DAV</translation>
    </message>
    <message>
        <source>DAV schließen</source>
        <comment>LabelDAVSchliessen</comment>
        <translation>Zamykanie DAV</translation>
    </message>
    <message>
        <source>DAV geschlossen</source>
        <comment>LabelDAVGeschlossen</comment>
        <translation>DAV zamknięty</translation>
    </message>
    <message>
        <source>DAV öffnen</source>
        <comment>LabelDAVOeffnen</comment>
        <translation>Otwieranie DAV</translation>
    </message>
    <message>
        <source>Wartung</source>
        <comment>LabelWartung</comment>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Schalten bei Fehler</source>
        <comment>LabelSchaltenBeiFehler</comment>
        <translation>Przełączanie przy błędzie</translation>
    </message>
    <message>
        <source>Schalten bei OK</source>
        <comment>LabelSchaltenBeiOK</comment>
        <translation>Przełączanie przy OK</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Konfiguration!</source>
        <comment>LabelFehlerSpeichernKonfiguration</comment>
        <translation>Błąd podczas zapisywania konfiguracji!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des ZAV-Backups!</source>
        <comment>LabelFehlerSpeichernZAVBackup</comment>
        <translation>Błąd podczas zapisywania kopii zapasowej ZAV!</translation>
    </message>
    <message>
        <source>Bitte die Anzahl der cubic feet pro Minute (ohne ZAV) eingeben</source>
        <comment>LabelCFGasProMinute</comment>
        <translation>Wprowadź liczbę stóp sześciennych gazu na minutę (bez ZAV)</translation>
    </message>
    <message>
        <source>Bitte den Gaspreis für 10 cubic feet eingeben</source>
        <comment>LabelGaspreis10CF</comment>
        <translation>Wprowadź cenę gazu za 10 stóp sześciennych</translation>
    </message>
    <message>
        <source>Das Flash-Programm konnte nicht gestartet werden:</source>
        <comment>LabelFlashtoolNichtGestartet</comment>
        <translation>Nie można uruchomić programu do flashowania:</translation>
    </message>
    <message>
        <source>Die Schnittstelle wird gerade vom Flash-Programm des Firmwareupdates benutzt.</source>
        <comment>LabelPortBeimFlashtool</comment>
        <translation>Port jest obecnie używany przez program do flashowania aktualizacji oprogramowania.</translation>
    </message>
    <message>
        <source>Die Logdatei konnte nicht geladen werden.</source>
        <comment>LabelLogdateiLadenFehler</comment>
        <translation>Nie można wczytać pliku dziennika.</translation>
    </message>
    <message>
        <source>Der Monitoringbericht konnte nicht erstellt werden.</source>
        <comment>LabelMonitoringberichtFehler</comment>
        <translation>Nie można utworzyć raportu monitoringu.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <comment>LabelLogdateiNichtLesbar</comment>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeile:</source>
        <comment>LabelLogdateiZeileFehlerhaft</comment>
        <translation>Błędny wiersz:</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <comment>LabelLogdateiZuGross</comment>
        <translation>Plik jest za duży.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <comment>LabelDialogSpeichern</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <comment>LabelDialogOeffnen</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <comment>LabelDialogAuswaehlen</comment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>LabelDialogAbbrechen</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ordner</source>
        <comment>LabelDateitypOrdner</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Datei</source>
        <comment>LabelDateitypDatei</comment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <comment>LabelDateitypEndung</comment>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>Der Name enthält ein unsichtbares Steuer- oder Formatzeichen (z. B. Zeilenumbruch, Tabulator oder Schreibrichtungszeichen).</source>
        <comment>LabelNameSteuerzeichen</comment>
        <translation>Nazwa zawiera niewidoczny znak sterujący lub formatujący (np. koniec wiersza, tabulator lub znak kierunku tekstu).</translation>
    </message>
    <message>
        <source>Der Name enthält eines dieser Zeichen: %1</source>
        <comment>LabelNameSonderzeichen</comment>
        <translation>Nazwa zawiera jeden z tych znaków: %1</translation>
    </message>
    <message>
        <source>Der Name besteht nur aus Leerzeichen oder Punkten.</source>
        <comment>LabelNameNurPunkte</comment>
        <translation>Nazwa składa się tylko ze spacji lub kropek.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <comment>LabelNameZuLang</comment>
        <translation>Nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Eine Datei oder ein Ordner dieses Namens existiert bereits.</source>
        <comment>LabelNameVorhanden</comment>
        <translation>Plik lub folder o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Der Name konnte nicht vergeben werden.</source>
        <comment>LabelNameNichtVergeben</comment>
        <translation>Nie udało się nadać tej nazwy.</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das die Datei öffnen kann. Sie ist gespeichert im Ordner:</source>
        <comment>LabelKeinProgrammZumOeffnen</comment>
        <translation>Nie znaleziono programu, który może otworzyć plik. Jest zapisany w folderze:</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen %1 und %2 liegen.</source>
        <comment>LabelWertBereich</comment>
        <translation>Wartość musi mieścić się w zakresie od %1 do %2.</translation>
    </message>
    <message>
        <source>Der Wert hat zu viele Nachkommastellen (höchstens %1).</source>
        <comment>LabelWertNachkommastellen</comment>
        <translation>Wartość ma zbyt wiele miejsc po przecinku (najwyżej %1).</translation>
    </message>
    <message>
        <source>Das ist keine gültige IP-Adresse (Beispiel: 192.168.0.10).</source>
        <comment>LabelIPAdresseUngueltig</comment>
        <translation>To nie jest prawidłowy adres IP (przykład: 192.168.0.10).</translation>
    </message>
    <message>
        <source>Das ist keine gültige Subnetzmaske (Beispiel: 255.255.255.0).</source>
        <comment>LabelSubnetzmaskeUngueltig</comment>
        <translation>To nie jest prawidłowa maska podsieci (przykład: 255.255.255.0).</translation>
    </message>
    <message>
        <source>Der Name der Gasart darf nicht leer sein.</source>
        <comment>LabelGasnameLeer</comment>
        <translation>Nazwa rodzaju gazu nie może być pusta.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang (höchstens %1 Zeichen).</source>
        <comment>LabelGasnameZuLang</comment>
        <translation>Nazwa jest za długa (najwyżej %1 znaków).</translation>
    </message>
    <message>
        <source>Diese Zeichen kann der ZAV nicht speichern: %1</source>
        <comment>LabelGasnameZeichen</comment>
        <translation>ZAV nie może zapisać tych znaków: %1</translation>
    </message>
    <message>
        <source>Der Name darf &quot;err&quot; nicht als eigenes Wort enthalten: Der ZAV kennzeichnet damit seine Fehlermeldungen.</source>
        <comment>LabelGasnameWortErr</comment>
        <translation>Nazwa nie może zawierać &quot;err&quot; jako osobnego wyrazu: ZAV oznacza nim swoje komunikaty o błędach.</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEins</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterEinige</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>Liter</source>
        <comment>LabelLiterBruch</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEins</comment>
        <translation>l/rok</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrEinige</comment>
        <translation>l/rok</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahrBruch</comment>
        <translation>l/rok</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <comment>LabelCubicFeetEins</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetEinige</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeetBruch</comment>
        <translation>cf</translation>
    </message>
    <message>
        <source>cubic foot/Jahr</source>
        <comment>LabelCubicFeetProJahrEins</comment>
        <translation>cf/rok</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrEinige</comment>
        <translation>cf/rok</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahrBruch</comment>
        <translation>cf/rok</translation>
    </message>
    <message>
        <source>Stunde</source>
        <comment>LabelStundenEins</comment>
        <translation>godzina</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenEinige</comment>
        <translation>godziny</translation>
    </message>
    <message>
        <source>Stunden</source>
        <comment>LabelStundenBruch</comment>
        <translation>godziny</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>LabelTageEins</comment>
        <translation>dzień</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageEinige</comment>
        <translation>dni</translation>
    </message>
    <message>
        <source>Tage</source>
        <comment>LabelTageBruch</comment>
        <translation>dnia</translation>
    </message>
    <message>
        <source>Jahr</source>
        <comment>LabelJahreEins</comment>
        <translation>rok</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreEinige</comment>
        <translation>lata</translation>
    </message>
    <message>
        <source>Jahre</source>
        <comment>LabelJahreBruch</comment>
        <translation>roku</translation>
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
        <translation>Ustawiacz</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Kelmor</source>
        <translation>Kelmor</translation>
    </message>
    <message>
        <source>Einrichter Passwort ändern</source>
        <translation>Zmień hasło ustawiacza</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungen</name>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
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
        <translation>Czyszczenia</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Czasy</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Endschalter</source>
        <translation>Krańcówki</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenEndschalter</name>
    <message>
        <source>Hub Unten</source>
        <translation>Podnośnik dół</translation>
    </message>
    <message>
        <source>Spannen Offen</source>
        <translation>Zacisk otwarty</translation>
    </message>
    <message>
        <source>Spannen Zu</source>
        <translation>Zacisk zamkn.</translation>
    </message>
    <message>
        <source>Hub Oben</source>
        <translation>Podnośnik góra</translation>
    </message>
    <message>
        <source>Drehkontrolle</source>
        <translation>Kontr. obrotów</translation>
    </message>
    <message>
        <source>DAV Start</source>
        <translation>Start DAV</translation>
    </message>
    <message>
        <source>DAV Zu</source>
        <translation>DAV zamknięty</translation>
    </message>
    <message>
        <source>DAV Offen</source>
        <translation>DAV otwarty</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Połączenie</translation>
    </message>
</context>
<context>
    <name>TFrameDWUEinstellungenWartung</name>
    <message>
        <source>Wartung</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Spannen</source>
        <translation>Zacisk</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Podnośnik</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>DAV</source>
        <translation>DAV</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błędy</translation>
    </message>
</context>
<context>
    <name>TFrameDWUHome</name>
    <message>
        <source>Statemachine</source>
        <translation>Cykl</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zyklen i.O.</source>
        <translation>Cykle OK</translation>
    </message>
    <message>
        <source>Zyklen n.i.O.</source>
        <translation>Cykle NOK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Czasy</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Draht schneiden</source>
        <translation>Cięcie drutu</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Logowanie</translation>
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
        <translation>Czas frezowania</translation>
    </message>
    <message>
        <source>Pausenzeit</source>
        <translation>Czas przerwy</translation>
    </message>
    <message>
        <source>DAV Startdelay</source>
        <translation>Opóźnienie DAV</translation>
    </message>
</context>
<context>
    <name>TFrameDWUVerbindung</name>
    <message>
        <source>serielle Schnittstelle (COM-Port)</source>
        <translation>interfejs szeregowy (port COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>skanowanie...</translation>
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
        <translation>Język</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Moduły</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Logowanie</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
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
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Benutzerlevel</source>
        <translation>Poziom użytkownika</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>TFrameQYNDatumUhrzeit</name>
    <message>
        <source>Computeruhr</source>
        <translation>Zegar komputera</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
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
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Prozessdaten Anzeige</source>
        <translation>Dane procesu</translation>
    </message>
    <message>
        <source>Service Intervalle</source>
        <translation>Interwały serwisowe</translation>
    </message>
    <message>
        <source>Signalbeschreibung IO</source>
        <translation>Opis sygnałów IO</translation>
    </message>
    <message>
        <source>Jobliste eBox</source>
        <translation>Lista zadań eBox</translation>
    </message>
    <message>
        <source>Jobdatei Editor</source>
        <translation>Edytor zadań</translation>
    </message>
    <message>
        <source>Signalbeschreibung Dig IO</source>
        <translation>Opis sygnałów cyfr. IO</translation>
    </message>
</context>
<context>
    <name>TFrameQYNHome</name>
    <message>
        <source>System Info</source>
        <translation>Info systemu</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Pliki dziennika</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Signalstatus</source>
        <translation>Stan sygnałów</translation>
    </message>
    <message>
        <source>Jobfenster</source>
        <translation>Okno zadania</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>verbinden/trennen</source>
        <translation>połącz/rozłącz</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFenster</name>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Editieren</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Sollwert: </source>
        <translation>Zadana: </translation>
    </message>
    <message>
        <source>Istwert:</source>
        <translation>Rzeczywista:</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Prędkość drutu z magistrali</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Przerwa:</translation>
    </message>
    <message>
        <source>Heißdraht</source>
        <translation>Gorący drut</translation>
    </message>
    <message>
        <source>vom Bus</source>
        <translation>z magistrali</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Zad.</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Rzecz.</translation>
    </message>
    <message>
        <source>Motorströme</source>
        <translation>Prądy silników</translation>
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
        <translation>Zadanie nr</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancje</translation>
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
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Frontdrive</source>
        <translation>Napęd przedni</translation>
    </message>
    <message>
        <source>Reardrive</source>
        <translation>Napęd tylny</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Störung</source>
        <translation>Usterka</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Średnia</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterFoerderbetrieb</name>
    <message>
        <source>Drahtgeschwindigkeit</source>
        <translation>Prędkość drutu</translation>
    </message>
    <message>
        <source>Drahtgeschwindigkeit vom Bus</source>
        <translation>Prędkość drutu z magistrali</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterHeissdraht</name>
    <message>
        <source>Sollwert Strom</source>
        <translation>Prąd zadany</translation>
    </message>
    <message>
        <source>Heißdraht vom Bus</source>
        <translation>Gorący drut z magistrali</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterRueckzug</name>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterStickout</name>
    <message>
        <source>Pause</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterToleranzen</name>
    <message>
        <source>Toleranz 1</source>
        <translation>Tolerancja 1</translation>
    </message>
    <message>
        <source>Toleranz 2</source>
        <translation>Tolerancja 2</translation>
    </message>
    <message>
        <source>Ausblendezeit</source>
        <translation>Czas wygaszania</translation>
    </message>
</context>
<context>
    <name>TFrameQYNJobFensterWarnungen</name>
    <message>
        <source>Motorstrom Vorwarnung Frontdrive</source>
        <translation>Prąd silnika ostrzeżenie przód</translation>
    </message>
    <message>
        <source>Motorstrom Störung Frontdrive</source>
        <translation>Prąd silnika usterka przód</translation>
    </message>
    <message>
        <source>Motorstrom Vorwarnung Reardrive</source>
        <translation>Prąd silnika ostrzeżenie tył</translation>
    </message>
    <message>
        <source>Motorstrom Störung Reardrive</source>
        <translation>Prąd silnika usterka tył</translation>
    </message>
    <message>
        <source>Messungen für Mittelwert</source>
        <translation>Pomiary do średniej</translation>
    </message>
</context>
<context>
    <name>TFrameQYNMonitoring</name>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Kursor:</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalle</name>
    <message>
        <source>Betriebsstunden [h]</source>
        <translation>Godziny pracy [h]</translation>
    </message>
    <message>
        <source>Förderzeit [h]</source>
        <translation>Czas podawania [h]</translation>
    </message>
    <message>
        <source>Zyklen</source>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>Fördermenge [m]</source>
        <translation>Ilość podanego drutu [m]</translation>
    </message>
    <message>
        <source>Vorgabe:</source>
        <translation>Zadana:</translation>
    </message>
    <message>
        <source>Aktuell:</source>
        <translation>Aktualna:</translation>
    </message>
</context>
<context>
    <name>TFrameQYNServiceIntervalleWerte</name>
    <message>
        <source>Vorgabe</source>
        <translation>Wartość zadana</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ein/Aus</source>
        <translation>Wł./Wył.</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Meldungstext</source>
        <translation>Tekst komunikatu</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystem</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Datum Uhrzeit</source>
        <translation>Data godzina</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Geräte-Typ</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation>Typ połączenia</translation>
    </message>
</context>
<context>
    <name>TFrameQYNSystemInfo</name>
    <message>
        <source>System Info</source>
        <translation>Info systemu</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Pamięć błędów</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Dziennik błędów</translation>
    </message>
</context>
<context>
    <name>TFrameSprache</name>
    <message>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Bieżący język</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAmortisationsrechner</name>
    <message>
        <source>Amortisationsrechner ZAV2</source>
        <translation>Kalkulator zwrotu ZAV2</translation>
    </message>
    <message>
        <source>Stunden pro Schicht</source>
        <translation>Godziny na zmianę</translation>
    </message>
    <message>
        <source>Arbeitstage pro Jahr</source>
        <translation>Dni robocze w roku</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Zużycie gazu</translation>
    </message>
    <message>
        <source>Gaspreis</source>
        <translation>Cena gazu</translation>
    </message>
    <message>
        <source>Roboter pro Schicht</source>
        <translation>Roboty na zmianę</translation>
    </message>
    <message>
        <source>1 Schicht</source>
        <translation>1 zmiana</translation>
    </message>
    <message>
        <source>2 Schicht</source>
        <translation>2 zmiany</translation>
    </message>
    <message>
        <source>3 Schicht</source>
        <translation>3 zmiany</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Inwestycja</translation>
    </message>
    <message>
        <source>Gaskosten</source>
        <translation>Koszt gazu</translation>
    </message>
    <message>
        <source>Gaseinsparung</source>
        <translation>Oszczędność gazu</translation>
    </message>
    <message>
        <source>Gaseinsparung pro Jahr</source>
        <translation>Oszczędność gazu na rok</translation>
    </message>
    <message>
        <source>Einsparung pro Jahr</source>
        <translation>Oszczędność na rok</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Amortyzacja</translation>
    </message>
    <message>
        <source>Anteil CO2</source>
        <translation>Udział CO2</translation>
    </message>
    <message>
        <source>Einsparung CO2 pro Jahr</source>
        <translation>Oszczędność CO2 na rok</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>Nie można utworzyć dokumentu PDF.</translation>
    </message>
    <message>
        <source>Amortisation speichern</source>
        <translation>Zapisz raport zwrotu</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Stunden/Schicht</source>
        <translation>Godz./zmianę</translation>
    </message>
    <message>
        <source>Arbeitstage/Jahr</source>
        <translation>Dni robocze/rok</translation>
    </message>
    <message>
        <source>Gas/Minute</source>
        <translation>Gaz/minutę</translation>
    </message>
    <message>
        <source>Roboter/Schicht</source>
        <translation>Roboty/zmianę</translation>
    </message>
    <message>
        <source>Gas/Jahr</source>
        <translation>Gaz/rok</translation>
    </message>
    <message>
        <source>Gaskosten/Jahr</source>
        <translation>Koszt gazu/rok</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>1-Schicht:</source>
        <translation>1 zmiana:</translation>
    </message>
    <message>
        <source>2-Schicht:</source>
        <translation>2 zmiany:</translation>
    </message>
    <message>
        <source>3-Schicht:</source>
        <translation>3 zmiany:</translation>
    </message>
    <message>
        <source>Einsparung:</source>
        <translation>Oszczędność:</translation>
    </message>
    <message>
        <source>Einsparung/Jahr:</source>
        <translation>Oszczędn./rok:</translation>
    </message>
    <message>
        <source>Amortisation [Jahre]:</source>
        <translation>Zwrot [lata]:</translation>
    </message>
    <message>
        <source>Gaseinsparung/Jahr:</source>
        <translation>Oszczędn. gazu/rok:</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>Nie można zapisać raportu.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVAusgangsstaudruck</name>
    <message>
        <source>Solldruck</source>
        <translation>Ciśnienie zadane</translation>
    </message>
</context>
<context>
    <name>TFrameZAVBetriebsdaten</name>
    <message>
        <source>PowerCycles</source>
        <translation>Włączenia</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Podnapięcie</translation>
    </message>
    <message>
        <source>Normalspannung</source>
        <translation>Napięcie norm.</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Przepięcie</translation>
    </message>
    <message>
        <source>Flussregelung</source>
        <translation>Reg. przepływu</translation>
    </message>
    <message>
        <source>Druckregelung</source>
        <translation>Reg. ciśnienia</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Zapisz w urządzeniu</translation>
    </message>
    <message>
        <source>Gasverbrauch</source>
        <translation>Zużycie gazu</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Gasverbrauchsmessung</source>
        <translation>Pomiar zużycia gazu</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Liter bei Start:</source>
        <translation>Litry na starcie:</translation>
    </message>
    <message>
        <source>Verbrauch ab Start [l]:</source>
        <translation>Zużycie od startu [l]:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVDurchfluss</name>
    <message>
        <source>Basis-Fluss</source>
        <translation>Przepływ bazowy</translation>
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
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>ZAV</source>
        <translation>ZAV</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Relaisbox</source>
        <translation>Skrzynka przek.</translation>
    </message>
    <message>
        <source>Amortisation</source>
        <translation>Amortyzacja</translation>
    </message>
    <message>
        <source>Firmwareupdate</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibracja</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenMonitoring</name>
    <message>
        <source>Ablageordner</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenSoftware</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>metrisch</source>
        <translation>metryczny</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperialny</translation>
    </message>
</context>
<context>
    <name>TFrameZAVEinstellungenZAV</name>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Einrichterpasswort ändern (Gerät)</source>
        <translation>Hasło ustawiacza (urządzenie)</translation>
    </message>
    <message>
        <source>Basis-Fluss</source>
        <translation>Przepływ bazowy</translation>
    </message>
    <message>
        <source>Solldruck</source>
        <translation>Ciśnienie zadane</translation>
    </message>
    <message>
        <source>Gasarten</source>
        <translation>Rodzaje gazu</translation>
    </message>
    <message>
        <source>Shunttyp</source>
        <translation>Typ bocznika</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>Gas-Fluss DR</source>
        <translation>Gaz przed/po</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehler</name>
    <message>
        <source>Min. Eing.druck</source>
        <translation>Min. ciśn. wej.</translation>
    </message>
    <message>
        <source>Max. Eing.druck</source>
        <translation>Maks. ciśn. wej.</translation>
    </message>
    <message>
        <source>Gegendruck</source>
        <translation>Przeciwciśnienie</translation>
    </message>
    <message>
        <source>Leckage</source>
        <translation>Nieszczelność</translation>
    </message>
    <message>
        <source>Sensorik</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Unterspannung</source>
        <translation>Podnapięcie</translation>
    </message>
    <message>
        <source>Überspannung</source>
        <translation>Przepięcie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Flusslimit</source>
        <translation>Limit przepływu</translation>
    </message>
    <message>
        <source>Messshunt</source>
        <translation>Bocznik pom.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFehlerspeicher</name>
    <message>
        <source>Fehler %1</source>
        <translation>Błąd %1</translation>
    </message>
    <message>
        <source>vor</source>
        <translation>upłynęło:</translation>
    </message>
</context>
<context>
    <name>TFrameZAVFlussOffset</name>
    <message>
        <source>Fluss Offset bei Maximum</source>
        <translation>Offset przepływu przy maks.</translation>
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
        <translation>Przepływ gazu w regulacji ciśnienia</translation>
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
        <translation>Maks</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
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
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>TFrameZAVGasartKonfigurierenWerte</name>
    <message>
        <source>Gasname</source>
        <translation>Nazwa gazu</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Widoczny</translation>
    </message>
    <message>
        <source>Änderbar</source>
        <translation>Edytowalny</translation>
    </message>
</context>
<context>
    <name>TFrameZAVHome</name>
    <message>
        <source>Seriell</source>
        <translation>Szeregowo</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Przepływ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System-Info</source>
        <translation>Info systemu</translation>
    </message>
    <message>
        <source>Ein / Aus</source>
        <translation>Wł. / Wył.</translation>
    </message>
    <message>
        <source>Gasart</source>
        <translation>Rodzaj gazu</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <translation>Logowanie</translation>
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
        <translation>Nie można utworzyć dokumentu PDF.</translation>
    </message>
    <message>
        <source>Kundendaten</source>
        <translation>Dane klienta</translation>
    </message>
    <message>
        <source>Kalibrieren</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Anwender</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Ablageordner</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Justage</source>
        <translation>Justowanie</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Obsługa klienta</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>TFrameZAVMonitoring</name>
    <message>
        <source>Dateiname</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Log Start</source>
        <translation>Start logu</translation>
    </message>
    <message>
        <source>Log Stop</source>
        <translation>Stop logu</translation>
    </message>
    <message>
        <source>Log Speichern</source>
        <translation>Zapisz log</translation>
    </message>
    <message>
        <source>Log Laden</source>
        <translation>Wczytaj log</translation>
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
        <translation>Przepływ bazowy</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Verbrauchte Gasmenge</source>
        <translation>Zużyty gaz</translation>
    </message>
    <message>
        <source>Eingangsdruck</source>
        <translation>Ciśnienie wejściowe</translation>
    </message>
    <message>
        <source>Durchschnittlicher Gasfluss</source>
        <translation>Średni przepływ gazu</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nazwa logu</translation>
    </message>
    <message>
        <source>Datum / Uhrzeit</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Kalibrierdatum</source>
        <translation>Data kalibracji</translation>
    </message>
    <message>
        <source>gültig für Eingangsdruck 1-6 bar</source>
        <translation>ważne dla ciśnienia wejściowego 1-6 bar</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>Nie można utworzyć dokumentu PDF.</translation>
    </message>
</context>
<context>
    <name>TFrameZAVRelaisbox</name>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguracja</translation>
    </message>
</context>
<context>
    <name>TFrameZAVShunttyp</name>
    <message>
        <source>Shunttyp %1</source>
        <translation>Typ bocznika %1</translation>
    </message>
</context>
<context>
    <name>TFrameZAVSpracheGeraet</name>
    <message>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Aktuelle Sprache</source>
        <translation>Bieżący język</translation>
    </message>
</context>
<context>
    <name>TFrameZAVStatus</name>
    <message>
        <source>Eingangsdruck</source>
        <translation>Ciśnienie wejściowe</translation>
    </message>
    <message>
        <source>Ausgangsdruck</source>
        <translation>Ciśnienie wyjściowe</translation>
    </message>
    <message>
        <source>Schweißstrom</source>
        <translation>Prąd spawania</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Fehlerspeicher</source>
        <translation>Pamięć błędów</translation>
    </message>
    <message>
        <source>Versorgungsspannung</source>
        <translation>Napięcie zasilania</translation>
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
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Geräteseriennummer</source>
        <translation>Nr seryjny urządzenia</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dane eksploatacyjne</translation>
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
        <translation>Status aktualizacji</translation>
    </message>
    <message>
        <source>ZAV-Firmware</source>
        <translation>Oprogramowanie ZAV</translation>
    </message>
</context>
<context>
    <name>TFrameZAVVentilfrequenz</name>
    <message>
        <source>Ventilfrequenz</source>
        <translation>Częstotliwość zaworu</translation>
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
        <translation>Interfejs szeregowy (port COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>skanowanie...</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adres IP</translation>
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
        <translation>Szybkość CANopen</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Subnetzmaske</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Can Node ID</source>
        <translation>ID węzła CAN</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
</context>
<context>
    <name>TIniDatei</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Nie można zapisać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Der Einstellungsordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>Nie można utworzyć folderu ustawień &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>nie można go otworzyć</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>większy niż %1 MiB</translation>
    </message>
    <message>
        <source>kein lesbarer Text</source>
        <translation>to nie jest czytelny tekst</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gelesen und bleibt, wie sie ist.</source>
        <translation>Plik &quot;%1&quot; nie został odczytany i pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Gas · Draht · Brennerreinigung</source>
        <translation>Gaz · Drut · Czyszczenie palnika</translation>
    </message>
    <message>
        <source>Logdatei laden</source>
        <translation>Wczytaj plik dziennika</translation>
    </message>
    <message>
        <source>Logdateien</source>
        <translation>Pliki dziennika</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Wczytaj</translation>
    </message>
</context>
<context>
    <name>TZAVSollwertSeite</name>
    <message>
        <source>Diese Einstellungen sind metrisch, da das ZAV intern mit metrischen Einheiten arbeitet.</source>
        <translation>Te ustawienia są metryczne, ponieważ ZAV pracuje wewnętrznie w jednostkach metrycznych.</translation>
    </message>
</context>
<context>
    <name>ZAVDateiformat</name>
    <message>
        <source>Abschnitt [%1] fehlt</source>
        <translation>Brak sekcji [%1]</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>keine Zahl: &quot;%1&quot;</source>
        <translation>to nie liczba: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 außerhalb von %2..%3</source>
        <translation>%1 poza zakresem %2..%3</translation>
    </message>
    <message>
        <source>Gasname zu lang (%1 Zeichen, höchstens %2): &quot;%3&quot;</source>
        <translation>Nazwa gazu za długa (liczba znaków: %1, najwyżej %2): &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Gasname leer</source>
        <translation>Pusta nazwa gazu</translation>
    </message>
    <message>
        <source>Gasname mit Steuerzeichen</source>
        <translation>Nazwa gazu ze znakami sterującymi</translation>
    </message>
    <message>
        <source>Gasname mit Zeichen außerhalb von Latin-1: &quot;%1&quot;</source>
        <translation>Nazwa gazu ze znakami spoza Latin-1: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasname mit dem Wort &quot;err&quot;: &quot;%1&quot;</source>
        <translation>Nazwa gazu ze słowem &quot;err&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Gasfaktor %1 außerhalb von %2..%3</source>
        <translation>Współczynnik gazu %1 poza zakresem %2..%3</translation>
    </message>
    <message>
        <source>Adresse ungültig: &quot;%1&quot;</source>
        <translation>Nieprawidłowy adres: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 nicht in Zehntel bar</source>
        <translation>%1 nie w dziesiątych częściach bara</translation>
    </message>
    <message>
        <source>Sprache %1 kennt das Gerät nicht (1, 2 oder 5)</source>
        <translation>Język %1 nieznany urządzeniu (1, 2 lub 5)</translation>
    </message>
    <message>
        <source>Gerätepasswort außerhalb des Bereichs</source>
        <translation>Hasło urządzenia poza zakresem</translation>
    </message>
</context>
<context>
    <name>ZAVServiceDateien</name>
    <message>
        <source>Konfiguration der Gasarten laden</source>
        <translation>Wczytaj konfigurację rodzajów gazu</translation>
    </message>
    <message>
        <source>Konfiguration der Gasarten speichern</source>
        <translation>Zapisz konfigurację rodzajów gazu</translation>
    </message>
    <message>
        <source>ZAV-Konfiguration laden</source>
        <translation>Wczytaj konfigurację ZAV</translation>
    </message>
    <message>
        <source>Backup der ZAV-Konfiguration speichern</source>
        <translation>Zapisz kopię zapasową konfiguracji ZAV</translation>
    </message>
    <message>
        <source>Gasarten (*.gas)</source>
        <translation>Rodzaje gazu (*.gas)</translation>
    </message>
    <message>
        <source>ZAV Backup (*.zav)</source>
        <translation>Kopia zapasowa ZAV (*.zav)</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Wczytaj</translation>
    </message>
</context>
<context>
    <name>ZAVVerbindung</name>
    <message>
        <source>%1 ist keine IPv4-Adresse</source>
        <translation>%1 nie jest adresem IPv4</translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden mit %1</source>
        <translation>Przekroczono czas łączenia z %1</translation>
    </message>
</context>
</TS>
