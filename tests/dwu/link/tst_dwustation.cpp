#include <QtTest>

#include <functional>

#include "app/Texte.h"
#include "dwu/DWUAnbindung.h"
#include "dwu/DWUProtokoll.h"
#include "dwu/DWUStation.h"
#include "dwu/DwuSimulator.h"
#include "dwu/Dwu_funktionen.h"
#include "link/Abfragezyklus.h"
#include "link/Anfragesteuerung.h"
#include "link/FakeGeraet.h"
#include "link/GemeinsamerPort.h"

// The cleaning station without a window: whether a new link takes a reply, the hold of a written
// value against older reads, the action written once and the judgement of its outcome, and the
// values known on a link. An in-memory device answers what the test scripts; the poll runs
// against the simulator on a pseudo-terminal.
namespace {

QByteArray Schritt(int schritt) { return QByteArray("STAMA") + char(schritt); }
QByteArray Zaehler(quint32 gut, quint32 schlecht)
{
    QByteArray n("CNT");
    for (quint32 w : {gut, schlecht})
        for (int i = 3; i >= 0; --i)
            n.append(char((w >> (8 * i)) & 0xFF));
    return n;
}
QByteArray Zeit(const char* tag, int ms) { return QByteArray(tag) + char((ms >> 8) & 0xFF) + char(ms & 0xFF); }

// What the station would show, recorded as text in order: "hinweis:<text>", "antwort:<art>",
// "aktion:an"/"aktion:aus", "vergessen", "abgegeben", "verlust:<label>".
class Pruefstation : public DWUStation
{
public:
    using DWUStation::DWUStation;

    QStringList berichte;
    int seite = 0;

    QStringList berichteMit(const QString& anfang) const
    {
        QStringList z;
        for (const QString& b : berichte)
            if (b.startsWith(anfang))
                z.append(b);
        return z;
    }

    void DWUHinweisZeigen(const QString& text) override { berichte.append(QStringLiteral("hinweis:") + text); }
    void DWUAntwortAnzeigen(const DWUAuswertung& a) override { berichte.append(QStringLiteral("antwort:%1").arg(int(a.art))); }
    void DWUAktionAnzeigen() override
    {
        berichte.append(DWUAktion.aktiv() ? QStringLiteral("aktion:an") : QStringLiteral("aktion:aus"));
    }
    void DWUWerteVergessen() override { berichte.append(QStringLiteral("vergessen")); }
    void DWUPortAbgegeben() override { berichte.append(QStringLiteral("abgegeben")); }
    void DWUVerbindungVerloren(const char* grund) override
    {
        berichte.append(QStringLiteral("verlust:") + QLatin1String(grund));
        DWUStation::DWUVerbindungVerloren(grund);
    }
    int DWUAbfrageSeite() const override { return seite; }
};

// The station linked to an in-memory device. antwort gives the replies (payloads) to a request
// as it is written; the requests are kept as the simulator writes them ("FRZ 03 20").
struct Aufbau
{
    GemeinsamerPort port;
    Pruefstation s{&port};
    FakeGeraet g;
    QStringList anfragen;
    std::function<QList<QByteArray>(const QByteArray& nutz)> antwort;

    Aufbau()
    {
        // Only the action's unanswered copy runs into it; everything else is answered at once.
        s.DWUAnfragen->setZeitlimitMs(100);
        g.beimSchreiben = [this](int) {
            const QByteArray d = g.geschrieben.last();
            const QByteArray nutz = d.mid(2, d.size() - 3);
            anfragen.append(DwuSimulator::alsText(nutz));
            if (antwort)
                for (const QByteArray& r : antwort(nutz))
                    liefern(r);
        };
        verbinden();
    }
    void verbinden()
    {
        s.DWUVerbindung = 1;
        s.DWUAnfragen->verbindungBeginnt(&g);
    }
    void liefern(const QByteArray& nutz) { g.liefern(DWUProtokoll::AntwortBauen(nutz)); }
    [[nodiscard]] bool ruhig() { return QTest::qWaitFor([this] { return s.DWUAnfragen->ruhig(); }, 20000); }
    int gezaehlt(const QString& anfrage) const { return int(anfragen.count(anfrage)); }
};

} // namespace

