// The debug log of a whole scripted session on the real main window: start-up
// from an options file with the log on, moves, links in every lag band, a
// crash, deaths, a site hit with its bonus boxes, a game over with a name
// typed into the Webmaster Lists window, the Controls window, the settings
// commands and Quit. The log is read back after every step and compared
// with the records that step must write, in order; lines whose values come
// from the random placement are matched by their shape. Each step is a
// slot of TestScriptedSession, all on one window built in initTestCase, so a
// failure names its step. Also (TestUiTraceScript, each on a window of its
// own): the Debug menu on the real window, a log that cannot be opened at
// start, and Quit when the options file cannot be written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "options/optionsfile.h"
#include "platform/version.h"
#include "state/profiles.h"
#include "score/highscores.h"
#include "score/score.h"
#include "ui_fixture.h"

namespace {

const QString kStar(64, QLatin1Char('*'));
const QString kBar(64, QLatin1Char('|'));

// One expected log line: a literal text, or a pattern for a line holding
// values drawn at random.
struct Line {
    QString text;
    bool pattern = false;
    Line(const char* t) : text(QString::fromLatin1(t)) {}
    Line(const QString& t) : text(t) {}
    static Line Like(const QString& re)
    {
        Line l(re);
        l.pattern = true;
        return l;
    }
    bool Matches(const QString& actual) const
    {
        if (!pattern) return actual == text;
        return QRegularExpression(QStringLiteral("\\A(?:") + text + QStringLiteral(")\\z"))
            .match(actual)
            .hasMatch();
    }
};

const QString kPos = QStringLiteral("\\d+,\\d+");

// The records of InitMap building a site of nViruses viruses around a
// randomly placed mouse whose position before was `original`.
QList<Line> InitMapLines(int nViruses, const QString& original = QStringLiteral("-1,-1"))
{
    return {
        "{{ InitMap }} [BEGIN]",
        "{{ ResetObjects }} (variables) gctPlayerPos=-1,-1 gnLag & gnColorLag=0/Blue",
        "     --> 0 = gnVirusLive = gnInfectedCount",
        QStringLiteral("{{ PlacePlayer }} [BEGIN] (variables) gctPlayerPos(original)=") + original,
        Line::Like(QStringLiteral("\\{\\{ MovePlayer \\}\\} \\(input\\) ctPlayer=") + kPos +
                   QStringLiteral(" \\(return\\) sucessful=True")),
        Line::Like(QStringLiteral("\\{\\{ PlacePlayer \\}\\} \\(variables\\) gctPlayerPos\\(new\\)=") + kPos +
                   QStringLiteral(" gnPlayerDir=5")),
        Line::Like(QStringLiteral("\\{\\{ PlaceVirus \\}\\} \\(variables\\) gnVirusLive=%1 gctVirusPos=\\{ "
                                  "(\\d+:%2 - ){%1}\\}")
                       .arg(nViruses)
                       .arg(kPos)),
        "{{ InitMap }} (variables) gbWaitOn=False gbEndSite=True",
        "     --> reset scoring bonus variables (gnMoveCount, gbScoreNoLinkSite, & gbScoreMinLag)",
    };
}

// A new game's records, from its separator to its start-up sound.
QList<Line> StartGameLines(int nSitesHit, int nGameNum, int nCellSize = 480)
{
    QList<Line> l{
        kStar,
        QStringLiteral("{{ StartGame }} (variables) gbGameOn=True gnSitesHit=%1 gnReconnects=2").arg(nSitesHit),
        QStringLiteral("     --> score is also reset to 0.  gnGameNum=%1").arg(nGameNum),
        "{{ SetSize }} (variables) frmMain.Height=8691 frmMain.Width=11976 frmMain..pctInfoBar.Width=11976",
        QStringLiteral("{{ SetGrid }} (variables) frmMain.grdMap.Cols/Rows=24/14 "
                       "frmMain.grdMap.Height/Width=6986/11976 nCellSize=%1")
            .arg(nCellSize),
    };
    l += InitMapLines(7 + nSitesHit);
    l << "{{ PlaySound }} (input) szFileName=comp-program start.mp3";
    return l;
}

QString BoxLine(const QString& title, int buttons, const QString& sound)
{
    return QStringLiteral("{{ ShowMsg }} (input) szTitle=%1 nButtons=%2 szSound=%3").arg(title).arg(buttons).arg(sound);
}

// A box shown with its sound: the box's record, then the sound's.
QList<Line> BoxLines(const QString& title, int buttons, const QString& sound)
{
    return {BoxLine(title, buttons, sound), QStringLiteral("{{ PlaySound }} (input) szFileName=") + sound};
}

QString KeyBegin(int code)
{
    return QStringLiteral("{{ frmMain.Form_KeyPress }} [BEGIN] (input) KeyAscii=%1 [%2]").arg(code).arg(QChar(code));
}

QString KeyEnd(int nDir, bool bEndSite, int nMoves, bool bNoLink)
{
    auto flag = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    return QStringLiteral("{{ frmMain.Form_KeyPress }} (return) gnPlayerDir=%1 (variables) gbEndSite=%2 "
                          "gnMoveCount=%3 gbScoreNoLinkSite=%4")
        .arg(nDir)
        .arg(flag(bEndSite))
        .arg(nMoves)
        .arg(flag(bNoLink));
}

QString Step(const QString& from, int nDir, const QString& to)
{
    return QStringLiteral("{{ MoveNumDir }} (input) ctPos=%1 nDir=%2 (return) ctPos=%3").arg(from).arg(nDir).arg(to);
}

QString Points(int nEvent, int original, int bonus)
{
    return QStringLiteral("{{ AddPoints }} (input) nEvent=%1 (variables) original glScore=%2 lBonus=%3 new glScore=%4")
        .arg(nEvent)
        .arg(original)
        .arg(bonus)
        .arg(original + bonus);
}

QList<Line> CrashLines(const QString& cell)
{
    return {
        QStringLiteral("{{ CheckVirus }} (input) ctPos=%1 nSkipVirus=1 (return) gctVirusPos - index=2").arg(cell),
        QStringLiteral("{{ CheckVirusCrash }} [BEGIN] (variables) bCrash (virus indexes)=True (1 & 2) "
                       "gnInfectedCount=1 gnInfectedPos(1)=%1")
            .arg(cell),
        "     --> Start flag is being used to mark multiple crashes in same function call",
    };
}

// The log as it stands, read through its own handle while the game keeps
// the file open.
QStringList ReadLog()
{
    QFile f(kDebugLogName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Reads the log step by step: each call returns the lines written since the
// previous one.
class LogReader {
public:
    QStringList Next()
    {
        const QStringList all = ReadLog();
        const QStringList fresh = all.mid(m_seen);
        m_seen = static_cast<int>(all.size());
        return fresh;
    }

private:
    int m_seen = 0;
};

// Compares the lines of a step with the expected ones, one by one; on a
// difference the message names the step, the line and both texts.
bool SameLines(const char* step, const QStringList& actual, const QList<Line>& expected)
{
    const qsizetype n = std::max(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("<no line>");
        const QString want = i < expected.size() ? expected[i].text : QStringLiteral("<no line>");
        if (i >= actual.size() || i >= expected.size() || !expected[i].Matches(got)) {
            qWarning().noquote() << step << "line" << i << "\n  expected:" << want << "\n  actual:  " << got
                                 << "\n  whole step:\n    " + actual.join(QStringLiteral("\n    "));
            return false;
        }
    }
    return true;
}

// The Webmaster Lists window after a game over: types the name into the
// open name box, leaves it with Enter and closes the window with Done.
ModalAction TypeWebmaster(const QString& name)
{
    return [name](QWidget* w) {
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtName_1"));
        QVERIFY(box);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
        w->findChild<QPushButton*>(QStringLiteral("cmdDone"))->click();
    };
}

void Key(UiFixture& f, Qt::Key key)
{
    QTest::keyClick(f.window, key, Qt::KeypadModifier);
}

} // namespace

// The scripted session: one window and one log for the whole class, each
// slot a step of the session in order. A step that fails skips the steps
// after it, which would only report its fault again.
class TestScriptedSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startUp();
    void twoMoves();
    void crash();
    void deathOnInfectedCell();
    void siteHit();
    void links();
    void deathOnVirus();
    void gameOver();
    void controlsWindow();
    void difficulty();
    void startingSite();
    void gridOff();
    void soundOffOn();
    void quit();

private:
    std::unique_ptr<UiFixture> m_f;
    LogReader log;
    std::shared_ptr<QStringList> titles = std::make_shared<QStringList>();
    bool m_bStepFailed = false;
};

class TestUiTraceScript : public QObject {
    Q_OBJECT
private slots:
    void debugMenuOnClearOff();
    void unwritableLogAtStart();
    void quitWhenOptionsCannotBeSaved();
};

void TestScriptedSession::initTestCase()
{
    m_f = std::make_unique<UiFixture>([] { CurOpts().bDebug = true; });
}

void TestScriptedSession::init()
{
    if (m_bStepFailed) QSKIP("an earlier step of the session failed");
}

void TestScriptedSession::cleanup()
{
    if (QTest::currentTestFailed()) m_bStepFailed = true;
}

void TestScriptedSession::cleanupTestCase()
{
    m_f.reset();
}

// Start-up: the options file turned the log on.
void TestScriptedSession::startUp()
{
    UiFixture& f = *m_f;
    QVERIFY(CurOpts().bDebug);
    QVERIFY(f.Item(QStringLiteral("menDebug"))->isVisible());
    QVERIFY(f.Item(QStringLiteral("menUseDL"))->isChecked());
    QVERIFY(f.Item(QStringLiteral("menClearDL"))->isEnabled());
    QVERIFY(f.Item(QStringLiteral("menMarkDL"))->isEnabled());
    {
        const QString points = QStringLiteral(
            "{{ SetPoints }} (variables) gopOpts(gnOpt).nDiff=2 glScoreMod(gopOpts(gnOpt).nDiff)=5 "
            "glPoints(1-8)={ 15 100 5 10 125 225 25 5 }");
        QList<Line> want{
            kBar,
            "| OMBRIX",
            "| version: " OMBRIX_VERSION,
            Line::Like(QStringLiteral("\\| \\S.* \\S.*")),
            kBar,
            "{{ LoadOptions }} (variables) gnOpt=0 gnOptMax=0",
            "{{ frmMain.Form_Load }}",
            points,  // InitScore
            "{{ frmMain.menDiffLevel_Click }} (input) Index=2",
            points,
            "{{ frmMain.menStartSiteNum_Click }} (input) Index=0 bNewGame=False",
        };
        want += StartGameLines(0, 1);
        want << "{{ LoadHighScores }} [BEGIN] (variables) File Name=Ombrixhscore.dat";
        QVERIFY(SameLines("start-up", log.Next(), want));
    }
}

// Two moves: the viruses step straight at the mouse.
void TestScriptedSession::twoMoves()
{
    UiFixture& f = *m_f;
    f.Place(MakePos(10, 7), {MakePos(0, 0), MakePos(23, 13)});
    Key(f, Qt::Key_6);
    QVERIFY(SameLines("move right", log.Next(),
                      {KeyBegin('6'), Step("10,7", 6, "11,7"),
                       "{{ MovePlayer }} (input) ctPlayer=11,7 (return) sucessful=True", "{{ VirusTurn }} [BEGIN]",
                       "{{ VirusPhase }} [BEGIN]", "{{ MoveVirus }} [BEGIN] (variables) gnVirusLive=2",
                       Step("0,0", 3, "1,1"), Step("23,13", 7, "22,12"), KeyEnd(6, false, 1, true)}));
    Key(f, Qt::Key_8);
    QVERIFY(SameLines("move up", log.Next(),
                      {KeyBegin('8'), Step("11,7", 8, "11,6"),
                       "{{ MovePlayer }} (input) ctPlayer=11,6 (return) sucessful=True", "{{ VirusTurn }} [BEGIN]",
                       "{{ VirusPhase }} [BEGIN]", "{{ MoveVirus }} [BEGIN] (variables) gnVirusLive=2",
                       Step("1,1", 3, "2,2"), Step("22,12", 7, "21,11"), KeyEnd(8, false, 2, true)}));
}

// A crash of two viruses on a pause; the third lives on.
void TestScriptedSession::crash()
{
    UiFixture& f = *m_f;
    f.Place(MakePos(10, 7), {MakePos(8, 7), MakePos(8, 6), MakePos(23, 0)});
    Key(f, Qt::Key_5);
    {
        QList<Line> want{KeyBegin('5'),
                         "{{ VirusTurn }} [BEGIN]",
                         "{{ VirusPhase }} [BEGIN]",
                         "{{ MoveVirus }} [BEGIN] (variables) gnVirusLive=3",
                         Step("8,7", 6, "9,7"),
                         Step("8,6", 3, "9,7"),
                         Step("23,0", 1, "22,1")};
        want += CrashLines(QStringLiteral("9,7"));
        want << "{{ KillVirus }} (input) nVirus=2 nEvent=1 (variables) gnVirusLive=2" << Points(1, 0, 15)
             << "{{ KillVirus }} (input) nVirus=1 nEvent=1 (variables) gnVirusLive=1" << Points(1, 15, 15)
             << KeyEnd(5, false, 2, true);
        QVERIFY(SameLines("crash", log.Next(), want));
    }
    QCOMPARE(glScore, 30);
}

// A death: the mouse walks onto the infected cell the crash left.
void TestScriptedSession::deathOnInfectedCell()
{
    UiFixture& f = *m_f;
    titles->clear();
    RunModals({Press("cmdOK")}, titles);
    Key(f, Qt::Key_4);
    QCOMPARE(*titles, QStringList{"Player Died"});
    QCOMPARE(gnReconnects, int16_t(1));
    {
        QList<Line> want{KeyBegin('4'), Step("10,7", 4, "9,7"),
                         "{{ CheckInfected }} (input) ctPos=9,7 (return) gctInfectedPos - index=1", kStar,
                         "{{ PlayerDead }} (input) nCause=3 (variables) gbEndSite=True gnReconnects=1"};
        want += BoxLines(QStringLiteral("Player Died"), 0, QStringLiteral("comp-dead.mp3"));
        want += InitMapLines(7);
        want << "{{ MovePlayer }} (input) ctPlayer=9,7 (return) sucessful=True (variables) nCause=3"
             << "     --> infected underfoot" << KeyEnd(5, true, 0, true);
        QVERIFY(SameLines("death on an infected cell", log.Next(), want));
    }
}

// A site hit: the last two viruses crash on a pause of the fresh
// site (no link, no move, no lag), so all three bonuses are awarded.
void TestScriptedSession::siteHit()
{
    UiFixture& f = *m_f;
    f.Place(MakePos(10, 7), {MakePos(8, 7), MakePos(8, 6)});
    titles->clear();
    RunModals({Press("cmdOK"), Press("cmdOK"), Press("cmdOK")}, titles);
    Key(f, Qt::Key_5);
    QCOMPARE(*titles, (QStringList{"Bonus Points", "Bonus Points", "Site Hit"}));
    {
        QList<Line> want{KeyBegin('5'),
                         "{{ VirusTurn }} [BEGIN]",
                         "{{ VirusPhase }} [BEGIN]",
                         "{{ MoveVirus }} [BEGIN] (variables) gnVirusLive=2",
                         Step("8,7", 6, "9,7"),
                         Step("8,6", 3, "9,7")};
        want += CrashLines(QStringLiteral("9,7"));
        want << "{{ KillVirus }} (input) nVirus=2 nEvent=1 (variables) gnVirusLive=1" << Points(1, 30, 15)
             << "{{ KillVirus }} (input) nVirus=1 nEvent=1 (variables) gnVirusLive=0" << Points(1, 45, 15);
        // Event 2 runs the bonus events 5, 6 and 8 before its own record:
        // 100 for the site, 125 without a link, 250 for no move (ten ninths
        // of 225), 40 for the lowest lag (8 times 5).
        want += BoxLines(QStringLiteral("Bonus Points"), 0, QStringLiteral("jad0025a3.mp3"));
        want << Points(5, 160, 125);
        want += BoxLines(QStringLiteral("Bonus Points"), 0, QStringLiteral("jad0025a3.mp3"));
        want << Points(6, 285, 250) << Points(8, 535, 40) << Points(2, 60, 100) << kStar
             << "{{ NewSite }} (variables) gnSitesHit=1";
        want += BoxLines(QStringLiteral("Site Hit"), 0, QStringLiteral("comp-level complete.mp3"));
        want += InitMapLines(8);
        want << KeyEnd(5, true, 0, true);
        QVERIFY(SameLines("site hit", log.Next(), want));
    }
    QCOMPARE(glScore, 575);
}

// Links, one from each lag band; the fourth meets the timeout and
// writes nothing after its first record. No virus stands on the map,
// so no link can land on one.
void TestScriptedSession::links()
{
    UiFixture& f = *m_f;
    f.Place(MakePos(10, 7), {});
    const struct {
        int lag;
        const char* band;
        int colorLag;
    } links[] = {{4, "yellow", 2}, {9, "red", 3}, {15, "timeout", -1}};
    QString from = QStringLiteral("10,7");
    int moves = 0;
    for (const auto& link : links) {
        Key(f, Qt::Key_Plus);
        ++moves;
        const QString to = PosText(gctPlayerPos);
        QVERIFY(SameLines(link.band, log.Next(),
                          {KeyBegin('+'),
                           QStringLiteral("{{ LagDown }} (variables) gnLag=%1 lag color=%2 gnColorLag=%3")
                               .arg(link.lag)
                               .arg(QLatin1String(link.band))
                               .arg(link.colorLag),
                           "{{ PlaySound }} (input) szFileName=ammopu3.mp3",
                           QStringLiteral("{{ PlacePlayer }} [BEGIN] (variables) gctPlayerPos(original)=") + from,
                           QStringLiteral("{{ MovePlayer }} (input) ctPlayer=%1 (return) sucessful=True").arg(to),
                           QStringLiteral("{{ PlacePlayer }} (variables) gctPlayerPos(new)=%1 gnPlayerDir=5").arg(to),
                           KeyEnd(5, false, moves, false)}));
        from = to;
    }
    QCOMPARE(f.Label("lblNetLag")->text(), QStringLiteral("X"));
    Key(f, Qt::Key_Plus);
    QVERIFY(SameLines("link at timeout", log.Next(), {KeyBegin('+')}));
    QCOMPARE(PosText(gctPlayerPos), from);
}

// Two more deaths, walking onto a virus: the first costs the last
// reconnect.
void TestScriptedSession::deathOnVirus()
{
    UiFixture& f = *m_f;
    f.Place(MakePos(10, 7), {MakePos(11, 7), MakePos(0, 0)});
    titles->clear();
    RunModals({Press("cmdOK")}, titles);
    Key(f, Qt::Key_6);
    QCOMPARE(*titles, QStringList{"Player Died"});
    {
        QList<Line> want{KeyBegin('6'), Step("10,7", 6, "11,7"),
                         "{{ CheckVirus }} (input) ctPos=11,7 nSkipVirus=0 (return) gctVirusPos - index=1", kStar,
                         "{{ PlayerDead }} (input) nCause=1 (variables) gbEndSite=True gnReconnects=0"};
        want += BoxLines(QStringLiteral("Player Died"), 0, QStringLiteral("comp-dead.mp3"));
        want += InitMapLines(8);
        want << "{{ MovePlayer }} (input) ctPlayer=11,7 (return) sucessful=True (variables) nCause=1"
             << "     --> virus underfoot" << KeyEnd(5, true, 0, true);
        QVERIFY(SameLines("death on a virus", log.Next(), want));
    }
}

// The second death on a virus ends the game. The score enters the lists,
// the name is typed, and Yes to "Play again?" starts the second game.
void TestScriptedSession::gameOver()
{
    UiFixture& f = *m_f;
    f.Place(MakePos(10, 7), {MakePos(11, 7), MakePos(0, 0)});
    titles->clear();
    RunModals({Press("cmdOK"), Press("cmdOK"), TypeWebmaster(QStringLiteral("Ada")), Press("cmdYes")}, titles);
    Key(f, Qt::Key_6);
    QCOMPARE(*titles, (QStringList{"Player Died", "New Webmaster", "Webmaster Lists", "Play again?"}));
    QCOMPARE(gHighScores[1][2][1].szWebmaster, QStringLiteral("Ada"));
    QCOMPARE(gHighScores[1][2][1].lScore, 575);
    {
        QList<Line> want{KeyBegin('6'), Step("10,7", 6, "11,7"),
                         "{{ CheckVirus }} (input) ctPos=11,7 nSkipVirus=0 (return) gctVirusPos - index=1"};
        want += BoxLines(QStringLiteral("Player Died"), 0, QStringLiteral("comp-game over.mp3"));
        want << "{{ CheckHighScore }} (input) glScore=575 gopOpts(gnOpt).nDiff=2 (variables) gnGlobalSlot=1 "
                "gnPersonalSlot=1";
        want += BoxLines(QStringLiteral("New Webmaster"), 0, QStringLiteral("comp-webmaster qualify.mp3"));
        want << "{{ AddHighScore }} [BEGIN]"
             << "{{ frmHighScore.Form_Load }} [BEGIN]"
             << "{{ ShowHighScores }} [BEGIN] (input) nType=1 nDiff=2"
             << "{{ frmHighScore.txtName_LostFocus }} (input) Index=1 (return) gnGlobalSlot=-1 (variables) nType=1 "
                "nDiff=2 frmHighScore.txtName(Index).Text=Ada"
             << "{{ WriteHighScores }} [BEGIN] (variables) File Name=Ombrixhscore.dat" << kStar
             << "{{ PlayerDead }} (input) nCause=1 (variables) gbEndSite=True gnReconnects=-1"
             << "     --> game over: gbGameOn=False gbWaitOn=False";
        want += BoxLines(QStringLiteral("Play again?"), 4, QStringLiteral("comp-new game.mp3"));
        want += StartGameLines(0, 2);
        want << "{{ MovePlayer }} (input) ctPlayer=11,7 (return) sucessful=True (variables) nCause=1"
             << "     --> virus underfoot" << KeyEnd(5, true, 0, true);
        QVERIFY(SameLines("game over", log.Next(), want));
    }
}

// The Controls window, opened and Set: filling it shows the keys
// of the profile in use, box by box, each record named by its label.
void TestScriptedSession::controlsWindow()
{
    UiFixture& f = *m_f;
    titles->clear();
    RunModals({Press("cmdOK")}, titles);
    f.Item(QStringLiteral("menControls"))->trigger();
    QCOMPARE(*titles, QStringList{"Controls"});
    QVERIFY(SameLines("Controls window", log.Next(),
                      {"{{ frmCommandList.SetCmbKey }} (variables) Up:  =8",
                       "{{ frmCommandList.SetCmbKey }} (variables) Up/Right:  =9",
                       "{{ frmCommandList.SetCmbKey }} (variables) Right:  =6",
                       "{{ frmCommandList.SetCmbKey }} (variables) Down/Right:  =3",
                       "{{ frmCommandList.SetCmbKey }} (variables) Down:  =2",
                       "{{ frmCommandList.SetCmbKey }} (variables) Down/Left:  =1",
                       "{{ frmCommandList.SetCmbKey }} (variables) Left:  =4",
                       "{{ frmCommandList.SetCmbKey }} (variables) Up/Left:  =7",
                       "{{ frmCommandList.SetCmbKey }} (variables) Pause:  =5",
                       "{{ frmCommandList.SetCmbKey }} (variables) Wait:  =0",
                       "{{ frmCommandList.SetCmbKey }} (variables) Link:  =+",
                       "{{ frmCommandList.cmbProfile_Click }} (variables) gopOpts(gnOpt).szProfile=Number Pad (Default)",
                       "{{ PlaySound }} (input) szFileName=comp-option change.mp3",
                       "{{ frmCommandList.cmdOK_Click }} (variables) gopOpts(gnOpt).nProfile=1 "
                       "gopOpts(gnOpt).szProfile=Number Pad (Default)"}));
}

// Settings: Hard, during the game, after the question.
void TestScriptedSession::difficulty()
{
    UiFixture& f = *m_f;
    titles->clear();
    RunModals({Press("cmdYes")}, titles);
    f.Item(QStringLiteral("menDiffLevel_3"))->trigger();
    QCOMPARE(*titles, QStringList{"Change Game Difficulty"});
    {
        QList<Line> want{"{{ frmMain.menDiffLevel_Click }} (input) Index=3"};
        want += BoxLines(QStringLiteral("Change Game Difficulty"), 4, QStringLiteral("comp-abort game.mp3"));
        want << "{{ PlaySound }} (input) szFileName=comp-option change.mp3"
             << "{{ SetPoints }} (variables) gopOpts(gnOpt).nDiff=3 glScoreMod(gopOpts(gnOpt).nDiff)=25 "
                "glPoints(1-8)={ 75 500 25 50 625 1125 125 25 }";
        want += StartGameLines(0, 3);
        QVERIFY(SameLines("difficulty", log.Next(), want));
    }
}

// Settings: starting site 2, during the game, Yes: the new game counts two
// sites.
void TestScriptedSession::startingSite()
{
    UiFixture& f = *m_f;
    titles->clear();
    RunModals({Press("cmdYes")}, titles);
    f.Item(QStringLiteral("menStartSiteNum_2"))->trigger();
    QCOMPARE(*titles, QStringList{"Change Starting Site Number"});
    {
        QList<Line> want = BoxLines(QStringLiteral("Change Starting Site Number"), 4,
                                    QStringLiteral("comp-abort game.mp3"));
        want << "{{ PlaySound }} (input) szFileName=comp-option change.mp3"
             << "{{ frmMain.menStartSiteNum_Click }} (input) Index=2 bNewGame=True";
        want += StartGameLines(2, 4);
        QVERIFY(SameLines("starting site", log.Next(), want));
    }
}

// Settings: grid lines off, the cells grow to 490 twips.
void TestScriptedSession::gridOff()
{
    UiFixture& f = *m_f;
    f.Item(QStringLiteral("menGrid"))->trigger();
    QVERIFY(SameLines("grid", log.Next(),
                      {"{{ PlaySound }} (input) szFileName=comp-option change.mp3",
                       "{{ SetGrid }} (variables) frmMain.grdMap.Cols/Rows=24/14 "
                       "frmMain.grdMap.Height/Width=6986/11976 nCellSize=490",
                       "{{ frmMain.menGrid_Click }} (variables) gopOpts(gnOpt).bGrid=False"}));
}

// Settings: sound off (silent), then on again (heard).
void TestScriptedSession::soundOffOn()
{
    UiFixture& f = *m_f;
    f.Item(QStringLiteral("menSound"))->trigger();
    QVERIFY(SameLines("sound off", log.Next(), {"{{ frmMain.menSound_Click }} (variables) gopOpts(gnOpt).bSound=False"}));
    f.Item(QStringLiteral("menSound"))->trigger();
    QVERIFY(SameLines("sound on", log.Next(),
                      {"{{ PlaySound }} (input) szFileName=comp-program start.mp3",
                       "{{ frmMain.menSound_Click }} (variables) gopOpts(gnOpt).bSound=True"}));
}

// Quit during the game: the options are saved with the log still
// on, then the quit record, the closing block, and nothing after it.
void TestScriptedSession::quit()
{
    UiFixture& f = *m_f;
    titles->clear();
    RunModals({Press("cmdYes"), Press("cmdYes")}, titles);
    f.Item(QStringLiteral("menQuit"))->trigger();
    QCOMPARE(*titles, (QStringList{"Quit Ombrix", "Close Log File"}));
    QCOMPARE(f.ended, 1);
    QVERIFY(!CurOpts().bDebug);
    {
        QList<Line> want = BoxLines(QStringLiteral("Quit Ombrix"), 4, QStringLiteral("comp-abort game.mp3"));
        want << "{{ SaveOptions }} [BEGIN] (variables) gnOpt=0 UBound(gopOpts)=0" << kStar
             << "{{ frmMain.menQuit_Click }}" << kStar << "Games played=4"
             << Line::Like(QStringLiteral("Exit Program - \\S.* \\S.*")) << "";
        QVERIFY(SameLines("quit", log.Next(), want));
    }
    // The goodbye was played after the log had closed.
    QCOMPARE(f.sound->opened.last(), QStringLiteral("comp-goodbye.mp3"));

    // One run, one header; the saved profile starts the log again next time.
    QCOMPARE(ReadLog().count(QStringLiteral("| OMBRIX")), 1);
    QFile opt(kOptionsFileName);
    QVERIFY(opt.open(QIODevice::ReadOnly));
    const QByteArray stored = opt.readAll();
    QVERIFY(stored.contains("\"Debug\",-1\r\n"));
    QVERIFY(stored.contains("\"Diff\",3\r\n"));
    QVERIFY(stored.contains("\"Grid\",0\r\n"));
    QVERIFY(stored.contains("\"StartSite\",2\r\n"));
    QVERIFY(f.strayBoxes.isEmpty());
}


// The Debug menu of the real window: on (a header, a full dump of the
// window's state, the option sound), Clear, and off with the file deleted.
void TestUiTraceScript::debugMenuOnClearOff()
{
    UiFixture f;
    QAction* use = f.Item(QStringLiteral("menUseDL"));
    QAction* clear = f.Item(QStringLiteral("menClearDL"));
    QAction* mark = f.Item(QStringLiteral("menMarkDL"));
    QVERIFY(!use->isChecked() && !clear->isEnabled() && !mark->isEnabled());
    QVERIFY(!QFile::exists(kDebugLogName));
    f.sound->Clear();

    use->trigger();
    QVERIFY(CurOpts().bDebug);
    QVERIFY(use->isChecked() && clear->isEnabled() && mark->isEnabled());
    QCOMPARE(f.sound->opened, QStringList{QStringLiteral("comp-option change.mp3")});
    QStringList lines = ReadLog();
    QVERIFY(lines.size() > 10);
    QCOMPARE(lines[0], kBar);
    QCOMPARE(lines[1], QStringLiteral("| OMBRIX"));
    QCOMPARE(lines[4], kBar);
    QCOMPARE(lines[5], kStar);
    QCOMPARE(lines[6], QStringLiteral("Begin: DebugWriteAll"));
    QCOMPARE(lines[lines.size() - 3], QStringLiteral("End: DebugWriteAll"));
    QCOMPARE(lines.last(), QStringLiteral("{{ PlaySound }} (input) szFileName=comp-option change.mp3"));
    // The dump reads the state the window shows: the first site, the lag bar.
    QVERIFY(lines.contains(QStringLiteral("Control Profile=Number Pad (Default) [Profile #1]")));
    QVERIFY(lines.contains(QStringLiteral("Virus Live=7")));
    QVERIFY(lines.contains(QStringLiteral("  (Color=blue)")));
    QVERIFY(lines.contains(QStringLiteral("Game Number=1")));

    clear->trigger();
    lines = ReadLog();
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[1], QStringLiteral("| OMBRIX"));
    QCOMPARE(lines.mid(5), (QStringList{QStringLiteral("| Log cleared"), kBar,
                                        QStringLiteral("{{ PlaySound }} (input) szFileName=powerup2.mp3")}));

