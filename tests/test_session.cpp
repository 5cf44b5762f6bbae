// The rules of start-up and of the Game and Options menu commands on the
// recording view: New Game, Quit and the close request, the refusals during
// a Wait or a pause, the difficulty, starting site, grid and sound commands.
// The real window's forwarding of them is tested in test_ui_commands.
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

#include "trace/tracelog.h"
#include "engine/engine.h"
#include "gamefixture.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/seam.h"
#include "session/session.h"
#include "testfiles.h"

// Calls the menu command functions, CloseRequested and Form_Load directly, then compares the
// recording view, the game's globals and the written files with what each rule demands. A test
// sets up a GameFixture, queues button codes in view.answers (6 is Yes, 7 is No, 0 a box closed
// without a button) and runs the command, whose question takes the next code. A gnGameNum one
// higher than before shows that a new game began, while CurOpts and the menu ticks show whether a
// setting changed. The slots ending in _data supply the rows for the test of the same name.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    void newGame_data();
    void newGame();
    void newGameOffersTheScoreBeforeStarting();
    void refusedDuringPause_data();
    void refusedDuringPause();
    void quit_data();
    void quit();
    void quitUnderWayIgnoresAnotherQuit();
    void closeRequestClosesThePlayerThenQuits();
    void quitWithDebugLogSavesItOnThenClosesIt();
    void difficulty_data();
    void difficulty();
    void difficultyByRightClick_data();
    void difficultyByRightClick();
    void startingSite_data();
    void startingSite();
    void startingSiteAlreadySetDoesNothing();
    void gridAndSound();
    void startUp_data();
    void startUp();
    void startUpRepairsOutOfRangeSettings();
    void newPlayersStartsAskNothingButTheFirst();
    void defaultOptionsAreWhatQuitWrites();
    void defaultOptionsLeaveWhatIsThere_data();
    void defaultOptionsLeaveWhatIsThere();
};

namespace {

// The trace records written since `from`, by procedure name.
QStringList RecordsSince(const GameFixture& f, int from)
{
    QStringList names;
    for (const QString& l : f.LogLines().mid(from)) {
        // Cuts the name out from between the braces and skips lines of another form. For "{{
        // ShowMsg }} (input)" the closing " }}" is found at 10, so mid(3, 7) gives "ShowMsg".
        if (l.startsWith(QStringLiteral("{{ "))) names << l.mid(3, l.indexOf(QStringLiteral(" }}")) - 3);
    }
    return names;
}

} // namespace

void TestSession::newGame_data()
{
    QTest::addColumn<bool>("gameOn");
    QTest::addColumn<int>("earlierAnswer");
    QTest::addColumn<int>("answer");  // 0: the box closed without a button
    QTest::addColumn<bool>("newGame");
    QTest::newRow("Yes ends the game") << true << 0 << 6 << true;
    QTest::newRow("No keeps it") << true << 0 << 7 << false;
    // The Yes left over from an earlier box must not count as consent to this question.
    QTest::newRow("closed after an earlier Yes keeps it") << true << 6 << 0 << false;
    QTest::newRow("closed after an OK box keeps it") << true << 1 << 0 << false;
    QTest::newRow("no game: no question") << false << 0 << 0 << true;
}

// The command should ask only while a game is on, and should start a new game only on Yes or when
// there is nothing to lose.
void TestSession::newGame()
{
    QFETCH(bool, gameOn);
    QFETCH(int, earlierAnswer);
    QFETCH(int, answer);
    QFETCH(bool, newGame);

    GameFixture f;
    f.Start();
    f.EnableLog();
    const int lines = f.LogLines().size();
    // Set by hand after Start, so that the row without a game needs no game played to its end.
    gbGameOn = gameOn;
    // The result is compared with this number, so it does not matter how many games Start has
    // counted.
    const int16_t games = gnGameNum;
    gnMsgReturn = int16_t(earlierAnswer);
    f.view.answers = {int16_t(answer)};
    menNewGame_Click();

    if (gameOn) {
        QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Start New Game")});
        // The title comparison above leaves the test when it fails, so boxes[0] exists here.
        QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Starting a new game will end the game in progress.\n"
                                                        "Do you want to end the current game?"));
        QCOMPARE(f.view.boxes[0].nButtons, kMsgYesNo);
        QCOMPARE(f.view.sounds.value(0), QStringLiteral("comp-abort game.mp3"));
    } else {
        QVERIFY(f.view.boxes.isEmpty());
    }
    QCOMPARE(gnGameNum, int16_t(newGame ? games + 1 : games));
    // This command writes its record only when it goes on, unlike the difficulty command, which
    // writes it before asking.
    QCOMPARE(RecordsSince(f, lines).contains(QStringLiteral("frmMain.menNewGame_Click")), newGame);
    if (newGame) {
        QVERIFY(gbGameOn);
        QCOMPARE(f.view.sounds.last(), QStringLiteral("comp-program start.mp3"));
    } else {
        QCOMPARE(f.view.sounds, QStringList{QStringLiteral("comp-abort game.mp3")});
    }
}

