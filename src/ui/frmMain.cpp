// The main window: its status strip and map grid, the screen operations the
// game calls, and the routing of key presses and the mouse pointer.
#include "ui/frmMain.h"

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

#include "engine/engine.h"
#include "score/frmHighScore.h"
#include "ui/frmHelp.h"
#include "ui/frmMsgBox.h"
#include "ui/keyinput.h"
#include "ui/mapgrid.h"
#include "ui/progbar.h"
#include "ui/soundplayer.h"
#include "ui/twips.h"
#include "ui/uifonts.h"

namespace {

const QColor kStripGrey(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

constexpr int kStripHeightTw = 1095;
constexpr int kGridTopTw = 1065;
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
    // A window of fixed size: no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("frmMainClient"));
    m_central->setAutoFillBackground(true);
    QPalette pal = m_central->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_central->setPalette(pal);
    setCentralWidget(m_central);
    // The window takes exactly the size of its client area and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    BuildStatusStrip();

    m_grdMap = new MapGrid(m_central);
    m_grdMap->setObjectName(QStringLiteral("grdMap"));
    m_grdMap->move(0, TwipsToPx(kGridTopTw));
    m_grdMap->raise();

    BuildMenus();

    // The window's first size, before SetSize runs at the first game.
    ApplyWindowSize(11976, 8691, 11976);

    // Every key press and mouse move of this window passes here first.
    qApp->installEventFilter(this);
    m_lblDiff->installEventFilter(this);
    m_lblDiffT->installEventFilter(this);

    InstallView(this);
}

frmMain::~frmMain()
{
    qApp->removeEventFilter(this);
    InstallView(nullptr);
}

QLabel* frmMain::MakeLabel(const char* name, int left, int top, int width, int height,
                           const QString& text, bool bold, Qt::Alignment align, const QString& tooltip)
{
    auto* l = new QLabel(text, m_pctInfoBar);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(TwipsRect(left, top, width, height));
    l->setFont(UiFont(bold));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignTop);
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
    m_pctInfoBar->setGeometry(TwipsRect(0, 0, 11976, kStripHeightTw));

    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;
    const QString sitesTip = QStringLiteral("Number of sites already hit");
    const QString reconTip = QStringLiteral("Number of remaining reconnects");
    const QString diffTip = QStringLiteral("Current game difficulty (right click to advance)");
    const QString highTip = QStringLiteral("The all time high score for the current difficulty level");
    const QString scoreTip = QStringLiteral("The current game score");
    const QString virusTip = QStringLiteral("Number of viruses currently on the game map");

    MakeLabel("lbSitesHitT", 225, 120, 1110, 255, QStringLiteral("Sites Hit:"), false, right, sitesTip);
    MakeLabel("lblSitesHit", 1440, 120, 525, 255, QStringLiteral("9999"), true, left, sitesTip);
    MakeLabel("lblReconnectsT", 225, 420, 1110, 255, QStringLiteral("Reconnects:"), false, right, reconTip);
    MakeLabel("lblReconnects", 1440, 420, 525, 255, QStringLiteral("9999"), true, left, reconTip);
    m_lblDiffT = MakeLabel("lblDiffT", 225, 720, 1110, 255, QStringLiteral("Difficulty:"), false, right, diffTip);
    m_lblDiff = MakeLabel("lblDiff", 1440, 720, 1245, 255, QStringLiteral("Normal"), true, left, diffTip);
    MakeLabel("lblNetLagT", 6825, 195, 795, 270, QStringLiteral("Net Lag:"), false, right,
              QStringLiteral("Current net lag value (duration and status)"));
    MakeLabel("lblNetLag", 7725, 180, 300, 270, QStringLiteral("0"), true, Qt::AlignHCenter,
              QStringLiteral("Current net lag duration (in turns)"));
    MakeLabel("lblHighScoreT", 8040, 120, 1395, 255, QStringLiteral("High Score:"), true, right, highTip);
    MakeLabel("lblHighScore", 9540, 120, 1305, 255, QStringLiteral("999,999,999"), true, left, highTip);
    QLabel* scoreT = MakeLabel("lblScoreT", 8040, 420, 1395, 255, QStringLiteral("Score:"), true, right, scoreTip);
    QLabel* score = MakeLabel("lblScore", 9540, 420, 1305, 255, QStringLiteral("999,999,999"), true, left, scoreTip);
    for (QLabel* l : {scoreT, score}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kBlue);
        l->setPalette(p);
    }
    MakeLabel("lblVirusT", 8040, 720, 1395, 255, QStringLiteral("Viruses:"), false, right, virusTip);
    MakeLabel("lblVirus", 9540, 720, 525, 255, QStringLiteral("9999"), true, left, virusTip);

    m_pbrNetLag = new ProgBar(m_pctInfoBar);
    m_pbrNetLag->setObjectName(QStringLiteral("pbrNetLag"));
    m_pbrNetLag->setGeometry(TwipsRect(6825, 540, 1200, 330));
    m_pbrNetLag->setToolTip(QStringLiteral("Current net lag status"));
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
        {"lblRebootT", "shpReboot", "Reboot", 2760, 120, 1620, 4440},
        {"lblBackupT", "shpBackup", "Backup / Restore", 2760, 420, 1620, 4440},
        {"lblAntiVirusT", "shpAntiVirus", "Anti-Virus Software", 2760, 720, 1620, 4440},
        {"lblSoftUpgradeT", "shpSoftUpgrade", "Software Upgrade", 4680, 120, 1740, 6480},
        {"lblDedLine", "shpDedLine", "Dedicated Line", 4680, 420, 1740, 6480},
    };
    for (const PowerUp& pu : powerUps) {
        const QString caption = QString::fromLatin1(pu.caption);
        QLabel* l = MakeLabel(pu.label, pu.left, pu.top, pu.width, 255, caption, false, right,
                              caption + QStringLiteral(" power-up status"));
        l->hide();
        auto* shape = new ShapeLight(m_pctInfoBar);
        shape->setObjectName(QString::fromLatin1(pu.shape));
        shape->setGeometry(TwipsRect(pu.shapeLeft, pu.top + 30, 195, 195));
        shape->hide();
    }
    MakeLabel("lblPUTimerT", 4680, 720, 1380, 255, QStringLiteral("Download Time:"), false, right, {})->hide();
    MakeLabel("lblPUTimer", 6120, 720, 525, 255, QStringLiteral("0"), true, left,
              QStringLiteral("Remaining power-up download time (in turns)"))
        ->hide();

    FitStripFont();
}

