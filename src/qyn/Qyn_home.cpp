/*
 * Builds the home menu of the wire-feed pages and greys the tiles the user may not use yet. It is
 * a grid of three rows: two single columns on the left and a double column on the right. Each tile
 * gets a hover index and a command code. FreigabenAktualisieren reads the user level and the
 * connection flag, and the constructor calls it before KachelnFertig so the page starts with the
 * right tiles greyed.
 */
#include "qyn/Qyn_home.h"

#include "app/Hauptfenster.h"
#include "qyn/QYNTeil.h"

QPointer<TFrameQYNHome> FrameQYNHome;

// Grid: two single columns at the left, the wide column at the right.
TFrameQYNHome::TFrameQYNHome(THauptfenster* owner)
    : TQYNSeite(owner, QStringLiteral("Home"))
{
    setObjectName(QStringLiteral("FrameQYNHome"));
    // SymbolKachel arguments after the icon: hover index, command code, column, row and, for the
    // right column, a span of 2.
    PanelSystemInfo = SymbolKachel(QStringLiteral("SystemInfo"), tr("System Info"), QStringLiteral(":/icons/qyn/info.svg"),
                                   6, 25, 0, 0);
    PanelLogdateien = SymbolKachel(QStringLiteral("Logdateien"), tr("Logdateien"),
                                   QStringLiteral(":/icons/qyn/logdateien.svg"), 7, 26, 1, 0);
    PanelMonitoring = SymbolKachel(QStringLiteral("Monitoring"), tr("Monitoring"),
                                   QStringLiteral(":/icons/qyn/diagramm.svg"), 4, 24, 2, 0, 2);
    PanelDiagnose = SymbolKachel(QStringLiteral("Diagnose"), tr("Diagnose"), QStringLiteral(":/icons/qyn/diagnose.svg"),
                                 9, 28, 0, 1);
    PanelSignalstatus = SymbolKachel(QStringLiteral("Signalstatus"), tr("Signalstatus"),
                                     QStringLiteral(":/icons/qyn/signalstatus.svg"), 10, 29, 1, 1);
    PanelJobfenster = SymbolKachel(QStringLiteral("Jobfenster"), tr("Jobfenster"),
                                   QStringLiteral(":/icons/qyn/roboter.svg"), 3, 23, 2, 1, 2);
    PanelEinstellungen = SymbolKachel(QStringLiteral("Einstellungen"), tr("Einstellungen"),
                                      QStringLiteral(":/icons/qyn/werkzeug.svg"), 2, 22, 0, 2);
    PanelBenutzerLogin = SymbolKachel(QStringLiteral("BenutzerLogin"), tr("Benutzerlogin"),
                                      QStringLiteral(":/icons/qyn/benutzer.svg"), 8, 27, 1, 2);
    PanelVerbinden = SymbolKachel(QStringLiteral("Verbinden"), tr("verbinden/trennen"),
                                  QStringLiteral(":/icons/stecker.svg"), 11, 30, 2, 2, 2);
    FreigabenAktualisieren();
    KachelnFertig();
}

void TFrameQYNHome::FreigabenAktualisieren()
{
    // Without QYNTeil the level counts as 0 and the connection as false, so every gated tile is
    // greyed.
    const int level = QYNTeil ? Hauptfenster->Benutzerlevel : 0;
    const bool verbunden = QYNTeil && QYNTeil->QYNVerbunden;
    // Only levels 1 to 3 count as a setter. Level 0 or 4, for example, greys Einstellungen and
    // Diagnose.
    const bool einrichter = level >= 1 && level <= 3;
    Gaten(PanelEinstellungen, einrichter);
    // Diagnose needs both the level and the connection. Logdateien, Benutzerlogin and Verbinden
    // are never gated here.
    Gaten(PanelDiagnose, einrichter && verbunden);
    for (TKachel* k : {PanelMonitoring, PanelJobfenster, PanelSystemInfo, PanelSignalstatus})
        Gaten(k, verbunden);
}