    // The log follows the game from here on.
    f.Place(MakePos(10, 7), {MakePos(0, 0)});
    Key(f, Qt::Key_5);
    QCOMPARE(ReadLog().value(8), KeyBegin('5'));

    // Mark, from the menu, over the main window: the marker block, the
    // record with the comment, then the dump.
    const int before = static_cast<int>(ReadLog().size());
    auto titles = std::make_shared<QStringList>();
    RunModals({[](QWidget* w) {
                  QTest::keyClicks(w->findChild<QPlainTextEdit*>(QStringLiteral("txtComment")),
                                   QStringLiteral("virus stuck"));
                  w->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
              }},
              titles);
    mark->trigger();
    QCOMPARE(*titles, QStringList{"Mark Debug Log"});
    lines = ReadLog().mid(before);
    QVERIFY(lines.size() > 7);
    QCOMPARE(lines.mid(0, 3), (QStringList{QString(), QStringLiteral("#-").repeated(45), QStringLiteral("-#").repeated(45)}));
    QVERIFY(lines[3].startsWith(QStringLiteral("{{ Mark Debug Log }} (variables) Time=")));
    QCOMPARE(lines[4], QStringLiteral("     --> virus stuck"));
    QCOMPARE(lines[6], QStringLiteral("Begin: DebugWriteAll"));
    QCOMPARE(lines[lines.size() - 2], QStringLiteral("End: DebugWriteAll"));

