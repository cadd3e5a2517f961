#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVSchrittTabelle.h"

using namespace SpaeteAntworten;

// The step and toggle tiles with the replies 450 ms late, over TCP: the poll's reply to a read
// sent before a tap lands between two taps, and no tap is lost to it.
class TestZAVSchritteLangsamTcp : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void cleanup() { p.beenden(); }

    void schritte_data() { SchrittZeilen(false, {450}); }
    void schritte() { SchrittZeileTesten(p); }
};

KTS_PANEL_TEST_MAIN(TestZAVSchritteLangsamTcp)
#include "tst_zavschrittelangsamtcp.moc"