// Checks the order when a game worth a place in the lists is given up: the name box first, then
// the release of the lists, and the new game's start sound last.
void TestSession::newGameOffersTheScoreBeforeStarting()
{
    GameFixture f;
    f.Start();
    glScore = 500;  // enough for the empty lists
    f.view.answers = {6};
    menNewGame_Click();

    // If the box never came, indexOf gives -1 and the list does not begin with that event, so the
    // next comparison fails.
    const QStringList tail = f.view.events.mid(f.view.events.indexOf(QStringLiteral("box New Webmaster")));
    QCOMPARE(tail.value(0), QStringLiteral("box New Webmaster"));
    // Index 0 is the name box itself, and -1 would mean that the event is missing, so only a later
    // position passes.
    QVERIFY(tail.indexOf(QStringLiteral("lists unowned")) > 0);
    QVERIFY(tail.indexOf(QStringLiteral("sound comp-program start.mp3")) >
            tail.indexOf(QStringLiteral("lists unowned")));
    // The new game has reset the score, so the 500 found in the lists below must have been stored
    // before the reset.
    QCOMPARE(glScore, 0);
    QCOMPARE(gHighScores[1][kDiffNormal][1].lScore, 500);
}

void TestSession::refusedDuringPause_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("waiting");  // a Wait rather than a pause
    // Six commands, each in a pause and in a Wait, make twelve rows. The names must match the keys
    // of the table in refusedDuringPause exactly.
    for (const char* command : {"New Game", "Webmaster Lists", "Quit", "close", "Hard", "site 4"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 in a pause").arg(QLatin1String(command))))
            << QString::fromLatin1(command) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 in a Wait").arg(QLatin1String(command))))
            << QString::fromLatin1(command) << true;
    }
}

// Runs a command while gbSleep or gbWaitOn is set and checks that nothing but the alert sound
// comes of it.
void TestSession::refusedDuringPause()
{
    QFETCH(QString, command);
    QFETCH(bool, waiting);
    const QHash<QString, std::function<void()>> commands{
        {QStringLiteral("New Game"), [] { menNewGame_Click(); }},
        {QStringLiteral("Webmaster Lists"), [] { menHighScores_Click(); }},
        {QStringLiteral("Quit"), [] { menQuit_Click(); }},
        {QStringLiteral("close"), [] { CloseRequested(); }},
        {QStringLiteral("Hard"), [] { menDiffLevel_Click(kDiffHard); }},
        {QStringLiteral("site 4"), [] { menStartSiteNum_Click(4); }},
    };

    GameFixture f;
    f.Start();
    const int16_t games = gnGameNum;
    // A copy of the whole profile, so that a change to any compared option would show, not only to
    // the difficulty or the site.
    const OptionProfile before = CurOpts();
    (waiting ? gbWaitOn : gbSleep) = true;
    // An unknown name would give an empty std::function, and calling that throws.
    commands.value(command)();
    // Cleared before the checks, because a failing QCOMPARE returns at once and would leave the
    // flags set for the next row.
    gbWaitOn = gbSleep = false;

    // Only the alert: no box, no game, no change, no end.
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("powerup2.mp3")});
    QVERIFY(f.view.boxes.isEmpty());
    QCOMPARE(f.view.webmasterListsShown, 0);
    QCOMPARE(gnGameNum, games);
    QVERIFY(CurOpts() == before);
    QCOMPARE(f.view.ended, 0);
    // Normal and site 0 are the choices in force after Start, so a "Hard" or "site 4" that got
    // through would move a tick.
    QCOMPARE(f.view.TickedIndex(MenuItem::DiffLevel), int(kDiffNormal));
    QCOMPARE(f.view.TickedIndex(MenuItem::StartSiteNum), 0);
}

