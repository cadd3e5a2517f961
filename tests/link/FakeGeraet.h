#pragma once

#include <QIODevice>
#include <QList>
#include <QStringList>

#include <cstring>
#include <functional>

// The framing of the test devices: lines ending in '\n', split off what arrived so far.
inline QList<QByteArray> zeilenTeilen(QByteArray& puffer, const QByteArray& daten)
{
    puffer += daten;
    QList<QByteArray> zeilen;
    int i;
    while ((i = int(puffer.indexOf('\n'))) >= 0) {
        zeilen.append(puffer.left(i));
        puffer.remove(0, i + 1);
    }
    return zeilen;
}

// An in-memory device: records every write and lets the test answer it. Replies given from the
// write hook arrive at once (readyRead inside the write).
class FakeGeraet : public QIODevice
{
public:
    // Above zero while a fake device's write runs.
    static inline int imSchreiben = 0;

    FakeGeraet() { open(QIODevice::ReadWrite); }

    QList<QByteArray> geschrieben;
    QStringList* folge = nullptr;                  // gets "w:<request>" for every write
    std::function<void(int nummer)> beimSchreiben; // nummer: 1 for the first write
    // From this write on (1 = the first) each write takes only annahme bytes (-1: none, a
    // failure), reporting an error when fehlerMelden; 0: every write is whole.
    int versagenAb = 0;
    qint64 annahme = -1;
    bool fehlerMelden = true;

    void liefern(const QByteArray& daten)
    {
        m_eingang += daten;
        emit readyRead();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_eingang.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxlen) override
    {
        const qint64 n = qMin<qint64>(maxlen, m_eingang.size());
        memcpy(data, m_eingang.constData(), size_t(n));
        m_eingang.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char* data, qint64 len) override
    {
        const QByteArray d(data, int(len));
        geschrieben.append(d);
        if (folge)
            folge->append(QStringLiteral("w:") + QString::fromLatin1(d).trimmed());
        ++imSchreiben;
        if (beimSchreiben)
            beimSchreiben(int(geschrieben.size()));
        --imSchreiben;
        if (versagenAb > 0 && geschrieben.size() >= versagenAb) {
            if (fehlerMelden)
                setErrorString(QStringLiteral("Input/output error"));
            return annahme;
        }
        return len;
    }

private:
    QByteArray m_eingang;
};
