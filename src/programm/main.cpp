/*
 * Creates the application, names it and its desktop file, then lets ProgrammAusfuehren build and
 * run the main form.
 */
#include <QApplication>

#include "programm/Main.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmor Tuvask Service Software"));
    QApplication::setDesktopFileName(QStringLiteral("kelmor-tuvask-service"));
    return ProgrammAusfuehren([] { return new TMainForm; });
}