void TestSession::quit_data()
{
    QTest::addColumn<bool>("gameOn");
    QTest::addColumn<int>("earlierAnswer");
    QTest::addColumn<int>("answer");  // 0: the box closed without a button
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("ends");
    QTest::newRow("No") << true << 0 << 7 << true << false;
    QTest::newRow("closed after an earlier Yes") << true << 6 << 0 << true << false;
    QTest::newRow("Yes, sound on") << true << 0 << 6 << true << true;
    QTest::newRow("Yes, sound off") << true << 0 << 6 << false << true;
    QTest::newRow("no game: no question") << false << 0 << 0 << true << true;
}

// Follows a Quit to its end or to its refusal. A refused one must leave the game on, write no
// options and still let a later Quit go through.
void TestSession::quit()
{
    QFETCH(bool, gameOn);
    QFETCH(int, earlierAnswer);
    QFETCH(int, answer);
    QFETCH(bool, sound);
    QFETCH(bool, ends);

    GameFixture f;
    f.Start();
    CurOpts().bSound = sound;
    gbGameOn = gameOn;
    gnMsgReturn = int16_t(earlierAnswer);
    f.view.answers = {int16_t(answer)};
    menQuit_Click();

    QCOMPARE(f.view.BoxTitles(), gameOn ? QStringList{QStringLiteral("Quit Ombrix")} : QStringList{});
    if (gameOn) {
        QCOMPARE(f.view.boxes[0].szMesg,
                 QStringLiteral("Are you sure you want to quit and loose your game in progress?"));
    }
    QCOMPARE(f.view.ended, ends ? 1 : 0);
    // The options are written only by a Quit that goes on.
    QCOMPARE(QFile::exists(f.Path(kOptionsFileName)), ends);
    // The goodbye, and the two seconds to hear it, only with the sound on.
    QCOMPARE(f.view.sounds.contains(QStringLiteral("comp-goodbye.mp3")), ends && sound);
    QCOMPARE(f.view.delays.contains(2000), ends && sound);
    if (ends) {
        // Nothing may reach the view after the end, so it has to be the last event.
        QCOMPARE(f.view.events.last(), QStringLiteral("end"));
        return;
    }
    QVERIFY(gbGameOn);
    // Answered No, the next Quit asks again.
    f.view.Clear();
    f.view.answers = {6};
    menQuit_Click();
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Quit Ombrix")});
    QCOMPARE(f.view.ended, 1);
}

// Sends a second Quit and a close request while the first Quit's question is still open. Both must
// be ignored, which leaves one question and one end.
void TestSession::quitUnderWayIgnoresAnotherQuit()
{
    GameFixture f;
    f.Start();
    // Playing a sound sends its own "Close" to the player. With the sound off, a "Close" could
    // come only from CloseRequested, which the check on mediaCommands relies on.
    CurOpts().bSound = false;
    f.view.answers = {6};
    f.view.onBox = [&f](const RecordedBox&) {
        // Removed first, so that a box opened by the nested calls would not run this handler
        // again.
        f.view.onBox = nullptr;
        menQuit_Click();
        CloseRequested();
    };
    menQuit_Click();
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Quit Ombrix")});
    QVERIFY(!f.view.mediaCommands.contains(QStringLiteral("Close")));
    QCOMPARE(f.view.ended, 1);

    // After the end, a Quit or a close does nothing more.
    menQuit_Click();
    CloseRequested();
    QCOMPARE(f.view.ended, 1);
}

// The player is closed before the question is asked, so the "Close" command is there even when the
// answer is No. A refused close request must not block the next one.
void TestSession::closeRequestClosesThePlayerThenQuits()
{
    GameFixture f;
    f.Start();
    f.view.answers = {7};
    CloseRequested();
    QCOMPARE(f.view.mediaCommands.value(0), QStringLiteral("Close"));
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Quit Ombrix")});
    QCOMPARE(f.view.ended, 0);

    CurOpts().bSound = false;
    f.view.answers = {6};
    CloseRequested();
    QCOMPARE(f.view.ended, 1);
}

