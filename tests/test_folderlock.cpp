// One game per folder: the lock file, a second game's message, locks left
// by games that have ended, and folders where no lock can be made. Another
// game is played by this test executable itself, run again as a child that
// takes the lock and holds it until it is killed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "platform/version.h"
#include "testfiles.h"
#include "host/folderlock.h"
#include "ui/appsetup.h"
#include "ui_fixture.h"

namespace {

const char* const kHolderVariable = "OMBRIX_TEST_LOCK_HOLDER";

// Runs in a fresh temporary folder for its lifetime.
class InFreshFolder {
public:
    InFreshFolder() : m_old(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~InFreshFolder() { QDir::setCurrent(m_old); }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_old;
};

// Another game in the current folder: this executable as a child that
// holds the lock.
class OtherGame {
public:
    OtherGame()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHolderVariable), QStringLiteral("1"));
        m_proc.setProcessEnvironment(env);
        m_proc.setWorkingDirectory(QDir::currentPath());
        m_proc.start(QCoreApplication::applicationFilePath(), {});
    }
    ~OtherGame() { Kill(); }

    bool WaitUntilHeld() { return m_proc.waitForReadyRead(10000) && m_proc.readLine().trimmed() == "held"; }
    qint64 Pid() const { return m_proc.processId(); }
    // Ends like a crash: nothing is tidied.
    void Kill()
    {
        if (m_proc.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(m_proc.processId()), SIGKILL);
        m_proc.waitForFinished(10000);
    }

private:
    QProcess m_proc;
};

int HoldLockUntilKilled(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FolderLock lock;
    if (lock.Take() != FolderLock::State::Held) return 2;
    std::puts("held");
    std::fflush(stdout);
    for (;;) ::pause();
}

void MakeOld(const QString& name)
{
    const utimbuf anHourAgo{time(nullptr) - 3600, time(nullptr) - 3600};
    ::utime(QFile::encodeName(name).constData(), &anHourAgo);
}

// A process of another user (nobody) that opens the name read-only, as
// anyone may in a folder others can read, and holds a kernel lock on it
// until the test ends.
class OtherUsersLock {
public:
    OtherUsersLock(const QByteArray& name, int how)
    {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            char ok = 'n';
            if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
                const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
                if (fd >= 0 && ::flock(fd, how | LOCK_NB) == 0) ok = 'y';
            }
            if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char ok = 'n';
        m_bHeld = m_pid > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 'y';
        ::close(ready[0]);
    }
    ~OtherUsersLock()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    bool Held() const { return m_bHeld; }

private:
    pid_t m_pid = -1;
    bool m_bHeld = false;
};

