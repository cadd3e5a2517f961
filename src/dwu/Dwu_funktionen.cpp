#include "dwu/Dwu_funktionen.h"

#include <QByteArray>

#include <initializer_list>

#include "app/Main.h"

namespace {

bool text(const char* anfrage)
{
    if (!MainForm)
        return false;
    MainForm->DWUAntwortErwartet = true;
    return MainForm->DWUTextSenden(QString::fromLatin1(anfrage), false);
}

bool bytes(const char* tag, std::initializer_list<int> werte)
{
    if (!MainForm)
        return false;
    QByteArray nutz(tag);
    for (int w : werte)
        nutz.append(char(w & 0xFF));
    MainForm->DWUAntwortErwartet = true;
    return MainForm->DWUBlockSenden(reinterpret_cast<const quint8*>(nutz.constData()), int(nutz.size()), false);
}

bool zeit(const char* tag, int ms)
{
    return bytes(tag, {(ms >> 8) & 0xFF, ms & 0xFF});
}

bool ausgang(int nummer, int an)
{
    return bytes("OUT", {nummer, an});
}

} // namespace

bool DWUZaehlerLesen() { return text("CNT"); }
bool DWUVersionLesen() { return text("VER"); }
bool DWUOptionLesen(int option) { return bytes("RINI", {option}); }
bool DWUOptionSchreiben(int option, int wert) { return bytes("INI", {option, wert}); }
bool DWUReinigungszyklenLesen() { return text("RARZ"); }
bool DWUReinigungszyklenSchreiben(int anzahl) { return bytes("ARZ", {anzahl}); }
bool DWUZyklusStarten() { return text("Start"); }
bool DWUDrahtSchneiden() { return text("DAVSt"); }
bool DWUStatusLesen() { return text("STATUS"); }
bool DWUSchrittLesen() { return text("STAMA"); }
bool DWUFraeszeitLesen() { return text("RFRZ"); }
bool DWUPausenzeitLesen() { return text("RPAZ"); }
bool DWUStartverzoegerungLesen() { return text("RDSP"); }
bool DWUFraeszeitSchreiben(int ms) { return zeit("FRZ", ms); }
bool DWUPausenzeitSchreiben(int ms) { return zeit("PAZ", ms); }
bool DWUStartverzoegerungSchreiben(int ms) { return zeit("DSP", ms); }
bool DWUHubtimeoutSchreiben(int ms) { return zeit("HBP", ms); }
bool DWUWartungSetzen(int an) { return bytes("MAINT", {an}); }
bool DWUAusgangSetzen(int nummer, int an) { return ausgang(nummer, an); }
bool DWUAusgangSpannenSetzen(int an) { return ausgang(1, an); }
bool DWUAusgangHubSetzen(int an) { return ausgang(2, an); }
bool DWUAusgangReadySetzen(int an) { return ausgang(3, an); }
bool DWUAusgangMotorSetzen(int an) { return ausgang(4, an); }
bool DWUAusgangDAVSetzen(int an) { return ausgang(5, an); }
bool DWUAusgangFehlerSetzen(int an) { return ausgang(6, an); }

// The shell's answers call these as members of the main form.
bool TMainForm::DWUFraeszeitSchreiben(int ms) { return ::DWUFraeszeitSchreiben(ms); }
bool TMainForm::DWUPausenzeitSchreiben(int ms) { return ::DWUPausenzeitSchreiben(ms); }
bool TMainForm::DWUStartverzoegerungSchreiben(int ms) { return ::DWUStartverzoegerungSchreiben(ms); }
bool TMainForm::DWUHubtimeoutSchreiben(int ms) { return ::DWUHubtimeoutSchreiben(ms); }
bool TMainForm::DWUReinigungszyklenSchreiben(quint8 anzahl) { return ::DWUReinigungszyklenSchreiben(anzahl); }
bool TMainForm::DWUZyklusStarten() { return ::DWUZyklusStarten(); }
bool TMainForm::DWUDrahtSchneiden() { return ::DWUDrahtSchneiden(); }
