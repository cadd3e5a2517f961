/*
 * Builds the monitoring settings page: a folder tile and a time-stamp tile that send codes 157 and
 * 158, ten filler tiles, and three labels inside the time-stamp tile. ZeitstempelAnzeigen shows
 * one of the two mode labels and an example text, and InnenAnordnen sizes them from the current
 * tile grid.
 */
#include "zav/monitoring/ZAV_EinstellungenMonitoring.h"

#include <QLabel>
#include <QTime>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVEinstellungenMonitoring> FrameZAVEinstellungenMonitoring;

TFrameZAVEinstellungenMonitoring::TFrameZAVEinstellungenMonitoring(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVEinstellungenMonitoring"))
{
    setObjectName(QStringLiteral("FrameZAVEinstellungenMonitoring"));
    PanelAblageordner = SymbolKachel(QStringLiteral("Ablageordner"), tr("Ablageordner"),
                                     QStringLiteral(":/icons/zav/ablageordner.svg"), 2, 157, 0, 0);
    PanelZeitstempel = SymbolKachel(QStringLiteral("Zeitstempel"), tr("Zeitstempel"), QString(), 3, 158, 1, 0);
    // The fillers get (i + 2) % 4 and (i + 2) / 4: i = 0 gives 2 and 0, i = 9 gives 3 and 2.
    const char* fueller[10] = {"Panel6",  "Panel11", "Panel16", "Panel21", "Panel26",
                               "Panel31", "Panel36", "Panel41", "Panel46", "Panel51"};
    for (int i = 0; i < 10; ++i)
        Fueller(QLatin1String(fueller[i]), (i + 2) % 4, (i + 2) / 4);

    LabelZeitstempelRelativ = KachelTextLabel(PanelZeitstempel, QStringLiteral("LabelZeitstempelRelativ"), tr("Sekunden"));
    LabelZeitstempelAbsolut = KachelTextLabel(PanelZeitstempel, QStringLiteral("LabelZeitstempelAbsolut"), tr("Zeit"));
    LabelZeitstempelBeispiel = KachelTextLabel(PanelZeitstempel, QStringLiteral("LabelZeitstempelBeispiel"));
    // Called before the first layout, so the labels show the mode in force from the start.
    ZeitstempelAnzeigen();
    KachelnFertig();
}

void TFrameZAVEinstellungenMonitoring::ZeitstempelAnzeigen()
{
    // Without ZAVTeil, relative mode shows whatever the setting says.
    const bool relativ = !ZAVTeil || Hauptfenster->MonitoringZeitstempelRelativ;
    LabelZeitstempelRelativ->setVisible(relativ);
    LabelZeitstempelAbsolut->setVisible(!relativ);
    // The absolute example is the clock time at this call; it does not update by itself.
    LabelZeitstempelBeispiel->setText(relativ ? Texte("Label0_30Sek")
                                              : QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")));
}

void TFrameZAVEinstellungenMonitoring::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    // For a width of 200 and a height of 100: f1 = min(406 / 10 = 40, 20) = 20, and f2 = min(406 /
    // 12 = 33, 16) = 16.
    const int f1 = qMin((2 * r.Breite + 6) / 10, r.Hoehe / 5);
    const int f2 = qMin((2 * r.Breite + 6) / 12, r.Hoehe / 6);
    for (QLabel* l : {LabelZeitstempelRelativ, LabelZeitstempelAbsolut}) {
        l->setGeometry(0, 9, r.Breite, f1);
        SchriftZellhoeheSetzen(l, f1);
    }
    // Both mode labels sit at 9 with the same height, so the example's top is the same for both.
    LabelZeitstempelBeispiel->setGeometry(0, 9 + f1 + 6, r.Breite, f2);
    SchriftZellhoeheSetzen(LabelZeitstempelBeispiel, f2);
}
