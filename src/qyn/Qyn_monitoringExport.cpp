/*
 * Turns monitoring charts into a CSV file in separate steps. Tabelle lays out the header rows and
 * one row per point, and Text turns that table into Latin-1 bytes. Schreiben stores the bytes, and
 * Dateien lists the folder afterwards. Every row has exactly Spalten cells, so each line carries
 * the same number of separators.
 */
#include "qyn/Qyn_monitoringExport.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

#include "qyn/Qyn_monitoringDaten.h"

namespace QYNMonitoringExport {

namespace {

// Every row starts as Spalten empty cells, so the indexed writes below stay in range.
QStringList LeereZeile()
{
    QStringList z;
    for (int i = 0; i < Spalten; ++i)
        z.append(QString());
    return z;
}

} // namespace

QList<QStringList> Tabelle(const QList<const QYNDiagrammDaten*>& diagramme, const QStringList& graphNamen)
{
    QList<QStringList> t;

    QStringList z = LeereZeile();
    z[0] = QStringLiteral("IP");
    t.append(z);

    const char* const setup[Spalten] = {"SETUP",    "SignalType", "SignalNumber", "BitNumber", "MinValue",
                                        "MaxValue", "YellowLL",   "YellowHL",     "RedLL",     "RedHL",
                                        "MaxTime",  "Rate",       "Reduction",    "Y-Axis Div"};
    z = LeereZeile();
    for (int i = 0; i < Spalten; ++i)
        z[i] = QString::fromLatin1(setup[i]);
    t.append(z);

    // Five CH rows are written whatever the number of charts.
    for (int ch = 1; ch <= 5; ++ch) {
        z = LeereZeile();
        z[0] = QStringLiteral("CH%1").arg(ch);
        t.append(z);
    }

    // Up to 13 charts fit the columns; the page has at most 5.
    const int n = std::min<int>(diagramme.size(), Spalten - 1);
    QStringList data = LeereZeile();
    QStringList stempel = LeereZeile();
    data[0] = QStringLiteral("DATA");
    stempel[0] = QStringLiteral("TimeStamp");
    // Chart c goes to column c + 1; column 0 holds row labels and later the x values.
    for (int c = 0; c < n; ++c) {
        data[c + 1] = QStringLiteral("CH%1").arg(c + 1);
        stempel[c + 1] = c < graphNamen.size() ? graphNamen.at(c) : QString();
    }
    t.append(data);
    t.append(stempel);

    // Without chart 0 or its data curve only the nine header rows are returned.
    if (n == 0 || !diagramme.at(0) || !diagramme.at(0)->HatDatenkurve())
        return t;
    // Chart 0's first data curve sets both the row count and the x column; points of other charts
    // beyond that count are not written.
    const QVector<QPointF>& basis = diagramme.at(0)->Kurve(QYNDiagrammDaten::ErsteDatenkurve).Punkte;
    for (int p = 0; p < basis.size(); ++p) {
        z = LeereZeile();
        z[0] = QYNZahltext(basis.at(p).x());
        for (int c = 0; c < n; ++c) {
            const QYNDiagrammDaten* d = diagramme.at(c);
            if (!d)
                continue;
            for (int k = QYNDiagrammDaten::ErsteDatenkurve; k < d->KurvenAnzahl(); ++k) {
                const QVector<QPointF>& punkte = d->Kurve(k).Punkte;
                if (p < punkte.size())
                    z[c + 1] = QYNZahltext(punkte.at(p).y());
            }
        }
        t.append(z);
    }
    return t;
}

QByteArray Text(const QList<QStringList>& tabelle)
{
    QByteArray text;
    for (const QStringList& zeile : tabelle) {
        for (const QString& zelle : zeile) {
            text += zelle.toLatin1();
            text += '|';
        }
        // Each cell, the last one included, gets its own "|", so a 14-cell row ends in "|"
        // followed by CR LF.
        text += "\r\n";
    }
    return text;
}

QString Dateiname(const QDateTime& zeit)
{
    // The zero-padded fields make name order equal time order, matching the name-sorted list from
    // Dateien.
    return QStringLiteral("LogFile_") + zeit.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".csv");
}

bool Schreiben(const QString& pfad, const QByteArray& text, QString* fehler)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    // A short write or a failed commit leaves any existing file unchanged, because QSaveFile
    // discards its temporary file when it is destroyed without commit.
    if (datei.write(text) != text.size() || !datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}

QStringList Dateien(const QString& ordner)
{
    // An empty path would mean the current directory to QDir, so it yields no names instead.
    if (ordner.isEmpty())
        return {};
    const QDir dir(ordner);
    if (!dir.exists())
        return {};
    // By name, as the Windows file system lists them; dot files stay hidden as on every Linux list.
    return dir.entryList(QDir::Files, QDir::Name);
}

} // namespace QYNMonitoringExport
