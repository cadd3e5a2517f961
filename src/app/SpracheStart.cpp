#include "app/Main.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>

#include "app/Sprache.h"
#include "app/Texte.h"

namespace {

bool NeueInstanzStarten(const QString& programm, const QStringList& argumente)
{
    return QProcess::startDetached(programm, argumente);
}

} // namespace

// At start only the language file is loaded: every window built afterwards takes its texts from it.
void TMainForm::SpracheBeimStartLaden()
{
    SpracheAnwenden(false);
}

void TMainForm::SpracheAnwenden(bool neustart)
{
    const QString version = LabelVersion->text();

    if (ZAVVerbindungsart != 0)
        ZAVVerbinden(0);

    // A missing or unusable file leaves the texts in use (German without any file).
    const int id = SprachLocaleId(SprachIndex);
    if (id > 0)
        ProgrammspracheLaden(id);

    if (neustart) {
        LabelMenu->setText(Texte("LabelSprache"));
        LabelVersion->setText(version);
        raise();
        activateWindow();
        EinstellungenSpeichern();
        if (!EinstellungenFehler.isEmpty()) {
            // The new instance would read the old language: stay, and say why.
            PanelMain->show();
            PanelNavigation->show();
            Hinweisfrage = 0;
            HinweisAnzeigen(EinstellungenFehler, true, false, false, false);
            FormResize();
            return;
        }
        const std::function<bool(const QString&, const QStringList&)> starter =
            ProgrammStarter ? ProgrammStarter : NeueInstanzStarten;
        if (!starter(QCoreApplication::applicationFilePath(), QStringList()))
            qWarning("Sprache: the new instance could not be started");
        close();
    }
    FormResize();
}
