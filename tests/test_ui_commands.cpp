// The main window's commands on the real window: New Game and Quit with
// their questions, refusals during a Wait or a pause, the difficulty by
// right click, the starting site, sound, About and Credits.
#include <QFile>
#include <QLabel>
#include <QTest>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "modal.h"
#include "state/profiles.h"
#include "score/score.h"
#include "platform/version.h"
#include "widgets/progbar.h"
#include "screen/seam.h"
#include "ui_fixture.h"

// Drives the main window through its menu items, keys, label clicks and close requests, then
// checks the message boxes, sounds, options, labels and game counter that result. Qt Test runs
// each private slot as a test, and one with a _data partner once per row, fetching the columns by
// name. Every test builds its own UiFixture, puts globals such as gbGameOn or the options into the
// wanted state, and only then issues the command. The answer to an expected box must be arranged
// before the command, since the checks right after it read what the box showed. A strayBoxes check
// catches questions nobody expected.
class TestUiCommands : public QObject {
    Q_OBJECT
private slots:
    void newGameQuestion_data();
    void newGameQuestion();
    void newGameWithoutGameAsksNothing();
    void newGameOffersScoreBeforeStarting();
    void quitWithDebugLogClosesIt();
    void debugMenuStates();
    void quitQuestion_data();
    void quitQuestion();
    void quitWithoutGameEndsAtOnce();
    void closingWindowRunsQuit();
    void refusedDuringPause_data();
    void refusedDuringPause();
    void closingDuringWaitIsRefused();
    void difficultyByRightClick_data();
    void difficultyByRightClick();
    void startingSiteChange_data();
    void startingSiteChange();
    void soundOffSendsNothing();
    void aboutAndCredits_data();
    void aboutAndCredits();
};

void TestUiCommands::newGameQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("No keeps the game") << "cmdNo" << false;
    QTest::newRow("Yes starts a new one") << "cmdYes" << true;
}

