/*
 * Runs one input prompt at a time: a black frame with a caption, a one-line edit and an on-screen
 * keyboard, for whole numbers, decimals, free text or file names, IPv4 addresses and subnet masks.
 * Each Eingabe method sets the mode fields and the target pointer, then calls Vorbereiten, which
 * resets the state shared by all prompts and fills the widgets; the THauptfenster methods at the
 * end call one of them and EingabeOeffnen shows the panel. Keys pass through the event filter,
 * which drops characters the mode does not allow. Enter runs Bestaetigen, which writes the target
 * only when the text passes and then sends command 248; Escape sends 249. A rejected text flashes
 * the caption and shows the reason, and the prompt stays open.
 */
#include "app/Texteingabe.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

#include "app/Bildschirmtastatur.h"
#include "app/Dateiname.h"
#include "app/Hauptfenster.h"
#include "app/Sprache.h"
#include "app/Texte.h"
#include "app/Zahlformat.h"

namespace {

// The caption takes this colour while the rejection signal flashes; the edit's focus border in the
// style sheet uses the same value.
const QColor FarbeAkzent(204, 0, 102); // platform colour 6684876

const char* const Subnetzmasken[] = {
    "255.255.255.252", "255.255.255.248", "255.255.255.240", "255.255.255.224", "255.255.255.192",
    "255.255.255.128", "255.255.255.0",   "255.255.254.0",   "255.255.252.0",   "255.255.248.0",
    "255.255.240.0",   "255.255.224.0",   "255.255.192.0",   "255.255.128.0",   "255.255.0.0",
    "255.254.0.0",     "255.252.0.0",     "255.248.0.0",     "255.240.0.0",     "255.224.0.0",
    "255.192.0.0",     "255.128.0.0",     "255.0.0.0"};

// Fonts are set in pixels with a fallback family, so a system without the first family still gets
// a similar face at the same size.
QFont Schrift(const QString& familie, const QString& ersatz, int pixel)
{
    QFont f;
    f.setFamilies({familie, ersatz});
    f.setPixelSize(pixel);
    return f;
}

} // namespace

TFrameTexteingabe::TFrameTexteingabe(QWidget* owner)
    : QFrame(owner)
{
    setObjectName(QStringLiteral("FrameTexteingabe"));
    // Default hooks: a command goes to the main window's dispatcher only when the main window
    // exists.
    BefehlSenden = [](int code) {
        if (Hauptfenster)
            Hauptfenster->BefehlAusfuehren(code);
    };
    // Over the prompt, which stays open beneath for another name; OK gives it the keys back.
    GrundZeigen = [](const QString& grund) {
        if (!Hauptfenster)
            return;
        Hauptfenster->Hinweisfrage = 0;
        Hauptfenster->HinweisAnzeigen(grund, true, false, false, false);
    };
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    LabelUeberschrift = new QLabel(this);
    LabelUeberschrift->setObjectName(QStringLiteral("LabelUeberschrift"));
    LabelUeberschrift->setTextFormat(Qt::PlainText);
    LabelUeberschrift->setAlignment(Qt::AlignCenter);
    LabelUeberschrift->setWordWrap(true);
    LabelUeberschrift->setFont(Schrift(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), 19));
    LabelUeberschrift->setAutoFillBackground(true); // the out-of-range signal colours it
    QPalette lp = LabelUeberschrift->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    lp.setColor(QPalette::Window, Qt::black);
    LabelUeberschrift->setPalette(lp);

    EditText = new QLineEdit(this);
    EditText->setObjectName(QStringLiteral("EditText"));
    EditText->setFont(Schrift(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), 16));
    EditText->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: black; border: 2px solid rgb(192,192,192);"
        " padding: 2px 6px; lineedit-password-character: 42; }"
        "QLineEdit:focus { border: 2px solid rgb(204,0,102); }"));
    // The frame sees the edit's keys before QLineEdit does; eventFilter returning true drops a
    // key.
    EditText->installEventFilter(this);

    TouchKeyboard1 = new TBildschirmtastatur(this);
    TouchKeyboard1->ZielSetzen(EditText);

    // Each tick is one step of SignalSchritt; six steps of 250 ms make a signal of about 1.5 s.
    SignalTimer.setInterval(250);
    SignalTimer.setTimerType(Qt::PreciseTimer);
    connect(&SignalTimer, &QTimer::timeout, this, [this] { SignalSchritt(); });

    Dezimaltrenner = DezimaltrennerErmitteln();
    // Also runs while the frame has no size yet, which is why FrameResize clamps its widths and
    // heights at zero.
    FrameResize();
}

