#include "zav/monitoring/ZAVLogLeser.h"

#include <QCoreApplication>
#include <QException>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>

#include "app/Dateiname.h"
#include "app/Texte.h"
#include "zav/monitoring/ZAVSpeicher.h"

namespace {

// The report template's captions name the three values; they are translated with the page.
class Vorlage {
    Q_DECLARE_TR_FUNCTIONS(TFrameZAVMonitoring)
};

constexpr double FaktorFluss = 2.119; // cf/h per l/min
constexpr double FaktorDruck = 14.5;  // psi per bar
constexpr qint64 Standardblock = 16 * 1024 * 1024;
constexpr qint64 Groesstblock = 256 * 1024 * 1024;
constexpr qint64 Standardstueck = 256 * 1024;
// A day of samples every 25 ms is 3.5 million rows.
constexpr qint64 ReserveZeilen = 4 * 1024 * 1024;

const char SpaltenKennung[] = "Timestamp [ms]";
const char ImperialKennung[] = "imperial";

bool Enthaelt(const char* a, const char* e, const char* nadel)
{
    const std::size_t n = std::strlen(nadel);
    if (std::size_t(e - a) < n)
        return false;
    return std::search(a, e, nadel, nadel + n) != e;
}

// One piece of data lines, parsed on its own thread and appended in file order afterwards.
struct Teil
{
    const char* Anfang = nullptr;
    const char* Ende = nullptr; // after the last LF of the piece (or the end of an unterminated last line)
    std::vector<double> X;
    std::vector<float> Strom, Fluss, Druck;
    std::vector<quint32> UhrzeitIndex;
    QByteArray Uhrzeiten;
    double SummeFluss = 0.0, SummeDruck = 0.0;
    double MaxStrom = -std::numeric_limits<double>::infinity();
    double MaxFluss = -std::numeric_limits<double>::infinity();
    float MinStrom = std::numeric_limits<float>::infinity();
    float MinFluss = std::numeric_limits<float>::infinity();
    float MinDruck = std::numeric_limits<float>::infinity();
    bool Sortiert = true;
    bool LetzteUhrzeit = false;
    qint64 Zeilen = 0;     // lines seen, also the one that failed
    ZAVLogFehler Fehler = ZAVLogFehler::Keiner;

    // The pieces serve block after block: their columns keep the memory they have.
    void Neu(const char* anfang, const char* ende)
    {
        Anfang = anfang;
        Ende = ende;
        X.clear();
        Strom.clear();
        Fluss.clear();
        Druck.clear();
        UhrzeitIndex.clear();
        Uhrzeiten.clear();
        SummeFluss = SummeDruck = 0.0;
        MaxStrom = MaxFluss = -std::numeric_limits<double>::infinity();
        MinStrom = MinFluss = MinDruck = std::numeric_limits<float>::infinity();
        Sortiert = true;
        LetzteUhrzeit = false;
        Zeilen = 0;
        Fehler = ZAVLogFehler::Keiner;
    }
};

template <class T>
void GrosseSeiten(const std::vector<T>& v)
{
    ZAVGrosseSeiten(v.data(), v.capacity() * sizeof(T));
}

struct Bereich
{
    const void* Anfang;
    std::size_t Bytes;
};

// Faults the pages of the ranges in at once, from the pool's threads: the one thread that appends
// the rows, or reads the first block, would otherwise stop at every fresh page, and on a virtual
// machine each one costs more than the copying into it. Ranges under 4 MiB are left to come as
// they are touched, and so is everything where the kernel cannot do it.
void SeitenVorbelegen(std::initializer_list<Bereich> bereiche, QThreadPool* pool)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t Seite = 4096;
    constexpr std::uintptr_t Stueck = 2 * 1024 * 1024;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> stuecke;
    for (const Bereich& b : bereiche) {
        const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(b.Anfang) + Seite - 1) & ~(Seite - 1);
        const std::uintptr_t e = (reinterpret_cast<std::uintptr_t>(b.Anfang) + b.Bytes) & ~(Seite - 1);
        if (e < a + 2 * Stueck)
            continue;
        for (std::uintptr_t p = a; p < e; p = std::min(e, (p + Stueck) & ~(Stueck - 1)))
            stuecke.emplace_back(p, std::min(e, (p + Stueck) & ~(Stueck - 1)));
    }
    if (stuecke.empty())
        return;
    QtConcurrent::blockingMap(pool, stuecke, [](const std::pair<std::uintptr_t, std::uintptr_t>& s) {
        madvise(reinterpret_cast<void*>(s.first), s.second - s.first, MADV_POPULATE_WRITE);
    });
#else
    Q_UNUSED(bereiche);
    Q_UNUSED(pool);
#endif
}

