#pragma once

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "qyn/QYN_Seitenmuster.h"

class QLabel;

// Page 29: the PC's clock, refreshed twice a second, beside the device clock that stays "---"
// (no wire-feed device is ever read). Übernehmen sends code 76, which nothing acts on.
class TFrameQYNDatumUhrzeit : public TQYNSeite
{
    Q_OBJECT

public:
    explicit TFrameQYNDatumUhrzeit(THauptfenster* owner);

    void SystemzeitAnzeigen();
    // "hh:mm:ss" and "dd.mm.yyyy" of a local time, independent of the locale.
    static QString UhrzeitText(const QDateTime& zeit);
    static QString DatumText(const QDateTime& zeit);
    // Replaces the PC clock when set (tests).
    static std::function<QDateTime()> Uhr;

    QFrame* PanelSystemzeit = nullptr;
    QFrame* PanelGeraetezeit = nullptr;
    TKachel* PanelUebernehmen = nullptr;
    QLabel* LabelWindows = nullptr;
    QLabel* LabelWindowsUhrzeitText = nullptr;
    QLabel* LabelWindowsDatumText = nullptr;
    QLabel* LabelWindowsUhrzeit = nullptr;
    QLabel* LabelWindowsDatum = nullptr;
    QLabel* LabelBenutzerLogin = nullptr; // caption "Gerät" of the device clock
    QLabel* LabelGeraetUhrzeitText = nullptr;
    QLabel* LabelGeraetDatumText = nullptr;
    QLabel* LabelGeraetUhrzeit = nullptr;
    QLabel* LabelGeraetDatum = nullptr;
    QTimer Timer1;

protected:
    void FrameResize() override;
};

extern QPointer<TFrameQYNDatumUhrzeit> FrameQYNDatumUhrzeit;
