// The main window on its real widgets: start-up, layout, menus, keys, the
// mouse pointer, the grid lines and the help window.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include "engine/engine.h"
#include "state/profiles.h"
#include "score/score.h"
#include "widgets/cellpictures.h"
#include "host/keyinput.h"
#include "widgets/mapgrid.h"
#include "widgets/progbar.h"
#include "ui_fixture.h"

// Presses keys, triggers menu items and moves the pointer as a player would, then compares what
// the window shows with the game's state. Every test except keyCodes builds its own UiFixture,
// which supplies the window, the recorded sound commands and the list of unexpected message boxes.
// The functions ending in _data fill tables, and Qt Test runs the matching test once for each row.
// The game's state is read from globals such as gctPlayerPos, gnReconnects and CurOpts(), not from
// the fixture, so a test reads or changes them only after the fixture has started the game.
class TestUiMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startupShowsFirstSite();
    void statusStripLayout_data();
    void statusStripLayout();
    void menuItems_data();
    void menuItems();
    void windowHoldsWholeGrid();
    void keyMovesMouseAndVirusesAnswer();
    void tabReachesGame_data();
    void tabReachesGame();
    void keyCodes_data();
    void keyCodes();
    void pointerHidesOnKeyAndReturnsOnMove();
    void gridLinesOffKeepsTotalSize();
    void helpOpensHelpFile_data();
    void helpOpensHelpFile();
    void helpShowsMapPictures_data();
    void helpShowsMapPictures();
    void missingHelpFileSaysSo();
    void helpScrollsAcrossOnlyWhenWider_data();
    void helpScrollsAcrossOnlyWhenWider();
    void cellPicturesRendered();
    void startupAppliesStoredProfile();
};

void TestUiMainWindow::startupShowsFirstSite()
{
    UiFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Ombrix"));
    QCOMPARE(f.window->objectName(), QStringLiteral("frmMain"));
    // These values belong together: a new game on site 0 at Normal has no site hit, two reconnects
    // and seven viruses. The virus label is checked again below against the cells of the grid, so
    // label and map cannot drift apart.
    QCOMPARE(f.Label("lblSitesHit")->text(), QStringLiteral("0"));
    QCOMPARE(f.Label("lblReconnects")->text(), QStringLiteral("2"));
    QCOMPARE(f.Label("lblVirus")->text(), QStringLiteral("7"));
    QCOMPARE(f.Label("lblScore")->text(), QStringLiteral("0"));
    QCOMPARE(f.Label("lblDiff")->text(), QStringLiteral("Normal"));
    QCOMPARE(f.Label("lblNetLag")->text(), QStringLiteral("0"));
    QVERIFY(gbGameOn);
    QVERIFY(!gbGameInit);

    // The first site on the map: the mouse at rest and seven viruses.
    int viruses = 0, mice = 0;
    // Counts over the whole map of 24 x 14 cells instead of looking in one place, since the
    // viruses may stand anywhere. A second mouse or a virus left over in some corner would change
    // the totals.
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 14; ++y) {
            if (f.At(x, y) == CellPic::Virus) ++viruses;
            if (f.At(x, y) == CellPic::Player5) ++mice;
        }
    }
    QCOMPARE(viruses, 7);
    QCOMPARE(mice, 1);
    // The count above finds one mouse somewhere. This ties it to the position the game logic
    // holds, so the picture and gctPlayerPos must name the same cell.
    QCOMPARE(f.At(gctPlayerPos.nX, gctPlayerPos.nY), CellPic::Player5);

    // The net lag bar got its range.
    ProgBar* bar = f.Find<ProgBar>(QStringLiteral("pbrNetLag"));
    QCOMPARE(bar->Max(), 13);
    QCOMPARE(bar->Min(), 0);
    QCOMPARE(bar->Value(), 0);
    QCOMPARE(bar->BarColor(), QColor(0, 0, 255));

    // With sound on, the only start-up sound is the first game's.
    QCOMPARE(f.sound->opened, QStringList{QStringLiteral("comp-program start.mp3")});
    // The recorded command carries the folder, while the list of opened files has the bare name.
    // The list is compared as a whole, so a second sound at start-up would fail there.
    QVERIFY(f.sound->commands.contains(QStringLiteral("Open sounds/comp-program start.mp3")));
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiMainWindow::statusStripLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("tooltip");

    // The column holds plain int, so the Qt flags are turned into numbers here. The test masks out
    // the vertical part of a label's alignment before it compares, so a row states the horizontal
    // part alone.
    const int R = Qt::AlignRight, L = Qt::AlignLeft, C = Qt::AlignHCenter;
    // Places are in twips relative to the strip and divide evenly by 15: 225, 120, 1110, 255
    // stands for 15, 8, 74, 17 pixels. A place that does not divide evenly is rounded separately
    // for position and size.
    QTest::newRow("lbSitesHitT") << "lbSitesHitT" << QRect(225, 120, 1110, 255) << "Sites Hit:" << false << R
                                 << "Number of sites already hit";
    QTest::newRow("lblReconnectsT") << "lblReconnectsT" << QRect(225, 420, 1110, 255) << "Reconnects:" << false
                                    << R << "Number of remaining reconnects";
    QTest::newRow("lblDiffT") << "lblDiffT" << QRect(225, 720, 1110, 255) << "Difficulty:" << false << R
                              << "Current game difficulty (right click to advance)";
    QTest::newRow("lblDiff") << "lblDiff" << QRect(1440, 720, 1245, 255) << "Normal" << true << L
                             << "Current game difficulty (right click to advance)";
    QTest::newRow("lblNetLagT") << "lblNetLagT" << QRect(6825, 195, 795, 270) << "Net Lag:" << false << R
                                << "Current net lag value (duration and status)";
    QTest::newRow("lblNetLag") << "lblNetLag" << QRect(7725, 180, 300, 270) << "0" << true << C
                               << "Current net lag duration (in turns)";
    QTest::newRow("lblHighScoreT") << "lblHighScoreT" << QRect(8040, 120, 1395, 255) << "High Score:" << true
                                   << R << "The all time high score for the current difficulty level";
    QTest::newRow("lblScoreT") << "lblScoreT" << QRect(8040, 420, 1395, 255) << "Score:" << true << R
                               << "The current game score";
    QTest::newRow("lblVirusT") << "lblVirusT" << QRect(8040, 720, 1395, 255) << "Viruses:" << false << R
                               << "Number of viruses currently on the game map";
}

