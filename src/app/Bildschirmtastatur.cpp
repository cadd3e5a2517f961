/*
 * Draws an on-screen keyboard with two key sets on one widget: a 12-by-5 letter layout whose 46
 * character keys take their characters from a per-language table, and a 4-by-4 number pad. Each
 * key is a push button recorded in Tasten with its layout, grid cell, size and its characters on
 * the base, shift and AltGr level. Only the keys of the current layout are shown and placed. A tap
 * goes through Gedrueckt, which turns the key into a Qt key press and release sent to Ziel, or
 * else to the widget with focus. BeschriftungenAktualisieren applies the enable flags, the locked
 * characters and the modifier state, and every setter calls it after a change.
 */
#include "app/Bildschirmtastatur.h"
#include "app/Zahlformat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

namespace {

// These names also form the middle of each key's object name ("Taste" + layout + id), which is how
// the style sheet's TasteStandardEnter and TasteNumPadEnter rules find the two Enter keys.
const QString NumPad = QStringLiteral("NumPad");
const QString Standard = QStringLiteral("Standard");

// Rand is the margin between the widget's edge and the outer keys, and Abstand is the gap between
// neighbouring keys, both in pixels.
constexpr int Rand = 8;
constexpr int Abstand = 6;

// Text of the keys (pixels): characters, number-pad digits, symbols, words.
constexpr int SchriftZeichen = 22;
constexpr int SchriftZiffer = 30;
constexpr int SchriftSymbol = 24;
constexpr int SchriftWort = 17;

QFont Tastenschrift(int pixel)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma")});
    f.setPixelSize(pixel);
    return f;
}

QString Schriftregeln()
{
    QString regeln;
    // One rule per size, keyed on the button property "schrift" set in TasteAnlegen. E.g. 22 gives
    // QPushButton[schrift="22"] { font-size: 22px; }, so an inherited sheet cannot change a key's
    // size.
    for (int pixel : {SchriftZeichen, SchriftZiffer, SchriftSymbol, SchriftWort})
        regeln += QStringLiteral("QPushButton[schrift=\"%1\"] { font-size: %1px; }").arg(pixel);
    return regeln;
}

// "&" would become a mnemonic marker on a push button.
QString Anzeigetext(const QString& s)
{
    QString t = s;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Qt key code of a typed character (Latin-1 characters use their upper-case code point).
int Tastencode(const QString& zeichen)
{
    // Only single characters get a code. E.g. "a" gives 0x41 (Qt::Key_A), "ä" gives 0xC4
    // (Qt::Key_Adiaeresis) and " " gives Qt::Key_Space. "€" or "ł" lie above 0xFF and get
    // Qt::Key_unknown, but the event still carries them as text.
    if (zeichen.size() != 1)
        return Qt::Key_unknown;
    const QChar c = zeichen.at(0);
    if (c.unicode() > 0xFF)
        return Qt::Key_unknown;
    // Upper-casing µ would give a character above 0xFF, so ß and µ keep their own code points,
    // which are also their Qt key codes.
    if (c == QChar(0xDF) || c == QChar(0xB5)) // no single upper-case form
        return c.unicode();
    return c.toUpper().unicode();
}

} // namespace

