/*
 * Builds the notice panel: a black frame with a word-wrapped message and four button tiles (OK,
 * Abbrechen, Ja, Nein) that share two SVG icons. Moves and taps on a tile reach the frame's event
 * filter, which lights the tile or passes its command code to BefehlSenden; by default that goes
 * to the main window's BefehlAusfuehren. THauptfenster::HinweisAnzeigen places the frame in
 * PanelHinweis, picks the tiles, fits the font and may briefly lock answers. HinweisDialogZeigen
 * reuses the frame in a modal OK-only dialog. BitteWartenAnzeigen shows a notice without buttons,
 * which WartehinweisBeenden later hides.
 */
#include "app/Hinweis.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/Hauptfenster.h"
#include "app/Kachel.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"

namespace {

// Windows colour numbers carry blue in the high byte.
QColor Plattformfarbe(quint32 bgr)
{
    // The low byte becomes red and the high byte blue: 0x0000FF gives (255, 0, 0), and 0xFF0000
    // gives (0, 0, 255).
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

const QColor FarbeLeuchtend = Plattformfarbe(0xE5E0DA);
const QColor FarbeAkzent = Plattformfarbe(6684876);

const char SvgHaken[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 60'>"
    "<polyline points='11,31 25,45 49,16' fill='none' stroke='#1f8a4c' stroke-width='7'"
    " stroke-linecap='round' stroke-linejoin='round'/></svg>";
const char SvgKreuz[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 60'>"
    "<path d='M15,15 L45,45 M45,15 L15,45' fill='none' stroke='#cc0066' stroke-width='7'"
    " stroke-linecap='round'/></svg>";

void Fuellen(QWidget* w, const QColor& farbe)
{
    // Without auto-fill, Qt does not paint the palette's Window colour behind the widget, so the
    // colour set below would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, farbe);
    w->setPalette(pal);
}

// An SVG icon drawn into the largest centred square, so a stretched tile never distorts it.
class SvgBild : public QWidget
{
public:
    SvgBild(QSvgRenderer* dokument, QWidget* parent) : QWidget(parent), Dokument(dokument) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Example: a 120 × 80 widget gets an 80-pixel square drawn at (20, 0). A zero-sized widget
        // or a missing renderer draws nothing.
        const int seite = qMin(width(), height());
        if (seite <= 0 || !Dokument)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        Dokument->render(&p, QRectF((width() - seite) / 2.0, (height() - seite) / 2.0, seite, seite));
    }

private:
    QSvgRenderer* Dokument;
};

// A button tile keeps its caption, icon and borders where the anchors of the design put them.
class KachelPanel : public QFrame
{
public:
    using QFrame::QFrame;
    QLabel* Label = nullptr;
    QWidget* Bild = nullptr;
    std::array<QFrame*, 4> Rahmen{};

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QFrame::resizeEvent(e);
        // For a 100 × 100 tile the caption band is y 75..91 and the icon is 60 × 60 at (20, 10);
        // the four borders are 3-pixel strips along each edge. All four border pointers are set
        // together, so testing the first one is enough.
        const int w = width();
        const int h = height();
        if (Label)
            Label->setGeometry(0, h - 25, w, 16);
        if (Bild)
            Bild->setGeometry(20, 10, qMax(0, w - 40), qMax(0, h - 40));
        if (Rahmen[0]) {
            Rahmen[0]->setGeometry(0, 0, w, 3);
            Rahmen[1]->setGeometry(0, h - 3, w, 3);
            Rahmen[2]->setGeometry(0, 0, 3, h);
            Rahmen[3]->setGeometry(w - 3, 0, 3, h);
        }
    }
};

QFont Arial(int pixel)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixel);
    return f;
}

} // namespace

