#pragma once

#include <QString>

namespace rivod {

// True when a whole file name (with its extension) built from a name that a person typed or a
// file supplied can name a file inside its folder on every system that shares the game's files:
// no path separator, no control character, none of the characters or device names that Windows
// refuses, no trailing dot or blank (Windows would drop it), not "." or "..".
bool isSafeFileName(const QString& fileName);

// The file name that name gives with extension (".dat", ".mpo"), judged whole, so "ポチ." gives
// "ポチ..dat"; empty when name is empty or the file name is refused.
QString safeFileName(const QString& name, const QString& extension);

} // namespace rivod