TBildschirmtastatur::TBildschirmtastatur(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TouchKeyboard1"));
    // NoFocus here and on every key: a tap must leave focus in the prompt's field, because
    // TasteSenden falls back to QApplication::focusWidget().
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: black; border: 1px solid rgb(110,110,110);"
        " border-radius: 6px; }"
        "QPushButton:pressed { background: rgb(218,224,229); border: 2px solid rgb(204,0,102); }"
        "QPushButton:disabled { background: rgb(214,214,214); color: rgb(150,150,150);"
        " border: 1px solid rgb(150,150,150); }"
        "QPushButton[funktion=\"true\"] { background: rgb(218,224,229); }"
        "QPushButton[funktion=\"true\"]:pressed { border: 2px solid rgb(204,0,102); }"
        "QPushButton[funktion=\"true\"]:checked { background: rgb(204,0,102); color: white; }"
        "QPushButton#TasteStandardEnter, QPushButton#TasteNumPadEnter {"
        " background: rgb(204,0,102); color: white; border: 1px solid rgb(120,0,60); }"
        "QPushButton#TasteStandardEnter:pressed, QPushButton#TasteNumPadEnter:pressed {"
        " background: rgb(150,0,75); }"
        // A host's style sheet reaches the keys too (a file dialog's button sizes and text size);
        // the keyboard's own sheet wins over an ancestor's, so the keys' sizes are stated here.
        "QPushButton { min-width: 0px; min-height: 0px; }")
        + Schriftregeln());

    // Both key sets are created once; LayoutSetzen then hides the number pad and places the letter
    // keys.
    StandardAnlegen();
    NumPadAnlegen();
    LayoutSetzen(Standard);
}

void TBildschirmtastatur::TasteAnlegen(const QString& layout, Art typ, const QString& id,
                                       const QString& beschriftung, double zeile, double spalte,
                                       double breite, double hoehe, const QString& gross,
                                       const QString& alt)
{
    TasteDef t;
    t.Layout = layout;
    t.Id = id;
    t.Typ = typ;
    t.Normal = beschriftung;
    t.Gross = gross;
    t.Alt = alt;
    t.Zeile = zeile;
    t.Spalte = spalte;
    t.Breite = breite;
    t.Hoehe = hoehe;

    auto* knopf = new QPushButton(Anzeigetext(beschriftung), this);
    knopf->setObjectName(QStringLiteral("Taste") + layout + id);
    knopf->setFocusPolicy(Qt::NoFocus);
    const bool zeichen = (typ == Art::Zeichen || typ == Art::Trenner);
    const bool symbol = (typ == Art::Rueck || typ == Art::Shift || typ == Art::Links || typ == Art::Rechts);
    // E.g. a number-pad digit gets 30 px and a letter 22 px; Backspace, Shift and the arrows get
    // 24 px; Esc, AltGr, Enter and the space bar get 17 px.
    const int schrift = zeichen ? (layout == NumPad ? SchriftZiffer : SchriftZeichen)
                                : (symbol ? SchriftSymbol : SchriftWort);
    knopf->setFont(Tastenschrift(schrift));
    knopf->setProperty("schrift", schrift);
    // The function keys are Backspace, Shift, the arrows, Esc and AltGr; the style sheet gives
    // them the grey background, and the highlight when checked.
    if (!zeichen && typ != Art::Enter && typ != Art::Leer)
        knopf->setProperty("funktion", true);
    if (typ == Art::Shift || typ == Art::AltGr)
        knopf->setCheckable(true);
    // A held key repeats: the first repeat comes after 450 ms, then one every 80 ms, and each
    // repeat is one more clicked signal and so one more event.
    if (typ == Art::Rueck || typ == Art::Links || typ == Art::Rechts) {
        knopf->setAutoRepeat(true);
        knopf->setAutoRepeatDelay(450);
        knopf->setAutoRepeatInterval(80);
    }
    t.Knopf = knopf;
    // The lambda captures the index rather than a pointer into Tasten, since a later append may
    // move the elements; Gedrueckt checks the index against the size.
    const int index = Tasten.size();
    Tasten.append(t);
    connect(knopf, &QPushButton::clicked, this, [this, index] { Gedrueckt(index); });
}