// Quitting with the log on asks a second question, whether to close the log. The options must be
// saved before that answer turns bDebug off, so that the next start has the log on again.
void TestSession::quitWithDebugLogSavesItOnThenClosesIt()
{
    GameFixture f;
    f.Start();
    CurOpts().bSound = false;
    f.EnableLog();
    const int lines = f.LogLines().size();
    // The first Yes is for the Quit question, the second for the log file box.
    f.view.answers = {6, 6};
    menQuit_Click();

    QCOMPARE(f.view.BoxTitles(), (QStringList{"Quit Ombrix", "Close Log File"}));
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(RecordsSince(f, lines).contains(QStringLiteral("frmMain.menQuit_Click")));
    QCOMPARE(f.view.ended, 1);
    // The options were written with the log still on.
    DebugResetForTests();
    // Drops the options held in memory, so that the bDebug checked below can only come from the
    // saved file.
    ResetOptionsModule();
    LoadOptions();
    QVERIFY(CurOpts().bDebug);
}

// The game begins at Normal (2), and "to" is the difficulty expected afterwards: "Hard, No" asks
// for 3 and stays at 2.
void TestSession::difficulty_data()
{
    QTest::addColumn<bool>("gameOn");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("asked");  // the difficulty as the question names it
    QTest::newRow("Hard, Yes") << true << 3 << 6 << 3 << "Hard" << "hard";
    QTest::newRow("Hard, No: nothing changes") << true << 3 << 7 << 2 << "Normal" << "hard";
    QTest::newRow("Easy, Yes: the lag display goes") << true << 1 << 6 << 1 << "Easy" << "easy";
    QTest::newRow("Nightmare without a game: no question") << false << 4 << -1 << 4 << "Nightmare" << "";
    QTest::newRow("the difficulty in force: nothing") << true << 2 << -1 << 2 << "Normal" << "";
}

// A change of difficulty must reach the option, the menu tick, the label, the lag display and the
// points table together, and must start a new game. A refused one leaves them all at Normal.
void TestSession::difficulty()
{
    QFETCH(bool, gameOn);
    QFETCH(int, index);
    QFETCH(int, answer);
    QFETCH(int, to);
    QFETCH(QString, name);
    QFETCH(QString, asked);

    GameFixture f;
    f.Start();
    // Gives the label a known text, so that the rows that change nothing have something to compare
    // with.
    f.view.SetLabelText(StatusLabel::Diff, QStringLiteral("Normal"));
    f.EnableLog();
    const int lines = f.LogLines().size();
    gbGameOn = gameOn;
    const int16_t games = gnGameNum;
    // With -1 no answer is queued, because no box is expected.
    if (answer >= 0) f.view.answers = {int16_t(answer)};
    menDiffLevel_Click(int16_t(index));

    // Start leaves the difficulty at 2, so a row that ends at 2 has changed nothing and must not
    // count a new game.
    const bool changed = to != 2;
    QCOMPARE(f.view.BoxTitles(),
             answer >= 0 ? QStringList{QStringLiteral("Change Game Difficulty")} : QStringList{});
    if (answer >= 0) {
        QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Changing the game difficulty to ") + asked +
                                             QStringLiteral(" will start a new game.\n"
                                                            "Are you sure you want to loose your game in progress?"));
    }
    QCOMPARE(CurOpts().nDiff, int16_t(to));
    QCOMPARE(f.view.TickedIndex(MenuItem::DiffLevel), to);
    QCOMPARE(f.view.netLagVisible, to != kDiffEasy);
    QCOMPARE(f.view.Label(StatusLabel::Diff), name);
    // The points depend on the difficulty, so the table has to be worked out again on a change: 3
    // times the factor of the new difficulty.
    QCOMPARE(glPoints[kEventVirusDied], 3 * glScoreMod[to]);
    QCOMPARE(gnGameNum, int16_t(changed ? games + 1 : games));
    // The option sound only after a confirmed question.
    QCOMPARE(f.view.sounds.contains(QStringLiteral("comp-option change.mp3")), changed && gameOn);
    // The sound of the question itself is the only one allowed when the player says No, and there
    // is none when no question was asked.
    if (!changed) QCOMPARE(f.view.sounds, answer >= 0 ? QStringList{"comp-abort game.mp3"} : QStringList{});
    // The record is written before the question, so also when nothing changes.
    QCOMPARE(RecordsSince(f, lines).value(0), QStringLiteral("frmMain.menDiffLevel_Click"));
}

