// The two options the game answers on the terminal, before any window or
// Qt application exists: --help and --version.
#pragma once

#include <cstdio>

// Looks for -h/--help or -V/--version among the arguments. When one is
// there, prints the usage or "Ombrix <version>" to out and returns the exit
// status (0, or 1 when the text could not be written); otherwise returns -1
// and the game starts. Every other argument is left to Qt (-platform,
// -display and the like).
int AnswerInfoOption(int argc, const char* const* argv, std::FILE* out = stdout);
