#include <QDir>
#include <QFile>
#include <QFuture>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Sanitizer.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "zav/monitoring/ZAVLogLeser.h"

#include "zav/monitoring/Adressraumgrenze.h"

// Hostile files given to the log reader: sizes no log has (a sparse file of gigabytes), more rows
// than memory holds, and names that are no regular file. Each is refused; none ends the program
// or keeps the reader waiting.

namespace {

const QByteArray Kopf = "Software;1.0.0\r\nFirmware;A.1.9.0\r\nmetric\r\n"
                        "Timestamp [ms];Current [A];Gas flow [l/min];Incoming pressure [bar]\r\n";
constexpr int KopfZeilen = 4;
constexpr qint64 GiB = qint64(1) << 30;
constexpr qint64 MiB = qint64(1) << 20;

// The header, then nothing but a hole up to the given size.
bool DuenneDatei(const QString& pfad, qint64 groesse)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(Kopf) == Kopf.size() && f.resize(groesse);
}

// Waits for a read that runs on another thread. A read stuck in opening a FIFO is let go at the
// end (a writer opens and closes the FIFO), so a failing case never hangs the suite.
class Lesen
{
public:
    Lesen(const QString& pfad, const QString& fifo = QString())
        : m_fifo(fifo)
        , m_f(QtConcurrent::run([pfad] { return ZAVLogLesen(pfad, ZAVLogOptionen()); }))
    {
    }
    ~Lesen()
    {
        if (!m_f.isFinished() && !m_fifo.isEmpty()) {
            const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        m_f.waitForFinished();
    }
    bool Fertig() const { return m_f.isFinished(); }
    ZAVLogErgebnis Ergebnis() { return m_f.result(); }

private:
    QString m_fifo;
    QFuture<ZAVLogErgebnis> m_f;
};

} // namespace

class TestZAVLogDateien : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY(ProgrammspracheLaden(LocaleDeutsch));
    }

    // A valid header, then a hole of gigabytes: the reader reserves what a long recording needs, not
    // what the file's size suggests, and refuses the first line that is no log line. With the
    // process held to 1 GiB more than it maps, a reserve after the file's size would fail.
    void riesigeDuenneDatei_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::newRow("8 GiB") << 8 * GiB;
        QTest::newRow("64 GiB") << 64 * GiB;
        QTest::newRow("1 TiB") << 1024 * GiB;
    }

    void riesigeDuenneDatei()
    {
        QFETCH(qint64, groesse);
        const QString pfad = ordner.filePath(QStringLiteral("riesig.csv"));
        QVERIFY(DuenneDatei(pfad, groesse));
        QCOMPARE(QFileInfo(pfad).size(), groesse);
        ZAVLogErgebnis e;
        {
            Adressraumgrenze grenze(GiB);
            QVERIFY(grenze.Gesetzt());
            e = ZAVLogLesen(pfad, ZAVLogOptionen());
        }
        QFile::remove(pfad);
        QVERIFY(!e.Ok);
        QCOMPARE(e.Fehler, ZAVLogFehler::ZeileZuLang);
        QCOMPARE(e.FehlerZeile, qint64(KopfZeilen + 1));
        QCOMPARE(e.Daten.Anzahl(), std::size_t(0));
    }

    // More rows than the memory left can hold: the allocation failure becomes the refusal "Die
    // Datei ist zu groß." instead of an exception that ends the program. Ten million short rows
    // need some 200 MB as rows; the process may map only 128 MB more.
    void speicherReichtNicht_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("two threads") << 2;
    }

    void speicherReichtNicht()
    {
        if (KTS_MIT_SANITIZER)
            QSKIP("an address-space cap makes AddressSanitizer hang");
        QFETCH(int, threads);
        const QString pfad = ordner.filePath(QStringLiteral("viele.csv"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(Kopf) == Kopf.size());
            QByteArray block;
            for (int i = 0; i < 1000000; ++i)
                block += "0;1;2;3\n";
            for (int i = 0; i < 10; ++i)
                QVERIFY(f.write(block) == block.size());
        }
        ZAVLogOptionen o;
        o.Threads = threads;
        ZAVLogErgebnis e;
        {
            Adressraumgrenze grenze(128 * MiB);
            QVERIFY(grenze.Gesetzt());
            e = ZAVLogLesen(pfad, o);
        }
        QFile::remove(pfad);
        QVERIFY(!e.Ok);
        QCOMPARE(e.Fehler, ZAVLogFehler::ZuGross);
        QCOMPARE(e.Daten.Anzahl(), std::size_t(0));
        QCOMPARE(ZAVLogFehlerText(e), QStringLiteral("Die Datei ist zu groß."));

        // Without the cap the same reader reads it whole.
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(Kopf + "0;1;2;3\n1000;1;2;3\n") > 0);
        f.close();
        const ZAVLogErgebnis klein = ZAVLogLesen(pfad, o);
        QVERIFY(klein.Ok);
        QCOMPARE(klein.Daten.Anzahl(), std::size_t(2));
    }

    // Only regular files are read: a FIFO (whose opening would wait for a writer), a device, a
    // folder, also behind a link, are refused at once as unreadable. A link to a log is a log.
    void keineRegulaereDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link fifo";
        QTest::newRow("folder") << "ordner";
        QTest::newRow("device") << "geraet";
        QTest::newRow("link to a device") << "link geraet";
        QTest::newRow("link to a log") << "link log";
    }

    void keineRegulaereDatei()
    {
        QFETCH(QString, art);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("rohr.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString log = dir.filePath(QStringLiteral("log.csv"));
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(Kopf + "0;150;12;3\n");
        }
        QString pfad;
        if (art == QLatin1String("fifo")) {
            pfad = fifo;
        } else if (art == QLatin1String("ordner")) {
            pfad = dir.filePath(QStringLiteral("ordner.csv"));
            QVERIFY(QDir().mkdir(pfad));
        } else if (art == QLatin1String("geraet")) {
            pfad = QStringLiteral("/dev/null");
        } else {
            pfad = dir.filePath(QStringLiteral("verweis.csv"));
            const QString ziel = art.endsWith(QLatin1String("fifo"))     ? fifo
                                 : art.endsWith(QLatin1String("geraet")) ? QStringLiteral("/dev/null")
                                                                         : log;
            QVERIFY(QFile::link(ziel, pfad));
        }

        Lesen lesen(pfad, fifo);
        QTRY_VERIFY_WITH_TIMEOUT(lesen.Fertig(), 20000);
        const ZAVLogErgebnis e = lesen.Ergebnis();
        if (art == QLatin1String("link log")) {
            QVERIFY(e.Ok);
            QCOMPARE(e.Daten.Anzahl(), std::size_t(1));
            return;
        }
        QVERIFY(!e.Ok);
        QCOMPARE(e.Fehler, ZAVLogFehler::NichtLesbar);
        QCOMPARE(ZAVLogFehlerText(e), Texte("LabelLogdateiNichtLesbar"));
    }
};

QTEST_MAIN(TestZAVLogDateien)
#include "tst_zavlogdateien.moc"
