#include "programm/Main.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent)
    : THauptfenster(parent)
    , TQYNTeil(this)
    , TZAVTeil(this)
    , TDWUTeil(this)
{
    MainForm = this;
    // The order in which the shell asks the families (start, activation, page changes, commands).
    FamilieRegistrieren(static_cast<TQYNTeil*>(this));
    FamilieRegistrieren(static_cast<TZAVTeil*>(this));
    FamilieRegistrieren(static_cast<TDWUTeil*>(this));
    // The flash tool takes the shared port from the station as well.
    StationTrennen = [this] { DWUVerbinden(0); };
    // The station's connect takes the shared port: a regulator on it logs out first, and the
    // station waits until its link has ended.
    ReglerTrennen = [this](std::function<void()> weiter) {
        if (ZAVVerbindungsart == 1)
            ZAVVerbinden(0);
        if (!ZAVTrennungAmPort())
            return false;
        ZAVNachTrennung([this, weiter = std::move(weiter)] {
            QMetaObject::invokeMethod(static_cast<THauptfenster*>(this), weiter, Qt::QueuedConnection);
        });
        return true;
    };
    Starten();
}

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

int ProgrammAusfuehren(const std::function<QWidget*()>& hauptfensterErstellen)
{
    QWidget* form = nullptr;
    QString grund;
    try {
        form = hauptfensterErstellen();
    } catch (const std::exception& e) {
        grund = QString::fromLocal8Bit(e.what());
    } catch (...) {
        // Nothing to tell but that it failed.
    }
    if (!form) {
        QMessageBox::critical(nullptr, QStringLiteral("Kelmor Tuvask Service Software"), grund);
        return 1;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return QApplication::exec();
}
