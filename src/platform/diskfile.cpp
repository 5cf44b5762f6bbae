#include "platform/diskfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <dirent.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileOpHook gHook;

// Writes go through a buffer of this size, as a stream would: the disk sees
// a write when it is full and the flush writes the rest.
constexpr qsizetype kBufferSize = 4096;

// Runs the seam for one operation. Returns false, with errno set, when the
// seam fails it.
bool Allowed(FileOp op, const QByteArray& name)
{
    if (!gHook) return true;
    const int err = gHook(op, name);
    if (err == 0) return true;
    errno = err;
    return false;
}

bool Fail(FileFailure& failure, FileOp op, const QByteArray& name, int err)
{
    failure.op = op;
    failure.nErrno = err;
    failure.name = name;
    return false;
}

bool FailErrno(FileFailure& failure, FileOp op, const QByteArray& name)
{
    return Fail(failure, op, name, errno);
}

// A refusal counts as an access error to the one who reads the number.
bool Refuse(FileFailure& failure, FileOp op, const QByteArray& name, FileFailure::Refusal refusal)
{
    Fail(failure, op, name, refusal == FileFailure::Refusal::TooLarge ? EFBIG : EINVAL);
    failure.refusal = refusal;
    return false;
}

int OpenFile(FileOp op, const QByteArray& name, int flags, mode_t mode = 0)
{
    if (!Allowed(op, name)) return -1;
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// An open file being written, through the buffer; closed when it goes.
class FileWriter {
public:
    FileWriter(int fd, QByteArray name) : m_fd(fd), m_name(std::move(name)) {}
    ~FileWriter() { CloseQuietly(); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    bool Write(const QByteArray& bytes, FileFailure& failure)
    {
        qsizetype pos = 0;
        while (pos < bytes.size()) {
            const qsizetype room = kBufferSize - m_buffer.size();
            const qsizetype take = std::min(room, bytes.size() - pos);
            m_buffer.append(bytes.constData() + pos, take);
            pos += take;
            if (m_buffer.size() == kBufferSize && !Emit(FileOp::Write, failure)) return false;
        }
        return true;
    }

    bool Flush(FileFailure& failure) { return Emit(FileOp::Flush, failure); }

    bool Sync(FileFailure& failure)
    {
        if (!Allowed(FileOp::Sync, m_name) || ::fsync(m_fd) != 0) return FailErrno(failure, FileOp::Sync, m_name);
        return true;
    }

    // Closes the file; a file system that reports a late write error at
    // the close is heard too.
    bool Close(FileFailure& failure)
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR) return FailErrno(failure, FileOp::Flush, m_name);
        return true;
    }

private:
    bool Emit(FileOp op, FileFailure& failure)
    {
        if (m_buffer.isEmpty() && op == FileOp::Write) return true;
        if (!Allowed(op, m_name) || !WriteAll(m_fd, m_buffer.constData(), m_buffer.size()))
            return FailErrno(failure, op, m_name);
        m_buffer.clear();
        return true;
    }

    void CloseQuietly()
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QByteArray m_name;
    QByteArray m_buffer;
};

bool Unlink(const QByteArray& name, FileFailure& failure)
{
    if (!Allowed(FileOp::Remove, name)) return FailErrno(failure, FileOp::Remove, name);
    if (::unlink(name.constData()) == 0 || errno == ENOENT) return true;
    return FailErrno(failure, FileOp::Remove, name);
}

// Removes a file of ours after a failure; there is nothing more to do when
// that fails too.
void RemoveQuietly(const QByteArray& name)
{
    FileFailure ignored;
    Unlink(name, ignored);
}

// Creates the file at a name where nothing stands now, never through a
// link, and opens it for writing.
int CreateExclusive(const QByteArray& name, mode_t mode)
{
    return OpenFile(FileOp::Open, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
}

// Removes and creates the file, writes the bytes and flushes them; the
// writer is left open for the caller's sync and close.
bool StartFreshFile(const QByteArray& name, const QByteArray& bytes, mode_t mode, std::optional<FileWriter>& w,
                    FileFailure& failure)
{
    if (!Unlink(name, failure)) return false;
    const int fd = CreateExclusive(name, mode);
    if (fd < 0) return FailErrno(failure, FileOp::Open, name);
    w.emplace(fd, name);
    return w->Write(bytes, failure) && w->Flush(failure);
}

// Syncs a folder, so that a rename in it reaches the disk. A folder that
// may be written but not read cannot be opened for this, and a file system
// that cannot sync folders says so; neither is a failure.
bool SyncFolder(const QByteArray& dot, FileFailure& failure)
{
    const int fd = OpenFile(FileOp::Open, dot, O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        if (errno == EACCES) return true;
        return FailErrno(failure, FileOp::Open, dot);
    }
    bool ok = true;
    if (!Allowed(FileOp::Sync, dot) || ::fsync(fd) != 0) {
        if (errno != EINVAL && errno != EROFS) ok = FailErrno(failure, FileOp::Sync, dot);
    }
    ::close(fd);
    return ok;
}

} // namespace

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}


