#pragma once

// Caps the test process's address space for a while, so that a reader that reserves or holds far
// more than a file needs fails here as it would on a small machine, whatever this one can give.

#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>

class Adressraumgrenze
{
public:
    // At most `frei` bytes beyond what the process maps now.
    explicit Adressraumgrenze(qint64 frei)
    {
        m_gesetzt = ::getrlimit(RLIMIT_AS, &m_vorher) == 0;
        const qint64 belegt = Belegt();
        if (!m_gesetzt || belegt <= 0) {
            m_gesetzt = false;
            return;
        }
        rlimit neu = m_vorher;
        neu.rlim_cur = rlim_t(belegt + frei);
        if (m_vorher.rlim_max != RLIM_INFINITY && neu.rlim_cur > m_vorher.rlim_max)
            neu.rlim_cur = m_vorher.rlim_max;
        m_gesetzt = ::setrlimit(RLIMIT_AS, &neu) == 0;
    }
    ~Adressraumgrenze()
    {
        if (m_gesetzt)
            ::setrlimit(RLIMIT_AS, &m_vorher);
    }
    Adressraumgrenze(const Adressraumgrenze&) = delete;
    Adressraumgrenze& operator=(const Adressraumgrenze&) = delete;

    bool Gesetzt() const { return m_gesetzt; }

    // Bytes the process maps now (VmSize), 0 when unknown.
    static qint64 Belegt()
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("VmSize:\\s*(\\d+) kB")).match(QString::fromLatin1(f.readAll()));
        return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : 0;
    }

private:
    rlimit m_vorher{};
    bool m_gesetzt = false;
};
