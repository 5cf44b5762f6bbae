#include "ui/folderlock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/stat.h>

#include "ui/frmMsgBox.h"
#include "screen/seam.h"

namespace {

// How long a second game waits for the details of a lock that the first
// one is still writing, and how old a lock without readable details must
// be before it counts as broken.
constexpr int kDetailsWaitMs = 1000;
constexpr time_t kBrokenAfterSeconds = 5;
// The main window's width at its design size, which the box wraps at.
constexpr double kFirstWindowWidthTw = 11976;

struct LockEntry {
    bool bExists = false;
    bool bRegular = false;
    time_t mtime = 0;
};

LockEntry Inspect(const QString& name)
{
    struct stat st {};
    LockEntry e;
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0) return e;
    e.bExists = true;
    e.bRegular = S_ISREG(st.st_mode);
    e.mtime = st.st_mtime;
    return e;
}

// The game named in a lock has ended: it ran on this machine and its
// process is gone.
bool HasEnded(qint64 nPid, const QString& host)
{
    if (nPid <= 0 || host != QSysInfo::machineHostName()) return false;
    return ::kill(static_cast<pid_t>(nPid), 0) != 0 && errno == ESRCH;
}

} // namespace

FolderLock::FolderLock(const QString& name) : m_lock(name), m_name(name)
{
    // A lock counts as left behind only when its process has gone, never
    // for its age: a game may run for days.
    m_lock.setStaleLockTime(0);
}

FolderLock::State FolderLock::Take()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_nOtherPid = 0;
        if (m_lock.tryLock(0)) return State::Held;
        if (m_lock.error() != QLockFile::LockFailedError) return State::Unavailable;

        // Something stands at the name. A folder or a link there is not a
        // lock of ours, and no lock can be made.
        const LockEntry entry = Inspect(m_name);
        if (!entry.bExists) continue;  // gone meanwhile: try again
        if (!entry.bRegular) return State::Unavailable;

        // A game that has just made the file may not have written its
        // details yet; one that is ending may be removing it.
        QString host, app;
        bool bGone = false;
        bool bEnded = false;
        for (int waited = 0; waited <= kDetailsWaitMs && !bGone; waited += 50) {
            if (m_lock.getLockInfo(&m_nOtherPid, &host, &app)) {
                if (!HasEnded(m_nOtherPid, host)) return State::HeldElsewhere;
                bEnded = true;
                break;
            }
            QThread::msleep(50);
            bGone = !Inspect(m_name).bExists;
        }
        if (bEnded) {
            // tryLock takes over the lock of a game that has ended. One that
            // still stands after another try cannot be removed (a folder
            // that has become read-only): no lock can be made here.
            m_nOtherPid = 0;
            if (attempt == 0) continue;
            return State::Unavailable;
        }
        if (bGone) continue;
        // A file without details that is not new is broken (a run that
        // ended between making it and writing it); it is removed unless a
        // running game still holds it open.
        if (std::time(nullptr) - entry.mtime < kBrokenAfterSeconds || !m_lock.removeStaleLockFile())
            return State::HeldElsewhere;
    }
    return State::HeldElsewhere;
}

bool FolderLock::TakeOrTell()
{
    if (Take() != State::HeldElsewhere) return true;
    // The game's own message box, as every other message of the game; no
    // window of the game shows yet, so it has no owner.
    frmMsgBox box(nullptr, kFirstWindowWidthTw, AlreadyRunningText(m_nOtherPid), kMsgOk, QStringLiteral("Ombrix"));
    box.Run();
    return false;
}

QString AlreadyRunningText(qint64 nPid)
{
    if (nPid > 0)
        return QCoreApplication::translate("FolderLock", "Ombrix is already running from this folder (process %1).  "
                                                         "Close it before starting another.")
            .arg(nPid);
    return QCoreApplication::translate("FolderLock",
                                       "Ombrix is already running from this folder.  Close it before starting another.");
}
