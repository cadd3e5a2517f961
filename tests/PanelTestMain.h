#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Puts the 800 x 480 touch panel's screen in place of whatever screen the test runner chose: an
// offscreen screen of that size, 96 dpi. Call before the application object exists; the screen's
// configuration lives in `ordner`, which must outlive the application object.
inline bool PanelBildschirmEinrichten(const QTemporaryDir& ordner)
{
    const QString konfig = ordner.filePath(QStringLiteral("screen.json"));
    QFile f(konfig);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(R"({"screens":[{"name":"s0","x":0,"y":0,"width":800,"height":480,)"
            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + konfig.toLocal8Bit());
    return true;
}

// main() of a test that runs on the panel's screen. A macro rather than a function, so that
// QTEST_SET_MAIN_SOURCE_PATH takes the test file's own path.
#define KTS_PANEL_TEST_MAIN(Klasse)                                                                                    \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QTemporaryDir bildschirm;                                                                                      \
        if (!PanelBildschirmEinrichten(bildschirm))                                                                    \
            return 1;                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        Klasse test;                                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
