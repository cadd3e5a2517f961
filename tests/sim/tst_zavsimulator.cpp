/*
 * Exercises ZavSimulator through three entry points: the synchronous request-to-reply call
 * `antwort`, the line entry point `zeileEmpfangen` whose replies arrive through the
 * `zeileGesendet` signal, and real transports (a pseudo-terminal, a TCP server and the separately
 * built `zav_sim` program). Each test slot builds its own simulator, so no state carries over
 * between slots or data rows. Tests reach the simulator's state through `zustand()` and change
 * fields there directly to set up cases such as access levels, calibration timing or drift
 * offsets. Data-driven slots get their rows from the matching `_data` function. The helper
 * `zeileHolen` keeps the event loop running so that replies from sockets and ports can arrive.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include "zav/ZavSimulator.h"
#include "zav/ZavZeilenpuffer.h"

namespace {

// Waits, with the event loop running, until the buffer holds a line ended by `ende`; takes it out.
QByteArray zeileHolen(QIODevice& geraet, QByteArray& puffer, const QByteArray& ende = "\r\n")
{
    // Gives the wait a hard limit of 10 s, so a missing reply fails the comparison instead of
    // hanging the test.
    QElapsedTimer uhr;
    uhr.start();
    // `qWait` spins the event loop, which lets the simulator's own slots run in this same thread
    // while the test waits for bytes; the loop also ends at once when the buffer already holds a
    // line from an earlier read.
    while (!puffer.contains(ende) && uhr.elapsed() < 10000) {
        QTest::qWait(5);
        puffer += geraet.readAll();
    }
    // `indexOf` gives -1 when the timeout hit with no terminator, and the caller then gets an
    // empty array that fails its comparison.
    const int i = int(puffer.indexOf(ende));
    if (i < 0)
        return {};
    // The returned line keeps its terminator and the rest stays buffered for the next call. For
    // example, "v A.1.9.0\r\nfm" returns "v A.1.9.0\r\n" and leaves "fm".
    const QByteArray zeile = puffer.left(i + ende.size());
    puffer.remove(0, i + int(ende.size()));
    return zeile;
}

// Renders an integer as decimal text, e.g. code(1234) gives "1234", for building arguments such as
// "pw 1234" and expected replies.
QByteArray code(int c) { return QByteArray::number(c); }

void firmwareSetzen(ZavSimulator& sim, const QString& text)
{
    // Expects exactly three dot-separated parts, e.g. "1.2.9" becomes setFirmware(1, 2, 9).
    const QStringList t = text.split(QLatin1Char('.'));
    sim.setFirmware(t.at(0).toInt(), t.at(1).toInt(), t.at(2).toInt());
}

} // namespace

// QtTest runs each private slot as a test; a slot with a `_data` partner runs once per row that
// the partner adds.
class TestZavSimulator : public QObject
{
    Q_OBJECT

private slots:
    void antwortTabelle_data();
    void antwortTabelle();
    void zugriffsstufe_data();
    void zugriffsstufe();
    void geraetepasswortAendern();
    void protokollMaskiert_data();
    void protokollMaskiert();
    void stumm();
    void verzoegerung();
    void antwortNachWiederholungen_data();
    void antwortNachWiederholungen();
    void muell_data();
    void muell();
    void fehlerAntwort_data();
    void fehlerAntwort();
    void neustartVerwirftUngespeichertes_data();
    void neustartVerwirftUngespeichertes();
    void neustartMachtTaub();
    void justage_data();
    void justage();
    void drift();
    void zeilenpuffer_data();
    void zeilenpuffer();
    void ptyRundreise();
    void tcpRundreise();
    void werkzeug();
};

// Read together, the rows show the error codes: "err 2" follows a wrong count of arguments ("v 1",
// "iv alone"), "err 3" follows an out-of-range or non-numeric value ("fmax abc", "ga -1"), and
// "err 1" follows an unknown keyword, a firmware too old for the keyword or a too-low access
// level. An empty expected reply means the request gets no answer at all.
void TestZavSimulator::antwortTabelle_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QByteArray>("anfrage");
    QTest::addColumn<QByteArray>("antwort");

    // Most rows use this firmware, so "v" must answer "v A.1.9.0". Rows with an older version sit
    // just below a feature's threshold to check the version gate, e.g. 1.2.9 against 1.3.0 for
    // "kdt" writes.
    const QString fw = QStringLiteral("1.9.0");
    struct Zeile { const char* name; QString firmware; int stufe; const char* anfrage; const char* antwort; };
    const Zeile zeilen[] = {
        // identity
        { "v", fw, 0, "v", "v A.1.9.0" },
        { "v with argument", fw, 0, "v 1", "v err 2" },
        { "variante", fw, 0, "variante", "variante 1" },
        { "kpn", fw, 0, "kpn", "kpn 12754" },
        { "ksn", fw, 0, "ksn", "ksn 34567" },
        { "gsn", fw, 0, "gsn", "gsn 1723004567" },
        { "kdt", fw, 0, "kdt", "kdt 20230915" },
        { "kdt write", fw, 0, "kdt 20240229", "kdt 20240229" },
        { "kdt no date", fw, 0, "kdt 20230229", "kdt err 3" },
        { "kdt seven digits", fw, 0, "kdt 2024229", "kdt err 3" },
        { "kdt write below 1.3.0", QStringLiteral("1.2.9"), 0, "kdt 20240229", "kdt err 1" },
        { "kdt read below 1.3.0", QStringLiteral("1.2.9"), 0, "kdt", "kdt 20230915" },
        // switch state and status
        { "on", fw, 0, "on", "on 1" },
        { "on 1", fw, 0, "on 1", "on 1" },
        { "on 0 has no reply", fw, 0, "on 0", "" },
        { "on 2", fw, 0, "on 2", "on err 3" },
        { "on 1 1", fw, 0, "on 1 1", "on err 2" },
        { "reset has no reply", fw, 0, "reset", "" },
        { "bm", fw, 0, "bm", "bm 1" },
        { "bm 0", fw, 0, "bm 0", "bm 0" },
        { "sys", fw, 0, "sys", "sys 0" },
        // measured values
        { "iv 0", fw, 0, "iv 0", "iv 0 240" },
        { "iv 1", fw, 0, "iv 1", "iv 1 500" },
        { "iv 2", fw, 0, "iv 2", "iv 2 4000" },
        { "iv 3", fw, 0, "iv 3", "iv 3 1200" },
        { "iv 4", fw, 0, "iv 4", "iv 4 120" },
        { "iv 5", fw, 0, "iv 5", "iv 5 235" },
        { "iv 6", fw, 0, "iv 6", "iv err 3" },
        { "iv alone", fw, 0, "iv", "iv err 2" },
        { "iv 1 2", fw, 0, "iv 1 2", "iv err 2" },
        { "ii 1", fw, 0, "ii 1", "ii 1 1200" },
        { "ii 0", fw, 0, "ii 0", "ii err 3" },
        // calibration and adjustment
        { "sf", fw, 0, "sf", "sf 0 0" },
        { "sf 0 500", fw, 0, "sf 0 500", "sf 0 500" },
        { "sf 0 300", fw, 0, "sf 0 300", "sf err 3" },
        { "sf 1 500", fw, 0, "sf 1 500", "sf err 3" },
        { "akalib start", fw, 0, "akalib 0 1", "akalib 0 0" },
        { "akalib end, none running", fw, 0, "akalib 0", "akalib 0 0" },
        { "akalib 1", fw, 0, "akalib 1", "akalib err 3" },
        { "fkalib start", fw, 0, "fkalib 0 1", "fkalib 0 0" },
        { "fkalib below 1.4.0", QStringLiteral("1.3.9"), 0, "fkalib 0 1", "fkalib err 1" },
        // gas table
        { "ga", fw, 0, "ga", "ga 0" },
        { "ga 9", fw, 0, "ga 9", "ga 9" },
        { "ga 10", fw, 0, "ga 10", "ga err 3" },
        { "ga -1", fw, 0, "ga -1", "ga err 3" },
        { "gn with blanks", fw, 0, "gn 1", "gn 1 Ar 82/CO2 18" },
        { "gn write keeps blanks", fw, 0, "gn 5 Mein  Gas", "gn 5 Mein  Gas" },
        { "gn locked slot", fw, 0, "gn 1 X", "gn err 1" },
        { "gn locked slot, level 3", fw, 3, "gn 1 X", "gn 1 X" },
        { "gn 10", fw, 0, "gn 10", "gn err 3" },
        { "gn alone", fw, 0, "gn", "gn err 2" },
        { "gf", fw, 0, "gf 4", "gf 4 3200" },
        { "gf write", fw, 0, "gf 5 1200", "gf 5 1200" },
        { "gf 0", fw, 0, "gf 5 0", "gf err 3" },
        { "gf locked slot", fw, 0, "gf 0 900", "gf err 1" },
        { "gs", fw, 0, "gs 6", "gs 6 0" },
        { "gs write", fw, 0, "gs 6 1", "gs 6 1" },
        { "gs 2", fw, 0, "gs 6 2", "gs err 3" },
        { "gb", fw, 0, "gb 5", "gb 5 1" },
        { "gb write, level 2", fw, 2, "gb 5 0", "gb err 1" },
        { "gb write, level 3", fw, 3, "gb 5 0", "gb 5 0" },
        // set points
        { "fmax", fw, 0, "fmax", "fmax 15" },
        { "fmax 23", fw, 0, "fmax 23", "fmax 23" },
        { "fmax -5", fw, 0, "fmax -5", "fmax err 3" },
        { "fmax 1", fw, 0, "fmax 1", "fmax err 3" },
        { "fmax abc", fw, 0, "fmax abc", "fmax err 3" },
        { "fmax 1 2", fw, 0, "fmax 1 2", "fmax err 2" },
        { "foffs 0", fw, 0, "foffs 0", "foffs 0" },
        { "foffs 8", fw, 0, "foffs 8", "foffs err 3" },
        { "fv", fw, 0, "fv", "fv 50" },
        { "fv 61", fw, 0, "fv 61", "fv err 3" },
        { "outp", fw, 0, "outp", "outp 15" },
        { "outp 20", fw, 0, "outp 20", "outp 20" },
        { "outp 25", fw, 0, "outp 25", "outp err 3" },
        { "fpr", fw, 0, "fpr", "fpr 10" },
        { "fpr write, level 0", fw, 0, "fpr 31", "fpr err 1" },
        { "fpr write, level 2", fw, 2, "fpr 31", "fpr 31" },
        { "fpr 32", fw, 2, "fpr 32", "fpr err 3" },
        { "fpr below 1.5.0", QStringLiteral("1.4.9"), 2, "fpr", "fpr err 1" },
        { "lang", fw, 0, "lang", "lang 1" },
        { "lang 0", fw, 0, "lang 0", "lang 0" },
        { "lang 3", fw, 0, "lang 3", "lang err 3" },
        { "bl", fw, 0, "bl", "bl 1" },
        { "bl 0", fw, 0, "bl 0", "bl 0" },
        { "bl below 1.3.0", QStringLiteral("1.2.9"), 0, "bl", "bl err 1" },
        { "cspw, level 1", fw, 1, "cspw", "cspw err 1" },
        { "cspw, level 2", fw, 2, "cspw", "cspw 7302" },
        { "cspw write, level 0", fw, 0, "cspw 4321", "cspw err 1" },
        { "cspw write, level 1", fw, 1, "cspw 4321", "cspw 4321" },
        { "cspw 10000", fw, 1, "cspw 10000", "cspw err 3" },
        // counters and error memory
        { "bsz 0", fw, 0, "bsz 0", "bsz 0 412" },
        { "bsz 6", fw, 0, "bsz 6", "bsz 6 803500" },
        { "bsz 10", fw, 0, "bsz 10", "bsz 10 6" },
        { "bsz 19", fw, 0, "bsz 19", "bsz 19 0" },
        { "bsz 20", fw, 0, "bsz 20", "bsz 20 7200" },
        { "bsz 7", fw, 0, "bsz 7", "bsz err 3" },
        { "bsz 30", fw, 0, "bsz 30", "bsz err 3" },
        { "cbsz echoed", fw, 0, "cbsz", "cbsz" },
        { "wbsz echoed", fw, 0, "wbsz", "wbsz" },
        { "cbsz 1", fw, 0, "cbsz 1", "cbsz err 2" },
        // network
        { "ip", fw, 0, "ip", "ip 192 168 0 10" },
        { "ip write", fw, 0, "ip 10 0 0 7", "ip 10 0 0 7" },
        { "ip leading zeros", fw, 0, "ip 192 168 000 010", "ip 192 168 0 10" },
        { "ip three parts", fw, 0, "ip 192 168 0", "ip err 2" },
        { "ip 256", fw, 0, "ip 256 0 0 1", "ip err 3" },
        { "ip four blanks", fw, 0, "ip    ", "ip err 3" },
        { "nmask", fw, 0, "nmask", "nmask 255 255 255 0" },
        { "gateway", fw, 0, "gateway", "gateway 192 168 0 1" },
        { "dhcpip", fw, 0, "dhcpip", "dhcpip 0" },
        { "dhcpip 1", fw, 0, "dhcpip 1", "dhcpip 1" },
        { "copid", fw, 0, "copid", "copid 1" },
        { "copid 255", fw, 0, "copid 255", "copid 255" },
        { "copid 256", fw, 0, "copid 256", "copid err 3" },
        { "copbd 4", fw, 0, "copbd 4", "copbd 4" },
        { "copbd 5", fw, 0, "copbd 5", "copbd err 3" },
        // relay box
        { "rmerr", fw, 0, "rmerr", "rmerr 6207" },
        { "rmerr 8191", fw, 0, "rmerr 8191", "rmerr 8191" },
        { "rmerr 8192", fw, 0, "rmerr 8192", "rmerr err 3" },
        { "rlyoff 1", fw, 0, "rlyoff 1", "rlyoff 1" },
        { "rlyoff below 1.4.0", QStringLiteral("1.3.9"), 0, "rlyoff 1", "rlyoff err 1" },
        { "nrly", fw, 0, "nrly", "nrly 0" },
        { "nrly write, level 0", fw, 0, "nrly 1", "nrly err 1" },
        { "nrly write, level 2", fw, 2, "nrly 1", "nrly 1" },
        { "nrly below 1.7.0", QStringLiteral("1.6.9"), 2, "nrly", "nrly err 1" },
        // storing, login, unknown
        { "ky", fw, 0, "ky", "ky done" },
        { "kx", fw, 0, "kx", "kx done" },
        { "ky 1", fw, 0, "ky 1", "ky err 2" },
        { "pw alone", fw, 2, "pw", "Access Level 2" },
        { "unknown", fw, 0, "xyz", "xyz err 1" },
        { "keywords are case-sensitive", fw, 0, "V", "V err 1" },
        { "leading blank", fw, 0, " v", " err 1" },
        { "empty line", fw, 0, "", "" },
    };
    // `QByteArray(const char*)` stops at the first NUL, so the "empty line" row gives an empty
    // request and an empty expected reply.
    for (const Zeile& z : zeilen)
        QTest::newRow(z.name) << z.firmware << z.stufe << QByteArray(z.anfrage) << QByteArray(z.antwort);
}

// Because every row gets a fresh simulator, writes such as "gs 6 1" or "ip 10 0 0 7" cannot leak
// into later rows.
void TestZavSimulator::antwortTabelle()
{
    QFETCH(QString, firmware);
    QFETCH(int, stufe);
    QFETCH(QByteArray, anfrage);
    QFETCH(QByteArray, antwort);

    ZavSimulator sim;
    firmwareSetzen(sim, firmware);
    // Sets the level directly instead of logging in with "pw", so each row tests one request in
    // isolation.
    sim.zustand().zugriffsstufe = stufe;
    QCOMPARE(sim.antwort(anfrage), antwort);
}

// codeArt chooses which code goes after "pw", kurz chooses the short reply form "pw N" over
// "Access Level N", and stufe is the level expected afterwards.
void TestZavSimulator::zugriffsstufe_data()
{
    QTest::addColumn<QString>("codeArt");
    QTest::addColumn<bool>("kurz");
    QTest::addColumn<int>("stufe");

    QTest::newRow("log-out code") << "abmelden" << false << 0;
    QTest::newRow("device password") << "geraetepasswort" << false << 1;
    QTest::newRow("service code") << "service" << false << 2;
    QTest::newRow("maker code") << "hersteller" << false << 3;
    QTest::newRow("maker code, short reply") << "hersteller" << true << 3;
    QTest::newRow("wrong code") << "falsch" << false << 0;
    QTest::newRow("no number") << "text" << true << 0;
}

void TestZavSimulator::zugriffsstufe()
{
    QFETCH(QString, codeArt);
    QFETCH(bool, kurz);
    QFETCH(int, stufe);

    ZavSimulator sim;
    ZavSimZustand& z = sim.zustand();
    z.zugriffsantwortKurz = kurz;
    z.zugriffsstufe = 2; // so that a fall back to 0 shows
    // Used for the "falsch" row; the test relies on 1234 matching none of the simulator's codes.
    QByteArray argument = code(1234);
    if (codeArt == QLatin1String("abmelden"))
        argument = code(z.zugangscodeAbmelden);
    else if (codeArt == QLatin1String("geraetepasswort"))
        argument = code(z.einstellungen.geraetepasswort);
    else if (codeArt == QLatin1String("service"))
        argument = code(z.zugangscodeService);
    else if (codeArt == QLatin1String("hersteller"))
        argument = code(z.zugangscodeHersteller);
    else if (codeArt == QLatin1String("text"))
        argument = "abc";

    // For example, the maker code with a short reply expects "pw 3", and the "text" row sends "pw
    // abc" and expects "pw 0".
    QCOMPARE(sim.antwort("pw " + argument), (kurz ? "pw " : "Access Level ") + code(stufe));
    QCOMPARE(z.zugriffsstufe, stufe);

    // What the level opens: the password query from 2, the editable flag from 3.
    QCOMPARE(sim.antwort("cspw"), stufe >= 2 ? "cspw " + code(z.einstellungen.geraetepasswort) : QByteArray("cspw err 1"));
    // The order matters: the read on the next line sees 0 only because this write succeeded at
    // level 3. Below level 3 the write is refused and the flag still reads 1.
    QCOMPARE(sim.antwort("gb 9 0"), stufe >= 3 ? QByteArray("gb 9 0") : QByteArray("gb err 1"));
    QCOMPARE(sim.antwort("gb 9"), stufe >= 3 ? QByteArray("gb 9 0") : QByteArray("gb 9 1"));
}

// After the password changes at level 1, the old password only reaches level 0 and the new one
// reaches level 1.
void TestZavSimulator::geraetepasswortAendern()
{
    ZavSimulator sim;
    ZavSimZustand& z = sim.zustand();
    const QByteArray alt = code(z.einstellungen.geraetepasswort);

    QCOMPARE(sim.antwort("pw " + alt), QByteArray("Access Level 1"));
    QCOMPARE(sim.antwort("cspw 4321"), QByteArray("cspw 4321"));
    QCOMPARE(sim.antwort("pw " + alt), QByteArray("Access Level 0"));
    QCOMPARE(sim.antwort("pw 4321"), QByteArray("Access Level 1"));

    // A regulator whose firmware does not know the password query.
    z.kenntGeraetepasswortAbfrage = false;
    // With the query unknown to the firmware, "cspw" fails even at service level 2, where it would
    // otherwise succeed.
    QCOMPARE(sim.antwort("pw " + code(z.zugangscodeService)), QByteArray("Access Level 2"));
    QCOMPARE(sim.antwort("cspw"), QByteArray("cspw err 1"));
}

// Masking replaces everything after a "pw" or "cspw" keyword with "***", keeps a leading blank,
// and leaves alone a bare query, an error reply, a level reply and a keyword that only starts with
// "pw".
void TestZavSimulator::protokollMaskiert_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QByteArray>("gezeigt");

    QTest::newRow("login") << QByteArray("pw 1234") << QByteArray("pw ***");
    QTest::newRow("password write") << QByteArray("cspw 4321") << QByteArray("cspw ***");
    QTest::newRow("password reply") << QByteArray("cspw 9876") << QByteArray("cspw ***");
    QTest::newRow("login with extra parts") << QByteArray("pw 4444 7") << QByteArray("pw ***");
    QTest::newRow("leading blank") << QByteArray(" pw 5555") << QByteArray(" pw ***");
    QTest::newRow("password query") << QByteArray("cspw") << QByteArray("cspw");
    QTest::newRow("error reply") << QByteArray("cspw err 1") << QByteArray("cspw err 1");
    QTest::newRow("level reply") << QByteArray("Access Level 2") << QByteArray("Access Level 2");
    QTest::newRow("other keyword") << QByteArray("pwx 12") << QByteArray("pwx 12");
}

void TestZavSimulator::protokollMaskiert()
{
    QFETCH(QByteArray, zeile);
    QFETCH(QByteArray, gezeigt);

    // First checks the static helper, then checks that both the `anfrageEmpfangen` signal and the
    // log show the masked text rather than the raw line.
    QCOMPARE(ZavSimulator::maskiert(zeile), gezeigt);

    ZavSimulator sim;
    QSignalSpy spy(&sim, &ZavSimulator::anfrageEmpfangen);
    sim.zeileEmpfangen(zeile);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString::fromLatin1(gezeigt));
    QCOMPARE(sim.protokoll().size(), 1);
    // Each log entry is a time stamp "hh:mm:ss.zzz", one blank, and then the masked line.
    const QRegularExpression form(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d (.*)$"));
    const QRegularExpressionMatch m = form.match(sim.protokoll().at(0));
    QVERIFY2(m.hasMatch(), qPrintable(sim.protokoll().at(0)));
    QCOMPARE(m.captured(1), QString::fromLatin1(gezeigt));
}

// A silent simulator still logs the request but neither answers nor applies it; "fmax 20" leaves
// the base flow at its default of 15.
void TestZavSimulator::stumm()
{
    ZavSimulator sim;
    QList<QByteArray> gesendet;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray& z) { gesendet << z; });

    sim.setStumm(true);
    sim.zeileEmpfangen("fmax 20");
    // Gives any reply that might be delayed a chance to show up before the test asserts silence.
    QTest::qWait(20);
    QVERIFY(gesendet.isEmpty());
    QCOMPARE(sim.protokoll().size(), 1);
    QCOMPARE(sim.zustand().einstellungen.basisfluss, 15); // a silent regulator does nothing

    sim.setStumm(false);
    sim.zeileEmpfangen("v");
    // Compared without waiting: with no delay set, the reply is emitted inside `zeileEmpfangen`
    // itself.
    QCOMPARE(gesendet, QList<QByteArray>({ "v A.1.9.0" }));
}

// With a delay, replies are queued and sent later in the order their requests came.
void TestZavSimulator::verzoegerung()
{
    ZavSimulator sim;
    QList<QByteArray> gesendet;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray& z) { gesendet << z; });

    sim.setVerzoegerungMs(100);
    sim.zeileEmpfangen("v");
    sim.zeileEmpfangen("ksn");
    QVERIFY(gesendet.isEmpty()); // never on the spot
    QTRY_COMPARE_WITH_TIMEOUT(gesendet, QList<QByteArray>({ "v A.1.9.0", "ksn 34567" }), 10000);

    // Replies already queued keep their order when the delay is shortened.
    gesendet.clear();
    sim.zeileEmpfangen("v");
    // Setting the delay to 0 while "v" is still queued must not let "ksn" overtake it, so even
    // this undelayed reply is not sent on the spot.
    sim.setVerzoegerungMs(0);
    sim.zeileEmpfangen("ksn");
    QVERIFY(gesendet.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(gesendet, QList<QByteArray>({ "v A.1.9.0", "ksn 34567" }), 10000);
}

// n is how many identical copies of a request the simulator ignores before it answers. With n = 3,
// three "fmax" lines go unanswered and the fourth gets one reply.
void TestZavSimulator::antwortNachWiederholungen_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0: every copy") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("3: the program's last resend") << 3;
}

void TestZavSimulator::antwortNachWiederholungen()
{
    QFETCH(int, n);
    ZavSimulator sim;
    int gesendet = 0;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray&) { ++gesendet; });
    sim.setAntwortNachWiederholungen(n);

    for (int kopie = 1; kopie <= n; ++kopie) {
        sim.zeileEmpfangen("fmax");
        QCOMPARE(gesendet, 0);
    }
    sim.zeileEmpfangen("fmax");
    QCOMPARE(gesendet, 1);

    // After an answer the same text is a new request and again needs its resends.
    sim.zeileEmpfangen("fmax");
    QCOMPARE(gesendet, n == 0 ? 2 : 1);

    // Another request in between starts the count afresh.
    if (n > 0) {
        // "v" is itself an unanswered first copy, and it resets the count for "fmax", so the n
        // following copies still get no reply.
        sim.zeileEmpfangen("v");
        for (int kopie = 1; kopie <= n; ++kopie)
            sim.zeileEmpfangen("fmax");
        QCOMPARE(gesendet, 1);
    }
}

void TestZavSimulator::muell_data()
{
    QTest::addColumn<bool>("statt");
    QTest::newRow("before the answer") << false;
    QTest::newRow("instead of the answer") << true;
}

// `setMuell(true, statt)` puts one garbage line before the real reply, or in its place when statt
// is true.
void TestZavSimulator::muell()
{
    QFETCH(bool, statt);
    ZavSimulator sim;
    QList<QByteArray> gesendet;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray& z) { gesendet << z; });
    sim.setMuell(true, statt);

    // Lists the keywords plus words that begin reply lines ("Access", "Start",
    // "Autokalibrierung"), so that garbage can never look like a valid line.
    const QStringList schluesselwoerter = QStringLiteral(
        "ky kx Access pw cspw on variante bm bl iv ii sf akalib fkalib Start Autokalibrierung sys ga gs gb gn "
        "gf fmax fpr lang fv v kpn ksn kdt gsn bsz foffs outp copid copbd ip nmask gateway dhcpip rmerr "
        "rlyoff nrly cbsz wbsz").split(QLatin1Char(' '));
    // Four rounds, in case the garbage differs from one request to the next.
    for (int i = 0; i < 4; ++i) {
        gesendet.clear();
        sim.zeileEmpfangen("fmax 20");
        QCOMPARE(gesendet.size(), statt ? 1 : 2);
        const QByteArray muell = gesendet.at(0);
        QVERIFY(!muell.contains(" err "));
        QVERIFY(!schluesselwoerter.contains(QString::fromLatin1(muell.split(' ').at(0))));
        if (!statt)
            QCOMPARE(gesendet.at(1), QByteArray("fmax 20"));
    }
    // Even when the reply is replaced by garbage, the write still takes effect, so the base flow
    // ends at 20.
    QCOMPARE(sim.zustand().einstellungen.basisfluss, 20);
}

void TestZavSimulator::fehlerAntwort_data()
{
    QTest::addColumn<int>("fehler");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// A forced error replaces every reply, including the reply to "reset", which normally has none,
// and the write is not applied.
void TestZavSimulator::fehlerAntwort()
{
    QFETCH(int, fehler);
    ZavSimulator sim;
    QList<QByteArray> gesendet;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray& z) { gesendet << z; });

    sim.setFehlerAntwort(fehler);
    sim.zeileEmpfangen("fmax 20");
    sim.zeileEmpfangen("reset");
    QCOMPARE(gesendet, QList<QByteArray>({ "fmax err " + code(fehler), "reset err " + code(fehler) }));
    QCOMPARE(sim.zustand().einstellungen.basisfluss, 15);

    // A value of 0 turns the forced error off again.
    sim.setFehlerAntwort(0);
    sim.zeileEmpfangen("fmax 20");
    QCOMPARE(gesendet.last(), QByteArray("fmax 20"));
}

// Covers a restart after changes: "ky" and "kx" keep the new base flow, while "wbsz" keeps only
// the counters that "cbsz" cleared, so betriebszaehler[6] drops from 803500 to 0.
void TestZavSimulator::neustartVerwirftUngespeichertes_data()
{
    QTest::addColumn<QByteArray>("speichern");
    QTest::addColumn<int>("basisfluss");
    QTest::addColumn<quint32>("gasliter");

    QTest::newRow("nothing stored") << QByteArray() << 15 << quint32(803500);
    QTest::newRow("ky") << QByteArray("ky") << 20 << quint32(803500);
    QTest::newRow("kx") << QByteArray("kx") << 20 << quint32(803500);
    QTest::newRow("wbsz stores counters only") << QByteArray("wbsz") << 15 << quint32(0);
}

void TestZavSimulator::neustartVerwirftUngespeichertes()
{
    QFETCH(QByteArray, speichern);
    QFETCH(int, basisfluss);
    QFETCH(quint32, gasliter);

    ZavSimulator sim;
    // A restart duration of 0 lets "reset" finish inside `zeileEmpfangen`, so the state can be
    // checked right after.
    sim.setNeustartDauerMs(0);
    ZavSimZustand& z = sim.zustand();
    // Logs in at service level first, so that the restart visibly drops the access level back to
    // 0.
    sim.antwort("pw " + code(z.zugangscodeService));
    sim.antwort("fmax 20");
    sim.antwort("cbsz");
    QVERIFY(z.aenderungenUngespeichert);
    if (!speichern.isEmpty())
        sim.antwort(speichern);
    // Switches off so that the restart can be seen switching the regulator back on.
    sim.antwort("on 0");

    sim.zeileEmpfangen("reset");
    QCOMPARE(z.einstellungen.basisfluss, basisfluss);
    QCOMPARE(z.betriebszaehler[6], gasliter);
    QVERIFY(!z.aenderungenUngespeichert);
    QCOMPARE(z.zugriffsstufe, 0);
    QVERIFY(z.eingeschaltet);
    // In the "wbsz" row the stored, cleared counter gives 0 + 1 = 1; the other rows give 412 + 1 =
    // 413.
    QCOMPARE(z.betriebszaehler[0], (gasliter == 0 ? 0u : 412u) + 1u); // one more power cycle
}

// Within the restart duration, requests get no reply but are still logged; a reply that was queued
// before the reset is dropped.
void TestZavSimulator::neustartMachtTaub()
{
    ZavSimulator sim;
    QList<QByteArray> gesendet;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray& z) { gesendet << z; });
    sim.setVerzoegerungMs(50);
    sim.zeileEmpfangen("v"); // still queued when the restart comes: lost with it
    sim.setVerzoegerungMs(0);
    sim.setNeustartDauerMs(1000);
    sim.zeileEmpfangen("reset");
    sim.zeileEmpfangen("v");
    QVERIFY(gesendet.isEmpty());

    // Ask the way the program does, until the regulator is back.
    QElapsedTimer uhr;
    uhr.start();
    // Sends one request per 20 ms and stops at the first reply, so exactly one answer is expected
    // once the 1000 ms restart is over.
    while (gesendet.isEmpty() && uhr.elapsed() < 10000) {
        sim.zeileEmpfangen("v");
        QTest::qWait(20);
    }
    QCOMPARE(gesendet, QList<QByteArray>({ "v A.1.9.0" }));
    QVERIFY(sim.protokoll().size() > 3); // the deaf period's requests are logged all the same
}

void TestZavSimulator::justage_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QByteArray>("startzeile");

    QTest::newRow("automatic, success") << QByteArray("akalib") << 200 << QByteArray("Start Auto Kalibrierung");
    QTest::newRow("fast, success") << QByteArray("fkalib") << 200 << QByteArray("Start Schnell Kalibrierung");
    QTest::newRow("fast, failure 203") << QByteArray("fkalib") << 203 << QByteArray("Start Schnell Kalibrierung");
}

// Starting with "X 0 1" gets an immediate "X 0 0". After the start delay a start line follows, and
// after the run a six-word end line. A later query "X 0" reports the result once and then 0.
void TestZavSimulator::justage()
{
    QFETCH(QByteArray, befehl);
    QFETCH(int, ergebnis);
    QFETCH(QByteArray, startzeile);

    ZavSimulator sim;
    sim.zustand().justageErgebnis = ergebnis;
    // Short timings keep the whole run within the test's timeout.
    sim.zustand().justageStartVerzoegerungMs = 10;
    sim.zustand().justageDauerMs = 10;
    QList<QByteArray> gesendet;
    connect(&sim, &ZavSimulator::zeileGesendet, this, [&](const QByteArray& z) { gesendet << z; });

    sim.zeileEmpfangen(befehl + " 0 1");
    QCOMPARE(gesendet, QList<QByteArray>({ befehl + " 0 0" }));
    QTRY_COMPARE_WITH_TIMEOUT(gesendet.size(), 3, 10000);
    QCOMPARE(gesendet.at(1), startzeile);
    const QList<QByteArray> ende = gesendet.at(2).split(' ');
    QCOMPARE(ende.size(), 6);
    QCOMPARE(ende.at(0), QByteArray("Autokalibrierung"));
    QCOMPARE(ende.at(4), QByteArray("erfolgreich"));
    QCOMPARE(ende.at(5), QByteArray("beendet"));

    QCOMPARE(sim.antwort(befehl + " 0"), befehl + " 0 " + code(ergebnis));
    QCOMPARE(sim.antwort(befehl + " 0"), befehl + " 0 0"); // nothing left to report

    // Ended before it finished: no result and no further lines.
    gesendet.clear();
    // With a one-minute run, only the acknowledgement and the start line arrive; the "X 0" that
    // follows ends the run, and it reports 0 because there is no result yet.
    sim.zustand().justageDauerMs = 60000;
    sim.zeileEmpfangen(befehl + " 0 1");
    QTRY_COMPARE_WITH_TIMEOUT(gesendet.size(), 2, 10000);
    QCOMPARE(sim.antwort(befehl + " 0"), befehl + " 0 0");
}

// Each `driftSchritt` call counts as one second: after 60 steps the error-memory age grows by 60
// and counters 2 and 4 grow by 60.
void TestZavSimulator::drift()
{
    ZavSimulator sim;
    ZavSimZustand& z = sim.zustand();
    ZavSimMesswerte m;
    m.durchflussZehntel = 120;
    sim.setMesswerte(m);
    const auto zaehler = z.betriebszaehler;
    const qint64 alter = z.fehlerspeicher[0].alterSekunden;

    for (int s = 0; s < 60; ++s) {
        sim.driftSchritt();
        // Drift keeps the values near their base: flow within ±3 tenths of 120, and voltage within
        // ±2 tenths of the default 240.
        QVERIFY(qAbs(z.messwerte.durchflussZehntel - 120) <= 3);
        QVERIFY(qAbs(z.messwerte.spannungZehntelV - 240) <= 2);
    }
    QCOMPARE(z.betriebszaehler[2], zaehler[2] + 60); // normal voltage
    QCOMPARE(z.betriebszaehler[4], zaehler[4] + 60); // flow control
    QCOMPARE(z.betriebszaehler[5], zaehler[5]);
    const quint32 liter = z.betriebszaehler[6] - zaehler[6];
    // 120 tenths means 12 l/min, so 60 one-second steps give about 12 l; 11 is also accepted to
    // allow for drift and rounding.
    QVERIFY2(liter >= 11 && liter <= 12, qPrintable(QString::number(liter))); // 12 l/min for a minute
    QCOMPARE(z.fehlerspeicher[0].alterSekunden, alter + 60);
    QCOMPARE(z.fehlerspeicher[5].alterSekunden, qint64(0)); // empty entries do not age

    // When switched off, counter 4 stops and the readings "iv 4" and "ii 1" drop to 0.
    sim.antwort("on 0");
    for (int s = 0; s < 10; ++s)
        sim.driftSchritt();
    QCOMPARE(z.betriebszaehler[4], zaehler[4] + 60);
    QCOMPARE(sim.antwort("iv 4"), QByteArray("iv 4 0"));
    QCOMPARE(sim.antwort("ii 1"), QByteArray("ii 1 0"));

    // During a calibration the fine flow follows the set point.
    sim.antwort("on 1");
    // The fine flow is the set point plus this offset: 2000 - 7 = 1993.
    z.feinflussAbweichung = -7;
    sim.antwort("sf 0 2000");
    QCOMPARE(sim.antwort("ii 1"), QByteArray("ii 1 1993"));
}

// Pieces are fed in order. Each finished line comes out without its terminator, and an unfinished
// tail stays in `rest()`.
void TestZavSimulator::zeilenpuffer_data()
{
    QTest::addColumn<QList<QByteArray>>("stuecke");
    QTest::addColumn<QList<QByteArray>>("zeilen");
    QTest::addColumn<QByteArray>("rest");

    QTest::newRow("CR") << QList<QByteArray>({ "v\rksn\r" }) << QList<QByteArray>({ "v", "ksn" }) << QByteArray();
    QTest::newRow("split across reads") << QList<QByteArray>({ "f", "max 2", "0\r", "on" })
                                        << QList<QByteArray>({ "fmax 20" }) << QByteArray("on");
    QTest::newRow("LF and CR LF from a terminal") << QList<QByteArray>({ "v\n", "ksn\r\n\r\n" })
                                                  << QList<QByteArray>({ "v", "ksn" }) << QByteArray();
    // A line longer than the limit is dropped together with its continuation "yz" up to the next
    // CR; only "v" after it comes through.
    QTest::newRow("overlong line dropped")
        << QList<QByteArray>({ QByteArray(ZavZeilenpuffer::MaxZeilenlaenge + 10, 'x'), "yz\rv\r" })
        << QList<QByteArray>({ "v" }) << QByteArray();
}

void TestZavSimulator::zeilenpuffer()
{
    QFETCH(QList<QByteArray>, stuecke);
    QFETCH(QList<QByteArray>, zeilen);
    QFETCH(QByteArray, rest);

    ZavZeilenpuffer puffer;
    QList<QByteArray> ergebnis;
    for (const QByteArray& s : stuecke)
        ergebnis += puffer.hinzufuegen(s);
    QCOMPARE(ergebnis, zeilen);
    QCOMPARE(puffer.rest(), rest);
}

// `startePty` fills in a device path under /dev/ that a serial port can open like real hardware.
void TestZavSimulator::ptyRundreise()
{
    ZavSimulator sim;
    QString pfad;
    QVERIFY(sim.startePty(&pfad));
    QVERIFY(pfad.startsWith(QLatin1String("/dev/")));

    QByteArray puffer;
    {
        QSerialPort port(pfad);
        port.setBaudRate(115200);
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
        port.write("v\r");
        QCOMPARE(zeileHolen(port, puffer), QByteArray("v A.1.9.0\r\n"));
        port.write("pw " + code(sim.zustand().zugangscodeService) + "\r");
        QCOMPARE(zeileHolen(port, puffer), QByteArray("Access Level 2\r\n"));
        QCOMPARE(sim.zustand().zugriffsstufe, 2);
        // A request split across two writes 20 ms apart is still joined into one line.
        port.write("ks");
        QTest::qWait(20);
        port.write("n\r");
        QCOMPARE(zeileHolen(port, puffer), QByteArray("ksn 34567\r\n"));
        // The text after the first blank of the log entry, i.e. after the time stamp, is the
        // joined request.
        QCOMPARE(sim.protokoll().last().section(QLatin1Char(' '), 1), QStringLiteral("ksn"));
    }

    // The program closes and reopens its port: the pair is still there.
    {
        QSerialPort port(pfad);
        port.setBaudRate(115200);
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
        puffer.clear();
        port.write("fmax\r");
        QCOMPARE(zeileHolen(port, puffer), QByteArray("fmax 15\r\n"));
    }

    QSignalSpy geschlossen(&sim, &ZavSimulator::ptyGeschlossen);
    // Closing the link emits `ptyGeschlossen` once, clears the path and removes the device node.
    sim.verbindungTrennen();
    QCOMPARE(geschlossen.size(), 1);
    QVERIFY(sim.ptyPfad().isEmpty());
    QVERIFY(!QFileInfo::exists(pfad));
}

void TestZavSimulator::tcpRundreise()
{
    ZavSimulator sim;
    // Port 0 lets the system pick a free port, which `tcpPort()` then reports.
    QVERIFY(sim.starteTcp(0));
    const quint16 port = sim.tcpPort();
    QVERIFY(port != 0);

    QTcpSocket erster;
    erster.connectToHost(QHostAddress::LocalHost, port);
    QTRY_VERIFY_WITH_TIMEOUT(sim.tcpClientVerbunden(), 10000);
    QByteArray puffer;
    erster.write("fmax\r");
    QCOMPARE(zeileHolen(erster, puffer), QByteArray("fmax 15\r\n"));
    // In CR-only mode replies end in "\r", so the helper is told to wait for that terminator.
    sim.setTcpNurCr(true);
    erster.write("v\r");
    QCOMPARE(zeileHolen(erster, puffer, "\r"), QByteArray("v A.1.9.0\r"));
    sim.setTcpNurCr(false);

    // One client at a time: a new one replaces the old.
    QTcpSocket zweiter;
    zweiter.connectToHost(QHostAddress::LocalHost, port);
    QTRY_COMPARE_WITH_TIMEOUT(erster.state(), QAbstractSocket::UnconnectedState, 10000);
    QByteArray puffer2;
    zweiter.write("ksn\r");
    QCOMPARE(zeileHolen(zweiter, puffer2), QByteArray("ksn 34567\r\n"));

    // Dropping the link closes the client; the server takes the next one.
    sim.verbindungTrennen();
    QTRY_COMPARE_WITH_TIMEOUT(zweiter.state(), QAbstractSocket::UnconnectedState, 10000);
    QVERIFY(!sim.tcpClientVerbunden());

    // A restart drops the client as a rebooting regulator would.
    QTcpSocket dritter;
    dritter.connectToHost(QHostAddress::LocalHost, port);
    QTRY_VERIFY_WITH_TIMEOUT(sim.tcpClientVerbunden(), 10000);
    dritter.write("reset\r");
    QTRY_COMPARE_WITH_TIMEOUT(dritter.state(), QAbstractSocket::UnconnectedState, 10000);
}

void TestZavSimulator::werkzeug()
{
    // Expects the tool in a sim/ directory next to the test binary, and skips the test when it is
    // not there.
    const QString programm = QCoreApplication::applicationDirPath() + QStringLiteral("/sim/zav_sim");
    if (!QFileInfo(programm).isExecutable())
        QSKIP("zav_sim is not built");

    QProcess sim;
    sim.start(programm, { QStringLiteral("--tcp"), QStringLiteral("--port"), QStringLiteral("0"),
                          QStringLiteral("--basic"), QStringLiteral("--firmware"), QStringLiteral("1.4.0"),
                          QStringLiteral("--steady"), QStringLiteral("--log") });
    QVERIFY(sim.waitForStarted(10000));
    QByteArray ausgabe;
    QByteArray fehlerausgabe;
    QElapsedTimer uhr;
    uhr.start();
    while (!ausgabe.contains('\n') && uhr.elapsed() < 10000) {
        QTest::qWait(10);
        ausgabe += sim.readAllStandardOutput();
    }
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^TCP 127\\.0\\.0\\.1:(\\d+)\n$")).match(QString::fromLatin1(ausgabe));
    QVERIFY2(m.hasMatch(), ausgabe.constData());

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(m.captured(1).toUInt()));
    QVERIFY(client.waitForConnected(10000));
    QByteArray puffer;
    // Codes come from default-constructed state and settings, assuming the tool starts with the
    // same defaults.
    const QByteArray service = code(ZavSimZustand().zugangscodeService);
    const QByteArray passwort = code(ZavSimEinstellungen().geraetepasswort);
    client.write("v\r");
    // "--firmware 1.4.0" shows in the version reply, and "--basic" shows as "variante 0".
    QCOMPARE(zeileHolen(client, puffer), QByteArray("v A.1.4.0\r\n"));
    client.write("variante\r");
    QCOMPARE(zeileHolen(client, puffer), QByteArray("variante 0\r\n"));
    client.write("pw " + service + "\r");
    QCOMPARE(zeileHolen(client, puffer), QByteArray("Access Level 2\r\n"));
    client.write("cspw\r");
    QCOMPARE(zeileHolen(client, puffer), "cspw " + passwort + "\r\n");

    // A behaviour command on stdin.
    sim.write("error 2\n");
    uhr.restart();
    while (!fehlerausgabe.contains("\nok\n") && uhr.elapsed() < 10000) {
        QTest::qWait(10);
        fehlerausgabe += sim.readAllStandardError();
    }
    client.write("fmax\r");
    QCOMPARE(zeileHolen(client, puffer), QByteArray("fmax err 2\r\n"));

    sim.terminate();
    QVERIFY(sim.waitForFinished(10000));
    fehlerausgabe += sim.readAllStandardError();
    // Its stderr log marks requests with " > " and replies with " < ", and masks secrets in both;
    // the raw codes must never appear.
    QVERIFY(fehlerausgabe.contains(" > pw ***\n"));
    QVERIFY(fehlerausgabe.contains(" < cspw ***\n"));
    QVERIFY(!fehlerausgabe.contains(service));
    QVERIFY(!fehlerausgabe.contains(passwort));
}

// Provides a QCoreApplication without GUI, whose event loop the waits, timers and sockets in these
// tests need.
QTEST_GUILESS_MAIN(TestZavSimulator)
#include "tst_zavsimulator.moc"
