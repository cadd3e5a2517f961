#pragma once

#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>

// The words of a PDF as a reader of the file finds them: `pdftotext -bbox` (poppler-utils) with
// each word's box in points from the page's top left. Text a report prints over other text comes
// out as one merged word, so a caption that is overprinted is not found as words of its own.

struct PdfWort
{
    QString Text;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// Empty when poppler-utils are not installed.
inline QString PdftotextProgramm()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// All words of the file in pdftotext's reading order; false with a reason when it cannot be read.
inline bool PdfWoerterLesen(const QString& datei, QList<PdfWort>* woerter, QString* fehler)
{
    QProcess p;
    p.start(PdftotextProgramm(), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *fehler = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    woerter->clear();
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        PdfWort w;
        w.XMin = a.value(QLatin1String("xMin")).toDouble();
        w.YMin = a.value(QLatin1String("yMin")).toDouble();
        w.XMax = a.value(QLatin1String("xMax")).toDouble();
        w.YMax = a.value(QLatin1String("yMax")).toDouble();
        w.Text = xml.readElementText();
        woerter->append(w);
    }
    if (xml.hasError()) {
        *fehler = QStringLiteral("pdftotext output: ") + xml.errorString();
        return false;
    }
    return true;
}

// Index of the first word of `teile` found as consecutive words of one line, or -1.
inline int PdfWortfolge(const QList<PdfWort>& w, const QStringList& teile, int ab = 0)
{
    for (int i = ab; i + teile.size() <= w.size(); ++i) {
        int k = 0;
        while (k < teile.size() && w.at(i + k).Text == teile.at(k) && std::abs(w.at(i + k).YMin - w.at(i).YMin) < 1)
            ++k;
        if (!teile.isEmpty() && k == teile.size())
            return i;
    }
    return -1;
}
