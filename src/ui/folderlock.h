// One game per folder: the game holds a lock file in its folder for the
// whole run, so that two games never rewrite each other's files. The lock
// is taken in main before anything reads or writes a file of the game.
#pragma once

#include <QLockFile>
#include <QString>

inline const QString kFolderLockName = QStringLiteral("ombrix.lock");

class FolderLock {
public:
    enum class State {
        Held,           // this game holds the folder until the lock goes
        HeldElsewhere,  // another running game holds it
        Unavailable,    // no lock can be made here; the game runs without one
    };

    explicit FolderLock(const QString& name = kFolderLockName);

    // Tries to take the lock. A lock left by a game that has ended (or
    // crashed) is recognised and taken over; one held by a running game is
    // not, however long it has been held.
    State Take();

    // Take; when another game holds the folder the player is told so in a
    // message box and false is returned: the program is then to end without
    // touching any file. A folder without a lock does not stop the game.
    bool TakeOrTell();

    // The process of the game that holds the folder, 0 when unknown (after
    // Take has returned HeldElsewhere).
    qint64 OtherPid() const { return m_nOtherPid; }

private:
    QLockFile m_lock;
    QString m_name;
    qint64 m_nOtherPid = 0;
};

// The message for a second game: "Ombrix is already running from this
// folder (process N).  Close it before starting another.", without the
// process when it is not known.
QString AlreadyRunningText(qint64 nPid);