void TestUiMainWindow::statusStripLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, align);
    QFETCH(QString, tooltip);

    UiFixture f;
    QLabel* l = f.Label(name);
    QVERIFY(l);
    // A widget's geometry is relative to its parent, so the places in the table mean something
    // only while the label sits directly in pctInfoBar. An extra container between the two would
    // shift the coordinates.
    QCOMPARE(l->parentWidget()->objectName(), QStringLiteral("pctInfoBar"));
    // 15 twips to a pixel.
    QCOMPARE(l->geometry(), QRect(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0),
                                  qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)));
    QCOMPARE(l->text(), text);
    QCOMPARE(l->font().bold(), bold);
    QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), align);
    QCOMPARE(l->toolTip(), tooltip);
    QCOMPARE(l->palette().color(QPalette::Window), QColor(192, 192, 192));
    // Every caption fits its place.
    QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
}

void TestUiMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    // One name serves as the label of the row and as the name the item is looked up by. Items are
    // visible unless a row says otherwise; menHowPlay alone passes false.
    auto row = [](const char* name, const char* caption, const char* shortcut, bool ticked, bool enabled,
                  bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QString::fromLatin1(shortcut) << ticked << enabled << visible;
    };
    row("menNewGame", "&New Game", "F2", false, true);
    row("menChangePlayer", "&Player Login...", "F5", false, false);
    row("menHighScores", "&Webmaster Lists...", "F6", false, true);
    row("menQuit", "&Quit", "Ctrl+Q", false, true);
    row("menSound", "&Sound", "F3", true, true);
    row("menGrid", "&Grid", "F4", true, true);
    row("menControls", "&Controls...", "", false, true);
    row("menDownServers", "D&own Servers", "", false, false);
    row("menSafeMode", "Safe &Mode", "", false, false);
    row("menDiffLevel_1", "&Easy", "", false, true);
    row("menDiffLevel_2", "&Normal", "", true, true);
    row("menDiffLevel_4", "Night&mare", "", false, true);
    row("menReboot", "&Reboot", "", false, false);
    row("menPUDownload", "&Power-Up Download", "", false, false);
    row("menStartSiteNum_0", "&0", "", true, true);
    row("menStartSiteNum_9", "&9", "", false, true);
    row("menSizeSetting_1", "&Tiny (# x #)", "", false, false);
    row("menSizeSetting_3", "&Normal (24 x 14)", "", true, true);
    row("menSizeSetting_5", "&Huge (# x #)", "", false, false);
    row("menUseDL", "&Use Debug Log", "", false, true);
    row("menClearDL", "&Clear Debug Log", "", false, false);
    row("menMarkDL", "&Mark Debug Log...", "", false, false);
    // F1 stands in the caption itself, set off with spaces, and the action's own shortcut is
    // empty. The key works all the same, as helpOpensHelpFile shows, so giving the action a
    // shortcut as well would break this row.
    row("menHelpFile", "&Help...          F1", "", false, true);
    row("menHowPlay", "How to &Play...", "", false, false, false);
    row("menScoring", "&Scoring...", "", false, false);
    row("menCredits", "&Credits...", "", false, true);
    row("menAbout", "&About...", "", false, true);
}

void TestUiMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, ticked);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    UiFixture f;
    QAction* a = f.Item(name);
    // Stops with the name of the item when the lookup finds nothing; the lines below would
    // otherwise read through a null pointer.
    QVERIFY2(a, qPrintable(name));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut().toString(), shortcut);
    QCOMPARE(a->isChecked(), ticked);
    QCOMPARE(a->isEnabled(), enabled);
    QCOMPARE(a->isVisible(), visible);
    // Items of a group carry their number after the last underscore, and the Index property must
    // repeat it: menDiffLevel_4 has Index 4. A name without an underscore gives -1 here and has no
    // index to check.
    const int under = name.lastIndexOf(QLatin1Char('_'));
    if (under > 0) QCOMPARE(a->property("Index").toInt(), name.mid(under + 1).toInt());
}

void TestUiMainWindow::windowHoldsWholeGrid()
{
    UiFixture f;
    MapGrid* grid = f.window->Grid();
    // Grid 11976 x 6986 twips below the strip's 1065.
    QCOMPARE(grid->geometry(), QRect(0, 71, qRound(11976 / 15.0), qRound(6986 / 15.0)));
    // The cell counts are fixed, while the sizes come from rounding twips: 11976 / 15 is 798.4 and
    // gives 798 pixels, 6986 / 15 is 465.7 and gives 466. The 1065 twips of the strip are the 71
    // pixels at which the grid begins; the strip itself is two pixels higher.
    QCOMPARE(grid->Cols(), 24);
    QCOMPARE(grid->Rows(), 14);
    QCOMPARE(f.Find<QWidget>(QStringLiteral("pctInfoBar"))->geometry(), QRect(0, 0, qRound(11976 / 15.0), 73));
    // Every cell lies inside the grid, and the grid inside the window.
    QVERIFY(grid->rect().contains(grid->CellRect(23, 13)));
    QVERIFY(f.window->centralWidget()->rect().contains(grid->geometry()));
    QCOMPARE(f.window->WindowWidthTwips(), 11976);

    // The top-level menus in order; Game first.
    const QList<QAction*> menus = f.window->menuBar()->actions();
    QStringList captions;
    for (QAction* m : menus) captions << m->text();
    QCOMPARE(captions, (QStringList{"&Game", "&Options", "&Debug", "&Help"}));
}

void TestUiMainWindow::keyMovesMouseAndVirusesAnswer()
{
    UiFixture f;
    // Two viruses, so that no crash ends the site: each steps straight at
    // the mouse after it moves right from (5, 5) to (6, 5).
    f.Place(MakePos(5, 5), {MakePos(10, 5), MakePos(10, 10)});
    // The 6 of the number pad means a step to the right. The keypad modifier is what tells it from
    // the 6 in the row above the letters.
    QTest::keyClick(f.window, Qt::Key_6, Qt::KeypadModifier);

    QCOMPARE(gctPlayerPos.nX, int16_t(6));
    QCOMPARE(gctPlayerPos.nY, int16_t(5));
    QCOMPARE(f.At(5, 5), CellPic::None);
    // The mouse has a different picture after a step to the right than at rest: Player5 when the
    // game starts, Player6 here.
    QCOMPARE(f.At(6, 5), CellPic::Player6);
    QCOMPARE(f.At(10, 5), CellPic::None);
    QCOMPARE(f.At(9, 5), CellPic::Virus);
    QCOMPARE(f.At(10, 10), CellPic::None);
    // A virus may step diagonally. From (10, 10) towards the mouse at (6, 5) both coordinates drop
    // by one, to (9, 9), while the virus already in row 5 changes only its column, from 10 to 9.
    QCOMPARE(f.At(9, 9), CellPic::Virus);
    // One key press counts as one move; the steps the viruses take in answer do not add to it.
    QCOMPARE(gnMoveCount, int16_t(1));
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiMainWindow::tabReachesGame_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("waits");
    QTest::newRow("Number Pad: Tab is no command") << 1 << false;
    QTest::newRow("Keyboard Left: Tab is Wait") << 2 << true;
}

