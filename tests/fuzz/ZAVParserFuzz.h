#pragma once

// One fuzz input through the regulator's line framing and reply parser, shared by the libFuzzer
// target (clang) and the corpus test that every compiler runs. Returns an empty text, or what broke.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "app/Programmeinstellungen.h"
#include "zav/link/ZAVAntwortParser.h"
#include "zav/link/ZAVBefehlstabelle.h"
#include "zav/link/ZAVZeilenpuffer.h"

inline QString ZAVParserFuzzPruefen(const ZAVDaten& d, const ZAVAntwortErgebnis& r)
{
    if (d.ZAVAktiveGasart < -1 || d.ZAVAktiveGasart >= ZAVGasartenAnzahl)
        return QStringLiteral("active gas out of range: %1").arg(d.ZAVAktiveGasart);
    if (d.ZAVIstflussIndex < 0 || d.ZAVIstflussIndex > ZAVIstflussRingGroesse)
        return QStringLiteral("fine-flow index out of range: %1").arg(d.ZAVIstflussIndex);
    if (r.quittiert && !d.ZAVAntwortErhalten)
        return QStringLiteral("an acknowledgement the record does not show");
    for (const ZAVSeitenaufruf& a : r.aufrufe) {
        if (a.art == ZAVSeitenaufrufArt::GasartWerteAnzeigen && (a.ganzzahl < 0 || a.ganzzahl >= ZAVGasartenAnzahl))
            return QStringLiteral("gas-values refresh for slot %1").arg(a.ganzzahl);
        if ((a.art == ZAVSeitenaufrufArt::GasnamenAnzeigen || a.art == ZAVSeitenaufrufArt::GasfaktorenAnzeigen)
            && a.texte.size() != ZAVGasartenAnzahl)
            return QStringLiteral("gas captions without ten texts");
    }
    return {};
}

inline QString ZAVParserFuzzEingabe(const uint8_t* daten, size_t groesse)
{
    size_t pos = 0;
    auto nimm = [&]() -> uint8_t { return pos < groesse ? daten[pos++] : 0; };

    // The first bytes choose the state the replies meet.
    ZAVDaten d;
    Programmeinstellungen e;
    e.Shunttyp = int(int8_t(nimm())) * 3;
    d.ZAVGasartAuswahl = int(int8_t(nimm())) % 12;
    d.ZAVFirmwareVersion = (nimm() & 1) ? 0x10900u : 0u;
    const int stueck = 1 + nimm() % 64;
    ZAVZeilenpuffer puffer(1 + nimm() * 4);

    const QByteArray rest(reinterpret_cast<const char*>(daten + pos), int(groesse - pos));
    for (int i = 0; i < rest.size(); i += stueck) {
        for (const QByteArray& zeile : puffer.hinzufuegen(rest.mid(i, stueck))) {
            if (zeile.isEmpty() || zeile.size() > puffer.maxZeilenlaenge() || zeile.contains('\r')
                || zeile.contains('\n'))
                return QStringLiteral("framing handed on a bad line");
            const QString text = QString::fromLatin1(zeile);
            const ZAVAntwortErgebnis r = ZAVAntwortAuswerten(d, e, text);
            const QString fehler = ZAVParserFuzzPruefen(d, r);
            if (!fehler.isEmpty())
                return fehler;
            // The matching takes any line as request and as reply; a line names itself when it
            // is a recognised reply of its own keyword.
            const bool selbst = ZAVAntwortBenennt(text, text, r.fehlerAntwort, true);
            if (r.erkannt && r.quittiert && !selbst)
                return QStringLiteral("a reply that does not name its own request");
            static_cast<void>(ZAVAntwortBenennt(text, text, r.fehlerAntwort, false));
            static_cast<void>(ZAVWerteGleich(text, text));
            static_cast<void>(ZAVWertschluessel::aus(text));
        }
        if (puffer.offeneBytes() > puffer.maxZeilenlaenge())
            return QStringLiteral("framing buffer over its cap");
    }
    // The whole input as one line as well: the parser itself must cope with any length.
    return ZAVParserFuzzPruefen(d, ZAVAntwortAuswerten(d, e, QString::fromLatin1(rest)));
}
