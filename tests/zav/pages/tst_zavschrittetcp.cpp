#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVSchrittTabelle.h"

using namespace SpaeteAntworten;

// Every step and toggle tile of the regulator pages, tapped in a row with the replies 0 and
// 250 ms late, over TCP: each tap counts, on the page at once, on the wire and in the regulator
// (450 ms in the slow suite). Settings the regulator has not reported yet step nowhere.
class TestZAVSchritteTcp : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void cleanup() { p.beenden(); }

    void schritte_data() { SchrittZeilen(false, {0, 250}); }
    void schritte() { SchrittZeileTesten(p); }

    void vorErsterAntwort() { VorErsterAntwortTesten(p, false); }

    void begrenzterRegler() { BegrenzterReglerTesten(p, false); }
};

KTS_PANEL_TEST_MAIN(TestZAVSchritteTcp)
#include "tst_zavschrittetcp.moc"
