#pragma once

#include <QFrame>
#include <QRect>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class QLabel;
class QSvgRenderer;

// The notice frame: the program's only message box and question. It lives as long as the main
// form and is put into PanelHinweis by THauptfenster::HinweisAnzeigen. Its buttons only report
// command codes; closing the notice is the answer handler's business.
class TFrameHinweis : public QFrame
{
    Q_OBJECT

public:
    explicit TFrameHinweis(QWidget* owner);

    // Where the buttons' codes go; by default the main form's dispatcher. Tests put a recorder here.
    std::function<void(int)> BefehlSenden;

    // Hover procedure: 2 Ja, 3 Nein, 4 OK, 5 Abbrechen light that tile, anything else none.
    void Markieren(int n);

    bool OKSichtbar() const;
    bool AbbrechenSichtbar() const;
    bool JaSichtbar() const;
    bool NeinSichtbar() const;
    bool Leuchtet(const QFrame* panel) const;

    // Command codes of the four tiles.
    static constexpr int CodeJa = 250;
    static constexpr int CodeNein = 251;
    static constexpr int CodeOK = 252;
    static constexpr int CodeAbbrechen = 253;

    // A question that guards a device action takes no tap (and no Enter or Escape) for its first
    // ms milliseconds: a bounce or a quick second tap on the tile that asked must not answer it.
    // 0 lifts the guard.
    void AntwortSperren(int ms);
    bool AntwortGesperrt() const { return m_antwortSperre.isActive(); }
    static constexpr int AntwortSperreMs = 600;

    // Fits the notice text into its 96 px label: 27 px while it fits, smaller (down to a
    // readable minimum) for long texts, so no line is cut off.
    void TextEinpassen();
    static constexpr int SchriftGross = 27;
    static constexpr int SchriftMindestens = 14;
    // Room the tiles keep from the frame's left and right edges; the text keeps it too, so no
    // line runs to the edge of the screen.
    static constexpr int Seitenrand = 80;

    QLabel* LabelHinweis = nullptr;
    QFrame* PanelOK = nullptr;
    QFrame* PanelAbbrechen = nullptr;
    QFrame* PanelJa = nullptr;
    QFrame* PanelNein = nullptr;
    QLabel* LabelOK = nullptr;
    QLabel* LabelAbbrechen = nullptr;
    QLabel* LabelJa = nullptr;
    QLabel* LabelNein = nullptr;
    QWidget* RSSVGImageOK = nullptr;
    QWidget* RSSVGImageAbbrechen = nullptr;
    QWidget* RSSVGImageJa = nullptr;
    QWidget* RSSVGImageNein = nullptr;

    QSvgRenderer* RSSVGDocumentJa = nullptr;
    QSvgRenderer* RSSVGDocumentNein = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Kachel
    {
        QFrame* Panel = nullptr;
        QLabel* Label = nullptr;
        QWidget* Bild = nullptr;
        std::array<QFrame*, 4> Rahmen{}; // Oben, Unten, Links, Rechts
        int Code = 0;
        int Hoverindex = 0;
    };

    void KachelErstellen(Kachel& k, const QString& name, const QString& caption, QSvgRenderer* bild,
                         int code, int hoverindex);
    void FrameResize();
    const Kachel* KachelVon(const QObject* o) const;

    std::array<Kachel, 4> Kacheln; // OK, Abbrechen, Ja, Nein
    QTimer m_antwortSperre;
};

// The "Bitte warten" banner: the text-store caption, optionally followed by a reason on a new line.
QString BitteWartenText(const QString& grund = QString());

// Shows the banner on the main form (no buttons, Hinweisfrage 0); its owner hides PanelHinweis.
void BitteWartenAnzeigen(const QString& grund = QString());

// The notice as a window of its own, for a message when the main form can no longer show one
// (the settings could not be saved at close): same look, a finger-sized OK tile, program
// language. It covers bereich of eltern (in eltern's coordinates), all of eltern when bereich is
// empty. Returns once OK, Enter or Escape closed it.
void HinweisDialogZeigen(QWidget* eltern, const QString& text, const QRect& bereich = QRect());
