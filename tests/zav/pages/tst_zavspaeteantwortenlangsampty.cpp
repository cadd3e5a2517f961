#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVSpaeteAntworten.h"

using namespace SpaeteAntworten;

// The regulator pages whose build needs the firmware version, and the pages on their way, with
// replies 450 and 700 ms late (beyond the 500 ms time-out: resends and late duplicates), over the
// pseudo-terminal.
// Each page is opened by its tiles, polled for two ticks, left by Zurück and Home; the page on
// screen is always the program's page, no frame is built twice, nothing crashes.
class TestZAVSpaeteAntwortenLangsamPty : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void cleanup() { p.beenden(); }

    void seiten_data() { ZAVSeitenZeilen(true, {450, 700}, ZAVWartendeSeiten()); }
    void seiten() { ZAVSeitenZeileTesten(p); }

    // Zurück to a page that waits for the firmware answer: the page left stays usable meanwhile.
    void zurueck_data() { ZAVZurueckZeilen(true, {450, 700}); }
    void zurueck() { ZAVZurueckZeileTesten(p); }
};

KTS_PANEL_TEST_MAIN(TestZAVSpaeteAntwortenLangsamPty)
#include "tst_zavspaeteantwortenlangsampty.moc"
