// The application-wide settings the program makes before its window exists.
#pragma once

// Name, version, desktop entry, window icon, and no quitting when the last
// window closes (the window closes only through Quit, which ends the event
// loop itself). Call it right after the QApplication is made.
void SetUpApplication();

class FolderLock;

// Takes the folder's lock; when another game holds the folder the player is
// told so in the game's message box and false is returned: the program is
// then to end without touching any file. A folder without a lock does not
// stop the game.
bool TakeFolderLockOrTell(FolderLock& lock);