// Asks the program's number format which separator it actually reads. "1,5" is tried first; a
// format that reads it as 15 or rejects it falls through to "1.5". Only if neither gives 1.5 is
// the locale's decimal point used, with '.' when it is empty.
QChar TFrameTexteingabe::DezimaltrennerErmitteln()
{
    const QLocale loc = ProgrammZahlformat();
    bool ok = false;
    // ok is checked as well, since a failed parse returns 0 rather than 1.5.
    if (loc.toDouble(QStringLiteral("1,5"), &ok) == 1.5 && ok)
        return QLatin1Char(',');
    if (loc.toDouble(QStringLiteral("1.5"), &ok) == 1.5 && ok)
        return QLatin1Char('.');
    const QString punkt = loc.decimalPoint();
    return punkt.isEmpty() ? QLatin1Char('.') : punkt.at(0);
}

// Prompt values are written and read like every other number in the program, so the start text and
// the range in the caption match the pages.
QString TFrameTexteingabe::Zahltext(double wert, int dezimalen)
{
    return ProgrammZahltext(wert, dezimalen);
}

bool TFrameTexteingabe::ZahlLesen(const QString& text, double* wert)
{
    return ProgrammZahlLesen(text, wert);
}

bool TFrameTexteingabe::SubnetzmaskeGueltig(const QString& text)
{
    for (const char* maske : Subnetzmasken)
        if (text == QLatin1String(maske))
            return true;
    return false;
}

