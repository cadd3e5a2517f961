/*
 * Simulates the station on the master side of a pseudo-terminal. Bytes read by ptyLesen go one at
 * a time into byteEmpfangen, which assembles and checks a request frame and passes its payload to
 * anfrageBearbeiten. That method logs the request, applies the behaviour switches and gets the
 * reply payload from antwort, which both answers and changes m_zustand; rueckmeldung turns an
 * acknowledged write into the matching read reply. Replies are framed by rahmen and leave through
 * schreiben, possibly delayed or split by single-shot timers. Start and DAVSt sequences advance in
 * schritt on a 100 ms timer, and startePty must succeed before any traffic flows.
 */
#include "dwu/DwuSimulator.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

DwuSimZustand::DwuSimZustand()
{
    // Index 0 is a placeholder so that option K sits at index K; only indices 1..8 are read or
    // written elsewhere.
    optionen = {false, true, false, true, true, false, true, false, true};
}

DwuSimulator::DwuSimulator(QObject* parent)
    : QObject(parent)
{
    // Each tick advances the sequence by one step, so a cleaning run from step 1 to 23 takes 23
    // ticks, about 2.3 s, and a cutter run from 50 to 56 takes 7 ticks.
    m_ablaufTimer.setInterval(100);
    connect(&m_ablaufTimer, &QTimer::timeout, this, &DwuSimulator::schritt);
}

DwuSimulator::~DwuSimulator()
{
    schliessen();
}

QByteArray DwuSimulator::rahmen(quint8 start, const QByteArray& nutzdaten)
{
    QByteArray r;
    r.append(char(start));
    // The length counts the payload plus the checksum byte, so the receiver expects length + 2
    // bytes in all.
    r.append(char(nutzdaten.size() + 1));
    r.append(nutzdaten);
    unsigned summe = 0;
    for (char c : r)
        summe += quint8(c);
    // Two's complement of the byte sum, so start, length, payload and checksum add up to 0 mod
    // 256; for example 0x3E, 0x02, 0x01 sums to 0x41, and the checksum is 0xBF.
    r.append(char((0x100 - (summe & 0xFF)) & 0xFF));
    return r;
}

