/*
 * The main window's shell. The constructor builds the fixed banner, the labels and the black host
 * panels, and starts the splash timer. Starten then reads or creates the settings file, lets each
 * registered device family start, picks the first page, builds the persistent frames and waits out
 * the splash. FormResize derives every geometry from the window size. Closing is a handshake:
 * FormCloseQuery asks the navigation frame, VerbindungenEnden lets families finish their links
 * asynchronously, and FormClose then saves the settings. The application-wide event filter blocks
 * input to this window while m_eingabenGesperrt is set.
 */
#include "app/Hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgWidget>
#include <QWindow>

#include <memory>

#include "app/Hinweis.h"
#include "app/Navigation.h"
#include "app/Splash.h"
#include "app/Texte.h"
#include "app/Texteingabe.h"
#include "link/GemeinsamerPort.h"

// Set by the constructor; the destructor clears it only while it still points at that instance.
THauptfenster* Hauptfenster = nullptr;
// Read only when the constructor sets the splash timer's interval, so a change takes effect for
// windows built afterwards.
int THauptfenster::SplashDauerMs = 500;

namespace {

// Windows colour numbers carry blue in the high byte.
QColor Plattformfarbe(quint32 bgr)
{
    // Example: 0x00FF8000 gives red 0x00 from the low byte, green 0x80 and blue 0xFF from the high
    // byte.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFrame* FarbPanel(QWidget* parent, const QColor& farbe)
{
    // The parent takes ownership. autoFillBackground makes the palette's Window colour actually
    // paint.
    auto* p = new QFrame(parent);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, farbe);
    p->setPalette(pal);
    return p;
}

} // namespace

const QColor THauptfenster::Akzentfarbe = Plattformfarbe(6684876);

THauptfenster::THauptfenster(QWidget* parent)
    : QWidget(parent)
    , ComPort(new GemeinsamerPort(this))
{
    Hauptfenster = this;
    setWindowTitle(QStringLiteral("Kelmor Tuvask Service Software"));
    setMinimumSize(800, 480);
    setMouseTracking(true);

    // Later ticks would change nothing, so one is enough.
    TimerSplash.setSingleShot(true);
    TimerSplash.setTimerType(Qt::PreciseTimer);
    TimerSplash.setInterval(SplashDauerMs);
    // The splash time counts from construction, not from Starten; Starten waits only for whatever
    // is left of it.
    connect(&TimerSplash, &QTimer::timeout, this, [this] { SplashAbgelaufen = true; });
    TimerSplash.start();

    // Configured here but never connected or started in this file.
    TimerDoppelklick.setInterval(300);
    TimerDoppelklick.setTimerType(Qt::PreciseTimer);
    TimerDoppelklick.setSingleShot(true);
    TimerMenu.setInterval(25);
    TimerMenu.setTimerType(Qt::PreciseTimer);
    TimerMenu.setSingleShot(true);
    // Single shot: each start yields one SeitenwechselFaellig 25 ms later. FormActivate starts it
    // only when it is not already running.
    connect(&TimerMenu, &QTimer::timeout, this, [this] { SeitenwechselFaellig(); });

    KomponentenErstellen();
    ShellSeitenRegistrieren();
}

void THauptfenster::FamilieRegistrieren(TGeraetefamilie* familie)
{
    m_familien.append(familie);
}

