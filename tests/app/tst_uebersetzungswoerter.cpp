#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

// One function, one word: a German text reads the same wherever it stands in a language, and the
// user levels keep names no other function shares, so "Service" the level is never "Wartung".
class TestUebersetzungsWoerter : public QObject
{
    Q_OBJECT

private:
    struct Eintrag
    {
        QString quelle;
        QString kommentar;
        QString uebersetzung;
        QString kontext;
    };

    static QList<Eintrag> Lesen(const QString& pfad)
    {
        QList<Eintrag> eintraege;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return eintraege;
        QXmlStreamReader xml(&f);
        QString kontext;
        Eintrag e;
        bool gilt = true;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                if (xml.isEndElement() && xml.name() == QLatin1String("message") && gilt)
                    eintraege.append(e);
                continue;
            }
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                kontext = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                e = Eintrag();
                e.kontext = kontext;
                gilt = true;
            } else if (name == QLatin1String("source")) {
                e.quelle = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                e.kommentar = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString art = xml.attributes().value(QLatin1String("type")).toString();
                gilt = art != QLatin1String("obsolete") && art != QLatin1String("vanished");
                e.uebersetzung = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        return xml.hasError() ? QList<Eintrag>() : eintraege;
    }

    static QString Datei(const QString& sprache)
    {
        return QDir(qEnvironmentVariable("KTS_SOURCE_DIR"))
            .filePath(QStringLiteral("resources/translations/kts_%1.ts").arg(sprache));
    }

private slots:
    void sprachen_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* s : {"en", "fr", "it", "es", "pl"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }

    void sprachen()
    {
        QFETCH(QString, sprache);
        const QList<Eintrag> eintraege = Lesen(Datei(sprache));
        QVERIFY2(eintraege.size() > 100, qPrintable(Datei(sprache)));

        QMap<QString, QMap<QString, QStringList>> woerter; // German text -> translation -> where
        for (const Eintrag& e : eintraege)
            woerter[e.quelle][e.uebersetzung].append(e.kontext);
        QStringList doppelt;
        for (auto it = woerter.cbegin(); it != woerter.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            QStringList varianten;
            for (auto v = it.value().cbegin(); v != it.value().cend(); ++v)
                varianten.append(QStringLiteral("\"%1\" (%2)").arg(v.key(), v.value().join(QLatin1Char(','))));
            doppelt.append(QStringLiteral("\"%1\": %2").arg(it.key(), varianten.join(QStringLiteral(" / "))));
        }
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QLatin1Char('\n'))));
    }

    // The level names (the text store's LabelBediener .. LabelKelmor) tell the four levels apart,
    // and no other German text reads like one of them.
    void levelnamen_data() { sprachen_data(); }

    void levelnamen()
    {
        QFETCH(QString, sprache);
        const QList<Eintrag> eintraege = Lesen(Datei(sprache));
        const QStringList levels{QStringLiteral("LabelBediener"), QStringLiteral("LabelEinrichter"),
                                 QStringLiteral("LabelService"), QStringLiteral("LabelKelmor")};
        QMap<QString, QString> namen; // translation -> German text of the level
        for (const Eintrag& e : eintraege)
            if (levels.contains(e.kommentar))
                namen.insert(e.uebersetzung, e.quelle);
        QCOMPARE(namen.size(), levels.size());
        for (const Eintrag& e : eintraege) {
            const auto it = namen.constFind(e.uebersetzung);
            if (it != namen.cend() && it.value() != e.quelle)
                QFAIL(qPrintable(QStringLiteral("\"%1\" (%2) reads like the level \"%3\": %4")
                                     .arg(e.quelle, e.kontext, it.value(), e.uebersetzung)));
        }
    }
};

QTEST_GUILESS_MAIN(TestUebersetzungsWoerter)

#include "tst_uebersetzungswoerter.moc"
