#include "app/Programmeinstellungen.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString Praefix = QStringLiteral("pbkdf2-sha256$");
const QString AltPraefix = QStringLiteral("sha256$");
constexpr int SaltBytes = 16;
constexpr int SchluesselBytes = 32;
// About 50-100 ms for one check on the service PCs: slow enough to make guessing the short
// built-in passwords costly, quick enough for a login.
constexpr int StandardIterationen = 40000;
// A hand-edited count above this would make a login hang: such a hash counts as damaged. A wrong
// level-1 entry is checked against two hashes, so one check at this count stays near 0.2 s.
constexpr int HoechsteIterationen = 100000;
int g_iterationen = StandardIterationen;

QByteArray Ableiten(const QString& klartext, const QByteArray& salt, int iterationen)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, klartext.toUtf8(), salt,
                                              iterationen, SchluesselBytes);
}

QByteArray AlterHash(const QByteArray& salt, const QString& klartext)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(klartext.toUtf8());
    return h.result();
}

// Runs over the whole length so the time taken says nothing about where the first difference is.
bool GleichOhneZeitverrat(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (int i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

const QRegularExpression& NeueForm()
{
    static const QRegularExpression form(
        QStringLiteral("^pbkdf2-sha256\\$([0-9]{1,10})\\$([0-9a-fA-F]{%1})\\$([0-9a-fA-F]{%2})$")
            .arg(SaltBytes * 2)
            .arg(SchluesselBytes * 2));
    return form;
}

// The count within 1..HoechsteIterationen, or 0: a hash outside it could never be checked.
int Iterationen(const QRegularExpressionMatch& m)
{
    bool ok = false;
    const qint64 n = m.captured(1).toLongLong(&ok);
    return ok && n >= 1 && n <= HoechsteIterationen ? int(n) : 0;
}

bool NeueFormGueltig(const QString& gespeichert)
{
    const QRegularExpressionMatch m = NeueForm().match(gespeichert);
    return m.hasMatch() && Iterationen(m) > 0;
}

} // namespace

int PasswortIterationen()
{
    return g_iterationen;
}

int PasswortHoechsteIterationen()
{
    return HoechsteIterationen;
}

void PasswortIterationenSetzen(int anzahl)
{
    g_iterationen = qBound(1, anzahl, HoechsteIterationen);
}

QString PasswortHashBilden(const QString& klartext)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    return Praefix + QString::number(g_iterationen) + QLatin1Char('$') + QString::fromLatin1(salt.toHex())
           + QLatin1Char('$') + QString::fromLatin1(Ableiten(klartext, salt, g_iterationen).toHex());
}

bool PasswortIstAlteForm(const QString& gespeichert)
{
    static const QRegularExpression form(
        QStringLiteral("^sha256\\$[0-9a-fA-F]{%1}\\$[0-9a-fA-F]{64}$").arg(SaltBytes * 2));
    return form.match(gespeichert).hasMatch();
}

bool PasswortIstHash(const QString& gespeichert)
{
    return NeueFormGueltig(gespeichert) || PasswortIstAlteForm(gespeichert);
}

bool PasswortBeschaedigt(const QString& gespeichert)
{
    return (gespeichert.startsWith(Praefix) || gespeichert.startsWith(AltPraefix)) && !PasswortIstHash(gespeichert);
}

bool PasswortPruefen(const QString& gespeichert, const QString& eingabe)
{
    if (PasswortIstAlteForm(gespeichert)) {
        const QStringList teile = gespeichert.split(QLatin1Char('$'));
        return GleichOhneZeitverrat(AlterHash(QByteArray::fromHex(teile.at(1).toLatin1()), eingabe),
                                    QByteArray::fromHex(teile.at(2).toLatin1()));
    }
    const QRegularExpressionMatch m = NeueForm().match(gespeichert);
    if (!m.hasMatch())
        return false;
    const int iterationen = Iterationen(m);
    if (iterationen == 0)
        return false;
    const QByteArray salt = QByteArray::fromHex(m.captured(2).toLatin1());
    return GleichOhneZeitverrat(Ableiten(eingabe, salt, iterationen),
                                QByteArray::fromHex(m.captured(3).toLatin1()));
}

bool PasswortOderStandardPruefen(QString& gespeichert, const QString& standard, const QString& eingabe)
{
    if (gespeichert.isEmpty())
        return eingabe == standard;
    if (!PasswortPruefen(gespeichert, eingabe))
        return false;
    if (PasswortIstAlteForm(gespeichert))
        gespeichert = PasswortHashBilden(eingabe);
    return true;
}

void Programmeinstellungen::PasswortBenutzer1Setzen(const QString& klartext)
{
    PasswortBenutzer1 = PasswortHashBilden(klartext);
}

bool Programmeinstellungen::PasswortBenutzer1Pruefen(const QString& eingabe)
{
    // Before the settings were read the record holds no hash yet; the built-in default applies.
    return PasswortOderStandardPruefen(PasswortBenutzer1, PasswortStandard(), eingabe);
}
