// Where the running program's own file lies, known before any application
// object exists (the command-line answers need it too).
#pragma once

#include <QString>

// The folder of the running executable, or an empty text when the system
// does not say.
QString ExecutableDir();