template <class T>
Bereich Unbenutzt(const std::vector<T>& v, std::size_t bis)
{
    bis = std::min(bis, v.capacity());
    return {v.data() + v.size(), bis > v.size() ? (bis - v.size()) * sizeof(T) : 0};
}

struct Umrechnung
{
    double Fluss = 1.0;
    double Druck = 1.0;
    bool Teilen = false;
};

// Fields 1 to 3: a value no sample can have reads as no number, as text does.
double Messwert(const char* a, const char* e)
{
    double v = 0.0;
    return ZAVLogZahlLesen(a, e, &v) && std::abs(v) <= ZAVLogMaxWert ? v : 0.0;
}

void TeilLesen(Teil& t, const Umrechnung& u, bool relativ)
{
    const int bedarf = relativ ? 4 : 9;
    const std::size_t schaetzung = std::size_t(t.Ende - t.Anfang) / 48 + 1;
    t.X.reserve(schaetzung);
    t.Strom.reserve(schaetzung);
    t.Fluss.reserve(schaetzung);
    t.Druck.reserve(schaetzung);
    const char* p = t.Anfang;
    while (p < t.Ende) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', std::size_t(t.Ende - p)));
        const char* zeilenende = lf ? lf : t.Ende;
        const char* e = zeilenende;
        if (e > p && e[-1] == '\r')
            --e;
        ++t.Zeilen;
        if (e - p > ZAVLogMaxZeilenlaenge) {
            t.Fehler = ZAVLogFehler::ZeileZuLang;
            return;
        }

        // Field boundaries: separators 0..8 (field k runs from sep[k-1] + 1 to sep[k]). Seconds
        // labels need fields 0 to 3 and whether a fourth separator follows; clock labels field 8.
        const char* sep[9];
        int anzahl = 0;
        for (const char* q = p; q < e && anzahl < bedarf; ++q) {
            if (*q == ';')
                sep[anzahl++] = q;
        }
        if (anzahl < 3) {
            t.Fehler = ZAVLogFehler::ZuWenigFelder;
            return;
        }
        double ms = 0.0;
        if (!ZAVLogZahlLesen(p, sep[0], &ms)) {
            t.Fehler = ZAVLogFehler::ZeitKeineZahl;
            return;
        }
        if (!(std::abs(ms) <= ZAVLogMaxZeitMs)) {
            t.Fehler = ZAVLogFehler::ZeitAusserhalb;
            return;
        }
        const double strom = Messwert(sep[0] + 1, sep[1]);
        double fluss = Messwert(sep[1] + 1, sep[2]);
        double druck = Messwert(sep[2] + 1, anzahl > 3 ? sep[3] : e);
        if (u.Teilen) {
            fluss /= u.Fluss;
            druck /= u.Druck;
        } else {
            fluss *= u.Fluss;
            druck *= u.Druck;
        }
        const double x = ms / 1000.0;
        if (!t.X.empty() && x < t.X.back())
            t.Sortiert = false;
        t.X.push_back(x);
        t.Strom.push_back(float(strom));
        t.Fluss.push_back(float(fluss));
        t.Druck.push_back(float(druck));
        t.MinStrom = std::min(t.MinStrom, t.Strom.back());
        t.MinFluss = std::min(t.MinFluss, t.Fluss.back());
        t.MinDruck = std::min(t.MinDruck, t.Druck.back());
        t.SummeFluss += fluss;
        t.SummeDruck += druck;
        t.MaxStrom = std::max(t.MaxStrom, strom);
        t.MaxFluss = std::max(t.MaxFluss, fluss);

        // Nine fields or more in clock-time mode: the row is labelled with its time of day.
        t.LetzteUhrzeit = !relativ && anzahl >= 8;
        if (t.LetzteUhrzeit) {
            if (t.UhrzeitIndex.empty())
                t.UhrzeitIndex.assign(t.X.size() - 1, ZAVLogDaten::KeineUhrzeit);
            const char* a = sep[7] + 1;
            const char* b = anzahl > 8 ? sep[8] : e;
            t.UhrzeitIndex.push_back(quint32(t.Uhrzeiten.size()));
            t.Uhrzeiten.append(a, qsizetype(b - a));
            t.Uhrzeiten.append('\0');
        } else if (!t.UhrzeitIndex.empty()) {
            t.UhrzeitIndex.push_back(ZAVLogDaten::KeineUhrzeit);
        }
        p = lf ? lf + 1 : t.Ende;
    }
}

template <class T>
void Anhaengen(std::vector<T>& ziel, std::vector<T>& quelle)
{
    ziel.insert(ziel.end(), quelle.begin(), quelle.end());
    quelle.clear();
}

QThreadPool* LeserPool()
{
    // Threads started for every log read, and ended after it, cost more than the reading of a
    // short log; a long-running program keeps one set.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(QThread::idealThreadCount());
        p->setExpiryTimeout(-1);
        return p;
    }();
    return pool;
}

