#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class TBildschirmtastatur;

// The text-entry frame: one edit box with an on-screen keyboard, hosted by PanelTexteingabe.
// A prompt writes its value straight into the main-form field it was given and reports 248
// (confirmed) or 249 (cancelled); hiding the panel is the answer handler's business.
class TFrameTexteingabe : public QFrame
{
    Q_OBJECT

public:
    explicit TFrameTexteingabe(QWidget* owner);

    // Where 248 and 249 go; by default the main form's dispatcher. Tests put a recorder here.
    std::function<void(int)> BefehlSenden;
    // Why the prompt refused what was typed; by default a notice over the prompt.
    std::function<void(const QString&)> GrundZeigen;
    // Optional check of a text prompt, set after the set-up: it gives why a text cannot be taken,
    // empty when it can. A refused text is not confirmed, the panel shows the out-of-range signal
    // and the reason, and the target keeps its value.
    std::function<QString(const QString&)> TextPruefung;
    // File types (without the dot) the caller adds to a file name typed, set after the set-up: the
    // name is judged as each file made of it, the length limit included.
    QStringList AngehaengteEndungen;

    // Set-ups; each sets heading, text, keyboard layout and kind, and forgets the other targets.
    // dezimalen: how many decimals the value is shown with, and so the most the prompt takes
    // (-1: any).
    void EingabeGleitkomma(double* ziel, const QString& ueberschrift, bool pruefen, double min,
                           double max, int dezimalen = -1);
    void EingabeGanzzahl(int* ziel, const QString& ueberschrift, bool pruefen, int min, int max);
    void EingabeText(QString* ziel, const QString& ueberschrift, const QString& anfangstext,
                     bool passwort, int maxLaenge, bool leerzeichen, bool sonderzeichen);
    void EingabeIPAdresse(QString* ziel, const QString& ueberschrift, const QString& anfangstext);
    void EingabeSubnetzmaske(QString* ziel, const QString& ueberschrift, const QString& anfangstext);

    // Key handling of EditText (physical and on-screen keys alike). Returns true when the key
    // was consumed (dropped, replaced, or Enter/Escape).
    bool EditTextKeyPress(QKeyEvent* e);
    void EditTextKeyUp();

    void Bestaetigen(); // Enter
    void Abbrechen();   // Escape

    // Out-of-range signal: the heading flashes three times in the accent colour (1.5 s), then
    // the whole text is selected. Runs on timers; the user interface keeps working meanwhile.
    void BereichsSignal();
    bool SignalLaeuft() const { return SignalTimer.isActive(); }

    // Rules of the checks, usable without a window.
    static bool IPAdresseGueltig(const QString& text);
    static bool SubnetzmaskeGueltig(const QString& text);
    static bool ZahlLesen(const QString& text, double* wert); // program language, "," or ".", finite only
    static QString Zahltext(double wert, int dezimalen = -1);  // program language, never exponent form
    static QChar DezimaltrennerErmitteln();

    QLabel* LabelUeberschrift = nullptr;
    QLineEdit* EditText = nullptr;
    TBildschirmtastatur* TouchKeyboard1 = nullptr;

    // Prompt state.
    bool Bereichspruefung = false;
    bool IstKommazahl = false;
    bool IstIPAdresse = false;
    bool IstSubnetzmaske = false;
    double MinKommazahl = 0;
    double MaxKommazahl = 0;
    int MinZahl = 0;
    int MaxZahl = 0;
    QString* ZielText = nullptr;
    double* ZielKommazahl = nullptr;
    int* ZielZahl = nullptr;
    int MaxLaenge = 0;
    int MaxDezimalen = -1; // decimal prompt: most decimals taken, -1 any
    bool LeerzeichenErlaubt = false;
    bool SonderzeichenErlaubt = false;
    QChar Dezimaltrenner;

signals:
    void SignalBeendet();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Vorbereiten(const QString& ueberschrift, const QString& anfangstext, const QString& layout,
                     bool passwort);
    void Senden(int code);
    void Ablehnen(const QString& grund);
    void UeberschriftFaerben(bool akzent);
    void FrameResize();
    void SignalSchritt();

    QTimer SignalTimer;
    int SignalSchritte = 0;
};
