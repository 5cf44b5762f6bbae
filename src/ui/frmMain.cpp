// The main window: its status strip and map grid, the screen operations the
// game calls, and the routing of key presses and the mouse pointer.
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "engine/engine.h"
#include "session/statedump.h"
#include "access/announcer.h"
#include "ui/frmHighScore.h"
#include "ui/frmHelp.h"
#include "ui/frmMsgBox.h"
#include "host/keyinput.h"
#include "host/language.h"
#include "widgets/mapgrid.h"
#include "widgets/progbar.h"
#include "widgets/soundplayer.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowstate.h"

namespace {

const QColor kStripGrey(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

constexpr int kStripHeightTw = 1095;
constexpr int kGridTopTw = 1065;
// The grid's first size, before SetGrid runs at the first game.
constexpr int kFirstGridWidthTw = 11976;
constexpr int kFirstGridHeightTw = 6986;
// The part of SetSize's window height that stands for the frame, the title
// bar and the menu bar; here the menu bar is added by the window itself.
constexpr int kWindowMarginTw = 610;

// A filled round light without border (the power-up status lights).
class ShapeLight : public QWidget {
public:
    explicit ShapeLight(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QRectF(rect()));
    }
};

} // namespace

frmMain::frmMain(std::unique_ptr<SoundOutput> sound, QWidget* parent)
    : QMainWindow(parent), m_mmcSound(std::move(sound))
{
    if (!m_mmcSound) m_mmcSound = std::make_unique<Mpg123SoundPlayer>();
    m_endAction = [] { QCoreApplication::exit(0); };

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ombrix"));

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("frmMainClient"));
    m_central->setAutoFillBackground(true);
    QPalette pal = m_central->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_central->setPalette(pal);
    setCentralWidget(m_central);

    BuildStatusStrip();

    m_grdMap = new MapGrid(m_central);
    m_grdMap->setObjectName(QStringLiteral("grdMap"));
    m_gridTw = QRectF(0, kGridTopTw, kFirstGridWidthTw, kFirstGridHeightTw);
    m_grdMap->setGeometry(ScaledTwipsRect(m_gridTw, 1.0));
    m_grdMap->raise();

    BuildMenus();

    // F11 switches full screen on and off. It belongs to the window, not to
    // a menu, and as a shortcut it never reaches the game as a key.
    m_actFullScreen = new QAction(this);
    m_actFullScreen->setObjectName(QStringLiteral("actFullScreen"));
    m_actFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    m_actFullScreen->setShortcutContext(Qt::WindowShortcut);
    connect(m_actFullScreen, &QAction::triggered, this, [this] { ToggleFullScreen(); });
    addAction(m_actFullScreen);

    m_state = new WindowStateKeeper(this, [this] { return AvailableArea(); }, [this] { return FrameMargins(); });
    // The map as a screen reader reads it, the turn spoken, the look keys.
    m_announcer = new Announcer(this, m_grdMap);

    // The window's first size, before SetSize runs at the first game.
    ApplyWindowSize(11976, 8691, 11976);

    // Every key press and mouse move of this window passes here first.
    qApp->installEventFilter(this);
    m_lblDiff->installEventFilter(this);
    m_lblDiffT->installEventFilter(this);

    InstallView(this);
    InstallStateDump();
}

frmMain::~frmMain()
{
    qApp->removeEventFilter(this);
    QObject::disconnect(m_focusWatch);
    InstallView(nullptr);
}

QLabel* frmMain::MakeLabel(const char* name, int left, int top, int width, int height,
                           const char* text, bool bold, Qt::Alignment align, const QString& tooltip)
{
    // The design's English text, and the text in the player's language.
    const QString shown = tr(text);
    auto* l = new QLabel(shown, m_pctInfoBar);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("designText", QString::fromUtf8(text));
    l->setProperty("shownText", shown);
    Place(l, QRectF(left, top, width, height));
    l->setFont(UiFont(bold));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(AlignForDirection(align | Qt::AlignTop, layoutDirection()));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kStripGrey);
    pal.setColor(QPalette::WindowText, kBlack);
    l->setPalette(pal);
    if (!tooltip.isEmpty()) l->setToolTip(tooltip);
    m_labels.insert(l->objectName(), l);
    return l;
}