void THauptfenster::Starten()
{
    // With no primary screen, or one that is not 800×480, this does nothing.
    TouchpanelCursorParken();

    SplashAbgelaufen = false;
    FormSplash = new TFormSplash(this);
    FormSplash->show();

    LabelVersion->setText(VersionsText(KTS_VERSION_MAJOR, KTS_VERSION_MINOR, KTS_VERSION_PATCH,
                                       QFileInfo(QCoreApplication::applicationFilePath()).lastModified()));

    // EinstellungenPfad simply appends the file name, so the folder must end in a slash.
    EinstellungenOrdner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/Kelmor Tuvask Service Software/");
    EinstellungenDatei = QStringLiteral("Einstellungen.ini");

    Benutzerlevel = 0;
    ErsteAktivierung = true;

    QDir ordner(EinstellungenOrdner);
    // The file counts as present only if both the folder and the file exist. A missing file in an
    // existing folder gets defaults written, and the folder is created only when it is absent.
    const bool vorhanden = ordner.exists() && QFileInfo::exists(EinstellungenPfad());
    if (!vorhanden && !ordner.exists())
        QDir().mkpath(EinstellungenOrdner);
    // Captures vorhanden by value, so the retry below repeats the same choice of load or
    // write-defaults.
    const auto einstellungenHolen = [this, vorhanden] {
        if (vorhanden)
            EinstellungenLaden();
        else
            EinstellungenStandardSchreiben();
    };
    einstellungenHolen();
    SpracheBeimStartLaden();
    if (!EinstellungenFehler.isEmpty()) {
        // The failure was worded before the file's language was loaded; a second try words it in
        // that language (and finds out whether it still holds).
        EinstellungenFehler.clear();
        einstellungenHolen();
    }

    // A count from 0 to 3, which ErsteSeiteWaehlen uses to jump straight to the single module's
    // page.
    ModulAnzahl = int(QYNModulAktiv) + int(ZAVModulAktiv) + int(DWUModulAktiv);
    for (TGeraetefamilie* familie : m_familien)
        familie->Gestartet();
    AktuelleSeite = ErsteSeiteWaehlen(SpracheGewaehlt, ModulAnzahl, QYNModulAktiv, ZAVModulAktiv,
                                      DWUModulAktiv, LetzteAusfuehrung);

    // The persistent frames; they live as long as the main form.
    FrameNavigation = new TFrameNavigation(this);
    FrameNavigation->hide();
    FrameTexteingabe = new TFrameTexteingabe(this);
    FrameTexteingabe->hide();
    FrameHinweis = new TFrameHinweis(this);
    FrameHinweis->hide();

    if (FormSplash) {
        QEventLoop warten;
        connect(&TimerSplash, &QTimer::timeout, &warten, &QEventLoop::quit);
        // If the timer has already fired, the loop is skipped; otherwise it runs until the timeout
        // quits it.
        if (!SplashAbgelaufen)
            warten.exec();
        delete FormSplash;
        FormSplash = nullptr;
    }
    setEnabled(true);
    // The application-wide event filter goes in only now, after the splash is gone.
    FormCreate();
}

THauptfenster::~THauptfenster()
{
    // Removes the application-wide filter installed by FormCreate, so events no longer reach a
    // destroyed window.
    qApp->removeEventFilter(this);
    if (Hauptfenster == this)
        Hauptfenster = nullptr;
}