void TestUiCommands::newGameQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, newGame);

    // The counter and position are read before the command so that a refusal can be told from a
    // new game. Clearing the sound record drops whatever came earlier, so entry 0 below belongs to
    // the question.
    UiFixture f;
    const int16_t games = gnGameNum;
    const Coord mouse = gctPlayerPos;
    f.sound->Clear();

    // Shared between this test and the helper that answers the box: the helper fills it in, the
    // test reads it once the key press has been handled.
    auto seen = std::make_shared<SeenBox>();
    AnswerNextBox(answer, seen);
    QTest::keyClick(f.window, Qt::Key_F2);

    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Start New Game"));
    QCOMPARE(seen->text, QStringLiteral("Starting a new game will end the game in progress.\n"
                                        "Do you want to end the current game?"));
    // value(0) gives an empty string when nothing was played, so a missing sound fails the
    // comparison instead of tripping an index assertion.
    QCOMPARE(f.sound->opened.value(0), QStringLiteral("comp-abort game.mp3"));
    if (newGame) {
        // games + 1 is computed as int, and QCOMPARE wants the same type on both sides, hence the
        // cast back. With 1 game before, Yes must give 2.
        QCOMPARE(gnGameNum, int16_t(games + 1));
        QCOMPARE(f.sound->opened.last(), QStringLiteral("comp-program start.mp3"));
    } else {
        QCOMPARE(gnGameNum, games);
        QVERIFY(PosEqual(gctPlayerPos, mouse));
        // Compares the whole list, so after No the question's own sound must be the only one. The
        // Yes branch looks at the last entry instead, because the start sound follows the
        // question's.
        QCOMPARE(f.sound->opened, QStringList{QStringLiteral("comp-abort game.mp3")});
    }
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::newGameWithoutGameAsksNothing()
{
    UiFixture f;
    gbGameOn = false;  // after a game over
    const int16_t games = gnGameNum;
    f.Item(QStringLiteral("menNewGame"))->trigger();
    QCOMPARE(gnGameNum, int16_t(games + 1));
    // The flag was cleared above, so finding it set shows that the command really started a game.
    QVERIFY(gbGameOn);
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::newGameOffersScoreBeforeStarting()
{
    UiFixture f;
    glScore = 500;  // enough for the empty lists
    const int16_t games = gnGameNum;
    auto titles = std::make_shared<QStringList>();
    // One entry for each box, in the order of the titles compared below: Yes to the question, OK
    // in the second box, and an empty name for the lists.
    AnswerInTurn({QStringLiteral("cmdYes"), QStringLiteral("cmdOK"), QString()}, titles);
    f.Item(QStringLiteral("menNewGame"))->trigger();

    // The parentheses keep the commas inside the braces from being taken as separators between
    // macro arguments.
    QCOMPARE(*titles, (QStringList{"Start New Game", "New Webmaster", "Webmaster Lists"}));
    QCOMPARE(gnGameNum, int16_t(games + 1));
    // The score of 500 has to be offered before the new game resets it. Three boxes followed by a
    // label of 0 show that order.
    QCOMPARE(f.Label("lblScore")->text(), QStringLiteral("0"));
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::quitWithDebugLogClosesIt()
{
    UiFixture f;
    CurOpts().bSound = false;
    CurOpts().bDebug = true;
    // The log must be open before Quit is triggered, because the second question and the logged
    // entry checked below both depend on it.
    DebugOpen(true, true);
    auto titles = std::make_shared<QStringList>();
    AnswerInTurn({QStringLiteral("cmdYes"), QStringLiteral("cmdYes")}, titles);
    f.Item(QStringLiteral("menQuit"))->trigger();

    QCOMPARE(*titles, (QStringList{"Quit Ombrix", "Close Log File"}));
    // Counts endings rather than testing a flag, so a second ending caused by the log question
    // would show up as 2.
    QCOMPARE(f.ended, 1);
    QVERIFY(!CurOpts().bDebug);
    // The file is read only after quitting has closed the log. Finding the entry shows that the
    // quit command was written to it before the close.
    QFile log(f.Path(kDebugLogName));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromLatin1(log.readAll()).contains(QStringLiteral("frmMain.menQuit_Click")));
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::debugMenuStates()
{
    UiFixture f;
    QAction* use = f.Item(QStringLiteral("menUseDL"));
    QAction* clear = f.Item(QStringLiteral("menClearDL"));
    QAction* mark = f.Item(QStringLiteral("menMarkDL"));
    f.window->SetDebugMenuOn(true);
    QVERIFY(use->isChecked() && clear->isEnabled() && mark->isEnabled());
    f.window->SetDebugMenuOn(false);
    QVERIFY(!use->isChecked() && !clear->isEnabled() && !mark->isEnabled());
    // Switched on again first, since the tick is already off at this point and the check after
    // hiding would otherwise prove nothing.
    f.window->SetDebugMenuOn(true);
    f.window->HideDebugMenu();
    QVERIFY(!use->isChecked());
    QVERIFY(!f.Item(QStringLiteral("menDebug"))->isVisible());
}

void TestUiCommands::quitQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("ends");
    // A goodbye needs both flags: the No row has sound but no ending (true && false), and the last
    // row ends without sound, so only the middle row expects it.
    QTest::newRow("No") << "cmdNo" << true << false;
    QTest::newRow("Yes, sound on") << "cmdYes" << true << true;
    QTest::newRow("Yes, sound off") << "cmdYes" << false << true;
}

void TestUiCommands::quitQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, sound);
    QFETCH(bool, ends);

    UiFixture f;
    CurOpts().bSound = sound;
    f.sound->Clear();
    auto seen = std::make_shared<SeenBox>();
    AnswerNextBox(answer, seen);
    QTest::keyClick(f.window, Qt::Key_Q, Qt::ControlModifier);

    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Quit Ombrix"));
    QCOMPARE(seen->text, QStringLiteral("Are you sure you want to quit and loose your game in progress?"));
    QCOMPARE(f.ended, ends ? 1 : 0);
    QCOMPARE(f.window->HasEnded(), ends);
    // An ended program hides its window, while No leaves it on screen with the game still running.
    QCOMPARE(f.window->isVisible(), !ends);
    // The goodbye is heard only with the sound on.
    QCOMPARE(f.sound->opened.contains(QStringLiteral("comp-goodbye.mp3")), ends && sound);
    if (!ends) QVERIFY(gbGameOn);
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::quitWithoutGameEndsAtOnce()
{
    UiFixture f;
    gbGameOn = false;
    CurOpts().bSound = false;
    f.Item(QStringLiteral("menQuit"))->trigger();
    QCOMPARE(f.ended, 1);
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::closingWindowRunsQuit()
{
    UiFixture f;
    auto seen = std::make_shared<SeenBox>();
    AnswerNextBox(QStringLiteral("cmdNo"), seen);
    // close() returns false when the window rejects the close event, which is what answering No
    // has to cause.
    QVERIFY(!f.window->close());
    QCOMPARE(seen->title, QStringLiteral("Quit Ombrix"));
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.ended, 0);

    CurOpts().bSound = false;
    // The first answer was used up by the first box, so the second close needs its own. The ending
    // count then goes from 0 to 1.
    AnswerNextBox(QStringLiteral("cmdYes"));
    f.window->close();
    QCOMPARE(f.ended, 1);
}

