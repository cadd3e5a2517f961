#include <QtTest>

#include "PanelTestMain.h"
#include "zav/pages/ZAVGemeldeteWerte.h"

using namespace GemeldeteWerte;

// Every regulator page that draws device values, opened right after connecting, with the replies
// 700 ms late: no value, icon or lamp before the regulator has sent its reply on the link, the
// regulator's value once it has.
class TestZAVGemeldeteSeiten : public QObject
{
    Q_OBJECT

private:
    ZAVPruefstand p;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { p.beenden(); }

    void seiten_data() { SeitenTabelle({34, 35, 36, 37, 38, 39, 41, 42, 47, 48, 50, 52, 53, 54, 55, 56, 57, 58, 60, 61}); }

    // Every page that draws device values, opened right after connecting.
    void seiten()
    {
        QFETCH(int, seite);
        Starten(p);
        SA_WEITER;
        LinkPruefen(p, seite);
    }
};

KTS_PANEL_TEST_MAIN(TestZAVGemeldeteSeiten)
#include "tst_zavgemeldeteseiten.moc"
