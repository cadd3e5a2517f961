#include "app/Dateidialog.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <iterator>

#include "app/DateidialogTastatur.h"
#include "app/Dateiname.h"
#include "app/Kachel.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"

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

// A text of Qt's own translations, as Qt's file dialog shows it (and not one for ours to translate).
QString QtText(const char* kontext, const char* text)
{
    return QCoreApplication::translate(kontext, text);
}

// A date as the program language writes it, with the whole year: "15.12.2026 14:03".
QString DatumText(const QLocale& sprache, const QDateTime& zeit)
{
    QString format = sprache.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return sprache.toString(zeit, format + QLatin1Char(' ') + sprache.timeFormat(QLocale::ShortFormat));
}

// Named by the program, not by the system's type database: that one speaks the system's language.
QString TypText(const QFileInfo& info)
{
    if (info.isDir())
        return Texte("LabelDateitypOrdner");
    const QString endung = info.suffix();
    return endung.isEmpty() ? Texte("LabelDateitypDatei") : Texte("LabelDateitypEndung").arg(endung.toUpper());
}

// The dialog's list between the views and Qt's file-system model: size, type and date in the
// program language (Qt's model writes them in the system's), and the rule for names given in the
// list (a new folder's, a rename).
class ListeInProgrammsprache : public QIdentityProxyModel
{
public:
    explicit ListeInProgrammsprache(TDateidialog* dialog)
        : QIdentityProxyModel(dialog)
        , m_dialog(dialog)
    {
    }

    // A folder the dialog's new-folder button or menu entry has just made, still under Qt's name.
    void NeuerOrdner(const QModelIndex& index)
    {
        const QFileSystemModel* quelle = Quelle();
        if (!quelle || !index.isValid())
            return;
        const QFileInfo info = quelle->fileInfo(mapToSource(index));
        if (info.isDir() && info.fileName().startsWith(QtText("QFileDialog", "New Folder"))
            && QDir(info.filePath()).isEmpty())
            m_neu.insert(info.filePath());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant eigen = QIdentityProxyModel::data(index, role);
        const QFileSystemModel* quelle = Quelle();
        // Empty until the model's worker has looked at the file: it stays so.
        if (role != Qt::DisplayRole || index.column() == 0 || !quelle || eigen.toString().isEmpty())
            return eigen;
        const QFileInfo info = quelle->fileInfo(mapToSource(index));
        const QLocale sprache = ProgrammZahlformat();
        switch (index.column()) {
        case 1:
            // Qt writes a size below 1 KiB with a byte word that never changes its form ("1 bytes"):
            // the symbol reads right after every number.
            if (info.size() < 1024)
                return sprache.toString(info.size()) + QLatin1Char(' ') + Texte("LabelByte");
            return sprache.formattedDataSize(info.size());
        case 2: return TypText(info);
        case 3: return DatumText(sprache, info.lastModified());
        default: return eigen;
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        QFileSystemModel* quelle = Quelle();
        if (!quelle || role != Qt::EditRole || index.column() != 0)
            return QIdentityProxyModel::setData(index, value, role);
        const QString pfad = quelle->filePath(mapToSource(index));
        const QString alt = quelle->fileName(mapToSource(index));
        const QString neu = value.toString();
        if (neu == alt)
            return true;
        QString grund = DateinameGrund(neu, quelle->isDir(mapToSource(index)) ? QString() : m_dialog->defaultSuffix());
        if (grund.isEmpty() && QFileInfo::exists(QFileInfo(pfad).dir().filePath(neu)))
            grund = Texte("LabelNameVorhanden");
        if (grund.isEmpty()) {
            if (QIdentityProxyModel::setData(index, value, role)) {
                m_neu.remove(pfad);
                return true;
            }
            grund = Texte("LabelNameNichtVergeben");
        }
        // After the editor has let go of the row: a folder made only to be named goes again.
        QTimer::singleShot(0, this, [this, pfad, grund] {
            if (m_neu.remove(pfad) && QDir(pfad).isEmpty())
                if (QFileSystemModel* q = Quelle())
                    q->rmdir(q->index(pfad));
            m_dialog->NameAbgelehnt(grund);
        });
        return false;
    }

private:
    QFileSystemModel* Quelle() const { return qobject_cast<QFileSystemModel*>(sourceModel()); }

    TDateidialog* m_dialog;
    QSet<QString> m_neu;
};

// The buttons with the program's words where Qt's stand: Qt's Polish "Zachowaj" is "Zapisz" in
// the program. A caller's own word ("Laden") stays.
void KnoepfeBenennen(QFileDialog& dialog)
{
    const QString jetzt = dialog.labelText(QFileDialog::Accept);
    const QString qtEigene[] = {QtText("QFileDialog", "&Save"), QtText("QFileDialog", "&Open"),
                                QtText("QFileDialog", "&Choose"), QtText("QPlatformTheme", "Save"),
                                QtText("QPlatformTheme", "Open")};
    if (jetzt.isEmpty() || std::find(std::begin(qtEigene), std::end(qtEigene), jetzt) != std::end(qtEigene)) {
        const char* wort = dialog.fileMode() == QFileDialog::Directory ? "LabelDialogAuswaehlen"
                           : dialog.acceptMode() == QFileDialog::AcceptSave ? "LabelDialogSpeichern"
                                                                             : "LabelDialogOeffnen";
        dialog.setLabelText(QFileDialog::Accept, Texte(wort));
    }
    dialog.setLabelText(QFileDialog::Reject, Texte("LabelDialogAbbrechen"));
}

// A tap on the greyed accept button after the chosen file left the folder names that file.
// Installed on the button: a disabled button still shows its filters the tap.
class VerschwundenMelden : public QObject
{
public:
    explicit VerschwundenMelden(TDateidialog* dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto* knopf = static_cast<QWidget*>(o);
        if (e->type() != QEvent::MouseButtonRelease || knopf->isEnabled() || m_dialog->Verschwunden.isEmpty())
            return false;
        m_dialog->NameAbgelehnt(QFileInfo(m_dialog->Verschwunden).fileName() + QLatin1Char('\n')
                                + Texte("LabelLogdateiNichtLesbar"));
        return true;
    }

private:
    TDateidialog* m_dialog;
};

// When the chosen file leaves the folder, the list's selection moves on to its neighbour, which
// the dialog would then take. The choice is dropped instead, and the file remembered.
void VerschwindenBeobachten(TDateidialog& dialog, QFileSystemModel* quelle, ListeInProgrammsprache* liste)
{
    auto* ansicht = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!ansicht)
        return;
    auto weg = std::make_shared<QString>();
    // Connected before the list's model is: this runs before the selection moves.
    QObject::connect(quelle, &QAbstractItemModel::rowsAboutToBeRemoved, &dialog,
                     [&dialog, quelle, liste, ansicht, weg](const QModelIndex& eltern, int von, int bis) {
                         QItemSelectionModel* auswahl = ansicht->selectionModel();
                         if (!auswahl || ansicht->model() != liste)
                             return;
                         const QModelIndex jetzt = auswahl->currentIndex();
                         const QModelIndex q = liste->mapToSource(jetzt);
                         if (q.isValid() && q.parent() == eltern && q.row() >= von && q.row() <= bis
                             && auswahl->isSelected(jetzt) && !quelle->isDir(q))
                             *weg = quelle->filePath(q);
                     });
    QObject::connect(quelle, &QAbstractItemModel::rowsRemoved, &dialog, [&dialog, ansicht, weg] {
        if (weg->isEmpty())
            return;
        const QString datei = *weg;
        weg->clear();
        // Once the views are done with the removal. The name field shows the neighbour's name
        // by now, and would take it: it shows the chosen file's again, which is not there.
        QTimer::singleShot(0, &dialog, [&dialog, ansicht, datei] {
            if (QItemSelectionModel* auswahl = ansicht->selectionModel())
                auswahl->clear();
            if (auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                feld->setText(QFileInfo(datei).fileName());
            dialog.Verschwunden = datei;
        });
    });
    // A file chosen anew is the user's choice again.
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, [&dialog](const QString& pfad) {
        if (!pfad.isEmpty() && QFileInfo::exists(pfad))
            dialog.Verschwunden.clear();
    });
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (QPushButton* annahme = knoepfe ? knoepfe->button(dialog.acceptMode() == QFileDialog::AcceptSave
                                                             ? QDialogButtonBox::Save
                                                             : QDialogButtonBox::Open)
                                       : nullptr)
        annahme->installEventFilter(new VerschwundenMelden(&dialog));
}