    titles->clear();
    RunModals({Press("cmdNo")}, titles);
    use->trigger();
    QCOMPARE(*titles, QStringList{"Close Log File"});
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(!use->isChecked() && !clear->isEnabled() && !mark->isEnabled());
    QVERIFY(!QFile::exists(kDebugLogName));
    Key(f, Qt::Key_5);
    QVERIFY(!QFile::exists(kDebugLogName));
    QVERIFY(f.strayBoxes.isEmpty());
}

// A log that cannot be opened at start (a folder holds its name): the
// message once, the Debug menu gone, and nothing logged for the rest of the
// run, Quit included.
void TestUiTraceScript::unwritableLogAtStart()
{
    auto titles = std::make_shared<QStringList>();
    RunModals({Press("cmdOK")}, titles);
    UiFixture f([] {
        CurOpts().bDebug = true;
        QVERIFY(QDir().mkdir(kDebugLogName));
    });
    QCOMPARE(*titles, QStringList{"Error: DebugOpen"});
    QVERIFY(f.sound->opened.contains(QStringLiteral("powerup2.mp3")));
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(!f.Item(QStringLiteral("menDebug"))->isVisible());
    QVERIFY(!f.Item(QStringLiteral("menUseDL"))->isChecked());
    QVERIFY(gbGameOn);

    // A game goes on as usual: moves, a new game, then Quit.
    Key(f, Qt::Key_5);
    titles->clear();
    RunModals({Press("cmdYes")}, titles);
    f.Item(QStringLiteral("menNewGame"))->trigger();
    RunModals({Press("cmdYes")}, titles);
    f.Item(QStringLiteral("menQuit"))->trigger();
    QCOMPARE(*titles, (QStringList{"Start New Game", "Quit Ombrix"}));
    QCOMPARE(f.ended, 1);

    const QFileInfo log(kDebugLogName);
    QVERIFY(log.isDir());
    QVERIFY(QDir(kDebugLogName).isEmpty());
    QFile opt(kOptionsFileName);
    QVERIFY(opt.open(QIODevice::ReadOnly));
    QVERIFY(opt.readAll().contains("\"Debug\",0\r\n"));
    QVERIFY(f.strayBoxes.isEmpty());
}

