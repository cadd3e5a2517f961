#include "zav/pages/ZAV_Fehler.h"

#include <QCoreApplication>

#include "app/Hauptfenster.h"
#include "zav/ZAVTeil.h"

QPointer<TFrameZAVFehler> FrameZAVFehler;

namespace {

// The replies behind the lamps: the status word's active classes and the relay mask.
constexpr ZAVWertschluessel SchluesselStatus{ZAVWort::Sys};
constexpr ZAVWertschluessel SchluesselRelaismaske{ZAVWort::Rmerr};

} // namespace

const QString TZAVFehlerklassenSeite::RSSVGDocumentRot = QStringLiteral(":/icons/zav/led_rot.svg");
const QString TZAVFehlerklassenSeite::RSSVGDocumentGruen = QStringLiteral(":/icons/zav/led_gruen.svg");
const QString TZAVFehlerklassenSeite::RSSVGDocumentGrau = QStringLiteral(":/icons/zav/led_grau.svg");

QString ZAVFehlerklassenBeschriftung(int klasse)
{
    static const char* const texte[ZAVFehlerklassenAnzahl] = {
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Min. Eing.druck"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Max. Eing.druck"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Gegendruck"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Leckage"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Sensorik"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Unterspannung"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Überspannung"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Parameter"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Kalibrierung"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Temperatur"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Flusslimit"),
        QT_TRANSLATE_NOOP("TFrameZAVFehler", "Messshunt"),
    };
    if (klasse < 0 || klasse >= ZAVFehlerklassenAnzahl)
        return QString();
    return QCoreApplication::translate("TFrameZAVFehler", texte[klasse]);
}

TZAVFehlerklassenSeite::TZAVFehlerklassenSeite(THauptfenster* owner, const QString& hoverName, const QString& name,
                                               int befehlBasis)
    : TZAVSeite(owner, hoverName)
{
    setObjectName(name);
    // Lamps (hover index 0, no command): a move over them clears the other pages' highlight and lights nothing.
    const bool tippbar = befehlBasis >= 0;
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        PanelKlasse[i] = SymbolKachel(QString::fromLatin1(ZAVFehlerklassenNamen[i]), ZAVFehlerklassenBeschriftung(i),
                                      RSSVGDocumentGrau, tippbar ? i + 2 : 0,
                                      tippbar ? befehlBasis + i : int(TKachel::KeinBefehl),
                                      ZAVFehlerklassenSpalte(i), ZAVFehlerklassenZeile(i));
    PanelGegendruck = PanelKlasse[ZAVFehlerGegendruck];

    Timer1.setInterval(50);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();

    // Asked once here: the layout never talks to the regulator.
    m_ohneGegendruck = ZAVSeiteFirmwareMindestens(1, 9, 0);
    // The cell of the class this firmware no longer has is an empty cell like any other, not a gap.
    if (m_ohneGegendruck)
        PanelGegendruckLeer = Fueller(QStringLiteral("PanelGegendruckLeer"),
                                      ZAVFehlerklassenSpalte(ZAVFehlerGegendruck),
                                      ZAVFehlerklassenZeile(ZAVFehlerGegendruck));
}

void TZAVFehlerklassenSeite::InnenAnordnen()
{
    if (m_ohneGegendruck)
        PanelGegendruck->hide();
}

TFrameZAVFehler::TFrameZAVFehler(THauptfenster* owner)
    : TZAVFehlerklassenSeite(owner, QStringLiteral("ZAVFehler"), QStringLiteral("FrameZAVFehler"), -1)
{
    FehlerAnzeigen();
    KachelnFertig();
}

void TFrameZAVFehler::FehlerAnzeigen()
{
    if (!ZAVTeil)
        return;
    // Green would claim "no error": before the status word the lamps are dark.
    const bool gemeldet = ZAVGemeldet(SchluesselStatus);
    for (int i = 0; i < ZAVFehlerklassenAnzahl; ++i)
        PanelKlasse[i]->SymbolSetzen(!gemeldet                    ? QString()
                                     : ZAVTeil->ZAVFehlerflags[i] ? RSSVGDocumentRot
                                                                  : RSSVGDocumentGruen);
}

bool ZAVFehlerStatusGemeldet()
{
    return ZAVGemeldet(SchluesselStatus);
}

bool ZAVRelaismaskeGemeldet()
{
    return ZAVGemeldet(SchluesselRelaismaske);
}