namespace {

// One key of a letter layout: its character on the base, shift and AltGr level. An empty shift
// entry of a letter is its upper case.
struct Z
{
    // An empty string means the level has no character; on that level the key shows blank and is
    // disabled.
    const char* normal;
    const char* gross;
    const char* alt;
};

// Rows of 11, 12, 12 and 11 keys (the shift key opens the last row).
struct Belegung
{
    // 46 keys in all, matching the number of character keys StandardAnlegen creates.
    Z reihe0[11];
    Z reihe1[12];
    Z reihe2[12];
    Z reihe3[11];
};

// German: QWERTZ, third level as with AltGr on a physical keyboard.
const Belegung Deutsch = {
    {{"1", "!", ""}, {"2", "\"", "²"}, {"3", "§", "³"}, {"4", "$", ""}, {"5", "%", ""}, {"6", "&", ""},
     {"7", "/", "{"}, {"8", "(", "["}, {"9", ")", "]"}, {"0", "=", "}"}, {"ß", "?", "\\"}},
    {{"q", "", "@"}, {"w", "", ""}, {"e", "", "€"}, {"r", "", ""}, {"t", "", ""}, {"z", "", ""},
     {"u", "", ""}, {"i", "", ""}, {"o", "", ""}, {"p", "", ""}, {"ü", "", ""}, {"+", "*", "~"}},
    {{"a", "", ""}, {"s", "", ""}, {"d", "", ""}, {"f", "", ""}, {"g", "", ""}, {"h", "", ""},
     {"j", "", ""}, {"k", "", ""}, {"l", "", ""}, {"ö", "", ""}, {"ä", "", ""}, {"#", "'", ""}},
    {{"<", ">", "|"}, {"y", "", ""}, {"x", "", ""}, {"c", "", ""}, {"v", "", ""}, {"b", "", ""},
     {"n", "", ""}, {"m", "", "µ"}, {",", ";", ""}, {".", ":", ""}, {"-", "_", ""}}};

// English: QWERTY.
const Belegung Englisch = {
    {{"1", "!", ""}, {"2", "@", ""}, {"3", "#", "£"}, {"4", "$", "€"}, {"5", "%", ""}, {"6", "^", ""},
     {"7", "&", ""}, {"8", "*", ""}, {"9", "(", ""}, {"0", ")", ""}, {"-", "_", ""}},
    {{"q", "", ""}, {"w", "", ""}, {"e", "", "€"}, {"r", "", ""}, {"t", "", ""}, {"y", "", ""},
     {"u", "", ""}, {"i", "", ""}, {"o", "", ""}, {"p", "", ""}, {"[", "{", ""}, {"]", "}", ""}},
    {{"a", "", ""}, {"s", "", ""}, {"d", "", ""}, {"f", "", ""}, {"g", "", ""}, {"h", "", ""},
     {"j", "", ""}, {"k", "", ""}, {"l", "", ""}, {";", ":", ""}, {"'", "\"", ""}, {"=", "+", ""}},
    {{"\\", "|", ""}, {"z", "", ""}, {"x", "", ""}, {"c", "", ""}, {"v", "", ""}, {"b", "", ""},
     {"n", "", ""}, {"m", "", ""}, {",", "<", ""}, {".", ">", ""}, {"/", "?", ""}}};

// French: AZERTY letters with the digits on the base level (codes and addresses are typed more
// often than punctuation); é è à ù ç direct, circumflexes and diaereses on AltGr.
const Belegung Franzoesisch = {
    {{"1", "&", ""}, {"2", "\"", "~"}, {"3", "#", "%"}, {"4", "'", "$"}, {"5", "(", "["}, {"6", "!", "|"},
     {"7", "=", "`"}, {"8", "*", "\\"}, {"9", "^", "{"}, {"0", "@", "}"}, {")", "°", "]"}},
    {{"a", "", "â"}, {"z", "", ""}, {"e", "", "ê"}, {"r", "", ""}, {"t", "", ""}, {"y", "", "ÿ"},
     {"u", "", "û"}, {"i", "", "î"}, {"o", "", "ô"}, {"p", "", "€"}, {"é", "", "ë"}, {"è", "", "ï"}},
    {{"q", "", ""}, {"s", "", ""}, {"d", "", ""}, {"f", "", ""}, {"g", "", ""}, {"h", "", ""},
     {"j", "", ""}, {"k", "", ""}, {"l", "", ""}, {"m", "", "µ"}, {"ù", "", "ü"}, {"à", "", "æ"}},
    {{"<", ">", ""}, {"w", "", ""}, {"x", "", ""}, {"c", "", "œ"}, {"v", "", ""}, {"b", "", ""},
     {"n", "", ""}, {"ç", "", ""}, {",", "?", ";"}, {".", ":", "/"}, {"-", "_", "+"}}};

// Italian: the Italian QWERTY with its accented vowels on the base and shift level.
const Belegung Italienisch = {
    {{"1", "!", ""}, {"2", "\"", ""}, {"3", "£", ""}, {"4", "$", ""}, {"5", "%", "€"}, {"6", "&", ""},
     {"7", "/", "{"}, {"8", "(", "["}, {"9", ")", "]"}, {"0", "=", "}"}, {"ì", "^", ""}},
    {{"q", "", ""}, {"w", "", ""}, {"e", "", "€"}, {"r", "", ""}, {"t", "", ""}, {"y", "", ""},
     {"u", "", ""}, {"i", "", ""}, {"o", "", ""}, {"p", "", ""}, {"è", "é", "["}, {"+", "*", "]"}},
    {{"a", "", ""}, {"s", "", ""}, {"d", "", ""}, {"f", "", ""}, {"g", "", ""}, {"h", "", ""},
     {"j", "", ""}, {"k", "", ""}, {"l", "", ""}, {"ò", "ç", "@"}, {"à", "°", "#"}, {"ù", "§", ""}},
    {{"'", "?", "<"}, {"z", "", ""}, {"x", "", ""}, {"c", "", ""}, {"v", "", ""}, {"b", "", ""},
     {"n", "", ""}, {"m", "", ""}, {",", ";", ">"}, {".", ":", "|"}, {"-", "_", "\\"}}};

// Spanish: QWERTY with ñ and the acute vowels direct, ü and ç on AltGr.
const Belegung Spanisch = {
    {{"1", "!", "¡"}, {"2", "\"", "@"}, {"3", "#", ""}, {"4", "$", "~"}, {"5", "%", "€"}, {"6", "&", ""},
     {"7", "/", "{"}, {"8", "(", "["}, {"9", ")", "]"}, {"0", "=", "}"}, {"¿", "?", "'"}},
    {{"q", "", ""}, {"w", "", ""}, {"e", "", "€"}, {"r", "", ""}, {"t", "", ""}, {"y", "", ""},
     {"u", "", "ü"}, {"i", "", ""}, {"o", "", ""}, {"p", "", ""}, {"á", "", ""}, {"é", "", "+"}},
    {{"a", "", ""}, {"s", "", ""}, {"d", "", ""}, {"f", "", ""}, {"g", "", ""}, {"h", "", ""},
     {"j", "", ""}, {"k", "", ""}, {"l", "", ""}, {"ñ", "", ""}, {"í", "", "*"}, {"ó", "", "º"}},
    {{"<", ">", "|"}, {"z", "", ""}, {"x", "", ""}, {"c", "", "ç"}, {"v", "", ""}, {"b", "", ""},
     {"n", "", ""}, {"m", "", ""}, {"ú", "", "\\"}, {",", ";", "_"}, {".", ":", "-"}}};

// Polish: the Polish programmer's layout, QWERTY with the Polish letters on AltGr
// (AltGr and shift give the capitals).
const Belegung Polnisch = {
    {{"1", "!", ""}, {"2", "@", ""}, {"3", "#", ""}, {"4", "$", ""}, {"5", "%", ""}, {"6", "^", ""},
     {"7", "&", ""}, {"8", "*", ""}, {"9", "(", ""}, {"0", ")", ""}, {"-", "_", ""}},
    {{"q", "", ""}, {"w", "", ""}, {"e", "", "ę"}, {"r", "", ""}, {"t", "", ""}, {"y", "", ""},
     {"u", "", "€"}, {"i", "", ""}, {"o", "", "ó"}, {"p", "", ""}, {"[", "{", ""}, {"]", "}", ""}},
    {{"a", "", "ą"}, {"s", "", "ś"}, {"d", "", ""}, {"f", "", ""}, {"g", "", ""}, {"h", "", ""},
     {"j", "", ""}, {"k", "", ""}, {"l", "", "ł"}, {";", ":", ""}, {"'", "\"", ""}, {"=", "+", ""}},
    {{"\\", "|", ""}, {"z", "", "ż"}, {"x", "", "ź"}, {"c", "", "ć"}, {"v", "", ""}, {"b", "", ""},
     {"n", "", "ń"}, {"m", "", ""}, {",", "<", ""}, {".", ">", ""}, {"/", "?", ""}}};

const Belegung& BelegungZu(const QString& sprache)
{
    // Any code not listed, "de" included, gives the German table.
    if (sprache == QLatin1String("en"))
        return Englisch;
    if (sprache == QLatin1String("fr"))
        return Franzoesisch;
    if (sprache == QLatin1String("it"))
        return Italienisch;
    if (sprache == QLatin1String("es"))
        return Spanisch;
    if (sprache == QLatin1String("pl"))
        return Polnisch;
    return Deutsch;
}

} // namespace

