/*
 * Builds the six job-group editor pages on a shared base. Each page constructor places value tiles
 * and "vom Bus" tiles, then calls Fertig with the grid cells still empty. A value tile stores its
 * label and a text function in m_werte; a bus tile stores a pointer to a bool member in m_bus.
 * WerteAnzeigen walks both lists against the job parameters of QYNTeil, and FrameResize refits the
 * value fonts. All tiles must be registered before Fertig, because Fertig fills them and then
 * calls KachelnFertig.
 */
#include "qyn/Qyn_jobeditoren.h"

#include <QLabel>

#include "app/Hauptfenster.h"
#include "qyn/QYNTeil.h"

QPointer<TFrameQYNJobFensterFoerderbetrieb> FrameQYNJobFensterFoerderbetrieb;
QPointer<TFrameQYNJobFensterHeissdraht> FrameQYNJobFensterHeissdraht;
QPointer<TFrameQYNJobFensterRueckzug> FrameQYNJobFensterRueckzug;
QPointer<TFrameQYNJobFensterStickout> FrameQYNJobFensterStickout;
QPointer<TFrameQYNJobFensterToleranzen> FrameQYNJobFensterToleranzen;
QPointer<TFrameQYNJobFensterWarnungen> FrameQYNJobFensterWarnungen;

// Icons a bus tile switches between, according to its flag.
const QString TQYNJobEditor::SymbolJa = QStringLiteral(":/icons/qyn/ja.svg");
const QString TQYNJobEditor::SymbolNein = QStringLiteral(":/icons/qyn/nein.svg");

namespace {

// Number with unit; the integers show as plain digits.
template <class T>
std::function<QString(const QYNJobparameter&)> Mit(T QYNJobparameter::*feld, const char* einheit, int dezimalen = 0)
{
    // Member pointer, unit and decimals are captured by value; the unit must be a string that
    // outlives the lambda, as the literals passed here do. An int field goes through double with 0
    // decimals, so StickoutPause 250 with " ms" gives "250 ms".
    return [feld, einheit, dezimalen](const QYNJobparameter& j) {
        return QYNZahlText(double(j.*feld), dezimalen) + QLatin1String(einheit);
    };
}

} // namespace

TQYNJobEditor::TQYNJobEditor(THauptfenster* owner, const QString& hoverName)
    : TQYNSeite(owner, hoverName)
{
    // For example, "JobFensterHeissdraht" gives the object name "FrameQYNJobFensterHeissdraht".
    setObjectName(QStringLiteral("FrameQYN") + hoverName);
}

TKachel* TQYNJobEditor::WertKachel(const QString& name, const QString& beschriftung, int hoverIndex, int code,
                                   int spalte, int zeile, std::function<QString(const QYNJobparameter&)> text)
{
    // Double-width tile without icon; its text comes from the label added next.
    TKachel* k = TextKachel(name, beschriftung, hoverIndex, code, spalte, zeile, 2);
    QLabel* l = TextLabel(k, QStringLiteral("Label") + name + QStringLiteral("Wert"));
    l->move(9, 9);
    // Runs after the label exists, so the border panels lie above it.
    RahmenNachVorn(k);
    m_werte.append({k, l, std::move(text)});
    return k;
}

TKachel* TQYNJobEditor::BusKachel(const QString& name, const QString& beschriftung, int hoverIndex, int code,
                                  int spalte, int zeile, bool QYNJobparameter::*flag)
{
    // Starts with the Nein icon; WerteAnzeigen sets the real state once Fertig runs.
    TKachel* k = SymbolKachel(name, beschriftung, SymbolNein, hoverIndex, code, spalte, zeile, 2);
    m_bus.append({k, flag});
    return k;
}

void TQYNJobEditor::Fertig(const QList<QPair<int, int>>& fueller)
{
    // Filler names go by position. A fifth filler or more would reuse "Panel16"; the pages here
    // pass at most four.
    static const char* const namen[] = {"Panel1", "Panel6", "Panel11", "Panel16"};
    int i = 0;
    for (const auto& z : fueller)
        Fueller(QLatin1String(namen[qMin(i++, 3)]), z.first, z.second, 2);
    WerteAnzeigen();
    KachelnFertig();
}

void TQYNJobEditor::WerteAnzeigen()
{
    // Needs QYNTeil to exist; the values are read through it.
    const QYNJobparameter& j = *QYNTeil;
    for (const Wert& w : std::as_const(m_werte)) {
        w.label->setText(w.text(j));
        // adjustSize so a longer value is not clipped by the label's old width.
        w.label->adjustSize();
    }
    for (const Bus& b : std::as_const(m_bus))
        b.kachel->SymbolSetzen(j.*(b.flag) ? SymbolJa : SymbolNein);
}

void TQYNJobEditor::FrameResize()
{
    TQYNSeite::FrameResize();
    const int fh = Schrifthoehe();
    // Only value labels are refitted; bus tiles carry an icon and no value text.
    for (const Wert& w : std::as_const(m_werte))
        LabelSchrift(w.label, fh);
}