TFrameHinweis::TFrameHinweis(QWidget* owner)
    : QFrame(owner)
{
    setObjectName(QStringLiteral("FrameHinweis"));
    // With the global main window unset, taps are dropped; HinweisDialogZeigen replaces this
    // sender.
    BefehlSenden = [](int code) {
        if (Hauptfenster)
            Hauptfenster->BefehlAusfuehren(code);
    };
    Fuellen(this, Qt::black);
    setMouseTracking(true);
    // Keys typed while the notice is up go to it (and on to the main form's key route),
    // not to an edit box that may still have the focus behind it.
    setFocusPolicy(Qt::ClickFocus);

    // The renderers belong to the frame. OK and Ja share the check mark, Abbrechen and Nein share
    // the cross.
    RSSVGDocumentJa = new QSvgRenderer(QByteArray(SvgHaken), this);
    RSSVGDocumentNein = new QSvgRenderer(QByteArray(SvgKreuz), this);

    LabelHinweis = new QLabel(this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setTextFormat(Qt::PlainText);
    LabelHinweis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelHinweis->setWordWrap(true);
    LabelHinweis->setMouseTracking(true); // passes its moves on to the frame background
    LabelHinweis->setFont(Arial(27));
    QPalette pal = LabelHinweis->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    LabelHinweis->setPalette(pal);

    // The hover indices 4, 5, 2 and 3 are distinct and non-zero, so Markieren(0) lights no tile.
    KachelErstellen(Kacheln[0], QStringLiteral("OK"), tr("OK"), RSSVGDocumentJa, CodeOK, 4);
    KachelErstellen(Kacheln[1], QStringLiteral("Abbrechen"), tr("Abbrechen"), RSSVGDocumentNein,
                    CodeAbbrechen, 5);
    KachelErstellen(Kacheln[2], QStringLiteral("Ja"), tr("Ja"), RSSVGDocumentJa, CodeJa, 2);
    KachelErstellen(Kacheln[3], QStringLiteral("Nein"), tr("Nein"), RSSVGDocumentNein, CodeNein, 3);

    PanelOK = Kacheln[0].Panel;
    LabelOK = Kacheln[0].Label;
    RSSVGImageOK = Kacheln[0].Bild;
    PanelAbbrechen = Kacheln[1].Panel;
    LabelAbbrechen = Kacheln[1].Label;
    RSSVGImageAbbrechen = Kacheln[1].Bild;
    PanelJa = Kacheln[2].Panel;
    LabelJa = Kacheln[2].Label;
    RSSVGImageJa = Kacheln[2].Bild;
    PanelNein = Kacheln[3].Panel;
    LabelNein = Kacheln[3].Label;
    RSSVGImageNein = Kacheln[3].Bild;

    FrameResize();
}

void TFrameHinweis::KachelErstellen(Kachel& k, const QString& name, const QString& caption,
                                    QSvgRenderer* bild, int code, int hoverindex)
{
    // KachelPanel places its caption, icon and borders only in its resizeEvent, from the pointers
    // assigned below.
    auto* panel = new KachelPanel(this);
    panel->setObjectName(QStringLiteral("Panel") + name);
    panel->setFrameShape(QFrame::NoFrame);
    Fuellen(panel, Qt::white);
    panel->setMouseTracking(true);
    panel->resize(100, 100);

    auto* bildWidget = new SvgBild(bild, panel);
    bildWidget->setObjectName(QStringLiteral("RSSVGImage") + name);
    bildWidget->setMouseTracking(true);

    auto* label = new QLabel(caption, panel);
    label->setObjectName(QStringLiteral("Label") + name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Arial(13));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setMouseTracking(true);

    // The borders start hidden. Markieren shows all four for the lit tile, and Leuchtet reads the
    // top one.
    static const char* const Endungen[4] = {"RahmenOben", "RahmenUnten", "RahmenLinks", "RahmenRechts"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QFrame(panel);
        r->setObjectName(panel->objectName() + QLatin1String(Endungen[i]));
        Fuellen(r, FarbeAkzent);
        r->setMouseTracking(true); // moves pass on to the tile
        r->hide();
        k.Rahmen[i] = r;
    }

    panel->Label = label;
    panel->Bild = bildWidget;
    panel->Rahmen = k.Rahmen;

    k.Panel = panel;
    k.Label = label;
    k.Bild = bildWidget;
    k.Code = code;
    k.Hoverindex = hoverindex;

    // Panel, caption and icon are all filtered, so a move or tap anywhere on the tile is handled
    // in eventFilter.
    panel->installEventFilter(this);
    label->installEventFilter(this);
    bildWidget->installEventFilter(this);
    panel->resize(100, 100);
}

void TFrameHinweis::AntwortSperren(int ms)
{
    // A zero or negative time stops a running lock, so a notice that writes to no device can be
    // answered at once.
    if (ms <= 0) {
        m_antwortSperre.stop();
        return;
    }
    // Precise: the guard must not end early by the coarse timer's slack.
    m_antwortSperre.setTimerType(Qt::PreciseTimer);
    m_antwortSperre.setSingleShot(true);
    m_antwortSperre.start(ms);
}

const TFrameHinweis::Kachel* TFrameHinweis::KachelVon(const QObject* o) const
{
    // Linear search over the four tiles; objects that belong to no tile, such as LabelHinweis,
    // give null.
    for (const Kachel& k : Kacheln)
        if (o == k.Panel || o == k.Label || o == k.Bild)
            return &k;
    return nullptr;
}

bool TFrameHinweis::eventFilter(QObject* watched, QEvent* e)
{
    const Kachel* k = KachelVon(watched);
    if (!k)
        return QFrame::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseMove:
        Markieren(k->Hoverindex);
        return true;
    // A release is consumed even while answers are locked, so the tap is dropped rather than
    // handed on to the tile's parent.
    case QEvent::MouseButtonRelease:
        if (AntwortGesperrt())
            return true;
        // Any button; the tile does not close the notice itself.
        if (BefehlSenden)
            BefehlSenden(k->Code);
        return true;
    default:
        return QFrame::eventFilter(watched, e);
    }
}

