#pragma once

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Kachel.h"
#include "programm/Main.h"
#include "app/Sprache.h"
#include "link/Anfragesteuerung.h"
#include "zav/ZavSimulator.h"
#include "zav/ZAVTestRegler.h"
#include "PanelTestMain.h"

// Helpers of the tests of the gas-type, relay-box, error and device-language pages: a regulator
// simulator on loopback TCP, and the checks and pictures of a page on the 800 x 480 panel.
namespace ZAVGeraeteseitenHilfe {

// A generous bound for what comes with the poll or a reply: on a loaded machine a pass of many
// reads takes seconds.
constexpr int Frist = 30000;

using ZAVTest::OhneKopien;

// The form last linked by SimVerbinden: what the simulator heard is read once its traffic is done.
inline QPointer<TMainForm>& VerbundeneForm()
{
    static QPointer<TMainForm> form;
    return form;
}

// Links the form to the simulator over TCP as the home page's Ethernet tile would, and waits until
// the socket is connected; the poll runs.
inline bool SimVerbinden(TMainForm* f, ZavSimulator* sim)
{
    qputenv("KTS_ZAV_TCP_PORT", QByteArray::number(sim->tcpPort()));
    f->ZAVIPAdresse = QStringLiteral("127.0.0.1");
    VerbundeneForm() = f;
    f->ZAVVerbinden(2);
    static_cast<void>(
        QTest::qWaitFor([f] { return f->ZAVAnfragen->verbunden() || f->ZAVVerbindungsart != 2; }, 20000));
    return f->ZAVVerbindungsart == 2 && f->ZAVAnfragen->verbunden();
}

// Stops the poll once the traffic queued so far has run out and forgets what the simulator heard
// so far, so the next requests are those of the code under test.
inline void PollAnhalten(TMainForm* f, ZavSimulator* sim)
{
    ZAVTest::PollPause = f->ZAVAbfrage->pausieren();
    QVERIFY(ZAVTest::RuhigAbwarten(f, sim));
    sim->protokollLeeren();
}

// Every request the simulator heard, without its time stamp, once the linked form's traffic has
// run out.
inline QStringList Gehoert(const ZavSimulator* sim)
{
    if (TMainForm* f = VerbundeneForm())
        static_cast<void>(ZAVTest::RuhigAbwarten(f, sim));
    QStringList l;
    for (const QString& z : sim->protokoll())
        l.append(z.section(QLatin1Char(' '), 1));
    return l;
}

// The requests the simulator heard, without the poll's log-ins and control-mode queries.
inline QStringList Anfragen(const ZavSimulator* sim)
{
    QStringList l;
    for (const QString& z : Gehoert(sim))
        if (!z.startsWith(QLatin1String("pw ")) && z != QLatin1String("bm"))
            l.append(z);
    return l;
}

// No visible child leaves the widget or overlaps a sibling. The border of a lit tile lies over
// its edge by design and is left out.
inline bool KeineUeberlappung(const QWidget* w, QString* fehler)
{
    QList<const QWidget*> kinder;
    for (const QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden()
            && !o->objectName().contains(QLatin1String("Rahmen")))
            kinder.append(static_cast<const QWidget*>(o));
    for (int i = 0; i < kinder.size(); ++i) {
        if (!w->rect().contains(kinder[i]->geometry())) {
            *fehler = kinder[i]->objectName() + QStringLiteral(" outside ") + w->objectName();
            return false;
        }
        for (int j = i + 1; j < kinder.size(); ++j)
            if (kinder[i]->geometry().intersects(kinder[j]->geometry())) {
                *fehler = kinder[i]->objectName() + QStringLiteral(" / ") + kinder[j]->objectName();
                return false;
            }
    }
    return true;
}

// Every visible one-line text of the page fits its label, and every label lies in its tile.
inline bool TextePassen(const QWidget* seite, QString* fehler)
{
    for (const QLabel* l : seite->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(seite) || l->text().isEmpty())
            continue;
        const QFontMetrics fm(l->font());
        if (!l->wordWrap() && fm.horizontalAdvance(l->text()) > l->width()) {
            *fehler = l->objectName() + QStringLiteral(": text clipped: ") + l->text();
            return false;
        }
        if (fm.height() > qMax(l->height(), 16)) {
            *fehler = l->objectName() + QStringLiteral(": too tall");
            return false;
        }
        if (!l->parentWidget()->rect().contains(l->geometry())) {
            *fehler = l->objectName() + QStringLiteral(": outside its tile");
            return false;
        }
    }
    return true;
}

// Tiles, fillers and the labels inside each tile: no overlap, no clipped text.
inline bool SeiteLesbar(const QWidget* seite, QString* fehler)
{
    if (!KeineUeberlappung(seite, fehler))
        return false;
    for (const TKachel* k : seite->findChildren<TKachel*>())
        if (!k->isHidden() && !KeineUeberlappung(k, fehler))
            return false;
    return TextePassen(seite, fehler);
}

// Folder of the pictures: <build>/screens.
inline QString Bildordner()
{
    const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
    const QString ordner
        = (binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer)) + QStringLiteral("/screens");
    QDir().mkpath(ordner);
    return ordner;
}

inline bool BildSpeichern(QWidget* fenster, const QString& name)
{
    QCoreApplication::processEvents();
    return fenster->grab().save(Bildordner() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The program languages as rows of a data table ("locale" column); the build's translations.
inline void SprachenTabelle()
{
    const QByteArray binaer = qgetenv("KTS_BINARY_DIR");
    SprachdateienOrdnerSetzen((binaer.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(binaer))
                              + QStringLiteral("/translations"));
    QTest::addColumn<int>("locale");
    for (int id : {LocaleDeutsch, LocaleEnglisch, LocaleFranzoesisch, LocaleItalienisch, LocaleSpanisch,
                   LocalePolnisch})
        QTest::newRow(qPrintable(SprachKuerzel(id))) << id;
}

// Runs a test object on the 800 x 480 touch panel's screen, whatever platform the runner chose.
template <class T>
int AufPanelAusfuehren(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!PanelBildschirmEinrichten(dir))
        return 1;
    QApplication app(argc, argv);
    T test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace ZAVGeraeteseitenHilfe
