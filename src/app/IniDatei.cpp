#include "app/IniDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

namespace {

const QByteArray BomUtf16LE("\xFF\xFE", 2);
const QByteArray BomUtf16BE("\xFE\xFF", 2);
const QByteArray BomUtf8("\xEF\xBB\xBF", 3);

const QString DatumFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

QString OhneZeilenumbruch(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

bool TIniDatei::Laden(const QString& pfad, QString* fehler)
{
    m_pfad = pfad;
    AusBytes(QByteArray());
    m_kodierung = Kodierung::Utf16LE;

    QFileInfo info(pfad);
    if (!info.exists())
        return true;
    QFile datei(pfad);
    if (info.isDir() || !datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                          .arg(pfad, info.isDir() ? QStringLiteral("ist ein Ordner") : datei.errorString());
        return false;
    }
    AusBytes(datei.readAll());
    return true;
}

void TIniDatei::AusBytes(const QByteArray& daten)
{
    m_vorspann.clear();
    m_abschnitte.clear();

    QString text;
    if (daten.startsWith(BomUtf16LE) || daten.startsWith(BomUtf16BE)) {
        m_kodierung = daten.startsWith(BomUtf16LE) ? Kodierung::Utf16LE : Kodierung::Utf16BE;
        // A truncated file may end in half a code unit; it carries nothing readable.
        QByteArray rumpf = daten.mid(2);
        rumpf.chop(rumpf.size() % 2);
        QStringDecoder dec(m_kodierung == Kodierung::Utf16LE ? QStringConverter::Utf16LE
                                                             : QStringConverter::Utf16BE);
        text = dec(rumpf);
    } else if (daten.startsWith(BomUtf8)) {
        m_kodierung = Kodierung::Utf8;
        text = QString::fromUtf8(daten.mid(3));
    } else {
        m_kodierung = Kodierung::Latin1;
        text = QString::fromLatin1(daten);
    }

    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList zeilen = text.split(QLatin1Char('\n'));

    Abschnitt* aktuell = nullptr;
    for (const QString& roh : zeilen) {
        const QString s = roh.trimmed();
        if (s.isEmpty())
            continue; // the writer puts the blank line after each section back
        if (s.size() >= 2 && s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'))) {
            const QString name = s.mid(1, s.size() - 2);
            // A section that appears twice is read as one, so every read sees all of its keys.
            aktuell = Finden(name);
            if (!aktuell) {
                m_abschnitte.append(Abschnitt{name, {}});
                aktuell = &m_abschnitte.last();
            }
            continue;
        }
        const int gleich = s.indexOf(QLatin1Char('='));
        Zeile z;
        if (gleich > 0 && !s.startsWith(QLatin1Char(';'))) {
            z.schluessel = s.left(gleich).trimmed();
            z.wert = s.mid(gleich + 1).trimmed();
        } else {
            z.istWert = false;
            z.wert = s;
        }
        if (aktuell)
            aktuell->zeilen.append(z);
        else
            m_vorspann.append(s);
    }
}

QByteArray TIniDatei::AlsBytes() const
{
    const QString nl = QStringLiteral("\r\n");
    QString text;
    for (const QString& z : m_vorspann)
        text += z + nl;
    for (const Abschnitt& a : m_abschnitte) {
        text += QLatin1Char('[') + a.name + QLatin1Char(']') + nl;
        for (const Zeile& z : a.zeilen)
            text += (z.istWert ? z.schluessel + QLatin1Char('=') + z.wert : z.wert) + nl;
        text += nl;
    }

    switch (m_kodierung) {
    case Kodierung::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE);
        return BomUtf16LE + QByteArray(enc(text));
    }
    case Kodierung::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return BomUtf16BE + QByteArray(enc(text));
    }
    case Kodierung::Utf8:
        return BomUtf8 + text.toUtf8();
    case Kodierung::Latin1:
        break;
    }
    return text.toLatin1();
}

bool TIniDatei::Speichern(QString* fehler) const
{
    return SpeichernUnter(m_pfad, fehler);
}

