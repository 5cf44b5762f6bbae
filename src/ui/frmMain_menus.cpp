// The main window's menu bar: every item with its caption, access key,
// shortcut, tick and enabled and visible state, and its command.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "session/debugmenu.h"
#include "state/profiles.h"
#include "ui/frmDebugMark.h"
#include "ui/frmMain.h"

QMenu* frmMain::MakeMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    // A menu of the bar that Escape closes hands the bar the keyboard focus
    // once it is gone, with its title highlighted, so that the next letter
    // would open the menu of that access key. That is undone after the
    // menu has gone, whichever way it closed.
    if (!parent)
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &frmMain::LeaveMenuBarKeyboardMode); });
    return menu;
}

void frmMain::LeaveMenuBarKeyboardMode()
{
    // Moving along the bar with the arrow keys closes one menu and opens the
    // next: the bar is still in use.
    if (QApplication::activePopupWidget()) return;
    // The bar leaves its keyboard navigation as it loses the focus, and the
    // keys go where they went before the menu opened.
    if (!menuBar()->hasFocus()) return;
    if (m_focusBeforeMenuBar && m_focusBeforeMenuBar->window() == this)
        m_focusBeforeMenuBar->setFocus(Qt::MenuBarFocusReason);
    else
        menuBar()->clearFocus();
}

QAction* frmMain::MakeItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Makes one of a numbered group of items. The index goes into both the object name and the "Index"
// property, so difficulty 2 becomes "menDiffLevel_2" with Index 2.
QAction* frmMain::MakeArrayItem(QMenu* menu, const char* name, int index, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    a->setProperty("Index", index);
    return a;
}

// Runs command when the item is chosen by mouse, access key or shortcut. With this window as the
// receiver, the connection ends when the window is destroyed.
void frmMain::ConnectMenuCommand(QAction* item, std::function<void()> command)
{
    // For example, a click on a ticked Sound item arrives here unticked; it is ticked again, and
    // menSound_Click then sees the state from before the click. setChecked emits toggled but not
    // triggered, so putting the tick back does not run this handler again.
    connect(item, &QAction::triggered, this, [item, command = std::move(command)] {
        // Qt has already flipped a tickable item's tick; the commands set
        // their ticks themselves from the tick as it was.
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        // An empty command is allowed: calling an empty std::function would throw, and the tick
        // has already been restored by now.
        if (command) command();
    });
}

