/*
 * Page 50 has eleven icon tiles on a 4 × 3 grid. The constructor gates backup, restore, lighting
 * and the pressure-mode gas flow by user level and firmware version. Two states depend on replies
 * and are refreshed through GemeldeteWerteAnzeigen whenever reported values are shown: the
 * connection tile's gate and the lighting icon. The constructor runs it once, so values reported
 * before the page existed show at once.
 */
#include "zav/pages/ZAV_EinstellungenZAV.h"

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"

QPointer<TFrameZAVEinstellungenZAV> FrameZAVEinstellungenZAV;

namespace {

// The replies behind the connection tile's gate, the lighting icon and the gas-flow tile's gate.
struct EinstellungenSchluessel
{
    ZAVWertschluessel variante;
    ZAVWertschluessel beleuchtung;
    ZAVWertschluessel gasflussDR;
};
// Each key wraps a reply word, so ZAVGemeldet can tell whether that value arrived on the current
// link.
constexpr EinstellungenSchluessel Schluessel{{ZAVWort::Variante}, {ZAVWort::Bl}, {ZAVWort::Fpr}};

} // namespace

// The two lighting icons. An empty path means no icon.
const QString TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAn = QStringLiteral(":/icons/zav/beleuchtung_an.svg");
const QString TFrameZAVEinstellungenZAV::RSSVGDocumentBeleuchtungAus = QStringLiteral(":/icons/zav/beleuchtung_aus.svg");

TFrameZAVEinstellungenZAV::TFrameZAVEinstellungenZAV(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVEinstellungenZAV"))
{
    setObjectName(QStringLiteral("FrameZAVEinstellungenZAV"));
    PanelSpracheGeraet = SymbolKachel(QStringLiteral("SpracheGeraet"), tr("Sprache"),
                                      QStringLiteral(":/icons/sprache.svg"), 2, 161, 0, 0);
    PanelVerbindungZAV = SymbolKachel(QStringLiteral("VerbindungZAV"), tr("Verbindung"),
                                      QStringLiteral(":/icons/zav/verbindung.svg"), 3, 166, 1, 0);
    PanelEinrichterpasswort = SymbolKachel(QStringLiteral("Einrichterpasswort"), tr("Einrichterpasswort ändern (Gerät)"),
                                           QStringLiteral(":/icons/passwort.svg"), 4, 171, 2, 0, 2);
    PanelDurchfluss = SymbolKachel(QStringLiteral("Durchfluss"), tr("Basis-Fluss"),
                                   QStringLiteral(":/icons/zav/durchfluss.svg"), 5, 159, 0, 1);
    PanelAusgangsstaudruck = SymbolKachel(QStringLiteral("Ausgangsstaudruck"), tr("Solldruck"),
                                          QStringLiteral(":/icons/zav/solldruck.svg"), 6, 164, 1, 1);
    PanelGasarten = SymbolKachel(QStringLiteral("Gasarten"), tr("Gasarten"), QStringLiteral(":/icons/zav/gasarten.svg"),
                                 7, 160, 2, 1);
    PanelShunttyp = SymbolKachel(QStringLiteral("Shunttyp"), tr("Shunttyp"), QStringLiteral(":/icons/zav/shunttyp.svg"),
                                 8, 167, 3, 1);
    PanelBeleuchtung = SymbolKachel(QStringLiteral("Beleuchtung"), tr("Beleuchtung"), QString(), 9, 168, 0, 2);
    PanelGasFlussDR = SymbolKachel(QStringLiteral("GasFlussDR"), tr("Gas-Fluss DR"),
                                   QStringLiteral(":/icons/zav/gasflussdr.svg"), 10, 165, 1, 2);
    PanelRestore = SymbolKachel(QStringLiteral("Restore"), tr("Restore"), QStringLiteral(":/icons/zav/restore.svg"),
                                11, 170, 2, 2);
    PanelBackup = SymbolKachel(QStringLiteral("Backup"), tr("Backup"), QStringLiteral(":/icons/zav/backup.svg"),
                               12, 169, 3, 2);

    // Without ZAVTeil the level counts as 0.
    const int level = ZAVTeil ? Hauptfenster->Benutzerlevel : 0;
    // Backup and restore are greyed at level 0 and enabled at levels 1 to 3. Any other level
    // leaves them ungated.
    if (level == 0) {
        GrauGaten(PanelRestore, false);
        GrauGaten(PanelBackup, false);
    } else if (level >= 1 && level <= 3) {
        GrauGaten(PanelRestore, true);
        GrauGaten(PanelBackup, true);
    }
    // The lighting tile is enabled from firmware 1.3.0 on.
    GrauGaten(PanelBeleuchtung, ZAVSeiteFirmwareMindestens(1, 3, 0));
    // The gas-flow tile starts greyed and can only be enabled from firmware 1.5.0 on. At level 2
    // or above it is always enabled. Below that it needs a reported value of at least 5: a
    // reported 4 keeps it grey, a reported 5 enables it.
    GrauGaten(PanelGasFlussDR, false);
    if (ZAVSeiteFirmwareMindestens(1, 5, 0)) {
        // The value was asked with the version, before the page was built.
        // Below 5 l/min the pressure-mode gas flow is off; below the service levels it stays so.
        if (ZAVTeil
            && (Hauptfenster->Benutzerlevel >= 2
                || (ZAVGemeldet(Schluessel.gasflussDR) && ZAVTeil->ZAVGasflussDR >= 5)))
            GrauGaten(PanelGasFlussDR, true);
    }
    GemeldeteWerteAnzeigen();
    KachelnFertig();
}

void TFrameZAVEinstellungenZAV::VerbindungFreigeben()
{
    // The variant flag is read only after the variant reply counts as reported. Before that the
    // tile stays greyed.
    GrauGaten(PanelVerbindungZAV, ZAVGemeldet(Schluessel.variante) && ZAVTeil->ZAVNetVariante);
}

void TFrameZAVEinstellungenZAV::BeleuchtungAnzeigen()
{
    // The "off" icon is a state too: none before the regulator reported its lighting.
    PanelBeleuchtung->SymbolSetzen(!ZAVGemeldet(Schluessel.beleuchtung) ? QString()
                                   : ZAVTeil->ZAVBeleuchtung             ? RSSVGDocumentBeleuchtungAn
                                                                         : RSSVGDocumentBeleuchtungAus);
}

// The connection gate and the lighting icon are re-evaluated together, because both follow replies
// on this link.
void TFrameZAVEinstellungenZAV::GemeldeteWerteAnzeigen()
{
    VerbindungFreigeben();
    BeleuchtungAnzeigen();
}
