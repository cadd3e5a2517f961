/*
 * Runs one external tool per Starten as a child QProcess, whose merged output Lesen splits into
 * lines; each line is added to the log and the output list and emitted as ZeileErhalten. Two
 * single-shot timers bound the run: m_grenze terminates the tool at the limit and arms
 * m_gnadenfrist, which kills it if it is still there. Abschliessen records the first end that
 * arrives, whether from finished, a failed start or OhneToolBeenden. m_laeuft stays true until the
 * queued Beendet, so Starten refuses a new run until then.
 */
#include "zav/service/ZAVFlashlauf.h"

#include "zav/service/ZAVUpdateRegeln.h"

int TZAVFlashlauf::SekundeMs = 1000;

TZAVFlashlauf::TZAVFlashlauf(QObject* parent)
    : QObject(parent)
{
    m_grenze.setSingleShot(true);
    m_gnadenfrist.setSingleShot(true);
    // A coarse timer may end the tool's time up to 5 % early.
    m_grenze.setTimerType(Qt::PreciseTimer);
    m_gnadenfrist.setTimerType(Qt::PreciseTimer);
    // Setting the flag lets the later finished report Zeitueberschreitung. With grenzeSekunden 10
    // and SekundeMs 1000, terminate comes at 10000 ms and kill at 13000 ms.
    connect(&m_grenze, &QTimer::timeout, this, [this] {
        m_zeitUeberschritten = true;
        m_protokoll.append(QStringLiteral("-- run limit reached, tool terminated"));
        m_prozess->terminate();
        m_gnadenfrist.start(GnadenfristSekunden * SekundeMs);
    });
    connect(&m_gnadenfrist, &QTimer::timeout, this, [this] {
        m_protokoll.append(QStringLiteral("-- tool did not end, killed"));
        m_prozess->kill();
    });
}

TZAVFlashlauf::~TZAVFlashlauf()
{
    // Disconnecting first means the finished of this kill cannot reach a half-destroyed object.
    if (m_prozess && m_prozess->state() != QProcess::NotRunning) {
        m_prozess->disconnect(this);
        m_prozess->kill();
        m_prozess->waitForFinished(5000);
    }
}

bool TZAVFlashlauf::Starten(const QString& programm, const QStringList& argumente, int grenzeSekunden)
{
    if (m_laeuft)
        return false;
    m_laeuft = true;
    m_ende = Ende::Keins;
    m_zeitUeberschritten = false;
    m_rest.clear();
    m_ausgabe.clear();
    // Log and output are reset per run, so Protokoll always holds only the latest run.
    m_protokoll = QStringList(ZAVUpdateRegeln::Befehlszeile(programm, argumente));

    // A fresh process per run: no signal of an earlier run can reach this one.
    if (m_prozess) {
        m_prozess->disconnect(this);
        m_prozess->deleteLater();
    }
    m_prozess = new QProcess(this);
    m_prozess->setProcessChannelMode(QProcess::MergedChannels);
    m_prozess->setInputChannelMode(QProcess::ManagedInputChannel);
    connect(m_prozess, &QProcess::readyReadStandardOutput, this, [this] { Lesen(false); });
    // Stopping both timers keeps a late kill off an ended tool; auchRest flushes a last line
    // without newline.
    connect(m_prozess, &QProcess::finished, this, [this] {
        m_grenze.stop();
        m_gnadenfrist.stop();
        Lesen(true);
        Abschliessen(m_zeitUeberschritten ? Ende::Zeitueberschreitung : Ende::Beendet);
    });
    connect(m_prozess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError fehler) {
        // A failed start emits no finished, so only here does such a run end; other errors are
        // left to finished.
        if (fehler != QProcess::FailedToStart)
            return;
        m_protokoll.append(QStringLiteral("-- tool could not be started: ") + m_prozess->errorString());
        Abschliessen(Ende::NichtGestartet);
    });
    m_prozess->setProgram(programm);
    m_prozess->setArguments(argumente);
    // A limit of zero or less runs the tool unbounded.
    if (grenzeSekunden > 0)
        m_grenze.start(grenzeSekunden * SekundeMs);
    m_prozess->start(QIODevice::ReadOnly);
    // The tool sees end of input at once, so it cannot block waiting for stdin.
    m_prozess->closeWriteChannel();
    return true;
}

void TZAVFlashlauf::OhneToolBeenden(const QString& grund)
{
    if (m_laeuft)
        return;
    // Set so that the guard in Abschliessen lets this end through.
    m_laeuft = true;
    m_ende = Ende::Keins;
    m_ausgabe.clear();
    m_protokoll = QStringList(QStringLiteral("-- ") + grund);
    Abschliessen(Ende::NichtGestartet);
}

void TZAVFlashlauf::Lesen(bool auchRest)
{
    m_rest += m_prozess->readAllStandardOutput();
    int ende;
    // Bytes after the last newline stay in m_rest for the next chunk: "ab\ncd" emits "ab" and
    // keeps "cd".
    while ((ende = m_rest.indexOf('\n')) >= 0) {
        QString zeile = QString::fromLocal8Bit(m_rest.left(ende));
        m_rest.remove(0, ende + 1);
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        m_protokoll.append(zeile);
        m_ausgabe.append(zeile);
        emit ZeileErhalten(zeile);
    }
    if (auchRest && !m_rest.isEmpty()) {
        QString zeile = QString::fromLocal8Bit(m_rest);
        m_rest.clear();
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        m_protokoll.append(zeile);
        m_ausgabe.append(zeile);
        emit ZeileErhalten(zeile);
    }
}

void TZAVFlashlauf::Abschliessen(Ende ende)
{
    // Only the first end counts, e.g. a finished after a failed start is ignored.
    if (m_ende != Ende::Keins || !m_laeuft)
        return;
    m_ende = ende;
    m_grenze.stop();
    m_gnadenfrist.stop();
    // Queued: the receiver may start the next run or free the page, never from inside start().
    QMetaObject::invokeMethod(this, [this] {
        m_laeuft = false;
        emit Beendet();
    }, Qt::QueuedConnection);
}