void TBildschirmtastatur::StandardAnlegen()
{
    // The letter grid is 12 units wide. Row 0 holds 11 characters and Backspace, rows 1 and 2 hold
    // 12 characters each, and row 3 holds Shift and 11 characters. In row 4, Esc spans 0..1.5,
    // AltGr 1.5..3, the space bar 3..8, the arrows take 8 and 9, and Enter spans 10..12.
    const QString& L = Standard;
    // The character keys are placeholders here; SpracheSetzen gives them their characters.
    for (int i = 0; i < 11; ++i)
        TasteAnlegen(L, Art::Zeichen, QString(), QString(), 0, i);
    TasteAnlegen(L, Art::Rueck, QStringLiteral("Rueck"), QStringLiteral("⌫"), 0, 11);
    for (int i = 0; i < 12; ++i)
        TasteAnlegen(L, Art::Zeichen, QString(), QString(), 1, i);
    for (int i = 0; i < 12; ++i)
        TasteAnlegen(L, Art::Zeichen, QString(), QString(), 2, i);
    TasteAnlegen(L, Art::Shift, QStringLiteral("Shift"), QStringLiteral("⇧"), 3, 0);
    for (int i = 0; i < 11; ++i)
        TasteAnlegen(L, Art::Zeichen, QString(), QString(), 3, i + 1);
    TasteAnlegen(L, Art::Esc, QStringLiteral("Esc"), QStringLiteral("Esc"), 4, 0, 1.5);
    TasteAnlegen(L, Art::AltGr, QStringLiteral("AltGr"), QStringLiteral("AltGr"), 4, 1.5, 1.5);
    TasteAnlegen(L, Art::Leer, QStringLiteral("Leer"), QString(), 4, 3, 5);
    TasteAnlegen(L, Art::Links, QStringLiteral("Links"), QStringLiteral("◀"), 4, 8);
    TasteAnlegen(L, Art::Rechts, QStringLiteral("Rechts"), QStringLiteral("▶"), 4, 9);
    TasteAnlegen(L, Art::Enter, QStringLiteral("Enter"), QStringLiteral("Enter ⏎"), 4, 10, 2);
    // Called last, so every character key exists when SpracheSetzen walks them in creation order.
    SpracheSetzen(QStringLiteral("de"));
}

