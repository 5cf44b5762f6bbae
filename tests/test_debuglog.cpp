// The trace call's line formats, the log file's blocks, the state dump and
// the failure handling; the log as the game's own file: never written or
// emptied through a link, a second name or anything else put at its name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "debuglog/debuglog.h"
#include "session/statedump.h"
#include "engine/engine.h"
#include "gamefixture.h"
#include "options/optionsfile.h"
#include "platform/diskfile.h"
#include "platform/textformat.h"
#include "platform/version.h"
#include "state/profiles.h"
#include "trace/tracelog.h"
#include "score/highscores.h"
#include "score/score.h"

// Most tests build a GameFixture, turn the log on, make the trace calls and then compare the lines
// read back from the file. The fixture's view stands in for the player's side: it keeps the boxes,
// sounds and menu state that a failure leaves behind.
class TestDebugLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordLine_data();
    void recordLine();
    void separatorsAndComment();
    void headerAndClosingBlocks();
    void dateTimeInTheLogsCodePage_data();
    void dateTimeInTheLogsCodePage();
    void clearTwiceLeavesOneHeader();
    void savePrompt_data();
    void savePrompt();
    void openFailure_data();
    void openFailure();
    void everyFiftiethGameReopensWithoutHeader();
    void notTheGamesOwnFileIsLeftAlone_data();
    void notTheGamesOwnFileIsLeftAlone();
    void createdForItsOwnerOnly();
    void clearEmptiesOnlyTheFileTheGameOpened_data();
    void clearEmptiesOnlyTheFileTheGameOpened();
    void openAndClearUnderFaults_data();
    void openAndClearUnderFaults();
    void startGameRecords();
    void stateDump();
    void failedWritesAreToldAndMarked_data();
    void failedWritesAreToldAndMarked();
};

void TestDebugLog::recordLine_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("which");
    QTest::newRow("name only") << "{{ Proc }}" << 0;
    // Slot 1 is left unused and leaves no gap in the line: the text goes straight from "(input)"
    // to b=7.
    QTest::newRow("second input only") << "{{ Proc }} (input) b=7" << 1;
    QTest::newRow("return only") << "{{ Proc }} (return) r=True" << 2;
    QTest::newRow("begin, flag and empty value") << "{{ Proc }} [BEGIN] (variables) f=False e=" << 3;
    // The numbers are the largest 16-bit and the smallest 32-bit value, which have to come out
    // whole and with their sign.
    QTest::newRow("all slots")
        << "{{ Proc }} (input) a=1 b=-2 c=x (return) r=text (variables) v1=32767 v3=-2147483648" << 4;
}

// Builds the record chosen by the row and formats it without any log file. Row 0 takes the default
// branch and leaves the record with its name alone.
void TestDebugLog::recordLine()
{
    QFETCH(QString, expected);
    QFETCH(int, which);
    DebugRec rec(QStringLiteral("Proc"));
    switch (which) {
    case 1: rec.In(2, "b", 7); break;
    case 2: rec.Ret("r", true); break;
    case 3: rec.bBegin = true; rec.Var(1, "f", false).Var(2, "e", DebugValue()); break;
    case 4:
        rec.In(1, "a", int16_t(1)).In(2, "b", -2).In(3, "c", "x").Ret("r", QStringLiteral("text"));
        // The smallest int is written as a subtraction because 2147483648 does not fit an int, and
        // the minus sign is applied after the literal has been given its type.
        rec.Var(1, "v1", int16_t(32767)).Var(3, "v3", int32_t(-2147483647 - 1));
        // A value without a name is never written.
        rec.vVarValue[2] = DebugValue(99);
        break;
    default: break;
    }
    QCOMPARE(DebugRecordLine(rec), expected);
}