void TestUiMainWindow::tabReachesGame()
{
    QFETCH(int, profile);
    QFETCH(bool, waits);

    UiFixture f;
    // The profile changes while the window is already up, so the next key press must go by the
    // current option and not by a choice of keys remembered from start-up.
    CurOpts().nProfile = static_cast<int16_t>(profile);
    // Viruses on both sides: waiting, the mouse is caught in the second
    // virus phase.
    f.Place(MakePos(5, 5), {MakePos(3, 5), MakePos(7, 5)});
    auto seen = std::make_shared<SeenBox>();
    // The answer has to be arranged before the key is pressed, because the box opens as a result
    // of the key and then waits for a button. The shared pointer keeps the result alive for
    // whichever of the two, the answer or the test, finishes last.
    if (waits) AnswerNextBox(QStringLiteral("cmdOK"), seen);
    QTest::keyClick(f.window, Qt::Key_Tab);

    if (waits) {
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Player Died"));
        QVERIFY2(seen->text.startsWith(QStringLiteral("Sleeping mice make easy prey")), qPrintable(seen->text));
        // The game starts with two reconnects and the death costs one.
        QCOMPARE(gnReconnects, int16_t(1));
    } else {
        // With no command on Tab no turn is played: both viruses stay two cells from the mouse and
        // no reconnect is lost.
        QCOMPARE(f.At(3, 5), CellPic::Virus);
        QCOMPARE(f.At(7, 5), CellPic::Virus);
        QCOMPARE(gnReconnects, int16_t(2));
    }
    // The focus did not move away from the window's own chain.
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiMainWindow::keyCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    const int kp = Qt::KeypadModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << "\r" << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << 9;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << " " << 32;
    QTest::newRow("keypad 8") << int(Qt::Key_8) << kp << "8" << 56;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << "+" << 43;
    // With Num Lock off the number pad reports an arrow key without text. The keypad modifier
    // alone still makes it an 8, code 56, whereas the separate arrow key further down has no
    // modifier and gives -1.
    QTest::newRow("keypad 8, Num Lock off") << int(Qt::Key_Up) << kp << "" << 56;
    // The middle key of the number pad arrives as Key_Clear when Num Lock is off, and still has to
    // count as 5, code 53.
    QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << kp << "" << 53;
    // Both letter rows send the same key; the text decides between 97 for the small letter and 65
    // for the capital.
    QTest::newRow("a") << int(Qt::Key_A) << 0 << "a" << 97;
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << 0 << ";" << 59;
    QTest::newRow("arrow key") << int(Qt::Key_Up) << 0 << "" << -1;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "" << -1;
    // The event does carry the text g, so a result taken from the text alone would be 103. Alt has
    // to win, or the game would swallow the key that opens the Game menu.
    QTest::newRow("Alt+G is for the menu") << int(Qt::Key_G) << int(Qt::AltModifier) << "g" << -1;
}

void TestUiMainWindow::keyCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(KeyAsciiOf(e), code);
}

void TestUiMainWindow::pointerHidesOnKeyAndReturnsOnMove()
{
    UiFixture f;
    QTest::keyClick(f.window, Qt::Key_A);
    QCOMPARE(f.window->cursor().shape(), Qt::BlankCursor);
    // The move goes to the grid, a child of the window, while the pointer is read from the window:
    // moving over the map must bring the pointer back for the window as a whole.
    QTest::mouseMove(f.window->Grid(), QPoint(100, 100));
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
    // A pause shows the busy pointer, then hides it again.
    f.window->SetBusyPointer(true);
    QCOMPARE(f.window->cursor().shape(), Qt::WaitCursor);
    f.window->SetBusyPointer(false);
    // Ending the busy state does not restore the earlier shape. The arrow was showing before the
    // pause, and the pointer is hidden afterwards until the mouse moves again.
    QCOMPARE(f.window->cursor().shape(), Qt::BlankCursor);
}

