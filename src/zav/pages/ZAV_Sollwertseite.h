#pragma once

#include "zav/pages/ZAV_Seitenmuster.h"

class QFrame;
class QLabel;

// The family of the regulator's set-point pages (base flow, valve frequency, flow offset, set
// pressure, pressure-mode gas flow): a value tile with gauge that opens the value prompt, a "+"
// and a "-" tile, and on some pages a note that the values stay metric. The pages only show what
// the regulator reports; the tiles' codes change the value.
class TZAVSollwertSeite : public TZAVSeite
{
    Q_OBJECT

public:
    // Which note the page has in columns 1-2 of row 2.
    enum class Hinweisart {
        Keiner,         // a plain filler
        Hinweis,        // the metric note; its text reacts to nothing
        HinweisMitWert, // the metric note; its text acts as part of the value tile
    };

    struct Aufbau
    {
        QString wertName;          // tile name without "Panel", e.g. "Durchfluss"
        QString wertBeschriftung;
        QString einheit;
        ZAVWertschluessel schluessel; // the reply that reports the value
        int codeWert = 0;
        int codeErhoehen = 0;
        int codeVerringern = 0;
        QString erhoehenBeschriftung;
        QString verringernBeschriftung;
        Hinweisart hinweis = Hinweisart::Keiner;
        QString hinweisPanel = QStringLiteral("Panel6");
        // Fillers of the page besides the note cell (names of the form).
        bool spalte4Fuellen = true; // Panel1 and Panel11 in column 4 of rows 1 and 2
    };

    TZAVKachel* PanelWert() const { return m_wert; }
    TZAVKachel* PanelErhoehen = nullptr;
    TZAVKachel* PanelVerringern = nullptr;
    // The note cell (a filler while metric units are chosen) and its text; null without a note.
    QFrame* PanelHinweis = nullptr;
    QLabel* LabelHinweisMetrisch = nullptr;

    static const QString RSSVGDocumentErhoehen;
    static const QString RSSVGDocumentVerringern;

protected:
    TZAVSollwertSeite(THauptfenster* owner, const QString& hoverName, const Aufbau& aufbau);

    void InnenAnordnen() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Value-with-gauge display of the family: the value with one decimal and a trailing blank.
    // Pages with a minimum pass mitMinimum; nothing is redrawn while the text stays the same.
    bool SollwertAnzeigen(double wert, bool mitMinimum, int minimum, int maximum);

    // The value as reported, or a blank value tile.
    void GemeldeteWerteAnzeigen() override;
    // The record's value through the page's display, as its reply shows it.
    virtual void GemeldetenWertAnzeigen() = 0;

private:
    TZAVKachel* m_wert = nullptr;
    ZAVWertschluessel m_schluessel;
    int m_hinweisCode = TKachel::KeinBefehl;
};

// Text of a set point as the family shows it: one decimal, the user's separator, one blank.
QString ZAVSollwertText(double wert);