// Five commands, each once in a pause and once in a Wait, make ten rows. The item name is part of
// the row title, so a failure names the refused command.
void TestUiCommands::refusedDuringPause_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("waiting");  // a Wait rather than a pause
    for (const char* item :
         {"menNewGame", "menHighScores", "menQuit", "menDiffLevel_3", "menStartSiteNum_4"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 in a pause").arg(QLatin1String(item))))
            << QString::fromLatin1(item) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 in a Wait").arg(QLatin1String(item))))
            << QString::fromLatin1(item) << true;
    }
}

void TestUiCommands::refusedDuringPause()
{
    QFETCH(QString, item);
    QFETCH(bool, waiting);

    UiFixture f;
    const int16_t games = gnGameNum;
    // A copy of the whole profile, so the comparison after the command notices a change to any
    // option that its equality covers, not just difficulty or site.
    const OptionProfile before = CurOpts();
    f.sound->Clear();
    (waiting ? gbWaitOn : gbSleep) = true;
    f.Item(item)->trigger();
    // Clears both flags whichever was set, as they are globals that outlive this row.
    gbWaitOn = gbSleep = false;

    // Only the alert: no box, no game, no change.
    QCOMPARE(f.sound->opened, QStringList{QStringLiteral("powerup2.mp3")});
    QCOMPARE(gnGameNum, games);
    QVERIFY(CurOpts() == before);
    QCOMPARE(f.ended, 0);
    // Triggering a checkable action moves its tick before the handler runs, so a refusal must also
    // leave the ticks right: still level 2 and site 0, not the 3 or 4 just chosen.
    QVERIFY(f.Item(QStringLiteral("menDiffLevel_2"))->isChecked());
    QVERIFY(!f.Item(QStringLiteral("menDiffLevel_3"))->isChecked());
    QVERIFY(f.Item(QStringLiteral("menStartSiteNum_0"))->isChecked());
    QVERIFY(!f.Item(QStringLiteral("menStartSiteNum_4"))->isChecked());
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::closingDuringWaitIsRefused()
{
    UiFixture f;
    f.sound->Clear();
    gbWaitOn = true;
    QVERIFY(!f.window->close());
    gbWaitOn = false;
    QVERIFY(f.window->isVisible());
    QVERIFY(f.sound->opened.contains(QStringLiteral("powerup2.mp3")));
    QCOMPARE(f.ended, 0);
    QVERIFY(f.strayBoxes.isEmpty());
}

// A right click moves one level up and wraps from 4 to 1. For No, the expected level equals the
// starting one. The button travels as an int and is cast back for the click.
void TestUiCommands::difficultyByRightClick_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("onCaption");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("gameOn");
    QTest::addColumn<QString>("answer");  // empty: no question expected
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");

    const int right = Qt::RightButton, left = Qt::LeftButton;
    QTest::newRow("Normal to Hard, Yes") << 2 << false << right << true << "cmdYes" << 3 << "Hard";
    QTest::newRow("Normal, No keeps it") << 2 << false << right << true << "cmdNo" << 2 << "Normal";
    QTest::newRow("Nightmare to Easy") << 4 << false << right << true << "cmdYes" << 1 << "Easy";
    QTest::newRow("on the caption") << 1 << true << right << true << "cmdYes" << 2 << "Normal";
    QTest::newRow("no game: no question") << 3 << false << right << false << "" << 4 << "Nightmare";
    QTest::newRow("left click does nothing") << 2 << false << left << true << "" << 2 << "Normal";
}