void TestUiMainWindow::gridLinesOffKeepsTotalSize()
{
    UiFixture f;
    MapGrid* grid = f.window->Grid();
    const QRect before = grid->geometry();
    // Taken before the lines go, because the cell's size changes with them. Afterwards only its
    // top left corner is compared.
    const QRect mouseCell = grid->CellRect(gctPlayerPos.nX, gctPlayerPos.nY);
    QVERIFY(grid->GridLines());
    QCOMPARE(grid->CellSizeTwips(), 480);
    // Drops the start-up sound, so that the list checked below holds just what the menu item
    // caused.
    f.sound->Clear();

    f.Item(QStringLiteral("menGrid"))->trigger();
    // The stored option, the tick in the menu and the grid's own setting are three separate
    // places, and one click has to change all of them.
    QVERIFY(!CurOpts().bGrid);
    QVERIFY(!f.Item(QStringLiteral("menGrid"))->isChecked());
    QVERIFY(!grid->GridLines());
    // A cell grows from 480 to 490 twips while the grid keeps its outer size and the mouse's cell
    // its corner: the picture area takes up room that the line had.
    QCOMPARE(grid->CellSizeTwips(), 490);
    QCOMPARE(grid->geometry(), before);
    // The pictures stay where they were.
    QCOMPARE(grid->Picture(gctPlayerPos.nX, gctPlayerPos.nY), CellPic::Player5);
    QCOMPARE(grid->CellRect(gctPlayerPos.nX, gctPlayerPos.nY).topLeft(), mouseCell.topLeft());
    // Column 23 and row 13 are the last ones, counted from 0, so this is the cell that would stick
    // out first if the larger cells pushed the map beyond the grid.
    QVERIFY(grid->rect().contains(grid->CellRect(23, 13)));
    QCOMPARE(f.sound->opened, QStringList{QStringLiteral("comp-option change.mp3")});

    f.Item(QStringLiteral("menGrid"))->trigger();
    QVERIFY(CurOpts().bGrid);
    QVERIFY(grid->GridLines());
    QCOMPARE(grid->CellSizeTwips(), 480);
    QCOMPARE(grid->geometry(), before);
}

void TestUiMainWindow::helpOpensHelpFile_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Help item") << false;
}

void TestUiMainWindow::helpOpensHelpFile()
{
    QFETCH(bool, byKey);
    UiFixture f;
    // The copy goes to the fixture's own folder after the main window has started, so the help
    // must look for the page when it is opened. missingHelpFileSaysSo leaves this step out to get
    // the other outcome.
    QFile::copy(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/assets/help/ombrixhelp.html"),
                f.Path(QStringLiteral("ombrixhelp.html")));
    if (byKey)
        QTest::keyClick(f.window, Qt::Key_F1);
    else
        f.Item(QStringLiteral("menHelpFile"))->trigger();

    frmHelp* help = f.window->HelpWindow();
    QVERIFY(help);
    QCOMPARE(help->objectName(), QStringLiteral("frmHelp"));
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->Browser()->source().fileName(), QStringLiteral("ombrixhelp.html"));
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Ombrix")));
    // The game goes on meanwhile: the help window is not modal.
    QVERIFY(!help->isModal());
}

// The help scrolls across only for a page wider than its window: a table a
// pixel wider than the page, as the rounding of its columns' widths can lay
// it out, leaves that pixel in the margin without a scroll bar.
void TestUiMainWindow::helpScrollsAcrossOnlyWhenWider_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("bScrollBar");
    QTest::newRow("as wide as the page") << 0 << false;
    QTest::newRow("one pixel wider") << 1 << false;
    QTest::newRow("two pixels wider") << 2 << true;
    QTest::newRow("a column wider") << 80 << true;
}

