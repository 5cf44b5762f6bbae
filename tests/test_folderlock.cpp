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
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "platform/version.h"
#include "testfiles.h"
#include "ui/folderlock.h"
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
        QVERIFY(!second.TakeOrTell());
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

    // The lock of a game that crashed, where it cannot be removed (as in a
    // folder that has since become read-only; here it is held locked, which
    // stops its removal even for the super-user): no lock can be made, and
    // the game runs without one rather than name a game that has ended.
    void lockOfAnEndedGameThatCannotBeRemoved()
    {
        InFreshFolder folder;
        qint64 nDead = 0;
        {
            OtherGame crashed;
            QVERIFY(crashed.WaitUntilHeld());
            nDead = crashed.Pid();
            crashed.Kill();
        }
        QVERIFY(QFileInfo::exists(kFolderLockName));
        const int fd = ::open(QFile::encodeName(kFolderLockName).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        const QByteArray lockBefore = ReadFile(kFolderLockName);
        QCOMPARE(lockBefore.split('\n').value(0), QByteArray::number(nDead));

        FolderLock lock;
        const FolderLock::State state = lock.Take();
        const qint64 nOther = lock.OtherPid();
        ::close(fd);
        QCOMPARE(int(state), int(FolderLock::State::Unavailable));
        QCOMPARE(nOther, qint64(0));
        QCOMPARE(ReadFile(kFolderLockName), lockBefore);

        // Once it can be removed, the next game takes it over.
        QCOMPARE(int(lock.Take()), int(FolderLock::State::Held));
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

    // What may stand at the lock's name besides a game's lock. A lock
    // file without details is a game starting this very moment while it is
    // new, and broken once it is old. Where no lock can be made, the game
    // runs without one.
    void otherThingsAtTheLockName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("state");
        QTest::newRow("empty lock, old") << "old empty" << int(FolderLock::State::Held);
        QTest::newRow("empty lock, new") << "new empty" << int(FolderLock::State::HeldElsewhere);
        QTest::newRow("folder") << "folder" << int(FolderLock::State::Unavailable);
        QTest::newRow("link") << "link" << int(FolderLock::State::Unavailable);
        QTest::newRow("folder gone") << "gone" << int(FolderLock::State::Unavailable);
    }
    void otherThingsAtTheLockName()
    {
        QFETCH(QString, what);
        QFETCH(int, state);
        InFreshFolder folder;
        if (what.endsWith(QLatin1String("empty"))) WriteFile(kFolderLockName, {});
        if (what == QLatin1String("old empty")) MakeOld(kFolderLockName);
        if (what == QLatin1String("folder")) QVERIFY(QDir().mkdir(kFolderLockName));
        if (what == QLatin1String("link")) QVERIFY(QFile::link(QStringLiteral("nowhere"), kFolderLockName));
        if (what == QLatin1String("gone")) {
            // Nothing can be made in a folder that has been removed, not
            // even by the super-user.
            QVERIFY(QDir().mkdir(QStringLiteral("gone")));
            QVERIFY(QDir::setCurrent(QStringLiteral("gone")));
            QVERIFY(QDir().rmdir(QDir::currentPath()));
        }
        FolderLock lock;
        QCOMPARE(int(lock.Take()), state);
        QCOMPARE(lock.OtherPid(), qint64(0));
        // A second game in this folder does not stop either.
        if (state == int(FolderLock::State::Unavailable)) QVERIFY(lock.TakeOrTell());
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
