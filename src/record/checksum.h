#pragma once

#include <QString>

namespace rivod {

class Game;
class IniFile;
struct PetRecord;

// The checksum texts of user.ini (over the main stats) and title.ini (over the title counters):
// upper-case hexadecimal of |(S + 1) * 7 - 1000| and |(T + 1) * 13 - 1000|.
QString statsChecksum(const PetRecord& rec);
QString titlesChecksum(const PetRecord& rec);

// Sets the checksum entries of user.ini and title.ini in their loaded copies.
void writeChecksumsTo(const PetRecord& rec, IniFile& user, IniFile& titles);
// Sets the title.ini checksum alone (the funeral, which deletes user.ini, leaves it as it is).
void writeTitlesChecksumTo(const PetRecord& rec, IniFile& titles);
// Rewrites the user.ini checksum when the file already holds one (a file without one passes).
void refreshStatsChecksum(const PetRecord& rec, IniFile& user);
void refreshTitlesChecksum(const PetRecord& rec, IniFile& titles);

namespace mdliniFile {
// Writes both checksums; the last step of every save.
bool WriteProtect(Game& game);
// True when both files pass their checksum test (the text "0713" always passes).
bool ChackProfile(Game& game);
} // namespace mdliniFile

} // namespace rivod