class TestDWUStation : public QObject
{
    Q_OBJECT

private slots:
    // Before the station's first answer on a link, a frame that answers nothing of this link is
    // from before it and stores nothing; the answer of the open request opens the link.
    void ersteAntwort_data()
    {
        QTest::addColumn<int>("vorher");    // 0 nothing asked, 1 a read open and unanswered,
                                            // 2 a read answered on this link, 3 on the previous link
        QTest::addColumn<QByteArray>("offen"); // the read open when the frame comes
        QTest::addColumn<bool>("gespeichert");

        QTest::newRow("unasked, nothing answered yet") << 0 << QByteArray() << false;
        QTest::newRow("another read open, unanswered") << 1 << QByteArray("STAMA") << false;
        QTest::newRow("the open read's answer") << 0 << QByteArray("RFRZ") << true;
        QTest::newRow("unasked, after an answer") << 2 << QByteArray() << true;
        QTest::newRow("unasked, answered on the previous link") << 3 << QByteArray() << false;
    }
    void ersteAntwort()
    {
        QFETCH(int, vorher);
        QFETCH(QByteArray, offen);
        QFETCH(bool, gespeichert);
        Aufbau a;
        a.antwort = [](const QByteArray& nutz) {
            return nutz == "CNT" ? QList<QByteArray>{Zaehler(4, 1)} : QList<QByteArray>{};
        };
        if (vorher >= 2) {
            QVERIFY(DWUZaehlerLesen());
            QVERIFY(a.ruhig());
            QVERIFY(a.s.DWUBekannt(DWUWert::Zaehler));
        }
        if (vorher == 3) {
            a.s.DWUVerbindungSchliessen();
            a.verbinden();
        }
        if (vorher == 1)
            QVERIFY(DWUSchrittLesen());
        if (offen == "RFRZ")
            QVERIFY(DWUFraeszeitLesen());
        QCOMPARE(a.s.DWUAnfragen->offen(), !offen.isEmpty());
        a.s.berichte.clear();

        a.liefern(Zeit("RFRZ", 1234));
        QCOMPARE(a.s.DWUFraeszeit, gespeichert ? 1234 : 0);
        QCOMPARE(a.s.DWUBekannt(DWUWert::Fraeszeit), gespeichert);
        QCOMPARE(a.s.berichteMit(QStringLiteral("antwort:")).size(), gespeichert ? 1 : 0);
        // Only the answer of the open read ends it.
        QCOMPARE(a.s.DWUAnfragen->offen(), !offen.isEmpty() && offen != "RFRZ");
    }

