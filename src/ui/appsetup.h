// The application-wide settings the program makes before its window exists.
#pragma once

// Name, version, desktop entry, window icon, and no quitting when the last
// window closes (the window closes only through Quit, which ends the event
// loop itself). Call it right after the QApplication is made.
void SetUpApplication();
