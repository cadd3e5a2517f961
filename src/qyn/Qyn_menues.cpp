/*
 * Builds three tile menu pages for the wire-feed part. Each constructor names the page and creates
 * its icon tiles in a fixed order, with Fueller placing fillers where no tile sits. It then
 * applies any gating and ends with KachelnFertig. Icons come from the qyn resource folder through
 * Symbol, except the language tile's flag. The settings page gates two tiles on the connection
 * flag. The system-info page gates Fehlerspeicher on the user level through
 * FreigabenAktualisieren, which is public so callers can apply it again.
 */
#include "qyn/Qyn_menues.h"

#include "app/Hauptfenster.h"
#include "qyn/QYNTeil.h"

// Each QPointer turns null by itself once the page object it points to is destroyed.
QPointer<TFrameQYNEinstellungen> FrameQYNEinstellungen;
QPointer<TFrameQYNSystem> FrameQYNSystem;
QPointer<TFrameQYNSystemInfo> FrameQYNSystemInfo;

namespace {
// Builds a resource path from a bare icon name, for example "zahnraeder" gives
// ":/icons/qyn/zahnraeder.svg".
QString Symbol(const char* name)
{
    return QStringLiteral(":/icons/qyn/") + QLatin1String(name) + QStringLiteral(".svg");
}
} // namespace

TFrameQYNEinstellungen::TFrameQYNEinstellungen(THauptfenster* owner)
    : TQYNSeite(owner, QStringLiteral("QYNEinstellungen"))
{
    setObjectName(QStringLiteral("FrameQYNEinstellungen"));
    PanelSystem = SymbolKachel(QStringLiteral("System"), tr("System"), Symbol("zahnraeder"), 2, 55, 0, 0);
    PanelMonitoring = SymbolKachel(QStringLiteral("Monitoring"), tr("Monitoring"), Symbol("diagramm"), 3, 56, 1, 0);
    PanelProzessdatenanzeige = SymbolKachel(QStringLiteral("Prozessdatenanzeige"), tr("Prozessdaten Anzeige"),
                                            Symbol("quittung"), 7, 60, 2, 0, 2);
    PanelServiceintervalle = SymbolKachel(QStringLiteral("Serviceintervalle"), tr("Service Intervalle"),
                                          Symbol("warnung"), 5, 57, 0, 1);
    Fueller(QStringLiteral("Panel1"), 1, 1);
    PanelSignalbeschreibungIO = SymbolKachel(QStringLiteral("SignalbeschreibungIO"), tr("Signalbeschreibung IO"),
                                             Symbol("liste"), 8, 61, 2, 1, 2);
    PanelJoblisteEbox = SymbolKachel(QStringLiteral("JoblisteEbox"), tr("Jobliste eBox"), Symbol("register"), 4, 58,
                                     0, 2);
    PanelJobdateiEditor = SymbolKachel(QStringLiteral("JobdateiEditor"), tr("Jobdatei Editor"), Symbol("editieren"),
                                       6, 59, 1, 2);
    PanelSignalbeschreibungDigIO = SymbolKachel(QStringLiteral("SignalbeschreibungDigIO"),
                                                tr("Signalbeschreibung Dig IO"), Symbol("roemisch"), 9, 62, 2, 2, 2);
    // With no QYNTeil the flag is false, so both tiles start gated. The flag is read only here, so
    // a later connection does not change this page.
    const bool verbunden = QYNTeil && QYNTeil->QYNVerbunden;
    Gaten(PanelServiceintervalle, verbunden);
    Gaten(PanelJoblisteEbox, verbunden);
    // Called last, after every tile and filler of the page exists.
    KachelnFertig();
}

TFrameQYNSystem::TFrameQYNSystem(THauptfenster* owner)
    : TQYNSeite(owner, QStringLiteral("System"))
{
    setObjectName(QStringLiteral("FrameQYNSystem"));
    // The language tile takes its flag icon from the shared icon folder, not from the qyn one that
    // Symbol uses.
    PanelSprache = SymbolKachel(QStringLiteral("Sprache"), tr("Sprache"), QStringLiteral(":/icons/signalflagge.svg"), 2,
                                71, 0, 0);
    PanelDatumUhrzeit = SymbolKachel(QStringLiteral("DatumUhrzeit"), tr("Datum Uhrzeit"), Symbol("kalender"), 3, 72,
                                     1, 0);
    PanelIPAdresse = SymbolKachel(QStringLiteral("IPAdresse"), tr("IP-Adresse"), Symbol("netzwerk"), 4, 73, 2, 0);
    Fueller(QStringLiteral("Panel1"), 3, 0);
    PanelGeraeteTyp = SymbolKachel(QStringLiteral("GeraeteTyp"), tr("Geräte-Typ"), Symbol("bedienfeld"), 5, 74, 0, 1);
    PanelVerbindungstyp = SymbolKachel(QStringLiteral("Verbindungstyp"), tr("Verbindungstyp"), Symbol("server"), 6,
                                       75, 1, 1);
    Fueller(QStringLiteral("Panel6"), 2, 1);
    Fueller(QStringLiteral("Panel11"), 3, 1);
    Fueller(QStringLiteral("Panel16"), 0, 2);
    Fueller(QStringLiteral("Panel21"), 1, 2);
    Fueller(QStringLiteral("Panel26"), 2, 2);
    Fueller(QStringLiteral("Panel31"), 3, 2);
    KachelnFertig();
}

TFrameQYNSystemInfo::TFrameQYNSystemInfo(THauptfenster* owner)
    : TQYNSeite(owner, QStringLiteral("SystemInfo"))
{
    setObjectName(QStringLiteral("FrameQYNSystemInfo"));
    PanelSystemInfo = SymbolKachel(QStringLiteral("SystemInfo"), tr("System Info"), Symbol("computer"), 2, 77, 0, 0, 2);
    PanelFehlerspeicher = SymbolKachel(QStringLiteral("Fehlerspeicher"), tr("Fehlerspeicher"), Symbol("chip"), 3, 78,
                                       0, 1, 2);
    PanelErrorLog = SymbolKachel(QStringLiteral("ErrorLog"), tr("Error Log"), Symbol("verlauf"), 4, 79, 0, 2, 2);
    Fueller(QStringLiteral("Panel1"), 2, 0, 2);
    Fueller(QStringLiteral("Panel6"), 2, 1, 2);
    Fueller(QStringLiteral("Panel11"), 2, 2, 2);
    // Gating is applied before KachelnFertig, in the same order as on the settings page.
    FreigabenAktualisieren();
    KachelnFertig();
}

void TFrameQYNSystemInfo::FreigabenAktualisieren()
{
    // Without QYNTeil the level counts as 0, which gates the tile off; only levels 2 and 3 enable
    // it.
    const int level = QYNTeil ? Hauptfenster->Benutzerlevel : 0;
    Gaten(PanelFehlerspeicher, level == 2 || level == 3);
}