    // Unlinked and linked again at once, the station still answers what it got on the old link:
    // the option read's resend and the cycles' read, cut off while it was open. The new link
    // asks the same first; the old answers (2 cycles, option off) end those reads but store
    // nothing, the new link's status read is the first it takes, and the next reads bring the
    // station's values. A station that skipped the old copies costs the new link no resend.
    void alteAntwortenNachNeuemLink_data()
    {
        QTest::addColumn<bool>("altBeantwortet");
        QTest::newRow("the old copies answered") << true;
        QTest::newRow("the old copies skipped") << false;
    }
    void alteAntwortenNachNeuemLink()
    {
        QFETCH(bool, altBeantwortet);
        const QByteArray optionAus = QByteArray::fromHex("52494E490600");
        const QByteArray optionAn = QByteArray::fromHex("52494E490601");
        Aufbau a;
        QVERIFY(DWUOptionLesen(6));
        QVERIFY(DWUReinigungszyklenLesen());
        QTRY_COMPARE_WITH_TIMEOUT(a.gezaehlt(QStringLiteral("RINI 06")), 2, 20000);
        a.liefern(optionAus);
        QCOMPARE(a.anfragen.last(), QStringLiteral("RARZ"));
        QVERIFY(a.s.DWUBekannt(DWUOptionWert(6)));

        a.s.DWUVerbindungSchliessen();
        a.verbinden();
        a.anfragen.clear();
        a.s.berichte.clear();
        QVERIFY(DWUOptionLesen(6));
        QVERIFY(DWUReinigungszyklenLesen());
        QVERIFY(DWUStatusLesen());
        QCOMPARE(a.anfragen, QStringList{QStringLiteral("RINI 06")});
        if (altBeantwortet) {
            a.liefern(optionAus);
            a.liefern(QByteArray("RARZ") + char(2));
        }
        // The new link's own answers, each to its own copy.
        a.liefern(optionAn);
        a.liefern(QByteArray("RARZ") + char(1));
        a.liefern(QByteArray("STATUS") + char(2));
        QCOMPARE(a.anfragen, (QStringList{QStringLiteral("RINI 06"), QStringLiteral("RARZ"), QStringLiteral("STATUS")}));
        QVERIFY(!a.s.DWUAnfragen->offen());
        QVERIFY(a.s.DWUBekannt(DWUWert::Status));
        QCOMPARE(int(a.s.DWUStatus), 2);
        QVERIFY(!a.s.DWUBekannt(DWUWert::Reinigungszyklen));
        QVERIFY(!a.s.DWUBekannt(DWUOptionWert(6)));
        QCOMPARE(a.s.DWUReinigungszyklen, 0);
        QCOMPARE(a.s.berichteMit(QStringLiteral("antwort:")).size(), 1);

        QVERIFY(DWUOptionLesen(6));
        QVERIFY(DWUReinigungszyklenLesen());
        a.liefern(optionAn);
        a.liefern(QByteArray("RARZ") + char(1));
        QVERIFY(a.ruhig());
        QVERIFY(a.s.DWUOption(6));
        QCOMPARE(a.s.DWUReinigungszyklen, 1);
        QVERIFY(a.s.DWUBekannt(DWUWert::Reinigungszyklen));
        QCOMPARE(a.s.DWUAnfragen->vorherGeschuldet(), 0);
        QCOMPARE(a.anfragen.size(), 5);
        QVERIFY(a.s.berichteMit(QStringLiteral("verlust:")).isEmpty());
        QCOMPARE(a.s.DWUVerbindung, 1);
    }

    // A value written is held against reads of it asked before the write; the write's own
    // acknowledgement, and then a read sent after it, are the station's value again. Other
    // settings are not held.
    void halten_data()
    {
        QTest::addColumn<QByteArray>("quittung"); // the write's reply
        QTest::addColumn<int>("nachQuittung");

        QTest::newRow("echo") << QByteArray("FRZ\x03\x20", 5) << 800;
        QTest::newRow("read-back of the value written") << Zeit("RFRZ", 800) << 800;
        QTest::newRow("empty frame") << QByteArray() << 800;
    }
    void halten()
    {
        QFETCH(QByteArray, quittung);
        QFETCH(int, nachQuittung);
        Aufbau a;
        a.antwort = [](const QByteArray& nutz) {
            return nutz == "STAMA" ? QList<QByteArray>{Schritt(0)} : QList<QByteArray>{};
        };
        QVERIFY(DWUSchrittLesen());
        QVERIFY(a.ruhig());
        // A read on the wire; the write of the user's value waits behind it.
        QVERIFY(DWUFraeszeitLesen());
        a.s.DWUFraeszeit = 800;
        QVERIFY(a.s.DWUFraeszeitSchreiben(800));
        QCOMPARE(a.anfragen.last(), QStringLiteral("RFRZ"));
        // The read's answer carries the value from before the write: it ends the read, and the
        // written value stays.
        a.liefern(Zeit("RFRZ", 500));
        QCOMPARE(a.s.DWUFraeszeit, 800);
        QCOMPARE(a.anfragen.last(), QStringLiteral("FRZ 03 20"));
        // Held is only the setting written.
        a.liefern(Zeit("RPAZ", 300));
        QCOMPARE(a.s.DWUPausenzeit, 300);
        a.liefern(quittung);
        QCOMPARE(a.s.DWUFraeszeit, nachQuittung);
        QVERIFY(a.ruhig());
        QVERIFY(a.s.DWUHalte.contains(int(DWUWert::Fraeszeit)));
        // A read sent after the acknowledged write is the station's value from now on.
        QVERIFY(DWUFraeszeitLesen());
        a.liefern(Zeit("RFRZ", 650));
        QCOMPARE(a.s.DWUFraeszeit, 650);
        QVERIFY(a.s.DWUHalte.isEmpty());
        a.liefern(Zeit("RFRZ", 640));
        QCOMPARE(a.s.DWUFraeszeit, 640);
    }

