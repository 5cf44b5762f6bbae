// The screen calls every module shares: the message box call, the sound
// call and the timed pause.
#include <QTest>

#include "state/gamestate.h"
#include "gamefixture.h"
#include "state/profiles.h"
#include "screen/seam.h"

// Calls PlaySound, ShowMsg, AskYesNo and Delay on the fixture's recording view and compares what
// the view received with what the trace log gained. A test queues the button codes for the coming
// boxes in view.answers, makes the calls, then reads back the recorded commands, pauses and boxes.
// The answer to a box comes back through the global gnMsgReturn, and gbSleep is the guard that a
// pause holds while it runs.
class TestSeam : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playSoundSendsItsCommands();
    void soundOffSendsNothing();
    void showMsgTracesWithoutTheMessage();
    void boxClosedWithoutButtonKeepsTheAnswer();
    void askYesNo_data();
    void askYesNo();
    void delayGuardsAndNests();
};

void TestSeam::playSoundSendsItsCommands()
{
    GameFixture f;
    // Two sounds in a row show that the whole Stop, Close, Open, Play sequence and its 60 pause
    // are repeated for each sound.
    PlaySound(QStringLiteral("ammopu3.mp3"));
    PlaySound(QStringLiteral("powerup2.mp3"));
    QCOMPARE(f.view.mediaCommands,
             (QStringList{"Stop", "Close", "Open sounds/ammopu3.mp3", "Play", "Stop", "Close",
                          "Open sounds/powerup2.mp3", "Play"}));
    QCOMPARE(f.view.delays, (QList<int32_t>{60, 60}));
}

void TestSeam::soundOffSendsNothing()
{
    GameFixture f;
    CurOpts().bSound = false;
    f.EnableLog();
    // Counted after EnableLog, so that whatever the log already holds stays out of the comparison.
    const int lines = f.LogLines().size();
    PlaySound(QStringLiteral("ammopu3.mp3"));
    // The box is given a sound name too, so that both ways to the player are covered: the direct
    // call and the one through ShowMsg.
    ShowMsg(MsgId::KeepGoing, MsgButtons::Ok, MsgId::TitleExtraReconnect, QStringLiteral("powerup2.mp3"));
    QVERIFY(f.view.mediaCommands.isEmpty());
    QVERIFY(f.view.delays.isEmpty());
    // Only the box's own record; no sound record.
    QCOMPARE(f.LogLines().size(), lines + 1);
}

void TestSeam::showMsgTracesWithoutTheMessage()
{
    GameFixture f;
    f.EnableLog();
    const int lines = f.LogLines().size();
    // Taken in order, one for each box: 7 for the Quit question, then 1 for the About box.
    f.view.answers = {7, 1};
    ShowMsg(MsgId::QuitLosesGame, MsgButtons::YesNo, MsgId::TitleQuit, QStringLiteral("comp-abort game.mp3"));
    QCOMPARE(gnMsgReturn, int16_t(7));
    // With an empty sound name, the expected records have neither an szSound field nor a PlaySound
    // record.
    ShowMsg(MsgId::AboutWrittenBy, MsgButtons::Ok, MsgId::TitleAbout, QString());
    QCOMPARE(gnMsgReturn, int16_t(1));
    const QStringList added = f.LogLines().mid(lines);
    QCOMPARE(added, (QStringList{
        "{{ ShowMsg }} (input) szTitle=Quit Ombrix nButtons=4 szSound=comp-abort game.mp3",
        "{{ PlaySound }} (input) szFileName=comp-abort game.mp3",
        "{{ ShowMsg }} (input) szTitle=About Ombrix nButtons=0"}));
}

void TestSeam::boxClosedWithoutButtonKeepsTheAnswer()
{
    GameFixture f;
    // A value other than 0, so that an answer kept by ShowMsg can be told from one overwritten by
    // the closed box.
    gnMsgReturn = 6;
    f.view.answers = {0};
    ShowMsg(MsgId::QuitLosesGame, MsgButtons::YesNo, MsgId::TitleQuit, QString());
    QCOMPARE(gnMsgReturn, int16_t(6));
}

void TestSeam::askYesNo_data()
{
    QTest::addColumn<int>("earlierAnswer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("msgReturn");
    // The earlier answer differs from the new one in each row, so a stale gnMsgReturn cannot pass
    // for the result.
    QTest::newRow("yes") << 7 << 6 << true << 6;
    QTest::newRow("no") << 6 << 7 << false << 7;
    // A box closed without a button is no Yes, even after an earlier Yes.
    QTest::newRow("closed after an earlier yes") << 6 << 0 << false << 0;
    QTest::newRow("closed after an earlier no") << 7 << 0 << false << 0;
}

void TestSeam::askYesNo()
{
    QFETCH(int, earlierAnswer);
    QFETCH(int, answer);
    QFETCH(bool, yes);
    QFETCH(int, msgReturn);
    GameFixture f;
    f.EnableLog();
    const int lines = f.LogLines().size();
    gnMsgReturn = int16_t(earlierAnswer);
    f.view.answers = {int16_t(answer)};
    QCOMPARE(AskYesNo(MsgId::QuitLosesGame, MsgId::TitleQuit, QStringLiteral("comp-abort game.mp3")), yes);
    QCOMPARE(gnMsgReturn, int16_t(msgReturn));
    QCOMPARE(f.view.boxes.size(), 1);
    QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Are you sure you want to quit and loose your game in progress?"));
    QCOMPARE(f.view.boxes[0].nButtons, MsgButtons::YesNo);
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("comp-abort game.mp3")});
    // The same records as the box asked through ShowMsg.
    QCOMPARE(f.LogLines().mid(lines), (QStringList{
        "{{ ShowMsg }} (input) szTitle=Quit Ombrix nButtons=4 szSound=comp-abort game.mp3",
        "{{ PlaySound }} (input) szFileName=comp-abort game.mp3"}));
}

void TestSeam::delayGuardsAndNests()
{
    GameFixture f;
    Delay(200);
    // An outermost pause must release both the guard and the busy pointer when it ends.
    QVERIFY(!gbSleep);
    QVERIFY(!f.view.busyPointer);
    QCOMPARE(f.view.delays, QList<int32_t>{200});

    // A pause started inside another pause's event handling (a menu
    // command that plays a sound) leaves the outer pause's guard set.
    gbSleep = true;
    Delay(60);
    QVERIFY(gbSleep);
    // The inner Delay leaves the guard as it found it, so the test has to clear it.
    gbSleep = false;
}

QTEST_GUILESS_MAIN(TestSeam)
#include "test_seam.moc"