void frmMain::FitStripFont()
{
    // The design texts, and the widest values they stand for, must fit.
    QList<FitText> texts;
    for (QLabel* l : std::as_const(m_labels)) {
        if (l->isHidden()) continue;  // the power-up group never shows
        texts.append({l->text(), l->font().bold(), l->width()});
    }
    texts.append({QStringLiteral("Nightmare"), true, m_lblDiff->width()});
    const qreal size = FittedPointSize(texts);
    for (QLabel* l : std::as_const(m_labels)) l->setFont(UiFont(l->font().bold(), size));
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
    if (QLabel* l = StatusLabelWidget(label)) l->setText(text);
}

void frmMain::SetLabelForeColor(StatusLabel label, const QColor& color)
{
    QLabel* l = StatusLabelWidget(label);
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText,
                 color.isValid() ? color : QApplication::palette().color(QPalette::ButtonText));
    l->setPalette(pal);
}

void frmMain::SetLabelBackColor(StatusLabel label, const QColor& color)
{
    QLabel* l = StatusLabelWidget(label);
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, color.isValid() ? color : kStripGrey);
    l->setPalette(pal);
}

ProgBarModel& frmMain::NetLagBar()
{
    return *m_pbrNetLag;
}

void frmMain::ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw)
{
    m_windowWidthTw = widthTw;
    m_pctInfoBar->resize(TwipsToPx(stripWidthTw), TwipsToPx(kStripHeightTw));
    // The client area under the menu bar; it holds the whole grid.
    const int clientHeight = std::max(TwipsToPx(heightTw - kWindowMarginTw),
                                      m_grdMap->geometry().bottom() + 1);
    m_central->setFixedSize(TwipsToPx(widthTw), clientHeight);
}

void frmMain::SetGridLines(bool bOn)
{
    m_grdMap->SetGridLines(bOn);
}

void frmMain::ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw)
{
    m_grdMap->SetCols(cols);
    m_grdMap->SetRows(rows);
    m_grdMap->resize(TwipsToPx(widthTw), TwipsToPx(heightTw));
    m_grdMap->SetCellSizeTwips(cellTw);
    if (m_central->height() < m_grdMap->geometry().bottom() + 1)
        m_central->setFixedHeight(m_grdMap->geometry().bottom() + 1);
}

// ---- Message box, sound, pause ----

int16_t frmMain::RunMessageBox(const QString& szMesg, int16_t nButtons, const QString& szTitle)
{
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

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The window sees every key before its children do, Tab included,
        // which would otherwise move the focus. The menu bar keeps its keys
        // while it is being used from the keyboard.
        if (!IsOwnWidget(watched) || qobject_cast<QMenuBar*>(watched)) break;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) break;
        setCursor(Qt::BlankCursor);
        const int code = KeyAsciiOf(*static_cast<QKeyEvent*>(event));
        if (code < 0) break;
        Form_KeyPress(static_cast<int16_t>(code));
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

void frmMain::showEvent(QShowEvent* event)
{
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            const QSize outer = frameGeometry().size();
            move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    QMainWindow::showEvent(event);
}