// Dotted IPv4 text as the Windows sockets parser reads it with exactly four parts: each part
// decimal, octal (leading 0) or hexadecimal (0x), at most 255. The all-ones address is the
// parser's "none" result and counts as invalid. Unlike the C parser, nothing may follow the
// last part (no blank, no trailing text), since the text itself is what gets stored.
bool TFrameTexteingabe::IPAdresseGueltig(const QString& text)
{
    // Three dots give four parts after the split; an empty part is caught by the first-character
    // test below.
    if (text.count(QLatin1Char('.')) != 3)
        return false;
    const QStringList teile = text.split(QLatin1Char('.'));
    quint32 adresse = 0;
    for (const QString& teil : teile) {
        int basis = 10;
        int pos = 0;
        // A leading sign, blank or letter is refused here, so "+1" or " 1" never reaches the digit
        // loop.
        if (teil.isEmpty() || teil.at(0) < QLatin1Char('0') || teil.at(0) > QLatin1Char('9'))
            return false;
        // "0" alone stays decimal; "012" is octal (10) and "0x1F" hexadecimal (31).
        if (teil.at(0) == QLatin1Char('0') && teil.size() > 1) {
            if (teil.at(1) == QLatin1Char('x') || teil.at(1) == QLatin1Char('X')) {
                basis = 16;
                pos = 2;
                if (teil.size() == 2)
                    return false; // "0x" without digits
            } else {
                basis = 8;
                pos = 1;
            }
        }
        quint32 wert = 0;
        for (; pos < teil.size(); ++pos) {
            const QChar c = teil.at(pos);
            int ziffer = -1;
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                ziffer = c.unicode() - '0';
            else if (basis == 16 && c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                ziffer = c.unicode() - 'a' + 10;
            else if (basis == 16 && c >= QLatin1Char('A') && c <= QLatin1Char('F'))
                ziffer = c.unicode() - 'A' + 10;
            // For example, the part "08" is octal, and 8 >= 8 rejects it.
            if (ziffer < 0 || ziffer >= basis)
                return false; // also any blank or non-ASCII character
            wert = wert * basis + ziffer;
            // Checked after each digit, so "256" fails at its last digit and the value can never
            // overflow.
            if (wert > 255)
                return false;
        }
        adresse = (adresse << 8) | wert;
    }
    return adresse != 0xFFFFFFFFu;
}

// Each Eingabe method calls this last, after setting the mode fields, since the numpad keys and
// the keyboard locks read them. LeerzeichenErlaubt and SonderzeichenErlaubt are set only by
// EingabeText; the other modes keep the values of the last text prompt.
void TFrameTexteingabe::Vorbereiten(const QString& ueberschrift, const QString& anfangstext,
                                    const QString& layout, bool passwort)
{
    SignalTimer.stop();
    UeberschriftFaerben(false);
    // A caller that wants a text check or appended file types must set TextPruefung and
    // AngehaengteEndungen after its Eingabe call.
    TextPruefung = nullptr; // a check belongs to the one prompt that set it
    AngehaengteEndungen.clear();
    // Read again for each prompt, so a change of number format since the last prompt is followed.
    Dezimaltrenner = DezimaltrennerErmitteln(); // follows the number format in force
    LabelUeberschrift->setText(ueberschrift);
    EditText->setEchoMode(passwort ? QLineEdit::Password : QLineEdit::Normal);
    EditText->setText(anfangstext);
    TouchKeyboard1->SpracheSetzen(ProgrammspracheKuerzel());
    TouchKeyboard1->LayoutSetzen(layout);
    // Minus only where a negative value is accepted, the separator only for decimals.
    TouchKeyboard1->NumPadTastenFreigeben(IstKommazahl ? (!Bereichspruefung || MinKommazahl < 0)
                                                       : (!Bereichspruefung || MinZahl < 0),
                                          IstKommazahl);
    TouchKeyboard1->LeertasteFreigeben(LeerzeichenErlaubt);
    // An empty string locks no characters on the keyboard.
    TouchKeyboard1->ZeichenSperren(SonderzeichenErlaubt ? QString() : DateinameSonderzeichen);
    FrameResize();
}

void TFrameTexteingabe::EingabeGleitkomma(double* ziel, const QString& ueberschrift, bool pruefen,
                                          double min, double max, int dezimalen)
{
    MaxDezimalen = dezimalen;
    Bereichspruefung = pruefen;
    IstKommazahl = true;
    IstIPAdresse = false;
    IstSubnetzmaske = false;
    MinKommazahl = min;
    MaxKommazahl = max;
    MinZahl = 0;
    MaxZahl = 0;
    ZielText = nullptr;
    ZielKommazahl = ziel;
    ZielZahl = nullptr;
    MaxLaenge = 0;
    // The start text is written with the same number of decimals the check allows, so confirming
    // it unchanged cannot fail for precision.
    Vorbereiten(ueberschrift, ziel ? Zahltext(*ziel, dezimalen) : QString(), QStringLiteral("NumPad"), false);
}

void TFrameTexteingabe::EingabeGanzzahl(int* ziel, const QString& ueberschrift, bool pruefen, int min,
                                        int max)
{
    // -1 means no decimal limit; every decimal check tests MaxDezimalen >= 0 first.
    MaxDezimalen = -1;
    Bereichspruefung = pruefen;
    IstKommazahl = false;
    IstIPAdresse = false;
    IstSubnetzmaske = false;
    MinKommazahl = 0;
    MaxKommazahl = 0;
    MinZahl = min;
    MaxZahl = max;
    ZielText = nullptr;
    ZielKommazahl = nullptr;
    ZielZahl = ziel;
    MaxLaenge = 0;
    Vorbereiten(ueberschrift, ziel ? QString::number(*ziel) : QString(), QStringLiteral("NumPad"), false);
}

void TFrameTexteingabe::EingabeText(QString* ziel, const QString& ueberschrift,
                                    const QString& anfangstext, bool passwort, int maxLaenge,
                                    bool leerzeichen, bool sonderzeichen)
{
    MaxDezimalen = -1;
    // With no range check, Bestaetigen takes the text branch; a maxLaenge of 0 means no length
    // limit.
    Bereichspruefung = false;
    IstKommazahl = false;
    IstIPAdresse = false;
    IstSubnetzmaske = false;
    ZielText = ziel;
    ZielKommazahl = nullptr;
    ZielZahl = nullptr;
    MaxLaenge = maxLaenge;
    LeerzeichenErlaubt = leerzeichen;
    SonderzeichenErlaubt = sonderzeichen;
    Vorbereiten(ueberschrift, anfangstext, QStringLiteral("Standard"), passwort);
}

void TFrameTexteingabe::EingabeIPAdresse(QString* ziel, const QString& ueberschrift,
                                         const QString& anfangstext)
{
    MaxDezimalen = -1;
    Bereichspruefung = false;
    IstKommazahl = false;
    // Bestaetigen checks this mode in its own branch; the text is stored only when
    // IPAdresseGueltig accepts it.
    IstIPAdresse = true;
    IstSubnetzmaske = false;
    ZielText = ziel;
    ZielKommazahl = nullptr;
    ZielZahl = nullptr;
    MaxLaenge = 0;
    Vorbereiten(ueberschrift, anfangstext, QStringLiteral("Standard"), false);
}

void TFrameTexteingabe::EingabeSubnetzmaske(QString* ziel, const QString& ueberschrift,
                                            const QString& anfangstext)
{
    MaxDezimalen = -1;
    Bereichspruefung = false;
    IstKommazahl = false;
    IstIPAdresse = false;
    // Bestaetigen checks this mode in its own branch; the text is stored only when it is one of
    // the listed masks.
    IstSubnetzmaske = true;
    ZielText = ziel;
    ZielKommazahl = nullptr;
    ZielZahl = nullptr;
    MaxLaenge = 0;
    Vorbereiten(ueberschrift, anfangstext, QStringLiteral("Standard"), false);
}

bool TFrameTexteingabe::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == EditText) {
        if (e->type() == QEvent::KeyPress)
            return EditTextKeyPress(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::KeyRelease)
            EditTextKeyUp();
    }
    return QFrame::eventFilter(watched, e);
}

