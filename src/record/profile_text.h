#pragma once

#include <QString>

namespace rivod {

class IniFile;

namespace mdlMain {
// Reads a text value as the game's common reader does: at most 254 bytes, cut at the first
// NUL and trimmed of surrounding blanks; bytes CP932 has no character for read as '?', as the
// next save stores them.
QString GetStringA(const IniFile& file, const QString& section, const QString& key, const QString& defaultValue);
} // namespace mdlMain

// Writes the file, raising the run-time's write error when it could not be written (61 when the
// disk is full), so the procedure's trap reports it and the owner learns that the save did not
// happen.
void commitOrRaise(IniFile& file);

// Raises a run-time error that names the file and what is wrong with it when a file that exists
// could not be read, so that a save is never taken for missing and never overwritten.
void raiseIfUnreadable(const IniFile& file);

// The text form of a single-precision number as the save files hold it (1.52, 1, -0.5).
QString singleText(float value);

} // namespace rivod
