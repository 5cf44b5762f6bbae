// The reset every test starts from gives back the state the program starts
// in, module by module, including what the state dump leaves out.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "modulereset.h"
#include "options/optionsfile.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "score/score.h"
#include "session/statedump.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "testfiles.h"
#include "trace/tracelog.h"
#include "ui/frmSelect.h"

namespace {

// Everything a module keeps, as text: the state dump, the options file the
// profiles give, the lists' plain text, every entry of the object tables
// and the selection dialog's answer.
QByteArray Snapshot()
{
    // The dump is only reachable through the trace file, so it is written and the file closed
    // before ReadFile takes it back.
    TraceOpenFile(true);
    DebugWriteAll();
    TraceCloseFile();
    QByteArray s = ReadFile(kDebugLogName);
    s += OptionsFileBytes(gopOpts, gnOpt);
    s += HighScoreListText(gHighScores);
    // The word "table" before each list keeps them apart: a lone entry moved from the first list
    // to the second changes the bytes, though the position text is the same.
    for (const QList<Coord>* table : {&gctVirusPos, &gctInfectedPos, &gctDownServerPos}) {
        s += "table";
        for (Coord c : *table) s += ' ' + PosText(c).toLatin1();
    }
    s += "select " + QByteArray::number(gbRet) + ' ' + gszSelect.toLatin1() + ' ' + QByteArray::number(gnSelIndex);
    return s;
}

void ChangeGame()
{
    gbGameOn = false;
    gbSleep = true;
    gnLag = 9;
    gnSitesHit = 5;
    gnMsgReturn = 6;
    gctPlayerPos = MakePos(3, 3);
    gctVirusPos.append(MakePos(1, 1));
    gctInfectedPos.append(MakePos(2, 2));
}

void ChangeOptionProfile()
{
    // A reference, so the edits land in the live profile that Snapshot reads.
    OptionProfile& op = CurOpts();
    op.nDiff = kDiffNightmare;
    op.bGrid = false;
    op.bDebug = true;
    op.szPassword = QStringLiteral("pw");
    // Copied by value, since append may reallocate the list. Index 2 needs at least three control
    // profiles at the start.
    ControlProfile custom = op.cpProfiles[2];
    custom.szName = QStringLiteral("Mine");
    op.cpProfiles.append(custom);
}

void ChangeProfileList()
{
    // Appended before gnOpt moves to 1, so that the index has a profile behind it.
    gopOpts.append(OptionProfile{});
    gnOpt = 1;
    gnOptMax = 1;
}

void ChangeScore()
{
    glScore = 500;
    glScoreMod[kDiffNormal] = 9;
    glBasePoints[kEventSiteHit] = 7;
    glExtraLife[kDiffHard] = 1;
    AddScoreMesg(QStringLiteral("Bonus"), QStringLiteral("a.mp3"), 0, QStringLiteral("Title"));
}

void ChangeLists()
{
    gHighScores[kAllTime][kDiffHard][1] = HighScoreRec{100, 3, QStringLiteral("Anna")};
    gnGlobalSlot = 1;
}

void ChangeSelection()
{
    gbRet = true;
    gszSelect = QStringLiteral("Anna");
    gnSelIndex = 2;
}

using Change = void (*)();
// Indexed by the numbers in resetGivesTheStartState_data: row 3 runs ChangeScore. A new change
// needs an entry here and a row there, in matching order.
const Change kChanges[] = {ChangeGame, ChangeOptionProfile, ChangeProfileList, ChangeScore, ChangeLists,
                           ChangeSelection};

} // namespace

class TestStateReset : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Taken once, before any reset, and the yardstick for each data row.
    QByteArray m_atStart;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the first Snapshot, so files named by relative paths land in the temporary
        // directory.
        QDir::setCurrent(m_dir.path());
        // Before any reset: the values the program starts with.
        m_atStart = Snapshot();
        // Without this, a missing dump would go unnoticed, being equally missing from both sides
        // of the comparisons.
        QVERIFY(m_atStart.contains("Begin: DebugWriteAll"));
    }

    void resetGivesTheStartState_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("game variables") << 0;
        QTest::newRow("option profile settings") << 1;
        QTest::newRow("profile list") << 2;
        QTest::newRow("score state and tables") << 3;
        QTest::newRow("webmaster lists") << 4;
        QTest::newRow("selection dialog answer") << 5;
    }

    void resetGivesTheStartState()
    {
        QFETCH(int, change);
        // A failed check returns early and skips the closing reset, so each row begins with its
        // own.
        ResetAllModules(nullptr);
        QCOMPARE(Snapshot(), m_atStart);
        kChanges[change]();
        // Shows that Snapshot sees the change; otherwise the last comparison would pass even if
        // the reset restored nothing.
        QVERIFY(Snapshot() != m_atStart);
        ResetAllModules(nullptr);
        QCOMPARE(Snapshot(), m_atStart);
    }
};

// No GUI application is needed, as the dialog's answer is read from globals without building a
// widget.
QTEST_GUILESS_MAIN(TestStateReset)
#include "test_statereset.moc"