    // A hold and an action belong to their link: the link's end ends them, without a notice.
    void linkEndeBeendet()
    {
        Aufbau a;
        a.antwort = [](const QByteArray& nutz) {
            return nutz == "STAMA" ? QList<QByteArray>{Schritt(0)} : QList<QByteArray>{};
        };
        QVERIFY(DWUSchrittLesen());
        QVERIFY(a.ruhig());
        QVERIFY(a.s.DWUFraeszeitSchreiben(800));
        QVERIFY(a.s.DWUZyklusStarten());
        QVERIFY(a.s.DWUAktion.aktiv());
        QVERIFY(!a.s.DWUHalte.isEmpty());
        a.s.berichte.clear();
        a.s.DWUVerbindungSchliessen();
        QVERIFY(!a.s.DWUAktion.aktiv());
        QVERIFY(a.s.DWUHalte.isEmpty());
        QCOMPARE(a.s.DWUVerbindung, 0);
        QVERIFY(a.ruhig());
        QCOMPARE(a.s.berichte, (QStringList{QStringLiteral("aktion:aus"), QStringLiteral("vergessen")}));
        // The action queued behind the open write was never written, and no status read followed.
        QCOMPARE(a.anfragen, (QStringList{QStringLiteral("STAMA"), QStringLiteral("FRZ 03 20")}));
    }

    // The values known belong to the link they were reported on: a new link knows none, without
    // anyone clearing the record, until it reports them itself.
    void bekanntJeLink()
    {
        Aufbau a;
        a.antwort = [](const QByteArray& nutz) {
            if (nutz == "STAMA")
                return QList<QByteArray>{Schritt(5)};
            if (nutz == "CNT")
                return QList<QByteArray>{Zaehler(7, 1)};
            return QList<QByteArray>{};
        };
        QVERIFY(!a.s.DWUBekannt(DWUWert::Schritt));
        QVERIFY(DWUSchrittLesen());
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(a.ruhig());
        QVERIFY(a.s.DWUBekannt(DWUWert::Schritt));
        QVERIFY(a.s.DWUBekannt(DWUWert::Zaehler));
        QVERIFY(!a.s.DWUBekannt(DWUWert::Fraeszeit));

        a.s.DWUVerbindungSchliessen();
        QVERIFY(!a.s.DWUBekannt(DWUWert::Schritt));
        a.verbinden();
        QVERIFY(!a.s.DWUBekannt(DWUWert::Schritt));
        QVERIFY(!a.s.DWUBekannt(DWUWert::Zaehler));
        // The record keeps the old link's values; they are no readings of this one.
        QCOMPARE(int(a.s.DWUSchritt), 5);
        QVERIFY(DWUSchrittLesen());
        QVERIFY(a.ruhig());
        QVERIFY(a.s.DWUBekannt(DWUWert::Schritt));
        QVERIFY(!a.s.DWUBekannt(DWUWert::Zaehler));
        // A value set as reported counts for this link only.
        a.s.DWUWertGemeldet(DWUWert::Pausenzeit);
        QVERIFY(a.s.DWUBekannt(DWUWert::Pausenzeit));
        QVERIFY(a.s.DWUBekannt(DWUWert::Schritt));
        a.s.DWUAnfragen->verbindungEndet();
        QVERIFY(!a.s.DWUBekannt(DWUWert::Pausenzeit));
    }

