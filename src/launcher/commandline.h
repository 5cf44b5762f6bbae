// The game's command line, read before any window or Qt application exists:
// --help and --version are answered on the terminal, an option that is
// neither the game's nor Qt's is refused.
#pragma once

#include <cstdio>
#include <string>

// The usage --help prints, in English; its first line is the usage line.
extern const char* const kCommandLineUsage;

// Gives the usage in the player's language (the caller translates it).
using UsageSource = std::string (*)();

// Reads the arguments. Qt's own options (-platform, -display, -style and the
// like, with their values) are left for Qt. When -h/--help or -V/--version
// is there, prints the usage or "Ombrix <version>" to out and returns the
// exit status (0, or 1 when the text could not be written). Any other
// argument is an error: "ombrix: unknown option '...'" (or "unexpected
// argument" for one that is no option) and the usage line go to err, and the
// status is 2. Otherwise returns -1 and the game starts.
// The usage comes from `usage` when given, else it is the English one.
int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out = stdout, std::FILE* err = stderr,
                      UsageSource usage = nullptr);

// The window needs a display. Where Qt would look for one of the X server
// or of Wayland (no -platform and no QT_QPA_PLATFORM, or one naming xcb or
// wayland) and the variable naming it is not set, the line that says what
// is missing, in English (the caller translates it); else null. Another
// platform (offscreen, say) needs none.
const char* MissingDisplayText(int argc, const char* const* argv);

// The line for a display that is named but cannot be opened; %1 is its name.
extern const char* const kDisplayUnavailable;