void TBildschirmtastatur::SpracheSetzen(const QString& sprache)
{
    const Belegung& b = BelegungZu(sprache);
    // Each code that falls back to German is stored as "de": e.g. "xx" leaves "de", while "fr" is
    // kept as given.
    m_sprache = (&b == &Deutsch) ? QStringLiteral("de") : sprache;
    const Z* reihen[4] = {b.reihe0, b.reihe1, b.reihe2, b.reihe3};
    const int laengen[4] = {11, 12, 12, 11};
    int reihe = 0;
    int pos = 0;
    // Keys are matched to table entries by their order in Tasten, which is row order. E.g. the
    // 12th character key, past row 0's 11, gets row 1's first entry, "q" in German.
    for (TasteDef& t : Tasten) {
        if (t.Layout != Standard || t.Typ != Art::Zeichen)
            continue;
        while (reihe < 4 && pos >= laengen[reihe]) {
            ++reihe;
            pos = 0;
        }
        if (reihe >= 4)
            break;
        const Z& z = reihen[reihe][pos++];
        t.Normal = QString::fromUtf8(z.normal);
        t.Gross = QString::fromUtf8(z.gross);
        // A single letter with no shift entry gets its upper case, e.g. "é" gives "É". A
        // non-letter without a shift entry stays empty and is disabled while Shift is on.
        if (t.Gross.isEmpty() && t.Normal.size() == 1 && t.Normal.at(0).isLetter())
            t.Gross = t.Normal.toUpper();
        t.Alt = QString::fromUtf8(z.alt);
        // The Id becomes the base character, so Taste("Standard", "q") finds the key; the object
        // name follows, e.g. TasteStandardq.
        t.Id = t.Normal;
        t.Knopf->setObjectName(QStringLiteral("TasteStandard") + t.Id);
    }
    Umschalt = false;
    AltGrStufe = false;
    BeschriftungenAktualisieren();
}