    // An action is written once, also when its answer does not come, and a second one waits for
    // the outcome of the first.
    void einmalSenden()
    {
        Aufbau a;
        a.antwort = [](const QByteArray& nutz) {
            if (nutz == "STAMA")
                return QList<QByteArray>{Schritt(3)};
            if (nutz == "CNT")
                return QList<QByteArray>{Zaehler(7, 1)};
            return QList<QByteArray>{};
        };
        QVERIFY(DWUSchrittLesen());
        QVERIFY(DWUZaehlerLesen());
        QVERIFY(a.ruhig());
        a.anfragen.clear();
        a.s.berichte.clear();
        QVERIFY(a.s.DWUZyklusStarten());
        QVERIFY(!a.s.DWUZyklusStarten());
        QVERIFY(!a.s.DWUDrahtSchneiden());
        QCOMPARE(a.s.berichte, QStringList{QStringLiteral("aktion:an")});
        QTRY_VERIFY_WITH_TIMEOUT(!a.s.DWUAktion.aktiv(), 20000);
        QVERIFY(a.ruhig());
        QCOMPARE(a.anfragen, (QStringList{QStringLiteral("Start"), QStringLiteral("STAMA"), QStringLiteral("CNT")}));
        QCOMPARE(a.s.berichteMit(QStringLiteral("aktion:")),
                 (QStringList{QStringLiteral("aktion:an"), QStringLiteral("aktion:aus")}));
        QVERIFY(a.s.berichteMit(QStringLiteral("hinweis:")).isEmpty());
        // Answered in its time, it ends with its answer and nothing is read.
        a.anfragen.clear();
        a.antwort = [](const QByteArray& nutz) {
            return nutz == "Start" ? QList<QByteArray>{Schritt(1)} : QList<QByteArray>{};
        };
        QVERIFY(a.s.DWUZyklusStarten());
        QVERIFY(a.ruhig());
        QVERIFY(!a.s.DWUAktion.aktiv());
        QCOMPARE(a.anfragen, QStringList{QStringLiteral("Start")});
    }

