// The options file, ombrix.opt: the option profiles with their custom
// control profiles, read at start and written at quit.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "state/profiles.h"
#include "platform/textfields.h"

inline const QString kOptionsFileName = QStringLiteral("ombrix.opt");

// Reads the options file into gopOpts, gnOpt and gnOptMax and opens the
// debug log when the stored profile has it on. Never fails to its caller:
// a missing or broken file is reported and the defaults are used. A file
// that is there but cannot be taken in is kept as ombrix.opt.damaged (see
// KeepDamagedCopy) before any save replaces it; the box says whether the
// copy was made.
void LoadOptions();

// Drops the copy of a damaged options file that a failed load still owes
// (for tests).
void ForgetOwedOptionsCopy();

// Writes the whole profile list to the options file: whole to a new file,
// synced to the disk, that then replaces the old one, readable by its owner
// only. Returns false when any step failed (the old file is then kept, or
// the new one when only the final sync of the folder failed), with the
// path that failed and the system's reason ("ombrix.opt: Is a directory")
// in szError when one is asked for. A copy a failed load still owes is made
// first; while it cannot be, the save fails and the file is kept.
bool SaveOptions(QString* szError = nullptr);

// The reader without the file: reads the options text over `opts` (the
// list as start-up built it) and `nOpt`. Returns false with the error when
// the text cannot be taken; `opts` and `nOpt` are then in an unspecified
// state and are to be thrown away.
bool ParseOptions(const QByteArray& bytes, QList<OptionProfile>& opts, int16_t& nOpt, FileError& err);

// The options file's content for the given list, CR LF line ends.
QByteArray OptionsFileBytes(const QList<OptionProfile>& opts, int16_t nOpt);