class Sammler
{
public:
    Sammler(ZAVLogErgebnis& e, const ZAVLogOptionen& o)
        : m_e(e)
        , m_relativ(o.ZeitstempelRelativ)
        , m_stueck(o.Stueckgroesse > 0 ? o.Stueckgroesse : Standardstueck)
    {
        m_threads = o.Threads > 0 ? o.Threads : QThread::idealThreadCount();
        m_einThread = o.EinThread;
        m_pool = o.Pool ? o.Pool : LeserPool();
        m_metrisch = o.Metrisch;
    }

    void Reservieren(qint64 dateigroesse)
    {
        m_dateigroesse = std::max<qint64>(dateigroesse, 0);
        // Untouched capacity costs address space, not memory; but the size of a sparse file says
        // nothing about its rows, so no more than a long recording's worth is reserved.
        const std::size_t n = std::size_t(std::min<qint64>(std::max<qint64>(dateigroesse, 0) / 40 + 16, ReserveZeilen));
        m_e.Daten.X.reserve(n);
        m_e.Daten.Strom.reserve(n);
        m_e.Daten.Fluss.reserve(n);
        m_e.Daten.Druck.reserve(n);
    }

    // Lines of the file taken so far.
    qint64 Zeile() const { return m_zeile; }
    bool KopfFertig() const { return m_kopfFertig; }

    // Lines [a, e) of the file, each ended by LF except maybe the last. Returns false on failure.
    bool Zeilen(const char* a, const char* e)
    {
        while (a < e && !m_kopfFertig) {
            const char* lf = static_cast<const char*>(std::memchr(a, '\n', std::size_t(e - a)));
            const char* ende = lf ? lf : e;
            const char* z = (ende > a && ende[-1] == '\r') ? ende - 1 : ende;
            ++m_zeile;
            if (z - a > ZAVLogMaxZeilenlaenge) {
                m_e.Fehler = ZAVLogFehler::ZeileZuLang;
                m_e.FehlerZeile = m_zeile;
                return false;
            }
            if (Enthaelt(a, z, ImperialKennung))
                m_e.DateiImperial = true;
            if (Enthaelt(a, z, SpaltenKennung)) {
                m_kopfFertig = true;
                Umrechnen();
            }
            a = lf ? lf + 1 : e;
        }
        if (a >= e)
            return true;
        return Daten(a, e);
    }

    bool Ende()
    {
        ZAVLogStatistik& s = m_e.Statistik;
        ZAVLogDaten& d = m_e.Daten;
        s.Zeilen = qint64(d.X.size());
        if (!m_sortiert)
            Sortieren();
        if (s.Zeilen > 0) {
            s.Fluss = m_summeFluss / double(s.Zeilen);
            s.Druck = m_summeDruck / double(s.Zeilen);
            s.Dauer = d.X.back();
            s.MinX = d.X.front();
            s.MaxStrom = m_maxStrom;
            s.MaxFluss = m_maxFluss;
            s.MinStrom = m_minStrom;
            s.MinFluss = m_minFluss;
            s.MinDruck = m_minDruck;
        }
        s.Gasmenge = s.Fluss * (s.Dauer / 60.0);
        if (!m_metrisch)
            s.Gasmenge /= 60.0;
        return true;
    }

private:
    void Umrechnen()
    {
        // Into the program's system: a metric program divides imperial values, an imperial one
        // multiplies metric values.
        if (m_metrisch && m_e.DateiImperial) {
            m_u = Umrechnung{FaktorFluss, FaktorDruck, true};
        } else if (!m_metrisch && !m_e.DateiImperial) {
            m_u = Umrechnung{FaktorFluss, FaktorDruck, false};
        } else {
            m_u = Umrechnung{};
        }
    }