    // What became of an action whose answer did not come, from the step and the counters before
    // it and the status read after it; the notice says so only when it was not carried out or
    // cannot be told, and a read without values is asked again a few times.
    void aktionUrteil_data()
    {
        QTest::addColumn<bool>("draht");         // DAVSt, else Start
        QTest::addColumn<int>("vorSchritt");     // -1: not read on this link
        QTest::addColumn<bool>("vorZaehler");    // the counters read on this link
        QTest::addColumn<int>("nachSchritt");    // -1: the status read brings no values
        QTest::addColumn<int>("gutMehr");
        QTest::addColumn<int>("schlechtMehr");
        QTest::addColumn<bool>("echo");          // its late echo comes before the status read
        QTest::addColumn<QString>("hinweis");    // the notice's label; empty: none
        QTest::addColumn<int>("lesungen");       // status reads

        const QString nicht = QStringLiteral("LabelDWUNichtAusgefuehrt");
        const QString unbekannt = QStringLiteral("LabelDWUAusfuehrungUnbekannt");
        // Start
        QTest::newRow("Start idle, cycle running") << false << 0 << true << 7 << 0 << 0 << false << QString() << 1;
        QTest::newRow("Start idle, cycle over, a good one more") << false << 0 << true << 0 << 1 << 0 << false << QString() << 1;
        QTest::newRow("Start idle, nothing changed") << false << 0 << true << 0 << 0 << 0 << false << nicht << 1;
        QTest::newRow("Start idle, nothing changed, echo") << false << 0 << true << 0 << 0 << 0 << true << nicht << 1;
        QTest::newRow("Start idle, fault at once") << false << 0 << true << 99 << 0 << 0 << false << QString() << 1;
        QTest::newRow("Start idle, a bad cycle more") << false << 0 << true << 0 << 0 << 1 << false << QString() << 1;
        QTest::newRow("Start idle, counters not read before") << false << 0 << false << 0 << 1 << 0 << false << unbekannt << 3;
        QTest::newRow("Start idle, read without values") << false << 0 << true << -1 << 0 << 0 << false << unbekannt << 3;
        QTest::newRow("Start at fault, refused") << false << 99 << true << 99 << 0 << 0 << false << nicht << 1;
        QTest::newRow("Start at fault, refused with echo") << false << 99 << true << 99 << 0 << 0 << true << nicht << 1;
        QTest::newRow("Start at fault, fault left") << false << 99 << true << 0 << 0 << 0 << false << QString() << 1;
        QTest::newRow("Start at fault, a good cycle more") << false << 99 << true << 99 << 1 << 0 << false << QString() << 1;
        QTest::newRow("Start step unknown, own sequence") << false << -1 << false << 12 << 0 << 0 << false << QString() << 1;
        QTest::newRow("Start step unknown, idle") << false << -1 << false << 0 << 0 << 0 << false << unbekannt << 3;
        // DAVSt
        QTest::newRow("DAVSt idle, cutter running") << true << 0 << true << 52 << 0 << 0 << false << QString() << 1;
        QTest::newRow("DAVSt idle, echo, back at 0") << true << 0 << true << 0 << 0 << 0 << true << QString() << 1;
        QTest::newRow("DAVSt idle, no echo, back at 0") << true << 0 << true << 0 << 0 << 0 << false << unbekannt << 1;
        QTest::newRow("DAVSt idle, fault at once") << true << 0 << true << 100 << 0 << 0 << false << QString() << 1;
        QTest::newRow("DAVSt idle, a bad cycle more") << true << 0 << true << 0 << 0 << 1 << false << QString() << 1;
        QTest::newRow("DAVSt maintenance, no echo") << true << 98 << true << 98 << 0 << 0 << false << nicht << 1;
        QTest::newRow("DAVSt at fault, refused") << true << 99 << true << 99 << 0 << 0 << false << nicht << 1;
        QTest::newRow("DAVSt step unknown, cutter") << true << -1 << false << 50 << 0 << 0 << false << QString() << 1;
        QTest::newRow("DAVSt step unknown, back at 0") << true << -1 << false << 0 << 0 << 0 << false << unbekannt << 3;
    }
    void aktionUrteil()
    {
        QFETCH(bool, draht);
        QFETCH(int, vorSchritt);
        QFETCH(bool, vorZaehler);
        QFETCH(int, nachSchritt);
        QFETCH(int, gutMehr);
        QFETCH(int, schlechtMehr);
        QFETCH(bool, echo);
        QFETCH(QString, hinweis);
        QFETCH(int, lesungen);
        const QByteArray aktion = draht ? QByteArray("DAVSt") : QByteArray("Start");

        Aufbau a;
        a.antwort = [&](const QByteArray& nutz) {
            if (nutz == "STAMA")
                return QList<QByteArray>{Schritt(vorSchritt)};
            if (nutz == "CNT")
                return QList<QByteArray>{Zaehler(10, 2)};
            return QList<QByteArray>{};
        };
        if (vorSchritt >= 0)
            QVERIFY(DWUSchrittLesen());
        if (vorZaehler)
            QVERIFY(DWUZaehlerLesen());
        QVERIFY(a.ruhig());
        a.anfragen.clear();
        a.s.berichte.clear();

        // The action goes unanswered; the status read finds the station as the row has it.
        bool echoOffen = echo;
        a.antwort = [&](const QByteArray& nutz) {
            QList<QByteArray> r;
            if (nutz == "STAMA") {
                if (echoOffen)
                    r.append(aktion);
                echoOffen = false;
                r.append(nachSchritt >= 0 ? Schritt(nachSchritt) : QByteArray("STAMA"));
            } else if (nutz == "CNT") {
                r.append(Zaehler(10 + quint32(gutMehr), 2 + quint32(schlechtMehr)));
            }
            return r;
        };
        QVERIFY(draht ? DWUDrahtSchneiden() : DWUZyklusStarten());
        QTRY_VERIFY_WITH_TIMEOUT(!a.s.DWUAktion.aktiv(), 20000);
        QVERIFY(a.ruhig());

        QCOMPARE(a.gezaehlt(QString::fromLatin1(aktion)), 1);
        QCOMPARE(a.anfragen.first(), QString::fromLatin1(aktion));
        QCOMPARE(a.gezaehlt(QStringLiteral("STAMA")), lesungen);
        QCOMPARE(a.gezaehlt(QStringLiteral("CNT")), lesungen);
        const QStringList erwartet = hinweis.isEmpty() ? QStringList() : QStringList{QStringLiteral("hinweis:") + Texte(hinweis.toLatin1().constData())};
        QCOMPARE(a.s.berichteMit(QStringLiteral("hinweis:")), erwartet);
        QCOMPARE(a.s.berichteMit(QStringLiteral("aktion:")),
                 (QStringList{QStringLiteral("aktion:an"), QStringLiteral("aktion:aus")}));
        QCOMPARE(a.s.DWUVerbindung, 1);
    }

