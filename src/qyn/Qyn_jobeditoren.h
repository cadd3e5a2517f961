#pragma once

#include <QList>
#include <QPointer>

#include <functional>

#include "qyn/QYNDaten.h"
#include "qyn/QYN_Seitenmuster.h"

class QLabel;
class TQYNTeil;

// Pages 8 to 13: one editor per group of the job window, two columns of double tiles. A value
// tile opens the prompt of its field (the shell's handler frees the page first and has it built
// anew); a "vom Bus" tile toggles its flag and the page is only refreshed.
class TQYNJobEditor : public TQYNSeite
{
    Q_OBJECT

public:
    TQYNJobEditor(THauptfenster* owner, const QString& hoverName);

    // Copies the job values of the main form into the tiles; the page switcher calls it when it
    // rebuilds a page that still exists.
    void WerteAnzeigen();

    static const QString SymbolJa;
    static const QString SymbolNein;

protected:
    // name without "Panel"; the value label is Label<name>Wert.
    TKachel* WertKachel(const QString& name, const QString& beschriftung, int hoverIndex, int code, int spalte,
                        int zeile, std::function<QString(const QYNJobparameter&)> text);
    TKachel* BusKachel(const QString& name, const QString& beschriftung, int hoverIndex, int code, int spalte,
                       int zeile, bool QYNJobparameter::*flag);
    void Fertig(const QList<QPair<int, int>>& fueller);
    void FrameResize() override;

private:
    struct Wert
    {
        TKachel* kachel;
        QLabel* label;
        std::function<QString(const QYNJobparameter&)> text;
    };
    struct Bus
    {
        TKachel* kachel;
        bool QYNJobparameter::*flag;
    };
    QList<Wert> m_werte;
    QList<Bus> m_bus;
};

class TFrameQYNJobFensterFoerderbetrieb : public TQYNJobEditor
{
    Q_OBJECT
public:
    explicit TFrameQYNJobFensterFoerderbetrieb(THauptfenster* owner);
};

class TFrameQYNJobFensterHeissdraht : public TQYNJobEditor
{
    Q_OBJECT
public:
    explicit TFrameQYNJobFensterHeissdraht(THauptfenster* owner);
};

class TFrameQYNJobFensterRueckzug : public TQYNJobEditor
{
    Q_OBJECT
public:
    explicit TFrameQYNJobFensterRueckzug(THauptfenster* owner);
};

class TFrameQYNJobFensterStickout : public TQYNJobEditor
{
    Q_OBJECT
public:
    explicit TFrameQYNJobFensterStickout(THauptfenster* owner);
};

class TFrameQYNJobFensterToleranzen : public TQYNJobEditor
{
    Q_OBJECT
public:
    explicit TFrameQYNJobFensterToleranzen(THauptfenster* owner);
};

class TFrameQYNJobFensterWarnungen : public TQYNJobEditor
{
    Q_OBJECT
public:
    explicit TFrameQYNJobFensterWarnungen(THauptfenster* owner);
};

// Set and cleared by the page switcher (and by the prompts, which free the page that asks).
extern QPointer<TFrameQYNJobFensterFoerderbetrieb> FrameQYNJobFensterFoerderbetrieb;
extern QPointer<TFrameQYNJobFensterHeissdraht> FrameQYNJobFensterHeissdraht;
extern QPointer<TFrameQYNJobFensterRueckzug> FrameQYNJobFensterRueckzug;
extern QPointer<TFrameQYNJobFensterStickout> FrameQYNJobFensterStickout;
extern QPointer<TFrameQYNJobFensterToleranzen> FrameQYNJobFensterToleranzen;
extern QPointer<TFrameQYNJobFensterWarnungen> FrameQYNJobFensterWarnungen;
