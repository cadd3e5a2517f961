/*
 * This page shows the regulator's error memory, one tile per entry, laid out four per row, with
 * fillers in cells (2,2) and (3,2). Each tile holds three numbered labels: error name, the word
 * "vor" and the age. Both FehlerspeicherAnzeigen and InnenAnordnen find these labels by object
 * name. A row is filled from ZAVTeil->ZAVFehlerspeicher only once both its code and its age reply
 * have been reported.
 */
#include "zav/pages/ZAV_Fehlerspeicher.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

#include "app/Hauptfenster.h"
#include "app/Texte.h"
#include "zav/ZAVTeil.h"
#include "zav/link/Zav_funktionen.h"
#include "app/Zahlformat.h"

QPointer<TFrameZAVFehlerspeicher> FrameZAVFehlerspeicher;

namespace {

// The reply behind each row: the counter numbers 10..19 carry the error codes, 20..29 their ages.
constexpr ZAVWort SchluesselSpeicher = ZAVWort::Bsz;
// The counter number is the base plus the row index. Row 0 uses 10 and 20; row 9 uses 19 and 29.
constexpr int CodeNummer = 10;
constexpr int AlterNummer = 20;

} // namespace


TFrameZAVFehlerspeicher::TFrameZAVFehlerspeicher(THauptfenster* owner)
    : TZAVSeite(owner, QStringLiteral("ZAVFehlerspeicher"))
{
    setObjectName(QStringLiteral("FrameZAVFehlerspeicher"));
    // No hover on this page: neither the frame nor its rows react to the pointer.
    FrameMouseMoveSetzen(false);
    for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
        const int n = i + 1;
        // The object names set here must match the names searched for later. A row whose labels
        // are not found is skipped.
        auto* k = new TKachel(QStringLiteral("Fehler%1").arg(n), TKachel::Art::Symbol, this);
        k->BeschriftungSetzen(tr("Fehler %1").arg(n));
        KachelTextLabel(k, QStringLiteral("LabelFehlerName%1").arg(n));
        KachelTextLabel(k, QStringLiteral("LabelVor%1").arg(n))->setText(tr("vor"));
        KachelTextLabel(k, QStringLiteral("LabelFehlerZeit%1").arg(n));
        // Entry i goes to column i % 4, row i / 4. For example, i = 5 lands at (1,1).
        RasterZelleSetzen(k, i % 4, i / 4);
        PanelFehler[i] = k;
    }
    Panel1 = Fueller(QStringLiteral("Panel1"), 2, 2);
    Panel6 = Fueller(QStringLiteral("Panel6"), 3, 2);

    FehlerspeicherAnzeigen();
    KachelnFertig();
}

// One tenth of an hour is 360 s. For example, 5400 s gives 15 tenths, shown as 1.5 h.
QString TFrameZAVFehlerspeicher::AlterText(qint64 sekunden)
{
    // Half to even in extended precision: 900 s -> 0.2 h, 2700 s -> 0.8 h.
    const long double zehntel = std::nearbyint(static_cast<long double>(sekunden) / 360.0L);
    return ProgrammZahltext(double(zehntel / 10.0L)) + QLatin1Char(' ') + Texte("LabelStundenEinheit");
}

void TFrameZAVFehlerspeicher::FehlerspeicherAnzeigen()
{
    if (!ZAVTeil)
        return;
    for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
        const int n = i + 1;
        // findChild searches recursively by default, so the frame finds labels inside its tiles.
        auto* name = findChild<QLabel*>(QStringLiteral("LabelFehlerName%1").arg(n));
        auto* vor = findChild<QLabel*>(QStringLiteral("LabelVor%1").arg(n));
        auto* zeit = findChild<QLabel*>(QStringLiteral("LabelFehlerZeit%1").arg(n));
        if (!name || !vor || !zeit)
            continue;
        const ZAVFehlerspeicherEintrag& e = ZAVTeil->ZAVFehlerspeicher[i];
        const bool gemeldet = ZAVGemeldet({SchluesselSpeicher, CodeNummer + i})
                              && ZAVGemeldet({SchluesselSpeicher, AlterNummer + i});
        // A missing reply or a code below 1 gives a blank row with "vor" hidden.
        if (!gemeldet || e.Fehlercode < 1) {
            name->clear();
            zeit->clear();
            vor->hide();
            continue;
        }
        const QString nameText = ZAVFehlertext(e.Fehlercode);
        // The text is refitted only when it changes, so an unchanged entry is not refitted on
        // every refresh.
        if (name->text() != nameText)
            ZAVTextEinpassen(name, nameText, name->height());
        vor->show();
        const QString zeitText = AlterText(e.Fehleralter);
        if (zeit->text() != zeitText)
            ZAVTextEinpassen(zeit, zeitText, zeit->height());
    }
}

void TFrameZAVFehlerspeicher::InnenAnordnen()
{
    const TKachelRaster r = AktuellesRaster();
    const int fh = r.Schrifthoehe(ZAVSchriftInfo.a, ZAVSchriftInfo.b);
    for (int i = 0; i < ZAVFehlerspeicherAnzahl; ++i) {
        const int n = i + 1;
        // The labels stack from 9 px below the tile top, each fh + 6 below the last. With fh 20
        // they sit at 9, 35 and 61.
        int y = 9;
        for (const QString& name : {QStringLiteral("LabelFehlerName%1"), QStringLiteral("LabelVor%1"),
                                    QStringLiteral("LabelFehlerZeit%1")}) {
            auto* l = PanelFehler[i]->findChild<QLabel*>(name.arg(n));
            if (!l)
                continue;
            l->setGeometry(0, y, r.Breite, fh);
            // The text is refitted at the new height, since a grid change can change fh.
            ZAVTextEinpassen(l, l->text(), fh);
            y += fh + 6;
        }
    }
}
