#include "host/folderlock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>


namespace {

// How long a second game waits for the first one, which has just locked
// the folder, to write its process into ombrix.lock.
constexpr int kDetailsWaitMs = 1000;

int OpenNoInterrupt(const QByteArray& name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool IsPlainFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// The process named in a lock file that a running game holds locked; 0 for
// a file that nobody holds (left by a crash, copied from elsewhere, made on
// another machine), for one naming a process that has ended, for anything
// that is not a plain file, and for none.
qint64 LockingPid(int fd)
{
    if (!IsPlainFile(fd)) return 0;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return 0;
    }
    if (errno != EWOULDBLOCK) return 0;
    char buf[64];
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    const QByteArray first = QByteArray(buf, n).split('\n').value(0);
    bool ok = false;
    const qint64 pid = first.toLongLong(&ok);
    if (!ok || pid <= 0) return 0;
    // A process that has ended holds nothing.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return 0;
    return pid;
}

qint64 HolderPid(const QByteArray& name)
{
    const int fd = OpenNoInterrupt(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return 0;
    const qint64 pid = LockingPid(fd);
    ::close(fd);
    return pid;
}

// Whether a kernel lock on the file or folder st may be a game's of this
// player: one held by a process of the player (or of the folder's owner, or
// root) may be; one held by anybody else, who may read the folder (it was
// made 0755 by an older start) but not write it, is not, and blocks
// nothing. The holders are the kernel's list in /proc/locks; where it
// cannot be read, every lock counts.
bool MayBeOurGame(const struct stat& st)
{
    std::FILE* f = std::fopen("/proc/locks", "re");
    if (!f) return true;
    bool bOurs = false;
    bool bFound = false;
    char line[256];
    while (!bOurs && std::fgets(line, sizeof line, f)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF"; a line with
        // "->" is a process waiting for the lock, which holds nothing.
        char kind[16], mode[16], access[16];
        long long pid = 0;
        unsigned maj = 0, min = 0;
        unsigned long long ino = 0;
        if (std::strstr(line, "->")) continue;
        if (std::sscanf(line, "%*d: %15s %15s %15s %lld %x:%x:%llu", kind, mode, access, &pid, &maj, &min, &ino) != 7)
            continue;
        if (ino != st.st_ino || maj != major(st.st_dev) || min != minor(st.st_dev)) continue;
        bFound = true;
        struct stat proc {};
        const QByteArray procPath = "/proc/" + QByteArray::number(pid);
        // A holder that cannot be looked at (gone, or hidden) may be ours.
        if (pid <= 0 || ::stat(procPath.constData(), &proc) != 0) {
            bOurs = true;
            break;
        }
        bOurs = proc.st_uid == ::geteuid() || proc.st_uid == st.st_uid || proc.st_uid == 0;
    }
    std::fclose(f);
    // A lock the list does not show (another kind of file system) counts.
    return bOurs || !bFound;
}

bool LockedByOurGame(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) != 0 || MayBeOurGame(st);
}

// Writes this game's process and machine into the lock file, locked for as
// long as the game holds the folder. Only a plain file of that name is
// used, never a link and never a file with another name too; without one
// the folder is held all the same, and a second game is told no process.
bool WriteDetailsTo(int fd)
{
    const QByteArray details = QByteArray::number(QCoreApplication::applicationPid()) + "\nOmbrix\n" +
                               QSysInfo::machineHostName().toUtf8() + '\n';
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, details.constData(), size_t(details.size()), 0) == details.size();
}

// Opens the lock file for writing, created readable by its owner only; one
// of the player's own left readable by others (by an older start) is made
// so too, so that nobody else opens it to lock it.
int OpenLockFile(const QByteArray& name)
{
    const int fd = OpenNoInterrupt(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0700);
    return fd;
}

int WriteDetails(const QByteArray& name)
{
    const int fd = OpenLockFile(name);
    if (fd < 0) return -1;
    if (!IsPlainFile(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    // Kept also when the details cannot be written (a full disk), so that
    // the file goes with the game.
    WriteDetailsTo(fd);
    return fd;
}

} // namespace

FolderLock::FolderLock(const QString& name) : m_name(name) {}

FolderLock::~FolderLock()
{
    Release();
}

void FolderLock::Release()
{
    if (m_nFileFd >= 0) {
        // The file that names this game goes while the folder is still
        // held, so the next game makes its own; one put in its place since
        // is left alone.
        const QByteArray name = QFile::encodeName(m_name);
        struct stat mine {}, there {};
        if (::fstat(m_nFileFd, &mine) == 0 && ::lstat(name.constData(), &there) == 0 &&
            mine.st_dev == there.st_dev && mine.st_ino == there.st_ino)
            ::unlink(name.constData());
        ::close(m_nFileFd);
        m_nFileFd = -1;
    }
    if (m_nFolderFd >= 0) ::close(m_nFolderFd);
    m_nFolderFd = -1;
}

FolderLock::State FolderLock::Take()
{
    Release();
    m_nOtherPid = 0;
    const QByteArray name = QFile::encodeName(m_name);
    const QByteArray folder = QFile::encodeName(QFileInfo(m_name).path());

    m_nFolderFd = OpenNoInterrupt(folder, O_RDONLY | O_DIRECTORY);
    if (m_nFolderFd >= 0) {
        if (::flock(m_nFolderFd, LOCK_EX | LOCK_NB) == 0) {
            m_nFileFd = WriteDetails(name);
            return State::Held;
        }
        const int err = errno;
        // Held by somebody who is no game of this player: that lock is left
        // to them, and the lock file decides.
        const bool bOurs = err != EWOULDBLOCK || LockedByOurGame(m_nFolderFd);
        ::close(m_nFolderFd);
        m_nFolderFd = -1;
        if (err == EWOULDBLOCK && bOurs) {
            // The holder may have locked the folder an instant ago and not
            // yet written its process.
            for (int waited = 0; waited <= kDetailsWaitMs; waited += 50) {
                m_nOtherPid = HolderPid(name);
                if (m_nOtherPid > 0) break;
                QThread::msleep(50);
            }
            return State::HeldElsewhere;
        }
        // A file system that cannot lock folders: the lock file alone.
    }

    // Without a lockable folder, the lock file is locked instead; then a
    // link or a folder at its name leaves no lock to be had.
    const int fd = OpenLockFile(name);
    if (fd < 0) return State::Unavailable;
    if (!IsPlainFile(fd)) {
        ::close(fd);
        return State::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool bHeld = errno == EWOULDBLOCK && LockedByOurGame(fd);
        if (bHeld) m_nOtherPid = LockingPid(fd);
        ::close(fd);
        return bHeld ? State::HeldElsewhere : State::Unavailable;
    }
    // Held; the details are only for a second game's message.
    WriteDetailsTo(fd);
    m_nFileFd = fd;
    return State::Held;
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
