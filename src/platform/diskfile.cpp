#include "platform/diskfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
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

int OpenFile(FileOp op, const QByteArray& name, int flags, mode_t mode = 0)
{
    if (!Allowed(op, name)) return -1;
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all of [data, data + size), through short writes and signals.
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

// Syncs the current folder, so that a rename in it reaches the disk. A
// folder that may be written but not read cannot be opened for this, and a
// file system that cannot sync folders says so; neither is a failure.
bool SyncFolder(FileFailure& failure)
{
    const QByteArray dot(".");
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
    }
    return "?";
}

FileError FileFailure::Error() const
{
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
    return QString::fromLocal8Bit(std::strerror(nErrno));
}

void SetFileOpHook(FileOpHook hook)
{
    gHook = std::move(hook);
}

QString TempNameFor(const QString& name)
{
    return name + QStringLiteral(".new");
}

bool ReadFileBytes(const QString& fileName, QByteArray& bytes, FileFailure& failure, bool bFollowLinks)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = OpenFile(FileOp::Open, name, O_RDONLY | (bFollowLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) return FailErrno(failure, FileOp::Open, name);
    bytes.clear();
    bool ok = Allowed(FileOp::Read, name);
    char chunk[16384];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            bytes.append(chunk, n);
        }
    }
    const int err = errno;
    ::close(fd);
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

bool ReplaceFile(const QString& fileName, const QByteArray& bytes, mode_t mode, FileFailure& failure)
{
    const QByteArray name = QFile::encodeName(fileName);
    const QByteArray temp = QFile::encodeName(TempNameFor(fileName));
    std::optional<FileWriter> w;
    bool ok = StartFreshFile(temp, bytes, mode, w, failure) && w->Sync(failure) && w->Close(failure);
    const bool bCreated = w.has_value();
    w.reset();
    if (ok) {
        if (!Allowed(FileOp::Rename, temp) || ::rename(temp.constData(), name.constData()) != 0)
            ok = FailErrno(failure, FileOp::Rename, temp);
    }
    if (!ok) {
        if (bCreated) RemoveQuietly(temp);
        return false;
    }
    // From here on the new file stands; a failure is still reported.
    return SyncFolder(failure);
}
