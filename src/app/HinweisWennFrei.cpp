#include "app/Hauptfenster.h"

#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QStringList>


namespace {

// Notices that wait for a free panel. Whatever frees it (an answer, a closed prompt, the end of a
// banner, a page change) hides one of the two panels; the next notice is then looked at once the
// code that hid it is done.
class HinweisWarteschlange : public QObject
{
public:
    static constexpr char Name[] = "HinweisWarteschlange";

    explicit HinweisWarteschlange(THauptfenster* fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        setObjectName(QLatin1String(Name));
        fenster->PanelHinweis->installEventFilter(this);
        fenster->PanelTexteingabe->installEventFilter(this);
    }

    void anhaengen(const QString& text)
    {
        m_texte.append(text);
        spaeterPruefen();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !m_texte.isEmpty())
            spaeterPruefen();
        return QObject::eventFilter(watched, e);
    }

private:
    void spaeterPruefen()
    {
        if (m_angesetzt)
            return;
        m_angesetzt = true;
        // Never inside the code that freed the panel (the page switcher hides the notice before
        // it builds).
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_angesetzt = false;
                pruefen();
            },
            Qt::QueuedConnection);
    }

    void pruefen()
    {
        THauptfenster* f = m_fenster;
        if (m_texte.isEmpty() || f->EingabenGesperrt())
            return;
        if (f->SeitenwechselAnstehend()) {
            const QPointer<HinweisWarteschlange> selbst(this);
            f->NachSeitenwechsel([selbst] {
                if (selbst)
                    selbst->spaeterPruefen();
            });
            return;
        }
        // Taken: the next hide brings it back here.
        if (!f->PanelHinweis->isHidden() || !f->PanelTexteingabe->isHidden())
            return;
        f->Hinweisfrage = 0;
        f->HinweisAnzeigen(m_texte.takeFirst(), false, true, false, false);
    }

    THauptfenster* m_fenster;
    QStringList m_texte;
    bool m_angesetzt = false;
};

} // namespace

void THauptfenster::HinweisWennFrei(const QString& text)
{
    // No meta object of its own: found by its name.
    auto* schlange = static_cast<HinweisWarteschlange*>(
        findChild<QObject*>(QLatin1String(HinweisWarteschlange::Name), Qt::FindDirectChildrenOnly));
    if (!schlange)
        schlange = new HinweisWarteschlange(this);
    schlange->anhaengen(text);
}