void TestDebugLog::separatorsAndComment()
{
    GameFixture f;
    f.EnableLog();
    // The number of lines the opening wrote. Cutting them off leaves what this test adds, whatever
    // the header holds.
    const int header = f.LogLines().size();
    // The second argument puts a line of stars in front of the record; the record for B, written
    // without it, follows directly.
    DebugWrite(DebugRec("A").Comment("note"), true, false);
    DebugWrite(DebugRec("B"));
    // The number selects the character of the line: 2 gives 64 bars, and 7 gives 64 stars.
    DebugSeparator(2);
    DebugSeparator(7);
    const QStringList expected = {QString(64, '*'), "{{ A }}", "     --> note", "{{ B }}",
                                  QString(64, '|'), QString(64, '*')};
    QCOMPARE(f.LogLines().mid(header), expected);

    // With the third argument also set, the record is announced by an empty line and two patterned
    // lines instead of the stars, and the full state dump follows it.
    DebugWrite(DebugRec("C"), true, true);
    const QStringList tail = f.LogLines().mid(header + expected.size());
    QCOMPARE(tail.mid(0, 4), (QStringList{QString(), QStringLiteral("#-").repeated(45),
                                          QStringLiteral("-#").repeated(45), "{{ C }}"}));
    QCOMPARE(tail[4], QString(64, '*'));
    QCOMPARE(tail[5], QStringLiteral("Begin: DebugWriteAll"));
    QCOMPARE(tail.last(), QString(64, '*'));
    QCOMPARE(tail[tail.size() - 2], QStringLiteral("End: DebugWriteAll"));
}

void TestDebugLog::headerAndClosingBlocks()
{
    GameFixture f;
    f.EnableLog();
    gnGameNum = 3;
    DebugEnd();
    const QStringList lines = f.LogLines();
    // Five header lines (0 to 4), then the closing block: stars, the games played, the exit time
    // and an empty line.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QString(64, '|'));
    QCOMPARE(lines[1], QStringLiteral("| OMBRIX"));
    QCOMPARE(lines[2], QStringLiteral("| version: ") + kProgramVersion);
    // The date and time depend on the clock and the locale, so just the lead-in and a second space
    // are checked.
    QVERIFY(lines[3].startsWith(QStringLiteral("| ")) && lines[3].count(' ') >= 2);
    QCOMPARE(lines[4], QString(64, '|'));
    QCOMPARE(lines[5], QString(64, '*'));
    QCOMPARE(lines[6], QStringLiteral("Games played=3"));
    QVERIFY(lines[7].startsWith(QStringLiteral("Exit Program - ")));
    QCOMPARE(lines[8], QString());
    QVERIFY(!DebugFileIsOpen());
    // Every line ends with CR LF.
    QFile file(f.Path(kDebugLogName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Equal counts of CR LF and of LF mean that no line ends in a bare LF. Nine of them match the
    // nine lines above.
    QCOMPARE(bytes.count("\r\n"), 9);
    QCOMPARE(bytes.count('\n'), 9);
}

// The log holds its dates in a single-byte code page: a locale that writes
// them in another script must not leave question marks in it, and one that
// fits keeps its own format.
void TestDebugLog::dateTimeInTheLogsCodePage_data()
{
    QTest::addColumn<QString>("locale");
    // True where the locale's own text is kept as it is, false where FormatDateTime has to write
    // something else.
    QTest::addColumn<bool>("bOwnFormat");
    QTest::newRow("en_US") << QStringLiteral("en_US") << true;
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << true;
    QTest::newRow("ar_EG") << QStringLiteral("ar_EG") << false;
    QTest::newRow("fa_IR") << QStringLiteral("fa_IR") << false;
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << true;
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU") << true;
    // Its time format begins with a day period Qt would write as the letter B.
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << false;
}

void TestDebugLog::dateTimeInTheLogsCodePage()
{
    QFETCH(QString, locale);
    QFETCH(bool, bOwnFormat);
    // Twelve o'clock reads "12:00:05" on a 12-hour and on a 24-hour clock alike, so one search
    // text below serves all the rows.
    const QDateTime when(QDate(2026, 12, 1), QTime(12, 0, 5));
    const QLocale loc(locale);
    const QString text = FormatDateTime(when, loc);
    const QString own = loc.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                        loc.toString(when.time(), QLocale::LongFormat);
    // A character outside Latin-1 turns into a question mark on the way to bytes, and the text
    // would no longer match itself after the round trip.
    QCOMPARE(QString::fromLatin1(text.toLatin1()), text);
    QVERIFY2(text.contains(QStringLiteral("2026")) || text.contains(QStringLiteral("26")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("12:00:05")), qPrintable(text));
    // Checked in both directions: a locale that fits must not be replaced needlessly, and one that
    // does not fit must not slip through.
    QCOMPARE(text == own, bOwnFormat);
}

void TestDebugLog::clearTwiceLeavesOneHeader()
{
    GameFixture f;
    f.EnableLog();
    DebugWrite(DebugRec("Before"));
    DebugClear();
    DebugClear();
    const QStringList lines = f.LogLines();
    // Five header lines, the cleared mark and a closing line of bars. The second clear starts
    // again from an empty file, so neither the record "Before" nor a second header is left.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[1], QStringLiteral("| OMBRIX"));
    QCOMPARE(lines[5], QStringLiteral("| Log cleared"));
    QCOMPARE(lines[6], QString(64, '|'));
    QVERIFY(CurOpts().bDebug);
}

void TestDebugLog::savePrompt_data()
{
    QTest::addColumn<int>("earlierAnswer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("yes keeps") << 0 << 6 << true;
    QTest::newRow("no deletes") << 0 << 7 << false;
    // An answer of 0 stands for a box closed without a choice. The 6 left in gnMsgReturn by an
    // earlier box must not be taken for a yes to this one, or the file would be kept.
    QTest::newRow("closed after an earlier yes deletes") << 6 << 0 << false;
}

void TestDebugLog::savePrompt()
{
    QFETCH(int, earlierAnswer);
    QFETCH(int, answer);
    QFETCH(bool, kept);
    GameFixture f;
    f.EnableLog();
    // Ends the log but leaves its file on the disk, which is what the prompt asks about once the
    // option is off.
    DebugEnd();
    CurOpts().bDebug = false;
    gnMsgReturn = int16_t(earlierAnswer);
    // The answer the fixture's view gives to the next box, in place of a player's click.
    f.view.answers = {int16_t(answer)};
    DebugSavePrompt();
    QCOMPARE(f.view.boxes.size(), 1);
    QCOMPARE(f.view.boxes[0].szTitle, QStringLiteral("Close Log File"));
    QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Would you like to save the existing log file?"));
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("comp-save debug log.mp3")});
    QCOMPARE(QFile::exists(f.Path(kDebugLogName)), kept);
}

void TestDebugLog::openFailure_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("loud") << false;
    QTest::newRow("quiet") << true;
}