void TestSession::difficultyByRightClick_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("to");
    QTest::newRow("Normal to Hard") << 2 << int(Qt::RightButton) << 3;
    // The right click steps to the next difficulty and wraps round after the last: 4 goes to 1,
    // not to 5.
    QTest::newRow("Nightmare to Easy") << 4 << int(Qt::RightButton) << 1;
    QTest::newRow("a left click does nothing") << 2 << int(Qt::LeftButton) << 2;
}

void TestSession::difficultyByRightClick()
{
    QFETCH(int, from);
    QFETCH(int, button);
    QFETCH(int, to);

    GameFixture f;
    // Set before Start, so that the game is already running at the row's difficulty when the click
    // comes.
    f.SetDiff(int16_t(from));
    f.Start();
    // Queued for the left click as well, where it stays unused because no question comes.
    f.view.answers = {6};
    lblDiff_MouseDown(Qt::MouseButton(button));
    QCOMPARE(CurOpts().nDiff, int16_t(to));
    QCOMPARE(f.view.boxes.size(), to != from ? 1 : 0);
}

void TestSession::startingSite_data()
{
    QTest::addColumn<bool>("gameOn");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("game on, Yes") << true << 6 << true;
    QTest::newRow("game on, No: kept for the next game") << true << 7 << false;
    QTest::newRow("game on, closed without a button") << true << 0 << false;
    QTest::newRow("no game: a new one at once") << false << -1 << true;
}

// The site is stored before the answer counts. The answer decides only whether a new game starts
// now or the setting waits for the next one.
void TestSession::startingSite()
{
    QFETCH(bool, gameOn);
    QFETCH(int, answer);
    QFETCH(bool, newGame);

    GameFixture f;
    f.Start();
    gbGameOn = gameOn;
    const int16_t games = gnGameNum;
    // A stale Yes, so that the row closed without a button would start a game if the old answer
    // were read.
    gnMsgReturn = kAnswerYes;
    if (answer >= 0) f.view.answers = {int16_t(answer)};
    menStartSiteNum_Click(4);

    QCOMPARE(f.view.BoxTitles(),
             gameOn ? QStringList{QStringLiteral("Change Starting Site Number")} : QStringList{});
    if (gameOn) {
        QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Would you like to abandon your current game and start a "
                                                        "new one with 4 sites already hit?"));
    }
    // The setting changes whatever the answer.
    QCOMPARE(CurOpts().nStartSite, int16_t(4));
    QCOMPARE(f.view.TickedIndex(MenuItem::StartSiteNum), 4);
    // The option sound follows the question whatever the answer.
    QCOMPARE(f.view.sounds.contains(QStringLiteral("comp-option change.mp3")), gameOn);
    QCOMPARE(gnGameNum, int16_t(newGame ? games + 1 : games));
    // The new game begins with the chosen number of sites already hit.
    if (newGame) QCOMPARE(gnSitesHit, int16_t(4));
}

// Site 0 is in force after Start, so choosing it again changes nothing. Not even a trace record is
// written, unlike with the difficulty, where choosing the one in force still leaves a record.
void TestSession::startingSiteAlreadySetDoesNothing()
{
    GameFixture f;
    f.Start();
    f.EnableLog();
    const int lines = f.LogLines().size();
    const int16_t games = gnGameNum;
    menStartSiteNum_Click(0);
    QVERIFY(f.view.boxes.isEmpty());
    QVERIFY(f.view.sounds.isEmpty());
    QCOMPARE(gnGameNum, games);
    QVERIFY(RecordsSince(f, lines).isEmpty());
}