void Einrichten(TDateidialog& dialog, const QWidget* fenster)
{
    // The desktop's dialog would keep the desktop's sizes; set first, so the widgets below exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Before the views are set up below: a new model resets their columns.
    auto* liste = new ListeInProgrammsprache(&dialog);
    if (auto* quelle = dialog.findChild<QFileSystemModel*>())
        VerschwindenBeobachten(dialog, quelle, liste);
    dialog.setProxyModel(liste);
    // Qt's slot runs first and leaves the new folder chosen in the list.
    const auto neu = [&dialog, liste] {
        if (auto* v = dialog.findChild<QListView*>(QStringLiteral("listView")))
            liste->NeuerOrdner(v->currentIndex());
    };
    if (auto* knopf = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        QObject::connect(knopf, &QToolButton::clicked, liste, neu);
    if (auto* eintrag = dialog.findChild<QAction*>(QStringLiteral("qt_new_folder_action")))
        QObject::connect(eintrag, &QAction::triggered, liste, neu);
    KnoepfeBenennen(dialog);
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

void TDateidialog::accept()
{
    // Qt reads quotes in the name field as a list of several files ("a" "b") and would take a
    // piece of the name: judged as typed, before Qt makes anything of it.
    if (const QLineEdit* feld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        feld && feld->text().contains(QLatin1Char('"'))) {
        NameAbgelehnt(DateinameGrund(feld->text()));
        return;
    }
    const QStringList gewaehlt = selectedFiles();
    if (!gewaehlt.isEmpty()) {
        const QFileInfo info(gewaehlt.constFirst());
        // A folder named in a file dialog is entered, not taken (Qt does that below).
        if (fileMode() == Directory || !info.isDir()) {
            const QString grund = DateipfadGrund(info.absoluteFilePath(), defaultSuffix());
            if (!grund.isEmpty()) {
                NameAbgelehnt(grund);
                return;
            }
        }
    }
    QFileDialog::accept();
}

void TDateidialog::NameAbgelehnt(const QString& grund)
{
    // On the dialog, which covers the program's own notice panel; the dialog stays for a new name.
    auto* hinweis = new QMessageBox(QMessageBox::Warning, windowTitle(), grund, QMessageBox::Ok, this);
    hinweis->setObjectName(QStringLiteral("NameAbgelehnt"));
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    hinweis->open();
}

QString DateidialogAusfuehren(TDateidialog& dialog, const QWidget* fenster)
{
    Einrichten(dialog, fenster);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString OrdnerdialogAusfuehren(QWidget* fenster, const QString& start)
{
    TDateidialog dialog(fenster, QString(), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return DateidialogAusfuehren(dialog, fenster);
}