void TestDebugLog::openFailure()
{
    QFETCH(bool, quiet);
    GameFixture f;
    // A folder in the log's place makes the file impossible to open.
    QVERIFY(QDir().mkdir(kDebugLogName));
    CurOpts().bDebug = true;
    DebugOpen(false, quiet);
    // A failed open switches the option off and hides the Debug menu in both rows; quiet
    // suppresses the box and its sound and nothing else.
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(f.view.debugMenuHidden);
    QCOMPARE(f.view.boxes.size(), quiet ? 0 : 1);
    if (!quiet) {
        QCOMPARE(f.view.boxes[0].szTitle, QStringLiteral("Error: DebugOpen"));
        QCOMPARE(f.view.boxes[0].szMesg,
                 QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"));
        QCOMPARE(f.view.sounds, QStringList{QStringLiteral("powerup2.mp3")});
    }
    // Nothing is written afterwards, whatever the game does.
    f.Start();
    Form_KeyPress('5');
    QVERIFY(QFileInfo(f.Path(kDebugLogName)).isDir());
    QVERIFY(!DebugFileIsOpen());
}

void TestDebugLog::everyFiftiethGameReopensWithoutHeader()
{
    GameFixture f;
    f.EnableLog();
    // Start counts the game up first, so the two starts below are games 49 and 50.
    gnGameNum = 48;
    f.Start();  // game 49: the file stays open
    QVERIFY(DebugFileIsOpen());
    // Another process removing the file shows whether the handle is reopened.
    const QString path = f.Path(kDebugLogName);
    // An open file keeps its handle when it is renamed. Records under the old name therefore prove
    // that the log was opened anew, and records in the renamed file prove that it was not.
    QFile::rename(path, path + ".old");
    f.Start();  // game 50: closed and opened again for appending
    QVERIFY(DebugFileIsOpen());
    const QStringList lines = f.LogLines();
    QVERIFY(!lines.isEmpty());
    QVERIFY(!lines.contains(QStringLiteral("| OMBRIX")));
    QVERIFY(lines.join('\n').contains(QStringLiteral("gnGameNum=50")));
    // Game 49's records went to the renamed file, which the old handle kept.
    QFile old(path + ".old");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromLatin1(old.readAll()).contains(QStringLiteral("gnGameNum=49")));
}

