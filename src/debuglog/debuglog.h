// The debug log file's life: opening it (and the box when that fails),
// clearing it, ending it, the question whether to keep it, and the reopen
// every 50th game. The records themselves are written by trace/tracelog.h.
#pragma once

#include "trace/tracelog.h"

// A quiet open shows no box when it fails; the caller may show it later.
void DebugOpen(bool bClear, bool bQuiet);
// The box that says the log could not be opened.
void ShowDebugOpenFailed();
void DebugEnd();
void DebugClear();
void DebugSavePrompt();
// Every 50th game: close the file and open it again for appending, without
// a header.
void DebugReopenAppend();
