#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVSchrittTabelle.h"

using namespace SpaeteAntworten;

// Every step and toggle tile of the regulator pages, tapped in a row with the replies 0 and
// 250 ms late, over the pseudo-terminal: each tap counts, on the page at once, on the wire and in the regulator
// (450 ms in the slow suite). Settings the regulator has not reported yet step nowhere.
class TestZAVSchrittePty : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void cleanup() { p.beenden(); }

    void schritte_data() { SchrittZeilen(true, {0, 250}); }
    void schritte() { SchrittZeileTesten(p); }

    void vorErsterAntwort() { VorErsterAntwortTesten(p, true); }

    void begrenzterRegler() { BegrenzterReglerTesten(p, true); }
};

KTS_PANEL_TEST_MAIN(TestZAVSchrittePty)
#include "tst_zavschrittepty.moc"
