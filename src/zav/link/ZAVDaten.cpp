#include "zav/link/ZAVDaten.h"

#include <QStringList>

namespace {

quint32 VersionsteilZahl(const QString& teil)
{
    bool ok = false;
    const uint wert = teil.toUInt(&ok, 10);
    return ok ? quint32(wert) : 0u;
}

} // namespace

quint32 ZAVFirmwareVersionPacken(const QString& firmwareText)
{
    const QStringList teile = firmwareText.split(QLatin1Char('.'));
    if (teile.size() != 4)
        return 0;
    // Unsigned shifts: a hostile piece can only give a wrong version, never undefined behaviour.
    return (VersionsteilZahl(teile[1]) << 16) | (VersionsteilZahl(teile[2]) << 8) | VersionsteilZahl(teile[3]);
}

void ZAVFehlerklassenDekodieren(qint32 statuswort, quint32 maske, bool (&flags)[ZAVFehlerklassenAnzahl])
{
    const quint32 s = quint32(statuswort);
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        flags[i] = (s & ZAVFehlerklasseBits[i]) != 0;
    // Only back pressure is subject to the mask; the other classes read the raw word.
    flags[ZAVFehlerGegendruck] = (s & maske & ZAVFehlerklasseBits[ZAVFehlerGegendruck]) != 0;
}

qint32 ZAVRelaisFehlermaskeWert(const bool (&flags)[ZAVFehlerklassenAnzahl])
{
    qint32 summe = 0;
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        if (flags[i])
            summe += qint32(ZAVFehlerklasseBits[i]);
    return summe;
}

void ZAVIstflussHinzufuegen(ZAVDaten& d, double literProMinute)
{
    if (d.ZAVIstflussIndex < 0 || d.ZAVIstflussIndex >= ZAVIstflussRingGroesse)
        d.ZAVIstflussIndex = 0;
    d.ZAVIstflussRing[d.ZAVIstflussIndex++] = literProMinute;
    double summe = 0.0;
    for (double wert : d.ZAVIstflussRing)
        summe += wert;
    d.ZAVIstfluss = summe / ZAVIstflussRingGroesse;
}