void TFrameHinweis::hideEvent(QHideEvent* e)
{
    QFrame::hideEvent(e);
    // Clears the highlight so the next notice comes up with no tile lit.
    Markieren(0);
    // The notice took the keys when it came up; a prompt still open beneath gets them back.
    if (Hauptfenster && Hauptfenster->PanelTexteingabe && Hauptfenster->FrameTexteingabe
        && !Hauptfenster->PanelTexteingabe->isHidden() && Hauptfenster->PanelTexteingabe->isEnabled())
        Hauptfenster->FrameTexteingabe->EditText->setFocus(Qt::OtherFocusReason);
}

void TFrameHinweis::leaveEvent(QEvent* e)
{
    QFrame::leaveEvent(e);
    Markieren(0);
}

void TFrameHinweis::mouseMoveEvent(QMouseEvent* e)
{
    QFrame::mouseMoveEvent(e);
    // Tiles consume their own moves, so this only runs over the frame's background, where every
    // tile is unlit.
    Markieren(0);
}

void TFrameHinweis::Markieren(int n)
{
    // No global hover reset here: the notice's highlight is its own.
    for (Kachel& k : Kacheln) {
        // Each call repaints all four tiles: the one whose Hoverindex equals n is lit and the rest
        // are white.
        const bool an = (k.Hoverindex == n);
        Fuellen(k.Panel, an ? FarbeLeuchtend : QColor(Qt::white));
        for (QFrame* r : k.Rahmen)
            r->setVisible(an);
    }
}

bool TFrameHinweis::Leuchtet(const QFrame* panel) const
{
    for (const Kachel& k : Kacheln)
        if (k.Panel == panel)
            return !k.Rahmen[0]->isHidden();
    return false;
}

bool TFrameHinweis::OKSichtbar() const { return !PanelOK->isHidden(); }
bool TFrameHinweis::AbbrechenSichtbar() const { return !PanelAbbrechen->isHidden(); }
bool TFrameHinweis::JaSichtbar() const { return !PanelJa->isHidden(); }
bool TFrameHinweis::NeinSichtbar() const { return !PanelNein->isHidden(); }

void TFrameHinweis::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FrameResize();
}

void TFrameHinweis::TextEinpassen()
{
    const QMargins rand = LabelHinweis->contentsMargins();
    // The width is kept at least 1 so a collapsed label still gives a valid measuring rect.
    const int breite = qMax(1, LabelHinweis->width() - rand.left() - rand.right());
    int groesse = SchriftGross;
    // Tries sizes from SchriftGross downward and keeps the first whose wrapped text fits the label
    // height less the accent space. If none fits, the loop stops at SchriftMindestens and that
    // size is used even though the text overflows.
    for (; groesse > SchriftMindestens; --groesse) {
        const QFont f = Arial(groesse);
        const QMargins raum = Akzentraum(f);
        const QRect platz(0, 0, breite, LabelHinweis->height() - raum.top() - raum.bottom());
        if (QFontMetrics(f).boundingRect(platz, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, LabelHinweis->text())
                .height() <= platz.height())
            break;
    }
    LabelHinweis->setFont(Arial(groesse));
    AkzentraumLassen(LabelHinweis);
}

void TFrameHinweis::FrameResize()
{
    const int W = width();
    const int H = height();
    // A frame too small for the formula gets empty tiles rather than negative sizes.
    const int w = qMax(0, (W - 190) / 6);
    const int h = qMax(0, (H - 90) / 3);
    const int oben = (H - h) / 2;
    LabelHinweis->setGeometry(0, 0, W, 96);
    // Set with the size: QFrame drops margins that leave no contents on its next style change.
    const int rand = qMin(int(Seitenrand), W / 4);
    LabelHinweis->setContentsMargins(rand, 0, rand, 0);
    TextEinpassen();
    PanelOK->setGeometry(Seitenrand, oben, w, h);
    PanelJa->setGeometry(Seitenrand, oben, w, h);
    PanelAbbrechen->setGeometry(W - w - Seitenrand, oben, w, h);
    PanelNein->setGeometry(W - w - Seitenrand, oben, w, h);
}