void frmMain::BuildStatusStrip()
{
    m_pctInfoBar = new QWidget(m_central);
    m_pctInfoBar->setObjectName(QStringLiteral("pctInfoBar"));
    m_pctInfoBar->setAutoFillBackground(true);
    QPalette pal = m_pctInfoBar->palette();
    pal.setColor(QPalette::Window, kStripGrey);
    m_pctInfoBar->setPalette(pal);
    // The grey band spans the window's whole width; its controls are
    // placed by the layout.
    m_pctInfoBar->setGeometry(TwipsRect(0, 0, 11976, kStripHeightTw));

    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;
    const QString sitesTip = tr("Number of sites already hit");
    const QString reconTip = tr("Number of remaining reconnects");
    const QString diffTip = tr("Current game difficulty (right click to advance)");
    const QString highTip = tr("The all time high score for the current difficulty level");
    const QString scoreTip = tr("The current game score");
    const QString virusTip = tr("Number of viruses currently on the game map");

    QLabel* sitesT = MakeLabel("lbSitesHitT", 225, 120, 1110, 255, QT_TR_NOOP("Sites Hit:"), false, right, sitesTip);
    MakeLabel("lblSitesHit", 1440, 120, 525, 255, "9999", true, left, sitesTip);
    QLabel* reconT = MakeLabel("lblReconnectsT", 225, 420, 1110, 255, QT_TR_NOOP("Reconnects:"), false, right, reconTip);
    MakeLabel("lblReconnects", 1440, 420, 525, 255, "9999", true, left, reconTip);
    m_lblDiffT = MakeLabel("lblDiffT", 225, 720, 1110, 255, QT_TR_NOOP("Difficulty:"), false, right, diffTip);
    m_lblDiff = MakeLabel("lblDiff", 1440, 720, 1245, 255, QT_TR_NOOP("Normal"), true, left, diffTip);
    // A translated caption of the left column may be longer than its
    // English design: it may take the strip's margin to its left, its right
    // edge staying where the design has it. English keeps its design place.
    const std::pair<QLabel*, const char*> leftCaptions[] = {
        {sitesT, "Sites Hit:"}, {reconT, "Reconnects:"}, {m_lblDiffT, "Difficulty:"}};
    for (const auto& [caption, source] : leftCaptions) {
        if (caption->text() == QLatin1String(source)) continue;
        for (Placed& p : m_placed) {
            if (p.widget != caption) continue;
            caption->setProperty("designWidthTw", p.twips.width());
            p.twips.setLeft(0);
            caption->setGeometry(ScaledTwipsRect(p.twips, m_scale));
        }
    }
    MakeLabel("lblNetLagT", 6825, 195, 795, 270, QT_TR_NOOP("Net Lag:"), false, right,
              tr("Current net lag value (duration and status)"));
    MakeLabel("lblNetLag", 7725, 180, 300, 270, "0", true, Qt::AlignHCenter,
              tr("Current net lag duration (in turns)"));
    MakeLabel("lblHighScoreT", 8040, 120, 1395, 255, QT_TR_NOOP("High Score:"), true, right, highTip);
    MakeLabel("lblHighScore", 9540, 120, 1305, 255, "999,999,999", true, left, highTip);
    QLabel* scoreT = MakeLabel("lblScoreT", 8040, 420, 1395, 255, QT_TR_NOOP("Score:"), true, right, scoreTip);
    QLabel* score = MakeLabel("lblScore", 9540, 420, 1305, 255, "999,999,999", true, left, scoreTip);
    for (QLabel* l : {scoreT, score}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kBlue);
        l->setPalette(p);
    }
    MakeLabel("lblVirusT", 8040, 720, 1395, 255, QT_TR_NOOP("Viruses:"), false, right, virusTip);
    MakeLabel("lblVirus", 9540, 720, 525, 255, "9999", true, left, virusTip);

    m_pbrNetLag = new ProgBar(m_pctInfoBar);
    m_pbrNetLag->setObjectName(QStringLiteral("pbrNetLag"));
    Place(m_pbrNetLag, QRectF(6825, 540, 1200, 330));
    m_pbrNetLag->setToolTip(tr("Current net lag status"));
    // As stored with the window's design.
    m_pbrNetLag->SetBackColor(kStripGrey);
    m_pbrNetLag->SetBarColor(kBlue);

    // The power-up status group, in the middle of the strip. Nothing shows
    // it: the power-ups have no effect on play.
    struct PowerUp {
        const char* label;
        const char* shape;
        const char* caption;
        int left, top, width, shapeLeft;
    };
    const PowerUp powerUps[] = {
        {"lblRebootT", "shpReboot", QT_TR_NOOP("Reboot"), 2760, 120, 1620, 4440},
        {"lblBackupT", "shpBackup", QT_TR_NOOP("Backup / Restore"), 2760, 420, 1620, 4440},
        {"lblAntiVirusT", "shpAntiVirus", QT_TR_NOOP("Anti-Virus Software"), 2760, 720, 1620, 4440},
        {"lblSoftUpgradeT", "shpSoftUpgrade", QT_TR_NOOP("Software Upgrade"), 4680, 120, 1740, 6480},
        {"lblDedLine", "shpDedLine", QT_TR_NOOP("Dedicated Line"), 4680, 420, 1740, 6480},
    };
    for (const PowerUp& pu : powerUps) {
        const QString caption = tr(pu.caption);
        QLabel* l = MakeLabel(pu.label, pu.left, pu.top, pu.width, 255, pu.caption, false, right,
                              tr("%1 power-up status").arg(caption));
        l->setProperty("powerUp", true);
        l->hide();
        auto* shape = new ShapeLight(m_pctInfoBar);
        shape->setObjectName(QString::fromLatin1(pu.shape));
        Place(shape, QRectF(pu.shapeLeft, pu.top + 30, 195, 195));
        shape->hide();
    }
    QLabel* timerT = MakeLabel("lblPUTimerT", 4680, 720, 1380, 255, QT_TR_NOOP("Download Time:"), false,
                               right, {});
    QLabel* timer = MakeLabel("lblPUTimer", 6120, 720, 525, 255, "0", true, left,
                              tr("Remaining power-up download time (in turns)"));
    for (QLabel* l : {timerT, timer}) {
        l->setProperty("powerUp", true);
        l->hide();
    }

    FitStripFont();
}

