#include "app/IniDatei.h"

#include "app/Dateiname.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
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

QString ZuGrossText()
{
    return QCoreApplication::translate("TIniDatei", "größer als %1 MiB").arg(TIniDatei::HoechsteDateigroesse / (1024 * 1024));
}

} // namespace

namespace {

// The text a file holds and the encoding it was read in. A BOM inside the text (U+FEFF right after
// the file's own) is kept as a character, so that writing it back gives the same bytes.
QString TextLesen(const QByteArray& daten, TIniDatei::Kodierung* kodierung)
{
    using K = TIniDatei::Kodierung;
    // Stateless: an incomplete sequence at the very end becomes U+FFFD instead of vanishing.
    const auto flags = QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;
    if (daten.startsWith(BomUtf16LE) || daten.startsWith(BomUtf16BE)) {
        *kodierung = daten.startsWith(BomUtf16LE) ? K::Utf16LE : K::Utf16BE;
        // A truncated file may end in half a code unit; it carries nothing readable.
        QByteArray rumpf = daten.mid(2);
        rumpf.chop(rumpf.size() % 2);
        QStringDecoder dec(*kodierung == K::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           flags);
        return dec(rumpf);
    }
    if (daten.startsWith(BomUtf8)) {
        *kodierung = K::Utf8;
        QStringDecoder dec(QStringConverter::Utf8, flags);
        return dec(QByteArrayView(daten).sliced(3));
    }
    // No BOM but NUL bytes: no 8-bit or UTF-8 text holds them. UTF-16 saved without a mark (some
    // editors do) has them in every other byte, as the high half of the ASCII of the names.
    qsizetype nullGerade = 0, nullUngerade = 0;
    for (qsizetype i = 0; i < daten.size(); ++i) {
        if (daten.at(i) == '\0')
            ++((i % 2) ? nullUngerade : nullGerade);
    }
    if (nullGerade + nullUngerade > 0) {
        const qsizetype paare = daten.size() / 2;
        const bool le = nullUngerade > nullGerade && nullUngerade * 2 >= paare;
        const bool be = nullGerade > nullUngerade && nullGerade * 2 >= paare;
        *kodierung = K::Unverstanden;
        if (paare == 0 || (!le && !be))
            return QString();
        QByteArrayView rumpf(daten);
        rumpf.chop(rumpf.size() % 2);
        QStringDecoder dec(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, flags);
        QString text = dec(rumpf);
        if (dec.hasError() || text.contains(QChar(u'\0')))
            return QString();
        // Written back in the program's own form, with the mark.
        *kodierung = le ? K::Utf16LE : K::Utf16BE;
        return text;
    }
    // No BOM: what Linux editors write is UTF-8; a byte sequence that is not valid UTF-8 is the
    // old 8-bit form. Valid means it encodes back to the very same bytes.
    bool ascii = true;
    for (const char c : daten) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) {
        QStringDecoder dec(QStringConverter::Utf8, flags);
        QString text = dec(daten);
        if (text.toUtf8() == daten) {
            *kodierung = K::Utf8OhneBom;
            return text;
        }
    }
    *kodierung = K::Latin1;
    return QString::fromLatin1(daten);
}

} // namespace

bool TIniDatei::Laden(const QString& pfad, QString* fehler)
{
    m_pfad = pfad;
    AusBytes(QByteArray());
    m_kodierung = Kodierung::Utf16LE;
    m_nichtGelesen = false;

    const QFileInfo info(pfad);
    if (!info.exists())
        return true;
    const auto scheitern = [&](const QString& grund) {
        TextZerlegen(QString());
        m_nichtGelesen = true;
        if (fehler)
            *fehler = QCoreApplication::translate("TIniDatei", "Die Datei \"%1\" kann nicht gelesen werden: %2")
                          .arg(pfad, grund);
        return false;
    };
    // Only a regular file: a FIFO in its place would block the start or the restore for good.
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, pfad)) {
        if (info.isDir())
            return scheitern(QCoreApplication::translate("TIniDatei", "ist ein Ordner"));
        if (!info.isFile())
            return scheitern(QCoreApplication::translate("TIniDatei", "ist keine gewöhnliche Datei"));
        return scheitern(QCoreApplication::translate("TIniDatei", "kann nicht geöffnet werden"));
    }
    const auto zuGross = [&] { return scheitern(ZuGrossText()); };
    if (datei.size() > HoechsteDateigroesse)
        return zuGross();
    // Bounded as well: the file may grow while it is read.
    QByteArray daten = datei.read(std::min<qint64>(datei.size(), HoechsteDateigroesse) + 1);
    if (datei.error() != QFileDevice::NoError)
        return scheitern(datei.errorString());
    if (daten.size() > HoechsteDateigroesse)
        return zuGross();
    // The bytes go before the text is cut into lines: never more than two copies at a time.
    const QString text = TextLesen(daten, &m_kodierung);
    daten = QByteArray();
    if (m_kodierung == Kodierung::Unverstanden)
        return scheitern(QCoreApplication::translate("TIniDatei", "kein lesbarer Text"));
    TextZerlegen(text);
    return true;
}

