// The saves under faults: every operation of the options save and of the
// webmaster lists' write and load is failed in turn through the file
// layer's seam, also where the stored file is a link to a file in another
// folder; a planted link at the lists' temporary name; things at the names
// of a save's new files; leftovers of saves that never finished; links to
// the stored files; a folder whose name is not valid text.
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <atomic>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "state/gamestate.h"
#include "gamefixture.h"
#include "testfiles.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "platform/diskfile.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "score/webmasterlists.h"
#include "screen/seam.h"
#include "session/session.h"

namespace {

// The options are saved by Quit, which tells the player of a failure; the
// lists by their write (after a name or a clear) and their load. The linked
// kinds keep the stored file in the folder "dotfiles", linked in by a
// relative link.
enum class Save { Options, ListsWrite, ListsLoad, OptionsLinked, ListsWriteLinked };

bool IsLinked(Save save)
{
    return save == Save::OptionsLinked || save == Save::ListsWriteLinked;
}

bool IsOptions(Save save)
{
    return save == Save::Options || save == Save::OptionsLinked;
}

// The random part of a save's new file, made readable: ".XXXXXX.new".
QString Masked(QString text)
{
    static const QRegularExpression random(QStringLiteral("\\.[A-Za-z0-9]{6}\\.new"));
    return text.replace(random, QStringLiteral(".XXXXXX.new"));
}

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

    QStringList ops;  // "open ombrix.opt.Ab12Cd.new", ...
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
    return IsOptions(save) ? kOptionsFileName : kHighScoreFileName;
}

// Where the stored file's bytes are: the link's target for a linked kind.
QString TargetName(Save save)
{
    return IsLinked(save) ? QStringLiteral("dotfiles/") + StoredName(save) : StoredName(save);
}

QString BoxTitle(Save save)
{
    switch (save) {
    case Save::Options:
    case Save::OptionsLinked: return QStringLiteral("Error: SaveOptions");
    case Save::ListsWrite:
    case Save::ListsWriteLinked: return QStringLiteral("Error: WriteHighScoresError");
    case Save::ListsLoad: return QStringLiteral("Error: LoadHighScoresError");
    }
    return {};
}

