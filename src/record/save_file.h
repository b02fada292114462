#pragma once

#include "app/checked_int.h"

namespace rivod {

class Game;

// Readers and writers of user.ini, each for one group of keys. Each returns False after a
// run-time error, which it has already reported.
namespace mdliniFile {

bool GetUserProfile(Game& game);
bool WriteProfile(Game& game);
bool GetState(Game& game);
bool WriteState(Game& game);
bool GetCount(Game& game, Int16& activity);
bool WriteCount(Game& game, qint16 activity);
// The whole save: state, profile, counters, titles and both checksums, stopping at the first
// writer that fails. activity 0 leaves the stored activity as it is.
bool fSave_UserData(Game& game, qint16 activity);

} // namespace mdliniFile

// The user.ini file of the game's directory.
QString userIniPath(const Game& game);

} // namespace rivod