namespace {

// Long enough that emptying the file, or adding a header to it, shows up in a plain comparison.
const QByteArray kPrecious(2000, 'p');

// The permission bits without the file type. A name that cannot be looked up gives 0, which fails
// the comparison with 0600.
unsigned ModeOf(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// A file that cannot be read gives the same empty result as an empty one. Compared with kPrecious,
// either counts as a loss.
QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Puts at the log's name what a row names; the player's other file is
// `precious`.
bool Plant(const QString& what, const QString& precious)
{
    // The log's name is relative, so these calls act in the current directory, which the tests
    // also reach through f.Path.
    const QByteArray log = QFile::encodeName(kDebugLogName);
    const QByteArray other = QFile::encodeName(precious);
    if (what == QLatin1String("link")) return ::symlink(other.constData(), log.constData()) == 0;
    // The target does not exist. An open that followed the link and created the file would make it
    // appear, which the caller can check by the ".missing" name.
    if (what == QLatin1String("dangling link"))
        return ::symlink((other + ".missing").constData(), log.constData()) == 0;
    // A second name can be made within one file system only, so the temporary folder of the
    // precious file has to share one with the log's directory.
    if (what == QLatin1String("hard link")) return ::link(other.constData(), log.constData()) == 0;
    // Opening a pipe for writing waits for a reader unless the open asks not to wait, so a
    // careless open would hang here instead of failing.
    if (what == QLatin1String("pipe")) return ::mkfifo(log.constData(), 0600) == 0;
    if (what == QLatin1String("folder")) return QDir().mkdir(kDebugLogName);
    // An unknown kind makes the caller's QVERIFY fail, so a mistyped row cannot pass with nothing
    // planted.
    return false;
}

void PlantRows()
{
    QTest::addColumn<QString>("what");
    for (const char* w : {"link", "dangling link", "hard link", "pipe", "folder"}) QTest::newRow(w) << QString::fromLatin1(w);
}

} // namespace

// Anything at the log's name that is not a plain file of the game's own
// (a link to another file of the player's, a link leading nowhere, a second
// name of another file, a pipe, a folder): a start with the log on reports
// the failed open in the log's box and leaves it alone, and the game plays
// on without a log.
void TestDebugLog::notTheGamesOwnFileIsLeftAlone_data()
{
    PlantRows();
}

void TestDebugLog::notTheGamesOwnFileIsLeftAlone()
{
    QFETCH(QString, what);
    QTemporaryDir elsewhere;
    const QString precious = elsewhere.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(precious);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kPrecious);
    }
    GameFixture f;
    CurOpts().bDebug = true;
    // The option is stored and the module reset so that LoadOptions below finds the log switched
    // on as it would at a start. Plant has to come before that load, since the load is what tries
    // to open the log.
    QVERIFY(SaveOptions());
    ResetOptionsModule();
    QVERIFY(Plant(what, precious));

    LoadOptions();
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Error: DebugOpen")});
    QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"));
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(!DebugFileIsOpen());
    // A game and a key press run through the trace calls once more; with the log off they must not
    // reach the planted object either.
    f.Start();
    Form_KeyPress('5');

    QCOMPARE(ReadAll(precious), kPrecious);
    QVERIFY(!QFileInfo::exists(precious + QStringLiteral(".missing")));
    const QFileInfo at(kDebugLogName);
    // Three of the kinds end in "link", but a hard link is a plain directory entry and no symbolic
    // link, so it is taken out again.
    QCOMPARE(at.isSymLink(), what.endsWith(QLatin1String("link")) && what != QLatin1String("hard link"));
    QCOMPARE(at.isDir(), what == QLatin1String("folder"));
}