bool TIniDatei::SpeichernUnter(const QString& pfad, QString* fehler) const
{
    // QSaveFile writes beside the file and renames at commit: a crash or a full disk leaves the old
    // file as it was instead of a half-written one.
    QSaveFile datei(pfad);
    const QByteArray daten = AlsBytes();
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                          .arg(pfad, datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

const TIniDatei::Abschnitt* TIniDatei::Finden(const QString& abschnitt) const
{
    for (const Abschnitt& a : m_abschnitte)
        if (a.name.compare(abschnitt, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

TIniDatei::Abschnitt* TIniDatei::Finden(const QString& abschnitt)
{
    return const_cast<Abschnitt*>(static_cast<const TIniDatei*>(this)->Finden(abschnitt));
}

const TIniDatei::Zeile* TIniDatei::WertFinden(const QString& abschnitt, const QString& schluessel) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (!a)
        return nullptr;
    for (const Zeile& z : a->zeilen)
        if (z.istWert && z.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
            return &z;
    return nullptr;
}

QString TIniDatei::ReadString(const QString& abschnitt, const QString& schluessel,
                              const QString& vorgabe) const
{
    const Zeile* z = WertFinden(abschnitt, schluessel);
    return z ? z->wert : vorgabe;
}

int TIniDatei::ReadInteger(const QString& abschnitt, const QString& schluessel, int vorgabe) const
{
    const Zeile* z = WertFinden(abschnitt, schluessel);
    int wert = 0;
    return (z && IntegerLesen(z->wert, &wert)) ? wert : vorgabe;
}

bool TIniDatei::ReadBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const
{
    return ReadInteger(abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

double TIniDatei::ReadFloat(const QString& abschnitt, const QString& schluessel, double vorgabe) const
{
    const Zeile* z = WertFinden(abschnitt, schluessel);
    double wert = 0;
    return (z && FloatLesen(z->wert, &wert)) ? wert : vorgabe;
}

QDateTime TIniDatei::ReadDateTime(const QString& abschnitt, const QString& schluessel,
                                  const QDateTime& vorgabe) const
{
    const Zeile* z = WertFinden(abschnitt, schluessel);
    if (!z)
        return vorgabe;
    const QDateTime wert = DateTimeLesen(z->wert);
    return wert.isValid() ? wert : vorgabe;
}

void TIniDatei::WriteString(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    const QString name = OhneZeilenumbruch(abschnitt);
    Abschnitt* a = Finden(name);
    if (!a) {
        m_abschnitte.append(Abschnitt{name, {}});
        a = &m_abschnitte.last();
    }
    for (Zeile& z : a->zeilen) {
        if (z.istWert && z.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
            z.wert = OhneZeilenumbruch(wert);
            return;
        }
    }
    a->zeilen.append(Zeile{OhneZeilenumbruch(schluessel), OhneZeilenumbruch(wert), true});
}

void TIniDatei::WriteInteger(const QString& abschnitt, const QString& schluessel, int wert)
{
    WriteString(abschnitt, schluessel, QString::number(wert));
}

void TIniDatei::WriteBool(const QString& abschnitt, const QString& schluessel, bool wert)
{
    WriteString(abschnitt, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniDatei::WriteFloat(const QString& abschnitt, const QString& schluessel, double wert)
{
    WriteString(abschnitt, schluessel, FloatText(wert));
}

void TIniDatei::WriteDateTime(const QString& abschnitt, const QString& schluessel, const QDateTime& wert)
{
    WriteString(abschnitt, schluessel, DateTimeText(wert));
}

bool TIniDatei::SectionExists(const QString& abschnitt) const
{
    return Finden(abschnitt) != nullptr;
}

bool TIniDatei::ValueExists(const QString& abschnitt, const QString& schluessel) const
{
    return WertFinden(abschnitt, schluessel) != nullptr;
}

void TIniDatei::EraseSection(const QString& abschnitt)
{
    for (int i = 0; i < m_abschnitte.size(); ++i) {
        if (m_abschnitte.at(i).name.compare(abschnitt, Qt::CaseInsensitive) == 0) {
            m_abschnitte.removeAt(i);
            return;
        }
    }
}

void TIniDatei::DeleteKey(const QString& abschnitt, const QString& schluessel)
{
    Abschnitt* a = Finden(abschnitt);
    if (!a)
        return;
    // Every copy goes: a deleted key must not reappear from a duplicate line.
    a->zeilen.removeIf([&](const Zeile& z) {
        return z.istWert && z.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0;
    });
}

QStringList TIniDatei::ReadSections() const
{
    QStringList namen;
    for (const Abschnitt& a : m_abschnitte)
        namen.append(a.name);
    return namen;
}

QStringList TIniDatei::ReadSection(const QString& abschnitt) const
{
    QStringList namen;
    if (const Abschnitt* a = Finden(abschnitt))
        for (const Zeile& z : a->zeilen)
            if (z.istWert)
                namen.append(z.schluessel);
    return namen;
}

QString TIniDatei::FloatText(double wert)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(wert, 'g', 15);
}

bool TIniDatei::FloatLesen(const QString& text, double* wert)
{
    // Grouping is refused so that "1.500" is never read as 1500 in a locale that groups with ".".
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    double d = loc.toDouble(text, &ok);
    if (!ok)
        d = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(d))
        return false;
    *wert = d;
    return true;
}

bool TIniDatei::IntegerLesen(const QString& text, int* wert)
{
    // Decimal, or hexadecimal with "$" or "0x" as files edited by hand sometimes hold.
    const QString s = text.trimmed();
    bool ok = false;
    int v = 0;
    if (s.startsWith(QLatin1Char('$')))
        v = s.mid(1).toInt(&ok, 16);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = s.mid(2).toInt(&ok, 16);
    else
        v = s.toInt(&ok, 10);
    if (ok)
        *wert = v;
    return ok;
}

QString TIniDatei::DateTimeText(const QDateTime& wert)
{
    return wert.toString(DatumFormat);
}

QDateTime TIniDatei::DateTimeLesen(const QString& text)
{
    const QString s = text.trimmed();
    for (const QString& format : {DatumFormat, QStringLiteral("d.M.yyyy H:mm:ss"),
                                  QStringLiteral("d.M.yyyy H:mm")}) {
        const QDateTime dt = QDateTime::fromString(s, format);
        if (dt.isValid())
            return dt;
    }
    // A date alone stands for midnight, as date-times at 00:00:00 used to be written.
    const QDate datum = QDate::fromString(s, QStringLiteral("d.M.yyyy"));
    if (datum.isValid())
        return datum.startOfDay();
    return QDateTime::fromString(s, Qt::ISODate);
}