QString DwuSimulator::alsText(const QByteArray& nutzdaten)
{
    // The leading run of letters is taken as the tag and the rest is shown as two-digit uppercase
    // hex, so "INI" 0x06 0x01 becomes "INI 06 01".
    int tag = 0;
    while (tag < nutzdaten.size() && std::isalpha(quint8(nutzdaten.at(tag))))
        ++tag;
    QString text = QString::fromLatin1(nutzdaten.left(tag));
    for (int i = tag; i < nutzdaten.size(); ++i)
        text += QStringLiteral(" %1").arg(quint8(nutzdaten.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

namespace {

QByteArray be16(quint16 v)
{
    QByteArray b;
    b.append(char(v >> 8));
    b.append(char(v & 0xFF));
    return b;
}

QByteArray be32(quint32 v)
{
    QByteArray b;
    for (int s = 24; s >= 0; s -= 8)
        b.append(char((v >> s) & 0xFF));
    return b;
}

} // namespace

QByteArray DwuSimulator::antwort(const QByteArray& p)
{
    DwuSimZustand& z = m_zustand;
    // Matches only when both the length and the prefix fit, so a request of the wrong size falls
    // through to the empty reply.
    auto ist = [&p](const char* tag, int laenge) {
        return p.size() == laenge && p.startsWith(tag);
    };
    auto wert16 = [&p](int ab) { return quint16((quint8(p.at(ab)) << 8) | quint8(p.at(ab + 1))); };

    if (ist("CNT", 3))
        return "CNT" + be32(z.zyklenGut) + be32(z.zyklenSchlecht);
    if (ist("VER", 3))
        return z.kennung;
    if (ist("RINI", 5)) {
        const int k = quint8(p.at(4));
        // An option number outside 1..8 reads as off instead of indexing the array.
        const bool v = k >= 1 && k <= 8 && z.optionen[size_t(k)];
        return QByteArray("RINI") + char(k) + char(v ? 1 : 0);
    }
    if (ist("INI", 5)) {
        const int k = quint8(p.at(3));
        // An out-of-range option number changes nothing, but the request is still echoed as if it
        // had been accepted.
        if (k >= 1 && k <= 8)
            z.optionen[size_t(k)] = p.at(4) != 0;
        return p;
    }
    if (ist("RARZ", 4))
        return QByteArray("RARZ") + char(z.reinigungszyklen);
    if (ist("ARZ", 4)) {
        const quint8 n = quint8(p.at(3));
        // Only one or two cleaning cycles are stored; any other count is echoed without effect.
        if (n == 1 || n == 2)
            z.reinigungszyklen = n;
        return p;
    }
    if (ist("STATUS", 6))
        return QByteArray("STATUS") + char(z.status);
    if (ist("STAMA", 5))
        return QByteArray("STAMA") + char(z.schritt);
    // Each entry pairs a read tag and a write tag with a member pointer into the state, so all
    // four times share one read and one write path.
    struct Zeit { const char* lesen; const char* schreiben; quint16 DwuSimZustand::*feld; };
    static const Zeit zeiten[] = {
        {"RFRZ", "FRZ", &DwuSimZustand::fraeszeit},
        {"RPAZ", "PAZ", &DwuSimZustand::pausenzeit},
        {"RDSP", "DSP", &DwuSimZustand::startverzoegerung},
        {"RHBP", "HBP", &DwuSimZustand::hubtimeout},
    };
    for (const Zeit& t : zeiten) {
        if (ist(t.lesen, 4))
            return QByteArray(t.lesen) + be16(z.*(t.feld));
        if (ist(t.schreiben, 5)) {
            // Bytes 3 and 4 are big-endian, so "PAZ" 0x01 0xF4 sets the pause time to 500.
            z.*(t.feld) = wert16(3);
            return p;
        }
    }
    // These checks run in order: ignored actions are echoed without effect, a fault is
    // acknowledged next, and only after that can a sequence start.
    if ((ist("Start", 5) || ist("DAVSt", 5)) && m_aktionenIgnorieren)
        return p;
    // At a fault (99 and up) Start and DAVSt only acknowledge it: back to 0, nothing starts.
    if ((ist("Start", 5) || ist("DAVSt", 5)) && z.schritt >= 99) {
        z.schritt = 0;
        return p;
    }
    if (ist("Start", 5) || ist("DAVSt", 5)) {
        const bool draht = ist("DAVSt", 5);
        // A sequence starts only from step 0 with sequences enabled; a DAVSt also requires option
        // 6. Otherwise the request is just echoed.
        if (z.schritt != 0 || !m_ablauf || (draht && !z.optionen[6]))
            return p;
        if (m_klemmt) {
            z.schritt = 99;
            ++z.zyklenSchlecht;
        } else if (m_ablaufSofort) {
            if (draht)
                ++z.schnitte;
            else
                ++z.zyklenGut;
        } else {
            z.schritt = draht ? 50 : 1;
            // The end step tells schritt which counter to increment once the sequence is over.
            m_ablaufEnde = draht ? 56 : 23;
            m_ablaufTimer.start();
        }
        return p;
    }
    if (ist("MAINT", 6)) {
        // Stopping the timer discards any running sequence without counting it.
        m_ablaufTimer.stop();
        z.schritt = p.at(5) ? 98 : 0;
        return p;
    }
    if (ist("OUT", 5)) {
        const int k = quint8(p.at(3));
        if (k >= 1 && k <= 6)
            z.ausgaenge[size_t(k)] = p.at(4) != 0;
        return p;
    }
    // An unknown or wrongly sized request gets no reply.
    return {};
}

QByteArray DwuSimulator::rueckmeldung(const QByteArray& p)
{
    // The read request of the same setting, answered from the state the write has just set.
    if (p.startsWith("INI") && p.size() >= 4)
        return antwort(QByteArray("RINI") + p.at(3));
    static const char* const paare[][2] = {{"ARZ", "RARZ"}, {"FRZ", "RFRZ"}, {"PAZ", "RPAZ"},
                                           {"DSP", "RDSP"}, {"HBP", "RHBP"}};
    for (const auto& paar : paare)
        if (p.startsWith(paar[0]))
            return antwort(QByteArray(paar[1]));
    if (p.startsWith("MAINT") || p.startsWith("Start") || p.startsWith("DAVSt"))
        return antwort(QByteArray("STAMA"));
    return p;
}

// Called on each timer tick; when the end step is reached it counts a good cycle for the cleaning
// run (end 23) or a cut for the cutter run, then returns to step 0.
void DwuSimulator::schritt()
{
    DwuSimZustand& z = m_zustand;
    if (z.schritt >= m_ablaufEnde) {
        m_ablaufTimer.stop();
        if (m_ablaufEnde == 23)
            ++z.zyklenGut;
        else
            ++z.schnitte;
        z.schritt = 0;
        return;
    }
    ++z.schritt;
}

bool DwuSimulator::startePty(QString* slavePath)
{
    // A second call keeps the existing pair and only reports its path.
    if (m_master < 0) {
        int master = -1;
        int slave = -1;
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            return false;
        // Both ends are set to raw 38400 baud 8N1 and closed on exec, so child processes do not
        // inherit them.
        for (int fd : {slave, master}) {
            termios t {};
            if (::tcgetattr(fd, &t) == 0) {
                ::cfmakeraw(&t);
                ::cfsetispeed(&t, B38400);
                ::cfsetospeed(&t, B38400);
                t.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB);
                t.c_cflag |= CS8 | CLOCAL | CREAD;
                ::tcsetattr(fd, TCSANOW, &t);
            }
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        const char* name = ::ptsname(master);
        m_ptyPfad = name ? QString::fromLocal8Bit(name) : QString();
        m_master = master;
        // Held open so the pair survives the program closing and reopening the port.
        m_slaveHalter = slave;
        // Drops any partial request from an earlier session.
        m_rahmen.clear();
        m_leser = new QSocketNotifier(qintptr(master), QSocketNotifier::Read, this);
        connect(m_leser, &QSocketNotifier::activated, this, &DwuSimulator::ptyLesen);
    }
    if (slavePath)
        *slavePath = m_ptyPfad;
    return true;
}

void DwuSimulator::schliessen()
{
    // The notifier is removed before its descriptor is closed. A second call finds nullptr and -1
    // and closes nothing.
    delete m_leser;
    m_leser = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveHalter >= 0)
        ::close(m_slaveHalter);
    m_master = m_slaveHalter = -1;
    m_ptyPfad.clear();
}

void DwuSimulator::ptyLesen()
{
    char puffer[1024];
    // Reads until the master is empty, since the notifier fires only once for all pending data.
    for (;;) {
        if (m_master < 0)
            return;
        const ssize_t n = ::read(m_master, puffer, sizeof puffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i)
                byteEmpfangen(quint8(puffer[i]));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Cannot happen while the slave is held; do not spin on a descriptor that stays readable.
        if (m_leser) {
            m_leser->setEnabled(false);
            QTimer::singleShot(200, this, [this] {
                if (m_leser)
                    m_leser->setEnabled(true);
            });
        }
        return;
    }
}

void DwuSimulator::byteEmpfangen(quint8 b)
{
    // Looks for '<', takes the length, collects and checks; a bad frame is dropped whole.
    if (m_rahmen.isEmpty()) {
        // Bytes arriving before a '<' are discarded, so noise between frames is skipped.
        if (b == 0x3C)
            m_rahmen.append(char(b));
        return;
    }
    m_rahmen.append(char(b));
    const int laenge = quint8(m_rahmen.at(1));
    if (laenge < 1) {
        m_rahmen.clear();
        return;
    }
    // Waits for start, length, length - 1 payload bytes and the checksum.
    if (m_rahmen.size() < laenge + 2)
        return;
    unsigned summe = 0;
    for (char c : m_rahmen)
        summe += quint8(c);
    const QByteArray nutz = m_rahmen.mid(2, laenge - 1);
    m_rahmen.clear();
    // A frame whose bytes do not sum to 0 mod 256 is dropped without a reply.
    if ((summe & 0xFF) == 0)
        anfrageBearbeiten(nutz);
}

void DwuSimulator::anfrageBearbeiten(const QByteArray& nutzdaten)
{
    const QString text = alsText(nutzdaten);
    // The request is logged and signalled even when silent or when its copy is ignored.
    m_protokoll.append(text);
    emit anfrageEmpfangen(text);
    if (m_stumm)
        return;
    // With N repeats, identical copies are counted; for N = 2 the first two are ignored and the
    // third is answered. A different request restarts the count.
    if (m_wiederholungen > 0) {
        if (nutzdaten != m_letzte) {
            m_letzte = nutzdaten;
            m_kopien = 0;
        }
        if (m_kopien++ < m_wiederholungen)
            return;
        m_kopien = 0;
        m_letzte.clear();
    }
    static const char* const aktionen[] = {"Start", "DAVSt", "MAINT", "OUT"};
    const bool aktion = std::any_of(std::begin(aktionen), std::end(aktionen),
                                    [&nutzdaten](const char* t) { return nutzdaten.startsWith(t); });
    QByteArray nutz;
    bool leererRahmen = false;
    if (aktion && m_quittung == Quittung::Unveraendert) {
        // Refused: the station stays where it is and says so.
        nutz = antwort("STAMA");
    } else {
        nutz = antwort(nutzdaten);
        // A write or an action is answered by its echo; the station may acknowledge it otherwise.
        if (!nutz.isEmpty() && nutz == nutzdaten) {
            switch (m_quittung) {
            case Quittung::Echo:
            case Quittung::Unveraendert: break;
            case Quittung::Rueckmeldung: nutz = rueckmeldung(nutzdaten); break;
            case Quittung::Leer: nutz.clear(); leererRahmen = true; break;
            // No frame at all, unlike Leer, which sends a frame with an empty payload.
            case Quittung::Keine: return;
            }
        }
    }
    if (nutz.isEmpty() && !leererRahmen)
        return;
    // A read answered by its tag alone, without its values.
    static const char* const lesen[] = {"CNT", "RINI", "RARZ", "STATUS", "STAMA", "RFRZ", "RPAZ", "RDSP", "RHBP"};
    if (m_kurz)
        for (const char* t : lesen)
            if (nutzdaten.startsWith(t) && nutz.startsWith(t))
                nutz = t;
    QByteArray r = rahmen(0x3E, nutz);
    // XOR with 0x5A changes the checksum byte, so the frame no longer sums to 0 mod 256.
    if (m_falschePruefsumme || (!m_falschePruefsummeFuer.isEmpty() && nutzdaten.startsWith(m_falschePruefsummeFuer)))
        r[r.size() - 1] = char(r.at(r.size() - 1) ^ 0x5A);
    if (m_muell)
        r.prepend(QByteArray::fromHex("003E003E7F3E05414243ff"));
    auto senden = [this](const QByteArray& bytes) {
        // Any noise bytes are part of the first three bytes, because they were prepended before
        // the split.
        if (m_geteiltMs > 0 && bytes.size() > 3) {
            schreiben(bytes.left(3));
            const QByteArray rest = bytes.mid(3);
            QTimer::singleShot(m_geteiltMs, this, [this, rest] { schreiben(rest); });
        } else {
            schreiben(bytes);
        }
    };
    // The delay comes first, and the split, if set, then begins from the delayed send.
    if (m_verzoegerungMs > 0)
        QTimer::singleShot(m_verzoegerungMs, this, [senden, r] { senden(r); });
    else
        senden(r);
}

void DwuSimulator::schreiben(const QByteArray& bytes)
{
    if (m_master < 0)
        return;
    qsizetype ab = 0;
    while (ab < bytes.size()) {
        // Partial writes are resumed from the offset until every byte is written or the write
        // fails.
        const ssize_t n = ::write(m_master, bytes.constData() + ab, size_t(bytes.size() - ab));
        if (n > 0) {
            ab += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // a full pty drops the rest, as a line would lose it
    }
    // Signalled with all bytes even when part of them were dropped; nothing is signalled while the
    // pty is closed.
    emit rahmenGesendet(bytes);
}