const char* FileOpName(FileOp op)
{
    switch (op) {
    case FileOp::Open: return "open";
    case FileOp::Read: return "read";
    case FileOp::Write: return "write";
    case FileOp::Flush: return "flush";
    case FileOp::Sync: return "sync";
    case FileOp::Rename: return "rename";
    case FileOp::Remove: return "remove";
    case FileOp::Truncate: return "truncate";
    case FileOp::List: return "list";
    case FileOp::ReadLink: return "readlink";
    }
    return "?";
}

FileError FileFailure::Error() const
{
    if (refusal != Refusal::None) return FileError::PathFileAccess();
    switch (nErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull();
    case ENOENT:
        // An open, to read or to create, that finds no file or no folder is
        // "File not found"; any other step whose name has gone is an access
        // error.
        return op == FileOp::Open || op == FileOp::Read ? FileError::FileNotFound() : FileError::PathFileAccess();
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTDIR:
    case ELOOP:
    case EEXIST:
    case ENAMETOOLONG:
    case ETXTBSY:
    case EBUSY:
    case EXDEV:
        return FileError::PathFileAccess();
    default:
        return FileError::DeviceIO();
    }
}

QString FileFailure::Reason() const
{
    switch (refusal) {
    case Refusal::NotPlainFile:
        return QCoreApplication::translate("FileFailure", "not a plain file (a folder, a device, a pipe or a "
                                                          "socket); it is left alone");
    case Refusal::TooLarge:
        return QCoreApplication::translate("FileFailure", "larger than 64 MB, more than any file of the game; "
                                                          "it is left alone");
    case Refusal::None: break;
    }
    return QString::fromLocal8Bit(std::strerror(nErrno));
}

void SetFileOpHook(FileOpHook hook)
{
    gHook = std::move(hook);
}

QString FileFailure::Path() const
{
    return QFile::decodeName(name);
}

bool ReadFileBytes(const QString& fileName, QByteArray& bytes, FileFailure& failure, bool bFollowLinks)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = OpenFile(FileOp::Open, name, O_RDONLY | O_NONBLOCK | (bFollowLinks ? 0 : O_NOFOLLOW));
    // A socket cannot be opened at all.
    if (fd < 0 && errno == ENXIO) return Refuse(failure, FileOp::Open, name, FileFailure::Refusal::NotPlainFile);
    if (fd < 0) return FailErrno(failure, FileOp::Open, name);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Fail(failure, FileOp::Open, name, err);
    }
    if (!S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
        ::close(fd);
        return Refuse(failure, FileOp::Open, name,
                      S_ISREG(st.st_mode) ? FileFailure::Refusal::TooLarge : FileFailure::Refusal::NotPlainFile);
    }
    bytes.clear();
    bool ok = Allowed(FileOp::Read, name);
    bool bTooLarge = false;
    char chunk[16384];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else if (n == 0) {
            break;
        } else if (bytes.size() + n > kMaxFileBytes) {
            // Grown past the bound while being read.
            ok = false;
            bTooLarge = true;
        } else {
            bytes.append(chunk, n);
        }
    }
    const int err = errno;
    ::close(fd);
    if (bTooLarge) {
        bytes.clear();
        return Refuse(failure, FileOp::Read, name, FileFailure::Refusal::TooLarge);
    }
    if (!ok) return Fail(failure, FileOp::Read, name, err);
    return true;
}

bool CreateFileIfMissing(const QString& fileName, FileFailure& failure)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = OpenFile(FileOp::Open, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return true;
        return FailErrno(failure, FileOp::Open, name);
    }
    if (::close(fd) != 0 && errno != EINTR) return FailErrno(failure, FileOp::Flush, name);
    return true;
}

