#pragma once

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class QPushButton;

// On-screen keyboard for the touch panel. Its keys are delivered as ordinary key events to the
// target widget, so they pass the same key handlers as a physical keyboard.
// Layouts: "NumPad" (digits, sign, decimal separator) and "Standard" (the letter layout of the
// program language).
class TBildschirmtastatur : public QWidget
{
    Q_OBJECT

public:
    explicit TBildschirmtastatur(QWidget* parent = nullptr);

    void LayoutSetzen(const QString& name); // an unknown name falls back to "Standard"
    QString Layout() const { return AktuellesLayout; }

    // Where the keys go; without a target they go to the widget that has the focus.
    void ZielSetzen(QWidget* ziel) { Ziel = ziel; }

    // Letter layout of "Standard": "de", "en", "fr", "it", "es" or "pl"; anything else is German.
    void SpracheSetzen(const QString& sprache);
    QString Sprache() const { return m_sprache; }

    // The number pad's minus and separator keys, greyed out where no accepted value has them.
    void NumPadTastenFreigeben(bool minus, bool trenner);

    // The space bar is greyed out where the prompt drops blanks anyway.
    void LeertasteFreigeben(bool frei);

    // Characters the prompt would drop; their keys are greyed out.
    void ZeichenSperren(const QString& zeichen);

    bool UmschaltAktiv() const { return Umschalt; }
    bool AltGrAktiv() const { return AltGrStufe; }

    // The key with the given id: its character on the base level ("7", "q", "ü", "ñ") or one of
    // "Rueck", "Esc", "Enter", "Shift", "AltGr", "Leer", "Links", "Rechts", "Trenner".
    // Keys of both layouts exist all the time; only those of the current layout are shown.
    QPushButton* Taste(const QString& layout, const QString& id) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    enum class Art { Zeichen, Rueck, Esc, Enter, Shift, AltGr, Leer, Links, Rechts, Trenner };

    struct TasteDef
    {
        QPushButton* Knopf = nullptr;
        QString Layout;
        QString Id;
        Art Typ = Art::Zeichen;
        QString Normal, Gross, Alt; // the character on each level; empty = none
        double Zeile = 0, Spalte = 0, Breite = 1, Hoehe = 1;
    };

    void TasteAnlegen(const QString& layout, Art typ, const QString& id, const QString& beschriftung,
                      double zeile, double spalte, double breite = 1, double hoehe = 1,
                      const QString& gross = QString(), const QString& alt = QString());
    void StandardAnlegen();
    void NumPadAnlegen();
    void Gedrueckt(int index);
    QString Zeichen(const TasteDef& t) const; // by the shift and AltGr state
    void ZeichenSenden(const QString& zeichen);
    void TasteSenden(int key, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier);
    void BeschriftungenAktualisieren();
    void Anordnen();

    QVector<TasteDef> Tasten;
    QString AktuellesLayout;
    QPointer<QWidget> Ziel;
    bool Umschalt = false;
    bool AltGrStufe = false;
    bool LeertasteFrei = true;
    QString Gesperrt;
    QString m_sprache;
    bool MinusFrei = true;
    bool TrennerFrei = true;
};
