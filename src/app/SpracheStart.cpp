#include "app/Hauptfenster.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSvgWidget>

#include "app/Sprache.h"
#include "app/Texte.h"

namespace {

bool NeueInstanzStarten(const QString& programm, const QStringList& argumente)
{
    return QProcess::startDetached(programm, argumente);
}

} // namespace

// At start only the language file is loaded: every window built afterwards takes its texts from it.
void THauptfenster::SpracheBeimStartLaden()
{
    SpracheAnwenden(false);
}

namespace {

// The banner picture carries its subtitle as SVG text, replaced by the program language's.
void BannerBeschriften(QSvgWidget* banner)
{
    QFile datei(QStringLiteral(":/images/banner_technologie.svg"));
    if (!banner || !datei.open(QIODevice::ReadOnly))
        return;
    QString svg = QString::fromUtf8(datei.readAll());
    const QString text = QCoreApplication::translate("TMainForm", "Gas · Draht · Brennerreinigung");
    svg.replace(QStringLiteral("Gas · Wire · Torch care"), text.toHtmlEscaped());
    banner->load(svg.toUtf8());
}

} // namespace

void THauptfenster::SpracheAnwenden(bool neustart)
{
    const QString version = LabelVersion->text();

    for (TGeraetefamilie* familie : Familien())
        familie->SpracheWechselt();

    // A device that must still hear its log-out ends its link first: the new instance starts
    // once the port and the device are free.
    if (neustart && VerbindungenEnden([this, version] { SpracheUebernehmen(true, version); }))
        return;
    SpracheUebernehmen(neustart, version);
}

void THauptfenster::SpracheUebernehmen(bool neustart, const QString& version)
{
    // A missing or unusable file leaves the texts in use (German without any file).
    const int id = SprachLocaleId(SprachIndex);
    if (id > 0)
        ProgrammspracheLaden(id);
    BannerBeschriften(RSSVGImageTechnologie);

    if (neustart) {
        LabelMenu->setText(Texte("LabelSprache"));
        LabelVersion->setText(version);
        raise();
        activateWindow();
        EinstellungenSpeichern();
        if (!EinstellungenFehler.isEmpty()) {
            // The new instance would read the old language: stay, and say why.
            m_eingabenGesperrt = false;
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
        if (!close() && !m_schliessenWartet)
            m_eingabenGesperrt = false;
    }
    FormResize();
}