bool RemoveFileOrLink(const QString& fileName, FileFailure& failure)
{
    return Unlink(QFile::encodeName(fileName), failure);
}

bool WriteFreshFile(const QString& fileName, const QByteArray& bytes, mode_t mode, FileFailure& failure)
{
    const QByteArray name = QFile::encodeName(fileName);
    std::optional<FileWriter> w;
    bool ok = StartFreshFile(name, bytes, mode, w, failure);
    // A failed remove of what stood there leaves it: it is not ours.
    const bool bCreated = w.has_value();
    if (ok) ok = w->Close(failure);
    w.reset();
    if (!ok && bCreated) RemoveQuietly(name);
    return ok;
}

bool WriteNewFile(const QString& fileName, const QByteArray& bytes, mode_t mode, FileFailure& failure)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = CreateExclusive(name, mode);
    if (fd < 0) return FailErrno(failure, FileOp::Open, name);
    std::optional<FileWriter> w;
    w.emplace(fd, name);
    bool ok = w->Write(bytes, failure) && w->Flush(failure) && w->Sync(failure) && w->Close(failure);
    w.reset();
    if (!ok) RemoveQuietly(name);
    return ok;
}

int OpenOwnLog(const QString& fileName, bool bClear, mode_t mode, FileFailure& failure)
{
    const QByteArray name = QFile::encodeName(fileName);
    // Not blocking at the open: a pipe planted at the name would otherwise
    // hold the game until something reads it.
    const int fd = OpenFile(FileOp::Open, name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK, mode);
    if (fd < 0) {
        FailErrno(failure, FileOp::Open, name);
        return -1;
    }
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = EINVAL;
    } else if (st.st_nlink != 1) {
        err = EMLINK;
    } else {
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) err = errno;
    }
    if (err != 0) {
        ::close(fd);
        Fail(failure, FileOp::Open, name, err);
        return -1;
    }
    if (bClear && !TruncateOpenFile(fd, fileName, failure)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteToOpenFile(int fd, const QByteArray& name, const QByteArray& bytes, bool& bPartial, FileFailure& failure)
{
    bPartial = false;
    const char* data = bytes.constData();
    qsizetype size = bytes.size();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            bPartial = size < bytes.size();
            return Fail(failure, FileOp::Write, name, n == 0 ? EIO : errno);
        }
        data += n;
        size -= n;
    }
    return true;
}

bool TruncateOpenFile(int fd, const QString& fileName, FileFailure& failure)
{
    const QByteArray name = QFile::encodeName(fileName);
    if (!Allowed(FileOp::Truncate, name) || ::ftruncate(fd, 0) != 0)
        return FailErrno(failure, FileOp::Truncate, name);
    return true;
}

bool KeepDamagedCopy(const QString& name, const QByteArray& bytes, QString& keptAs, FileFailure& failure)
{
    for (int n = 1; n < 10000; ++n) {
        keptAs = name + QStringLiteral(".damaged");
        if (n > 1) keptAs += QLatin1Char('.') + QString::number(n);
        if (WriteNewFile(keptAs, bytes, 0600, failure)) return true;
        if (failure.nErrno != EEXIST) return false;
        // Taken: by a copy of this same damage, which is the copy, or by
        // another, which is kept as it is.
        QByteArray there;
        FileFailure ignored;
        if (ReadFileBytes(keptAs, there, ignored, false) && there == bytes) return true;
    }
    return false;
}

QString NewFileName(const QString& base, const QString& suffix)
{
    return base + QLatin1Char('.') + suffix + QStringLiteral(".new");
}

bool IsNewFileName(const QString& base, const QString& candidate)
{
    if (candidate == base + QStringLiteral(".new")) return true;
    if (candidate.size() != base.size() + 11 || !candidate.startsWith(base + QLatin1Char('.')) ||
        !candidate.endsWith(QStringLiteral(".new")))
        return false;
    for (QChar c : QStringView(candidate).mid(base.size() + 1, 6))
        if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
    return true;
}

