<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>TFormTexte</name>
    <message>
        <source>Home ZAV 2</source>
        <comment>LabelHomeZAV2</comment>
        <translation>Start ZAV 2</translation>
    </message>
    <message>
        <source>Benutzerlogin</source>
        <comment>LabelBenutzerlogin</comment>
        <translation>Logowanie użytkownika</translation>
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
        <translation>Okno JOB</translation>
    </message>
    <message>
        <source>System Info</source>
        <comment>LabelSystemInfo</comment>
        <translation>Informacje o systemie</translation>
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
        <translation>Start DWU</translation>
    </message>
    <message>
        <source>Home QYN</source>
        <comment>LabelHomeQYN</comment>
        <translation>Start QYN</translation>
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
        <translation>litry</translation>
    </message>
    <message>
        <source>Liter/Jahr</source>
        <comment>LabelLiterProJahr</comment>
        <translation>litry/rok</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <comment>LabelCubicFeet</comment>
        <translation>stopy sześcienne</translation>
    </message>
    <message>
        <source>cubic feet/Jahr</source>
        <comment>LabelCubicFeetProJahr</comment>
        <translation>stopy sześcienne/rok</translation>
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
        <translation>godz.</translation>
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
        <translation>Logowanie użytkownika</translation>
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
        <translation>Start</translation>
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
        <translation>Logowanie użytkownika</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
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
    <name>TFrameZAVVerbindung</name>
    <message>
        <source>Serielle Schnittstelle (COM-Port)</source>
        <translation>Interfejs szeregowy (port COM)</translation>
    </message>
    <message>
        <source>scan...</source>
        <translation>skanuj...</translation>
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