void TBildschirmtastatur::NumPadAnlegen()
{
    const QString& L = NumPad;
    // The digits are in number-pad order, 7 8 9 on top. Row 3 holds minus, 0 and the separator;
    // column 3 holds Backspace, Esc and an Enter two rows high.
    const char* ziffern[3][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
    for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 3; ++s) {
            const QString c = QString::fromLatin1(ziffern[z][s]);
            TasteAnlegen(L, Art::Zeichen, c, c, z, s);
        }
    TasteAnlegen(L, Art::Zeichen, QStringLiteral("-"), QStringLiteral("-"), 3, 0);
    TasteAnlegen(L, Art::Zeichen, QStringLiteral("0"), QStringLiteral("0"), 3, 1);
    // The "," is only a first label; BeschriftungenAktualisieren replaces it with the program
    // language's decimal separator.
    TasteAnlegen(L, Art::Trenner, QStringLiteral("Trenner"), QStringLiteral(","), 3, 2);
    TasteAnlegen(L, Art::Rueck, QStringLiteral("Rueck"), QStringLiteral("⌫"), 0, 3);
    TasteAnlegen(L, Art::Esc, QStringLiteral("Esc"), QStringLiteral("Esc"), 1, 3);
    TasteAnlegen(L, Art::Enter, QStringLiteral("Enter"), QStringLiteral("Enter\n⏎"), 2, 3, 1, 2);
}

void TBildschirmtastatur::LayoutSetzen(const QString& name)
{
    AktuellesLayout = (name == NumPad) ? NumPad : Standard;
    Umschalt = false;
    AltGrStufe = false;
    // The other layout's keys stay in Tasten, only hidden, so the enable flags and the language
    // carry over a switch.
    for (TasteDef& t : Tasten)
        t.Knopf->setVisible(t.Layout == AktuellesLayout);
    BeschriftungenAktualisieren();
    Anordnen();
}

void TBildschirmtastatur::LeertasteFreigeben(bool frei)
{
    LeertasteFrei = frei;
    BeschriftungenAktualisieren();
}

void TBildschirmtastatur::NumPadTastenFreigeben(bool minus, bool trenner)
{
    // MinusFrei affects only the number pad's minus key; the letter layout's "-" is never disabled
    // by it.
    MinusFrei = minus;
    TrennerFrei = trenner;
    BeschriftungenAktualisieren();
}