QList<FitText> frmMain::StripFitTexts(double scale) const
{
    // The design texts, and the widest values they stand for, must fit
    // their places at the scale.
    QList<FitText> texts;
    for (const Placed& p : m_placed) {
        auto* l = qobject_cast<QLabel*>(p.widget);
        if (!l || l->property("powerUp").toBool()) continue;  // the power-up group never shows
        const int width = ScaledTwipsRect(p.twips, scale).width();
        // The strip's size is the English design's, whatever the language;
        // a translated text has to fit at it too.
        const QVariant designWidthTw = l->property("designWidthTw");
        const int designWidth = designWidthTw.isValid()
                                    ? ScaledTwipsRect(QRectF(p.twips.topLeft(), QSizeF(designWidthTw.toDouble(),
                                                                                        p.twips.height())),
                                                      scale)
                                          .width()
                                    : width;
        texts.append({l->property("designText").toString(), l->font().bold(), designWidth});
        texts.append({l->property("shownText").toString(), l->font().bold(), width});
        // The difficulty label shows each of the four names in turn.
        if (l == m_lblDiff) {
            for (int16_t d = kDiffEasy; d <= kDiffNightmare; ++d) {
                texts.append({DiffName(d), true, width});
                texts.append({ShownDiffName(DiffName(d)), true, width});
            }
        }
    }
    return texts;
}

void frmMain::FitStripFont()
{
    // Measured first at the system font's size, whose regular face is
    // loaded for the menus anyway.
    m_baseFontSize = FittedPointSize(StripFitTexts(1.0), 9.75, QGuiApplication::font().pointSizeF());
    m_fontScale = 1.0;
    for (QLabel* l : std::as_const(m_labels)) l->setFont(UiFont(l->font().bold(), m_baseFontSize));
}

void frmMain::ScaleStripFont(double scale)
{
    // The size of the design in proportion; only where the font's hinting
    // runs a text wider than its scaled place is it set a little smaller.
    const qreal size =
        scale == 1.0 ? m_baseFontSize : FittedPointSize(StripFitTexts(scale), m_baseFontSize * scale);
    m_fontScale = scale;
    for (QLabel* l : std::as_const(m_labels)) l->setFont(UiFont(l->font().bold(), size));
}

void frmMain::Place(QWidget* w, const QRectF& twips)
{
    m_placed.append({w, twips});
    w->setGeometry(ScaledTwipsRect(twips, m_scale));
}

