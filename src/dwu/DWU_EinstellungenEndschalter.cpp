/*
 * Builds the limit-switch options page and later sets each option tile's icon to a tick, a cross
 * or nothing from the station's reported options. The eight option tiles fill rows 0 and 1, four
 * fillers fill row 2. Option maps an option number to its tile; DWUOptionenAnzeigen walks numbers
 * 1 to 8 through it and is run again when the station's values are forgotten.
 */
#include "dwu/DWU_EinstellungenEndschalter.h"

#include "app/Hauptfenster.h"
#include "dwu/DWUTeil.h"

QPointer<TFrameDWUEinstellungenEndschalter> FrameDWUEinstellungenEndschalter;

const QString TFrameDWUEinstellungenEndschalter::RSSVGDocumentJa = QStringLiteral(":/icons/ja.svg");
const QString TFrameDWUEinstellungenEndschalter::RSSVGDocumentNein = QStringLiteral(":/icons/nein.svg");

TFrameDWUEinstellungenEndschalter::TFrameDWUEinstellungenEndschalter(THauptfenster* owner)
    : TSeitenFrame(owner, QStringLiteral("DWUEinstellungenEndschalter"))
{
    setObjectName(QStringLiteral("FrameDWUEinstellungenEndschalter"));
    // Icons stay empty until the first option reply.
    PanelHubUnten = KachelHinzufuegen(QStringLiteral("HubUnten"), tr("Hub Unten"), QString(), 2, 238);
    PanelSpannenOffen = KachelHinzufuegen(QStringLiteral("SpannenOffen"), tr("Spannen Offen"), QString(), 3, 239);
    PanelSpannenZu = KachelHinzufuegen(QStringLiteral("SpannenZu"), tr("Spannen Zu"), QString(), 4, 240);
    PanelHubOben = KachelHinzufuegen(QStringLiteral("HubOben"), tr("Hub Oben"), QString(), 5, 241);
    PanelDrehkontrolle = KachelHinzufuegen(QStringLiteral("Drehkontrolle"), tr("Drehkontrolle"), QString(), 6, 242);
    PanelDAVStart = KachelHinzufuegen(QStringLiteral("DAVStart"), tr("DAV Start"), QString(), 7, 243);
    PanelDAVZu = KachelHinzufuegen(QStringLiteral("DAVZu"), tr("DAV Zu"), QString(), 8, 244);
    PanelDAVOffen = KachelHinzufuegen(QStringLiteral("DAVOffen"), tr("DAV Offen"), QString(), 9, 245);
    // Numbers 1 to 4 fill row 0 left to right and 5 to 8 fill row 1, for example k=5 gives column
    // 0 row 1.
    for (int k = 1; k <= 8; ++k)
        RasterZelleSetzen(Option(k), (k - 1) % 4, (k - 1) / 4);
    const char* const fueller[] = {"Panel21", "Panel26", "Panel31", "Panel36"};
    for (int i = 0; i < 4; ++i)
        RasterZelleSetzen(PlatzhalterHinzufuegen(QLatin1String(fueller[i])), i, 2);
    KachelnFertig();
}

// Returns null for any number outside 1 to 8; the callers here pass only 1 to 8 and use the result
// without a check.
TKachel* TFrameDWUEinstellungenEndschalter::Option(int nummer) const
{
    switch (nummer) {
    case 1: return PanelHubUnten;
    case 2: return PanelSpannenOffen;
    case 3: return PanelSpannenZu;
    case 4: return PanelHubOben;
    case 5: return PanelDrehkontrolle;
    case 6: return PanelDAVStart;
    case 7: return PanelDAVZu;
    case 8: return PanelDAVOffen;
    default: return nullptr;
    }
}

void TFrameDWUEinstellungenEndschalter::DWUOptionenAnzeigen()
{
    // Without a station part the icons are left as they were.
    if (!DWUTeil)
        return;
    // An option not read on this link shows neither tick nor cross.
    for (int k = 1; k <= 8; ++k)
        Option(k)->SymbolSetzen(!DWUWertBekannt(DWUOptionWert(k)) ? QString()
                                : DWUTeil->DWUOption(k)             ? RSSVGDocumentJa
                                                                    : RSSVGDocumentNein);
}