void TestUiCommands::difficultyByRightClick()
{
    QFETCH(int, from);
    QFETCH(bool, onCaption);
    QFETCH(int, button);
    QFETCH(bool, gameOn);
    QFETCH(QString, answer);
    QFETCH(int, to);
    QFETCH(QString, name);

    UiFixture f;
    // The fixture starts at level 2, so other levels are chosen through the menu first. A game is
    // on at that point, hence the Yes prepared for its question.
    if (from != 2) {
        AnswerNextBox(QStringLiteral("cmdYes"));
        f.Item(QStringLiteral("menDiffLevel_%1").arg(from))->trigger();
    }
    QCOMPARE(int(CurOpts().nDiff), from);
    gbGameOn = gameOn;
    // Taken after the set-up, because choosing a level there already starts a game and plays
    // sounds. Reading the count earlier would make the Nightmare to Easy row off by one.
    const int16_t games = gnGameNum;
    f.sound->Clear();

    auto seen = std::make_shared<SeenBox>();
    // Without an answer in the row nothing is prepared, and the final strayBoxes check is what
    // rules out a question.
    if (!answer.isEmpty()) AnswerNextBox(answer, seen);
    QLabel* target = f.Label(onCaption ? QStringLiteral("lblDiffT") : QStringLiteral("lblDiff"));
    QTest::mouseClick(target, Qt::MouseButton(button));

    QCOMPARE(int(CurOpts().nDiff), to);
    QCOMPARE(f.Label("lblDiff")->text(), name);
    // Exactly one of the four levels may be ticked, so the old level must lose its tick when the
    // new one gains it.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(f.Item(QStringLiteral("menDiffLevel_%1").arg(i))->isChecked(), i == to);
    // The net lag display is hidden on Easy only.
    QCOMPARE(f.Label("lblNetLag")->isVisible(), to != 1);
    QCOMPARE(f.Label("lblNetLagT")->isVisible(), to != 1);
    QCOMPARE(f.Find<ProgBar>(QStringLiteral("pbrNetLag"))->isVisible(), to != 1);

    const bool changed = to != from;
    QCOMPARE(gnGameNum, int16_t(changed ? games + 1 : games));
    if (!answer.isEmpty()) {
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Change Game Difficulty"));
        // The text names the level asked for, not the one in force. After No, name is still
        // Normal, so Hard is spelled out: the one No row starts at level 2, and the next is 3.
        QVERIFY(seen->text.startsWith(QStringLiteral("Changing the game difficulty to ") +
                                      (changed ? name : QStringLiteral("Hard")).toLower() +
                                      QStringLiteral(" will start a new game.\n")));
        // Confirmed during a game: the option sound after the question.
        QCOMPARE(f.sound->opened.contains(QStringLiteral("comp-option change.mp3")), changed);
    } else {
        QVERIFY(!f.sound->opened.contains(QStringLiteral("comp-abort game.mp3")));
        QVERIFY(!f.sound->opened.contains(QStringLiteral("comp-option change.mp3")));
    }
    QVERIFY(f.strayBoxes.isEmpty());
}

// Unlike the difficulty, the site is stored whatever the answer. The answer only decides whether a
// new game starts now.
void TestUiCommands::startingSiteChange_data()
{
    QTest::addColumn<bool>("gameOn");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("game on, Yes") << true << "cmdYes" << true;
    QTest::newRow("game on, No: stored for the next game") << true << "cmdNo" << false;
    QTest::newRow("no game: starts at once") << false << "" << true;
}

