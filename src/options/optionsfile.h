// The options file, ombrix.opt: the option profiles with their custom
// control profiles, read at start and written at quit.
#pragma once

#include <QString>

inline const QString kOptionsFileName = QStringLiteral("ombrix.opt");

void LoadOptions();
void SaveOptions();
