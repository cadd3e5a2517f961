#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

using namespace SpaeteAntworten;

// Every regulator page over the pseudo-terminal with replies at once and 120 ms late.
// Each page is opened by its tiles, polled for two ticks, left by Zurück and Home; the page on
// screen is always the program's page, no frame is built twice, nothing crashes.
class TestZAVSpaeteAntwortenPty : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void cleanup() { p.beenden(); }

    void seiten_data() { ZAVSeitenZeilen(true, {0, 120}, ZAVSeiten(true)); }
    void seiten() { ZAVSeitenZeileTesten(p); }
};

KTS_PANEL_TEST_MAIN(TestZAVSpaeteAntwortenPty)
#include "tst_zavspaeteantwortenpty.moc"
