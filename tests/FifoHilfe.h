#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO where a file is expected. A reader that blocks in open() would hang the test for good:
// after a generous bound the guard opens the FIFO for writing once, which frees such a reader, so
// the test fails on its result instead.
class FifoWaechter
{
public:
    explicit FifoWaechter(const QString& pfad)
        : m_pfad(QFile::encodeName(pfad))
    {
        m_angelegt = ::mkfifo(m_pfad.constData(), 0600) == 0;
        m_faden = std::thread([this] {
            for (int i = 0; i < 100 && !m_fertig; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (m_fertig)
                return;
            // Without a reader this fails at once (ENXIO) instead of waiting.
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~FifoWaechter()
    {
        m_fertig = true;
        m_faden.join();
    }
    bool Angelegt() const { return m_angelegt; }

private:
    QByteArray m_pfad;
    bool m_angelegt = false;
    std::atomic<bool> m_fertig {false};
    std::thread m_faden;
};