void TBildschirmtastatur::ZeichenSperren(const QString& zeichen)
{
    // Each character of the string is locked on its own. E.g. with ";" locked, the German "," key
    // turns grey only while Shift makes it type ";".
    Gesperrt = zeichen;
    BeschriftungenAktualisieren();
}

QPushButton* TBildschirmtastatur::Taste(const QString& layout, const QString& id) const
{
    // A linear search that returns the first match, or null. The ids of the letter keys change
    // with SpracheSetzen, so a lookup depends on the language set.
    for (const TasteDef& t : Tasten)
        if (t.Layout == layout && t.Id == id)
            return t.Knopf;
    return nullptr;
}

void TBildschirmtastatur::BeschriftungenAktualisieren()
{
    for (TasteDef& t : Tasten) {
        switch (t.Typ) {
        case Art::Zeichen: {
            const QString z = Zeichen(t);
            t.Knopf->setText(Anzeigetext(z));
            // E.g. with AltGr on, German "w" has no AltGr entry, so its key is disabled.
            bool frei = !z.isEmpty() && !(z.size() == 1 && Gesperrt.contains(z));
            if (t.Layout == NumPad && t.Id == QLatin1String("-"))
                frei = frei && MinusFrei;
            t.Knopf->setEnabled(frei);
            break;
        }
        case Art::Trenner:
            // The program language's decimal separator, as the prompts show numbers.
            t.Normal = ProgrammZahlformat().decimalPoint();
            // Normal is updated here, so Gedrueckt sends the separator currently shown.
            t.Knopf->setText(Anzeigetext(t.Normal));
            t.Knopf->setEnabled(TrennerFrei);
            break;
        case Art::Shift:
            // Qt has already toggled the checkable button on the tap; this keeps it equal to
            // Umschalt, also after a character key has reset the state.
            t.Knopf->setChecked(Umschalt);
            break;
        case Art::AltGr:
            t.Knopf->setChecked(AltGrStufe);
            break;
        case Art::Leer:
            t.Knopf->setEnabled(LeertasteFrei);
            break;
        default:
            break;
        }
    }
}

void TBildschirmtastatur::Gedrueckt(int index)
{
    if (index < 0 || index >= Tasten.size())
        return;
    // A copy, because the refresh and the sent event may change the entries of Tasten while this
    // key is handled.
    const TasteDef t = Tasten.at(index);
    switch (t.Typ) {
    case Art::Zeichen: {
        const QString z = Zeichen(t);
        if (z.isEmpty())
            return;
        // Shift and AltGr hold for one character, as on phone keyboards.
        Umschalt = false;
        AltGrStufe = false;
        BeschriftungenAktualisieren();
        ZeichenSenden(z);
        break;
    }
    case Art::Trenner:
        ZeichenSenden(t.Normal);
        break;
    case Art::Leer:
        ZeichenSenden(QStringLiteral(" "));
        break;
    case Art::Rueck:
        TasteSenden(Qt::Key_Backspace, QString());
        break;
    case Art::Links:
        TasteSenden(Qt::Key_Left, QString());
        break;
    case Art::Rechts:
        TasteSenden(Qt::Key_Right, QString());
        break;
    case Art::Esc:
        // Esc and Enter carry as text the control characters a physical keyboard gives with these
        // keys.
        TasteSenden(Qt::Key_Escape, QStringLiteral("\x1b"));
        break;
    case Art::Enter:
        TasteSenden(Qt::Key_Return, QStringLiteral("\r"));
        break;
    case Art::Shift:
        // Shift and AltGr together give the capitals of the AltGr letters (Ł, Ż).
        Umschalt = !Umschalt;
        BeschriftungenAktualisieren();
        break;
    case Art::AltGr:
        AltGrStufe = !AltGrStufe;
        BeschriftungenAktualisieren();
        break;
    }
}