void TestDebugLog::createdForItsOwnerOnly()
{
    GameFixture f;
    // With no mask the file gets exactly the mode the log asks for. Under a mask of 077 even a
    // request for 0666 would come out as 0600 and the test would prove nothing. The old mask is
    // back before the checks, which may return early.
    const mode_t old = ::umask(0);
    f.EnableLog();
    ::umask(old);
    QVERIFY(DebugFileIsOpen());
    QCOMPARE(ModeOf(kDebugLogName), 0600u);
}

// Clear Debug Log empties the file the game opened, even when its name has
// since been given to something else (a link to another file, another
// file, a second name of another file), which is left as it was.
void TestDebugLog::clearEmptiesOnlyTheFileTheGameOpened_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("link") << "link";
    QTest::newRow("hard link") << "hard link";
    QTest::newRow("another file") << "file";
}

void TestDebugLog::clearEmptiesOnlyTheFileTheGameOpened()
{
    QFETCH(QString, what);
    QTemporaryDir elsewhere;
    const QString precious = elsewhere.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(precious);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kPrecious);
    }
    GameFixture f;
    f.EnableLog();
    DebugWrite(DebugRec("Before"));
    const QString mine = kDebugLogName + QStringLiteral(".mine");
    // The open handle follows the file to its new name, and the log's own name becomes free.
    // QFile::copy and the link calls need that, as they do not replace an existing file.
    QVERIFY(QFile::rename(kDebugLogName, mine));
    if (what == QLatin1String("file")) {
        QVERIFY(QFile::copy(precious, kDebugLogName));
    } else {
        QVERIFY(Plant(what, precious));
    }
    // What the log's name leads to before the clear: for both kinds of link and for the copy these
    // are the precious bytes. The name must still show the same afterwards.
    const QByteArray there = ReadAll(kDebugLogName);

    DebugClear();
    DebugWrite(DebugRec("After"));
    QVERIFY(CurOpts().bDebug);
    QCOMPARE(ReadAll(precious), kPrecious);
    QCOMPARE(ReadAll(kDebugLogName), there);
    const QStringList lines = QString::fromLatin1(ReadAll(mine)).split(QStringLiteral("\r\n"));
    // Seven lines from the clear, the record "After", and an empty piece that split leaves behind
    // the last CR LF.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[1], QStringLiteral("| OMBRIX"));
    QCOMPARE(lines[5], QStringLiteral("| Log cleared"));
    QCOMPARE(lines[7], QStringLiteral("{{ After }}"));
}

// The log's open and its clearing, each failed through the file layer's
// seam: the open at start-up, at the Debug menu and at the fiftieth game's
// reopening, and the emptying by Clear Debug Log. Each is the log's failed
// open: off, menu hidden, its box where the open is not quiet; what the log
// held before a failed clear is kept, closing block included.
void TestDebugLog::openAndClearUnderFaults_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("err");
    // Whether the player sees a box. The menu and the reopening open quietly; the start and the
    // clear do not.
    QTest::addColumn<bool>("box");
    QTest::newRow("open at start") << "start" << "open" << EACCES << true;
    QTest::newRow("open, full disk") << "start" << "open" << ENOSPC << true;
    QTest::newRow("open at the menu") << "menu" << "open" << EIO << false;
    QTest::newRow("reopen at the fiftieth game") << "reopen" << "open" << EIO << false;
    QTest::newRow("empty at clear") << "clear" << "truncate" << EIO << true;
    QTest::newRow("empty at clear, read-only") << "clear" << "truncate" << EROFS << true;
}