// Puts the old file in place (written by the program itself, without the
// seam) and the change to be saved in memory. Both files are larger than
// the layer's write buffer, so their saves write as well as flush.
QByteArray Prepare(Save save)
{
    if (IsLinked(save)) {
        // Linked before the first save, which makes the target through it.
        if (!QDir().mkdir(QStringLiteral("dotfiles")) || !QFile::link(TargetName(save), StoredName(save))) return {};
    }
    if (IsOptions(save)) {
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
    // The player's own mode on the linked file, which its saves keep.
    if (IsLinked(save) && !QFile::setPermissions(TargetName(save), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                       QFileDevice::ReadGroup))
        return {};
    return ReadFile(TargetName(save));
}

void Run(Save save)
{
    switch (save) {
    case Save::Options:
    case Save::OptionsLinked:
        // No game in progress: Quit asks nothing.
        gbGameOn = false;
        menQuit_Click();
        break;
    case Save::ListsWrite:
    case Save::ListsWriteLinked: WriteHighScores(); break;
    case Save::ListsLoad: LoadHighScores(); break;
    }
}

// The stored file holds what the save was to write.
bool HoldsTheNewFile(Save save)
{
    const QByteArray now = ReadFile(TargetName(save));
    if (IsOptions(save)) return now == OptionsFileBytes(gopOpts, gnOpt);
    return UnscrambleHighScores(now) == HighScoreListText(gHighScores);
}

// What the folder holds, "dotfiles/" before the names inside it.
QStringList AllEntries()
{
    QStringList all = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (QFileInfo(QStringLiteral("dotfiles")).isDir())
        for (const QString& n : QDir(QStringLiteral("dotfiles"))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            all << QStringLiteral("dotfiles/") + n;
    return all;
}

// Everything a save leaves: the stored file, and the link to it and the
// folder it lies in for a linked kind.
QStringList ExpectedEntries(Save save)
{
    if (!IsLinked(save)) return {StoredName(save)};
    return {QStringLiteral("dotfiles"), StoredName(save), TargetName(save)};
}

unsigned ModeOf(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// A lists file that fails part-way: 30 well-formed entries (or as many as
// asked for), scrambled.
QByteArray DamagedLists(int entries = 30)
{
    QByteArray plain;
    for (int i = 0; i < entries; ++i) plain += QByteArray::number((i + 1) * 10) + ",1,\"Entry " + QByteArray::number(i) + "\"\r\n";
    return ScrambleHighScores(plain) + "\r\n";
}


// What can stand at a stored file's name (or at the end of a link there)
// that is no plain file.
enum class Node { Fifo, FifoLinked, FolderLinked, SocketLinked, ZeroLinked, FullLinked };

// Makes the node; the linked kinds put it in "dotfiles" and a link to it at
// the name. Returns the path of the node itself.
QString MakeNode(Node node, const QString& name)
{
    const bool bLinked = node != Node::Fifo;
    const QString at = bLinked ? QStringLiteral("dotfiles/") + name : name;
    if (bLinked && !QDir().mkdir(QStringLiteral("dotfiles"))) return {};
    const QByteArray path = QFile::encodeName(at);
    switch (node) {
    case Node::Fifo:
    case Node::FifoLinked:
        if (::mkfifo(path.constData(), 0600) != 0) return {};
        break;
    case Node::FolderLinked:
        if (::mkdir(path.constData(), 0700) != 0) return {};
        break;
    case Node::SocketLinked: {
        // Left bound while the test runs; the folder goes with the test.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return {};
        break;
    }
    case Node::ZeroLinked: return QFile::link(QStringLiteral("/dev/zero"), name) ? QStringLiteral("/dev/zero") : QString();
    case Node::FullLinked: return QFile::link(QStringLiteral("/dev/full"), name) ? QStringLiteral("/dev/full") : QString();
    }
    if (bLinked && !QFile::link(at, name)) return {};
    return at;
}

unsigned KindOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}

// A reader that blocks at a pipe's open would hang the test: after two
// seconds this opens the pipe for writing and closes it, which lets such a
// reader go on (it reads nothing), and tells that it had to.
class PipeUnblocker {
public:
    explicit PipeUnblocker(const QString& fifo) : m_path(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            for (int ms = 0; !m_stop; ms += 50) {
                if (ms >= 2000) {
                    const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        m_bUnblocked = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~PipeUnblocker()
    {
        m_stop = true;
        m_thread.join();
    }
    bool Unblocked() const { return m_bUnblocked; }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_bUnblocked {false};
    std::thread m_thread;
};

void Load(Save save)
{
    if (IsOptions(save)) LoadOptions();
    else LoadHighScores();
}

QString LoadBoxTitle(Save save)
{
    return IsOptions(save) ? QStringLiteral("Error: LoadOptions") : QStringLiteral("Error: LoadHighScoresError");
}

const QString kNotPlain = QStringLiteral("not a plain file (a folder, a device, a pipe or a socket); it is left alone");
const QString kTooLarge = QStringLiteral("larger than 64 MB, more than any file of the game; it is left alone");

// A custom options file the player has built up, 7 stray bytes after it.
QByteArray DamagedOptions(const char* stray = "\"Sound\"")
{
    ControlProfile cp = CurOpts().cpProfiles[1];
    cp.szName = QStringLiteral("Mine");
    QList<OptionProfile> opts = gopOpts;
    opts[0].cpProfiles.append(cp);
    opts[0].szUserName = QStringLiteral("Player One");
    opts[0].nDiff = 3;
    return OptionsFileBytes(opts, 0) + stray;
}

QByteArray Damaged(Save save, int variant = 0)
{
    if (IsOptions(save)) return DamagedOptions(variant == 0 ? "\"Sound\"" : "\"Grid\"");
    return DamagedLists(30 - variant);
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
    // The new file, under a name of its own beside its target, is flushed
    // and synced before it replaces the old one, and the folder is synced
    // after the rename; the folder is looked through for leftovers of
    // earlier saves first; the lists' plain text goes through its temporary
    // file first; a link is read to find its target.
    void cleanSavesFollowTheProtocol_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<QStringList>("expected");
        auto replace = [](const QString& dir, const QString& target) {
            const QString n = target + QStringLiteral(".XXXXXX.new");
            return QStringList{"list " + dir, "open " + n, "write " + n, "flush " + n, "sync " + n, "rename " + n,
                               "open " + dir, "sync " + dir};
        };
        const QStringList temp{"remove Ombrixhscore.tmp", "open Ombrixhscore.tmp", "write Ombrixhscore.tmp",
                               "flush Ombrixhscore.tmp", "open Ombrixhscore.tmp", "read Ombrixhscore.tmp",
                               "remove Ombrixhscore.tmp"};
        QTest::newRow("options") << int(Save::Options) << replace(".", "ombrix.opt");
        QTest::newRow("lists write") << int(Save::ListsWrite) << temp + replace(".", "Ombrixhscore.dat");
        QTest::newRow("lists load") << int(Save::ListsLoad)
                                    << QStringList{"open Ombrixhscore.dat", "open Ombrixhscore.dat",
                                                   "read Ombrixhscore.dat"} +
                                           temp;
        QTest::newRow("options, linked") << int(Save::OptionsLinked)
                                         << QStringList{"readlink ombrix.opt"} +
                                                replace("dotfiles", "dotfiles/ombrix.opt");
        QTest::newRow("lists write, linked") << int(Save::ListsWriteLinked)
                                             << temp + QStringList{"readlink Ombrixhscore.dat"} +
                                                    replace("dotfiles", "dotfiles/Ombrixhscore.dat");
    }
    void cleanSavesFollowTheProtocol()
    {
        QFETCH(int, save);
        QFETCH(QStringList, expected);
        QStringList ops;
        for (const QString& op : CleanRun(Save(save))) ops << Masked(op);
        QCOMPARE(ops, expected);
    }

    // Each operation of a save fails in turn. The stored file is then the
    // old one byte for byte, or the new one only when the failure came
    // after the rename; no temporary file is left; the player is told, with
    // the path that failed. Two kinds of step do not stop a save: the
    // lists' temporary copy (the plain text is then taken from memory, and
    // a load still loads) and the search for leftovers; those saves end as
    // clean ones do, without a box.
    void everyFailedOperationKeepsTheFileAndIsReported_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("afterRename");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("path");
        const std::pair<Save, const char*> saves[] = {{Save::Options, "options"},
                                                      {Save::ListsWrite, "lists write"},
                                                      {Save::ListsLoad, "lists load"},
                                                      {Save::OptionsLinked, "options linked"},
                                                      {Save::ListsWriteLinked, "lists write linked"}};
        for (const auto& [save, label] : saves) {
            const QStringList ops = CleanRun(save);
            qsizetype renameAt = -1;
            for (qsizetype i = 0; i < ops.size(); ++i)
                if (ops[i].startsWith(QLatin1String("rename "))) renameAt = i;
            const qsizetype lastTempRemove = ops.lastIndexOf(QStringLiteral("remove Ombrixhscore.tmp"));
            for (qsizetype i = 0; i < ops.size(); ++i) {
                // A full disk shows at a write or a flush; anything else
                // fails with an input/output error.
                const bool bData = ops[i].startsWith(QLatin1String("write")) ||
                                   ops[i].startsWith(QLatin1String("flush"));
                const bool bTemp = ops[i].endsWith(QLatin1String(" Ombrixhscore.tmp")) && i != lastTempRemove;
                const bool bList = ops[i].startsWith(QLatin1String("list "));
                // A failed rename is told by the name in the way: the target.
                QString path = ops[i].section(QLatin1Char(' '), 1);
                if (ops[i].startsWith(QLatin1String("rename "))) path = TargetName(save);
                QTest::addRow("%s %02d %s", label, int(i + 1), qPrintable(Masked(ops[i])))
                    << int(save) << int(i + 1) << (bData ? ENOSPC : EIO) << (renameAt >= 0 && i > renameAt)
                    << (bTemp || bList) << path;
            }
        }
    }
    void everyFailedOperationKeepsTheFileAndIsReported()
    {
        QFETCH(int, save);
        QFETCH(int, failAt);
        QFETCH(int, err);
        QFETCH(bool, afterRename);
        QFETCH(bool, goesOn);
        QFETCH(QString, path);
        const Save s = Save(save);
        GameFixture fx;
        const QByteArray old = Prepare(s);
        QVERIFY(!old.isEmpty());
        QVERIFY(fx.view.boxes.isEmpty());
        // What a load of the old file gives.
        QList<HighScoreRec> table;
        if (s == Save::ListsLoad) {
            ResetHighScores();
            FileError parseErr;
            QVERIFY(ParseHighScoreList(UnscrambleHighScores(old), gHighScores, parseErr));
            for (int i = 0; i < 80; ++i) table << Entry(i);
            ResetHighScores();
        }
        QString failedPath;
        {
            OpSeam seam;
            seam.failAt = failAt;
            seam.err = err;
            Run(s);
            QVERIFY(seam.ops.size() >= failAt);
            failedPath = seam.ops[failAt - 1].section(QLatin1Char(' '), 1);
        }
        // The new file has a name of this run's own.
        if (path.endsWith(QLatin1String(".new"))) path = failedPath;

        if (s == Save::ListsLoad) {
            // A load never writes the stored file; a temporary copy that
            // failed leaves the table loaded all the same.
            QCOMPARE(ReadFile(StoredName(s)), old);
            if (goesOn) {
                QList<HighScoreRec> now;
                for (int i = 0; i < 80; ++i) now << Entry(i);
                QCOMPARE(now, table);
            }
        } else if (afterRename || goesOn) {
            QVERIFY(HoldsTheNewFile(s));
        } else {
            QCOMPARE(ReadFile(TargetName(s)), old);
        }
        QCOMPARE(AllEntries(), ExpectedEntries(s));
        if (IsLinked(s)) {
            QVERIFY(QFileInfo(StoredName(s)).isSymLink());
            QCOMPARE(ModeOf(TargetName(s)), 0640u);
        }

        if (goesOn) {
            QCOMPARE(fx.view.BoxTitles(), QStringList());
            return;
        }
        QCOMPARE(fx.view.BoxTitles(), QStringList{BoxTitle(s)});
        const QString mesg = fx.view.boxes[0].szMesg;
        if (IsOptions(s)) {
            QCOMPARE(mesg, QStringLiteral("Error saving the options file (ombrix.opt).  Your settings of this "
                                          "session could not be kept.\n\nError: ") +
                               path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err)));
        } else {
            QCOMPARE(mesg, (err == ENOSPC ? QStringLiteral("Failed to open high score file\nError #61\nDisk full")
                                          : QStringLiteral("Failed to open high score file\nError #57\n"
                                                           "Device I/O error")) +
                               QStringLiteral("\nPath: ") + path);
            // A failed write leaves the table in memory as it was.
            if (s != Save::ListsLoad) QCOMPARE(Entry(0).szWebmaster, QStringLiteral("Changed"));
        }
    }

    // The options are read through the same layer: a failed open or read
    // takes the load's failure path with the layer's error, and the file,
    // which is there, is owed its copy: the save at Quit makes it first.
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
        const QStringList lines = fx.view.boxes[0].szMesg.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(2), (QStringList{error, QStringLiteral("No copy of the damaged file could be made (ombrix.opt: ") +
                                                       QString::fromLocal8Bit(std::strerror(err)) +
                                                       QStringLiteral("); it is not replaced until one can be.")}));
        QVERIFY(CurOpts().bGrid);
        const QByteArray stored = ReadFile(kOptionsFileName);
        QVERIFY(SaveOptions());
        QCOMPARE(ReadFile(kOptionsFileName + QStringLiteral(".damaged")), stored);
        QVERIFY(HoldsTheNewFile(Save::Options));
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

    // Nothing standing at a fixed name next to the stored files blocks a
    // save or a load: not a folder at the old names of the new files, not
    // a folder or a link at the lists' temporary name. What stands there is
    // the player's and is left as it is.
    void nothingAtAFixedNameBlocksASave_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder at ombrix.opt.new") << int(Save::Options) << "ombrix.opt.new" << true;
        QTest::newRow("link at ombrix.opt.new") << int(Save::Options) << "ombrix.opt.new" << false;
        QTest::newRow("folder at Ombrixhscore.dat.new, write")
            << int(Save::ListsWrite) << "Ombrixhscore.dat.new" << true;
        QTest::newRow("folder at Ombrixhscore.tmp, write") << int(Save::ListsWrite) << "Ombrixhscore.tmp" << true;
        QTest::newRow("folder at Ombrixhscore.tmp, load") << int(Save::ListsLoad) << "Ombrixhscore.tmp" << true;
        QTest::newRow("folder at a new file's name, linked")
            << int(Save::OptionsLinked) << "dotfiles/ombrix.opt.new" << true;
    }
    void nothingAtAFixedNameBlocksASave()
    {
        QFETCH(int, save);
        QFETCH(QString, name);
        QFETCH(bool, folder);
        const Save s = Save(save);
        QTemporaryDir elsewhere;
        const QString precious = elsewhere.filePath(QStringLiteral("precious.txt"));
        WriteFile(precious, "the player's own file\n");
        GameFixture fx;
        const QByteArray old = Prepare(s);
        QVERIFY(!old.isEmpty());
        if (folder) {
            QVERIFY(QDir().mkdir(name));
            WriteFile(name + QStringLiteral("/inside"), "kept\n");
        } else {
            QVERIFY(QFile::link(precious, name));
        }
        if (s == Save::ListsLoad) ResetHighScores();

        Run(s);
        QCOMPARE(fx.view.BoxTitles(), QStringList());
        if (s == Save::ListsLoad) {
            QCOMPARE(Entry(0).szWebmaster, QStringLiteral("Webmaster number 0 of the old webmaster lists"));
        } else {
            QVERIFY(HoldsTheNewFile(s));
        }
        QStringList expected = ExpectedEntries(s) + QStringList{name};
        expected.sort();
        QStringList now = AllEntries();
        now.sort();
        QCOMPARE(now, expected);
        if (folder) {
            QCOMPARE(ReadFile(name + QStringLiteral("/inside")), QByteArray("kept\n"));
        } else {
            QVERIFY(QFileInfo(name).isSymLink());
            QCOMPARE(ReadFile(precious), QByteArray("the player's own file\n"));
        }
    }

    // New files that saves left behind when they never finished are removed
    // by the next save of the same file: plain files under a new file's name
    // (the older fixed name too), unless a save under way holds one. Other
    // things, and names that only look alike, are left.
    void leftoversOfUnfinishedSavesAreRemoved_data()
    {
        QTest::addColumn<bool>("removalsFail");
        QTest::newRow("removed") << false;
        QTest::newRow("removals fail, saves go on") << true;
    }
    void leftoversOfUnfinishedSavesAreRemoved()
    {
        QFETCH(bool, removalsFail);
        QTemporaryDir elsewhere;
        const QString precious = elsewhere.filePath(QStringLiteral("precious.txt"));
        WriteFile(precious, "the player's own file\n");
        GameFixture fx;
        const QStringList gone{"ombrix.opt.Ab12Cd.new", "ombrix.opt.new"};
        const QStringList listsLeftover{"Ombrixhscore.dat.Zz99Yy.new"};
        const QStringList kept{"ombrix.opt.Busy00.new", "ombrix.opt.Lk00Lk.new", "ombrix.opt.Qq11Ww.new",
                               "ombrix.opt.bak",        "ombrix.opt.toolong1.new", "ombrix.opt.ab-12c.new"};
        for (const QString& n : gone + listsLeftover) WriteFile(n, "left by a crash\n");
        WriteFile(QStringLiteral("ombrix.opt.Busy00.new"), "a save under way\n");
        QVERIFY(QFile::link(precious, QStringLiteral("ombrix.opt.Lk00Lk.new")));
        QVERIFY(QDir().mkdir(QStringLiteral("ombrix.opt.Qq11Ww.new")));
        for (const char* n : {"ombrix.opt.bak", "ombrix.opt.toolong1.new", "ombrix.opt.ab-12c.new"})
            WriteFile(QString::fromLatin1(n), "the player's\n");
        const int busy = ::open("ombrix.opt.Busy00.new", O_RDONLY | O_CLOEXEC);
        QVERIFY(busy >= 0);
        QCOMPARE(::flock(busy, LOCK_EX | LOCK_NB), 0);

        {
            OpSeam seam;
            seam.err = EIO;
            if (removalsFail)
                seam.observe = [&seam](FileOp op, const QByteArray& name) {
                    seam.failAt = op == FileOp::Remove && name.endsWith(".new") ? int(seam.ops.size()) : 0;
                };
            QVERIFY(SaveOptions());
            WriteHighScores();
        }
        ::close(busy);
        QCOMPARE(fx.view.BoxTitles(), QStringList());
        QStringList expected = kept + QStringList{kHighScoreFileName, kOptionsFileName};
        if (removalsFail) expected += gone + listsLeftover;
        expected.sort();
        QStringList now = AllEntries();
        now.sort();
        QCOMPARE(now, expected);
        QCOMPARE(ReadFile(QStringLiteral("ombrix.opt.Busy00.new")), QByteArray("a save under way\n"));
        QCOMPARE(ReadFile(precious), QByteArray("the player's own file\n"));
    }

    // A link at a stored file is followed to its target, which is replaced
    // in its own folder: the link stays as it was, the target holds the new
    // file with the mode the player gave it, and nothing else is left in
    // either folder. Links may be relative or absolute, or lead through
    // another link.
    void linksToTheStoredFilesAreKept_data()
    {
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("how");
        for (bool options : {true, false}) {
            const char* what = options ? "options" : "lists";
            for (const char* how : {"relative", "absolute", "through a link", "to a missing file"})
                QTest::addRow("%s, %s", what, how) << options << QString::fromLatin1(how);
        }
    }
    void linksToTheStoredFilesAreKept()
    {
        QFETCH(bool, options);
        QFETCH(QString, how);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString name = options ? kOptionsFileName : kHighScoreFileName;
        const QString target = home.filePath(QStringLiteral("dotfiles/") + name);
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("dotfiles")));
        GameFixture fx;
        QByteArray linkText;
        if (how == QLatin1String("relative")) {
            linkText = QFile::encodeName(QDir::current().relativeFilePath(target));
        } else if (how == QLatin1String("through a link")) {
            QVERIFY(QFile::link(target, home.filePath(QStringLiteral("middle"))));
            linkText = QFile::encodeName(home.filePath(QStringLiteral("middle")));
        } else {
            linkText = QFile::encodeName(target);
        }
        QCOMPARE(::symlink(linkText.constData(), QFile::encodeName(name).constData()), 0);
        const bool bExisting = how != QLatin1String("to a missing file");
        if (bExisting) {
            WriteFile(target, options ? QByteArray("\"Version\",\"1.0\"\r\n") : QByteArray("old\r\n"));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0664), 0);
        }

        if (options) {
            CurOpts().bGrid = false;
            gbGameOn = false;
            menQuit_Click();
        } else {
            Entry(0) = HighScoreRec{4200, 3, QStringLiteral("Ann")};
            WriteHighScores();
        }
        QCOMPARE(fx.view.BoxTitles(), QStringList());

        char buf[4096];
        const ssize_t n = ::readlink(QFile::encodeName(name).constData(), buf, sizeof buf);
        QCOMPARE(QByteArray(buf, n > 0 ? n : 0), linkText);
        const QByteArray now = ReadFile(target);
        if (options) {
            QCOMPARE(now, OptionsFileBytes(gopOpts, gnOpt));
        } else {
            QCOMPARE(UnscrambleHighScores(now), HighScoreListText(gHighScores));
        }
        // A new target gets the file's own mode.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(ModeOf(target), bExisting ? 0664u : options ? 0600u : unsigned(0666 & ~mask));
        QCOMPARE(QDir(home.filePath(QStringLiteral("dotfiles"))).entryList(QDir::AllEntries | QDir::Hidden |
                                                                            QDir::System | QDir::NoDotAndDotDot),
                 QStringList{name});
        QStringList here = AllEntries();
        QCOMPARE(here, QStringList{name});
    }

    // A link that leads nowhere a file can be written: the save fails, the
    // box names the path, and the link is left as it was.
    void linkLeadingNowhereWritableIsReported_data()
    {
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("err");
        for (bool options : {true, false}) {
            const char* what = options ? "options" : "lists";
            const QString n = options ? kOptionsFileName : kHighScoreFileName;
            QTest::addRow("%s, into a missing folder", what)
                << options << "missing" << QStringLiteral("nowhere/") + n + QStringLiteral(".XXXXXX.new") << ENOENT;
            QTest::addRow("%s, through a file", what)
                << options << "file" << QStringLiteral("plain/") + n + QStringLiteral(".XXXXXX.new") << ENOTDIR;
            QTest::addRow("%s, in a loop", what) << options << "loop" << QStringLiteral("loop-b") << ELOOP;
        }
    }
    void linkLeadingNowhereWritableIsReported()
    {
        QFETCH(bool, options);
        QFETCH(QString, how);
        QFETCH(QString, path);
        QFETCH(int, err);
        GameFixture fx;
        const QString name = options ? kOptionsFileName : kHighScoreFileName;
        QByteArray linkText = QFile::encodeName(path.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/') + name);
        if (how == QLatin1String("file")) WriteFile(QStringLiteral("plain"), "a file\n");
        if (how == QLatin1String("loop")) {
            linkText = "loop-a";
            QVERIFY(QFile::link(QStringLiteral("loop-b"), QStringLiteral("loop-a")));
            QVERIFY(QFile::link(QStringLiteral("loop-a"), QStringLiteral("loop-b")));
        }
        QCOMPARE(::symlink(linkText.constData(), QFile::encodeName(name).constData()), 0);
        const QStringList before = AllEntries();

        if (options) {
            gbGameOn = false;
            menQuit_Click();
        } else {
            WriteHighScores();
        }
        QCOMPARE(fx.view.BoxTitles(), QStringList{options ? QStringLiteral("Error: SaveOptions")
                                                           : QStringLiteral("Error: WriteHighScoresError")});
        const QString mesg = Masked(fx.view.boxes[0].szMesg);
        const QString reason = QString::fromLocal8Bit(std::strerror(err));
        if (options) {
            QVERIFY2(mesg.endsWith(QStringLiteral("\n\nError: ") + path + QStringLiteral(": ") + reason), qPrintable(mesg));
        } else {
            QVERIFY2(mesg.startsWith(QStringLiteral("Failed to open high score file\nError #")), qPrintable(mesg));
            QVERIFY2(mesg.endsWith(QStringLiteral("\nPath: ") + path), qPrintable(mesg));
        }
        QCOMPARE(AllEntries(), before);
        char buf[4096];
        const ssize_t n = ::readlink(QFile::encodeName(name).constData(), buf, sizeof buf);
        QCOMPARE(QByteArray(buf, n > 0 ? n : 0), linkText);
    }

    // The lists load where their temporary copy cannot be made (a full
    // disk, a read-only folder): the stored file is unscrambled in memory,
    // the lists load and show, and once the disk has room again the next
    // name entered writes every entry back.
    void listsLoadWithoutTheirTemporaryCopy_data()
    {
        QTest::addColumn<int>("err");
        QTest::newRow("full disk") << ENOSPC;
        QTest::newRow("read-only folder") << EROFS;
    }
    void listsLoadWithoutTheirTemporaryCopy()
    {
        QFETCH(int, err);
        GameFixture fx;
        for (int i = 0; i < 79; ++i)
            Entry(i) = HighScoreRec{(80 - i) * 100, static_cast<int16_t>(i % 9), QStringLiteral("Player %1").arg(i)};
        WriteHighScores();
        QList<HighScoreRec> written;
        for (int i = 0; i < 80; ++i) written << Entry(i);
        ResetHighScores();
        {
            OpSeam seam;
            const QByteArray temp = QFile::encodeName(kHighScoreTempName);
            seam.observe = [&seam, temp, err](FileOp op, const QByteArray& name) {
                const bool bMakes = name == temp && (op == FileOp::Open || op == FileOp::Write || op == FileOp::Flush);
                seam.failAt = bMakes ? int(seam.ops.size()) : 0;
                seam.err = err;
            };
            LoadHighScores();
            QVERIFY(seam.ops.contains(QStringLiteral("open Ombrixhscore.tmp")));
        }
        QCOMPARE(fx.view.BoxTitles(), QStringList());
        QVERIFY(!QFileInfo::exists(kHighScoreTempName));
        QList<HighScoreRec> loaded;
        for (int i = 0; i < 80; ++i) loaded << Entry(i);
        QCOMPARE(loaded, written);

        // The disk has room again; a name is entered.
        Entry(79) = HighScoreRec{1, 1, QStringLiteral("Newcomer")};
        WriteHighScores();
        QCOMPARE(fx.view.BoxTitles(), QStringList());
        ResetHighScores();
        LoadHighScores();
        for (int i = 0; i < 79; ++i) QCOMPARE(Entry(i), written[i]);
        QCOMPARE(Entry(79), (HighScoreRec{1, 1, QStringLiteral("Newcomer")}));
    }

    // The load of a damaged lists file with each of its operations failed
    // in turn, the copy's included: the stored file is never touched, a
    // copy that exists is whole, the box says whether it was kept, and the
    // write that follows never replaces the file before a whole copy of it
    // exists.
    void damagedListsUnderFaults_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("err");
        QStringList ops;
        {
            GameFixture fx;
            WriteFile(kHighScoreFileName, DamagedLists());
            OpSeam seam;
            LoadHighScores();
            ops = seam.ops;
        }
        QVERIFY(ops.contains(QStringLiteral("open Ombrixhscore.dat.damaged")));
        for (qsizetype i = 0; i < ops.size(); ++i) {
            const bool bData = ops[i].startsWith(QLatin1String("write")) || ops[i].startsWith(QLatin1String("flush"));
            QTest::addRow("%02d %s", int(i + 1), qPrintable(ops[i])) << int(i + 1) << (bData ? ENOSPC : EIO);
        }
    }
    void damagedListsUnderFaults()
    {
        QFETCH(int, failAt);
        QFETCH(int, err);
        GameFixture fx;
        const QByteArray damaged = DamagedLists();
        WriteFile(kHighScoreFileName, damaged);
        const QString copy = kHighScoreFileName + QStringLiteral(".damaged");
        QString failedOp;
        {
            OpSeam seam;
            seam.failAt = failAt;
            seam.err = err;
            LoadHighScores();
            failedOp = seam.ops.value(failAt - 1);
        }
        QCOMPARE(ReadFile(kHighScoreFileName), damaged);
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadHighScoresError")});
        const QString mesg = fx.view.boxes[0].szMesg;
        const bool bKept = mesg.endsWith(QStringLiteral("A copy of the damaged file was kept as ") + copy +
                                         QLatin1Char('.'));
        QCOMPARE(QFileInfo::exists(copy), bKept);
        if (bKept) QCOMPARE(ReadFile(copy), damaged);
        // Only a failed removal of the temporary file leaves it, until the
        // next write.
        if (!failedOp.startsWith(QLatin1String("remove "))) QVERIFY(!QFileInfo::exists(kHighScoreTempName));

        Entry(0) = HighScoreRec{100, 1, QStringLiteral("Next")};
        WriteHighScores();
        QCOMPARE(fx.view.boxes.size(), 1);
        QVERIFY(!QFileInfo::exists(kHighScoreTempName));
        QCOMPARE(ReadFile(copy), damaged);
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral(".2")));
        QVERIFY(HoldsTheNewFile(Save::ListsWrite));
    }

    // A pipe, a folder, a socket or a device at a stored file's name, or at
    // the end of a link there: the load never waits or reads without end,
    // its box says that the name holds no plain file, and the save that
    // follows fails with its own box and leaves the thing as it was.
    void specialFilesAreRefusedAndLeftAlone_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<int>("node");
        const struct {
            const char* name;
            Node node;
        } nodes[] = {{"pipe", Node::Fifo},         {"link to a pipe", Node::FifoLinked},
                     {"link to a folder", Node::FolderLinked}, {"link to a socket", Node::SocketLinked},
                     {"link to /dev/zero", Node::ZeroLinked},   {"link to /dev/full", Node::FullLinked}};
        for (Save save : {Save::Options, Save::ListsWrite})
            for (const auto& n : nodes)
                QTest::addRow("%s, %s", IsOptions(save) ? "options" : "lists", n.name) << int(save) << int(n.node);
    }
    void specialFilesAreRefusedAndLeftAlone()
    {
        QFETCH(int, save);
        QFETCH(int, node);
        const Save s = Save(save);
        const Node n = Node(node);
        GameFixture fx;
        const QString path = MakeNode(n, StoredName(s));
        QVERIFY(!path.isEmpty());
        const unsigned kind = KindOf(path);
        {
            PipeUnblocker unblocker(path);
            Load(s);
            QVERIFY2(!unblocker.Unblocked(), "the load waited at the open of a pipe");
        }
        QCOMPARE(fx.view.BoxTitles(), QStringList{LoadBoxTitle(s)});
        QVERIFY2(fx.view.boxes[0].szMesg.endsWith(kNotPlain), qPrintable(fx.view.boxes[0].szMesg));
        if (IsOptions(s)) {
            OptionProfile defaults;
            InitOptionProfile(defaults);
            QCOMPARE(gopOpts, QList<OptionProfile>{defaults});
        }
        // Writing a device (the system's own) is never tried.
        if (n == Node::ZeroLinked || n == Node::FullLinked) return;

        if (!IsOptions(s)) Entry(0) = HighScoreRec{100, 1, QStringLiteral("Next")};
        Run(s);
        QCOMPARE(fx.view.BoxTitles(), (QStringList{LoadBoxTitle(s), BoxTitle(s)}));
        QVERIFY2(fx.view.boxes[1].szMesg.contains(kNotPlain), qPrintable(fx.view.boxes[1].szMesg));
        QCOMPARE(KindOf(path), kind);
    }

    // A stored file far larger than the game ever writes (sparse: it takes
    // no room) is refused unread; it cannot be copied, so no save replaces
    // it.
    void hugeFilesAreRefusedAndKept_data()
    {
        QTest::addColumn<int>("save");
        QTest::newRow("options") << int(Save::Options);
        QTest::newRow("lists") << int(Save::ListsWrite);
    }
    void hugeFilesAreRefusedAndKept()
    {
        QFETCH(int, save);
        const Save s = Save(save);
        GameFixture fx;
        {
            QFile f(StoredName(s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(kMaxFileBytes + 1));
        }
        Load(s);
        QCOMPARE(fx.view.BoxTitles(), QStringList{LoadBoxTitle(s)});
        QVERIFY2(fx.view.boxes[0].szMesg.contains(kTooLarge), qPrintable(fx.view.boxes[0].szMesg));
        if (!IsOptions(s)) Entry(0) = HighScoreRec{100, 1, QStringLiteral("Next")};
        Run(s);
        QCOMPARE(fx.view.BoxTitles(), (QStringList{LoadBoxTitle(s), BoxTitle(s)}));
        QVERIFY2(fx.view.boxes[1].szMesg.contains(kTooLarge), qPrintable(fx.view.boxes[1].szMesg));
        QCOMPARE(QFileInfo(StoredName(s)).size(), kMaxFileBytes + 1);
        QVERIFY(!QFileInfo::exists(StoredName(s) + QStringLiteral(".damaged")));
    }

    // The same damaged file loaded at every start is kept once, and every
    // box names that copy; another damage gets the next name. The save that
    // follows (Quit for the options, a name entered for the lists) replaces
    // the file, and the copies stay as they were.
    void damagedFileIsKeptOnce_data()
    {
        QTest::addColumn<int>("save");
        QTest::newRow("options") << int(Save::Options);
        QTest::newRow("lists") << int(Save::ListsWrite);
    }
    void damagedFileIsKeptOnce()
    {
        QFETCH(int, save);
        const Save s = Save(save);
        GameFixture fx;
        const QString copy = StoredName(s) + QStringLiteral(".damaged");
        const QByteArray first = Damaged(s);
        WriteFile(StoredName(s), first);
        for (int start = 0; start < 3; ++start) Load(s);
        const QByteArray second = Damaged(s, 1);
        QVERIFY(second != first);
        WriteFile(StoredName(s), second);
        Load(s);
        Load(s);
        QStringList ends;
        for (const auto& box : fx.view.boxes) ends << box.szMesg.section(QLatin1Char('\n'), -1);
        const QString keptFirst = QStringLiteral("A copy of the damaged file was kept as ") + copy + QLatin1Char('.');
        const QString keptSecond = QStringLiteral("A copy of the damaged file was kept as ") + copy +
                                   QStringLiteral(".2.");
        QCOMPARE(ends, (QStringList{keptFirst, keptFirst, keptFirst, keptSecond, keptSecond}));
        QCOMPARE(ReadFile(copy), first);
        QCOMPARE(ReadFile(copy + QStringLiteral(".2")), second);
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral(".3")));

        if (!IsOptions(s)) Entry(0) = HighScoreRec{100, 1, QStringLiteral("Next")};
        Run(s);
        QCOMPARE(fx.view.boxes.size(), 5);
        QVERIFY(HoldsTheNewFile(s));
        QCOMPARE(ReadFile(copy), first);
        QCOMPARE(ReadFile(copy + QStringLiteral(".2")), second);
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral(".3")));
    }

    // A damaged file whose copy the load could not make (a full disk): the
    // write that follows, Clear All or Quit, makes the copy first; while it
    // still cannot, the write fails with its box and the file stays.
    void owedCopyComesBeforeTheWrite_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<bool>("bRoomAgain");
        for (Save save : {Save::Options, Save::ListsWrite})
            for (bool room : {true, false})
                QTest::addRow("%s, %s", IsOptions(save) ? "options at Quit" : "lists at Clear All",
                              room ? "room again" : "still full")
                    << int(save) << room;
    }
    void owedCopyComesBeforeTheWrite()
    {
        QFETCH(int, save);
        QFETCH(bool, bRoomAgain);
        const Save s = Save(save);
        GameFixture fx;
        const QString copy = StoredName(s) + QStringLiteral(".damaged");
        const QByteArray damaged = Damaged(s);
        WriteFile(StoredName(s), damaged);
        OpSeam seam;
        const QByteArray copyName = QFile::encodeName(copy);
        bool bRoom = false;
        seam.observe = [&seam, &bRoom, copyName](FileOp op, const QByteArray& name) {
            seam.failAt = (!bRoom && name == copyName && op == FileOp::Open) ? int(seam.ops.size()) : 0;
            seam.err = ENOSPC;
        };
        Load(s);
        QCOMPARE(fx.view.BoxTitles(), QStringList{LoadBoxTitle(s)});
        QVERIFY2(fx.view.boxes[0].szMesg.endsWith(QStringLiteral("No copy of the damaged file could be made (") + copy +
                                                  QStringLiteral(": No space left on device); it is not replaced "
                                                                 "until one can be.")),
                 qPrintable(fx.view.boxes[0].szMesg));
        QVERIFY(!QFileInfo::exists(copy));

        bRoom = bRoomAgain;
        QStringList titles{LoadBoxTitle(s)};
        if (IsOptions(s)) {
            Run(s);
        } else {
            fx.view.answers = {kAnswerYes};
            QVERIFY(ClearAllLists());
            titles << QStringLiteral("Clear All Webmaster Lists");
        }
        QCOMPARE(QFileInfo::exists(copy), bRoomAgain);
        if (bRoomAgain) {
            QCOMPARE(fx.view.BoxTitles(), titles);
            QCOMPARE(ReadFile(copy), damaged);
            QVERIFY(HoldsTheNewFile(s));
        } else {
            QCOMPARE(fx.view.BoxTitles(), titles << BoxTitle(s));
            QVERIFY2(fx.view.boxes.last().szMesg.contains(copy), qPrintable(fx.view.boxes.last().szMesg));
            QCOMPARE(ReadFile(StoredName(s)), damaged);
        }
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