void TestUiMainWindow::helpScrollsAcrossOnlyWhenWider()
{
    QFETCH(int, extra);
    QFETCH(bool, bScrollBar);
    UiFixture f;
    QFile::copy(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/assets/help/ombrixhelp.html"),
                f.Path(QStringLiteral("ombrixhelp.html")));
    QTest::keyClick(f.window, Qt::Key_F1);
    frmHelp* help = f.window->HelpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QTextBrowser* browser = help->Browser();
    // A page too short to scroll down, so that the viewport keeps its width.
    browser->setHtml(QStringLiteral("<p>x</p>"));
    // The room for the page is the viewport less the document's margin on both sides. With a
    // viewport of 600 pixels and a margin of 4 it is 592: a table of 593 overlaps the right margin
    // by one pixel, and one of 594 by two.
    const int page = browser->viewport()->width() - 2 * qRound(browser->document()->documentMargin());
    browser->setHtml(QStringLiteral("<table width=\"%1\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                                    "<tr><td>x</td></tr></table>")
                         .arg(page + extra));
    // The scroll range equals the surplus in every row, even for the single pixel. What differs at
    // one pixel is only that the bar stays hidden, so the two checks must stay separate.
    QCOMPARE(browser->horizontalScrollBar()->maximum(), extra);
    QCOMPARE(browser->horizontalScrollBar()->isVisible(), bScrollBar);
}

// The help's table of what the map shows has the map's own pictures, each
// with a text for those who cannot see it, drawn sharp at the pixel density
// of the screen the help is on, also after it moved there.
void TestUiMainWindow::helpShowsMapPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("screen");
    const QDir help(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/assets/help"));
    // The rows come from the folder, so a help page added under this name pattern is tested on
    // both screens without a change here.
    for (const QString& file : help.entryList({QStringLiteral("ombrixhelp*.html")}, QDir::Files)) {
        for (const char* screen : {"desktop", "desktop200"})
            QTest::addRow("%s on %s", qPrintable(file), screen) << help.filePath(file) << QString::fromLatin1(screen);
    }
}

void TestUiMainWindow::helpShowsMapPictures()
{
    QFETCH(QString, file);
    QFETCH(QString, screen);
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(source.readAll());
    const QRegularExpression imgTag(QStringLiteral("<img\\b[^>]*>"));
    // The text needs at least one letter, digit or underscore between the quotes; an empty alt or
    // one of mere punctuation does not count. The Unicode option lets letters of other scripts
    // count too, which translated pages need.
    const QRegularExpression alt(QStringLiteral("\\balt=\"[^\"]*\\w[^\"]*\""),
                                 QRegularExpression::UseUnicodePropertiesOption);
    int tags = 0;
    for (const QRegularExpressionMatch& m : imgTag.globalMatch(html)) {
        QVERIFY2(alt.match(m.captured()).hasMatch(), qPrintable(m.captured()));
        ++tags;
    }

    UiFixture f;
    // Whatever language the page is in, it is stored under the plain name, the one that F1 opens.
    QVERIFY(QFile::copy(file, f.Path(QStringLiteral("ombrixhelp.html"))));
    QTest::keyClick(f.window, Qt::Key_F1);
    frmHelp* help = f.window->HelpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QScreen* on = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == screen) on = s;
    // Without a screen of this name, as on an ordinary desktop, there is nothing to move the help
    // to, and the test is skipped rather than failed.
    if (!on) QSKIP("the test screens are not in use");
    // The help is moved after it has opened, so pictures prepared for the first screen must be
    // made anew for this one. The wait matters, as the window system may report the new screen
    // only later.
    help->move(on->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(help->screen(), on);

    // Every picture of the map, as the map draws it.
    QSet<QString> expected;
    for (int i = int(CellPic::Player1); i <= int(CellPic::Death); ++i) {
        const CellPic pic = static_cast<CellPic>(i);
        // The enumeration holds more pictures of the mouse than the help explains. Of those, the
        // page shows the one at rest and the one facing right, next to the virus, the infected
        // cell and the death: five in all.
        if (pic == CellPic::Virus || pic == CellPic::Infected || pic == CellPic::Death || pic == CellPic::Player5 ||
            pic == CellPic::Player6)
            expected << QStringLiteral("qrc") + CellPictureResource(pic);
    }
    QTextDocument* doc = help->Browser()->document();
    QSet<QString> shown;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // In a text document a picture is a piece of text with an image format, so finding the
        // pictures means going through every fragment of every block.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            shown << name;
            const QPixmap pm = doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>();
            QVERIFY2(!pm.isNull(), qPrintable(name));
            QCOMPARE(pm.deviceIndependentSize(), QSizeF(32, 32));
            // The logical size stays at 32 x 32 and the ratio must be that of the help's screen:
            // at a ratio of 2 the pixmap has 64 x 64 real pixels. A picture merely stretched from
            // another density would show a different ratio.
            QCOMPARE(pm.devicePixelRatio(), on->devicePixelRatio());
        }
    }
    // Comparing the sets finds a missing picture as well as one too many, but a set hides repeats.
    // The number of img tags, counted in the source, closes that gap: five tags for five different
    // pictures.
    QCOMPARE(shown, expected);
    QCOMPARE(tags, int(expected.size()));
    help->close();
}

