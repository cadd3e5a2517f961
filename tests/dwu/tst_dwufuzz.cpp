#include <QRandomGenerator>
#include <QtTest>

#include "DWUEmpfangFuzz.h"
#include "DWUTestStation.h"
#include "dwu/DWUAnbindung.h"

// Random and hostile byte streams against the station's receive side: the assembler and decoder
// on their own over a fixed corpus, and the main form's packet handler with the link up.
class TestDWUFuzz : public QObject
{
    Q_OBJECT

    static QByteArray antwort(QRandomGenerator& z)
    {
        static const char* const tags[] = {"RINI", "RFRZ", "CNT", "RPAZ", "RDSP", "RHBP", "RARZ", "STATUS", "STAMA",
                                           "Kelmor T", "INI", "FRZ", ""};
        QByteArray nutz = tags[z.bounded(int(std::size(tags)))];
        const int n = z.bounded(12);
        for (int i = 0; i < n; ++i)
            nutz += char(z.bounded(256));
        return DWUProtokoll::AntwortBauen(nutz.left(DWUProtokoll::MaxAntwortLaenge - 1));
    }

    // Noise, start bytes with impossible lengths, broken and good frames, mixed.
    static QByteArray eingabe(QRandomGenerator& z)
    {
        QByteArray e;
        const int teile = 1 + z.bounded(30);
        for (int t = 0; t < teile; ++t) {
            switch (z.bounded(6)) {
            case 0: {
                const int n = z.bounded(200);
                for (int i = 0; i < n; ++i)
                    e += char(z.bounded(256));
                break;
            }
            case 1:
                e += QByteArray(1 + z.bounded(64), '\x3E');
                break;
            case 2: {
                static const quint8 laengen[] = {0, 1, 33, 34, 35, 126, 127, 128, 255};
                e += char(0x3E);
                e += char(laengen[z.bounded(int(std::size(laengen)))]);
                break;
            }
            case 3: {
                QByteArray r = antwort(z);
                r[z.bounded(int(r.size()))] = char(z.bounded(256)); // one byte broken
                e += r;
                break;
            }
            default:
                e += antwort(z);
                break;
            }
        }
        return e;
    }

private slots:
    void zufallsstroeme()
    {
        QRandomGenerator z(20261212);
        for (int i = 0; i < 4000; ++i) {
            const QByteArray e = eingabe(z);
            QVERIFY2(DWUFuzzEinmal(reinterpret_cast<const uint8_t*>(e.constData()), size_t(e.size())),
                     qPrintable(e.toHex(' ')));
        }
    }

    void guterRahmenNachRauschen()
    {
        // Noise free of start bytes never hides a good frame; nor does any noise once a send
        // has reset the assembler.
        QRandomGenerator z(4711);
        for (int i = 0; i < 2000; ++i) {
            QByteArray rauschen;
            const int n = z.bounded(300);
            for (int k = 0; k < n; ++k) {
                char c = char(z.bounded(256));
                rauschen += c == '\x3E' ? '\x3F' : c;
            }
            const QByteArray gut = DWUProtokoll::AntwortBauen(QByteArray("STAMA") + char(z.bounded(256)));
            DWUEmpfaenger e;
            QCOMPARE(e.Hinzufuegen(rauschen + gut), QList<QByteArray>{gut});

            QByteArray wild;
            for (int k = 0; k < n; ++k)
                wild += char(z.bounded(256));
            DWUEmpfaenger e2;
            e2.Hinzufuegen(wild);
            e2.Zuruecksetzen();
            QCOMPARE(e2.Hinzufuegen(gut), QList<QByteArray>{gut});
        }
    }

    void gebrocheneRahmenVorGutem()
    {
        // A broken frame right before a good one: the good one is found by the rescan, at the
        // latest once later bytes have closed a frame that a broken length byte opened over it.
        QRandomGenerator z(99);
        for (int i = 0; i < 2000; ++i) {
            QByteArray kaputt = antwort(z);
            const int stelle = 1 + z.bounded(int(kaputt.size()) - 1);
            kaputt[stelle] = char(quint8(kaputt.at(stelle)) ^ (1 + z.bounded(255)));
            const QByteArray gut = DWUProtokoll::AntwortBauen(QByteArray("CNT") + QByteArray(8, char(i)));
            DWUEmpfaenger e;
            const QList<QByteArray> fertig = e.Hinzufuegen(kaputt + gut + QByteArray(DWUProtokoll::EmpfangspufferGroesse, '\0'));
            QVERIFY2(!fertig.isEmpty() && fertig.last() == gut, qPrintable((kaputt + gut).toHex(' ')));
            QCOMPARE(e.DWUEmpfangsIndex, 0);
        }
    }

    void hauptformMitVerbindung()
    {
        // The main form's handler while a link is up: hostile bytes arrive as if from the port.
        DWUTest::Station station;
        auto form = DWUTest::FormErstellen();
        QVERIFY(form);
        QVERIFY(DWUTest::Verbinden(form.get(), station));
        QRandomGenerator z(12);
        for (int i = 0; i < 300; ++i)
            form->DataPacketDWUStringPacket(eingabe(z));
        QCOMPARE(form->DWUVerbindung, 1);
        QVERIFY(form->DWUStationsAnbindung->empfang().DWUEmpfangsIndex < DWUProtokoll::EmpfangspufferGroesse);
        // The link still works afterwards.
        form->DWUStationsAnbindung->empfang().Zuruecksetzen();
        station.sim.zustand().zyklenGut = 9;
        form->DWUAntwortErwartet = true;
        QVERIFY(form->DWUTextSenden("CNT", false));
        QVERIFY(DWUTest::Ruhig(form.get()));
        QCOMPARE(form->DWUZyklenGut, 9u);
        form->DWUVerbinden(0);
    }
};

QTEST_MAIN(TestDWUFuzz)
#include "tst_dwufuzz.moc"
