#include "app/Dateidialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "app/DateidialogTastatur.h"
#include "app/Kachel.h"

namespace {

constexpr int Schrift = 15; // pixels, as the information lines at 800 x 480

// A style sheet rather than sizes on the widgets: it reaches what the dialog makes later, too
// (its context menu, the overwrite question, the rows its model loads after the dialog shows).
QString Stil()
{
    const QString finger = QString::number(KachelFingerbreite) + QStringLiteral("px");
    return QStringLiteral("* { font-size: %2px; }"
                          "QPushButton { min-height: %1; min-width: 100px; }"
                          "QToolButton { min-width: %1; min-height: %1; qproperty-iconSize: 24px 24px; }"
                          "QComboBox, QLineEdit { min-height: %1; }"
                          "QAbstractItemView { qproperty-iconSize: 24px 24px; }"
                          "QAbstractItemView::item { min-height: %1; }"
                          "QHeaderView::section { min-height: %1; }"
                          "QMenu::item { min-height: %1; padding: 0px 24px; }"
                          "QScrollBar:vertical { width: %1; }"
                          "QScrollBar:horizontal { height: %1; }")
        .arg(finger)
        .arg(Schrift);
}

// Keeps the dialog's frame on the window once the frame is known (when it shows, or when a window
// manager adds it later). A decorated dialog over the frameless window of the touch panel would
// otherwise have its title bar above the screen and its buttons below it.
class ImFenster : public QObject
{
public:
    ImFenster(QWidget* dialog, const QWidget* fenster)
        : QObject(dialog)
        , m_fenster(fenster)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (m_fenster)
                Einpassen(static_cast<QWidget*>(o));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Einpassen(QWidget* dialog)
    {
        const QRect ziel = m_fenster->frameGeometry();
        const QRect rahmen = dialog->frameGeometry();
        if (ziel.contains(rahmen))
            return;
        const QRect innen = dialog->geometry();
        const QMargins rand(innen.left() - rahmen.left(), innen.top() - rahmen.top(), rahmen.right() - innen.right(),
                            rahmen.bottom() - innen.bottom());
        const QRect neu = ziel.marginsRemoved(rand);
        // Once for each frame: a window manager that will not have it gets no ping-pong.
        if (!neu.isValid() || neu == innen || neu == m_gesetzt)
            return;
        m_gesetzt = neu;
        dialog->setGeometry(neu);
    }

    QPointer<const QWidget> m_fenster;
    QRect m_gesetzt;
};

void Einrichten(QFileDialog& dialog, const QWidget* fenster)
{
    // The desktop's dialog would keep the desktop's sizes; set first, so the widgets below exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString stil = Stil();
    dialog.setStyleSheet(stil);
    // A combo box's list takes item rules only with a styled delegate.
    for (QComboBox* c : dialog.findChildren<QComboBox*>())
        c->setItemDelegate(new QStyledItemDelegate(c));
    // The name completion's list is a window without parent: the sheet does not reach it.
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
        if (QCompleter* c = e->completer())
            c->popup()->setStyleSheet(stil);
    // Qt sizes the details columns once, for its own smaller text and an English date: at 15 px
    // size, type and date would be cut short. Each takes what its texts need (also those the
    // model fills in later), the name the rest.
    for (QTreeView* t : dialog.findChildren<QTreeView*>()) {
        QHeaderView* kopf = t->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // No physical keyboard on the panel: names are typed on the screen.
    DateidialogTastaturEinrichten(dialog);
    // It covers the window: nothing to drag.
    dialog.setSizeGripEnabled(false);
    if (fenster) {
        dialog.setGeometry(fenster->geometry());
        new ImFenster(&dialog, fenster);
    }
}

} // namespace

QString DateidialogAusfuehren(QFileDialog& dialog, const QWidget* fenster)
{
    Einrichten(dialog, fenster);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString OrdnerdialogAusfuehren(QWidget* fenster, const QString& start)
{
    QFileDialog dialog(fenster, QString(), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return DateidialogAusfuehren(dialog, fenster);
}