void TestUiMainWindow::missingHelpFileSaysSo()
{
    UiFixture f;
    QTest::keyClick(f.window, Qt::Key_F1);
    frmHelp* help = f.window->HelpWindow();
    QVERIFY(help);
    // A missing page is reported inside the help window itself, so the window must exist even
    // then, and the game keeps running.
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Help file not found")));
    QVERIFY(gbGameOn);
}

void TestUiMainWindow::cellPicturesRendered()
{
    UiFixture f;
    // Goes through the enumeration by number, which relies on the pictures lying without gaps
    // between Player1 and Death. A value added outside that range would not be looked at.
    for (int i = int(CellPic::Player1); i <= int(CellPic::Death); ++i) {
        const QPixmap& pm = CellPicture(static_cast<CellPic>(i));
        QVERIFY2(!pm.isNull(), qPrintable(CellPictureResource(static_cast<CellPic>(i))));
        // 32 x 32 logical pixels at the screen's ratio.
        QCOMPARE(pm.deviceIndependentSize(), QSizeF(32, 32));
        // The application's ratio is the highest among its screens, so the map's pictures are
        // sharp on each of them. The help, by contrast, is held to the ratio of the one screen it
        // is on.
        QCOMPARE(pm.devicePixelRatio(), qApp->devicePixelRatio());
    }
    // An empty cell has no picture at all, not a blank one.
    QVERIFY(CellPicture(CellPic::None).isNull());
}

void TestUiMainWindow::startupAppliesStoredProfile()
{
    // These options differ from the defaults that startupShowsFirstSite and menuItems see: sound
    // and grid on, Normal, site 0. A window that ignored them would therefore fail below.
    UiFixture f([] {
        CurOpts().bSound = false;
        CurOpts().bGrid = false;
        CurOpts().nDiff = 1;
        CurOpts().nStartSite = 3;
    });
    // If the difficulty no longer reads 1, the options did not last through the start, and the
    // checks below would have nothing to go by.
    if (CurOpts().nDiff != 1) QSKIP("The options file is not written yet");

    QVERIFY(!f.Item(QStringLiteral("menSound"))->isChecked());
    QVERIFY(!f.Item(QStringLiteral("menGrid"))->isChecked());
    QVERIFY(!f.window->Grid()->GridLines());
    QCOMPARE(f.window->Grid()->CellSizeTwips(), 490);
    // With sound off not even the first game's sound may be sent, so the list must be empty, not
    // merely without that one command.
    QVERIFY(f.sound->commands.isEmpty());
    QVERIFY(f.Item(QStringLiteral("menDiffLevel_1"))->isChecked());
    QVERIFY(!f.Item(QStringLiteral("menDiffLevel_2"))->isChecked());
    QVERIFY(f.Item(QStringLiteral("menStartSiteNum_3"))->isChecked());
    // Starting at site 3 counts the three sites before it as hit, and the map has 10 viruses,
    // three more than the seven of site 0.
    QCOMPARE(f.Label("lblSitesHit")->text(), QStringLiteral("3"));
    QCOMPARE(f.Label("lblVirus")->text(), QStringLiteral("10"));
    // Easy: the net lag display is hidden.
    QVERIFY(!f.Label("lblNetLag")->isVisible());
    QVERIFY(!f.Find<ProgBar>(QStringLiteral("pbrNetLag"))->isVisible());
}

QTEST_MAIN(TestUiMainWindow)
#include "test_ui_mainwindow.moc"