bool TFrameTexteingabe::EditTextKeyPress(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Abbrechen();
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Bestaetigen();
        return true;
    }
    const QString text = e->text();
    if (text.size() != 1)
        return false; // cursor keys, backspace and the like
    const QChar c = text.at(0);
    if (c == QLatin1Char(' ') && !LeerzeichenErlaubt)
        return true;
    // Either separator key inserts the one the number format reads: with ',' in force, a typed '.'
    // inserts ','. With no decimals allowed, both are dropped.
    if (IstKommazahl && (c == QLatin1Char(',') || c == QLatin1Char('.'))) {
        if (MaxDezimalen == 0)
            return true;
        // The typed character is already the right one, so QLineEdit inserts it itself.
        if (c == Dezimaltrenner)
            return false;
        EditText->insert(QString(Dezimaltrenner));
        return true;
    }
    // A digit past the decimals the value is shown with would be cut off on the page.
    if (IstKommazahl && MaxDezimalen >= 0 && c.isDigit()) {
        QString danach = EditText->text();
        const int von = EditText->hasSelectedText() ? EditText->selectionStart() : EditText->cursorPosition();
        // Builds the text as it would be after the key, with any selection replaced; the digit is
        // dropped when that text would have more decimals than MaxDezimalen.
        danach.replace(von, EditText->selectedText().size(), c);
        if (Dezimalstellen(danach) > MaxDezimalen)
            return true;
    }
    // Only typed characters are filtered here; pasted or preset text is checked by Bestaetigen.
    if (!SonderzeichenErlaubt && DateinameSonderzeichen.contains(c))
        return true;
    return false;
}

void TFrameTexteingabe::EditTextKeyUp()
{
    // Trims after the fact, so for a moment the edit can hold more than MaxLaenge; the cursor goes
    // to the end of the kept text.
    if (MaxLaenge > 0 && EditText->text().size() > MaxLaenge) {
        EditText->setText(EditText->text().left(MaxLaenge));
        EditText->setCursorPosition(MaxLaenge);
    }
}

