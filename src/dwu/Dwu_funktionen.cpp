/*
 * Turns each station request into bytes on the active station. A request is either a bare text tag
 * or a tag followed by raw value bytes. Every helper returns false and sends nothing when no
 * station exists.
 */
#include "dwu/Dwu_funktionen.h"

#include <QByteArray>

#include <initializer_list>

#include "dwu/DWUStation.h"

namespace {

bool text(const char* anfrage)
{
    if (!DWUStationAktiv)
        return false;
    // Set before sending, so a reply that arrives during the send is already expected.
    DWUStationAktiv->DWUAntwortErwartet = true;
    return DWUStationAktiv->DWUTextSenden(QString::fromLatin1(anfrage), false);
}

bool bytes(const char* tag, std::initializer_list<int> werte)
{
    if (!DWUStationAktiv)
        return false;
    QByteArray nutz(tag);
    // Each value becomes one byte, cut to its low 8 bits; 300 goes out as 0x2C.
    for (int w : werte)
        nutz.append(char(w & 0xFF));
    DWUStationAktiv->DWUAntwortErwartet = true;
    return DWUStationAktiv->DWUBlockSenden(reinterpret_cast<const quint8*>(nutz.constData()), int(nutz.size()), false);
}

bool zeit(const char* tag, int ms)
{
    // Sends two bytes, high byte first: 1500 ms gives 0x05, 0xDC. Only the low 16 bits travel, so
    // 70000 arrives as 4464.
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
// Start and DAVSt go through DWUAktionSenden instead of text(), and do not set DWUAntwortErwartet
// here.
bool DWUZyklusStarten() { return DWUStationAktiv && DWUStationAktiv->DWUAktionSenden(QStringLiteral("Start")); }
bool DWUDrahtSchneiden() { return DWUStationAktiv && DWUStationAktiv->DWUAktionSenden(QStringLiteral("DAVSt")); }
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
// The named outputs are fixed numbers 1 to 6 on the same OUT request.
bool DWUAusgangSpannenSetzen(int an) { return ausgang(1, an); }
bool DWUAusgangHubSetzen(int an) { return ausgang(2, an); }
bool DWUAusgangReadySetzen(int an) { return ausgang(3, an); }
bool DWUAusgangMotorSetzen(int an) { return ausgang(4, an); }
bool DWUAusgangDAVSetzen(int an) { return ausgang(5, an); }
bool DWUAusgangFehlerSetzen(int an) { return ausgang(6, an); }