void TIniDatei::AusBytes(const QByteArray& daten)
{
    TextZerlegen(TextLesen(daten, &m_kodierung));
}

void TIniDatei::TextZerlegen(const QString& text)
{
    m_vorspann.clear();
    m_abschnitte.clear();
    m_abschnittIndex.clear();

    const QStringView rest(text);

    qsizetype aktuell = -1;
    // CR LF, CR and LF each end a line. Cut in one pass: QString::replace shifts the whole tail for
    // every batch of matches, which made large files take quadratic time.
    for (qsizetype anfang = 0; anfang <= rest.size();) {
        qsizetype ende = anfang;
        while (ende < rest.size() && rest.at(ende) != u'\r' && rest.at(ende) != u'\n')
            ++ende;
        const QStringView s = rest.sliced(anfang, ende - anfang).trimmed();
        anfang = ende + ((ende + 1 < rest.size() && rest.at(ende) == u'\r' && rest.at(ende + 1) == u'\n') ? 2 : 1);
        if (s.isEmpty())
            continue; // the writer puts the blank line after each section back
        if (s.size() >= 2 && s.startsWith(u'[') && s.endsWith(u']')) {
            // A section that appears twice is read as one, so every read sees all of its keys.
            const QString name = s.mid(1, s.size() - 2).toString();
            const QString gefaltet = Faltung(name);
            const auto it = m_abschnittIndex.constFind(gefaltet);
            if (it != m_abschnittIndex.constEnd()) {
                aktuell = it.value();
            } else {
                aktuell = m_abschnitte.size();
                m_abschnitte.append(Abschnitt{name, {}, {}});
                m_abschnittIndex.insert(gefaltet, aktuell);
            }
            continue;
        }
        const qsizetype gleich = s.indexOf(u'=');
        Zeile z;
        if (gleich > 0 && !s.startsWith(u';')) {
            z.schluessel = s.left(gleich).trimmed().toString();
            z.wert = s.mid(gleich + 1).trimmed().toString();
        } else {
            z.istWert = false;
            z.wert = s.toString();
        }
        if (aktuell >= 0)
            ZeileAnhaengen(m_abschnitte[aktuell], z);
        else
            m_vorspann.append(s.toString());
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
        for (const Zeile& z : a.zeilen) {
            if (z.istWert)
                text += z.schluessel + QLatin1Char('=') + z.wert + nl;
            else
                text += z.wert + nl;
        }
        text += nl;
    }

    Kodierung kodierung = m_kodierung;
    if (kodierung == Kodierung::Latin1 || kodierung == Kodierung::Utf8OhneBom) {
        // Without a BOM the bytes must read back as this very text: characters beyond Latin-1, a
        // first line that starts with BOM bytes, or Latin-1 that happens to be valid UTF-8 would
        // not. Such a text is written as UTF-16LE with BOM, which holds any text.
        const QByteArray ohneBom = kodierung == Kodierung::Latin1 ? text.toLatin1() : text.toUtf8();
        Kodierung gelesen;
        if (TextLesen(ohneBom, &gelesen) == text)
            return ohneBom;
        kodierung = Kodierung::Utf16LE;
    }
    switch (kodierung) {
    case Kodierung::Unverstanden: // nothing of such a file was kept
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
    case Kodierung::Utf8OhneBom:
        break;
    }
    return QByteArray(); // not reached: the BOM-less forms returned above
}

bool TIniDatei::Speichern(QString* fehler) const
{
    // A file that could not be read is never replaced by what little was understood of it.
    if (m_nichtGelesen) {
        if (fehler)
            *fehler = QCoreApplication::translate("TIniDatei", "Die Datei \"%1\" wurde nicht gelesen und bleibt, wie sie ist.")
                          .arg(m_pfad);
        return false;
    }
    return SpeichernUnter(m_pfad, fehler);
}