TFrameQYNJobFensterFoerderbetrieb::TFrameQYNJobFensterFoerderbetrieb(THauptfenster* owner)
    : TQYNJobEditor(owner, QStringLiteral("JobFensterFoerderbetrieb"))
{
    // Hover indices start at 2 on each page, and the command codes count on across pages, from 38
    // to 54.
    WertKachel(QStringLiteral("Drahtgeschwindigkeit"), tr("Drahtgeschwindigkeit"), 2, 38, 0, 0,
               Mit(&QYNJobparameter::DrahtgeschwindigkeitSoll, " m/min", QYNDezimalenGeschwindigkeit));
    BusKachel(QStringLiteral("DrahtgeschwindigkeitVomBus"), tr("Drahtgeschwindigkeit vom Bus"), 3, 39, 0, 1,
              &QYNJobparameter::DrahtgeschwindigkeitVomBus);
    // The value tile at (0,0) and the bus tile at (0,1) leave (2,0), (2,1), (0,2) and (2,2) to
    // fillers.
    Fertig({{2, 0}, {2, 1}, {0, 2}, {2, 2}});
}

TFrameQYNJobFensterHeissdraht::TFrameQYNJobFensterHeissdraht(THauptfenster* owner)
    : TQYNJobEditor(owner, QStringLiteral("JobFensterHeissdraht"))
{
    WertKachel(QStringLiteral("Strom"), tr("Sollwert Strom"), 2, 40, 0, 0, Mit(&QYNJobparameter::HeissdrahtStromSoll, " A", QYNDezimalenStrom));
    BusKachel(QStringLiteral("HeissdrahtVomBus"), tr("Heißdraht vom Bus"), 3, 41, 0, 1,
              &QYNJobparameter::HeissdrahtVomBus);
    Fertig({{2, 0}, {2, 1}, {0, 2}, {2, 2}});
}

TFrameQYNJobFensterRueckzug::TFrameQYNJobFensterRueckzug(THauptfenster* owner)
    : TQYNJobEditor(owner, QStringLiteral("JobFensterRueckzug"))
{
    WertKachel(QStringLiteral("Geschwindigkeit"), tr("Geschwindigkeit"), 2, 42, 0, 0,
               Mit(&QYNJobparameter::RueckzugGeschwindigkeit, " m/min", QYNDezimalenGeschwindigkeit));
    WertKachel(QStringLiteral("Laenge"), tr("Länge"), 3, 43, 0, 1, Mit(&QYNJobparameter::RueckzugLaenge, " mm", QYNDezimalenLaenge));
    Fertig({{2, 0}, {2, 1}, {0, 2}, {2, 2}});
}

TFrameQYNJobFensterStickout::TFrameQYNJobFensterStickout(THauptfenster* owner)
    : TQYNJobEditor(owner, QStringLiteral("JobFensterStickout"))
{
    // StickoutPause is shown without decimals, so it uses Mit's default of 0.
    WertKachel(QStringLiteral("Pause"), tr("Pause"), 2, 44, 0, 0, Mit(&QYNJobparameter::StickoutPause, " ms"));
    WertKachel(QStringLiteral("Geschwindigkeit"), tr("Geschwindigkeit"), 3, 45, 0, 1,
               Mit(&QYNJobparameter::StickoutGeschwindigkeit, " m/min", QYNDezimalenGeschwindigkeit));
    WertKachel(QStringLiteral("Laenge"), tr("Länge"), 4, 46, 0, 2, Mit(&QYNJobparameter::StickoutLaenge, " mm", QYNDezimalenLaenge));
    Fertig({{2, 0}, {2, 1}, {2, 2}});
}

TFrameQYNJobFensterToleranzen::TFrameQYNJobFensterToleranzen(THauptfenster* owner)
    : TQYNJobEditor(owner, QStringLiteral("JobFensterToleranzen"))
{
    WertKachel(QStringLiteral("Toleranz1"), tr("Toleranz 1"), 2, 47, 0, 0, Mit(&QYNJobparameter::Toleranz1, " %", QYNDezimalenToleranz));
    WertKachel(QStringLiteral("Toleranz2"), tr("Toleranz 2"), 3, 48, 0, 1, Mit(&QYNJobparameter::Toleranz2, " %", QYNDezimalenToleranz));
    WertKachel(QStringLiteral("Zeit"), tr("Ausblendezeit"), 4, 49, 0, 2, Mit(&QYNJobparameter::Ausblendezeit, " ms"));
    Fertig({{2, 0}, {2, 1}, {2, 2}});
}

TFrameQYNJobFensterWarnungen::TFrameQYNJobFensterWarnungen(THauptfenster* owner)
    : TQYNJobEditor(owner, QStringLiteral("JobFensterWarnungen"))
{
    // Front values sit in column 0 and rear values in column 2, so only cell (2,2) is left for a
    // filler.
    WertKachel(QStringLiteral("VorwarnungFrontdrive"), tr("Motorstrom Vorwarnung Frontdrive"), 2, 50, 0, 0,
               Mit(&QYNJobparameter::VorwarnungFrontdrive, " A", QYNDezimalenStrom));
    WertKachel(QStringLiteral("StoerungFrontdrive"), tr("Motorstrom Störung Frontdrive"), 3, 51, 0, 1,
               Mit(&QYNJobparameter::StoerungFrontdrive, " A", QYNDezimalenStrom));
    WertKachel(QStringLiteral("VorwarnungReardrive"), tr("Motorstrom Vorwarnung Reardrive"), 4, 52, 2, 0,
               Mit(&QYNJobparameter::VorwarnungReardrive, " A", QYNDezimalenStrom));
    WertKachel(QStringLiteral("StoerungReardrive"), tr("Motorstrom Störung Reardrive"), 5, 53, 2, 1,
               Mit(&QYNJobparameter::StoerungReardrive, " A", QYNDezimalenStrom));
    WertKachel(QStringLiteral("Mittelwert"), tr("Messungen für Mittelwert"), 6, 54, 0, 2,
               Mit(&QYNJobparameter::Mittelwertbildung, ""));
    Fertig({{2, 2}});
}