    bool Daten(const char* a, const char* e)
    {
        // Pieces at line ends, a few per thread so an uneven piece does not hold the others up.
        const qint64 n = e - a;
        const int stuecke = int(std::max<qint64>(1, std::min<qint64>(qint64(m_threads) * 2, n / m_stueck + 1)));
        std::vector<Teil>& teile = m_teile;
        std::size_t genutzt = 0;
        const char* p = a;
        for (int i = 0; i < stuecke && p < e; ++i) {
            const char* grenze = i == stuecke - 1 ? e : a + n * (i + 1) / stuecke;
            if (grenze < p)
                grenze = p;
            if (grenze < e) {
                const char* lf = static_cast<const char*>(std::memchr(grenze, '\n', std::size_t(e - grenze)));
                grenze = lf ? lf + 1 : e;
            }
            if (genutzt == teile.size())
                teile.emplace_back();
            teile[genutzt++].Neu(p, grenze);
            p = grenze;
        }
        teile.resize(genutzt);
        const Umrechnung u = m_u;
        const bool relativ = m_relativ;
        if (teile.size() == 1 || m_einThread) {
            for (Teil& t : teile)
                TeilLesen(t, u, relativ);
        } else {
            QtConcurrent::blockingMap(m_pool, teile, [u, relativ](Teil& t) { TeilLesen(t, u, relativ); });
        }

        ZAVLogDaten& d = m_e.Daten;
        if (d.X.data() != m_grosseSeiten) {
            m_grosseSeiten = d.X.data();
            GrosseSeiten(d.X);
            GrosseSeiten(d.Strom);
            GrosseSeiten(d.Fluss);
            GrosseSeiten(d.Druck);
            // The rows the file will bring, judged by this block's, are given their pages now.
            std::size_t zeilen = 0;
            for (const Teil& t : teile)
                zeilen += t.X.size();
            if (!m_einThread && zeilen > 0 && m_dateigroesse > n) {
                const std::size_t erwartet
                    = std::max(d.X.size(), std::size_t(double(zeilen) * double(m_dateigroesse) / double(n) * 1.02));
                SeitenVorbelegen({Unbenutzt(d.X, erwartet), Unbenutzt(d.Strom, erwartet), Unbenutzt(d.Fluss, erwartet),
                                  Unbenutzt(d.Druck, erwartet)},
                                 m_pool);
            }
        }
        for (Teil& t : teile) {
            if (t.Fehler != ZAVLogFehler::Keiner) {
                m_e.Fehler = t.Fehler;
                m_e.FehlerZeile = m_zeile + t.Zeilen;
                return false;
            }
            m_zeile += t.Zeilen;
            if (t.X.empty())
                continue;
            if (!d.X.empty() && t.X.front() < d.X.back())
                m_sortiert = false;
            m_sortiert = m_sortiert && t.Sortiert;
            // Clock labels: rows before the first labelled one get "none".
            if (!t.UhrzeitIndex.empty() || !d.UhrzeitIndex.empty()) {
                if (d.UhrzeitIndex.empty())
                    d.UhrzeitIndex.assign(d.X.size(), ZAVLogDaten::KeineUhrzeit);
                if (t.UhrzeitIndex.empty()) {
                    d.UhrzeitIndex.insert(d.UhrzeitIndex.end(), t.X.size(), ZAVLogDaten::KeineUhrzeit);
                } else {
                    if (qint64(d.Uhrzeiten.size()) + t.Uhrzeiten.size() >= qint64(ZAVLogDaten::KeineUhrzeit)) {
                        m_e.Fehler = ZAVLogFehler::ZuGross;
                        m_e.FehlerZeile = m_zeile;
                        return false;
                    }
                    const quint32 versatz = quint32(d.Uhrzeiten.size());
                    for (quint32& i : t.UhrzeitIndex)
                        if (i != ZAVLogDaten::KeineUhrzeit)
                            i += versatz;
                    Anhaengen(d.UhrzeitIndex, t.UhrzeitIndex);
                    d.Uhrzeiten.append(t.Uhrzeiten);
                }
            }
            Anhaengen(d.X, t.X);
            Anhaengen(d.Strom, t.Strom);
            Anhaengen(d.Fluss, t.Fluss);
            Anhaengen(d.Druck, t.Druck);
            m_summeFluss += t.SummeFluss;
            m_summeDruck += t.SummeDruck;
            m_maxStrom = std::max(m_maxStrom, t.MaxStrom);
            m_maxFluss = std::max(m_maxFluss, t.MaxFluss);
            m_minStrom = std::min(m_minStrom, t.MinStrom);
            m_minFluss = std::min(m_minFluss, t.MinFluss);
            m_minDruck = std::min(m_minDruck, t.MinDruck);
            m_e.Uhrzeitachse = t.LetzteUhrzeit;
        }
        return true;
    }

    // Rows out of time order are placed by their time, as the charts keep them.
    void Sortieren()
    {
        ZAVLogDaten& d = m_e.Daten;
        std::vector<std::size_t> ordnung(d.X.size());
        std::iota(ordnung.begin(), ordnung.end(), std::size_t(0));
        std::stable_sort(ordnung.begin(), ordnung.end(),
                         [&d](std::size_t a, std::size_t b) { return d.X[a] < d.X[b]; });
        auto anwenden = [&ordnung](auto& v) {
            if (v.empty())
                return;
            std::remove_reference_t<decltype(v)> neu;
            neu.reserve(v.size());
            for (std::size_t i : ordnung)
                neu.push_back(v[i]);
            v.swap(neu);
        };
        anwenden(d.X);
        anwenden(d.Strom);
        anwenden(d.Fluss);
        anwenden(d.Druck);
        anwenden(d.UhrzeitIndex);
    }