void TestDebugLog::openAndClearUnderFaults()
{
    QFETCH(QString, step);
    QFETCH(QString, op);
    QFETCH(int, err);
    QFETCH(bool, box);
    GameFixture f;
    // Reopening and clearing need a log that is already open and holds a record, while the start
    // and menu steps do the opening themselves.
    if (step != QLatin1String("start") && step != QLatin1String("menu")) {
        f.EnableLog();
        DebugWrite(DebugRec("Before"));
    }
    QStringList ops;
    // The hook sees each file operation before it happens. It notes the operation and its name,
    // and returns the row's error for the chosen operation on the log, or 0 to let it go ahead.
    SetFileOpHook([&ops, op, err](FileOp o, const QByteArray& name) {
        ops << QString::fromLatin1(FileOpName(o)) + QLatin1Char(' ') + QString::fromLatin1(name);
        return QLatin1String(FileOpName(o)) == op && name == QFile::encodeName(kDebugLogName) ? err : 0;
    });
    if (step == QLatin1String("start")) {
        CurOpts().bDebug = true;
        DebugOpen(false, false);
    } else if (step == QLatin1String("menu")) {
        CurOpts().bDebug = true;
        DebugOpen(false, true);
    } else if (step == QLatin1String("reopen")) {
        DebugReopenAppend();
    } else {
        DebugClear();
    }
    // Taken out before the checks, because it writes into the local list ops and must not stay in
    // place when this function returns.
    SetFileOpHook({});
    // Exactly one operation: a failed open is not tried again, and a failed emptying is not
    // followed by another open of the log.
    QCOMPARE(ops, QStringList{op + QStringLiteral(" OmbrixDebug.log")});
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(!DebugFileIsOpen());
    QVERIFY(f.view.debugMenuHidden);
    QCOMPARE(f.view.BoxTitles(), box ? QStringList{QStringLiteral("Error: DebugOpen")} : QStringList());
    // A clear that could not empty the file leaves it as a normally ended log: the earlier record
    // and the exit line are there, and the cleared mark is not.
    if (step == QLatin1String("clear")) {
        const QStringList lines = f.LogLines();
        QVERIFY(lines.contains(QStringLiteral("{{ Before }}")));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("Exit Program - ")); }));
        QVERIFY(!lines.contains(QStringLiteral("| Log cleared")));
    }
}

void TestDebugLog::startGameRecords()
{
    GameFixture f;
    f.EnableLog();
    const int header = f.LogLines().size();
    f.Start();
    const QStringList lines = f.LogLines().mid(header);
    QCOMPARE(lines[0], QString(64, '*'));
    QCOMPARE(lines[1], QStringLiteral("{{ StartGame }} (variables) gbGameOn=True gnSitesHit=0 gnReconnects=2"));
    // The first game of a new fixture, so the counter has gone from 0 to 1 by the time this record
    // is written.
    QCOMPARE(lines[2], QStringLiteral("     --> score is also reset to 0.  gnGameNum=1"));
    QCOMPARE(lines[3], QStringLiteral("{{ SetSize }} (variables) frmMain.Height=8691 frmMain.Width=11976 "
                                      "frmMain..pctInfoBar.Width=11976"));
    QCOMPARE(lines[4], QStringLiteral("{{ SetGrid }} (variables) frmMain.grdMap.Cols/Rows=24/14 "
                                      "frmMain.grdMap.Height/Width=6986/11976 nCellSize=480"));
    QCOMPARE(lines[5], QStringLiteral("{{ InitMap }} [BEGIN]"));
    QCOMPARE(lines[6], QStringLiteral("{{ ResetObjects }} (variables) gctPlayerPos=-1,-1 gnLag & gnColorLag=0/Blue"));
    QCOMPARE(lines[7], QStringLiteral("     --> 0 = gnVirusLive = gnInfectedCount"));
    // The position is still the -1,-1 that ResetObjects set. The records after it carry the
    // position found, which is taken from the game's state instead of being written out here.
    QCOMPARE(lines[8], QStringLiteral("{{ PlacePlayer }} [BEGIN] (variables) gctPlayerPos(original)=-1,-1"));
    QCOMPARE(lines[9], QStringLiteral("{{ MovePlayer }} (input) ctPlayer=%1 (return) sucessful=True")
                           .arg(PosText(gctPlayerPos)));
    QCOMPARE(lines[10], QStringLiteral("{{ PlacePlayer }} (variables) gctPlayerPos(new)=%1 gnPlayerDir=5")
                            .arg(PosText(gctPlayerPos)));
    // Built as the record prints it, counting from 1: two viruses would give "{ 1:x,y - 2:x,y -
    // }", with the dash after the last one too.
    QString viruses = QStringLiteral("{ ");
    for (int i = 1; i <= gnVirusLive; ++i)
        viruses += QStringLiteral("%1:%2 - ").arg(i).arg(PosText(gctVirusPos[i]));
    viruses += '}';
    // Found by its text and not by a fixed index; the three lines after it are checked relative to
    // this place. indexOf gives -1 when it is absent, which the check for more than 10 also
    // catches.
    const int at = lines.indexOf(QStringLiteral("{{ PlaceVirus }} (variables) gnVirusLive=7 gctVirusPos=") + viruses);
    QVERIFY(at > 10);
    QCOMPARE(lines[at + 1], QStringLiteral("{{ InitMap }} (variables) gbWaitOn=False gbEndSite=True"));
    QCOMPARE(lines[at + 2], QStringLiteral("     --> reset scoring bonus variables (gnMoveCount, "
                                           "gbScoreNoLinkSite, & gbScoreMinLag)"));
    QCOMPARE(lines[at + 3], QStringLiteral("{{ PlaySound }} (input) szFileName=comp-program start.mp3"));
}