bool ResolveLinks(const QString& fileName, QByteArray& path, FileFailure& failure)
{
    path = QFile::encodeName(fileName);
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (!Allowed(FileOp::ReadLink, path)) return FailErrno(failure, FileOp::ReadLink, path);
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0) return FailErrno(failure, FileOp::ReadLink, path);
        if (n >= target.size()) return Fail(failure, FileOp::ReadLink, path, ENAMETOOLONG);
        target.truncate(n);
        if (target.isEmpty()) return Fail(failure, FileOp::ReadLink, path, ENOENT);
        // A relative target is relative to the link's own folder.
        const qsizetype slash = path.lastIndexOf('/');
        if (target.startsWith('/') || slash < 0) {
            path = target;
        } else {
            path = path.left(slash + 1) + target;
        }
    }
    return Fail(failure, FileOp::ReadLink, path, ELOOP);
}

namespace {

// A path's folder ("." for a bare name) and its last name.
void SplitPath(const QByteArray& path, QByteArray& dir, QByteArray& base)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        dir = ".";
        base = path;
    } else {
        dir = slash == 0 ? QByteArray("/") : path.left(slash);
        base = path.mid(slash + 1);
    }
}

QByteArray InFolder(const QByteArray& dir, const QByteArray& name)
{
    if (dir == ".") return name;
    return dir.endsWith('/') ? dir + name : dir + '/' + name;
}

// Removes the new files that saves of base left in the folder when they
// never finished (the program was killed, the machine went down). A save
// holds its new file locked while it writes it, so one under way in
// another game is never taken for a leftover. Nothing here fails a save.
void RemoveLeftovers(const QByteArray& dir, const QByteArray& base)
{
    if (!Allowed(FileOp::List, dir)) return;
    DIR* d = ::opendir(dir.constData());
    if (!d) return;
    const QString baseName = QFile::decodeName(base);
    QList<QByteArray> found;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (IsNewFileName(baseName, QFile::decodeName(n))) found << InFolder(dir, n);
    }
    ::closedir(d);
    for (const QByteArray& path : std::as_const(found)) {
        int fd;
        do {
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            RemoveQuietly(path);
        ::close(fd);
    }
}

// Creates a save's new file beside the target under a name nothing holds,
// and locks it for the save's length (see RemoveLeftovers).
int CreateNewFileFor(const QByteArray& dir, const QByteArray& base, mode_t mode, QByteArray& temp)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator* rng = QRandomGenerator::system();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(6, 'x');
        for (char& c : suffix) c = kChars[rng->bounded(62)];
        temp = InFolder(dir, base + '.' + suffix + ".new");
        const int fd = CreateExclusive(temp, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool ReplaceFile(const QString& fileName, const QByteArray& bytes, mode_t mode, FileFailure& failure)
{
    QByteArray target;
    if (!ResolveLinks(fileName, target, failure)) return false;
    const bool bLinked = target != QFile::encodeName(fileName);
    QByteArray dir, base;
    SplitPath(target, dir, base);

    // Only a plain file is replaced: a device, a pipe, a socket or a
    // folder at the target is left as it is.
    struct stat st {};
    const bool bExists = ::lstat(target.constData(), &st) == 0;
    if (bExists && !S_ISREG(st.st_mode)) return Refuse(failure, FileOp::Open, target, FileFailure::Refusal::NotPlainFile);
    // A link's target keeps the mode the player gave it.
    const bool bKeepMode = bLinked && bExists;

    RemoveLeftovers(dir, base);
    QByteArray temp;
    const int fd = CreateNewFileFor(dir, base, mode, temp);
    if (fd < 0) return FailErrno(failure, FileOp::Open, temp);
    if (bKeepMode && ::fchmod(fd, st.st_mode & 07777) != 0) {
        const int err = errno;
        ::close(fd);
        RemoveQuietly(temp);
        return Fail(failure, FileOp::Open, temp, err);
    }
    // The lock goes with the file's last descriptor: a second one keeps the
    // new file marked as in use until it has been renamed.
    const int marker = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    std::optional<FileWriter> w;
    w.emplace(fd, temp);
    bool ok = w->Write(bytes, failure) && w->Flush(failure) && w->Sync(failure) && w->Close(failure);
    w.reset();
    if (ok) {
        // A failed rename is told by the name that is in the way.
        if (!Allowed(FileOp::Rename, temp) || ::rename(temp.constData(), target.constData()) != 0)
            ok = FailErrno(failure, FileOp::Rename, target);
    }
    if (!ok) RemoveQuietly(temp);
    if (marker >= 0) ::close(marker);
    if (!ok) return false;
    // From here on the new file stands; a failure is still reported.
    return SyncFolder(dir, failure);
}