    ZAVLogErgebnis& m_e;
    std::vector<Teil> m_teile;
    const void* m_grosseSeiten = nullptr; // columns already advised
    qint64 m_dateigroesse = 0;
    QThreadPool* m_pool = nullptr;
    int m_threads = 1;
    bool m_einThread = false;
    bool m_relativ = true;
    qint64 m_stueck = Standardstueck;
    bool m_metrisch = true;
    bool m_kopfFertig = false;
    bool m_sortiert = true;
    Umrechnung m_u;
    qint64 m_zeile = 0;
    double m_summeFluss = 0.0, m_summeDruck = 0.0;
    double m_maxStrom = -std::numeric_limits<double>::infinity();
    double m_maxFluss = -std::numeric_limits<double>::infinity();
    float m_minStrom = std::numeric_limits<float>::infinity();
    float m_minFluss = std::numeric_limits<float>::infinity();
    float m_minDruck = std::numeric_limits<float>::infinity();
};

} // namespace

namespace {

// The writer's own numbers ("1234", "-12.345"): at most 15 digits are an exact integer in a double
// and 10^k up to 10^22 an exact power, so one division rounds exactly as the general parser
// does. Anything else (exponents, long digit strings, a lone point) is left to that parser.
bool SchnellLesen(const char* a, const char* e, double* wert)
{
    static constexpr double Zehnerpotenz[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negativ = a < e && *a == '-';
    if (negativ)
        ++a;
    std::uint64_t m = 0;
    int ziffern = 0;
    int nachkomma = 0;
    const char* p = a;
    for (; p < e && *p >= '0' && *p <= '9'; ++p, ++ziffern)
        m = m * 10 + std::uint64_t(*p - '0');
    if (ziffern == 0)
        return false;
    if (p < e && *p == '.') {
        const char* q = ++p;
        for (; p < e && *p >= '0' && *p <= '9'; ++p, ++ziffern)
            m = m * 10 + std::uint64_t(*p - '0');
        nachkomma = int(p - q);
        if (nachkomma == 0)
            return false;
    }
    if (p != e || ziffern > 15)
        return false;
    const double v = double(m) / Zehnerpotenz[nachkomma];
    *wert = negativ ? -v : v;
    return true;
}

// X is whole milliseconds divided by 1000 in binary, where 50 ms lies a hair above 0.05 s and
// would round up. When X is such a quotient the tenths come from the milliseconds themselves.
double SekundenAufZehntel(double x)
{
    const double ms = std::nearbyint(x * 1000.0);
    if (!(std::fabs(ms) < 1e15) || ms / 1000.0 != x)
        return ZAVRundenGerade(x, 1);
    const qint64 m = qint64(ms);
    qint64 zehntel = m / 100;
    const qint64 rest = std::abs(m % 100);
    if (rest > 50 || (rest == 50 && (zehntel & 1)))
        zehntel += m < 0 ? -1 : 1;
    return zehntel == 0 ? 0.0 : double(zehntel) / 10.0;
}

} // namespace

QString ZAVLogDaten::Label(std::size_t i, const QLocale& loc) const
{
    if (i < UhrzeitIndex.size() && UhrzeitIndex[i] != KeineUhrzeit)
        return QString::fromLatin1(Uhrzeiten.constData() + UhrzeitIndex[i]);
    return i < X.size() ? ZAVZahlText(SekundenAufZehntel(X[i]), loc) : QString();
}

double ZAVLogStatistik::StromAchseMaximum() const
{
    return ZAVRundenGerade(MaxStrom + 10.0, 0);
}

double ZAVLogStatistik::FlussAchseMaximum() const
{
    return ZAVRundenGerade(MaxFluss + 1.0, 0);
}

bool ZAVLogZahlLesen(const char* a, const char* e, double* wert)
{
    while (a < e && (*a == ' ' || *a == '\t'))
        ++a;
    while (e > a && (e[-1] == ' ' || e[-1] == '\t'))
        --e;
    if (a == e)
        return false;
    if (*a == '+' && e - a > 1 && a[1] != '-' && a[1] != '+')
        ++a;
    if (SchnellLesen(a, e, wert))
        return true;
    // Digits, sign, point and exponent only: from_chars would take "inf", "nan" and hex forms.
    for (const char* q = a; q < e; ++q) {
        const char c = *q;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    }
    double v = 0.0;
    const auto r = std::from_chars(a, e, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v))
        return false;
    *wert = v;
    return true;
}

double ZAVRundenGerade(double wert, int dezimalen)
{
    const long double faktor = std::pow(10.0L, dezimalen);
    const long double r = std::nearbyint(static_cast<long double>(wert) * faktor) / faktor;
    return r == 0.0L ? 0.0 : double(r);
}

QString ZAVZahlText(double wert, const QLocale& loc)
{
    QLocale l(loc);
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(wert == 0.0 ? 0.0 : wert, 'g', 15);
}