void TestDebugLog::stateDump()
{
    GameFixture f;
    f.Start();
    f.Place({3, 11}, {{1, 2}, {20, 9}}, {{7, 7}});
    // Set so that the dump has something to hide: the expected line is "Password=" with nothing
    // behind it.
    CurOpts().szPassword = QStringLiteral("secret");
    gnLag = 4;
    gnColorLag = 2;
    f.view.bar.SetBarColor(GameColors::Yellow);
    gnMoveCount = 2;
    gnPlayerDir = 6;
    glScore = 1500;
    // Leaves one message waiting, so the dump has an entry to list under the pending score
    // messages.
    AddScoreMesg(Message(MsgId::ExtraReconnect).Line(MsgId::KeepGoing), "s.mp3", MsgButtons::Ok,
                 MsgId::TitleExtraReconnect);
    // Turned on after the state is prepared, so the start of the game and the placing leave no
    // records in this log.
    f.EnableLog();
    const int header = f.LogLines().size();
    DebugWriteAll();
    const QString star(64, '*');
    // The points are the base points times the modifier of the difficulty. Difficulty 2 picks the
    // second modifier, 5, so 3, 20 and 1 become 15, 100 and 5. The next extra life, 10000, is the
    // second entry of its list in the same way.
    const QStringList expected = {
        star, "Begin: DebugWriteAll", star,
        "---Options---", "Option Profile=0 (max=0)", "Player Name=Guest", "Password=", "Sound=True",
        "Grid=True", "Starting Site=0", "Difficulty=2", "Map Size=3(24,14)", "Down Servers=False",
        "Safe Mode=False", "Game Number=1",
        "", "---Commands (selected)---", "Control Profile=Number Pad (Default) [Profile #1]",
        "Move Up=56='8'", "Move Up Right=57='9'", "Move Right=54='6'", "Move Down Right=51='3'",
        "Move Down=50='2'", "Move Down Left=49='1'", "Move Left=52='4'", "Move Up Left=55='7'",
        "Wait=48='0'", "Pause=53='5'", "Anti Virus=97='a'", "Reboot=101='e'", "Backup=98='b'",
        "Restore=114='r'", "Software Upgrade=115='s'", "Dedicated Line=100='d'", "Link=43='+'",
        "", "---Score---", "Score=1500", "Next Extra Life=10000",
        "Extra Life Bonus(per difficulty)=2000, 10000, 25000, 60000", "Global High Score Slot=0",
        "Personal High Score Slot=0", "Linked On Current Site=True", "Minimum Lag On Current Site=1",
        "Score Modifier(per difficulty)=1, 5, 25, 150",
        "Base Points (events 1-8)=3, 20, 1, 2, 25, 45, 5, 1",
        "Points(events 1-8)=15, 100, 5, 10, 125, 225, 25, 5", "Pending Score Messages=1",
        "Message(1)=Unbelieveable!  You have earned an extra reconnect!\nKeep going, webmaster!, s.mp3, 0, "
        "Extra Reconnect",
        "", "---Game---", "Game On=True", "Game Init=False", "Sites Hit=0", "Lives=2",
        "Lag Duration=4", "Lag Severity=2", "  (Color=yellow)", "Move Count=2", "Player Direction=6",
        "Message Return=0", "Wait On=False", "End Site=True", "Linking=False", "Sleep=False",
        "Player Position=3, 11 ", "Virus Max=2", "Virus Live=2", "     Virus #1 Position=1,2",
        "     Virus #2 Position=20,9", "Infected Count=1", "     Infected #1 Position=7,7",
        "Down Server Count=0", star, "End: DebugWriteAll", star};
    // Both sides are joined because Message(1) holds a line break of its own. Joined, it compares
    // equal whether the log lines keep it as one entry or as two.
    QCOMPARE(f.LogLines().mid(header).join('\n'), expected.join('\n'));

    // A bar in another colour gives no colour line.
    f.view.bar.SetBarColor(QColor(1, 2, 3));
    const int before = f.LogLines().size();
    DebugWriteAll();
    QVERIFY(!f.LogLines().mid(before).join('\n').contains(QStringLiteral("(Color=")));
}