// Clicks each switch twice, off and on again, and checks that the option, the menu tick and the
// display follow both times.
void TestSession::gridAndSound()
{
    GameFixture f;
    f.Start();
    CurOpts().bGrid = true;

    menGrid_Click();
    QVERIFY(!CurOpts().bGrid);
    QVERIFY(!f.view.MenuChecked(MenuItem::Grid, 0));
    QVERIFY(!f.view.gridLines);
    // The cells are 490 wide without grid lines and 480 with them, so the width has to change
    // along with the lines.
    QCOMPARE(f.view.cellTw, 490);
    QVERIFY(f.view.events.contains(QStringLiteral("repaint")));
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("comp-option change.mp3")});
    menGrid_Click();
    QVERIFY(CurOpts().bGrid);
    QVERIFY(f.view.gridLines);
    QCOMPARE(f.view.cellTw, 480);

    // Removes the grid's option sounds, so that the checks below see only what the sound switch
    // does.
    f.view.Clear();
    menSound_Click();
    QVERIFY(!CurOpts().bSound);
    QVERIFY(!f.view.MenuChecked(MenuItem::Sound, 0));
    // Switching the sound off is itself silent. Switching it on plays the start sound rather than
    // the option sound.
    QVERIFY(f.view.mediaCommands.isEmpty());
    menSound_Click();
    QVERIFY(CurOpts().bSound);
    QVERIFY(f.view.MenuChecked(MenuItem::Sound, 0));
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("comp-program start.mp3")});
}

void TestSession::startUp_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("diff");
    QTest::addColumn<int>("site");
    QTest::newRow("defaults") << true << true << 2 << 0;
    QTest::newRow("sound and grid off") << false << false << 2 << 0;
    QTest::newRow("Easy from site 3") << true << true << 1 << 3;
}

// Saves the row's settings to the options file and lets Form_Load bring them back, then checks
// that each has reached its menu tick, label or display.
void TestSession::startUp()
{
    QFETCH(bool, sound);
    QFETCH(bool, grid);
    QFETCH(int, diff);
    QFETCH(int, site);

    GameFixture f;
    CurOpts().bSound = sound;
    CurOpts().bGrid = grid;
    CurOpts().nDiff = int16_t(diff);
    CurOpts().nStartSite = int16_t(site);
    QVERIFY(SaveOptions());
    WriteHighScores();
    gbGameInit = false;
    // Leaves only what Form_Load itself does in the view's records.
    f.view.Clear();
    Form_Load();

    QVERIFY(!gbGameInit);
    QVERIFY(gbGameOn);
    // The start counts one game, so applying the saved difficulty and site must not start further
    // ones, as the menu commands would.
    QCOMPARE(gnGameNum, int16_t(1));
    // The settings applied quietly: no question, no option sound.
    QVERIFY(f.view.boxes.isEmpty());
    QCOMPARE(f.view.sounds, sound ? QStringList{QStringLiteral("comp-program start.mp3")} : QStringList{});
    QCOMPARE(f.view.MenuChecked(MenuItem::Sound, 0), sound);
    QCOMPARE(f.view.MenuChecked(MenuItem::Grid, 0), grid);
    QCOMPARE(f.view.gridLines, grid);
    QCOMPARE(f.view.cellTw, grid ? 480 : 490);
    QCOMPARE(f.view.TickedIndex(MenuItem::DiffLevel), diff);
    QCOMPARE(f.view.TickedIndex(MenuItem::StartSiteNum), site);
    QCOMPARE(f.view.netLagVisible, diff != kDiffEasy);
    QCOMPARE(f.view.Label(StatusLabel::Diff), DiffName(int16_t(diff)));
    QCOMPARE(f.view.Label(StatusLabel::SitesHit), QString::number(site));
    QCOMPARE(f.view.bar.Max(), 13);
}

// Values outside the choices, 9 for the difficulty and 12 for the site, must come back from the
// file as Normal and 0, in the options and in the menu ticks alike.
void TestSession::startUpRepairsOutOfRangeSettings()
{
    GameFixture f;
    CurOpts().nDiff = 9;
    CurOpts().nStartSite = 12;
    QVERIFY(SaveOptions());
    WriteHighScores();
    Form_Load();
    QCOMPARE(CurOpts().nDiff, kDiffNormal);
    QCOMPARE(CurOpts().nStartSite, int16_t(0));
    QCOMPARE(f.view.TickedIndex(MenuItem::DiffLevel), int(kDiffNormal));
    QCOMPARE(f.view.TickedIndex(MenuItem::StartSiteNum), 0);
}

