#pragma once

#include "core/checked_int.h"

namespace rivod {

class Game;
class IniFile;

// What loading the owner profile found.
enum class ProfileLoad {
    Loaded,    // an owner profile is in the record
    NoProfile, // no owner yet: no file, or no name, sex, age or type in it
    Failed,    // the file could not be read or loaded; the error has been reported
};

// GetUserProfile with the reason of a False answer, so that only a missing profile leads to
// the first-profile form and a save that fails to load is never replaced.
ProfileLoad loadUserProfile(Game& game);

// The writers' edits of a loaded user.ini, without writing it: a save puts them and the
// checksum on disk in one step.
void writeProfileTo(Game& game, IniFile& ini);
void writeStateTo(Game& game, IniFile& ini);
void writeCountTo(Game& game, IniFile& ini, qint16 activity);

// Readers and writers of user.ini, each for one group of keys. Each returns False after a
// run-time error, which it has already reported.
namespace mdliniFile {

bool GetUserProfile(Game& game);
// Writes the profile; a checksum the file already holds is rewritten in the same write.
bool WriteProfile(Game& game);
bool GetState(Game& game);
bool WriteState(Game& game);
bool GetCount(Game& game, Int16& activity);
bool WriteCount(Game& game, qint16 activity);
// The whole save: state, profile, counters, titles and both checksums, stopping at the first
// writer that fails. Each file is replaced once, with its checksum, or not at all. activity 0
// leaves the stored activity as it is.
bool fSave_UserData(Game& game, qint16 activity);

} // namespace mdliniFile

// The user.ini file of the game's directory.
QString userIniPath(const Game& game);

} // namespace rivod