// Runs the tests with a core application and no window system. The two functions below it are run
// as well, since the slots are found through the class declaration.
QTEST_GUILESS_MAIN(TestDebugLog)
#include "test_debuglog.moc"

void TestDebugLog::failedWritesAreToldAndMarked_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<int>("lost");  // writes made while the disk is full
    QTest::newRow("full disk, one write") << ENOSPC << 1;
    QTest::newRow("full disk, several") << ENOSPC << 4;
    QTest::newRow("device error") << EIO << 2;
}

// Writes that fail mid-game (a full disk): the player is told once that
// the log stopped; when the log can be written again, a line marks the gap
// and the records carry on after it.
void TestDebugLog::failedWritesAreToldAndMarked()
{
    QFETCH(int, err);
    QFETCH(int, lost);
    GameFixture f;
    f.EnableLog();
    DebugWrite(DebugRec("Before"));
    // From here until the reset to 0 the log's writes fail with this error, including those made
    // by the box that reports the failure.
    SetTraceWriteFaultForTests(err);
    for (int i = 0; i < lost; ++i) DebugWrite(DebugRec(QStringLiteral("Lost %1").arg(i)));
    SetTraceWriteFaultForTests(0);
    // One box however many writes are lost: the first failure shows it, and the later ones are
    // just counted.
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Error: DebugWrite")});
    QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Writing the debug log failed (") +
                                         QString::fromLocal8Bit(std::strerror(err)) +
                                         QStringLiteral(").  The log stops here and goes on after a line marking "
                                                        "the gap once it can be written again."));
    // The first write that succeeds again brings the gap line with it, ahead of its own record;
    // the next record follows without another mark.
    DebugWrite(DebugRec("After"));
    DebugWrite(DebugRec("Later"));
    const QStringList lines = f.LogLines();
    // The gap line stands right behind the last record that was written. With four lost records it
    // counts 6, the other two being those of the box itself.
    const qsizetype before = lines.indexOf(QStringLiteral("{{ Before }}"));
    QVERIFY(before >= 0);
    // The box's own records (ShowMsg, its sound) were lost with the rest.
    QCOMPARE(lines.mid(before + 1, 3),
             (QStringList{QStringLiteral("| Log gap: ") + QString::number(lost + 2) + QStringLiteral(" writes failed and are missing here"),
                          QStringLiteral("{{ After }}"), QStringLiteral("{{ Later }}")}));
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("Lost")));
    // Still the single box from the failure: writing again is marked in the log and not told to
    // the player.
    QCOMPARE(f.view.boxes.size(), 1);
}
