#pragma once

#include <QString>

namespace rivod {

// True when a name that a person typed or a file supplied can name a file inside its folder
// on every system that shares the game's files: no path separator, no control character, none
// of the characters or device names that Windows refuses, not "." or "..".
bool isSafeFileName(const QString& name);

} // namespace rivod