QString TBildschirmtastatur::Zeichen(const TasteDef& t) const
{
    if (AltGrStufe) {
        // E.g. Polish "l" with AltGr gives "ł", and with Shift as well gives "Ł". A non-letter
        // AltGr entry such as "@" is the same with or without Shift.
        if (Umschalt && t.Alt.size() == 1 && t.Alt.at(0).isLetter())
            return t.Alt.toUpper();
        return t.Alt;
    }
    return Umschalt ? t.Gross : t.Normal;
}

void TBildschirmtastatur::ZeichenSenden(const QString& zeichen)
{
    // An upper-case character is reported with Shift held, e.g. "Q" as Qt::Key_Q with
    // ShiftModifier.
    const bool gross = zeichen.size() == 1 && zeichen.at(0).isUpper();
    TasteSenden(Tastencode(zeichen), zeichen, gross ? Qt::ShiftModifier : Qt::NoModifier);
}

void TBildschirmtastatur::TasteSenden(int key, const QString& text, Qt::KeyboardModifiers mod)
{
    // Ziel wins when set, otherwise the focused widget gets the key. A QPointer, because sendEvent
    // delivers at once, and a widget deleted while handling the press shows as null below.
    QPointer<QWidget> ziel = Ziel ? Ziel.data() : QApplication::focusWidget();
    if (!ziel)
        return;
    QKeyEvent druck(QEvent::KeyPress, key, mod, text);
    QCoreApplication::sendEvent(ziel, &druck);
    // The press may have closed or replaced the prompt.
    if (!ziel)
        return;
    QKeyEvent los(QEvent::KeyRelease, key, mod, text);
    QCoreApplication::sendEvent(ziel, &los);
}

void TBildschirmtastatur::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A vertical gradient from mid grey at the top to light grey at the bottom, covering the whole
    // widget as WA_OpaquePaintEvent requires.
    QLinearGradient verlauf(0, 0, 0, height());
    verlauf.setColorAt(0, QColor(128, 128, 128));
    verlauf.setColorAt(1, QColor(192, 192, 192));
    p.fillRect(rect(), verlauf);
}

void TBildschirmtastatur::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void TBildschirmtastatur::Anordnen()
{
    const bool numpad = (AktuellesLayout == NumPad);
    const int spalten = numpad ? 4 : 12;
    const int zeilen = numpad ? 4 : 5;
    const double innenB = width() - 2 * Rand;
    const double innenH = height() - 2 * Rand;
    // E.g. an 800×300 widget with the letter layout: the inner area is 784×284, so a unit is (784
    // − 11·6)/12 ≈ 59.8 px wide and (284 − 4·6)/5 = 52 px high.
    double einheitB = (innenB - (spalten - 1) * Abstand) / spalten;
    const double einheitH = (innenH - (zeilen - 1) * Abstand) / zeilen;
    double links = Rand;
    if (numpad) {
        // Number keys stay roughly square and centred instead of stretching across the panel.
        einheitB = qMin(einheitB, qMax(einheitH * 1.6, 60.0));
        links = (width() - (spalten * einheitB + (spalten - 1) * Abstand)) / 2.0;
    }
    auto x = [&](double spalte) { return links + spalte * (einheitB + Abstand); };
    auto y = [&](double zeile) { return Rand + zeile * (einheitH + Abstand); };

    for (TasteDef& t : Tasten) {
        if (t.Layout != AktuellesLayout)
            continue;
        const int x0 = qRound(x(t.Spalte));
        const int y0 = qRound(y(t.Zeile));
        // A key spanning several units also covers the gaps between them, less the gap after it.
        // E.g. Enter at column 10, width 2, runs from x 666 to 792, the inner right edge of an 800
        // px widget.
        const int x1 = qRound(x(t.Spalte + t.Breite) - Abstand);
        const int y1 = qRound(y(t.Zeile + t.Hoehe) - Abstand);
        // qMax keeps the size at zero when the widget is too small for the margins and gaps.
        t.Knopf->setGeometry(x0, y0, qMax(0, x1 - x0), qMax(0, y1 - y0));
    }
}
