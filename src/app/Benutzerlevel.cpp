#include "app/Hauptfenster.h"

#include <QLabel>
#include <QLineEdit>

#include "app/Benutzerlogin.h"
#include "app/Hinweis.h"
#include "app/Navigation.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"

namespace {

const char* const LevelNamen[] = {"LabelBediener", "LabelEinrichter", "LabelService", "LabelKelmor"};

QString LevelText(int level)
{
    return QString::number(level) + QStringLiteral(" - ") + Texte(LevelNamen[level]);
}

// Overwrites the characters before the text is dropped, so the typed password does not linger in
// the string's buffer (copies elsewhere are released by the owners).
void Ueberschreiben(QString& s)
{
    s.fill(QChar(u'\0'));
    s.clear();
}

} // namespace

void THauptfenster::BenutzerlevelSetzen(int level)
{
    const bool gueltig = level >= 0 && level <= 3;
    Benutzerlevel = gueltig ? level : 0;
    if (FrameNavigation)
        FrameNavigation->LabelBenutzerLevel->setText(Texte("LabelBenutzerlevel") + QStringLiteral(": ")
                                                     + LevelText(Benutzerlevel));

    // Back to the page the login was opened from, rebuilt with the tiles of the new level.
    if (FrameBenutzerlogin) {
        FrameBenutzerloginFreigeben();
        if (VerlaufTiefe > 0)
            --VerlaufTiefe;
        AktuelleSeite = Navigationsverlauf[VerlaufTiefe];
        if (!TimerMenu.isActive())
            TimerMenu.start();
    }

    Hinweisfrage = 4;
    if (!gueltig)
        return;

    const QString text = level == 0
        ? Texte("LabelNeuesBenutzerlevel") + QLatin1Char(' ') + LevelText(0)
        : Texte("LabelPasswortKorrekt") + QLatin1Char('\n') + Texte("LabelNeuesBenutzerlevel")
              + QLatin1Char(' ') + LevelText(level);
    HinweisAnzeigen(text, true, false, false, false);

    // The page change closes every notice; this one is raised again once the page is built, unless
    // another notice took its place meanwhile.
    if (TimerMenu.isActive()) {
        NachSeitenwechsel([this, text] {
            if (Hinweisfrage == 4 && FrameHinweis->LabelHinweis->text() == text)
                HinweisAnzeigen(text, true, false, false, false);
        });
    }
}

void THauptfenster::BenutzerloginBefehl(int code)
{
    auto passwortPrompt = [this](int kontext, const char* ueberschrift) {
        Eingabekontext = kontext;
        TextEingeben(&PasswortEingabe, Texte(ueberschrift), QString(), true, 0, true, true);
    };
    switch (code) {
    case 16: BenutzerlevelSetzen(0); break;
    case 17: passwortPrompt(0, "LabelPasswortBenutzer1"); break;
    case 18: passwortPrompt(1, "LabelPasswortBenutzer2"); break;
    case 19: passwortPrompt(2, "LabelPasswortBenutzer3"); break;
    case 20:
        Ueberschreiben(PasswortNeu);
        Ueberschreiben(PasswortNeuWiederholung);
        passwortPrompt(3, "LabelPasswortBenutzer1alt");
        break;
    default:
        break;
    }
}

void THauptfenster::PasswortAntwort(int kontext)
{
    auto fehler = [this] {
        PasswoerterVergessen();
        Hinweisfrage = 4;
        HinweisAnzeigen(Texte("LabelPasswortFalsch"), false, true, false, false);
    };
    auto eingabeLeeren = [this] {
        if (FrameTexteingabe)
            FrameTexteingabe->EditText->setText(QString()); // unlike clear(), drops the undo history too
        Ueberschreiben(PasswortEingabe);
    };
    auto stufe1 = [this] {
        return PasswortBenutzer1Pruefen(PasswortEingabe) || PasswortBenutzer1MasterPruefen(PasswortEingabe);
    };

    switch (kontext) {
    case 0:
    case 1:
    case 2: {
        const bool richtig = kontext == 0   ? stufe1()
                             : kontext == 1 ? PasswortBenutzer2Pruefen(PasswortEingabe)
                                            : PasswortBenutzer3Pruefen(PasswortEingabe);
        if (!richtig) {
            fehler();
            return;
        }
        PasswoerterVergessen();
        BenutzerlevelSetzen(kontext + 1);
        break;
    }
    case 3:
        if (!stufe1()) {
            fehler();
            return;
        }
        eingabeLeeren();
        Eingabekontext = 4;
        TextEingeben(&PasswortEingabe, Texte("LabelPasswortBenutzer1neu"), QString(), true, 0, true, true);
        break;
    case 4:
        PasswortNeu = PasswortEingabe;
        eingabeLeeren();
        Eingabekontext = 5;
        TextEingeben(&PasswortEingabe, Texte("LabelPasswortBenutzer1neuErneut"), QString(), true, 0, true, true);
        break;
    case 5:
        PasswortNeuWiederholung = PasswortEingabe;
        // Exact comparison: no trimming, case counts, the empty text is a password like any other.
        if (PasswortNeu != PasswortNeuWiederholung) {
            fehler();
            return;
        }
        Hinweisfrage = 4;
        HinweisAnzeigen(Texte("LabelPasswortUebernommen"), true, false, false, false);
        PasswortBenutzer1Setzen(PasswortNeu);
        PasswoerterVergessen();
        break;
    default:
        break;
    }
}

void THauptfenster::PasswoerterVergessen()
{
    // The entry box first, so the fields hold the last reference to the text they overwrite.
    if (FrameTexteingabe)
        FrameTexteingabe->EditText->setText(QString()); // unlike clear(), drops the undo history too
    Ueberschreiben(PasswortEingabe);
    Ueberschreiben(PasswortNeu);
    Ueberschreiben(PasswortNeuWiederholung);
}