void frmMain::LayOutContent()
{
    if (m_designClient.isEmpty()) return;
    const QSize client = m_central->size();
    // One factor for the strip and the map: the largest at which the whole
    // design fits the client area; below 1 only on a screen too small for
    // the design, and never below the size at which the text is readable.
    const double scale = std::max(kMinDisplayScale, std::min(double(client.width()) / m_designClient.width(),
                                                             double(client.height()) / m_designClient.height()));
    m_scale = scale;

    // The content in the middle across; the grey band across the whole
    // width at the top, under the menu bar, and the map right under it.
    const int contentWidth = int(std::lround(m_designClient.width() * scale));
    const int contentHeight = int(std::lround(m_designClient.height() * scale));
    const int left = std::max(0, (client.width() - contentWidth) / 2);

    m_pctInfoBar->setGeometry(0, 0, client.width(),
                              ScaledTwipsRect(QRectF(0, 0, 0, kStripHeightTw), scale).height());
    // Right to left the strip is mirrored across its width; the map is not.
    for (const Placed& p : std::as_const(m_placed))
        p.widget->setGeometry(ForDirection(ScaledTwipsRect(p.twips, scale).translated(left, 0),
                                           m_pctInfoBar->width(), layoutDirection()));

    // The grid's 11976 twips are 798.4 pixels: rounded at a scale they may
    // pass the content's edge by a pixel, which is cut off.
    m_grdMap->SetScale(scale);
    const QRect grid =
        ScaledTwipsRect(m_gridTw, scale).intersected(QRect(0, 0, contentWidth, contentHeight));
    m_grdMap->setGeometry(grid.translated(left, 0));
    m_pbrNetLag->SetBorderScale(scale);

    if (scale != m_fontScale) ScaleStripFont(scale);
}

void frmMain::UpdateMinimumSize()
{
    // The client area as SetSize sizes it, which holds the whole grid; on
    // a screen too small for it, the largest that fits the screen.
    m_minScale = FittingScale(m_designClient, AvailableArea(), menuBar()->sizeHint().height(), FrameMargins());
    m_central->setMinimumSize(QSize(int(std::lround(m_designClient.width() * m_minScale)),
                                    int(std::lround(m_designClient.height() * m_minScale))));
    LayOutContent();
}

QRect frmMain::AvailableArea() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return UsableArea(s);
}

QMargins frmMain::FrameMargins() const
{
    if (const QWindow* w = windowHandle(); w && w->isVisible()) {
        const QMargins m = w->frameMargins();
        if (!m.isNull()) return m;
    }
    // Not framed yet: a title bar a little higher than a line of text and
    // a thin border, as the common window managers draw them. Measured in
    // the application's font, which the menus have loaded already.
    const int title = QFontMetrics(QGuiApplication::font()).height() + 10;
    return QMargins(4, title, 4, 4);
}

QLabel* frmMain::StatusLabelWidget(StatusLabel label) const
{
    switch (label) {
    case StatusLabel::SitesHit: return m_labels.value(QStringLiteral("lblSitesHit"));
    case StatusLabel::Reconnects: return m_labels.value(QStringLiteral("lblReconnects"));
    case StatusLabel::Diff: return m_labels.value(QStringLiteral("lblDiff"));
    case StatusLabel::NetLag: return m_labels.value(QStringLiteral("lblNetLag"));
    case StatusLabel::HighScore: return m_labels.value(QStringLiteral("lblHighScore"));
    case StatusLabel::Score: return m_labels.value(QStringLiteral("lblScore"));
    case StatusLabel::Virus: return m_labels.value(QStringLiteral("lblVirus"));
    }
    return nullptr;
}

void frmMain::SetNetLagVisible(bool bVisible)
{
    m_labels.value(QStringLiteral("lblNetLag"))->setVisible(bVisible);
    m_labels.value(QStringLiteral("lblNetLagT"))->setVisible(bVisible);
    m_pbrNetLag->setVisible(bVisible);
}

// ---- The map view ----

void frmMain::SelectCell(Coord ctPos)
{
    m_grdMap->SetCol(ctPos.nX);
    m_grdMap->SetRow(ctPos.nY);
}

void frmMain::SetCellPicture(CellPic pic)
{
    m_grdMap->SetCellPicture(pic);
}

void frmMain::Repaint()
{
    // At once, so that everything drawn so far is on the screen before a
    // pause.
    repaint();
}

