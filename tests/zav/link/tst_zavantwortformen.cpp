#include <QDate>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/Texte.h"
#include "link/Anfragesteuerung.h"
#include "zav/link/ZAVPruefregler.h"
#include "zav/link/Zav_funktionen.h"

using Aktion = std::function<void(ZAVRegler&)>;
using Feld = std::function<QString(const ZAVRegler&)>;
Q_DECLARE_METATYPE(Aktion)
Q_DECLARE_METATYPE(Feld)

namespace {

// How the regulator answers the write: the forms its command set allows.
enum class Form { Echo, AndererWert, NurWort, Fehler };

} // namespace
Q_DECLARE_METATYPE(Form)

// Every setter of the command set against every form a regulator may answer it in: its echo,
// another value than written (a regulator that limits or corrects it), the bare keyword where the
// command set allows a reply of any length, and an error reply. Each is the regulator's answer:
// the write goes out once, the link stays, and the record holds what the regulator said.
class TestZAVAntwortformen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZAVPruefaufbau> a;

private slots:
    void init()
    {
        a = std::make_unique<ZAVPruefaufbau>();
        // Level 3: the regulator takes every write (the gas flags and names need it).
        a->sim.zustand().zugriffsstufe = 3;
    }

    void cleanup()
    {
        a->r.ZAVVerbinden(0);
        QVERIFY(a->ruhigAbwarten());
        a.reset();
    }

    void setter_data()
    {
        QTest::addColumn<Aktion>("aktion");
        QTest::addColumn<QString>("wort");      // the write's keyword
        QTest::addColumn<QString>("anderer");   // the reply with another value
        QTest::addColumn<Feld>("feld");         // the record's value in the words of the wire
        QTest::addColumn<QString>("geschrieben"); // the value written, as feld shows it
        QTest::addColumn<QString>("andererWert"); // the other value, as feld shows it
        QTest::addColumn<Form>("form");

        struct S
        {
            const char* name;
            Aktion aktion;
            const char* wort;
            const char* anderer;
            Feld feld;
            QString geschrieben;
            QString andererWert;
        };
        auto n = [](qint64 v) { return QString::number(v); };
        const QList<S> setter = {
            {"fmax", [](ZAVRegler&) { ZAVBasisflussSchreiben(20); }, "fmax", "fmax 12",
             [n](const ZAVRegler& f) { return n(f.ZAVBasisfluss); }, "20", "12"},
            {"foffs", [](ZAVRegler&) { ZAVFlussOffsetSchreiben(5); }, "foffs", "foffs 3",
             [n](const ZAVRegler& f) { return n(f.ZAVFlussOffset); }, "5", "3"},
            {"fv", [](ZAVRegler&) { ZAVVentilfrequenzSchreiben(55); }, "fv", "fv 45",
             [n](const ZAVRegler& f) { return n(f.ZAVVentilfrequenz); }, "55", "45"},
            {"outp", [](ZAVRegler&) { ZAVAusgangsstaudruckSchreiben(1.3); }, "outp", "outp 12",
             [n](const ZAVRegler& f) { return n(qRound(f.ZAVAusgangsstaudruck * 10)); }, "13", "12"},
            {"fpr", [](ZAVRegler&) { ZAVGasflussDRSchreiben(12); }, "fpr", "fpr 30",
             [n](const ZAVRegler& f) { return n(f.ZAVGasflussDR); }, "12", "30"},
            {"lang", [](ZAVRegler&) { ZAVGeraetespracheSchreiben(2); }, "lang", "lang 1",
             [n](const ZAVRegler& f) { return n(f.ZAVGeraetesprache); }, "2", "1"},
            {"cspw", [](ZAVRegler&) { ZAVGeraetepasswortSchreiben(1234); }, "cspw", "cspw 4321",
             [n](const ZAVRegler& f) { return n(f.ZAVGeraetepasswort); }, "1234", "4321"},
            {"copid", [](ZAVRegler&) { ZAVCANNodeIDSchreiben(20); }, "copid", "copid 127",
             [n](const ZAVRegler& f) { return n(f.ZAVCANNodeID); }, "20", "127"},
            {"copbd", [](ZAVRegler&) { ZAVCANBaudrateSchreiben(3); }, "copbd", "copbd 1",
             [n](const ZAVRegler& f) { return n(f.ZAVCANBaudrate); }, "3", "1"},
            {"ip", [](ZAVRegler&) { ZAVGeraetIPSchreiben("10.0.0.5"); }, "ip", "ip 10 0 0 9",
             [](const ZAVRegler& f) { return f.ZAVGeraetIP; }, "10.0.0.5", "10.0.0.9"},
            {"nmask", [](ZAVRegler&) { ZAVSubnetzmaskeSchreiben("255.255.0.0"); }, "nmask", "nmask 255 0 0 0",
             [](const ZAVRegler& f) { return f.ZAVSubnetzmaske; }, "255.255.0.0", "255.0.0.0"},
            {"gateway", [](ZAVRegler&) { ZAVGatewaySchreiben("10.0.0.1"); }, "gateway", "gateway 10 0 0 254",
             [](const ZAVRegler& f) { return f.ZAVGateway; }, "10.0.0.1", "10.0.0.254"},
            {"dhcpip", [](ZAVRegler&) { ZAVDhcpSchreiben(true); }, "dhcpip", "dhcpip 0",
             [n](const ZAVRegler& f) { return n(f.ZAVDhcp); }, "1", "0"},
            {"rmerr", [](ZAVRegler&) { ZAVRelaisFehlermaskeWertSchreiben(16); }, "rmerr", "rmerr 0",
             [n](const ZAVRegler& f) { return n(f.ZAVRelaisFehlermaske[0]); }, "1", "0"},
            {"nrly", [](ZAVRegler&) { ZAVRelaisModusSchreiben(true); }, "nrly", "nrly 0",
             [n](const ZAVRegler& f) { return n(f.ZAVRelaisModus); }, "1", "0"},
            {"bl", [](ZAVRegler&) { ZAVBeleuchtungSchreiben(false); }, "bl", "bl 1",
             [n](const ZAVRegler& f) { return n(f.ZAVBeleuchtung); }, "0", "1"},
            {"ga",
             [](ZAVRegler& f) {
                 f.ZAVAktiveGasart = 4;
                 ZAVGasartSetzen();
             },
             "ga", "ga 2", [n](const ZAVRegler& f) { return n(f.ZAVAktiveGasart); }, "4", "2"},
            {"gs", [](ZAVRegler&) { ZAVGasSichtbarSchreiben(3, false); }, "gs", "gs 3 1",
             [n](const ZAVRegler& f) { return n(f.ZAVGasSichtbar[3]); }, "0", "1"},
            {"gb", [](ZAVRegler&) { ZAVGasAenderbarSchreiben(3, false); }, "gb", "gb 3 1",
             [n](const ZAVRegler& f) { return n(f.ZAVGasAenderbar[3]); }, "0", "1"},
            {"gn", [](ZAVRegler&) { ZAVGasnameSchreiben(3, "argon"); }, "gn", "gn 3 ARGON",
             [](const ZAVRegler& f) { return f.ZAVGasname[3]; }, "argon", "ARGON"},
            {"gf", [](ZAVRegler&) { ZAVGasfaktorSchreiben(3, 1500); }, "gf", "gf 3 1000",
             [n](const ZAVRegler& f) { return n(f.ZAVGasfaktor[3]); }, "1500", "1000"},
            {"kdt", [](ZAVRegler&) { ZAVJustagedatumSchreiben(); }, "kdt", "kdt 20200101",
             [n](const ZAVRegler& f) { return n(f.ZAVJustagedatum); },
             QDate::currentDate().toString("yyyyMMdd"), "20200101"},
            {"on 1", [](ZAVRegler&) { ZAVEinAusSchalten(true); }, "on", "on 0",
             [n](const ZAVRegler& f) { return n(f.ZAVEingeschaltet); }, "1", "0"},
        };
        for (const S& s : setter) {
            QTest::addRow("%s, echo", s.name) << s.aktion << s.wort << s.anderer << s.feld << s.geschrieben
                                              << s.andererWert << Form::Echo;
            QTest::addRow("%s, other value", s.name) << s.aktion << s.wort << s.anderer << s.feld << s.geschrieben
                                                     << s.andererWert << Form::AndererWert;
            QTest::addRow("%s, error", s.name) << s.aktion << s.wort << s.anderer << s.feld << s.geschrieben
                                               << s.andererWert << Form::Fehler;
        }
        // The relay release takes a reply of any length, the bare keyword too.
        const Feld keinFeld = [](const ZAVRegler&) { return QString(); };
        for (Form f : {Form::Echo, Form::AndererWert, Form::NurWort, Form::Fehler})
            QTest::addRow("rlyoff, form %d", int(f)) << Aktion([](ZAVRegler&) { ZAVRelaisFreigeben(false); })
                                                     << "rlyoff" << "rlyoff 0 ok" << keinFeld << QString()
                                                     << QString() << f;
    }

    // One exchange per write; the record takes the regulator's answer; an error is told.
    void setter()
    {
        QFETCH(Aktion, aktion);
        QFETCH(QString, wort);
        QFETCH(QString, anderer);
        QFETCH(Feld, feld);
        QFETCH(QString, geschrieben);
        QFETCH(QString, andererWert);
        QFETCH(Form, form);

        Pruefregler& r = a->r;
        QVERIFY(a->verbinden(2));
        const QByteArray kw = wort.toLatin1();
        a->sim.setAntwortForm([&](const QByteArray& anfrage, const QByteArray& antwort) -> QByteArray {
            if (anfrage.split(' ').first() != kw || anfrage == kw)
                return antwort;
            switch (form) {
            case Form::Echo: return anfrage;
            case Form::AndererWert: return anderer.toLatin1();
            case Form::NurWort: return kw;
            case Form::Fehler: return kw + " err 3";
            }
            return antwort;
        });
        aktion(r);
        // Queued, not answered yet: the replies come through the event loop.
        const QString vorher = feld(r);
        const QStringList wire = a->nehmen();
        a->sim.setAntwortForm({});

        // Once on the wire (the password is masked in the simulator's log).
        QStringList schreiben;
        for (const QString& z : wire)
            if (z.startsWith(wort + ' '))
                schreiben.append(z);
        QCOMPARE(schreiben.size(), 1);
        QCOMPARE(r.ZAVVerbindungsart, 2);
        QCOMPARE(r.ZAVAnfragen->wiederholungen(), 0);

        const QString fehlerHinweis = "hinweis:" + Texte("LabelKommunikationsfehler") + "\n"
                                      + Texte("LabelWertebereichArgumenteVerletzt") + "\n" + wort + " err 3";
        if (form == Form::Fehler) {
            QCOMPARE(r.hinweisSteht(), fehlerHinweis);
            QCOMPARE(feld(r), vorher);
        } else {
            QVERIFY(r.hinweisSteht() != fehlerHinweis);
            QCOMPARE(feld(r), form == Form::AndererWert ? andererWert : geschrieben);
        }
    }

    // A keyword alone is no answer where the command set wants a value: the write is sent again
    // and, never answered, the link is given up.
    void nurWortOhneWert()
    {
        QVERIFY(a->verbinden(2));
        a->sim.setAntwortForm([](const QByteArray& anfrage, const QByteArray& antwort) -> QByteArray {
            return anfrage.startsWith("fmax ") ? QByteArray("fmax") : antwort;
        });
        ZAVBasisflussSchreiben(20);
        QTRY_COMPARE_WITH_TIMEOUT(a->r.ZAVVerbindungsart, 0, 20000);
        QCOMPARE(a->anfragen.count("fmax 20"), 4);
        // The main form shows it as "Kommunikationsfehler" / "keine Antwort" over the home page.
        QTRY_COMPARE_WITH_TIMEOUT(a->r.hinweisSteht(), QString("verlust:LabelKeineAntwort"), 20000);
        a->sim.setAntwortForm({});
    }
};

QTEST_GUILESS_MAIN(TestZAVAntwortformen)
#include "tst_zavantwortformen.moc"