bool TIniDatei::SpeichernUnter(const QString& pfad, QString* fehler) const
{
    // QSaveFile writes beside the file and renames at commit: a crash or a full disk leaves the old
    // file as it was instead of a half-written one.
    QSaveFile datei(pfad);
    const QByteArray daten = AlsBytes();
    // What would be refused at the next reading is not written: the old file stays readable.
    if (daten.size() > HoechsteDateigroesse) {
        if (fehler)
            *fehler = QCoreApplication::translate("TIniDatei", "Die Datei \"%1\" kann nicht geschrieben werden: %2")
                          .arg(pfad, ZuGrossText());
        return false;
    }
    // The rights go on the new file before it takes the old one's place: no moment in which a
    // secret lies open, and a replaced file does not keep wider rights it had.
    const bool offen = datei.open(QIODevice::WriteOnly)
        && (!m_nurEigentuemer || datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (!offen || datei.write(daten) != daten.size() || !datei.commit()) {
        if (fehler)
            *fehler = QCoreApplication::translate("TIniDatei", "Die Datei \"%1\" kann nicht geschrieben werden: %2")
                          .arg(pfad, datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

const TIniDatei::Abschnitt* TIniDatei::Finden(const QString& abschnitt) const
{
    const auto it = m_abschnittIndex.constFind(Faltung(abschnitt));
    return it == m_abschnittIndex.constEnd() ? nullptr : &m_abschnitte.at(it.value());
}

TIniDatei::Abschnitt* TIniDatei::Finden(const QString& abschnitt)
{
    const auto it = m_abschnittIndex.constFind(Faltung(abschnitt));
    return it == m_abschnittIndex.constEnd() ? nullptr : &m_abschnitte[it.value()];
}

TIniDatei::Abschnitt& TIniDatei::FindenOderAnlegen(const QString& abschnitt)
{
    const QString gefaltet = Faltung(abschnitt);
    const auto it = m_abschnittIndex.constFind(gefaltet);
    if (it != m_abschnittIndex.constEnd())
        return m_abschnitte[it.value()];
    m_abschnittIndex.insert(gefaltet, m_abschnitte.size());
    m_abschnitte.append(Abschnitt{abschnitt, {}, {}});
    return m_abschnitte.last();
}

qsizetype TIniDatei::SchluesselSuchen(const Abschnitt& a, const QString& gefaltet)
{
    if (a.zeilen.size() < SchluesselIndexAb) {
        for (qsizetype i = 0; i < a.zeilen.size(); ++i)
            if (a.zeilen.at(i).istWert && Faltung(a.zeilen.at(i).schluessel) == gefaltet)
                return i;
        return -1;
    }
    return a.schluessel.value(gefaltet, -1);
}

const TIniDatei::Zeile* TIniDatei::WertFinden(const QString& abschnitt, const QString& schluessel) const
{
    const Abschnitt* a = Finden(abschnitt);
    if (!a)
        return nullptr;
    const qsizetype i = SchluesselSuchen(*a, Faltung(schluessel));
    return i < 0 ? nullptr : &a->zeilen.at(i);
}

void TIniDatei::ZeileAnhaengen(Abschnitt& a, const Zeile& z)
{
    a.zeilen.append(z);
    if (a.zeilen.size() == SchluesselIndexAb) {
        SchluesselIndexAufbauen(a);
    } else if (a.zeilen.size() > SchluesselIndexAb && z.istWert) {
        // A key held twice is found at its first line, as a scan from the top would find it.
        const QString gefaltet = Faltung(z.schluessel);
        if (!a.schluessel.contains(gefaltet))
            a.schluessel.insert(gefaltet, a.zeilen.size() - 1);
    }
}

void TIniDatei::SchluesselIndexAufbauen(Abschnitt& a)
{
    a.schluessel.clear();
    if (a.zeilen.size() < SchluesselIndexAb)
        return;
    for (qsizetype i = 0; i < a.zeilen.size(); ++i) {
        if (!a.zeilen.at(i).istWert)
            continue;
        const QString gefaltet = Faltung(a.zeilen.at(i).schluessel);
        if (!a.schluessel.contains(gefaltet))
            a.schluessel.insert(gefaltet, i);
    }
}

void TIniDatei::AbschnittIndexAufbauen()
{
    m_abschnittIndex.clear();
    for (qsizetype i = 0; i < m_abschnitte.size(); ++i)
        m_abschnittIndex.insert(Faltung(m_abschnitte.at(i).name), i);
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
    Abschnitt& a = FindenOderAnlegen(OhneZeilenumbruch(abschnitt));
    const QString name = OhneZeilenumbruch(schluessel);
    const qsizetype i = SchluesselSuchen(a, Faltung(name));
    if (i >= 0)
        a.zeilen[i].wert = OhneZeilenumbruch(wert);
    else
        ZeileAnhaengen(a, Zeile{name, OhneZeilenumbruch(wert), true});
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
    const auto it = m_abschnittIndex.constFind(Faltung(abschnitt));
    if (it == m_abschnittIndex.constEnd())
        return;
    m_abschnitte.removeAt(it.value());
    AbschnittIndexAufbauen();
}

void TIniDatei::DeleteKey(const QString& abschnitt, const QString& schluessel)
{
    Abschnitt* a = Finden(abschnitt);
    if (!a)
        return;
    const QString gefaltet = Faltung(schluessel);
    if (SchluesselSuchen(*a, gefaltet) < 0)
        return;
    // Every copy goes: a deleted key must not reappear from a duplicate line.
    a->zeilen.removeIf([&](const Zeile& z) { return z.istWert && Faltung(z.schluessel) == gefaltet; });
    SchluesselIndexAufbauen(*a);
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
    // The same number whatever the locale: comma or point as the decimal separator. Grouping is
    // refused, so "1.500" is 1.5 and "1.500,5" no number at all.
    QString s = text.trimmed();
    if (s.contains(QLatin1Char(',')) && s.contains(QLatin1Char('.')))
        return false;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double d = c.toDouble(s, &ok);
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