void frmMain::SetLabelText(StatusLabel label, const QString& text)
{
    // The difficulty comes as its English name; it shows in the player's
    // language.
    if (QLabel* l = StatusLabelWidget(label)) l->setText(label == StatusLabel::Diff ? ShownDiffName(text) : text);
}

void frmMain::SetLabelForeColor(StatusLabel label, const QColor& color)
{
    QLabel* l = StatusLabelWidget(label);
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText,
                 color.isValid() ? color : QApplication::palette().color(QPalette::ButtonText));
    l->setPalette(pal);
    Announcer::DescribeLook(l);
}

void frmMain::SetLabelBackColor(StatusLabel label, const QColor& color)
{
    QLabel* l = StatusLabelWidget(label);
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, color.isValid() ? color : kStripGrey);
    l->setPalette(pal);
    Announcer::DescribeLook(l);
}

ProgBarModel& frmMain::NetLagBar()
{
    return *m_pbrNetLag;
}

void frmMain::ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw)
{
    // SetSize gives the window's smallest size; a window the player made
    // larger keeps its size. The strip's grey band spans the window's
    // width whatever its design width.
    Q_UNUSED(stripWidthTw);
    m_windowWidthTw = widthTw;
    // The client area under the menu bar; it holds the whole grid.
    const QRect grid = ScaledTwipsRect(m_gridTw, 1.0);
    m_designClient =
        QSize(TwipsToPx(widthTw), std::max(TwipsToPx(heightTw - kWindowMarginTw), grid.bottom() + 1));
    UpdateMinimumSize();
}

void frmMain::SetGridLines(bool bOn)
{
    m_grdMap->SetGridLines(bOn);
}

void frmMain::ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw)
{
    m_grdMap->SetCols(cols);
    m_grdMap->SetRows(rows);
    m_gridTw.setSize(QSizeF(widthTw, heightTw));
    m_grdMap->SetCellSizeTwips(cellTw);
    const int gridBottom = ScaledTwipsRect(m_gridTw, 1.0).bottom() + 1;
    if (m_designClient.height() < gridBottom) m_designClient.setHeight(gridBottom);
    UpdateMinimumSize();
}

// ---- Message box, sound, pause ----

int16_t frmMain::RunMessageBox(const Message& szMesg, MsgButtons nButtons, MsgId szTitle)
{
    m_announcer->NoteMessageBox();
    frmMsgBox box(this, m_windowWidthTw, szMesg, nButtons, szTitle);
    return box.Run();
}

void frmMain::SetBusyPointer(bool busy)
{
    setCursor(busy ? Qt::WaitCursor : Qt::BlankCursor);
}

void frmMain::Sleep(int32_t nMilliseconds)
{
    if (nMilliseconds > 0) QThread::msleep(static_cast<unsigned long>(nMilliseconds));
}

void frmMain::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

void frmMain::ShowWebmasterLists(bool bOwned)
{
    ShowHighScoreWindow(bOwned ? this : nullptr);
}

void frmMain::SetDebugMenuOn(bool bOn)
{
    m_menUseDL->setChecked(bOn);
    m_menClearDL->setEnabled(bOn);
    m_menMarkDL->setEnabled(bOn);
}

void frmMain::HideDebugMenu()
{
    m_menUseDL->setChecked(false);
    m_menDebug->menuAction()->setVisible(false);
}

// ---- Keys, pointer, window events ----

bool frmMain::IsOwnWidget(QObject* obj) const
{
    auto* w = qobject_cast<QWidget*>(obj);
    return w && w->window() == this;
}

