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

enum class FileOp : uint8_t { Open, Read, Write, Flush, Sync, Rename, Remove };

// "open", "read", "write", "flush", "sync", "rename", "remove".
const char* FileOpName(FileOp op);

// A failed operation: which one, on which name, and the system's error.
struct FileFailure {
    FileOp op = FileOp::Open;
    int nErrno = 0;
    QByteArray name;

    // The numbered error the game shows for it ("Disk full", "Path/File
    // access error", ...).
    FileError Error() const;
    // The system's own description, e.g. "No space left on device".
    QString Reason() const;
};

// The test seam. The hook is called before each operation with its kind
// and the name it works on ("." for the folder itself); returning 0 lets
// the operation run, any other value makes it fail with that error number
// without running. An empty hook (the program's) lets everything run.
using FileOpHook = std::function<int(FileOp op, const QByteArray& name)>;
void SetFileOpHook(FileOpHook hook);

// Reads the whole file. With bFollowLinks off, a symbolic link standing at
// the name is refused instead of read through.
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

// Replaces the stored file by one holding the bytes: they are written to
// TempNameFor(name) (created as WriteFreshFile does), flushed and synced to
// the disk, and the temporary file is renamed over the old one; then the
// folder is synced so that the rename lasts. Any failure before the rename
// leaves the old file exactly as it was and removes the temporary file; a
// failure after it (the folder's sync) leaves the new file in place. Either
// way the caller hears of it.
bool ReplaceFile(const QString& name, const QByteArray& bytes, mode_t mode, FileFailure& failure);

// The name of the new file while ReplaceFile writes it: the name and ".new".
QString TempNameFor(const QString& name);
