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

    void seiten_data()
    {
        QTest::addColumn<bool>("seriell");
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("verzoegerung");
        for (bool seriell : {true})
            for (int v : {0, 120})
                for (int s : ZAVSeiten(seriell))
                    QTest::addRow("%s, Seite %d, %d ms", seriell ? "pty" : "tcp", s, v) << seriell << s << v;
    }

    void seiten()
    {
        QFETCH(bool, seriell);
        QFETCH(int, seite);
        QFETCH(int, verzoegerung);
        p.starten(seriell, 3);
        SA_WEITER;
        p.sim->setVerzoegerungMs(verzoegerung);
        p.verbinden();
        SA_WEITER;
        p.seiteErreicht(ZAVHome);
        SA_WEITER;
        ZAVSeiteDurchlaufen(p, seite, verzoegerung <= 120);
    }
};

KTS_PANEL_TEST_MAIN(TestZAVSpaeteAntwortenPty)
#include "tst_zavspaeteantwortenpty.moc"
