// The saves under faults: every operation of the options save and of the
// webmaster lists' write and load is failed in turn through the file
// layer's seam; a planted link at the lists' temporary name; a folder whose
// name is not valid text.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/gamestate.h"
#include "gamefixture.h"
#include "testfiles.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "platform/diskfile.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "session/session.h"

namespace {

// The options are saved by Quit, which tells the player of a failure; the
// lists by their write (after a name or a clear) and their load.
enum class Save { Options, ListsWrite, ListsLoad };

// Sees every operation of the file layer while it lives; fails the
// failAt-th one (counted from 1) with err.
class OpSeam {
public:
    OpSeam()
    {
        SetFileOpHook([this](FileOp op, const QByteArray& name) {
            ops << QStringLiteral("%1 %2").arg(QLatin1String(FileOpName(op)), QString::fromLatin1(name));
            if (observe) observe(op, name);
            return int(ops.size()) == failAt ? err : 0;
        });
    }
    ~OpSeam() { SetFileOpHook({}); }

    QStringList ops;  // "open ombrix.opt.new", ...
    int failAt = 0;
    int err = EIO;
    std::function<void(FileOp, const QByteArray&)> observe;
};

HighScoreRec& Entry(int index)
{
    return gHighScores[index / 40][index / 10 % 4 + 1][index % 10 + 1];
}

QString StoredName(Save save)
{
    return save == Save::Options ? kOptionsFileName : kHighScoreFileName;
}

QString BoxTitle(Save save)
{
    switch (save) {
    case Save::Options: return QStringLiteral("Error: SaveOptions");
    case Save::ListsWrite: return QStringLiteral("Error: WriteHighScoresError");
    case Save::ListsLoad: return QStringLiteral("Error: LoadHighScoresError");
    }
    return {};
}

// Puts the old file in place (written by the program itself, without the
// seam) and the change to be saved in memory. Both files are larger than
// the layer's write buffer, so their saves write as well as flush.
QByteArray Prepare(Save save)
{
    if (save == Save::Options) {
        for (int i = 0; i < 12; ++i) {
            ControlProfile cp = CurOpts().cpProfiles[1];
            cp.szName = QStringLiteral("Custom profile %1").arg(i);
            cp.nMoveUp = static_cast<int16_t>(100 + i);
            CurOpts().cpProfiles.append(cp);
        }
        if (!SaveOptions()) return {};
        CurOpts().bGrid = !CurOpts().bGrid;
        CurOpts().cpProfiles[6].szName = QStringLiteral("Renamed");
    } else {
        for (int i = 0; i < 80; ++i)
            Entry(i) = HighScoreRec{(80 - i) * 100, static_cast<int16_t>(i % 9),
                                    QStringLiteral("Webmaster number %1 of the old webmaster lists").arg(i)};
        WriteHighScores();
        Entry(0).szWebmaster = QStringLiteral("Changed");
    }
    return ReadFile(StoredName(save));
}

void Run(Save save)
{
    switch (save) {
    case Save::Options:
        // No game in progress: Quit asks nothing.
        gbGameOn = false;
        menQuit_Click();
        break;
    case Save::ListsWrite: WriteHighScores(); break;
    case Save::ListsLoad: LoadHighScores(); break;
    }
}

// The stored file holds what the save was to write.
bool HoldsTheNewFile(Save save)
{
    const QByteArray now = ReadFile(StoredName(save));
    if (save == Save::Options) return now == OptionsFileBytes(gopOpts, gnOpt);
    return UnscrambleHighScores(now) == HighScoreListText(gHighScores);
}

unsigned ModeOf(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

QStringList FolderEntries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A clean save, step by step.
QStringList CleanRun(Save save)
{
    GameFixture fx;
    Prepare(save);
    OpSeam seam;
    Run(save);
    return seam.ops;
}

} // namespace

class TestDiskFile : public QObject {
    Q_OBJECT

private slots:
    // The new file is flushed and synced before it replaces the old one,
    // and the folder is synced after the rename; the lists' plain text goes
    // through its temporary file first.
    void cleanSavesFollowTheProtocol_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<QStringList>("expected");
        const QStringList opt{"remove ombrix.opt.new", "open ombrix.opt.new", "write ombrix.opt.new",
                              "flush ombrix.opt.new", "sync ombrix.opt.new", "rename ombrix.opt.new",
                              "open .", "sync ."};
        const QStringList temp{"remove Ombrixhscore.tmp", "open Ombrixhscore.tmp", "write Ombrixhscore.tmp",
                               "flush Ombrixhscore.tmp", "open Ombrixhscore.tmp", "read Ombrixhscore.tmp"};
        const QStringList dat{"remove Ombrixhscore.dat.new", "open Ombrixhscore.dat.new",
                              "write Ombrixhscore.dat.new",  "flush Ombrixhscore.dat.new",
                              "sync Ombrixhscore.dat.new",   "rename Ombrixhscore.dat.new",
                              "open .",                      "sync ."};
        QTest::newRow("options") << int(Save::Options) << opt;
        QTest::newRow("lists write") << int(Save::ListsWrite)
                                     << temp + QStringList{"remove Ombrixhscore.tmp"} + dat;
        QTest::newRow("lists load") << int(Save::ListsLoad)
                                    << QStringList{"open Ombrixhscore.dat", "open Ombrixhscore.dat",
                                                   "read Ombrixhscore.dat"} +
                                           temp + QStringList{"remove Ombrixhscore.tmp"};
    }
    void cleanSavesFollowTheProtocol()
    {
        QFETCH(int, save);
        QFETCH(QStringList, expected);
        QCOMPARE(CleanRun(Save(save)), expected);
    }

