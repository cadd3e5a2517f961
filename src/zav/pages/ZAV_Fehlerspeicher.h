#pragma once

#include <QPointer>

#include "zav/link/ZAVDaten.h"
#include "zav/pages/ZAV_Seitenmuster.h"

class QLabel;

// Page 42: the regulator's error memory, the last ten errors with their age in hours. Read-only and
// without any mouse handling; the poll reads the memory every second and refreshes the rows.
class TFrameZAVFehlerspeicher : public TZAVSeite
{
    Q_OBJECT

public:
    explicit TFrameZAVFehlerspeicher(THauptfenster* owner);

    // The ten rows from ZAVFehlerspeicher, a row blank until its code and age are reported; the row
    // labels are looked up by their names.
    void FehlerspeicherAnzeigen();

    // Age text: hours with one decimal (an exact tie to the even tenth), the user's separator,
    // then " " and the unit "[h]".
    static QString AlterText(qint64 sekunden);

    TKachel* PanelFehler[ZAVFehlerspeicherAnzahl] = {};
    QFrame* Panel1 = nullptr;
    QFrame* Panel6 = nullptr;

protected:
    void InnenAnordnen() override;
    void GemeldeteWerteAnzeigen() override { FehlerspeicherAnzeigen(); }
};

// Set and cleared by the page switcher; null while page 42 does not exist.
extern QPointer<TFrameZAVFehlerspeicher> FrameZAVFehlerspeicher;