ZAVStatistikTexte ZAVStatistikTexteBilden(const ZAVLogStatistik& s, bool metrisch, const QLocale& loc)
{
    ZAVStatistikTexte t;
    t.Gasmenge = ZAVZahlText(ZAVRundenGerade(s.Gasmenge, 2), loc);
    t.Druck = ZAVZahlText(ZAVRundenGerade(s.Druck, 2), loc);
    t.Fluss = ZAVZahlText(ZAVRundenGerade(s.Fluss, 2), loc);
    t.EinheitMenge = Texte(metrisch ? "LabelL" : "LabelCF");
    t.EinheitDruck = Texte(metrisch ? "LabelBar" : "LabelPsi");
    t.EinheitFluss = Texte(metrisch ? "LabelLiterProMinute" : "LabelKubikfussProStunde");
    return t;
}

QString ZAVLabelWerteText(const ZAVStatistikTexte& t, const QString& nameMenge, const QString& nameDruck,
                          const QString& nameFluss)
{
    const QString trenner = QStringLiteral("  -  ");
    return nameMenge + QStringLiteral(": ") + t.GasmengeMitEinheit() + trenner + nameDruck + QStringLiteral(": ")
        + t.DruckMitEinheit() + trenner + nameFluss + QStringLiteral(": ") + t.FlussMitEinheit();
}

QString ZAVLabelWerteText(const ZAVStatistikTexte& t)
{
    return ZAVLabelWerteText(t, Vorlage::tr("Verbrauchte Gasmenge"), Vorlage::tr("Eingangsdruck"),
                             Vorlage::tr("Durchschnittlicher Gasfluss"));
}

ZAVLogErgebnis ZAVLogLesen(const QString& pfad, const ZAVLogOptionen& optionen)
{
    QFile f;
    if (!RegulaereDateiOeffnen(f, pfad)) {
        ZAVLogErgebnis e;
        e.Fehler = ZAVLogFehler::NichtLesbar;
        return e;
    }
    return ZAVLogLesen(f, optionen);
}

QString ZAVLogFehlerText(const ZAVLogErgebnis& e)
{
    switch (e.Fehler) {
    case ZAVLogFehler::Keiner: return QString();
    case ZAVLogFehler::NichtLesbar: return Texte("LabelLogdateiNichtLesbar");
    case ZAVLogFehler::ZuWenigFelder:
    case ZAVLogFehler::ZeitKeineZahl:
    case ZAVLogFehler::ZeileZuLang:
    case ZAVLogFehler::ZeitAusserhalb:
    case ZAVLogFehler::KeinLog:
        return Texte("LabelLogdateiZeileFehlerhaft") + QLatin1Char(' ') + QString::number(e.FehlerZeile);
    case ZAVLogFehler::ZuGross: return Texte("LabelLogdateiZuGross");
    }
    return QString();
}