void frmMain::BuildMenus()
{
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == menuBar() && old != menuBar()) m_focusBeforeMenuBar = old;
    });
    auto separator = [](QMenu* menu, const char* name) {
        QAction* s = menu->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
    };
    auto ticked = [](QAction* a, bool bTicked) {
        a->setCheckable(true);
        a->setChecked(bTicked);
    };

    // Game
    QMenu* game = MakeMenu(nullptr, "menGame", tr("&Game"));
    QAction* newGame = MakeItem(game, "menNewGame", tr("&New Game"));
    newGame->setShortcut(QKeySequence(Qt::Key_F2));
    ConnectMenuCommand(newGame, [this] { menNewGame_Click(); });
    separator(game, "menFileSep1");
    QAction* login = MakeItem(game, "menChangePlayer", tr("&Player Login..."));
    login->setShortcut(QKeySequence(Qt::Key_F5));
    login->setEnabled(false);
    QAction* lists = MakeItem(game, "menHighScores", tr("&Webmaster Lists..."));
    lists->setShortcut(QKeySequence(Qt::Key_F6));
    ConnectMenuCommand(lists, [this] { menHighScores_Click(); });
    separator(game, "menFileSep2");
    QAction* quit = MakeItem(game, "menQuit", tr("&Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ConnectMenuCommand(quit, [this] { menQuit_Click(); });

    // Options
    QMenu* options = MakeMenu(nullptr, "menOptions", tr("&Options"));
    m_menSound = MakeItem(options, "menSound", tr("&Sound"));
    m_menSound->setShortcut(QKeySequence(Qt::Key_F3));
    ticked(m_menSound, true);
    ConnectMenuCommand(m_menSound, [this] { menSound_Click(); });
    m_menGrid = MakeItem(options, "menGrid", tr("&Grid"));
    m_menGrid->setShortcut(QKeySequence(Qt::Key_F4));
    ticked(m_menGrid, true);
    ConnectMenuCommand(m_menGrid, [this] { menGrid_Click(); });
    QAction* controls = MakeItem(options, "menControls", tr("&Controls..."));
    ConnectMenuCommand(controls, [this] { menControls_Click(); });
    separator(options, "menFileSep3");
    MakeItem(options, "menDownServers", tr("D&own Servers"))->setEnabled(false);
    MakeItem(options, "menSafeMode", tr("Safe &Mode"))->setEnabled(false);

    QMenu* diff = MakeMenu(options, "menDiff", tr("&Difficulty"));
    const QString diffCaptions[] = {tr("&Easy"), tr("&Normal"),
                                    tr("&Hard"), tr("Night&mare")};
    for (int i = 1; i <= 4; ++i) {
        QAction* a = MakeArrayItem(diff, "menDiffLevel", i, diffCaptions[i - 1]);
        ticked(a, i == 2);
        ConnectMenuCommand(a, [this, i] { menDiffLevel_Click(static_cast<int16_t>(i)); });
        m_menDiffLevel[i] = a;
    }

    QMenu* powerUps = MakeMenu(options, "menPowerUps", tr("&Power-Ups"));
    MakeItem(powerUps, "menReboot", tr("&Reboot"))->setEnabled(false);
    MakeItem(powerUps, "menBackup", tr("&Backup/Restore"))->setEnabled(false);
    MakeItem(powerUps, "menAntiVirus", tr("&Anti-Virus Software"))->setEnabled(false);
    MakeItem(powerUps, "menSoftUpgrade", tr("&Software Upgrade"))->setEnabled(false);
    MakeItem(powerUps, "menDedLine", tr("&Dedicated Line"))->setEnabled(false);
    separator(powerUps, "menFileSep4");
    MakeItem(powerUps, "menPUDownload", tr("&Power-Up Download"))->setEnabled(false);

    QMenu* startSite = MakeMenu(options, "menStartSite", tr("S&tarting Site"));
    for (int i = 0; i <= 9; ++i) {
        QAction* a = MakeArrayItem(startSite, "menStartSiteNum", i, QStringLiteral("&%1").arg(i));
        ticked(a, i == 0);
        ConnectMenuCommand(a, [this, i] { menStartSiteNum_Click(static_cast<int16_t>(i)); });
        m_menStartSiteNum[i] = a;
    }

    QMenu* mapSize = MakeMenu(options, "menMapSize", tr("Map Si&ze"));
    const QString sizeCaptions[] = {tr("&Tiny (# x #)"), tr("&Small (# x #)"),
                                    tr("&Normal (24 x 14)"), tr("&Large (# x #)"),
                                    tr("&Huge (# x #)")};
    for (int i = 1; i <= 5; ++i) {
        QAction* a = MakeArrayItem(mapSize, "menSizeSetting", i, sizeCaptions[i - 1]);
        ticked(a, i == 3);
        a->setEnabled(i == 3);
        // Choosing the one map size there is changes nothing.
        ConnectMenuCommand(a, {});
    }

    // Debug: the commands are connected by the debug log's own code.
    m_menDebug = MakeMenu(nullptr, "menDebug", tr("&Debug"));
    m_menUseDL = MakeItem(m_menDebug, "menUseDL", tr("&Use Debug Log"));
    ticked(m_menUseDL, false);
    m_menClearDL = MakeItem(m_menDebug, "menClearDL", tr("&Clear Debug Log"));
    m_menClearDL->setEnabled(false);
    m_menMarkDL = MakeItem(m_menDebug, "menMarkDL", tr("&Mark Debug Log..."));
    m_menMarkDL->setEnabled(false);
    ConnectMenuCommand(m_menUseDL, [] { menUseDL_Click(); });
    ConnectMenuCommand(m_menClearDL, [] { menClearDL_Click(); });
    ConnectMenuCommand(m_menMarkDL, [this] { menMarkDL_Click(this); });

    // Help
    QMenu* help = MakeMenu(nullptr, "menHelp", tr("&Help"));
    // The F1 in the caption is text; the key itself works window-wide.
    QAction* helpFile = MakeItem(help, "menHelpFile", tr("&Help...          F1"));
    ConnectMenuCommand(helpFile, [this] { menHelpFile_Click(); });
    QAction* howPlay = MakeItem(help, "menHowPlay", tr("How to &Play..."));
    howPlay->setEnabled(false);
    howPlay->setVisible(false);
    MakeItem(help, "menScoring", tr("&Scoring..."))->setEnabled(false);
    separator(help, "menFileSep5");
    QAction* credits = MakeItem(help, "menCredits", tr("&Credits..."));
    ConnectMenuCommand(credits, [this] { menCredits_Click(); });
    QAction* about = MakeItem(help, "menAbout", tr("&About..."));
    ConnectMenuCommand(about, [this] { menAbout_Click(); });

    auto* helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::WindowShortcut);
    connect(helpKey, &QAction::triggered, this, [this] { menHelpFile_Click(); });
    addAction(helpKey);
}

// Finds the kept action for an item, or null when the index lies outside its group, such as
// starting site 10. Sound and Grid ignore the index.
QAction* frmMain::MenuItemAction(MenuItem item, int16_t index) const
{
    switch (item) {
    case MenuItem::Sound: return m_menSound;
    case MenuItem::Grid: return m_menGrid;
    case MenuItem::DiffLevel: return ValidDiff(index) ? m_menDiffLevel[index] : nullptr;
    case MenuItem::StartSiteNum: return index >= 0 && index <= 9 ? m_menStartSiteNum[index] : nullptr;
    }
    return nullptr;
}

// Sets one tick without running the item's command, since setChecked does not emit triggered. The
// items form no exclusive group, so moving the difficulty from 2 to 3 takes two calls: one to
// clear 2, one to tick 3. An index without an item is ignored.
void frmMain::SetMenuChecked(MenuItem item, int16_t index, bool bChecked)
{
    if (QAction* a = MenuItemAction(item, index)) a->setChecked(bChecked);
}

// False means either unticked or no such item; callers cannot tell the two apart.
bool frmMain::MenuChecked(MenuItem item, int16_t index) const
{
    const QAction* a = MenuItemAction(item, index);
    return a && a->isChecked();
}
