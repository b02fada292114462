#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace rivod {

class Game;
class IniFile;
struct PetRecord;

QString titleIniPath(const Game& game);
QString deadIniPath(const Game& game);

// The ten fields of a dead-pet record in the order GetDeadPet fills them.
using DeadPetPage = std::array<QString, 10>;

// Calendar days from a "YYYY/MM/DD HH:NN:SS" text to a moment (day boundaries crossed).
// Raises error 13 when the text is not a date.
qint32 calendarDaysBetween(const QString& fromText, const QDateTime& to);

// The "petDAY" text: the calendar days from START to now and "日", or "生存日数不明" when START is
// not a date.
QString petDayText(const QString& startText, const QDateTime& now);

// Fills the page of record n from a loaded dead.ini; a missing record gives the ten defaults.
void readDeadPetFrom(const IniFile& dead, qint32 n, DeadPetPage& page);

// Sets the 26 title counters in a loaded title.ini, without writing it.
void writeTitlesTo(const PetRecord& rec, IniFile& titles);

namespace mdliniFile {
bool GetRoyalTitle(Game& game);
// Writes the title counters; a checksum the file already holds is rewritten in the same write.
bool WriteRoyalTitle(Game& game);
// Fills the page of record n; 1 on success, 0 after a reported failure.
qint32 GetDeadPet(Game& game, qint32 n, DeadPetPage& page);
// Appends the current pet to the dead-pet record under the lowest free number. A START that is
// not a date is recorded as an unknown age rather than failing the record.
bool WriteDeadPet(Game& game);
} // namespace mdliniFile

} // namespace rivod
