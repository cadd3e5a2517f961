#pragma once

#include <QString>

// Values of the wire-feed pages held by the main form. No QYN device is ever contacted: the pages
// edit these fields and nothing else; they start at zero with every program start and are never
// written to the settings file.

// Job parameters: set points, limits and tolerances of the job window and its six editors.
struct QYNJobparameter
{
    qint32 Jobnummer = 0;
    bool HeissdrahtVomBus = false;
    double HeissdrahtStromSoll = 0.0;    // A
    double HeissdrahtStromIst = 0.0;     // A, display only
    double HeissdrahtSpannung = 0.0;     // V, display only
    bool DrahtgeschwindigkeitVomBus = false;
    double DrahtgeschwindigkeitSoll = 0.0; // m/min
    double DrahtgeschwindigkeitIst = 0.0;  // m/min, display only
    double RueckzugGeschwindigkeit = 0.0;  // m/min
    double RueckzugLaenge = 0.0;           // mm
    qint32 StickoutPause = 0;              // ms
    double StickoutGeschwindigkeit = 0.0;  // m/min
    double StickoutLaenge = 0.0;           // mm
    double Toleranz1 = 0.0;                // %
    double Toleranz2 = 0.0;                // %
    qint32 Ausblendezeit = 0;              // ms
    double VorwarnungFrontdrive = 0.0;     // A
    double StoerungFrontdrive = 0.0;       // A
    double VorwarnungReardrive = 0.0;      // A
    double StoerungReardrive = 0.0;        // A
    qint32 Mittelwertbildung = 0;          // count; 0 lies below what its prompt accepts
};

// The four service intervals, numbered by ServiceintervallAuswahl in this order:
// 0 Betriebsstunden, 1 Foerderzeit, 2 Zyklen, 3 Foerdermenge.
struct QYNServiceintervalle
{
    qint32 ServiceintervallAuswahl = 0; // 0..3, kept when the pages are left

    bool BetriebsstundenAktiv = false;
    double BetriebsstundenVorgabe = 0.0; // h
    double BetriebsstundenAktuell = 0.0;
    QString BetriebsstundenMeldung;

    bool FoerderzeitAktiv = false;
    double FoerderzeitVorgabe = 0.0; // h
    double FoerderzeitAktuell = 0.0;
    QString FoerderzeitMeldung;

    bool ZyklenAktiv = false;
    qint32 ZyklenVorgabe = 0; // cycles; 0 lies below what its prompt accepts
    qint32 ZyklenAktuell = 0;
    QString ZyklenMeldung;

    bool FoerdermengeAktiv = false;
    double FoerdermengeVorgabe = 0.0; // m
    double FoerdermengeAktuell = 0.0;
    QString FoerdermengeMeldung;
};

struct QYNDaten : QYNJobparameter, QYNServiceintervalle
{
    bool QYNVerbunden = false; // only gates the pages; set by code 30
};