void TestUiCommands::startingSiteChange()
{
    QFETCH(bool, gameOn);
    QFETCH(QString, answer);
    QFETCH(bool, newGame);

    UiFixture f;
    gbGameOn = gameOn;
    const int16_t games = gnGameNum;
    f.sound->Clear();
    auto seen = std::make_shared<SeenBox>();
    if (!answer.isEmpty()) AnswerNextBox(answer, seen);
    f.Item(QStringLiteral("menStartSiteNum_4"))->trigger();

    QCOMPARE(CurOpts().nStartSite, int16_t(4));
    QVERIFY(f.Item(QStringLiteral("menStartSiteNum_4"))->isChecked());
    QVERIFY(!f.Item(QStringLiteral("menStartSiteNum_0"))->isChecked());
    QCOMPARE(gnGameNum, int16_t(newGame ? games + 1 : games));
    if (gameOn) {
        QCOMPARE(seen->title, QStringLiteral("Change Starting Site Number"));
        QCOMPARE(seen->text, QStringLiteral("Would you like to abandon your current game and start a new one "
                                            "with 4 sites already hit?"));
        // Expected for both answers, since the option changes even on No. With the difficulty, No
        // leaves the option alone and this sound is absent.
        QVERIFY(f.sound->opened.contains(QStringLiteral("comp-option change.mp3")));
    }
    if (newGame) {
        QCOMPARE(f.Label("lblSitesHit")->text(), QStringLiteral("4"));
        QCOMPARE(f.Label("lblVirus")->text(), QStringLiteral("11"));
    } else {
        // The running game keeps its own count of 0, although the stored option is already 4.
        QCOMPARE(f.Label("lblSitesHit")->text(), QStringLiteral("0"));
    }
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiCommands::soundOffSendsNothing()
{
    UiFixture f;
    QAction* menSound = f.Item(QStringLiteral("menSound"));
    f.sound->Clear();
    menSound->trigger();
    QVERIFY(!CurOpts().bSound);
    QVERIFY(!menSound->isChecked());
    // Switching off must itself send nothing, not even a stop command. The list was cleared just
    // before, so any entry comes from the toggle.
    QVERIFY(f.sound->commands.isEmpty());

    // A link plays its sound only with the option on.
    QTest::keyClick(f.window, Qt::Key_Plus, Qt::KeypadModifier);
    PlaySound(QStringLiteral("powerup2.mp3"));
    QVERIFY(f.sound->commands.isEmpty());

    menSound->trigger();
    QVERIFY(CurOpts().bSound);
    QVERIFY(menSound->isChecked());
    // The order matters: the previous sound is stopped and closed before the new file is opened
    // and played.
    QCOMPARE(f.sound->commands,
             (QStringList{"Stop", "Close", "Open sounds/comp-program start.mp3", "Play"}));
}

void TestUiCommands::aboutAndCredits_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("About") << "menAbout" << "About Ombrix" << "comp-program start.mp3" << "Ombrix";
    QTest::newRow("Credits") << "menCredits" << "Credits for Ombrix" << "jad0025a3.mp3" << "--Game Development--";
}

void TestUiCommands::aboutAndCredits()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, sound);
    QFETCH(QString, firstLine);

    UiFixture f;
    f.sound->Clear();
    auto seen = std::make_shared<SeenBox>();
    AnswerNextBox(QStringLiteral("cmdOK"), seen);
    f.Item(item)->trigger();
    QCOMPARE(seen->title, title);
    // Compares the whole list, so each box must play its own sound and no other.
    QCOMPARE(f.sound->opened, QStringList{sound});
    const QStringList lines = seen->text.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), firstLine);
    if (item == QLatin1String("menAbout")) {
        // The line count is checked before the fixed indexes are used, since at() asserts on an
        // index beyond the end. Indexes start at 0, so at(1) is the second line.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(1), QStringLiteral("Version ") + kProgramVersion);
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Written by: ")));
        QVERIFY(lines.at(7).startsWith(QStringLiteral("        ")));
    } else {
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(7), QStringLiteral("--Art--"));
        QCOMPARE(lines.at(11), QStringLiteral("--Sound--"));
        QVERIFY(lines.at(12).startsWith(QStringLiteral("Computer Voice . . . . . . ")));
    }
}

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUiCommands)
#include "test_ui_commands.moc"
