// The file layer under the game's saves: whole-file reads, a private
// temporary file, and the replacement of a stored file by a new one that
// either reaches the disk whole or leaves the old file as it was.
//
// Names are the program's bare names, relative to the current folder. They
// go to the system as bytes (QFile::encodeName), never through an absolute
// path that would be turned into text and back, so a folder whose name is
// not valid in the locale's encoding works like any other.
//
// Every operation that touches the disk is one of the FileOp kinds and
// passes the test seam first (SetFileOpHook), which can fail any of them.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <sys/types.h>

#include "platform/textfields.h"

enum class FileOp : uint8_t { Open, Read, Write, Flush, Sync, Rename, Remove, Truncate, List, ReadLink };

// "open", "read", "write", "flush", "sync", "rename", "remove", "truncate",
// "list" (a folder's names), "readlink".
const char* FileOpName(FileOp op);

// A failed operation: which one, on which name, and the system's error.
struct FileFailure {
    // A name the layer refuses although the system would take it: what
    // stands there is no plain file (a folder, a device, a pipe, a socket),
    // or it is larger than any file the game keeps (kMaxFileBytes).
    enum class Refusal : uint8_t { None, NotPlainFile, TooLarge };

    FileOp op = FileOp::Open;
    int nErrno = 0;
    QByteArray name;
    Refusal refusal = Refusal::None;

    // The numbered error the game shows for it ("Disk full", "Path/File
    // access error", ...).
    FileError Error() const;
    // The system's own description, e.g. "No space left on device", or the
    // layer's for a refusal (translated).
    QString Reason() const;
    // The path that failed, as text.
    QString Path() const;
};

// The test seam. The hook is called before each operation with its kind
// and the name it works on ("." for the folder itself); returning 0 lets
// the operation run, any other value makes it fail with that error number
// without running. An empty hook (the program's) lets everything run.
using FileOpHook = std::function<int(FileOp op, const QByteArray& name)>;
void SetFileOpHook(FileOpHook hook);

// The most a read takes in: far above any options or lists file, so that a
// link to an endless device or a huge file never fills the memory.
constexpr qint64 kMaxFileBytes = qint64(64) << 20;

// Reads the whole file. With bFollowLinks off, a symbolic link standing at
// the name is refused instead of read through. Only a plain file is read:
// the open never waits (a pipe at the name would hold the game until
// something wrote to it), and a folder, a device, a pipe or a socket is
// refused (Refusal::NotPlainFile), as is a file larger than kMaxFileBytes
// (Refusal::TooLarge).
bool ReadFileBytes(const QString& name, QByteArray& bytes, FileFailure& failure, bool bFollowLinks = true);

// Creates an empty file when nothing stands at the name; an existing one
// is left as it is.
bool CreateFileIfMissing(const QString& name, FileFailure& failure);

// Removes the file or symbolic link at the name (never what a link points
// at). Nothing there counts as done; a folder is left alone and is a
// failure.
bool RemoveFileOrLink(const QString& name, FileFailure& failure);

// Removes whatever file or link stands at the name, then creates the file
// anew, exclusively and without following a link, with the given mode
// (narrowed by the umask), and writes the bytes to it. On a failure nothing
// of ours is left at the name.
bool WriteFreshFile(const QString& name, const QByteArray& bytes, mode_t mode, FileFailure& failure);

// Creates the file where nothing stands at the name (never through a link),
// with the given mode (narrowed by the umask), and writes, flushes and syncs
// the bytes. A name already taken fails with EEXIST and is left as it is; a
// failure after the creation removes what was made.
bool WriteNewFile(const QString& name, const QByteArray& bytes, mode_t mode, FileFailure& failure);

// Opens a log file of the program's own for writing at its end: never
// through a symbolic link, and only a regular file with no other name (a
// hard link would make the log write into another file); created with the
// mode when missing. With bClear the file is emptied after it has been
// checked. Returns the descriptor, or -1 with the failure.
int OpenOwnLog(const QString& name, bool bClear, mode_t mode, FileFailure& failure);

// Writes all the bytes to a file the program holds open (its log), through
// short writes and signals; name is the file's, for the failure. On a
// failure, bPartial tells whether some of the bytes reached the file. (The
// log writes nearly every step: it has a fault of its own for tests, see
// tracelog.h, and does not pass the seam.)
bool WriteToOpenFile(int fd, const QByteArray& name, const QByteArray& bytes, bool& bPartial, FileFailure& failure);

// Empties a file the program holds open (its log), never one found by name.
bool TruncateOpenFile(int fd, const QString& name, FileFailure& failure);

// Writes all of [data, data + size) to the descriptor, through short writes
// and signals; false, with errno set, when the system fails a write. The
// test seam is not consulted: callers that pass it do so first.
bool WriteAll(int fd, const char* data, qsizetype size);

// Replaces the stored file by one holding the bytes. What stands at the
// name, or at the end of its links, must be a plain file or nothing: a
// folder, a device, a pipe or a socket there is refused (NotPlainFile) and
// left as it is. A symbolic link at the name is followed to its target,
// which is replaced in its own folder, so
// the link stays; a target that exists keeps its mode, a new file gets the
// given one (narrowed by the umask). The bytes are written to a new file
// beside the target under a name of its own (NewFileName), created
// exclusively, flushed and synced, and renamed over the target; then the
// folder is synced so that the rename lasts. Before that, new files left
// there by a save that never finished are removed. Any failure before the
// rename leaves the old file exactly as it was and removes the new file; a
// failure after it (the folder's sync) leaves the new file in place. Either
// way the caller hears of it, with the path that failed.
bool ReplaceFile(const QString& name, const QByteArray& bytes, mode_t mode, FileFailure& failure);

// The name of a save's new file for the stored file base (a bare name):
// base, a dot, six letters or digits, ".new". IsNewFileName tells such a
// name (or the older fixed name base + ".new") for the clean-up.
QString NewFileName(const QString& base, const QString& suffix);
bool IsNewFileName(const QString& base, const QString& candidate);

// Keeps a copy of a stored file that failed to load, under the first free
// name of name.damaged, name.damaged.2, ...; an earlier copy is never
// overwritten, and one that already holds the same bytes is the copy (the
// same damage is kept once, however often it is loaded). keptAs names the
// copy made or found.
bool KeepDamagedCopy(const QString& name, const QByteArray& bytes, QString& keptAs, FileFailure& failure);

// Where a save of the name writes: the name itself, or the file its
// symbolic links lead to (which need not exist yet).
bool ResolveLinks(const QString& name, QByteArray& path, FileFailure& failure);
