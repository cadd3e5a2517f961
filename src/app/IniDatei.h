#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The program's INI files ("Einstellungen.ini", ".gas", ".zav"): the whole file is held in memory,
// changed there and written back whole. QSettings cannot serve them: they are UTF-16LE with BOM and
// CR LF, keep sections and keys in the order of their first write and match names without case.
//
// Reading takes the encoding from the BOM (FF FE UTF-16LE, FE FF UTF-16BE, EF BB BF UTF-8); without
// one, UTF-16 is recognised by its NUL bytes (and written back with a BOM), valid UTF-8 (what Linux
// editors write) is UTF-8 and anything else without NUL bytes Latin-1; the rest is not understood. Saving writes the
// encoding found, or UTF-16LE with BOM for a file that did not exist; a BOM-less text that would not
// read back as the same text (non-Latin-1 characters, or bytes that look like a BOM) goes out as
// UTF-16LE with BOM instead, so read -> write is stable.
// Sections and keys are indexed: load, lookups and save stay linear in the size of the file.
// Lines that are not "key=value" (comments, stray text) stay where they were, so a hand-edited file
// loses nothing it held. A value that is missing or does not convert reads as the caller's default.
class TIniDatei
{
public:
    enum class Kodierung { Utf16LE, Utf16BE, Utf8, Latin1, Utf8OhneBom, Unverstanden };

    // Far above any real file (a few KiB); a larger one is refused instead of filling the memory.
    // Reading and writing share it, so a file the program wrote is always one it reads. The written
    // form (UTF-16, CR LF, a blank line after each section) takes less than four times the bytes
    // of any file it was read from, so every file up to a quarter of the limit survives a round
    // trip; a write beyond the limit is refused and leaves the file as it was.
    static constexpr qint64 HoechsteDateigroesse = 16 * 1024 * 1024;

    TIniDatei() = default;

    // Reads the file. A missing file gives an empty content (true); a file that exists but cannot be
    // read (not a regular file, larger than HoechsteDateigroesse, no text understood) gives false,
    // an empty content and a readable reason in *fehler; Speichern then refuses to replace it.
    bool Laden(const QString& pfad, QString* fehler = nullptr);
    // Writes the whole content to the loaded path, or to another one; completely or not at all.
    // Content whose bytes exceed HoechsteDateigroesse is not written (false, with the reason).
    // With NurEigentuemer set the file is owner-only (0600), also when it replaces an existing one.
    bool Speichern(QString* fehler = nullptr) const;
    bool SpeichernUnter(const QString& pfad, QString* fehler = nullptr) const;

    // The same without a file (tests, in-memory round trips). Bytes that hold no understood text
    // give an empty content and the encoding Unverstanden.
    void AusBytes(const QByteArray& daten);
    QByteArray AlsBytes() const;

    QString Pfad() const { return m_pfad; }
    Kodierung DateiKodierung() const { return m_kodierung; }
    void SetzeKodierung(Kodierung k) { m_kodierung = k; }
    void SetzeNurEigentuemer(bool an) { m_nurEigentuemer = an; }

    QString ReadString(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const;
    int ReadInteger(const QString& abschnitt, const QString& schluessel, int vorgabe) const;
    // Any integer other than 0 is true, as the files were always read.
    bool ReadBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const;
    // Comma or point as the decimal separator whatever the locale, no grouping; infinite or NaN
    // values read as the default.
    double ReadFloat(const QString& abschnitt, const QString& schluessel, double vorgabe) const;
    // Accepts "dd.MM.yyyy hh:mm:ss" (the written form), the date alone, and ISO 8601.
    QDateTime ReadDateTime(const QString& abschnitt, const QString& schluessel,
                           const QDateTime& vorgabe) const;

    // Line breaks in a value become blanks: a value can never start a line of its own.
    void WriteString(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void WriteInteger(const QString& abschnitt, const QString& schluessel, int wert);
    void WriteBool(const QString& abschnitt, const QString& schluessel, bool wert);
    // General format, up to 15 significant digits, the locale's decimal separator, no grouping.
    void WriteFloat(const QString& abschnitt, const QString& schluessel, double wert);
    void WriteDateTime(const QString& abschnitt, const QString& schluessel, const QDateTime& wert);

    bool SectionExists(const QString& abschnitt) const;
    bool ValueExists(const QString& abschnitt, const QString& schluessel) const;
    void EraseSection(const QString& abschnitt);
    void DeleteKey(const QString& abschnitt, const QString& schluessel);
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& abschnitt) const; // key names in file order

    static QString FloatText(double wert);
    static bool FloatLesen(const QString& text, double* wert);
    static bool IntegerLesen(const QString& text, int* wert);
    static QString DateTimeText(const QDateTime& wert);
    static QDateTime DateTimeLesen(const QString& text);

private:
    struct Zeile
    {
        QString schluessel;
        QString wert;
        bool istWert = true; // false: a line kept verbatim in `wert`
    };
    struct Abschnitt
    {
        QString name;
        QList<Zeile> zeilen;
        // Folded key -> first line holding it; only for long sections; short ones are scanned, which
        // spares a hash table for each of the many small sections a file can have.
        QHash<QString, qsizetype> schluessel;
    };
    static constexpr qsizetype SchluesselIndexAb = 16;

    static QString Faltung(const QString& name) { return name.toCaseFolded(); }
    const Abschnitt* Finden(const QString& abschnitt) const;
    Abschnitt* Finden(const QString& abschnitt);
    Abschnitt& FindenOderAnlegen(const QString& abschnitt);
    const Zeile* WertFinden(const QString& abschnitt, const QString& schluessel) const;
    static qsizetype SchluesselSuchen(const Abschnitt& a, const QString& gefaltet); // line or -1
    static void ZeileAnhaengen(Abschnitt& a, const Zeile& z);
    static void SchluesselIndexAufbauen(Abschnitt& a);
    void AbschnittIndexAufbauen();
    void TextZerlegen(const QString& text);

    QString m_pfad;
    Kodierung m_kodierung = Kodierung::Utf16LE;
    QStringList m_vorspann; // lines before the first section
    QList<Abschnitt> m_abschnitte;
    QHash<QString, qsizetype> m_abschnittIndex; // folded name -> position in m_abschnitte
    bool m_nurEigentuemer = false;
    bool m_nichtGelesen = false; // the last Laden failed: Speichern must not replace the file
};