void TFrameTexteingabe::Bestaetigen()
{
    // A key held down may not have been released yet: the length limit applies to what is stored.
    EditTextKeyUp();
    const QString text = EditText->text();

    // Number prompts are checked on every Enter, also a repeated one after the dispatcher dropped
    // the first 248: the target is written only with a value that passed the check.
    if (Bereichspruefung && (ZielZahl || ZielKommazahl)) {
        double wert = 0;
        const bool zahl = ZahlLesen(text, &wert);
        const double min = ZielZahl ? double(MinZahl) : MinKommazahl;
        const double max = ZielZahl ? double(MaxZahl) : MaxKommazahl;
        const bool zuGenau = ZielKommazahl && MaxDezimalen >= 0 && Dezimalstellen(text) > MaxDezimalen;
        // The range is tested before the precision, so a value that is both out of range and too
        // precise reports the range.
        if (!zahl || wert < min || wert > max) {
            const bool ganz = ZielZahl != nullptr;
            // An integer prompt shows its bounds as plain integers; a decimal prompt shows them in
            // the program's number format.
            Ablehnen(Texte("LabelWertBereich")
                         .arg(ganz ? QString::number(MinZahl) : Zahltext(min),
                              ganz ? QString::number(MaxZahl) : Zahltext(max)));
            return;
        }
        if (zuGenau) {
            Ablehnen(Texte("LabelWertNachkommastellen").arg(MaxDezimalen));
            return;
        }
        if (ZielZahl)
            *ZielZahl = static_cast<int>(std::trunc(wert));
        else
            *ZielKommazahl = wert;
    } else if (IstIPAdresse) {
        if (!IPAdresseGueltig(text)) {
            Ablehnen(Texte("LabelIPAdresseUngueltig"));
            return;
        }
        if (ZielText)
            *ZielText = text;
    } else if (IstSubnetzmaske) {
        if (!SubnetzmaskeGueltig(text)) {
            Ablehnen(Texte("LabelSubnetzmaskeUngueltig"));
            return;
        }
        if (ZielText)
            *ZielText = text;
    } else {
        // A prompt without the special characters names a file: the key filter sees only typed
        // characters, so a pasted or preset text is checked here as a whole, by the same rule as
        // a name typed in a file dialog. An empty text is the caller's business.
        const bool dateiname = !SonderzeichenErlaubt && !ZielZahl && !ZielKommazahl;
        QString grund;
        if (dateiname && !text.isEmpty()) {
            grund = DateinameGrund(text);
            // What lands on the disk is the name with its type: "abc.csv" typed makes "abc.csv.csv".
            for (const QString& endung : AngehaengteEndungen)
                if (grund.isEmpty())
                    grund = DateinameGrund(text + QLatin1Char('.') + endung, endung);
        }
        // TextPruefung runs only when the file-name rules found nothing, so it never hides a
        // file-name reason.
        if (grund.isEmpty() && TextPruefung)
            grund = TextPruefung(text);
        if (!grund.isEmpty()) {
            Ablehnen(grund);
            return;
        }
        if (ZielText)
            *ZielText = text;
        if (ZielZahl) {
            bool ok = false;
            const int v = text.trimmed().toInt(&ok);
            *ZielZahl = ok ? v : 0;
        }
        if (ZielKommazahl) {
            double v = 0;
            *ZielKommazahl = ZahlLesen(text, &v) ? v : 0.0;
        }
    }
    // Stops any flash still running from an earlier rejection before the success command is sent.
    SignalTimer.stop();
    UeberschriftFaerben(false);
    Senden(248);
}

void TFrameTexteingabe::Abbrechen()
{
    SignalTimer.stop();
    UeberschriftFaerben(false);
    // The target is left untouched on cancel.
    Senden(249);
}

// The prompt stays open for another try; the notice says what was wrong with this one.
void TFrameTexteingabe::Ablehnen(const QString& grund)
{
    // The caption starts flashing before the notice opens, so both show at once.
    BereichsSignal();
    if (GrundZeigen)
        GrundZeigen(grund);
}

void TFrameTexteingabe::Senden(int code)
{
    if (BefehlSenden)
        BefehlSenden(code);
}

void TFrameTexteingabe::UeberschriftFaerben(bool akzent)
{
    QPalette lp = LabelUeberschrift->palette();
    lp.setColor(QPalette::Window, akzent ? FarbeAkzent : QColor(Qt::black));
    LabelUeberschrift->setPalette(lp);
}

void TFrameTexteingabe::BereichsSignal()
{
    // A new signal while one runs starts it over.
    SignalSchritte = 0;
    UeberschriftFaerben(true);
    SignalTimer.start();
}

// Starting from accent at step 0, steps 1 to 5 alternate black, accent, black, accent, black, and
// step 6 ends the signal: three flashes in 1.5 s. The text is then selected, so the next key
// replaces the rejected entry.
void TFrameTexteingabe::SignalSchritt()
{
    ++SignalSchritte;
    if (SignalSchritte < 6) {
        UeberschriftFaerben(SignalSchritte % 2 == 0);
        return;
    }
    SignalTimer.stop();
    UeberschriftFaerben(false);
    EditText->selectAll();
    emit SignalBeendet();
}