bool frmMain::ReviewKey(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::KeypadModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier))
        return false;
    using Move = Announcer::CursorMove;
    Move move;
    switch (key.key()) {
    case Qt::Key_Left: move = Move::Left; break;
    case Qt::Key_Right: move = Move::Right; break;
    case Qt::Key_Up: move = Move::Up; break;
    case Qt::Key_Down: move = Move::Down; break;
    case Qt::Key_Home: move = Move::RowStart; break;
    case Qt::Key_End: move = Move::RowEnd; break;
    case Qt::Key_PageUp: move = Move::ColumnTop; break;
    case Qt::Key_PageDown: move = Move::ColumnBottom; break;
    default: return false;
    }
    m_announcer->MoveCursor(move);
    return true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_central) LayOutContent();
        break;
    case QEvent::KeyPress: {
        // The window sees every key before its children do, Tab included,
        // which would otherwise move the focus. The menu bar keeps its keys
        // while it is being used from the keyboard.
        if (!IsOwnWidget(watched) || qobject_cast<QMenuBar*>(watched)) break;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) break;
        setCursor(Qt::BlankCursor);
        // The arrows and the keys beside them (not the keypad's) move the
        // screen reader's review cursor over the map; they are never the
        // game's, with or without a screen reader.
        if (ReviewKey(*static_cast<QKeyEvent*>(event))) return true;
        const int code = KeyAsciiOf(*static_cast<QKeyEvent*>(event));
        if (code < 0) break;
        m_announcer->BeforeKey(static_cast<int16_t>(code));
        Form_KeyPress(static_cast<int16_t>(code));
        m_announcer->AfterKey();
        return true;
    }
    case QEvent::MouseMove:
        if (IsOwnWidget(watched) && cursor().shape() == Qt::BlankCursor) setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_lblDiff || watched == m_lblDiffT) {
            // A press on the caption counts as one on the difficulty itself.
            auto* me = static_cast<QMouseEvent*>(event);
            lblDiff_MouseDown(me->button(), me->modifiers(), me->position());
            return true;
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_bEnded) {
        event->accept();
        return;
    }
    // The window closes only through Quit.
    event->ignore();
    CloseRequested();
}

void frmMain::setVisible(bool visible)
{
    if (visible && !m_bShownOnce) {
        m_bShownOnce = true;
        PlaceAtFirstShow();
    }
    QMainWindow::setVisible(visible);
    // Where the platform knows the frame as soon as the window shows, the
    // smallest size takes it into account at once.
    if (visible) UpdateMinimumSize();
}

void frmMain::PlaceAtFirstShow()
{
    // The size, place and state the player left the window in, fitted to
    // the screen it opens on: never larger than the screen's available
    // area, the title bar on it. A window that would open off every screen
    // (a screen unplugged since) opens in the middle of the screen. What
    // the file held beyond that is not kept: Quit writes the fitted size.
    const WindowPlacement last = LoadWindowPlacement();
    QScreen* onScreen = last.valid ? ScreenFor(last.normal) : nullptr;
    const bool bOnAScreen = onScreen != nullptr;
    if (QScreen* s = bOnAScreen ? onScreen : QGuiApplication::primaryScreen(); s && s != screen())
        setScreen(s);
    ensurePolished();
    UpdateMinimumSize();
    if (layout()) layout()->activate();
    const QSize smallest = minimumSizeHint().expandedTo(minimumSize());
    const QRect area = AvailableArea();
    const QMargins frame = FrameMargins();
    QSize size = last.valid ? last.normal.size() : sizeHint();
    size = size.expandedTo(smallest);
    QRect normal(QPoint(0, 0), size);
    if (bOnAScreen) {
        // The window's own area, as it was read (the frame is the window
        // manager's).
        normal.moveTopLeft(last.normal.topLeft());
    } else if (area.isValid()) {
        normal.moveCenter(area.center());
    }
    if (area.isValid()) normal = FitToArea(normal, area, frame, smallest);
    setGeometry(normal);
    m_state->SetNormal(normal);

    // The window first shows at its normal size, so that the window manager
    // knows where it returns to; then it is maximized or made full screen.
    if (last.valid) m_state->RestoreState(last.maximized, last.fullScreen);
    // Once the window manager has framed the window, its real frame is
    // known: the window is kept on the screen with it.
    for (int ms : {300, 1200}) QTimer::singleShot(ms, this, [this] { KeepOnScreen(); });
}

void frmMain::KeepOnScreen()
{
    if (!isVisible()) return;
    UpdateMinimumSize();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const QRect area = AvailableArea();
    if (!area.isValid()) return;
    const QRect fitted = FitToArea(geometry(), area, FrameMargins(), minimumSize());
    if (fitted != geometry()) setGeometry(fitted);
}

WindowPlacement frmMain::Placement() const
{
    return m_state->Placement();
}

void frmMain::ToggleFullScreen()
{
    m_state->ToggleFullScreen();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal) UpdateMinimumSize();
}

void frmMain::hideEvent(QHideEvent* event)
{
    // Quit hides the window: its size, place and state are kept for the
    // next run. Minimizing (a hide from the window system) keeps nothing.
    if (!event->spontaneous()) SaveWindowPlacement(Placement());
    QMainWindow::hideEvent(event);
}
