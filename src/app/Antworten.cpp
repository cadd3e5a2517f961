#include "app/Hauptfenster.h"

#include <QFrame>

// Answers of the text-entry panel (248 confirmed, 249 cancelled; AntwortenEingaben.cpp) and of
// the notice panel (250 Ja, 251 Nein, 252 OK, 253 Abbrechen; AntwortenFragen.cpp).
void THauptfenster::BefehlAntworten(int code)
{
    if (code < 248 || code > 253)
        return;
    if (code <= 249)
        AntwortEingabe(code);
    else
        AntwortFrage(code);
}

void THauptfenster::HomeOhneSperre()
{
    // The nested command would be dropped by the lock the answer itself started.
    BefehlIntern(255);
}
