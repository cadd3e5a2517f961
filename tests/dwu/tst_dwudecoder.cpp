/*
 * Tests how the station's reply frames are handled: decoding a reply into a device-value record,
 * judging whether an unanswered Start or DAVSt was carried out, naming the setting a write or read
 * reply holds, deciding whether a reply ends a request, and assigning frames to the open or an
 * owed request. FakeStation records each request payload written and feeds reply frames back
 * through readyRead. Station wires the request engine to a receiver and to DWUAntwortZuordnen,
 * then records each assignment by its enumerator name. Most slots are data-driven pairs, where the
 * _data table names each case and the slot fetches its columns. Inputs are built from readable
 * payloads with DWUProtokoll::AntwortBauen.
 */
#include <QIODevice>
#include <QMetaEnum>
#include <QtTest>

#include <functional>

#include "dwu/DWUAntwortDecoder.h"
#include "dwu/DWUProtokoll.h"

namespace {

// An in-memory station: records the payload of every request frame written and lets the test
// answer with reply frames.
class FakeStation : public QIODevice
{
public:
    // Opened at construction so the engine can write and read at once; without an open device the
    // QIODevice read and write calls fail.
    FakeStation() { open(QIODevice::ReadWrite); }

    // Payloads of every write in order, duplicates kept, so a resent copy shows as a second equal
    // entry; tests count entries to prove how often a request went out.
    QByteArrayList geschrieben;
    std::function<void(const QByteArray& nutz, int kopie)> beimSchreiben; // kopie: 1 for the first of this payload

    // Appends the bytes to the input buffer, then emits readyRead. The signal is direct, so
    // anything connected reads and handles the frame before this call returns; tests can check
    // results right after delivering.
    void liefern(const QByteArray& daten)
    {
        m_eingang += daten;
        emit readyRead();
    }
    // Sequential, so readers rely on bytesAvailable and readyRead rather than on a size or a seek
    // position.
    bool isSequential() const override { return true; }
    // Adds the unread input to whatever QIODevice itself still buffers, so a reader sees data
    // waiting in either place.
    qint64 bytesAvailable() const override { return m_eingang.size() + QIODevice::bytesAvailable(); }

protected:
    // Copies at most maxlen bytes from the front of the input and removes them, so each byte is
    // read once. With nothing waiting it returns 0, meaning no data now rather than end of stream.
    qint64 readData(char* data, qint64 maxlen) override
    {
        const qint64 n = qMin<qint64>(maxlen, m_eingang.size());
        memcpy(data, m_eingang.constData(), size_t(n));
        m_eingang.remove(0, int(n));
        return n;
    }
    // Takes each write as one whole frame. The payload goes into geschrieben before the hook runs,
    // so the hook already sees the copy just written.
    qint64 writeData(const char* data, qint64 len) override
    {
        // Drops the first two bytes and the last byte of the written frame and keeps the payload
        // between. For a 10-byte frame that is mid(2, 7), bytes 2 through 8.
        const QByteArray nutz = QByteArray(data, int(len)).mid(2, int(len) - 3);
        geschrieben.append(nutz);
        if (beimSchreiben)
            beimSchreiben(nutz, int(geschrieben.count(nutz)));
        return len;
    }

private:
    // Bytes delivered by liefern and not yet read; readData consumes them from the front.
    QByteArray m_eingang;
};

// The station's request engine set up as its link does, each reply given to the station's rule.
struct Station
{
    // The request engine under test; its framing, flush setting and time-out are set in the
    // constructor before the device is attached.
    Anfragesteuerung anfragen;
    // Receives the engine's incoming bytes through the framing callbacks set in the constructor.
    DWUEmpfaenger empfang;
    FakeStation geraet;
    // Enumerator names of each assignment, in the order frames arrived, such as "Offen", "Spaet"
    // or "Keine"; tests compare this list directly.
    QStringList zuordnungen;
    // Result of each request keyed by its payload. A later request with the same payload
    // overwrites the entry, and an entry exists only once the engine reported a result.
    QMap<QByteArray, Anfragesteuerung::Ergebnis> ergebnisse;

    // Setting the framing, flushing, time-out and answer handler before verbindungBeginnt means
    // the first byte the device delivers is handled with all of them in place.
    Station()
    {
        // The first callback passes received bytes to empfang.Hinzufuegen and returns its result
        // to the engine; the second calls empfang.Zuruecksetzen.
        anfragen.setRahmung([this](const QByteArray& d) { return empfang.Hinzufuegen(d); },
                            [this] { empfang.Zuruecksetzen(); });
        // Passes true to setLeerenVorJederAnfrage on the engine, before any request is sent.
        anfragen.setLeerenVorJederAnfrage(true);
        // 600000 ms is ten minutes, far longer than any case runs, so no time-out and resend
        // happens unless a test lowers the limit itself.
        anfragen.setZeitlimitMs(600000);
        // The engine is the context object, so the handler is dropped along with the engine. Each
        // antwort signal first calls lebenszeichen, then lets DWUAntwortZuordnen assign the frame.
        QObject::connect(&anfragen, &Anfragesteuerung::antwort, &anfragen, [this](const QByteArray& rahmen) {
            anfragen.lebenszeichen();
            const Anfragesteuerung::Zuordnung z = DWUAntwortZuordnen(anfragen, rahmen);
            // QMetaEnum::fromType needs Zuordnung registered with Qt's meta-object system.
            // valueToKey turns the value into its enumerator name, so tables can list readable
            // names.
            zuordnungen.append(QString::fromLatin1(QMetaEnum::fromType<Anfragesteuerung::Zuordnung>().valueToKey(int(z))));
        });
        // Attaches the fake device last, after the handlers above are in place.
        anfragen.verbindungBeginnt(&geraet);
    }

    // Frames the payload with AnfrageBauen and stores the result under the unframed payload, so
    // tests look results up with the same bytes they passed in.
    void senden(const QByteArray& nutz)
    {
        anfragen.senden(DWUProtokoll::AnfrageBauen(nutz), true,
                        [this, nutz](Anfragesteuerung::Ergebnis e) { ergebnisse.insert(nutz, e); });
    }
};

// What the station answers a request with, in the echoing station's forms.
QByteArray EchoAntwort(const QByteArray& anfrage)
{
    // The answers of the echoing station. VER gets the identification string. STAMA gets its tag
    // plus a zero step byte, CNT gets its tag plus eight zero bytes, and a RINI read gets the
    // request back plus a byte of 1. Anything else is echoed unchanged.
    if (anfrage == "VER")
        return "Kelmor T DWU 2 V1.04";
    if (anfrage == "STAMA")
        return QByteArray("STAMA") + char(0);
    if (anfrage == "CNT")
        return QByteArray("CNT") + QByteArray(8, char(0));
    if (anfrage.startsWith("RINI"))
        return anfrage + char(1);
    return anfrage;
}

} // namespace

// The reply decoder: which field a reply fills and which page refresh it asks for.
class TestDWUDecoder : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