void THauptfenster::HinweisAnzeigen(const QString& text, bool ok, bool abbrechen, bool ja, bool nein)
{
    // Over the full-window monitoring panel the notice covers the whole window: no chart edge
    // shows above it.
    const int oben = Panel2->y() + Panel2->height() + 5;
    PanelHinweis->setGeometry(PanelMonitoring->isHidden() ? QRect(0, oben, width(), height() - oben) : rect());
    // The frame may be hosted elsewhere, so it is moved back under PanelHinweis before it is
    // sized.
    if (FrameHinweis->parentWidget() != PanelHinweis)
        FrameHinweis->setParent(PanelHinweis);
    FrameHinweis->setGeometry(PanelHinweis->rect());
    FrameHinweis->show();

    FrameHinweis->PanelOK->setVisible(ok);
    FrameHinweis->PanelAbbrechen->setVisible(abbrechen);
    FrameHinweis->PanelJa->setVisible(ja);
    FrameHinweis->PanelNein->setVisible(nein);

    FrameHinweis->LabelHinweis->setText(text);
    FrameHinweis->TextEinpassen();
    // The caller must set Hinweisfrage before this call. The lock applies only when Ja is shown
    // and some family says that question writes to a device.
    bool geraeteaktion = false;
    for (const TGeraetefamilie* familie : m_familien)
        geraeteaktion = geraeteaktion || familie->FrageSchreibtGeraet(Hinweisfrage);
    FrameHinweis->AntwortSperren(ja && geraeteaktion ? TFrameHinweis::AntwortSperreMs : 0);
    // A tile lit under the last notice would otherwise come up lit with the pointer elsewhere.
    FrameHinweis->Markieren(0);

    PanelHinweis->show();
    PanelHinweis->raise();
    // Taking the focus sends typed keys to the notice rather than to an edit box behind it.
    FrameHinweis->setFocus(Qt::OtherFocusReason);
}

void THauptfenster::WartehinweisBeenden()
{
    if (PanelHinweis->isHidden())
        return;
    const TFrameHinweis& h = *FrameHinweis;
    // Only a notice with no visible tile is a wait notice; one with any button waits for the user
    // and stays.
    if (h.OKSichtbar() || h.AbbrechenSichtbar() || h.JaSichtbar() || h.NeinSichtbar())
        return;
    PanelHinweis->hide();
}

void HinweisDialogZeigen(QWidget* eltern, const QString& text, const QRect& bereich)
{
    // The dialog lives on the stack and exec blocks until any tile, Return or Enter accepts it;
    // the frame is owned by the dialog.
    QDialog dialog(eltern, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setObjectName(QStringLiteral("DialogHinweis"));
    dialog.setModal(true);
    if (eltern) {
        // An empty area means the whole parent. The rect is mapped to global coordinates because
        // the dialog is a top-level window.
        const QRect r = bereich.isEmpty() ? eltern->rect() : bereich;
        dialog.setGeometry(QRect(eltern->mapToGlobal(r.topLeft()), r.size()));
    } else {
        dialog.resize(800, 480);
    }
    auto* rahmen = new TFrameHinweis(&dialog);
    // The lambda holds the dialog by reference, which stays valid because exec returns before the
    // dialog is destroyed. Every tile code closes the dialog.
    rahmen->BefehlSenden = [&dialog](int) { dialog.accept(); };
    rahmen->PanelAbbrechen->hide();
    rahmen->PanelJa->hide();
    rahmen->PanelNein->hide();
    rahmen->LabelHinweis->setText(text);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rahmen);
    for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        QObject::connect(new QShortcut(QKeySequence(taste), &dialog), &QShortcut::activated, &dialog,
                         &QDialog::accept);
    dialog.exec();
}

QString BitteWartenText(const QString& grund)
{
    QString text = Texte("LabelBitteWarten");
    // An empty reason gives only the base text; otherwise the reason follows on its own line.
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    return text;
}

void BitteWartenAnzeigen(const QString& grund)
{
    if (!Hauptfenster)
        return;
    // Question 0 is set first, so the wait notice carries no question number left over from an
    // earlier notice.
    Hauptfenster->Hinweisfrage = 0;
    Hauptfenster->HinweisAnzeigen(BitteWartenText(grund), false, false, false, false);
}
