#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "programm/Main.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmor Tuvask Service Software"));
    QApplication::setDesktopFileName(QStringLiteral("kelmor-tuvask-service"));

    TMainForm* form = nullptr;
    try {
        form = new TMainForm;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Kelmor Tuvask Service Software"),
                              QString::fromLocal8Bit(e.what()));
        return 0;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