QStringList FolderEntries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestFolderLock : public QObject {
    Q_OBJECT

private slots:
    void heldForTheRunAndGoneAfterIt()
    {
        InFreshFolder folder;
        {
            FolderLock lock;
            QCOMPARE(lock.Take(), FolderLock::State::Held);
            QVERIFY(QFileInfo(kFolderLockName).isFile());
            QCOMPARE(ReadFile(kFolderLockName).split('\n').value(0),
                     QByteArray::number(QCoreApplication::applicationPid()));
        }
        QCOMPARE(FolderEntries(), QStringList());
    }

    // A second game in the folder is told who holds it and touches no file;
    // so long as the first runs, it holds the folder however old its lock.
    void secondGameIsToldAndTouchesNothing()
    {
        InFreshFolder folder;
        WriteFile(QStringLiteral("ombrix.opt"), "\"Version\",\"" OMBRIX_VERSION "\"\r\n");
        OtherGame first;
        QVERIFY(first.WaitUntilHeld());
        MakeOld(kFolderLockName);
        const QByteArray lockBefore = ReadFile(kFolderLockName);
        const QStringList before = FolderEntries();

        auto titles = std::make_shared<QStringList>();
        auto text = std::make_shared<QString>();
        auto flags = std::make_shared<Qt::WindowFlags>();
        RunModals({[text, flags](QWidget* w) {
                      // The game's own message box.
                      QCOMPARE(w->objectName(), QStringLiteral("frmMsgBox"));
                      if (auto* mesg = w->findChild<QLabel*>(QStringLiteral("lblMesg"))) *text = mesg->text();
                      *flags = w->windowFlags();
                      Press(QStringLiteral("cmdOK"))(w);
                  }},
                  titles);
        FolderLock second;
        QVERIFY(!TakeFolderLockOrTell(second));
        QCOMPARE(*titles, QStringList{QStringLiteral("Ombrix")});
        QCOMPARE(*text, QStringLiteral("Ombrix is already running from this folder (process %1).  "
                                       "Close it before starting another.")
                            .arg(first.Pid()));
        // Framed as the game's other boxes: a close button only.
        QVERIFY(flags->testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags->testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags->testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(second.OtherPid(), first.Pid());
        QCOMPARE(FolderEntries(), before);
        QCOMPARE(ReadFile(kFolderLockName), lockBefore);

        // Once the first game has crashed, its lock is taken over.
        first.Kill();
        QVERIFY(QFileInfo::exists(kFolderLockName));
        QCOMPARE(second.Take(), FolderLock::State::Held);
        QCOMPARE(ReadFile(kFolderLockName).split('\n').value(0),
                 QByteArray::number(QCoreApplication::applicationPid()));
    }

    void theMessage_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("text");
        QTest::newRow("known") << qint64(4321)
                               << QStringLiteral("Ombrix is already running from this folder (process 4321).  "
                                                 "Close it before starting another.");
        QTest::newRow("unknown") << qint64(0)
                                 << QStringLiteral("Ombrix is already running from this folder.  "
                                                   "Close it before starting another.");
    }
    void theMessage()
    {
        QFETCH(qint64, pid);
        QFETCH(QString, text);
        QCOMPARE(AlreadyRunningText(pid), text);
    }

    // Whatever stands at the lock's name, a single game always starts and a
    // second one beside it is always refused; what was there is left as it
    // was unless it is a plain file, which then names the game; once the
    // game ends the next one starts. The second game here is a second lock
    // in this process: the kernel's lock refuses it as it would another
    // process (the child game above shows that too).
    void whateverStandsAtTheLockName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("named");  // the lock file names the game
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("lock of a crashed game") << "crashed" << true;
        QTest::newRow("empty file, new") << "new empty" << true;
        QTest::newRow("empty file, old") << "old empty" << true;
        QTest::newRow("copied from a running game's folder") << "copied" << true;
        QTest::newRow("lock from another machine") << "other host" << true;
        QTest::newRow("file held locked by another program") << "held file" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to nowhere") << "dangling link" << false;
        QTest::newRow("link to a file elsewhere") << "link" << false;
        QTest::newRow("hard link to a file elsewhere") << "hard link" << false;
    }
    void whateverStandsAtTheLockName()
    {
        QFETCH(QString, what);
        QFETCH(bool, named);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString precious = elsewhere.filePath(QStringLiteral("precious.txt"));
        WriteFile(precious, "the player's own file\n");
        InFreshFolder folder;
        int heldFd = -1;
        std::optional<OtherGame> running;

        if (what == QLatin1String("crashed")) {
            OtherGame crashed;
            QVERIFY(crashed.WaitUntilHeld());
            crashed.Kill();
            QVERIFY(QFileInfo::exists(kFolderLockName));
        } else if (what.endsWith(QLatin1String("empty"))) {
            WriteFile(kFolderLockName, {});
            if (what == QLatin1String("old empty")) MakeOld(kFolderLockName);
        } else if (what == QLatin1String("copied")) {
            // A game runs in another folder; its lock file is copied here.
            QVERIFY(QDir::setCurrent(elsewhere.path()));
            running.emplace();
            QVERIFY(running->WaitUntilHeld());
            const QByteArray theirs = ReadFile(kFolderLockName);
            QVERIFY(QDir::setCurrent(folder.Path()));
            QCOMPARE(theirs.split('\n').value(0), QByteArray::number(running->Pid()));
            WriteFile(kFolderLockName, theirs);
        } else if (what == QLatin1String("other host")) {
            // Its process number is that of a process that runs here.
            WriteFile(kFolderLockName, QByteArray::number(qint64(::getppid())) + "\nOmbrix\nelsewhere.example\n");
        } else if (what == QLatin1String("held file")) {
            // It names a process that has ended.
            qint64 nDead = 0;
            {
                OtherGame ended;
                QVERIFY(ended.WaitUntilHeld());
                nDead = ended.Pid();
            }
            WriteFile(kFolderLockName, QByteArray::number(nDead) + "\nOmbrix\nhere\n");
            heldFd = ::open(QFile::encodeName(kFolderLockName).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(heldFd >= 0);
            QCOMPARE(::flock(heldFd, LOCK_EX | LOCK_NB), 0);
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(kFolderLockName));
        } else if (what == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nowhere")), kFolderLockName));
        } else if (what == QLatin1String("link")) {
            QVERIFY(QFile::link(precious, kFolderLockName));
        } else if (what == QLatin1String("hard link")) {
            QCOMPARE(::link(QFile::encodeName(precious).constData(), QFile::encodeName(kFolderLockName).constData()),
                     0);
        }
        const QByteArray before = ReadFile(kFolderLockName);

        {
            FolderLock first;
            QCOMPARE(int(first.Take()), int(FolderLock::State::Held));
            QCOMPARE(first.OtherPid(), qint64(0));
            const qint64 me = QCoreApplication::applicationPid();
            if (named) {
                QCOMPARE(ReadFile(kFolderLockName).split('\n').value(0), QByteArray::number(me));
            } else {
                QCOMPARE(ReadFile(kFolderLockName), before);
            }

            FolderLock second;
            QCOMPARE(int(second.Take()), int(FolderLock::State::HeldElsewhere));
            QCOMPARE(second.OtherPid(), named ? me : 0);
        }

        // Left as it was: the folder, the links and the file they reach.
        QCOMPARE(QFileInfo(kFolderLockName).isDir(), what == QLatin1String("folder"));
        QCOMPARE(QFileInfo(kFolderLockName).isSymLink(), what.endsWith(QLatin1String("link")) &&
                                                             what != QLatin1String("hard link"));
        QCOMPARE(ReadFile(precious), QByteArray("the player's own file\n"));
        QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("nowhere"))));
        // A plain lock file that named the game goes with it.
        if (named) QVERIFY(!QFileInfo::exists(kFolderLockName));

        FolderLock next;
        QCOMPARE(int(next.Take()), int(FolderLock::State::Held));
        if (heldFd >= 0) ::close(heldFd);
    }

    // A folder that has been removed while the game stood in it: the lock
    // is held all the same, though no file can be made.
    void folderRemovedUnderTheGame()
    {
        InFreshFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("gone")));
        QVERIFY(QDir::setCurrent(QStringLiteral("gone")));
        QVERIFY(QDir().rmdir(QDir::currentPath()));
        FolderLock lock;
        QCOMPARE(int(lock.Take()), int(FolderLock::State::Held));
        FolderLock second;
        QCOMPARE(int(second.Take()), int(FolderLock::State::HeldElsewhere));
        QCOMPARE(second.OtherPid(), qint64(0));
    }

    // Two games started together in one folder, again and again, whatever
    // stands at the lock's name: exactly one of them runs each time.
    // Another user who may read the folder (made 0755 by an older start)
    // but not write it takes a lock on the folder, or on a lock file an
    // older start left readable: the player's game starts all the same and
    // still keeps a second game of the player out.
    void anotherUserLocksNothing_data()
    {
        QTest::addColumn<bool>("onFile");
        QTest::addColumn<int>("how");
        QTest::newRow("shared lock on the folder") << false << int(LOCK_SH);
        QTest::newRow("exclusive lock on the folder") << false << int(LOCK_EX);
        QTest::newRow("shared lock on an old lock file") << true << int(LOCK_SH);
    }
    void anotherUserLocksNothing()
    {
        QFETCH(bool, onFile);
        QFETCH(int, how);
        if (::geteuid() != 0) QSKIP("needs root, to act as another user");
        InFreshFolder folder;
        QVERIFY(QFile::setPermissions(folder.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                         QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
        QByteArray target = QFile::encodeName(folder.Path());
        if (onFile) {
            QVERIFY(::close(::open("ombrix.lock", O_WRONLY | O_CREAT, 0644)) == 0);
            QVERIFY(::chmod("ombrix.lock", 0644) == 0);
            target += "/ombrix.lock";
        }
        OtherUsersLock other(target, how);
        if (!other.Held()) QSKIP("the other user cannot reach the test's folder");
        {
            FolderLock lock;
            QCOMPARE(lock.Take(), FolderLock::State::Held);
            OtherGame second;
            QVERIFY(!second.WaitUntilHeld());
        }
        // Nor does it stop a game that starts on its own.
        OtherGame game;
        QVERIFY(game.WaitUntilHeld());
    }

    void gamesStartedTogetherNeverBothRun_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
    }
    void gamesStartedTogetherNeverBothRun()
    {
        QFETCH(QString, what);
        InFreshFolder folder;
        if (what == QLatin1String("folder")) QVERIFY(QDir().mkdir(kFolderLockName));
        if (what == QLatin1String("link")) QVERIFY(QFile::link(QStringLiteral("nowhere"), kFolderLockName));
        for (int round = 0; round < 5; ++round) {
            OtherGame a, b;
            const bool aHeld = a.WaitUntilHeld();
            const bool bHeld = b.WaitUntilHeld();
            QVERIFY2(aHeld != bHeld, qPrintable(QStringLiteral("round %1: %2 %3").arg(round).arg(aHeld).arg(bHeld)));
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kHolderVariable)) return HoldLockUntilKilled(argc, argv);
    QApplication app(argc, argv);
    TestFolderLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_folderlock.moc"