// Quit with the log on while the options file cannot be written (a folder
// holds its name): the player is told, the log records the failure between
// the save and the quit record, and the program still ends.
void TestUiTraceScript::quitWhenOptionsCannotBeSaved()
{
    UiFixture f([] { CurOpts().bDebug = true; });
    LogReader log;
    log.Next();
    QVERIFY(QFile::remove(kOptionsFileName));
    QVERIFY(QDir().mkdir(kOptionsFileName));

    auto titles = std::make_shared<QStringList>();
    auto seen = std::make_shared<QString>();
    RunModals({Press("cmdYes"),
               [seen](QWidget* w) {
                   *seen = w->findChild<QLabel*>(QStringLiteral("lblMesg"))->text();
                   Press("cmdOK")(w);
               },
               Press("cmdYes")},
              titles);
    f.Item(QStringLiteral("menQuit"))->trigger();
    QCOMPARE(*titles, (QStringList{"Quit Ombrix", "Error: SaveOptions", "Close Log File"}));
    QVERIFY(seen->startsWith(QStringLiteral("Error saving the options file (ombrix.opt).")));
    QCOMPARE(f.ended, 1);

    QList<Line> want = BoxLines(QStringLiteral("Quit Ombrix"), 4, QStringLiteral("comp-abort game.mp3"));
    want << "{{ SaveOptions }} [BEGIN] (variables) gnOpt=0 UBound(gopOpts)=0";
    want += BoxLines(QStringLiteral("Error: SaveOptions"), 0, QStringLiteral("powerup2.mp3"));
    want << kStar << "{{ frmMain.menQuit_Click }}" << kStar << "Games played=1"
         << Line::Like(QStringLiteral("Exit Program - \\S.* \\S.*")) << "";
    QVERIFY(SameLines("quit with an unwritable options file", log.Next(), want));
    QVERIFY(QFileInfo(kOptionsFileName).isDir());
    QVERIFY(f.strayBoxes.isEmpty());
}

// The session's steps first, then the tests that each start a window of
// their own, once the session's window is gone.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TestScriptedSession session;
    const int nSessionFailed = QTest::qExec(&session, argc, argv);
    TestUiTraceScript others;
    return nSessionFailed + QTest::qExec(&others, argc, argv);
}
#include "test_ui_tracescript.moc"
