#include "app/DateidialogTastatur.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>

#include "app/Bildschirmtastatur.h"
#include "app/Kachel.h"
#include "app/Sprache.h"

namespace {

// Five rows of fingertip-high keys within the keyboard's margins (8 px) and gaps (6 px).
constexpr int TastaturHoehe = 5 * KachelFingerbreite + 4 * 6 + 2 * 8;

// The item view an editor belongs to; none for the name field.
QAbstractItemView* AnsichtVon(const QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* v = qobject_cast<QAbstractItemView*>(p))
            return v;
    return nullptr;
}

class Tastaturfuehrung : public QObject
{
public:
    explicit Tastaturfuehrung(QFileDialog& dialog)
        : QObject(&dialog)
        , m_dialog(&dialog)
    {
        m_tastatur = new TBildschirmtastatur(&dialog);
        m_tastatur->SpracheSetzen(ProgrammspracheKuerzel());
        m_tastatur->LayoutSetzen(QStringLiteral("Standard"));
        m_tastatur->hide();

        // In the cells of the file-type row, which gives way while the keyboard shows: the name
        // field and the dialog's buttons stay right above the keys (the list gives up the height).
        if (auto* raster = qobject_cast<QGridLayout*>(dialog.layout())) {
            int zeile = raster->rowCount();
            int spalten = raster->columnCount();
            const int stelle = raster->indexOf(dialog.findChild<QWidget*>(QStringLiteral("fileTypeCombo")));
            if (stelle >= 0) {
                int spalte = 0;
                int hoch = 1;
                int breit = 1;
                raster->getItemPosition(stelle, &zeile, &spalte, &hoch, &breit);
                spalten = spalte + breit;
            }
            raster->addWidget(m_tastatur, zeile, 0, 1, spalten);
        }
        // Qt's minimum for a list with fingertip scroll bars (their arrows alone take 80 px) would
        // push the dialog with the keyboard past the panel's edge; the header and a row will do.
        if (auto* liste = dialog.findChild<QWidget*>(QStringLiteral("splitter")))
            liste->setMinimumHeight(2 * KachelFingerbreite + 2);

        for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
            e->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) { FokusGewechselt(jetzt); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A tap on a field that has the focus already brings no focus change.
        if (e->type() == QEvent::MouseButtonPress)
            Zeigen(static_cast<QWidget*>(o));
        return false;
    }

private:
    void FokusGewechselt(QWidget* jetzt)
    {
        if (!jetzt || jetzt->window() != m_dialog)
            return;
        if (auto* feld = qobject_cast<QLineEdit*>(jetzt)) {
            feld->installEventFilter(this);
            // An editor in the list wants a name typed (a new folder, a rename). The name field
            // gets the focus also when the dialog opens or changes folder: there only a tap counts.
            if (AnsichtVon(feld))
                Zeigen(feld);
            return;
        }
        // The dialog's buttons end the typing anyway; and with the keyboard gone they would move
        // from under the finger before it lifts, and the tap would miss them.
        if (jetzt == m_tastatur || m_tastatur->isAncestorOf(jetzt)
            || qobject_cast<QDialogButtonBox*>(jetzt->parentWidget()))
            return;
        Verbergen();
    }

    void Zeigen(QWidget* feld)
    {
        if (auto* e = qobject_cast<QLineEdit*>(feld); e && e->completer()) {
            // The suggestions' popup would lie over the keys and take the next tap for itself;
            // the list above shows the folder's names to tap instead.
            m_vorschlaege = e->completer();
            m_vorschlagsfeld = e;
            e->setCompleter(nullptr);
        }
        if (m_tastatur->isHidden()) {
            for (const char* name : {"fileTypeLabel", "fileTypeCombo"}) {
                QWidget* w = m_dialog->findChild<QWidget*>(QLatin1String(name));
                if (w && !w->isHidden()) {
                    // Its column keeps its width: the name field does not jump aside.
                    QSizePolicy politik = w->sizePolicy();
                    politik.setRetainSizeWhenHidden(true);
                    w->setSizePolicy(politik);
                    w->hide();
                    m_platzGemacht.append(w);
                }
            }
            const int hoehe = m_dialog->height();
            m_tastatur->setFixedHeight(TastaturHoehe);
            m_tastatur->show();
            // In a window smaller than the panel the keys give way, not the dialog's edge.
            const int zuViel = m_dialog->layout()->totalMinimumSize().height() - hoehe;
            if (zuViel > 0) {
                m_tastatur->setFixedHeight(qMax(TastaturHoehe / 2, TastaturHoehe - zuViel));
                m_dialog->layout()->activate();
                m_dialog->resize(m_dialog->width(), hoehe);
            }
        }
        // The list got shorter: the row being named stays in sight.
        if (QAbstractItemView* ansicht = AnsichtVon(feld)) {
            m_dialog->layout()->activate();
            ansicht->scrollTo(ansicht->currentIndex());
        }
    }

    void Verbergen()
    {
        if (m_tastatur->isHidden())
            return;
        m_tastatur->hide();
        for (const QPointer<QWidget>& w : std::as_const(m_platzGemacht)) {
            if (!w)
                continue;
            QSizePolicy politik = w->sizePolicy();
            politik.setRetainSizeWhenHidden(false);
            w->setSizePolicy(politik);
            w->show();
        }
        m_platzGemacht.clear();
        if (m_vorschlagsfeld && m_vorschlaege && !m_vorschlagsfeld->completer())
            m_vorschlagsfeld->setCompleter(m_vorschlaege);
    }

    QFileDialog* m_dialog;
    TBildschirmtastatur* m_tastatur;
    QList<QPointer<QWidget>> m_platzGemacht;
    QPointer<QLineEdit> m_vorschlagsfeld;
    QPointer<QCompleter> m_vorschlaege;
};

} // namespace

void DateidialogTastaturEinrichten(QFileDialog& dialog)
{
    new Tastaturfuehrung(dialog);
}
