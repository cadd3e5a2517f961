/*
 * Builds the payback page's eleven tiles and their labels, fills them from the main form's payback
 * inputs through ZAVAmortisationRechnen and ZAVAmortisationTexteBilden, and lays the labels out
 * inside the tiles. Berechnen writes every label text and keeps the yearly gas use and cost as
 * numbers; BerichtDaten reads the texts back, so the report shows exactly what the page shows. The
 * Speichern icon's release, caught in eventFilter, builds the report model and a file name at once
 * and queues the save dialog and the PDF write on the main form, so the export runs only after the
 * tap's handler has returned. The folder of the last chosen file is kept for the next dialog while
 * the program runs.
 */
#include "zav/pages/ZAV_Amortisationsrechner.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSvgWidget>

#include "app/Dateidialog.h"
#include "app/Hauptfenster.h"
#include "zav/ZAVDialogWache.h"
#include "zav/ZAVTeil.h"
#include "zav/pages/ZAV_SystemInfo.h"
#include "app/Zahlformat.h"

QPointer<TFrameZAVAmortisationsrechner> FrameZAVAmortisationsrechner;

namespace {

// Folder of the last file chosen in the save dialog; empty until the first save, and while empty
// the dialog opens in the home folder.
QString LetzterBerichtOrdner;

// The default SpeichernDialog: a save dialog for PDF files that proposes vorschlag in the
// remembered folder and appends ".pdf" when the typed name has no suffix; it returns the chosen
// path or an empty string on cancel.
QString BerichtDialog(QWidget* eltern, const QString& vorschlag)
{
    TDateidialog d(eltern, TFrameZAVAmortisationsrechner::tr("Amortisation speichern"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(TFrameZAVAmortisationsrechner::tr("ROI") + QStringLiteral(" (*.pdf)"));
    d.setDefaultSuffix(QStringLiteral("pdf"));
    d.setDirectory(LetzterBerichtOrdner.isEmpty() ? QDir::homePath() : LetzterBerichtOrdner);
    d.selectFile(vorschlag);
    // Without a parent the dialog is placed over the main form instead.
    const QString datei = DateidialogAusfuehren(d, eltern ? eltern->window() : Hauptfenster);
    // Only a chosen file moves the remembered folder; a cancel keeps the previous one.
    if (!datei.isEmpty())
        LetzterBerichtOrdner = QFileInfo(datei).absolutePath();
    return datei;
}

// Runs queued, after the tap's event has returned: asks SpeichernDialog for a file, ends quietly
// when none comes back, otherwise writes the model there and reports a failure with its reason.
void BerichtExportieren(const ZAVBerichtModell& modell, const QString& vorschlag)
{
    // A reference to the static member, so a dialog a test has put in place is the one used; an
    // empty std::function gives no file and nothing is written.
    const auto& dialog = TFrameZAVAmortisationsrechner::SpeichernDialog;
    // Without a page: the report needs neither page nor device and is written after a lost link
    // too; only its failure then leaves the link's notice standing.
    const ZAVDialogWache wache;
    const QString datei = dialog ? dialog(Hauptfenster, vorschlag) : QString();
    if (datei.isEmpty())
        return;
    QString fehler;
    // The failure notice appears only while the guard is not overtaken; otherwise the notice
    // already standing is left as it is.
    if (!ZAVBerichtSpeichern(modell, datei, &fehler) && !wache.Ueberholt()) {
        Hauptfenster->Hinweisfrage = 0;
        Hauptfenster->HinweisAnzeigen(TFrameZAVAmortisationsrechner::tr("Der Bericht konnte nicht gespeichert werden.")
                                      + QLatin1Char('\n') + fehler,
                                  false, true, false, false);
    }
}

} // namespace

// Starts as the file dialog above; a replacement must return the chosen path, or an empty string
// to write nothing.
std::function<QString(QWidget*, const QString&)> TFrameZAVAmortisationsrechner::SpeichernDialog = BerichtDialog;

TFrameZAVAmortisationsrechner::TFrameZAVAmortisationsrechner(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVAmortisationsrechner"))
{
    setObjectName(QStringLiteral("FrameZAVAmortisationsrechner"));

    // A tile without icon: the hover number (the one Markieren lights, as 12 for Speichern), the
    // command code its tap sends, then column, row and column span in the grid of four columns and
    // three rows.
    auto kachel = [this](const char* name, const QString& beschriftung, int hover, int code, int spalte, int zeile,
                         int spalten = 1) {
        return SymbolKachel(QLatin1String(name), beschriftung, QString(), hover, code, spalte, zeile, spalten);
    };
    PanelStundenProSchicht = kachel("StundenProSchicht", tr("Stunden/Schicht"), 2, 130, 0, 0);
    PanelArbeitstageProJahr = kachel("ArbeitstageProJahr", tr("Arbeitstage/Jahr"), 3, 131, 1, 0);
    PanelLiterGasProMinute = kachel("LiterGasProMinute", tr("Gas/Minute"), 4, 132, 2, 0);
    // Its caption starts empty; Berechnen writes it through LabelGaspreis10Liter.
    PanelGaspreis10Liter = kachel("Gaspreis10Liter", QString(), 5, 133, 3, 0);
    PanelAnzahlRoboterSchicht = kachel("AnzahlRoboterSchicht", tr("Roboter/Schicht"), 6, 134, 0, 1);
    PanelInvestment = kachel("Investment", tr("Investment"), 7, 135, 1, 1);
    // The two yearly result tiles have hover 0 and KeinBefehl: they show results and open no
    // prompt.
    PanelGasverbrauchProJahr = kachel("GasverbrauchProJahr", tr("Gas/Jahr"), 0, TKachel::KeinBefehl, 2, 1);
    PanelGaskostenProJahr = kachel("GaskostenProJahr", tr("Gaskosten/Jahr"), 0, TKachel::KeinBefehl, 3, 1);
    // The savings tile spans two columns, which is what doppelt in InnenAnordnen measures.
    PanelEinsparung = kachel("Einsparung", QString(), 10, 136, 0, 2, 2);
    PanelAnteilCO2 = kachel("AnteilCO2", tr("CO2"), 11, 137, 2, 2);
    // No command for the Speichern tile itself; the report is written through the icon's event
    // filter instead.
    PanelSpeichern = SymbolKachel(QStringLiteral("Speichern"), tr("Speichern"),
                                  QStringLiteral(":/icons/zav/speichern.svg"), 12, TKachel::KeinBefehl, 3, 2);

    // The savings tile has lines instead of a caption: they may reach down to its bottom border.
    PanelEinsparung->BeschriftungWeglassen();
    // The tile's own caption label, kept so Berechnen can rewrite the caption for the unit system.
    LabelGaspreis10Liter = PanelGaspreis10Liter->LabelBeschriftung();
    LabelStundenProSchichtWert
        = TextLabel(PanelStundenProSchicht, QStringLiteral("LabelStundenProSchichtWert"), QString());
    LabelArbeitstageProJahrWert
        = TextLabel(PanelArbeitstageProJahr, QStringLiteral("LabelArbeitstageProJahrWert"), QString());
    LabelLiterGasProMinuteWert
        = TextLabel(PanelLiterGasProMinute, QStringLiteral("LabelLiterGasProMinuteWert"), QString());
    LabelLiterGasProMinuteEinheit
        = TextLabel(PanelLiterGasProMinute, QStringLiteral("LabelLiterGasProMinuteEinheit"), QString());
    LabelGaspreis10LiterWert = TextLabel(PanelGaspreis10Liter, QStringLiteral("LabelGaspreis10LiterWert"), QString());
    LabelGaspreis10LiterEinheit
        = TextLabel(PanelGaspreis10Liter, QStringLiteral("LabelGaspreis10LiterEinheit"), QString());
    // Robot and savings lines are left aligned; every other label keeps TextLabel's default of
    // centred.
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
    Label1Schicht = TextLabel(PanelAnzahlRoboterSchicht, QStringLiteral("Label1Schicht"), tr("1-Schicht:"), links);
    Label2Schicht = TextLabel(PanelAnzahlRoboterSchicht, QStringLiteral("Label2Schicht"), tr("2-Schicht:"), links);
    Label3Schicht = TextLabel(PanelAnzahlRoboterSchicht, QStringLiteral("Label3Schicht"), tr("3-Schicht:"), links);
    LabelAnzahlRoboter1SchichtWert
        = TextLabel(PanelAnzahlRoboterSchicht, QStringLiteral("LabelAnzahlRoboter1SchichtWert"), QString(), links);
    LabelAnzahlRoboter2SchichtWert
        = TextLabel(PanelAnzahlRoboterSchicht, QStringLiteral("LabelAnzahlRoboter2SchichtWert"), QString(), links);
    LabelAnzahlRoboter3SchichtWert
        = TextLabel(PanelAnzahlRoboterSchicht, QStringLiteral("LabelAnzahlRoboter3SchichtWert"), QString(), links);
    LabelInvestmentWert = TextLabel(PanelInvestment, QStringLiteral("LabelInvestmentWert"), QString());
    LabelInvestmentEinheit = TextLabel(PanelInvestment, QStringLiteral("LabelInvestmentEinheit"), QString());
    LabelGasverbrauchProJahrWert
        = TextLabel(PanelGasverbrauchProJahr, QStringLiteral("LabelGasverbrauchProJahrWert"), QString());
    LabelGasverbrauchProJahrEinheit
        = TextLabel(PanelGasverbrauchProJahr, QStringLiteral("LabelGasverbrauchProJahrEinheit"), QString());
    LabelGaskostenProJahrWert
        = TextLabel(PanelGaskostenProJahr, QStringLiteral("LabelGaskostenProJahrWert"), QString());
    LabelGaskostenProJahrEinheit
        = TextLabel(PanelGaskostenProJahr, QStringLiteral("LabelGaskostenProJahrEinheit"), QString());
    LabelEinsparung = TextLabel(PanelEinsparung, QStringLiteral("LabelEinsparung"), tr("Einsparung:"), links);
    LabelEinsparungEuroProJahr
        = TextLabel(PanelEinsparung, QStringLiteral("LabelEinsparungEuroProJahr"), tr("Einsparung/Jahr:"), links);
    LabelAmortisation
        = TextLabel(PanelEinsparung, QStringLiteral("LabelAmortisation"), tr("Amortisation [Jahre]:"), links);
    LabelGaseinsparung
        = TextLabel(PanelEinsparung, QStringLiteral("LabelGaseinsparung"), tr("Gaseinsparung/Jahr:"), links);
    LabelEinsparung1ProzentWert
        = TextLabel(PanelEinsparung, QStringLiteral("LabelEinsparung1ProzentWert"), QString(), links);
    LabelEinsparungEuroProJahr1Wert
        = TextLabel(PanelEinsparung, QStringLiteral("LabelEinsparungEuroProJahr1Wert"), QString(), links);
    LabelAmortisation1Wert = TextLabel(PanelEinsparung, QStringLiteral("LabelAmortisation1Wert"), QString(), links);
    LabelGaseinsparung1Wert = TextLabel(PanelEinsparung, QStringLiteral("LabelGaseinsparung1Wert"), QString(), links);
    LabelAnteilCO2Wert = TextLabel(PanelAnteilCO2, QStringLiteral("LabelAnteilCO2Wert"), QString());
    LabelCO2EinsparungWert = TextLabel(PanelAnteilCO2, QStringLiteral("LabelCO2EinsparungWert"), QString());
    LabelCO2EinsparungEinheit = TextLabel(PanelAnteilCO2, QStringLiteral("LabelCO2EinsparungEinheit"), QString());

    // Of the Speichern tile only the icon reacts: a move over it lights the tile, its release
    // writes the report. Panel and caption do nothing (and do not clear the light either).
    PanelSpeichern->HoverAktionSetzen([](int) {});
    // The icon is made to receive mouse events again, with tracking so moves arrive without a
    // pressed button, and this page filters them.
    QWidget* symbol = PanelSpeichern->SymbolWidget();
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    symbol->setMouseTracking(true);
    symbol->installEventFilter(this);

    // Texts first, then the tiles are finished; InnenAnordnen runs from Berechnen here only if the
    // savings tile already has a width.
    Berechnen();
    KachelnFertig();
}

QLabel* TFrameZAVAmortisationsrechner::TextLabel(QWidget* kachel, const QString& name, const QString& text,
                                                 Qt::Alignment ausrichtung)
{
    // Moves and taps belong to the tile beneath. The layout gives every value the prompts allow its
    // room; drawing smaller is only the last resort of a value read unchecked from the settings.
    return ZAVWertLabel(kachel, name, text, ausrichtung);
}

// Inputs come from the main form, or are the defaults when there is none; results and texts follow
// from them, formatted in the program's number format.
void TFrameZAVAmortisationsrechner::Berechnen()
{
    const ZAVAmortisationEingaben e = Hauptfenster ? ZAVAmortisationEingaben::Aus(*Hauptfenster) : ZAVAmortisationEingaben();
    const ZAVAmortisationErgebnis r = ZAVAmortisationRechnen(e);
    // Without ZAVTeil the texts get an empty currency symbol and metric units.
    const ZAVAmortisationTexte t = ZAVAmortisationTexteBilden(e, r, ZAVTeil ? Hauptfenster->Waehrungssymbol : QString(),
                                                              !ZAVTeil || Hauptfenster->Metrisch, ProgrammZahlformat());
    LabelGaspreis10Liter->setText(t.Gaspreis10Liter);
    LabelLiterGasProMinuteEinheit->setText(t.LiterGasProMinuteEinheit);
    LabelGasverbrauchProJahrEinheit->setText(t.GasverbrauchProJahrEinheit);
    LabelCO2EinsparungEinheit->setText(t.CO2EinsparungEinheit);
    LabelStundenProSchichtWert->setText(t.StundenProSchichtWert);
    LabelGaspreis10LiterWert->setText(t.Gaspreis10LiterWert);
    LabelArbeitstageProJahrWert->setText(t.ArbeitstageProJahrWert);
    LabelLiterGasProMinuteWert->setText(t.LiterGasProMinuteWert);
    LabelAnzahlRoboter1SchichtWert->setText(t.AnzahlRoboter1SchichtWert);
    LabelAnzahlRoboter2SchichtWert->setText(t.AnzahlRoboter2SchichtWert);
    LabelAnzahlRoboter3SchichtWert->setText(t.AnzahlRoboter3SchichtWert);
    LabelInvestmentWert->setText(t.InvestmentWert);
    LabelGaspreis10LiterEinheit->setText(t.Gaspreis10LiterEinheit);
    LabelInvestmentEinheit->setText(t.InvestmentEinheit);
    LabelEinsparung1ProzentWert->setText(t.Einsparung1ProzentWert);
    // The yearly gas use is kept as a number as well, because the report formats it anew through
    // BerichtDaten.
    GasverbrauchProJahr = r.GasverbrauchProJahr;
    LabelGasverbrauchProJahrWert->setText(t.GasverbrauchProJahrWert);
    GaskostenProJahr = r.GaskostenProJahr;
    LabelGaskostenProJahrWert->setText(t.GaskostenProJahrWert);
    LabelGaskostenProJahrEinheit->setText(t.GaskostenProJahrEinheit);
    LabelAnteilCO2Wert->setText(t.AnteilCO2Wert);
    LabelEinsparungEuroProJahr1Wert->setText(t.EinsparungEuroProJahr1Wert);
    LabelAmortisation1Wert->setText(t.Amortisation1Wert);
    LabelGaseinsparung1Wert->setText(t.Gaseinsparung1Wert);
    LabelCO2EinsparungWert->setText(t.CO2EinsparungWert);
    // The savings lines make room for long values: laid out anew for the new texts.
    if (PanelEinsparung->width() > 0)
        InnenAnordnen();
}

// Copies the label texts rather than computing again, so the report matches the page even if the
// inputs changed after the last Berechnen; Einsparung and Metrisch follow the same ZAVTeil rule as
// Berechnen, with 0 and metric without it.
ZAVAmortisationBerichtDaten TFrameZAVAmortisationsrechner::BerichtDaten() const
{
    ZAVAmortisationBerichtDaten d;
    ZAVAmortisationTexte& t = d.Labels;
    t.StundenProSchichtWert = LabelStundenProSchichtWert->text();
    t.ArbeitstageProJahrWert = LabelArbeitstageProJahrWert->text();
    t.LiterGasProMinuteWert = LabelLiterGasProMinuteWert->text();
    t.LiterGasProMinuteEinheit = LabelLiterGasProMinuteEinheit->text();
    t.Gaspreis10Liter = LabelGaspreis10Liter->text();
    t.Gaspreis10LiterWert = LabelGaspreis10LiterWert->text();
    t.Gaspreis10LiterEinheit = LabelGaspreis10LiterEinheit->text();
    t.AnzahlRoboter1SchichtWert = LabelAnzahlRoboter1SchichtWert->text();
    t.AnzahlRoboter2SchichtWert = LabelAnzahlRoboter2SchichtWert->text();
    t.AnzahlRoboter3SchichtWert = LabelAnzahlRoboter3SchichtWert->text();
    t.InvestmentWert = LabelInvestmentWert->text();
    t.InvestmentEinheit = LabelInvestmentEinheit->text();
    t.GasverbrauchProJahrWert = LabelGasverbrauchProJahrWert->text();
    t.GasverbrauchProJahrEinheit = LabelGasverbrauchProJahrEinheit->text();
    t.GaskostenProJahrWert = LabelGaskostenProJahrWert->text();
    t.GaskostenProJahrEinheit = LabelGaskostenProJahrEinheit->text();
    t.Einsparung1ProzentWert = LabelEinsparung1ProzentWert->text();
    t.EinsparungEuroProJahr1Wert = LabelEinsparungEuroProJahr1Wert->text();
    t.Amortisation1Wert = LabelAmortisation1Wert->text();
    t.Gaseinsparung1Wert = LabelGaseinsparung1Wert->text();
    t.AnteilCO2Wert = LabelAnteilCO2Wert->text();
    t.CO2EinsparungWert = LabelCO2EinsparungWert->text();
    t.CO2EinsparungEinheit = LabelCO2EinsparungEinheit->text();
    d.Einsparung = ZAVTeil ? Hauptfenster->Einsparung : 0;
    d.GasverbrauchProJahr = GasverbrauchProJahr;
    d.Metrisch = !ZAVTeil || Hauptfenster->Metrisch;
    return d;
}

void TFrameZAVAmortisationsrechner::RSSVGImageSpeichernMouseUp()
{
    // Everything the report needs is taken now; the modal dialog runs once this tap's event has
    // returned, on the main form, so no handler of the page is on the stack while it is open
    // (a lost link may free the page meanwhile).
    const ZAVBerichtModell modell = ZAVAmortisationBerichtBilden(BerichtDaten(), ProgrammZahlformat());
    // The proposed name takes the time of the tap, not of the dialog's opening.
    const QString vorschlag = ZAVAmortisationDateiVorschlag(QDateTime::currentDateTime());
    // Without a main form the call is queued on the application object, so it still runs once the
    // event loop is reached.
    QObject* ziel = Hauptfenster ? static_cast<QObject*>(Hauptfenster) : qApp;
    // The lambda holds copies of the model and the name, so it needs nothing of the page when it
    // runs.
    QMetaObject::invokeMethod(
        ziel, [modell, vorschlag] { BerichtExportieren(modell, vorschlag); }, Qt::QueuedConnection);
}

// For the Speichern icon only: a move lights tile 12, press and double click are swallowed so they
// reach no tile, and the release starts the report; each of these is consumed. Other events and
// objects go to TZAVSeite.
bool TFrameZAVAmortisationsrechner::eventFilter(QObject* watched, QEvent* e)
{
    if (PanelSpeichern && watched == PanelSpeichern->SymbolWidget()) {
        switch (e->type()) {
        case QEvent::MouseMove: Markieren(12); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::MouseButtonRelease: RSSVGImageSpeichernMouseUp(); return true;
        default: break;
        }
    }
    return TZAVSeite::eventFilter(watched, e);
}

// Places the labels inside their tiles from the current grid: f is the font height, w a tile's
// width, doppelt the width of the two-column savings tile including the 6 px gap, zeile the line
// pitch. Example: w 180 and f 20 give doppelt 366 and zeile 26, so a value stands at top 9 and its
// unit at 35.
void TFrameZAVAmortisationsrechner::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int f = r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b);
    const int w = r.Breite;
    const int doppelt = 2 * w + 6;
    const int zeile = f + 6;

    // Every label gets the height f and a width no less than 0, and its font cell height is set to
    // f.
    auto setzen = [f](QLabel* l, int x, int y, int breite) {
        l->setGeometry(x, y, qMax(0, breite), f);
        SchriftZellhoeheSetzen(l, f);
    };
    // A unit text too long for the tile's inside (a translated cubic feet) breaks at its blanks onto
    // a second line, which takes the room of the next line, instead of being drawn smaller or under
    // the lit border.
    auto einheitSetzen = [&](QLabel* l, int y) {
        // The unit spans the tile with KachelInnenrand left and right, keeping the top and bottom
        // margins it had.
        setzen(l, 0, y, w);
        const QMargins rand = l->contentsMargins();
        l->setContentsMargins(KachelInnenrand, rand.top(), KachelInnenrand, rand.bottom());
        const bool umbrechen = QFontMetrics(l->font()).horizontalAdvance(l->text()) > w - 2 * KachelInnenrand;
        // Wrapping is switched off again when the text fits, so a shorter unit after a change of
        // unit system goes back to one line.
        l->setWordWrap(umbrechen);
        // Two lines high, f + zeile = 2f + 6, so the second line takes the room of the next line.
        if (umbrechen)
            l->resize(w, f + zeile);
    };
    // Value at top 9, unit one line below, both across the tile.
    for (const auto& [wert, einheit] : {std::pair<QLabel*, QLabel*>{LabelStundenProSchichtWert, nullptr},
                                        {LabelArbeitstageProJahrWert, nullptr},
                                        {LabelLiterGasProMinuteWert, LabelLiterGasProMinuteEinheit},
                                        {LabelGaspreis10LiterWert, LabelGaspreis10LiterEinheit},
                                        {LabelInvestmentWert, LabelInvestmentEinheit},
                                        {LabelGasverbrauchProJahrWert, LabelGasverbrauchProJahrEinheit},
                                        {LabelGaskostenProJahrWert, LabelGaskostenProJahrEinheit}}) {
        setzen(wert, 0, 9, w);
        if (einheit)
            einheitSetzen(einheit, 9 + zeile);
    }
    // The CO2 tile has three lines: share, saving, and the unit at 9 + 2 * zeile.
    setzen(LabelAnteilCO2Wert, 0, 9, w);
    setzen(LabelCO2EinsparungWert, 0, 9 + zeile, w);
    einheitSetzen(LabelCO2EinsparungEinheit, 9 + 2 * zeile);

    // Robot lines: the count 6 px right of its line text.
    QLabel* schichten[3] = {Label1Schicht, Label2Schicht, Label3Schicht};
    QLabel* anzahlen[3]
        = {LabelAnzahlRoboter1SchichtWert, LabelAnzahlRoboter2SchichtWert, LabelAnzahlRoboter3SchichtWert};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = schichten[i];
        // The line text is measured and shrunk to its width; the count follows 6 px after it and
        // keeps 9 px to the right edge. Example: w 180 and a text 70 px wide put the count at x 85
        // with width 86.
        setzen(l, 9, 9 + i * zeile, w);
        const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
        l->resize(breite, f);
        setzen(anzahlen[i], 9 + breite + 6, 9 + i * zeile, w - 9 - breite - 6 - 9);
    }

