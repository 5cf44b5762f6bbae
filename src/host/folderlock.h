// One game per folder: the game holds a lock on its folder for the whole
// run, so that two games never rewrite each other's files. The lock is the
// kernel's (flock) on the opened folder itself, so it ends with the process
// however the game ends, and nothing that stands at ombrix.lock can switch
// it off or keep it on: a crashed game, a lock file copied from elsewhere
// or one left by a game on another machine never blocks, and a link or a
// folder planted at the name never unlocks. The file ombrix.lock only tells
// a second game which process holds the folder. The lock is taken in main
// before anything reads or writes a file of the game.
#pragma once

#include <QString>

#include "screen/messages.h"

inline const QString kFolderLockName = QStringLiteral("ombrix.lock");

class FolderLock {
public:
    enum class State {
        Held,           // this game holds the folder until the lock goes
        HeldElsewhere,  // another running game holds it
        Unavailable,    // no lock can be made here; the game runs without one
    };

    explicit FolderLock(const QString& name = kFolderLockName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries to take the lock. A lock ends with its game, however that
    // ends; one held by a running game is never taken over, however long it
    // has been held.
    State Take();

    // The process of the game that holds the folder, 0 when unknown (after
    // Take has returned HeldElsewhere).
    qint64 OtherPid() const { return m_nOtherPid; }

private:
    void Release();

    QString m_name;
    int m_nFolderFd = -1;  // the folder, locked while held
    int m_nFileFd = -1;    // ombrix.lock, locked while it names this game
    qint64 m_nOtherPid = 0;
};

// The message for a second game: "Ombrix is already running from this
// folder (process N).  Close it before starting another.", without the
// process when it is not known.
Message AlreadyRunningMessage(qint64 nPid);