static ZAVLogErgebnis GeraetLesen(QIODevice& geraet, const ZAVLogOptionen& optionen)
{
    ZAVLogErgebnis e;
    Sammler s(e, optionen);
    if (!geraet.isSequential())
        s.Reservieren(geraet.size());
    qint64 block = optionen.Blockgroesse > 0 ? std::min(optionen.Blockgroesse, Groesstblock) : Standardblock;
    // A small file is read in a few blocks too: the buffer stays small beside the rows it yields.
    if (optionen.Blockgroesse <= 0 && !geraet.isSequential())
        block = std::min(block, std::max<qint64>(256 * 1024, geraet.size() / 4 + 1));
    // An unfinished line longer than the cap (and its CR) fails at once, so a buffer never
    // holds more than one such line and a block.
    const qsizetype restMax = qsizetype(ZAVLogMaxZeilenlaenge) + 1;
    // Two buffers: the next block of a file is read while this one's lines are taken apart.
    QByteArray puffer[2] = {QByteArray(restMax + qsizetype(block), Qt::Uninitialized),
                            QByteArray(restMax + qsizetype(block), Qt::Uninitialized)};
    for (const QByteArray& b : puffer)
        ZAVGrosseSeiten(b.constData(), std::size_t(b.size()));
    // The next block is read beside the lines of this one, unless the device reads only in turn.
    const bool nebenherLesen = !geraet.isSequential() && !optionen.EinThread;
    QThreadPool* const pool = optionen.Pool ? optionen.Pool : LeserPool();
    // The first block is read before anything else can go on; the other buffer is filled beside the
    // parsing and may take its pages as it goes.
    if (nebenherLesen)
        SeitenVorbelegen({{puffer[0].constData(), std::size_t(puffer[0].size())}}, pool);
    int aktuell = 0;
    qsizetype rest = 0; // bytes of an unfinished line at the start of the buffer
    qint64 n = geraet.read(puffer[0].data(), block);
    for (;;) {
        if (n < 0) {
            e.Fehler = ZAVLogFehler::NichtLesbar;
            e.Daten = ZAVLogDaten();
            return e;
        }
        const qsizetype fuellung = rest + qsizetype(n);
        const char* a = puffer[aktuell].constData();
        if (n == 0) {
            // The last line of a file without a final LF.
            if (fuellung > 0 && !s.Zeilen(a, a + fuellung)) {
                e.Daten = ZAVLogDaten();
                return e;
            }
            break;
        }
        // Whole lines only: a line is never split between two reads. The rest holds no LF, so
        // only the new bytes are searched.
        const char* lf = nullptr;
        for (const char* q = a + fuellung; q > a + rest; --q)
            if (q[-1] == '\n') {
                lf = q;
                break;
            }
        const char* offen = lf ? lf : a;
        const qsizetype offenLaenge = (a + fuellung) - offen;
        if (offenLaenge > restMax) {
            if (lf && !s.Zeilen(a, lf)) {
                e.Daten = ZAVLogDaten();
                return e;
            }
            e.Fehler = ZAVLogFehler::ZeileZuLang;
            e.FehlerZeile = s.Zeile() + 1;
            e.Daten = ZAVLogDaten();
            return e;
        }
        // The unfinished line starts the other buffer, the next block follows it there.
        char* naechster = puffer[1 - aktuell].data();
        std::memcpy(naechster, offen, std::size_t(offenLaenge));
        rest = offenLaenge;
        const auto weiterlesen = [&geraet, naechster, rest, block] { return geraet.read(naechster + rest, block); };
        QFuture<qint64> imPool;
        // A QFuture lets go without waiting: a failure while the lines are taken apart must not
        // leave the read writing into a freed buffer.
        struct Abwarten
        {
            QFuture<qint64>& f;
            ~Abwarten() { f.waitForFinished(); }
        } abwarten{imPool};
        if (nebenherLesen)
            imPool = QtConcurrent::run(pool, weiterlesen);
        const bool ok = !lf || s.Zeilen(a, lf);
        n = nebenherLesen ? imPool.result() : weiterlesen();
        if (!ok) {
            e.Daten = ZAVLogDaten();
            return e;
        }
        aktuell = 1 - aktuell;
    }
    // Without the column line it is no monitoring log at all, however its lines look: it is
    // wrong from its first line on.
    if (!s.KopfFertig()) {
        e.Fehler = ZAVLogFehler::KeinLog;
        e.FehlerZeile = 1;
        e.Daten = ZAVLogDaten();
        return e;
    }
    s.Ende();
    e.Ok = true;
    return e;
}

ZAVLogErgebnis ZAVLogLesen(QIODevice& geraet, const ZAVLogOptionen& optionen)
{
    // However large the file, running out of memory refuses it: it must never end the program.
    const auto zuGross = [] {
        ZAVLogErgebnis e;
        e.Fehler = ZAVLogFehler::ZuGross;
        return e;
    };
    try {
        return GeraetLesen(geraet, optionen);
    } catch (const std::bad_alloc&) {
        return zuGross();
    } catch (const std::length_error&) {
        return zuGross();
    } catch (const QUnhandledException& u) {
        // The parallel pieces hand their exceptions over wrapped.
        try {
            if (u.exception())
                std::rethrow_exception(u.exception());
        } catch (const std::bad_alloc&) {
            return zuGross();
        } catch (const std::length_error&) {
            return zuGross();
        }
        throw;
    }
}

std::pair<std::size_t, std::size_t> ZAVLogBereich(const std::vector<double>& x, double von, double bis)
{
    const auto a = std::lower_bound(x.begin(), x.end(), von);
    const auto b = std::upper_bound(a, x.end(), bis);
    return {std::size_t(a - x.begin()), std::size_t(b - x.begin())};
}