// A new player's first starts, each in a fresh process state over the same
// folder: the first one says that the default profile is used (no options
// file yet) and leaves an empty lists file; that file, the following starts
// and the lists once a name is in them load without a word.
void TestSession::newPlayersStartsAskNothingButTheFirst()
{
    GameFixture f;
    const auto start = [&f] {
        // Empties the lists in memory, so that names seen after a start must have been read from
        // the file.
        ResetHighScores();
        f.view.Clear();
        Form_Load();
        return f.view.BoxTitles();
    };
    QCOMPARE(start(), QStringList{QStringLiteral("Error: LoadOptions")});
    QCOMPARE(QFile(f.Path(kHighScoreFileName)).size(), 0);
    // Without a saved options file the next start would show the LoadOptions box again.
    QVERIFY(SaveOptions());  // what Quit writes
    QCOMPARE(start(), QStringList());
    QVERIFY(SaveOptions());
    QCOMPARE(start(), QStringList());

    // A game that reached the lists, its name entered and written.
    gHighScores[1][kDiffNormal][1] = HighScoreRec{1500, 3, QStringLiteral("Guest")};
    gHighScores[0][kDiffNormal][1] = HighScoreRec{1500, 3, QStringLiteral("Guest")};
    WriteHighScores();
    QVERIFY(SaveOptions());
    QCOMPARE(start(), QStringList());
    QCOMPARE(gHighScores[1][kDiffNormal][1], (HighScoreRec{1500, 3, QStringLiteral("Guest")}));
    // The label shows the best score from the loaded lists, with a separator: 1500 becomes
    // "1,500".
    QCOMPARE(f.view.Label(StatusLabel::HighScore), QStringLiteral("1,500"));
}

// The launcher's first start lays down the default options file: the bytes
// that Quit writes after a first start in a new folder with nothing
// changed, owner-only, and a start over it reports nothing.
void TestSession::defaultOptionsAreWhatQuitWrites()
{
    // Declared outside the block because the first fixture is gone by the time the bytes are
    // compared with the second one's file.
    QByteArray quitBytes;
    {
        GameFixture f;
        f.view.answers = {1, 6};  // the missing file's box, then Yes to Quit
        Form_Load();
        QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadOptions")});
        menQuit_Click();
        QCOMPARE(f.view.ended, 1);
        quitBytes = ReadFile(f.Path(kOptionsFileName));
        // Makes sure that real content was read, so that the comparison below cannot pass on two
        // empty arrays.
        QVERIFY(quitBytes.startsWith("\"Version\",\""));
    }
    GameFixture f;
    QVERIFY(WriteDefaultOptions());
    QCOMPARE(ReadFile(f.Path(kOptionsFileName)), quitBytes);
    // Qt also reports the current user's own rights as ReadUser and WriteUser. They are masked
    // out, so any right for the group or for others would still make the comparison fail.
    QCOMPARE(QFileInfo(f.Path(kOptionsFileName)).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    Form_Load();
    QCOMPARE(f.view.BoxTitles(), QStringList());
}

// A file, or a link, already at the name is the player's: it is kept as it
// is, even when it would not load.
void TestSession::defaultOptionsLeaveWhatIsThere_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a damaged file") << false;
    QTest::newRow("a link that leads nowhere") << true;
}

// WriteDefaultOptions must report success without writing when the name is taken, whether by a
// file or by a link whose target is missing.
void TestSession::defaultOptionsLeaveWhatIsThere()
{
    QFETCH(bool, link);
    GameFixture f;
    const QString name = f.Path(kOptionsFileName);
    if (link)
        QVERIFY(QFile::link(f.Path(QStringLiteral("elsewhere/ombrix.opt")), name));
    else
        WriteFile(name, "\"Version\",\"1.14\"\r\n\"LastOption\"");
    QVERIFY(WriteDefaultOptions());
    QCOMPARE(QFileInfo(name).isSymLink(), link);
    // QFileInfo::exists follows a link, so false here means that no file was created at the far
    // end. The damaged file must still hold the same bytes.
    if (link)
        QVERIFY(!QFileInfo::exists(name));
    else
        QCOMPARE(ReadFile(name), QByteArray("\"Version\",\"1.14\"\r\n\"LastOption\""));
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