void TFrameTexteingabe::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FrameResize();
}

void TFrameTexteingabe::FrameResize()
{
    const int W = width();
    const int H = height();
    // heightForWidth gives the height of the wrapped caption, which can be two lines when a range
    // is appended; a single text line is the minimum, plus 8 px.
    const int kopf = qMax(LabelUeberschrift->heightForWidth(W), LabelUeberschrift->fontMetrics().height())
                     + 8;
    LabelUeberschrift->setGeometry(0, 0, W, kopf);
    const int editHoehe = qMax(EditText->sizeHint().height(), 36);
    EditText->setGeometry(10, kopf + 10, qMax(0, W - 20), editHoehe);
    const int tastaturOben = kopf + 10 + editHoehe + 10 + 5;
    // The keyboard takes the rest of the frame below the edit, with 15 px margins.
    TouchKeyboard1->setGeometry(15, tastaturOben, qMax(0, W - 30), qMax(0, H - tastaturOben - 15));
}

namespace {

// Moves the frame into the panel the first time, fills the panel and brings it to the front.
void EingabeOeffnen(THauptfenster* f)
{
    TFrameTexteingabe* t = f->FrameTexteingabe;
    if (t->parentWidget() != f->PanelTexteingabe)
        t->setParent(f->PanelTexteingabe);
    t->setGeometry(f->PanelTexteingabe->rect());
    t->show();
    f->PanelTexteingabe->setEnabled(true);
    f->PanelTexteingabe->show();
    f->PanelTexteingabe->raise();
    // When a notice is open it stays on top and keeps the focus; the edit gets it only otherwise.
    if (!f->PanelHinweis->isHidden())
        f->PanelHinweis->raise(); // a notice stays on top and keeps the keys
    else
        t->EditText->setFocus(Qt::OtherFocusReason);
    // The start text is selected, so the first key typed replaces it.
    t->EditText->selectAll();
}

} // namespace

void THauptfenster::ZahlEingeben(int* ziel, const QString& caption, int min, int max)
{
    // The range goes on a second line of the caption, for example "Port\n[1..65535]".
    const QString ueberschrift =
        caption + QStringLiteral("\n[") + QString::number(min) + QStringLiteral("..") + QString::number(max)
        + QLatin1Char(']');
    FrameTexteingabe->EingabeGanzzahl(ziel, ueberschrift, true, min, max);
    EingabeOeffnen(this);
}

void THauptfenster::KommazahlEingeben(double* ziel, const QString& caption, double min, double max, int dezimalen)
{
    // The bounds are written in the program's number format, the same way a range rejection shows
    // them.
    const QString ueberschrift = caption + QStringLiteral("\n[") + TFrameTexteingabe::Zahltext(min)
                                 + QStringLiteral("..") + TFrameTexteingabe::Zahltext(max)
                                 + QLatin1Char(']');
    FrameTexteingabe->EingabeGleitkomma(ziel, ueberschrift, true, min, max, dezimalen);
    EingabeOeffnen(this);
}

void THauptfenster::TextEingeben(QString* ziel, const QString& caption, const QString& anfangstext,
                                 bool passwort, int maxLaenge, bool leerzeichen, bool sonderzeichen)
{
    // No range check applies; the text branch of Bestaetigen checks file names when special
    // characters are not allowed.
    FrameTexteingabe->EingabeText(ziel, caption, anfangstext, passwort, maxLaenge, leerzeichen,
                                  sonderzeichen);
    EingabeOeffnen(this);
}

void THauptfenster::IPAdresseEingeben(QString* ziel, const QString& caption, const QString& anfangstext)
{
    FrameTexteingabe->EingabeIPAdresse(ziel, caption, anfangstext);
    EingabeOeffnen(this);
}

void THauptfenster::SubnetzmaskeEingeben(QString* ziel, const QString& caption, const QString& anfangstext)
{
    FrameTexteingabe->EingabeSubnetzmaske(ziel, caption, anfangstext);
    EingabeOeffnen(this);
}