    // Savings lines with their values in two columns. A value too long for its column stands on a
    // line of its own under its caption, up to the tile's right edge; the lines move closer then.
    const int links1 = int(0.55 * doppelt);
    const int links2 = int(0.655 * doppelt);
    const int rechts = doppelt - 9;
    QLabel* zeilen[4] = {LabelEinsparung, LabelEinsparungEuroProJahr, LabelAmortisation, LabelGaseinsparung};
    QLabel* werte[4] = {LabelEinsparung1ProzentWert, LabelEinsparungEuroProJahr1Wert, LabelAmortisation1Wert,
                        LabelGaseinsparung1Wert};
    bool darunter[4] = {};
    int eigeneZeilen = 0;
    for (int i = 0; i < 4; ++i) {
        // The cell height is set before the value is measured, so the measure sees the label as it
        // will be drawn.
        SchriftZellhoeheSetzen(werte[i], f);
        const int links = i < 2 ? links1 : links2;
        // A value wider than its column, from its left edge to rechts, goes on its own line below
        // its caption.
        darunter[i] = QFontMetrics(werte[i]->font()).horizontalAdvance(werte[i]->text()) > rechts - links;
        eigeneZeilen += darunter[i];
    }
    const int frei = r.Hoehe - 3 - 9 - (4 + eigeneZeilen) * f;
    // A negative frei clamps to a gap of 0; the lines are then laid one right under the other.
    const int abstand = eigeneZeilen == 0 ? 6 : qBound(0, frei / 3, 6);
    int oben = 9;
    for (int i = 0; i < 4; ++i) {
        const int links = i < 2 ? links1 : links2;
        // A caption whose value stands below may use the line to the tile's edge.
        setzen(zeilen[i], 9, oben, (darunter[i] ? rechts : links - 3) - 9);
        if (darunter[i]) {
            oben += f;
            // The value below spans from x 9 to rechts and is right aligned, so it ends where
            // values of the column lines end.
            setzen(werte[i], 9, oben, rechts - 9);
            werte[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            setzen(werte[i], links, oben, rechts - links);
            werte[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The next caption starts after this line and the gap; a value below has already moved
        // oben down by one line.
        oben += f + abstand;
    }
}
