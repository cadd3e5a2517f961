#pragma once

#include <QLabel>
#include <QPointer>

#include "zav/pages/ZAV_Seitenmuster.h"

// Page 38: the regulator's identity: firmware, serial number, calibration date and the device
// serial number as year, calendar week and number. Users from level 1 on go on to the operating
// data. The poll asks the values and the reply parser writes the labels.
class TFrameZAVSystemInfo : public TZAVSeite {
    Q_OBJECT

public:
    explicit TFrameZAVSystemInfo(THauptfenster* owner);

    TZAVKachel* PanelFirmware = nullptr;
    TZAVKachel* PanelSeriennummer = nullptr;
    TZAVKachel* PanelJustage = nullptr;
    TZAVKachel* PanelGeraeteseriennummer = nullptr;
    TZAVKachel* PanelBetriebsdaten = nullptr;
    QLabel* LabelFirmwareWert = nullptr;
    QLabel* LabelSeriennummerWert = nullptr;
    QLabel* LabelJustageWert = nullptr;
    QLabel* LabelJahrWert = nullptr;
    QLabel* LabelKWWert = nullptr;
    QLabel* LabelNummerWert = nullptr;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override;
};

// Set and cleared by the page switcher; null while page 38 does not exist.
extern QPointer<TFrameZAVSystemInfo> FrameZAVSystemInfo;

// A one-line value label of the information tiles: a text longer than the label is drawn in a
// smaller font instead of being cut, whoever sets it (the reply parser writes these labels). With
// word wrap on, the text breaks at its blanks first and is drawn smaller only when the lines do not
// fit either.
class TZAVWertLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    // The font the text is drawn in now.
    QFont AngezeigteSchrift() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A value label on a tile that lets moves and taps through to the tile.
TZAVWertLabel* ZAVWertLabel(QWidget* kachel, const QString& name, const QString& text = QString(),
                            Qt::Alignment ausrichtung = Qt::AlignCenter);