void THauptfenster::KomponentenErstellen()
{
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setAutoFillBackground(true);

    PanelBanner = FarbPanel(this, Qt::black);
    RSSVGImageTechnologie = new QSvgWidget(QStringLiteral(":/images/banner_technologie.svg"), PanelBanner);
    RSSVGImageWelding = new QSvgWidget(QStringLiteral(":/images/banner_welding.svg"), PanelBanner);
    Panel2 = FarbPanel(PanelBanner, Akzentfarbe);
    Panel3 = FarbPanel(PanelBanner, Akzentfarbe);
    Panel1 = FarbPanel(this, Akzentfarbe);
    Panel4 = FarbPanel(this, Akzentfarbe);

    ImageLogo = new QSvgWidget(QStringLiteral(":/images/logo.svg"), this);

    LabelMenu = new QLabel(this);
    LabelMenu->setAlignment(Qt::AlignCenter);
    QFont menuFont(QStringLiteral("Liberation Sans"));
    menuFont.setPixelSize(20);
    LabelMenu->setFont(menuFont);
    LabelMenu->setStyleSheet(QStringLiteral("color: white;"));

    QFont klein(QStringLiteral("DejaVu Sans"));
    klein.setPixelSize(11);
    LabelVersion = new QLabel(this);
    LabelVersion->setFont(klein);
    LabelVersion->setStyleSheet(QStringLiteral("color: white;"));
    LabelURL = new QLabel(QStringLiteral("Kelmor Tuvask Service Software"), this);
    QFont fett = klein;
    fett.setBold(true);
    LabelURL->setFont(fett);
    LabelURL->setStyleSheet(QStringLiteral("color: white;"));
    LabelURL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The same fixed height as the layout constant that FormResize uses to place both labels at
    // the bottom.
    LabelVersion->setFixedHeight(LabelURLHoehe);
    LabelURL->setFixedHeight(LabelURLHoehe);

    PanelNavigation = FarbPanel(this, Qt::black);
    PanelMain = FarbPanel(this, Qt::black);
    PanelJobfenster = FarbPanel(this, Qt::black);
    PanelJobfenster->hide();
    PanelHinweis = FarbPanel(this, Qt::black);
    PanelHinweis->hide();
    PanelTexteingabe = FarbPanel(this, Qt::black);
    PanelTexteingabe->hide();
    PanelMonitoring = FarbPanel(this, Qt::black);
    PanelMonitoring->hide();

    // Pictures pass the pointer on, so moving over the banner clears the hover highlight.
    for (QWidget* w : {static_cast<QWidget*>(RSSVGImageTechnologie), static_cast<QWidget*>(RSSVGImageWelding),
                       static_cast<QWidget*>(ImageLogo), static_cast<QWidget*>(LabelVersion),
                       static_cast<QWidget*>(LabelURL), static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel3)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Tracking delivers moves with no button pressed, so mouseMoveEvent can clear the hover
    // highlight.
    for (QWidget* w : {static_cast<QWidget*>(PanelBanner), static_cast<QWidget*>(PanelMain),
                       static_cast<QWidget*>(PanelNavigation), static_cast<QWidget*>(LabelMenu)})
        w->setMouseTracking(true);
    resize(800, 480);
    // Lays out at once rather than waiting for a resize event.
    FormResize();
}

QString THauptfenster::VersionsText(int major, int minor, int patch, const QDateTime& dateiZeit)
{
    // With an invalid time only "v1.4.2" is returned. Otherwise the file's UTC date is appended as
    // day.month.year, without zero padding.
    QString text = QStringLiteral("v%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (dateiZeit.isValid()) {
        const QDate d = dateiZeit.toUTC().date();
        text += QStringLiteral(" - %1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
    }
    return text;
}

int THauptfenster::ErsteSeiteWaehlen(bool spracheGewaehlt, int modulAnzahl, bool qyn, bool zav, bool dwu,
                                     int letzteAusfuehrung)
{
    // Page 1 until a language is chosen, whatever the modules are.
    if (!spracheGewaehlt)
        return 1;
    // With exactly one module its page wins. If that one flag is not among the three, it falls
    // through to the switch. Example: two modules with letzteAusfuehrung 3 give 62; any other
    // value gives 0.
    if (modulAnzahl == 1) {
        if (qyn)
            return 5;
        if (zav)
            return 33;
        if (dwu)
            return 62;
    }
    switch (letzteAusfuehrung) {
    case 1: return 5;
    case 2: return 33;
    case 3: return 62;
    default: return 0;
    }
}

void THauptfenster::FormCreate()
{
    qApp->installEventFilter(this);
    VerlaufTiefe = 0;
    // Resets the history so that depth 0 holds page 0.
    Navigationsverlauf[0] = 0;
}

void THauptfenster::FormActivate()
{
    // Called on every show and every activation; only the first call does the work.
    if (!ErsteAktivierung)
        return;
    BenutzerlevelSetzen(0);
    for (TGeraetefamilie* familie : m_familien)
        familie->BeiErsterAktivierung();
    // Moves the frames built in Starten into their host panels and sizes them. FormResize keeps
    // them filling those panels later on.
    FrameNavigation->setParent(PanelNavigation);
    FrameNavigation->setGeometry(PanelNavigation->rect());
    FrameNavigation->show();
    if (!TimerMenu.isActive())
        TimerMenu.start();
    PanelHinweis->hide();
    FrameTexteingabe->setParent(PanelTexteingabe);
    FrameTexteingabe->setGeometry(PanelTexteingabe->rect());
    FrameTexteingabe->show();
    raise();
    activateWindow();
    ErsteAktivierung = false;

    if (!EinstellungenFehler.isEmpty()) {
        // Shown once the first page is up, so the page change does not close it.
        QTimer::singleShot(100, this, [this] {
            Hinweisfrage = 0;
            HinweisAnzeigen(EinstellungenFehler, true, false, false, false);
        });
    }
}

void THauptfenster::FormResize()
{
    const int cw = width();
    const int ch = height();

    PanelBanner->setGeometry(0, 0, cw, 65);
    Panel2->setGeometry(0, 65 - 6, cw, 6);
    Panel3->setGeometry(0, 0, 6, 65 - 6);
    RSSVGImageTechnologie->setGeometry(16, 8, 260, 44);
    RSSVGImageWelding->setGeometry(290, 14, 180, 34);
    Panel4->setGeometry(cw - 6, 0, 6, 6);
    ImageLogo->setGeometry(cw - 224 - 12, 4, 224, 50);
    LabelMenu->setGeometry(0, LabelMenuTop, cw, LabelMenuHoehe);
    LabelVersion->setGeometry(8, ch - LabelURLHoehe - 2, cw / 2 - 8, LabelURLHoehe);
    LabelURL->setGeometry(cw / 2, ch - LabelURLHoehe - 2, cw / 2 - 14, LabelURLHoehe);
    Panel1->setGeometry(cw - 6, ch - 6, 6, 6);

    // At 800×480 this gives q=205, main width 428, navigation width 211, height
    // 480−9−67−25−14=365, left 77 and top 95, so the navigation panel starts at x=511.
    const int q = (cw - 184) / 3;
    const int mainBreite = 2 * q + 18;
    const int navBreite = q + 6;
    const int hoehe = ch - 9 - LabelMenuTop - LabelMenuHoehe - LabelURLHoehe;
    const int links = (cw - 6 - mainBreite - navBreite) / 2;
    const int oben = LabelMenuTop + LabelMenuHoehe + 3;
    PanelMain->setGeometry(links, oben, mainBreite, hoehe);
    PanelNavigation->setGeometry(links + mainBreite + 6, oben, navBreite, hoehe);

    // Starts 5 px below the banner's bottom accent strip (59+6+5=70 at any size). Its height, 410
    // at 480, reaches the window's bottom edge.
    const int hinweisOben = Panel2->y() + Panel2->height() + 5;
    const int hinweisHoehe = ch - 5 - Panel2->y() - Panel2->height();
    // While the monitoring panel is visible, the notice panel covers the whole window instead, so
    // it can sit over monitoring.
    PanelHinweis->setGeometry(PanelMonitoring->isHidden() ? QRect(0, hinweisOben, cw, hinweisHoehe) : rect());
    PanelTexteingabe->setGeometry(0, hinweisOben, cw, hinweisHoehe);
    PanelMonitoring->setGeometry(0, 0, cw, ch);

    // Frames fill their host panels.
    for (QWidget* host : {PanelMain, PanelNavigation, PanelHinweis, PanelTexteingabe, PanelMonitoring,
                          PanelJobfenster})
        for (QObject* o : host->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWidgetType())
                w->setGeometry(host->rect());
}

void THauptfenster::TouchpanelCursorParken()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize groesse = screen->geometry().size();
    if (groesse.width() == 800 && groesse.height() == 480) {
        // Parks the pointer on the top-right pixel of the touch panel. "-" is passed as the hover
        // name instead of the empty text that mouse moves use.
        QCursor::setPos(screen, groesse.width() - 1, 0);
        HoverAufheben(QStringLiteral("-"));
    }
}

bool THauptfenster::FormCloseQuery()
{
    // Quitting is allowed only when the navigation frame approves. Otherwise a notice explains
    // why, and the close is refused.
    if (FrameNavigation && FrameNavigation->BeendenFreigegeben())
        return true;
    Hinweisfrage = 0;
    HinweisAnzeigen(Texte("LabelSoftwareDarfNichtBeendetWerden"), true, false, false, false);
    return false;
}

void THauptfenster::FormClose()
{
    for (TGeraetefamilie* familie : m_familien)
        familie->ProgrammEnde(familie->Geraetenummer() == AktivesGeraet);
    EinstellungenSpeichern();
    if (!EinstellungenFehler.isEmpty()) {
        // The window is going away, so the notice panel can no longer carry this message; its own
        // window stands where every notice stands, below the banner, which stays in view.
        PanelMonitoring->hide();
        const int oben = Panel2->y() + Panel2->height() + 5;
        // Shown in its own dialog window, placed over the area below the banner.
        HinweisDialogZeigen(this, EinstellungenFehler, QRect(0, oben, width(), height() - oben));
    }
}

void THauptfenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FormResize();
}

void THauptfenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormActivate();
}

void THauptfenster::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool THauptfenster::VerbindungenEnden(std::function<void()> weiter)
{
    // One count per family still ending, and one for this loop until it is through.
    auto offen = std::make_shared<int>(1);
    auto eine = [this, offen, weiter = std::move(weiter)] {
        if (--*offen == 0)
            QMetaObject::invokeMethod(this, weiter, Qt::QueuedConnection);
    };
    bool wartet = false;
    for (TGeraetefamilie* familie : m_familien) {
        ++*offen;
        if (familie->VerbindungEndetNoch(eine))
            wartet = true;
        else
            --*offen;
    }
    if (!wartet)
        return false;
    eine();
    return true;
}

void THauptfenster::closeEvent(QCloseEvent* e)
{
    // While families are still ending, any further close is ignored.
    if (m_schliessenWartet) {
        e->ignore();
        return;
    }
    if (!Geschlossen && !FormCloseQuery()) {
        e->ignore();
        return;
    }
    if (!Geschlossen) {
        // A device that must still hear its log-out ends its link first; the window closes then.
        if (VerbindungenEnden([this] {
                m_schliessenWartet = false;
                // Re-enters closeEvent. The query runs again, and families that no longer wait let
                // it reach FormClose.
                close();
            })) {
            m_schliessenWartet = true;
            EingabenSperren();
            e->ignore();
            return;
        }
        // Set before FormClose, so a later close event skips the query and FormClose and is simply
        // accepted.
        Geschlossen = true;
        FormClose();
    }
    e->accept();
}

