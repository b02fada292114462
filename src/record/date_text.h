#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace rivod {

// The local date and time a date text stands for, read as the Windows runtime reads the dates
// of the save files (START, LASTTIME, dead-pet dates) whoever wrote them: "2026/09/03 08:05:07"
// as this game writes it, and also without leading zeros ("2026/9/3 8:05:07"), with "-" or "."
// between the date parts, as "2026年9月3日", with a two-digit year (30..99 are 1900s), without
// seconds, with 午前/午後 or AM/PM, a date alone (midnight) or a time alone (on 1899/12/30).
// Nothing when the text is not a date.
std::optional<QDateTime> readDateText(const QString& text);

// readDateText for a date the game needs: a text that is not a date raises run-time error 13
// (type mismatch), as the runtime's date conversion does.
QDateTime dateTextOrRaise(const QString& text);

} // namespace rivod
