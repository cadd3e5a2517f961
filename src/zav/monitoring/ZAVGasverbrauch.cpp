/*
 * Keeps a regulator's gas-consumption start in the settings file and turns it into the
 * operating-data page's three texts. Lesen and Schreiben work on a settings file already loaded,
 * while StartSpeichern loads, writes and saves in one call. ZAVGasverbrauchAnzeigen keeps the
 * measurement on the TZAVTeil (LiterBeiStart, GasverbrauchStart, GasverbrauchSeriennummer): a call
 * with nothing loaded only loads it, and a later call fills the labels from it.
 */
#include "zav/monitoring/ZAVGasverbrauch.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

#include "app/Hauptfenster.h"
#include "app/IniDatei.h"
#include "zav/ZAVTeil.h"
#include "zav/pages/ZAV_Betriebsdaten.h"

namespace ZAVGasverbrauch {

QString SchluesselLiter(qint32 seriennummer)
{
    return QString::number(seriennummer) + QStringLiteral("_LiterBeiStart");
}

QString SchluesselStart(qint32 seriennummer)
{
    return QString::number(seriennummer) + QStringLiteral("_Start");
}

bool Vorhanden(const TIniDatei& ini, qint32 seriennummer)
{
    return ini.ValueExists(QLatin1String(Abschnitt), SchluesselLiter(seriennummer));
}

Messung Lesen(const TIniDatei& ini, qint32 seriennummer)
{
    Messung m;
    // A missing key gives -1, the value that marks no measurement stored.
    m.LiterBeiStart = ini.ReadInteger(QLatin1String(Abschnitt), SchluesselLiter(seriennummer), -1);
    const QDateTime start = StartLesen(ini.ReadString(QLatin1String(Abschnitt), SchluesselStart(seriennummer), QString()));
    // An empty or unreadable start time becomes 0 rather than an invalid day count.
    m.Start = start.isValid() ? TZAVTeil::Tageszahl(start) : 0.0;
    return m;
}

void Schreiben(TIniDatei& ini, qint32 seriennummer, qint32 literZaehler, const QDateTime& start)
{
    ini.WriteInteger(QLatin1String(Abschnitt), SchluesselLiter(seriennummer), literZaehler);
    ini.WriteString(QLatin1String(Abschnitt), SchluesselStart(seriennummer), StartText(start));
}

QString StartText(const QDateTime& start)
{
    // Readable whatever regional settings the next start runs with.
    return start.toString(Qt::ISODate);
}

QDateTime StartLesen(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return QDateTime();
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (dt.isValid())
        return dt;
    // Older files hold the regional form: the short date, a blank and the long time, or the date
    // alone at midnight.
    dt = TIniDatei::DateTimeLesen(s);
    if (dt.isValid())
        return dt;
    const QLocale loc;
    for (QLocale::FormatType zeit : {QLocale::LongFormat, QLocale::ShortFormat}) {
        QString format = loc.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + loc.timeFormat(zeit);
        // 't' in a Qt format is the time zone, which the stored regional text does not carry;
        // without this removal no such text would parse.
        format.remove(QLatin1Char('t'));
        // Trimmed because removing 't' can leave a trailing blank that would no longer match the
        // text.
        dt = loc.toDateTime(s, format.trimmed());
        if (dt.isValid())
            return dt;
    }
    // The last form tried is the short date alone, taken as the start of that day.
    const QDate datum = loc.toDate(s, QLocale::ShortFormat);
    return datum.isValid() ? datum.startOfDay() : QDateTime();
}

bool StartSpeichern(const QString& einstellungsdatei, qint32 seriennummer, qint32 literZaehler,
                    const QDateTime& start, QString* fehler)
{
    TIniDatei ini;
    if (!ini.Laden(einstellungsdatei, fehler))
        return false;
    Schreiben(ini, seriennummer, literZaehler, start);
    return ini.Speichern(fehler);
}

quint32 Verbrauch(qint32 literBeiStart, qint32 literZaehler)
{
    // Unsigned subtraction wraps with the counter: start 4294967290 (stored as -6) and counter 10
    // give 16 litres.
    return quint32(literZaehler) - quint32(literBeiStart);
}

} // namespace ZAVGasverbrauch

ZAVGasverbrauchTexte ZAVGasverbrauchTexteBilden(double start, qint32 literBeiStart, qint32 literZaehler)
{
    ZAVGasverbrauchTexte t;
    const double tage = std::floor(start);
    // The fraction of the day becomes milliseconds, capped at 86399999, since a rounded 86400000
    // would wrap QTime to 00:00 of the same date. Example: 45000.5 gives 43200000 ms, that is
    // 12:00.
    const int ms = int(qMin<qint64>(std::llround((start - tage) * 86400000.0), 86399999));
    const QDateTime zeit(QDate(1899, 12, 30).addDays(qint64(tage)), QTime(0, 0).addMSecs(ms));
    t.Start = zeit.toString(QStringLiteral("dd.MM.yy HH:mm"));
    // Shown as the unsigned counter reads it, not as the signed value stored.
    t.LiterBeiStart = QString::number(quint32(literBeiStart));
    t.VerbrauchAbStart = QString::number(ZAVGasverbrauch::Verbrauch(literBeiStart, literZaehler));
    return t;
}

void ZAVGasverbrauchAnzeigen(TZAVTeil* f)
{
    TFrameZAVBetriebsdaten* seite = FrameZAVBetriebsdaten.data();
    if (!f || !seite)
        return;
    // A serial number of an earlier link would read another regulator's measurement.
    if (!f->ZAVWertBekannt(ZAVWort::Ksn) || f->ZAVSeriennummer <= 0)
        return;
    // Values loaded for another regulator are never shown for this one: load again.
    if (f->LiterBeiStart != -1 && f->GasverbrauchSeriennummer != f->ZAVSeriennummer) {
        // Setting -1 makes the branch below load this regulator's values.
        f->LiterBeiStart = -1;
        for (QLabel* l : {seite->LabelStartWert, seite->LabelLiterBeiStartWert, seite->LabelVerbrauchAbStartWert})
            l->setText(QStringLiteral("-"));
    }
    if (f->LiterBeiStart == -1) {
        TIniDatei ini;
        // A settings file that cannot be loaded leaves LiterBeiStart at -1, so the next call tries
        // again.
        if (!ini.Laden(Hauptfenster->EinstellungenPfad()))
            return; // read again at the next tick
        const ZAVGasverbrauch::Messung m = ZAVGasverbrauch::Lesen(ini, f->ZAVSeriennummer);
        f->LiterBeiStart = m.LiterBeiStart;
        f->GasverbrauchStart = m.Start;
        f->GasverbrauchSeriennummer = f->ZAVSeriennummer;
        // Loading and showing are split over two calls: the labels fill on the call after this
        // one.
        return;
    }
    const ZAVGasverbrauchTexte t
        = ZAVGasverbrauchTexteBilden(f->GasverbrauchStart, f->LiterBeiStart, f->ZAVBetriebszaehler[6]);
    seite->LabelStartWert->setText(t.Start);
    seite->LabelLiterBeiStartWert->setText(t.LiterBeiStart);
    // The consumption needs this link's counter: until it is reported there is none to show.
    seite->LabelVerbrauchAbStartWert->setText(f->ZAVWertBekannt({ZAVWort::Bsz, 6}) ? t.VerbrauchAbStart
                                                                                   : QStringLiteral("-"));
}