private slots:
    // Each row gives a reply payload and what decoding it must do: the evaluation kind, the one
    // field that changes and its value, the gauge range for step replies, and the start message.
    void dekodieren_data()
    {
        QTest::addColumn<QByteArray>("nutzdaten");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feld");   // field name = expected value; empty: none changes
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("start");      // -1 no start message, 0 locked, 1 free

        using A = DWUAuswertung;
        // The STAMA rows pin the gauge range and start message per step. 55 and 97 show range 6
        // from offset 50, while 0, 49, 98, 99 and 255 show 23 from 0. Start is free at 0, 99 and
        // 255, and locked at 49, 55, 97 and 98.
        QTest::newRow("STAMA 0") << (QByteArray("STAMA") + hex("00")) << int(A::Schritt) << "Schritt" << qint64(0) << 23 << 0 << 1;
        QTest::newRow("STAMA 55 wire cutter") << (QByteArray("STAMA") + hex("37")) << int(A::Schritt) << "Schritt" << qint64(55) << 6 << 50 << 0;
        QTest::newRow("STAMA 49") << (QByteArray("STAMA") + hex("31")) << int(A::Schritt) << "Schritt" << qint64(49) << 23 << 0 << 0;
        QTest::newRow("STAMA 97") << (QByteArray("STAMA") + hex("61")) << int(A::Schritt) << "Schritt" << qint64(97) << 6 << 50 << 0;
        QTest::newRow("STAMA 98 maintenance") << (QByteArray("STAMA") + hex("62")) << int(A::Schritt) << "Schritt" << qint64(98) << 23 << 0 << 0;
        QTest::newRow("STAMA 99") << (QByteArray("STAMA") + hex("63")) << int(A::Schritt) << "Schritt" << qint64(99) << 23 << 0 << 1;
        QTest::newRow("STAMA 255") << (QByteArray("STAMA") + hex("FF")) << int(A::Schritt) << "Schritt" << qint64(255) << 23 << 0 << 1;
        // CNT carries two 4-byte big-endian counters. 00000100 is 256 good cycles and 00000005 is
        // 5 bad ones; the next row checks the bad one from the same bytes.
        QTest::newRow("CNT") << (QByteArray("CNT") + hex("0000010000000005")) << int(A::Zaehler) << "Gut" << qint64(256) << 23 << 0 << -1;
        QTest::newRow("CNT bad counter") << (QByteArray("CNT") + hex("0000010000000005")) << int(A::Zaehler) << "Schlecht" << qint64(5) << 23 << 0 << -1;
        // FFFFFFFF reads as 4294967295, so the good counter is taken unsigned across all 32 bits
        // rather than as a negative int.
        QTest::newRow("CNT full 32 bit") << (QByteArray("CNT") + hex("FFFFFFFF00000000")) << int(A::Zaehler) << "Gut" << qint64(4294967295) << 23 << 0 << -1;
        // The four time reads take a 2-byte big-endian value. 01F4 is 500, FFFF is 65535, 00C8 is
        // 200 and 0FA0 is 4000.
        QTest::newRow("RFRZ 500") << (QByteArray("RFRZ") + hex("01F4")) << int(A::Zeiten) << "Fraeszeit" << qint64(500) << 23 << 0 << -1;
        QTest::newRow("RPAZ 65535") << (QByteArray("RPAZ") + hex("FFFF")) << int(A::Zeiten) << "Pausenzeit" << qint64(65535) << 23 << 0 << -1;
        QTest::newRow("RDSP 200") << (QByteArray("RDSP") + hex("00C8")) << int(A::Zeiten) << "Startverzoegerung" << qint64(200) << 23 << 0 << -1;
        QTest::newRow("RHBP 4000") << (QByteArray("RHBP") + hex("0FA0")) << int(A::Zeiten) << "Hubtimeout" << qint64(4000) << 23 << 0 << -1;
        QTest::newRow("RARZ 2") << (QByteArray("RARZ") + hex("02")) << int(A::Schritt) << "Reinigungszyklen" << qint64(2) << 23 << 0 << -1;
        QTest::newRow("STATUS 4") << (QByteArray("STATUS") + hex("04")) << int(A::Schritt) << "Status" << qint64(4) << 23 << 0 << -1;
        // RINI replies carry the option number, then its state; 0600 turns option 6 off.
        QTest::newRow("RINI 6 off") << (QByteArray("RINI") + hex("0600")) << int(A::Option) << "Option6" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("RINI 1 on") << (QByteArray("RINI") + hex("0101")) << int(A::Option) << "Option1" << qint64(1) << 23 << 0 << -1;
        // Option 9 still counts as an Option reply but stores nothing, so every one of the eight
        // options keeps its starting value.
        QTest::newRow("RINI 9 stores nothing") << (QByteArray("RINI") + hex("0901")) << int(A::Option) << "" << qint64(0) << 23 << 0 << -1;
        // Neither the identification nor the echo of a write like FRZ is a read reply, so they
        // decode as Keine and change no field.
        QTest::newRow("identification") << QByteArray("Kelmor T DWU 2 V1.04") << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("echo of FRZ") << (QByteArray("FRZ") + hex("01F4")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        // An empty payload still builds a frame, and it must decode as Keine, not fail.
        QTest::newRow("empty payload") << QByteArray() << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        // Fields that were never received are not read from an older frame.
        QTest::newRow("short STAMA") << QByteArray("STAMA") << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        // Short by one counter or one byte: the decoder rejects the whole reply rather than
        // filling part of it.
        QTest::newRow("short CNT") << (QByteArray("CNT") + hex("00000001")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("short RFRZ") << (QByteArray("RFRZ") + hex("01")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        QTest::newRow("short RINI") << (QByteArray("RINI") + hex("06")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
        // Tags are matched case-sensitively; a lower-case tag is no known reply.
        QTest::newRow("lower-case tag") << (QByteArray("stama") + hex("05")) << int(A::Keine) << "" << qint64(0) << 23 << 0 << -1;
    }
    // Decodes one framed payload into a record whose fields all start at values no case writes.
    // The test then checks the kind, the range, the start message, the named field, and that no
    // other field moved.
    void dekodieren()
    {
        QFETCH(QByteArray, nutzdaten);
        QFETCH(int, art);
        QFETCH(QString, feld);
        QFETCH(qint64, wert);
        QFETCH(int, maximum);
        QFETCH(int, offset);
        QFETCH(int, start);

        // Every field starts away from what a reply could set, so a change shows.
        DWUGeraetewerte w;
        // 7 and 9 match no value any row expects, so any write by the decoder shows as a change.
        w.DWUSchritt = 7;
        w.DWUReinigungszyklen = 9;
        w.DWUStatus = 9;
        w.DWUFraeszeit = w.DWUPausenzeit = w.DWUStartverzoegerung = w.DWUHubtimeout = 7;
        w.DWUZyklenGut = w.DWUZyklenSchlecht = 7;
        for (bool& o : w.DWUOptionen)
            o = true;
        // A copy taken before decoding; fields are compared against it after the call.
        const DWUGeraetewerte vorher = w;

        // AntwortBauen must turn every payload into a frame, including the empty one, or the
        // decoder would not be reached.
        QByteArray rahmen = DWUProtokoll::AntwortBauen(nutzdaten);
        QVERIFY(!rahmen.isEmpty());
        const DWUAuswertung a = DWUAntwortDekodieren(rahmen, w);
        QCOMPARE(int(a.art), art);
        // Gauge range is only checked for step replies; for other kinds the maximum and offset
        // columns are ignored.
        if (a.art == DWUAuswertung::Schritt) {
            QCOMPARE(a.anzeigeMaximum, maximum);
            QCOMPARE(a.anzeigeOffset, offset);
        }
        // Folds startMeldung and startFrei into one int: -1 when no start message came, else 0 for
        // locked or 1 for free, matching the start column.
        QCOMPARE(a.startMeldung ? int(a.startFrei) : -1, start);

        // Current and earlier values under the names the table uses. Only options 1 and 6 are
        // named here; the loop below checks all eight.
        const QMap<QString, qint64> felder{
            {"Schritt", w.DWUSchritt}, {"Reinigungszyklen", w.DWUReinigungszyklen}, {"Status", w.DWUStatus},
            {"Fraeszeit", w.DWUFraeszeit}, {"Pausenzeit", w.DWUPausenzeit},
            {"Startverzoegerung", w.DWUStartverzoegerung}, {"Hubtimeout", w.DWUHubtimeout},
            {"Gut", w.DWUZyklenGut}, {"Schlecht", w.DWUZyklenSchlecht},
            {"Option1", w.DWUOption(1)}, {"Option6", w.DWUOption(6)}};
        const QMap<QString, qint64> alt{
            {"Schritt", vorher.DWUSchritt}, {"Reinigungszyklen", vorher.DWUReinigungszyklen}, {"Status", vorher.DWUStatus},
            {"Fraeszeit", vorher.DWUFraeszeit}, {"Pausenzeit", vorher.DWUPausenzeit},
            {"Startverzoegerung", vorher.DWUStartverzoegerung}, {"Hubtimeout", vorher.DWUHubtimeout},
            {"Gut", vorher.DWUZyklenGut}, {"Schlecht", vorher.DWUZyklenSchlecht},
            {"Option1", vorher.DWUOption(1)}, {"Option6", vorher.DWUOption(6)}};
        // An empty feld means the row expects no field to change, so nothing is compared to wert.
        if (!feld.isEmpty())
            QCOMPARE(felder.value(feld), wert);
        // CNT fills both counters; every other reply at most its one field.
        for (auto it = felder.cbegin(); it != felder.cend(); ++it) {
            // CNT rows name one counter in feld, yet both counters may change, so both are exempt
            // from the unchanged check.
            if (it.key() == feld || (nutzdaten.startsWith("CNT") && (it.key() == "Gut" || it.key() == "Schlecht")))
                continue;
            QVERIFY2(it.value() == alt.value(it.key()), qPrintable(it.key()));
        }
        // Every option started true, so any option other than the row's own must still be true
        // afterwards.
        for (int k = 1; k <= 8; ++k)
            if (QStringLiteral("Option%1").arg(k) != feld)
                QCOMPARE(w.DWUOption(k), true);
    }

    // Sends a RINI reply for each option number in turn and checks the one storage slot it lands
    // in. The other seven must stay false, so this relies on a default-constructed record having
    // every option off.
    void optionsReihenfolge()
    {
        // Stored in the order SpannenOffen, SpannenZu, HubUnten, HubOben, Drehkontrolle, DAVStart, DAVZu, DAVOffen.
        const int erwartet[8] = {2, 3, 1, 4, 5, 6, 7, 8};
        // Example: slot 0 sends RINI with option number 2, so only DWUOptionen[0] may turn true;
        // option 1 lands in slot 2.
        for (int slot = 0; slot < 8; ++slot) {
            DWUGeraetewerte w;
            // Any non-zero byte means on.
            DWUAntwortDekodieren(DWUProtokoll::AntwortBauen(QByteArray("RINI") + char(erwartet[slot]) + char(0x80)), w);
            for (int i = 0; i < 8; ++i)
                QCOMPARE(w.DWUOptionen[i], i == slot);
        }
    }

    // A STATUS reply carries no step, so the gauge range must come from the step already in the
    // record. Stored step 52 gives range 6 from offset 50, as step 55 does in the decoder table.
    void schrittBereichAusGespeichertemSchritt()
    {
        // STATUS and RARZ show the gauge range of the step already stored.
        DWUGeraetewerte w;
        w.DWUSchritt = 52;
        // STATUS with value 2 leaves the stored step at 52 and brings no start message.
        const DWUAuswertung a = DWUAntwortDekodieren(DWUProtokoll::AntwortBauen(QByteArray("STATUS") + char(2)), w);
        QCOMPARE(a.anzeigeMaximum, 6);
        QCOMPARE(a.anzeigeOffset, 50);
        QVERIFY(!a.startMeldung);
    }

    // Which reply names which request: the request's payload, the reply's payload, whether the
    // request is the open one (else an earlier copy still owed an answer).
    // Whether an unanswered Start or DAVSt was carried out, by the step and status reads before
    // ("STAMA 0, STATUS 3": the step read, then the status read), what its status read brought
    // (-1: the reply came without values) and whether its late echo came. Counters are "good/bad"
    // as reported before and as the read brought them ("-": not reported, or the read without
    // values).
    void aktionUrteil_data()
    {
        // The draht column selects DAVSt when true and Start when false; the loop below adds each
        // shared row for both.
        QTest::addColumn<bool>("draht");
        // Each reading is "STAMA n" or "STATUS n", separated by ", "; the slot parses them in
        // order and marks which kind came last.
        QTest::addColumn<QString>("vorher"); // the reads before, in the order they came; empty: none
        QTest::addColumn<int>("nachher");    // -1: the read brought no step
        QTest::addColumn<QString>("zaehlerVorher");
        QTest::addColumn<QString>("zaehlerNachher");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<int>("urteil");
        // The four verdicts: carried out, not carried out, unknown, and not recognisable.
        const int ja = int(DWUAktionUrteil::Ausgefuehrt);
        const int nein = int(DWUAktionUrteil::NichtAusgefuehrt);
        const int offen = int(DWUAktionUrteil::Unbekannt);
        const int unklar = int(DWUAktionUrteil::NichtErkennbar);
        for (bool d : {false, true}) {
            const char* a = d ? "DAVSt" : "Start";
            // Leaving a fault counts as carried out. Before, the station read step 99 or 120;
            // afterwards it reads step 0.
            QTest::addRow("%s: fault acknowledged", a) << d << "STAMA 99" << 0 << "10/5" << "10/5" << false << ja;
            QTest::addRow("%s: fault 120 acknowledged", a) << d << "STAMA 120" << 0 << "10/5" << "10/5" << false << ja;
            // Still in the fault with unchanged counters means refused, whether or not a late echo
            // came or the counter read brought values.
            QTest::addRow("%s: fault stays", a) << d << "STAMA 99" << 99 << "10/5" << "10/5" << false << nein;
            // The echo says it arrived, the step says it was not carried out.
            QTest::addRow("%s: fault stays, late echo", a) << d << "STAMA 99" << 99 << "10/5" << "10/5" << true << nein;
            QTest::addRow("%s: fault stays, the counter read without values", a)
                << d << "STAMA 99" << 99 << "10/5" << "-" << false << nein;
            QTest::addRow("%s: fault stays, a counter before unknown", a)
                << d << "STAMA 99" << 99 << "-" << "10/6" << false << nein;
            // Left and run into the fault again: not the refusal it looks like.
            QTest::addRow("%s: fault again, a bad cycle more", a)
                << d << "STAMA 99" << 99 << "10/5" << "10/6" << false << ja;
            // When the read afterwards brought no step, the verdict stays unknown, even from a
            // fault.
            QTest::addRow("%s: fault, the read without values", a)
                << d << "STAMA 99" << -1 << "10/5" << "-" << false << offen;
            // Going from idle to maintenance (98) is not what Start or DAVSt does, so it counts as
            // not carried out.
            QTest::addRow("%s: maintenance instead", a) << d << "STAMA 0" << 98 << "10/5" << "10/5" << false << nein;
            QTest::addRow("%s: from idle, the read without values", a)
                << d << "STAMA 0" << -1 << "10/5" << "-" << true << offen;
            // From idle it ran into a fault (a jammed clamp switch) before the read.
            QTest::addRow("%s: from idle into the fault, a bad cycle more", a)
                << d << "STAMA 0" << 99 << "10/5" << "10/6" << false << ja;
            QTest::addRow("%s: from idle into fault 120", a)
                << d << "STAMA 0" << 120 << "10/5" << "10/5" << false << ja;
            QTest::addRow("%s: from idle into the fault, counters not read", a)
                << d << "STAMA 0" << 99 << "10/5" << "-" << false << ja;
            // From idle, a bad cycle more counts as carried out even though the step is already
            // back at 0.
            QTest::addRow("%s: from idle, a bad cycle more, fault already left", a)
                << d << "STAMA 0" << 0 << "10/5" << "10/6" << false << ja;
            // Only counters this link's reads brought count.
            QTest::addRow("%s: from idle, bad cycles unknown before", a)
                << d << "STAMA 0" << 0 << "-" << "10/6" << false << (d ? unklar : offen);
            // A counter that went down shows no cycle. Start gives not carried out, DAVSt not
            // recognisable.
            QTest::addRow("%s: from idle, a bad cycle fewer", a)
                << d << "STAMA 0" << 0 << "10/6" << "10/5" << false << (d ? unklar : nein);
            // The fault came after the last step read: the status read is the newer reading, the
            // step the record holds is from before the fault.
            const char* stoerungDanach = "STAMA 0, STATUS 3";
            QTest::addRow("%s: fault after the step read, acknowledged", a)
                << d << stoerungDanach << 0 << "10/5" << "10/5" << false << ja;
            // Each action's own running step counts as left the fault: 52 for DAVSt and 7 for
            // Start.
            QTest::addRow("%s: fault after the step read, left for a cycle", a)
                << d << stoerungDanach << (d ? 52 : 7) << "10/5" << "10/5" << false << ja;
            QTest::addRow("%s: fault after the step read, stays", a)
                << d << stoerungDanach << 99 << "10/5" << "10/5" << true << nein;
            QTest::addRow("%s: fault after the step read, a bad cycle more", a)
                << d << stoerungDanach << 99 << "10/5" << "10/6" << false << ja;
            QTest::addRow("%s: fault after the step read, the read without values", a)
                << d << stoerungDanach << -1 << "10/5" << "-" << false << offen;
            QTest::addRow("%s: fault after a cycle's step read, acknowledged", a)
                << d << "STAMA 12, STATUS 3" << 0 << "10/5" << "10/5" << false << ja;
            QTest::addRow("%s: fault, no step read, acknowledged", a)
                << d << "STATUS 3" << 0 << "-" << "10/5" << false << ja;
            QTest::addRow("%s: fault, no step read, stays", a)
                << d << "STATUS 3" << 99 << "-" << "10/5" << false << nein;
            // A step read after the fault's status is the newer reading: the fault was left.
            QTest::addRow("%s: fault, then idle in the step read", a)
                << d << "STATUS 3, STAMA 0" << 0 << "10/5" << "10/5" << false << (d ? unklar : nein);
            // With a further STATUS 3 after the idle step, the station was in the fault again, so
            // going to step 0 counts as acknowledged.
            QTest::addRow("%s: fault, idle, fault again", a)
                << d << "STATUS 3, STAMA 0, STATUS 3" << 0 << "10/5" << "10/5" << false << ja;
            // Only the fault's status is read for what it means; another one tells nothing.
            QTest::addRow("%s: idle, another status after", a)
                << d << "STAMA 0, STATUS 2" << 0 << "10/5" << "10/5" << false << (d ? unklar : nein);
            QTest::addRow("%s: fault, another status after, stays", a)
                << d << "STAMA 99, STATUS 0" << 99 << "10/5" << "10/5" << false << nein;
            QTest::addRow("%s: fault, another status after, acknowledged", a)
                << d << "STAMA 99, STATUS 0" << 0 << "10/5" << "10/5" << false << ja;
        }
        // The Start-only rows. From idle, step 0 with unchanged counters is not carried out, while
        // a running step 7 or one more good cycle is carried out.
        QTest::newRow("Start: nothing happened") << false << "STAMA 0" << 0 << "10/5" << "10/5" << false << nein;
        QTest::newRow("Start: cycle running") << false << "STAMA 0" << 7 << "10/5" << "10/5" << false << ja;
        QTest::newRow("Start: cycle already over") << false << "STAMA 0" << 0 << "10/5" << "11/5" << false << ja;
        // The counters wrap at 32 bits.
        QTest::newRow("Start: cycle over, good counter wrapped")
            << false << "STAMA 0" << 0 << "4294967295/5" << "0/5" << false << ja;
        QTest::newRow("Start: into the fault, bad counter wrapped")
            << false << "STAMA 0" << 0 << "10/4294967295" << "10/0" << false << ja;
        // 0 to 4294967295 is one step backward modulo 2^32, not a cycle, so it counts as not
        // carried out.
        QTest::newRow("Start: good counter far back")
            << false << "STAMA 0" << 0 << "0/5" << "4294967295/5" << false << nein;
        // For Start the late echo alone proves nothing when the step and counters show nothing
        // ran.
        QTest::newRow("Start: from idle, late echo, nothing ran")
            << false << "STAMA 0" << 0 << "10/5" << "10/5" << true << nein;
        // Start needs counters from both sides. One side missing leaves the verdict unknown.
        QTest::newRow("Start: counter unknown before") << false << "STAMA 0" << 0 << "-" << "11/5" << false << offen;
        QTest::newRow("Start: the counter read without values")
            << false << "STAMA 0" << 0 << "10/5" << "-" << false << offen;
        // 52 is the cutter's step, which Start does not lead to.
        QTest::newRow("Start: the cutter is not its doing")
            << false << "STAMA 0" << 52 << "10/5" << "10/5" << false << nein;
        // With no step read before, a running cycle still proves Start. Idle, or a fault even with
        // a bad cycle more, stays unknown.
        QTest::newRow("Start: step unknown before, cycle") << false << "" << 3 << "10/5" << "10/5" << false << ja;
        QTest::newRow("Start: step unknown before, idle") << false << "" << 0 << "10/5" << "10/5" << false << offen;
        QTest::newRow("Start: step unknown before, fault") << false << "" << 99 << "10/5" << "10/6" << false << offen;
        // The DAVSt-only rows. A cutter step proves it, and from idle only its late echo proves
        // it. Back at 0 without an echo cannot be told from a refusal, even with counter reads,
        // while a Start cycle step 7 is not its doing.
        QTest::newRow("DAVSt: cutter running") << true << "STAMA 0" << 53 << "10/5" << "10/5" << false << ja;
        // Over before the read: only its late echo tells.
        QTest::newRow("DAVSt: from idle, late echo") << true << "STAMA 0" << 0 << "10/5" << "10/5" << true << ja;
        // A short cut leaves the station as a refusal does: the program cannot tell.
        QTest::newRow("DAVSt: from idle, back at 0, no echo")
            << true << "STAMA 0" << 0 << "10/5" << "10/5" << false << unklar;
        QTest::newRow("DAVSt: back at 0, no echo, counters not read")
            << true << "STAMA 0" << 0 << "10/5" << "-" << false << unklar;
        QTest::newRow("DAVSt: back at 0, the good counter tells nothing")
            << true << "STAMA 0" << 0 << "10/5" << "11/5" << false << unklar;
        QTest::newRow("DAVSt: a cycle is not its doing") << true << "STAMA 0" << 7 << "10/5" << "10/5" << false << nein;
    }
    // Turns the row's strings into the before and after records and compares the verdict of
    // DWUAktionBeurteilen with the expected one.
    void aktionUrteil()
    {
        QFETCH(bool, draht);
        QFETCH(QString, vorher);
        QFETCH(int, nachher);
        QFETCH(QString, zaehlerVorher);
        QFETCH(QString, zaehlerNachher);
        QFETCH(bool, echo);
        QFETCH(int, urteil);
        // "10/5" splits into good and bad; "-" yields one item, so the size check below marks
        // counters as unknown.
        const QStringList zv = zaehlerVorher.split(QLatin1Char('/'));
        const QStringList zn = zaehlerNachher.split(QLatin1Char('/'));
        DWUVorAktion v;
        for (const QString& lesung : vorher.split(QLatin1String(", "), Qt::SkipEmptyParts)) {
            const QStringList teile = lesung.split(QLatin1Char(' '));
            // Each reading must be a tag and a number; anything else fails the row instead of
            // being skipped.
            QCOMPARE(teile.size(), 2);
            const bool schritt = teile.at(0) == QLatin1String("STAMA");
            QVERIFY(schritt || teile.at(0) == QLatin1String("STATUS"));
            (schritt ? v.schrittBekannt : v.statusBekannt) = true;
            (schritt ? v.schritt : v.status) = quint8(teile.at(1).toUInt());
            // Set by each reading in turn, so only the last one counts: true when a STATUS came
            // after the last STAMA.
            v.statusNachSchritt = !schritt;
        }
        v.zaehlerBekannt = zv.size() == 2;
        if (v.zaehlerBekannt) {
            // toUInt takes the full unsigned 32-bit range, so 4294967295 parses exactly.
            v.gut = zv.at(0).toUInt();
            v.schlecht = zv.at(1).toUInt();
        }
        DWUNachAktion n;
        // -1 marks a read without a step; qMax then stores 0, which is only meaningful while
        // schrittGelesen is true.
        n.schrittGelesen = nachher >= 0;
        n.schritt = quint8(qMax(0, nachher));
        n.zaehlerGelesen = zn.size() == 2;
        if (n.zaehlerGelesen) {
            n.gut = zn.at(0).toUInt();
            n.schlecht = zn.at(1).toUInt();
        }
        QCOMPARE(int(DWUAktionBeurteilen(draht, v, n, echo)), urteil);
    }

    // What the status read brings after an unanswered action: its own answers with values only.
    void aktionNachher_data()
    {
        // The payload of the open request at the time the frame came; the reply assignment is
        // given directly rather than computed.
        QTest::addColumn<QByteArray>("offen");   // the request open when the frame came
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<int>("zuordnung");
        QTest::addColumn<int>("schritt");        // -1: none taken
        QTest::addColumn<bool>("echo");
        using Z = Anfragesteuerung::Zuordnung;
        // Only the open read's own reply, with its step byte, yields a step; 0x63 is 99. A STAMA
        // without the byte, or a late one from an older copy, yields none.
        QTest::newRow("STAMA 99 answers the read") << QByteArray("STAMA") << QByteArray("STAMA") + hex("63")
                                                  << int(Z::Offen) << 99 << false;
        QTest::newRow("STAMA without its step") << QByteArray("STAMA") << QByteArray("STAMA") << int(Z::Offen) << -1
                                                << false;
        QTest::newRow("late STAMA of an older copy") << QByteArray("STAMA") << QByteArray("STAMA") + hex("00")
                                                     << int(Z::Spaet) << -1 << false;
        // A late frame echoing the action, or a late empty frame, counts as the action's
        // acknowledgement.
        QTest::newRow("the late echo") << QByteArray("STAMA") << QByteArray("Start") << int(Z::Spaet) << -1 << true;
        QTest::newRow("an empty acknowledgement, late") << QByteArray("STAMA") << QByteArray() << int(Z::Spaet) << -1
                                                        << true;
    }
    // Starts a check for Start, marks that the read has begun, and decodes the reply into a
    // record. The result is handed over with the given assignment, then the test checks the step
    // taken and the acknowledgement.
    void aktionNachher()
    {
        QFETCH(QByteArray, offen);
        QFETCH(QByteArray, antwort);
        QFETCH(int, zuordnung);
        QFETCH(int, schritt);
        QFETCH(bool, echo);
        DWUAktionPruefung p;
        p.beginnen("Start");
        p.lesenBeginnt();
        DWUGeraetewerte w;
        w.DWUSchritt = 42; // what an earlier read left: never the read's own
        const QByteArray rahmen = DWUProtokoll::AntwortBauen(antwort);
        const DWUAuswertung a = DWUAntwortDekodieren(rahmen, w);
        // Passes the raw frame, the assignment, the open request, the evaluation and the record;
        // the step must come only from this reply, never from the 42 already in the record.
        p.antwort(rahmen, Anfragesteuerung::Zuordnung(zuordnung), offen, a, w);
        QCOMPARE(p.nachher.schrittGelesen, schritt >= 0);
        if (schritt >= 0)
            QCOMPARE(int(p.nachher.schritt), schritt);
        QCOMPARE(p.quittiert, echo);
    }

    // Which setting a write sets and a read reply reports: the hold of a written value needs both.
    void gehalteneWerte_data()
    {
        // The wert column holds the DWUWert expected, with -1 when none may be found.
        QTest::addColumn<QByteArray>("nutz");
        QTest::addColumn<bool>("schreiben"); // else a read reply
        QTest::addColumn<int>("wert");       // -1: none
        // A write is matched on its raw payload. 05DC is 1500, and INI 6 maps to DWUOptionWert(6).
        QTest::newRow("FRZ") << QByteArray("FRZ") + hex("05DC") << true << int(DWUWert::Fraeszeit);
        QTest::newRow("INI 6 1") << QByteArray("INI") + hex("0601") << true << int(DWUOptionWert(6));
        // Option 9 and Start set no held value.
        QTest::newRow("INI 9 1") << QByteArray("INI") + hex("0901") << true << -1;
        QTest::newRow("ARZ 2") << QByteArray("ARZ") + hex("02") << true << int(DWUWert::Reinigungszyklen);
        QTest::newRow("Start") << QByteArray("Start") << true << -1;
        // A read is matched on the built frame and only with its value present. STAMA names no
        // held setting.
        QTest::newRow("RFRZ 1500") << QByteArray("RFRZ") + hex("05DC") << false << int(DWUWert::Fraeszeit);
        QTest::newRow("RFRZ without value") << QByteArray("RFRZ") << false << -1;
        QTest::newRow("RINI 6 1") << QByteArray("RINI") + hex("0601") << false << int(DWUOptionWert(6));
        QTest::newRow("STAMA 0") << QByteArray("STAMA") + hex("00") << false << -1;
    }
    // w starts as Schritt and is only compared when a value was found, so a miss leaves it
    // unchecked.
    void gehalteneWerte()
    {
        QFETCH(QByteArray, nutz);
        QFETCH(bool, schreiben);
        QFETCH(int, wert);
        DWUWert w = DWUWert::Schritt;
        // Writes are looked up from the payload, read replies from a framed reply.
        const bool gefunden = schreiben ? DWUGeschriebenerWert(nutz, &w)
                                        : DWUGemeldeterWert(DWUProtokoll::AntwortBauen(nutz), &w);
        QCOMPARE(gefunden, wert >= 0);
        if (gefunden)
            QCOMPARE(int(w), wert);
    }

    // Each row gives the request, the reply, whether the request is the open one or an owed copy,
    // and whether the reply ends it.
    void antwortBeendet_data()
    {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<bool>("beendet");

        const QByteArray rini6 = QByteArray("RINI") + hex("06");
        const QByteArray frz1700 = QByteArray("FRZ") + hex("06A4");
        const QByteArray ini6an = QByteArray("INI") + hex("0601");
        const QByteArray ident("Kelmor T DWU 2 V1.04");
        // Reads: their own reply, also one without its values.
        QTest::newRow("RINI 6 <- RINI 6") << rini6 << (QByteArray("RINI") + hex("0600")) << true << true;
        // A read ends on its own tag and option even when the value is missing, but not on another
        // option's reply, with or without its value.
        QTest::newRow("RINI 6 <- RINI 5") << rini6 << (QByteArray("RINI") + hex("0501")) << true << false;
        QTest::newRow("RINI 6 <- short RINI") << rini6 << (QByteArray("RINI") + hex("06")) << true << true;
        QTest::newRow("RINI 6 <- RINI without option") << rini6 << QByteArray("RINI") << true << true;
        QTest::newRow("RINI 6 <- short RINI 5") << rini6 << (QByteArray("RINI") + hex("05")) << true << false;
        QTest::newRow("STAMA <- STAMA") << QByteArray("STAMA") << (QByteArray("STAMA") + hex("00")) << true << true;
        QTest::newRow("STAMA <- STAMA without step") << QByteArray("STAMA") << QByteArray("STAMA") << true << true;
        // For a STAMA read, the identification or a STATUS reply is not its answer, and the
        // reverse holds for STATUS.
        QTest::newRow("STAMA <- identification") << QByteArray("STAMA") << ident << true << false;
        QTest::newRow("STAMA <- STATUS") << QByteArray("STAMA") << (QByteArray("STATUS") + hex("00")) << true << false;
        QTest::newRow("STATUS <- STAMA") << QByteArray("STATUS") << (QByteArray("STAMA") + hex("00")) << true << false;
        QTest::newRow("RFRZ <- RDSP") << QByteArray("RFRZ") << (QByteArray("RDSP") + hex("00C8")) << true << false;
        // An empty frame does not end a read.
        QTest::newRow("RFRZ <- empty") << QByteArray("RFRZ") << QByteArray() << true << false;
        QTest::newRow("CNT <- CNT") << QByteArray("CNT") << (QByteArray("CNT") + hex("0000000100000002")) << true << true;
        // A CNT reply ends the CNT read even when the counters are cut short.
        QTest::newRow("CNT <- short CNT") << QByteArray("CNT") << (QByteArray("CNT") + hex("00")) << true << true;
        // The echo of the ARZ write is not the answer to RARZ.
        QTest::newRow("RARZ <- echo of ARZ") << QByteArray("RARZ") << (QByteArray("ARZ") + hex("02")) << true << false;
        // Owed copies follow the same rule, a read's own tag and option.
        QTest::newRow("owed STAMA <- STAMA") << QByteArray("STAMA") << (QByteArray("STAMA") + hex("00")) << false << true;
        QTest::newRow("owed RINI 6 <- RINI 5") << rini6 << (QByteArray("RINI") + hex("0501")) << false << false;
        // VER: open, anything that is no read reply; owed, the identification only.
        QTest::newRow("VER <- identification") << QByteArray("VER") << ident << true << true;
        // An open VER takes an empty frame or the identification but not a read reply. An owed VER
        // takes the identification only.
        QTest::newRow("VER <- empty") << QByteArray("VER") << QByteArray() << true << true;
        QTest::newRow("VER <- CNT") << QByteArray("VER") << (QByteArray("CNT") + hex("0000000100000002")) << true << false;
        QTest::newRow("owed VER <- identification") << QByteArray("VER") << ident << false << true;
        QTest::newRow("owed VER <- empty") << QByteArray("VER") << QByteArray() << false << false;
        QTest::newRow("owed VER <- echo of Start") << QByteArray("VER") << QByteArray("Start") << false << false;
        // Writes: the echo, the read-back with the written value, a frame that names nothing.
        QTest::newRow("FRZ 1700 <- echo") << frz1700 << frz1700 << true << true;
        // 06A4 is 1700. The read-back must name the same setting with the written value; the old
        // value 1500 or another setting does not end it.
        QTest::newRow("FRZ 1700 <- RFRZ 1700") << frz1700 << (QByteArray("RFRZ") + hex("06A4")) << true << true;
        QTest::newRow("FRZ 1700 <- RFRZ 1500 (old value)") << frz1700 << (QByteArray("RFRZ") + hex("05DC")) << true << false;
        QTest::newRow("FRZ 1700 <- RDSP 1700 (other setting)") << frz1700 << (QByteArray("RDSP") + hex("06A4")) << true << false;
        // A short RFRZ does not end the write, yet an empty frame or the identification does while
        // the write is open.
        QTest::newRow("FRZ 1700 <- short RFRZ") << frz1700 << QByteArray("RFRZ") << true << false;
        QTest::newRow("FRZ 1700 <- empty") << frz1700 << QByteArray() << true << true;
        QTest::newRow("FRZ 1700 <- identification") << frz1700 << ident << true << true;
        QTest::newRow("FRZ 1700 <- echo of PAZ") << frz1700 << (QByteArray("PAZ") + hex("06A4")) << true << false;
        // An echo with another value, or an echo of another write, does not end it.
        QTest::newRow("FRZ 1700 <- echo of FRZ 1500") << frz1700 << (QByteArray("FRZ") + hex("05DC")) << true << false;
        QTest::newRow("INI 6 1 <- RINI 6 1") << ini6an << (QByteArray("RINI") + hex("0601")) << true << true;
        // For an option write the read-back must match both the option number and the state.
        QTest::newRow("INI 6 1 <- RINI 6 0") << ini6an << (QByteArray("RINI") + hex("0600")) << true << false;
        QTest::newRow("INI 6 1 <- RINI 5 1") << ini6an << (QByteArray("RINI") + hex("0501")) << true << false;
        QTest::newRow("ARZ 2 <- RARZ 2") << (QByteArray("ARZ") + hex("02")) << (QByteArray("RARZ") + hex("02")) << true << true;
        QTest::newRow("ARZ 2 <- RARZ 1") << (QByteArray("ARZ") + hex("02")) << (QByteArray("RARZ") + hex("01")) << true << false;
        QTest::newRow("owed FRZ 1700 <- echo") << frz1700 << frz1700 << false << true;
        QTest::newRow("owed FRZ 1700 <- empty") << frz1700 << QByteArray() << false << true;
        // An owed write copy takes its echo, an empty frame or its read-back, but not the
        // identification.
        QTest::newRow("owed FRZ 1700 <- RFRZ 1700") << frz1700 << (QByteArray("RFRZ") + hex("06A4")) << false << true;
        QTest::newRow("owed FRZ 1700 <- identification") << frz1700 << ident << false << false;
        // Open actions: whatever the station answers.
        QTest::newRow("Start <- STAMA 1") << QByteArray("Start") << (QByteArray("STAMA") + hex("01")) << true << true;
        // An open action ends on any reply at all, even one naming a different request.
        QTest::newRow("Start <- STAMA 0") << QByteArray("Start") << (QByteArray("STAMA") + hex("00")) << true << true;
        QTest::newRow("Start <- STAMA 99") << QByteArray("Start") << (QByteArray("STAMA") + hex("63")) << true << true;
        QTest::newRow("DAVSt <- STATUS") << QByteArray("DAVSt") << (QByteArray("STATUS") + hex("00")) << true << true;
        QTest::newRow("MAINT 1 <- STAMA 0") << (QByteArray("MAINT") + hex("01")) << (QByteArray("STAMA") + hex("00")) << true << true;
        QTest::newRow("OUT 2 0 <- echo of OUT 1 0") << (QByteArray("OUT") + hex("0200")) << (QByteArray("OUT") + hex("0100")) << true << true;
        // Owed action copies: the echo, an empty frame, the step.
        QTest::newRow("owed OUT 2 0 <- echo of OUT 1 0") << (QByteArray("OUT") + hex("0200")) << (QByteArray("OUT") + hex("0100")) << false << false;
        // An owed OUT copy ends only on its own echo. A STAMA, or the echo of another OUT, does
        // not end it.
        QTest::newRow("owed OUT 2 0 <- STAMA") << (QByteArray("OUT") + hex("0200")) << (QByteArray("STAMA") + hex("62")) << false << false;
        QTest::newRow("owed OUT 2 0 <- echo") << (QByteArray("OUT") + hex("0200")) << (QByteArray("OUT") + hex("0200")) << false << true;
        // An owed MAINT copy ends on the STAMA matching its state: step 98 after MAINT 1 and step
        // 0 after MAINT 0, each the step that copy leads to.
        QTest::newRow("owed MAINT 1 <- STAMA 98") << (QByteArray("MAINT") + hex("01")) << (QByteArray("STAMA") + hex("62")) << false << true;
        QTest::newRow("owed MAINT 1 <- STAMA 0") << (QByteArray("MAINT") + hex("01")) << (QByteArray("STAMA") + hex("00")) << false << false;
        QTest::newRow("owed MAINT 0 <- STAMA 0") << (QByteArray("MAINT") + hex("00")) << (QByteArray("STAMA") + hex("00")) << false << true;
        QTest::newRow("owed MAINT 0 <- STAMA 98") << (QByteArray("MAINT") + hex("00")) << (QByteArray("STAMA") + hex("62")) << false << false;
        // An owed Start or DAVSt ends on a STAMA or an empty frame, but not on the identification
        // or a STATUS.
        QTest::newRow("owed Start <- STAMA 0") << QByteArray("Start") << (QByteArray("STAMA") + hex("00")) << false << true;
        QTest::newRow("owed DAVSt <- STAMA 1") << QByteArray("DAVSt") << (QByteArray("STAMA") + hex("01")) << false << true;
        QTest::newRow("owed Start <- empty") << QByteArray("Start") << QByteArray() << false << true;
        QTest::newRow("owed Start <- identification") << QByteArray("Start") << ident << false << false;
        QTest::newRow("owed DAVSt <- STATUS") << QByteArray("DAVSt") << (QByteArray("STATUS") + hex("00")) << false << false;
    }
    // Checks DWUAntwortBeendet directly, with no engine, on a framed reply.
    void antwortBeendet()
    {
        QFETCH(QByteArray, anfrage);
        QFETCH(QByteArray, antwort);
        QFETCH(bool, offen);
        QFETCH(bool, beendet);
        QCOMPARE(DWUAntwortBeendet(anfrage, DWUProtokoll::AntwortBauen(antwort), offen), beendet);
    }

    // The engine's accounting with the station's rule: a request of the station (an action, a
    // read) after another one that still owes the answer of a resent copy, and the frames the
    // station sends then. Each frame is the late answer of the owed copy (Spaet), the answer of
    // the open request (Offen) or neither; the open request goes out once, its time-out never ran.
    void antwortZuordnen_data()
    {
        // When set, that request is first sent and resent before the case so that one copy is
        // owed.
        QTest::addColumn<QByteArray>("schuld");  // a request whose resent copy is still owed; empty: none
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<QByteArrayList>("antworten");
        QTest::addColumn<QStringList>("zuordnungen");
        QTest::addColumn<bool>("beendet");

        const QByteArray ident("Kelmor T DWU 2 V1.04");
        const QByteArray stama0 = QByteArray("STAMA") + hex("00");
        const QByteArray rini6an = QByteArray("RINI") + hex("0601");
        const QByteArray out41 = QByteArray("OUT") + hex("0401");
        // An action with the STAMA replies that show its two outcomes.
        struct Aktion
        {
            const char* name;
            QByteArray nutz;
            QByteArray fuehrtZu;   // STAMA of the step it leads to
            QByteArray unveraendert; // STAMA of the step it leaves as it is
        };
        // OUT 4 1 has no step it leads to, so its "leads to" row is skipped below.
        const Aktion aktionen[] = {
            {"Start", "Start", QByteArray("STAMA") + hex("01"), QByteArray("STAMA") + hex("05")},
            {"DAVSt", "DAVSt", QByteArray("STAMA") + hex("32"), stama0},
            {"MAINT 1", QByteArray("MAINT") + hex("01"), QByteArray("STAMA") + hex("62"), stama0},
            {"OUT 4 1", out41, {}, QByteArray("STAMA") + hex("62")},
        };
        // The two assignment lists most rows expect: only the open request answered, or the owed
        // copy answered first and then the open one.
        const QStringList offen{QStringLiteral("Offen")};
        const QStringList spaetOffen{QStringLiteral("Spaet"), QStringLiteral("Offen")};
        for (const Aktion& a : aktionen) {
            // Prefixes each row name with the action's name.
            auto zeile = [&a](const char* form) -> QTestData& { return QTest::addRow("%s <- %s", a.name, form); };
            zeile("echo") << QByteArray() << a.nutz << QByteArrayList{a.nutz} << offen << true;
            zeile("empty frame") << QByteArray() << a.nutz << QByteArrayList{QByteArray()} << offen << true;
            zeile("identification") << QByteArray() << a.nutz << QByteArrayList{ident} << offen << true;
            if (!a.fuehrtZu.isEmpty())
                zeile("STAMA it leads to") << QByteArray() << a.nutz << QByteArrayList{a.fuehrtZu} << offen << true;
            zeile("STAMA unchanged") << QByteArray() << a.nutz << QByteArrayList{a.unveraendert} << offen << true;
            // A RINI 6 reply names the owed read, so it is assigned Spaet, and the action's echo
            // then ends the open one.
            zeile("late RINI 6 of a resent copy, then its echo")
                << QByteArray("RINI") + hex("06") << a.nutz << QByteArrayList{rini6an, a.nutz} << spaetOffen << true;
            // The identification names the owed VER and not the open action, so the action stays
            // unfinished.
            zeile("late identification of a resent VER, nothing after")
                << QByteArray("VER") << a.nutz << QByteArrayList{ident} << QStringList{QStringLiteral("Spaet")} << false;
        }
        for (const char* aktion : {"Start", "DAVSt"}) {
            // Start or DAVSt at the fault: STAMA 0 answers the open action, and a STAMA 99 before
            // it is the owed STAMA's late reply.
            QTest::addRow("%s at the fault <- STAMA 0", aktion) << QByteArray() << QByteArray(aktion)
                                                                << QByteArrayList{stama0} << offen << true;
            QTest::addRow("%s <- late STAMA of a resent copy, then STAMA 0", aktion)
                << QByteArray("STAMA") << QByteArray(aktion) << QByteArrayList{QByteArray("STAMA") + hex("63"), stama0}
                << spaetOffen << true;
        }
        // An owed action copy is named only by its own answer forms.
        QTest::newRow("owed Start, VER <- identification")
            << QByteArray("Start") << QByteArray("VER") << QByteArrayList{ident} << offen << true;
        // STAMA 1 names the owed Start and goes to it as Spaet; the identification then answers
        // the open VER.
        QTest::newRow("owed Start, VER <- STAMA 1, identification")
            << QByteArray("Start") << QByteArray("VER") << QByteArrayList{QByteArray("STAMA") + hex("01"), ident}
            << spaetOffen << true;
        // The owed OUT's own echo is Spaet, and the echo of OUT 5 1 answers the open request.
        QTest::newRow("owed OUT 4 1, OUT 5 1 <- its echo, the echo of OUT 5 1")
            << out41 << QByteArray("OUT") + hex("0501") << QByteArrayList{out41, QByteArray("OUT") + hex("0501")}
            << spaetOffen << true;
        // Reads end on their tag, without values too.
        QTest::newRow("RINI 6 <- RINI") << QByteArray() << QByteArray("RINI") + hex("06") << QByteArrayList{"RINI"} << offen << true;
        // A RINI for another option without a value is neither Spaet nor Offen, so the read stays
        // open.
        QTest::newRow("RINI 6 <- RINI 5 without value")
            << QByteArray() << QByteArray("RINI") + hex("06") << QByteArrayList{QByteArray("RINI") + hex("05")}
            << QStringList{QStringLiteral("Keine")} << false;
        // The same request open again takes the reply: a station that skipped the owed copy never
        // answers it.
        QTest::newRow("CNT after an owed CNT <- short CNT, short CNT")
            << QByteArray("CNT") << QByteArray("CNT") << QByteArrayList{"CNT", "CNT"}
            << QStringList{QStringLiteral("Offen"), QStringLiteral("Keine")} << true;
        QTest::newRow("Start after an owed Start <- echo") << QByteArray("Start") << QByteArray("Start")
                                                            << QByteArrayList{"Start"} << offen << true;
        // The step read after an action whose answer did not come: its STAMA answers both, and
        // the read is not sent again.
        QTest::newRow("owed Start, STAMA <- STAMA 0") << QByteArray("Start") << QByteArray("STAMA")
                                                      << QByteArrayList{stama0} << offen << true;
        // The open STAMA takes the STAMA reply even with an owed action, and it goes out only
        // once.
        QTest::newRow("owed DAVSt, STAMA <- STAMA 99")
            << QByteArray("DAVSt") << QByteArray("STAMA") << QByteArrayList{QByteArray("STAMA") + hex("63")} << offen
            << true;
        // The echo of Start goes to the owed Start, and STAMA 0 then answers the read.
        QTest::newRow("owed Start, STAMA <- its echo, STAMA 0")
            << QByteArray("Start") << QByteArray("STAMA") << QByteArrayList{"Start", stama0} << spaetOffen << true;
    }
    // Builds a fresh station, optionally leaves one owed copy, sends the request, delivers the
    // replies, then checks the assignments, the result, that the request was written once and that
    // it was never resent.
    void antwortZuordnen()
    {
        QFETCH(QByteArray, schuld);
        QFETCH(QByteArray, anfrage);
        QFETCH(QByteArrayList, antworten);
        QFETCH(QStringList, zuordnungen);
        QFETCH(bool, beendet);

        // A new Station per row, so no owed copy, result or recorded write carries over between
        // cases.
        Station s;
        if (!schuld.isEmpty()) {
            // Resent once by a time-out that runs out at once; the copy is answered, the resend
            // still owes its answer, and no further time-out runs out in the case.
            s.anfragen.setZeitlimitMs(1);
            // The hook waits for the resend, the second write of schuld. It restores the long
            // time-out so no other copy times out, then answers once.
            s.geraet.beimSchreiben = [&s, schuld](const QByteArray& nutz, int kopie) {
                if (nutz != schuld || kopie != 2)
                    return;
                s.anfragen.setZeitlimitMs(600000);
                // After the write, as a line delivers it.
                QTimer::singleShot(0, &s.anfragen, [&s, schuld] {
                    s.geraet.liefern(DWUProtokoll::AntwortBauen(EchoAntwort(schuld)));
                });
            };
            // With a 1 ms limit the first copy times out and is resent; the answer to that resend
            // finishes schuld while one copy stays owed.
            s.senden(schuld);
            // QTRY_VERIFY runs the event loop until the result arrives or its default wait ends.
            QTRY_VERIFY(s.ergebnisse.contains(schuld));
            QCOMPARE(s.ergebnisse.value(schuld), Anfragesteuerung::Ergebnis::Beantwortet);
            QCOMPARE(s.anfragen.geschuldet(), 1);
            // Clearing the writes also resets the copy count, so when anfrage equals schuld its
            // first send counts as 1 and the hook does not fire again.
            s.zuordnungen.clear();
            s.geraet.geschrieben.clear();
        }
        s.senden(anfrage);
        // The request must still be open before any reply is delivered.
        QVERIFY(s.anfragen.offen());
        // Each liefern emits readyRead synchronously, so the frames are assigned one after another
        // in table order.
        for (const QByteArray& a : antworten)
            s.geraet.liefern(DWUProtokoll::AntwortBauen(a));
        QCOMPARE(s.zuordnungen, zuordnungen);
        // The result is looked up by payload. When anfrage equals schuld, the key already holds
        // the owed request's result from the setup above.
        QCOMPARE(s.ergebnisse.contains(anfrage), beendet);
        if (beendet)
            QCOMPARE(s.ergebnisse.value(anfrage), Anfragesteuerung::Ergebnis::Beantwortet);
        // Written once and no resends: the long time-out never ran during the case.
        QCOMPARE(s.geraet.geschrieben.count(anfrage), 1);
        QCOMPARE(s.anfragen.wiederholungen(), 0);
    }
};

// Runs the test class without a GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(TestDWUDecoder)
#include "tst_dwudecoder.moc"