    // A fault the status read reports (3) after the last step read is newer than that step: the
    // station stood in the fault, and Start leaving it (step 0) was carried out. What counts is
    // what the record stores, in the order it came: not a status before the step read, one
    // without its value, nor the answer owed to the previous link (its values are from before
    // this link, which has read no step yet: nothing tells); the late answer of a copy and a
    // frame after this link's first answer are stored, and count.
    void aktionNachStoerungImStatus_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("status");   // the status the record holds before Start; -1: none known
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<int>("lesungen"); // status reads after Start
        const QString nicht = QStringLiteral("LabelDWUNichtAusgefuehrt");
        QTest::newRow("after the step read") << "danach" << 3 << QString() << 1;
        QTest::newRow("the late answer of its copy") << "kopie" << 3 << QString() << 1;
        QTest::newRow("unasked, after this link's answers") << "ungefragt" << 3 << QString() << 1;
        QTest::newRow("before the step read") << "davor" << 3 << nicht << 1;
        QTest::newRow("without its value") << "ohneWert" << -1 << nicht << 1;
        QTest::newRow("owed to the previous link")
            << "vorigerLink" << -1 << QStringLiteral("LabelDWUAusfuehrungUnbekannt") << 3;
    }
    void aktionNachStoerungImStatus()
    {
        QFETCH(QString, fall);
        QFETCH(int, status);
        QFETCH(QString, hinweis);
        QFETCH(int, lesungen);
        const QByteArray stoerung = QByteArray("STATUS") + char(3);
        Aufbau a;
        int statusLesen = 0;
        a.antwort = [&](const QByteArray& nutz) {
            if (nutz == "STAMA")
                return QList<QByteArray>{Schritt(0)};
            if (nutz == "CNT")
                return QList<QByteArray>{Zaehler(10, 2)};
            if (nutz != "STATUS")
                return QList<QByteArray>{};
            ++statusLesen;
            if (fall == QLatin1String("danach") || fall == QLatin1String("davor"))
                return QList<QByteArray>{stoerung};
            if (fall == QLatin1String("ohneWert"))
                return QList<QByteArray>{QByteArray("STATUS")};
            // The first copy answered before the fault, the resend after it.
            if (fall == QLatin1String("kopie") && statusLesen == 2)
                return QList<QByteArray>{QByteArray("STATUS") + char(0), stoerung};
            return QList<QByteArray>{};
        };
        if (fall == QLatin1String("vorigerLink")) {
            // Cut off while it was open: the station answers it first thing on the next link.
            QVERIFY(DWUStatusLesen());
            QCOMPARE(a.anfragen, QStringList{QStringLiteral("STATUS")});
            a.s.DWUVerbindungSchliessen();
            a.verbinden();
            a.liefern(stoerung);
            QCOMPARE(a.s.DWUAnfragen->vorherGeschuldet(), 0);
        } else {
            if (fall == QLatin1String("davor"))
                QVERIFY(DWUStatusLesen());
            QVERIFY(DWUSchrittLesen());
            QVERIFY(DWUZaehlerLesen());
            QVERIFY(a.ruhig());
            QCOMPARE(int(a.s.DWUSchritt), 0);
        }
        if (fall == QLatin1String("danach") || fall == QLatin1String("ohneWert") || fall == QLatin1String("kopie"))
            QVERIFY(DWUStatusLesen());
        if (fall == QLatin1String("ungefragt"))
            a.liefern(stoerung);
        QVERIFY(a.ruhig());
        QCOMPARE(statusLesen, fall == QLatin1String("kopie") ? 2 : int(fall != QLatin1String("ungefragt")));
        QCOMPARE(a.s.DWUBekannt(DWUWert::Status), status >= 0);
        if (status >= 0)
            QCOMPARE(int(a.s.DWUStatus), status);

        // Start goes unanswered; the station shows step 0 and the same counters after it.
        a.anfragen.clear();
        a.s.berichte.clear();
        QVERIFY(a.s.DWUZyklusStarten());
        QTRY_VERIFY_WITH_TIMEOUT(!a.s.DWUAktion.aktiv(), 20000);
        QVERIFY(a.ruhig());
        QCOMPARE(a.anfragen.first(), QStringLiteral("Start"));
        QCOMPARE(a.gezaehlt(QStringLiteral("Start")), 1);
        QCOMPARE(a.gezaehlt(QStringLiteral("STAMA")), lesungen);
        QCOMPARE(a.gezaehlt(QStringLiteral("CNT")), lesungen);
        QStringList erwartet;
        if (!hinweis.isEmpty())
            erwartet.append(QStringLiteral("hinweis:") + Texte(hinweis.toLatin1().constData()));
        QCOMPARE(a.s.berichteMit(QStringLiteral("hinweis:")), erwartet);
        QCOMPARE(a.s.DWUVerbindung, 1);
    }

    // The poll against the simulator on a pseudo-terminal: the home page's reads as one pass at
    // its interval, every value known once read, none after the disconnect.
    void abfrageAmSimulator()
    {
        DwuSimulator sim;
        QString pty;
        QVERIFY(sim.startePty(&pty));
        qputenv("KTS_PORT_9", pty.toLocal8Bit());
        GemeinsamerPort port;
        Pruefstation s(&port);
        s.seite = 62;
        sim.zustand().schritt = 0;
        int durchgaenge = 0;
        QObject::connect(s.DWUAbfrage, &Abfragezyklus::durchgangBegonnen, s.DWUAbfrage, [&](int) { ++durchgaenge; });
        QString grund;
        QVERIFY2(s.DWUVerbindungOeffnen(9, &grund), qPrintable(grund));
        QCOMPARE(s.DWUVerbindung, 1);
        QVERIFY(QTest::qWaitFor([&] { return durchgaenge >= 1 && s.DWUAnfragen->ruhig(); }, 20000));
        const QStringList erster = sim.protokoll().mid(0, 6);
        QCOMPARE(erster, (QStringList{QStringLiteral("RINI 06"), QStringLiteral("RARZ"), QStringLiteral("STATUS"),
                                      QStringLiteral("STAMA"), QStringLiteral("CNT"), QStringLiteral("VER")}));
        QCOMPARE(s.DWUAbfrage->intervall(), 300);
        for (DWUWert w : {DWUOptionWert(6), DWUWert::Reinigungszyklen, DWUWert::Status, DWUWert::Schritt, DWUWert::Zaehler})
            QVERIFY(s.DWUBekannt(w));
        s.DWUVerbindungSchliessen();
        QCOMPARE(s.DWUVerbindung, 0);
        QVERIFY(!s.DWUAbfrage->laeuft());
        QVERIFY(!s.DWUBekannt(DWUWert::Schritt));
        qunsetenv("KTS_PORT_9");
    }
};

QTEST_GUILESS_MAIN(TestDWUStation)
#include "tst_dwustation.moc"
