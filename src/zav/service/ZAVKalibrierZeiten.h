#pragma once

// Every interval and time-out of the calibration page and its two procedures, in ms. The page and
// the poll of page 61 read the table when they start; a test installs a scaled copy first, so a
// whole run passes in a fraction of a second with the same order of events.
struct ZAVKalibrierZeiten
{
    // page
    int Anzeige = 200;            // display refresh
    int Abfrage = 250;            // the main form's poll while page 61 is shown
    int Speichern = 600;          // Speichern locked after a save
    int TimeoutGestoppt = 11000;  // interval a stopped time-out keeps

    // calibration
    int StartTakt = 200;          // first tick after Kalibrieren
    int StartTimeout = 10000;     // Kalibrieren (also pressed again during a run)
    int VorbereitungTakt = 200;   // steps 1 and 2
    int VorbereitungTimeout = 6000;
    int MessTakt = 9000;          // settling time at a set point
    int MessTimeout = 30000;      // until the set point is echoed
    int WiederholungTakt = 200;   // first point out of 1..3 l/min
    int WiederholungTimeout = 6000;
    int LetzterPunktTakt = 1000;  // step 9
    int LetzterPunktTimeout = 10000;
    int NeustartTakt = 100;       // steps 10 to 13
    int NeustartTimeout = 14000;
    int NeustartWarten = 12000;   // the regulator's restart
    int PruefenTimeout = 6000;    // steps 12 to 14
    int ProtokollTakt = 1500;     // step 14
    int EndeTakt = 5500;          // after step 16
    int TimeoutNeustartSperre = 4000; // requests held after the time-out's "reset"

    // adjustment
    int JustageStartTakt = 2000;
    int Justage1Takt = 1800;
    int Justage1Timeout = 5000;
    int Justage2Takt = 2600;
    int Justage2OhneVerbindungTakt = 5000;
    int Justage2Timeout = 10000;
    int Justage3Takt = 1800;
    int Justage3Timeout = 10000;
    int JustageWarteTakt = 500;   // step 4, waiting for the regulator's lines
    int JustageAutoTimeout = 120000;       // "akalib" after "Start Auto Kalibrierung"
    int JustageSchnellAutoTimeout = 330000; // "fkalib" after "Start Auto Kalibrierung"
    int JustageSchnellTimeout = 90000;     // after "Start Schnell Kalibrierung"
    int JustageEndeTimeout = 10000;        // reply to the end command
    int JustageNachlaufTakt = 2000;        // steps 5 to 9

    // A copy with every value multiplied by faktor (at least 1 ms).
    ZAVKalibrierZeiten Skaliert(double faktor) const;
};

// The table in force; tests replace it before they open page 61.
ZAVKalibrierZeiten& ZAVKalibrierZeitenAktuell();