namespace {

// End of the column that row i starts: the first row of [i, ende) in a later column. The search
// gallops from i, so a column costs the logarithm of its own rows, not of the whole range.
template<typename SpalteVon>
std::size_t SpaltenEnde(const std::vector<double>& x, std::size_t i, std::size_t ende, const SpalteVon& spalteVon)
{
    const qint64 s = spalteVon(x[i]);
    const auto gleich = [&](double xi) { return spalteVon(xi) <= s; };
    std::size_t unten = i + 1, oben = i + 1, schritt = 1;
    while (oben < ende && gleich(x[oben])) {
        unten = oben + 1;
        oben = std::min(ende, oben + schritt);
        schritt *= 2;
    }
    return std::size_t(std::partition_point(x.begin() + std::ptrdiff_t(unten), x.begin() + std::ptrdiff_t(oben), gleich)
                       - x.begin());
}

// The rows [i, j) of one column: its first, first smallest, first largest and last row, in row
// order, each once.
void DezimierteSpalte(const std::vector<double>& x, const std::vector<float>& y, std::size_t i, std::size_t j,
                      QList<QPointF>& aus)
{
    std::size_t kleinster = i, groesster = i;
    float kw = y[i], gw = y[i];
    const auto schritt = [&](std::size_t r) {
        if (y[r] < kw) {
            kw = y[r];
            kleinster = r;
        }
        if (y[r] > gw) {
            gw = y[r];
            groesster = r;
        }
    };
    // Most blocks of rows hold no new extreme: test a block as a whole, and step through it row by
    // row only when it does, so the comparisons of a block need not wait on each other.
    constexpr std::size_t Block = 16;
    std::size_t k = i + 1;
    for (; k + Block <= j; k += Block) {
        bool neu = false;
        for (std::size_t l = 0; l < Block; ++l)
            neu |= (y[k + l] < kw) | (y[k + l] > gw);
        if (neu)
            for (std::size_t l = 0; l < Block; ++l)
                schritt(k + l);
    }
    for (; k < j; ++k)
        schritt(k);
    std::size_t auswahl[4] = {i, kleinster, groesster, j - 1};
    std::sort(auswahl, auswahl + 4);
    for (int m = 0; m < 4; ++m)
        if (m == 0 || auswahl[m] != auswahl[m - 1])
            aus.append(QPointF(x[auswahl[m]], double(y[auswahl[m]])));
}

} // namespace

QList<QPointF> ZAVLogDezimieren(const std::vector<double>& x, const std::vector<float>& y, double von, double bis,
                                int spalten)
{
    QList<QPointF> punkte;
    if (x.empty() || y.size() != x.size() || !(bis >= von))
        return punkte;
    // Ends beyond the data (or a width beyond double) would give infinite columns: the data span suffices.
    if (!std::isfinite(bis - von)) {
        von = std::max(von, x.front());
        bis = std::min(bis, x.back());
        if (!(bis >= von))
            return punkte;
    }
    const std::pair<std::size_t, std::size_t> bereich = ZAVLogBereich(x, von, bis);
    std::size_t a = bereich.first;
    std::size_t b = bereich.second;
    // One row beyond each end, so the line runs on to the edge of a zoomed plot.
    if (a > 0)
        --a;
    if (b < x.size())
        ++b;
    const std::size_t n = b - a;
    if (spalten <= 0 || n <= std::size_t(spalten) * 4 || bis <= von) {
        punkte.reserve(qsizetype(n));
        for (std::size_t i = a; i < b; ++i)
            punkte.append(QPointF(x[i], double(y[i])));
        return punkte;
    }

    const double breite = (bis - von) / spalten;
    // Monotone in x, so each column is a run of rows and its ends can be found by binary search.
    // A span too narrow to split makes breite 0: a row at von then divides 0 by 0 and belongs to column 0.
    auto spalteVon = [&](double xi) {
        const double s = std::floor((xi - von) / breite);
        if (s >= spalten)
            return qint64(spalten);
        return s >= 0 ? qint64(s) : (s < 0 ? qint64(-1) : qint64(0));
    };
    // Columns in groups, one group per task; a group starts at the first row of its first column.
    const int gruppen = n > 1000000 ? std::max(1, std::min(QThread::idealThreadCount(), spalten)) : 1;
    std::vector<std::size_t> grenzen(static_cast<std::size_t>(gruppen) + 1, b);
    grenzen[0] = a;
    for (std::size_t g = 1; g < grenzen.size() - 1; ++g) {
        const qint64 s0 = qint64(spalten) * qint64(g) / gruppen;
        const auto erste = std::partition_point(x.begin() + std::ptrdiff_t(grenzen[g - 1]),
                                                x.begin() + std::ptrdiff_t(b),
                                                [&](double xi) { return spalteVon(xi) < s0; });
        grenzen[g] = std::size_t(erste - x.begin());
    }
    std::vector<QList<QPointF>> teile(static_cast<std::size_t>(gruppen));
    auto gruppeLesen = [&](int g) {
        std::size_t i = grenzen[std::size_t(g)];
        const std::size_t ende = grenzen[std::size_t(g) + 1];
        QList<QPointF>& aus = teile[std::size_t(g)];
        while (i < ende) {
            const std::size_t j = SpaltenEnde(x, i, ende, spalteVon);
            DezimierteSpalte(x, y, i, j, aus);
            i = j;
        }
    };
    if (gruppen == 1) {
        gruppeLesen(0);
    } else {
        std::vector<int> nummern(static_cast<std::size_t>(gruppen));
        std::iota(nummern.begin(), nummern.end(), 0);
        QtConcurrent::blockingMap(nummern, [&](int g) { gruppeLesen(g); });
    }
    for (const QList<QPointF>& t : teile)
        punkte.append(t);
    return punkte;
}
