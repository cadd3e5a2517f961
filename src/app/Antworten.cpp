#include "app/Main.h"

#include <QElapsedTimer>
#include <QFrame>

// Answers of the text-entry panel (248 confirmed, 249 cancelled; AntwortenEingaben.cpp) and of
// the notice panel (250 Ja, 251 Nein, 252 OK, 253 Abbrechen; AntwortenFragen.cpp).
void TMainForm::BefehlAntworten(int code)
{
    if (code < 248 || code > 253)
        return;
    if (code <= 249)
        AntwortEingabe(code);
    else
        AntwortFrage(code);
}

void TMainForm::HomeOhneSperre()
{
    // The nested command would be dropped by the lock the answer itself started.
    TimerDoppelklick.stop();
    BefehlAusfuehren(255);
}

void TMainForm::LogdateinameNeu()
{
    LogDateiname = QStringLiteral("LogFile_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

quint64 TMainForm::Millisekundenzaehler()
{
    QElapsedTimer t;
    t.start();
    return quint64(t.msecsSinceReference());
}

double TMainForm::Tageszahl(const QDateTime& zeit)
{
    const QDateTime lokal = zeit.toLocalTime();
    return double(QDate(1899, 12, 30).daysTo(lokal.date())) + lokal.time().msecsSinceStartOfDay() / 86400000.0;
}