void THauptfenster::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return, Enter and Escape are passed on as the character codes 13 and 27. Every other key
        // goes to the base class.
        FormKeyPress(13);
        return;
    case Qt::Key_Escape:
        FormKeyPress(27);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void THauptfenster::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    HoverAufheben(QString());
}

void THauptfenster::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    HoverAufheben(QString());
}

namespace {

bool IstEingabe(QEvent::Type t)
{
    switch (t) {
    // Mouse moves, enter and leave are not listed, so hover handling still works while input is
    // blocked.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// The window itself, its native window or a widget in it.
bool GehoertZuFenster(const QObject* o, const QWidget* fenster)
{
    // A widget belongs to the window when its top-level window is this one. A non-widget matches
    // only when it is this window's own native window.
    if (o->isWidgetType())
        return static_cast<const QWidget*>(o)->window() == fenster;
    return o->isWindowType() && o == fenster->windowHandle();
}

} // namespace

bool THauptfenster::eventFilter(QObject* watched, QEvent* e)
{
    // Once quitting or a language restart is confirmed, nothing more may act on this window.
    // Other windows still take input: the message of a failed settings write at close (a window
    // of its own) needs its OK, and a second main form is not this one.
    if (IstEingabe(e->type()) && m_eingabenGesperrt && GehoertZuFenster(watched, this))
        return true;
    // Application-wide hook: a left-button release anywhere parks the pointer on the touch panel.
    if (e->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton)
            QTimer::singleShot(0, this, [this] { TouchpanelCursorParken(); });
    }
    return QWidget::eventFilter(watched, e);
}