    // Each operation of a save fails in turn. The stored file is then the
    // old one byte for byte, or the new one only when the failure came
    // after the rename; no temporary file is left; the player is told.
    void everyFailedOperationKeepsTheFileAndIsReported_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("afterRename");
        const std::pair<Save, const char*> saves[] = {
            {Save::Options, "options"}, {Save::ListsWrite, "lists write"}, {Save::ListsLoad, "lists load"}};
        for (const auto& [save, label] : saves) {
            const QStringList ops = CleanRun(save);
            const QString stored = save == Save::Options ? QStringLiteral("rename ombrix.opt.new")
                                                         : QStringLiteral("rename Ombrixhscore.dat.new");
            const qsizetype renameAt = ops.indexOf(stored);
            for (qsizetype i = 0; i < ops.size(); ++i) {
                // A full disk shows at a write or a flush; anything else
                // fails with an input/output error.
                const bool bData = ops[i].startsWith(QLatin1String("write")) ||
                                   ops[i].startsWith(QLatin1String("flush"));
                QTest::addRow("%s %02d %s", label, int(i + 1), qPrintable(ops[i]))
                    << int(save) << int(i + 1) << (bData ? ENOSPC : EIO) << (renameAt >= 0 && i > renameAt);
            }
        }
    }
    void everyFailedOperationKeepsTheFileAndIsReported()
    {
        QFETCH(int, save);
        QFETCH(int, failAt);
        QFETCH(int, err);
        QFETCH(bool, afterRename);
        const Save s = Save(save);
        GameFixture fx;
        const QByteArray old = Prepare(s);
        QVERIFY(!old.isEmpty());
        QVERIFY(fx.view.boxes.isEmpty());
        {
            OpSeam seam;
            seam.failAt = failAt;
            seam.err = err;
            Run(s);
            QVERIFY(seam.ops.size() >= failAt);
        }

        if (afterRename) {
            QVERIFY(HoldsTheNewFile(s));
        } else {
            QCOMPARE(ReadFile(StoredName(s)), old);
        }
        QCOMPARE(FolderEntries(), QStringList{StoredName(s)});

        QCOMPARE(fx.view.BoxTitles(), QStringList{BoxTitle(s)});
        const QString mesg = fx.view.boxes[0].szMesg;
        if (s == Save::Options) {
            QCOMPARE(mesg, QStringLiteral("Error saving the options file (ombrix.opt).  Your settings of this "
                                          "session could not be kept.\n\nError: ") +
                               QString::fromLocal8Bit(std::strerror(err)));
        } else {
            QCOMPARE(mesg, err == ENOSPC ? QStringLiteral("Failed to open high score file\nError #61\nDisk full")
                                         : QStringLiteral("Failed to open high score file\nError #57\n"
                                                          "Device I/O error"));
            // A failed write leaves the table in memory as it was.
            if (s == Save::ListsWrite) QCOMPARE(Entry(0).szWebmaster, QStringLiteral("Changed"));
        }
    }

    // The options are read through the same layer: a failed open or read
    // takes the load's failure path with the layer's error.
    void optionsLoadFailureIsReported_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("error");
        QTest::newRow("open") << 1 << EACCES << QStringLiteral("Error (75): Path/File access error");
        QTest::newRow("read") << 2 << EIO << QStringLiteral("Error (57): Device I/O error");
    }
    void optionsLoadFailureIsReported()
    {
        QFETCH(int, failAt);
        QFETCH(int, err);
        QFETCH(QString, error);
        GameFixture fx;
        CurOpts().bGrid = false;
        QVERIFY(SaveOptions());
        ResetOptionsModule();
        {
            OpSeam seam;
            seam.failAt = failAt;
            seam.err = err;
            LoadOptions();
            QCOMPARE(seam.ops, (QStringList{"open ombrix.opt", "read ombrix.opt"}.mid(0, failAt)));
        }
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadOptions")});
        QVERIFY2(fx.view.boxes[0].szMesg.endsWith(error), qPrintable(fx.view.boxes[0].szMesg));
        QVERIFY(CurOpts().bGrid);
    }

    // A link planted at the lists' temporary name, pointing at a file
    // elsewhere (or at nothing): neither a load nor a write touches what it
    // points at, and the temporary file they make in its place is a plain
    // file that only its owner may read, seen from inside each write.
    void plantedTemporaryLinkIsNeverFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nothing") << false;
    }
    void plantedTemporaryLinkIsNeverFollowed()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString target = elsewhere.filePath(QStringLiteral("precious.txt"));
        if (targetExists) {
            WriteFile(target, "the player's own file\n");
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadOther));
        }

        GameFixture fx;
        Entry(0) = HighScoreRec{4200, 3, QStringLiteral("Ann")};
        QStringList seen;
        OpSeam seam;
        seam.observe = [&seen](FileOp op, const QByteArray& name) {
            if ((op != FileOp::Write && op != FileOp::Flush) || name != QFile::encodeName(kHighScoreTempName))
                return;
            struct stat st {};
            if (::lstat(name.constData(), &st) != 0) {
                seen << QStringLiteral("missing");
                return;
            }
            seen << QStringLiteral("%1 %2")
                        .arg(S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("not a file"))
                        .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
        };

        for (int step = 0; step < 2; ++step) {
            QVERIFY(QFile::link(target, kHighScoreTempName));
            if (step == 0) {
                WriteHighScores();
            } else {
                ResetHighScores();
                LoadHighScores();
            }
            QVERIFY(fx.view.boxes.isEmpty());
            QVERIFY(!seen.isEmpty());
            for (const QString& s : seen) QCOMPARE(s, QStringLiteral("file 0600"));
            seen.clear();
            QVERIFY(!QFileInfo(kHighScoreTempName).isSymLink());
            QVERIFY(!QFileInfo::exists(kHighScoreTempName));
            if (targetExists) {
                QCOMPARE(ReadFile(target), QByteArray("the player's own file\n"));
                QCOMPARE(ModeOf(target), 0604u);
            } else {
                QVERIFY(!QFileInfo::exists(target));
            }
        }
        QCOMPARE(Entry(0), (HighScoreRec{4200, 3, QStringLiteral("Ann")}));
    }

    // The saves work in a folder whose name is not valid text: names reach
    // the system relative to it, as bytes.
    void folderNamedByInvalidTextSaves()
    {
        GameFixture fx;
        const QByteArray odd("ombrix-\xff\xfe-\xc3(");
        QCOMPARE(::mkdir(odd.constData(), 0700), 0);
        QCOMPARE(::chdir(odd.constData()), 0);

        Entry(0) = HighScoreRec{777, 2, QStringLiteral("Odd")};
        WriteHighScores();
        CurOpts().bGrid = false;
        QVERIFY(SaveOptions());
        ResetHighScores();
        LoadHighScores();
        ResetOptionsModule();
        LoadOptions();
        QVERIFY2(fx.view.boxes.isEmpty(), qPrintable(fx.view.BoxTitles().join(QLatin1Char(','))));
        QCOMPARE(Entry(0), (HighScoreRec{777, 2, QStringLiteral("Odd")}));
        QVERIFY(!CurOpts().bGrid);

        // Tidied by hand: the temporary folder's own removal goes by text.
        QStringList left;
        if (DIR* d = ::opendir(".")) {
            while (dirent* e = ::readdir(d)) {
                const QByteArray n(e->d_name);
                if (n == "." || n == "..") continue;
                left << QString::fromLatin1(n);
                ::unlink(e->d_name);
            }
            ::closedir(d);
        }
        QCOMPARE(::chdir(".."), 0);
        QCOMPARE(::rmdir(odd.constData()), 0);
        left.sort();
        QCOMPARE(left, (QStringList{kHighScoreFileName, kOptionsFileName}));
    }
};

QTEST_GUILESS_MAIN(TestDiskFile)
#include "test_diskfile.moc"
