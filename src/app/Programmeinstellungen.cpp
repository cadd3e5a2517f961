#include "app/Programmeinstellungen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString HashPraefix = QStringLiteral("sha256$");
constexpr int SaltBytes = 16;

QByteArray HashVon(const QByteArray& salt, const QString& klartext)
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

} // namespace

QString PasswortHashBilden(const QString& klartext)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    return HashPraefix + QString::fromLatin1(salt.toHex()) + QLatin1Char('$')
           + QString::fromLatin1(HashVon(salt, klartext).toHex());
}

bool PasswortIstHash(const QString& gespeichert)
{
    static const QRegularExpression form(
        QStringLiteral("^sha256\\$[0-9a-fA-F]{%1}\\$[0-9a-fA-F]{64}$").arg(SaltBytes * 2));
    return form.match(gespeichert).hasMatch();
}

bool PasswortPruefen(const QString& gespeichert, const QString& eingabe)
{
    if (!PasswortIstHash(gespeichert))
        return false;
    const QStringList teile = gespeichert.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromHex(teile.at(1).toLatin1());
    const QByteArray soll = QByteArray::fromHex(teile.at(2).toLatin1());
    return GleichOhneZeitverrat(HashVon(salt, eingabe), soll);
}

void Programmeinstellungen::PasswortBenutzer1Setzen(const QString& klartext)
{
    PasswortBenutzer1 = PasswortHashBilden(klartext);
}

bool Programmeinstellungen::PasswortBenutzer1Pruefen(const QString& eingabe) const
{
    // Before the settings were read the record holds no hash yet; the built-in default applies.
    if (PasswortBenutzer1.isEmpty())
        return eingabe == PasswortStandard();
    return PasswortPruefen(PasswortBenutzer1, eingabe);
}

QString Programmeinstellungen::MonitoringPfadStandard()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    // No drive C: here; the home folder is the place every user can write to.
    return QDir::homePath() + QLatin1Char('/');
#endif
}

int ShuntSlot(int shunttyp)
{
    const int slot = shunttyp >= 100 ? shunttyp % 100 : shunttyp;
    return (slot >= 0 && slot < 8) ? slot : -1;
}

int ShuntNennwert(const Programmeinstellungen& e)
{
    const int slot = ShuntSlot(e.Shunttyp);
    return slot < 0 ? 0 : e.Shunttypen[slot];
}
