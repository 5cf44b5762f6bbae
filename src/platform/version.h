// The program's version, from the build (the project's one version number).
#pragma once

#include <QString>

#include "ombrixversion.h"

inline const QString kProgramVersion = QStringLiteral(OMBRIX_VERSION);
