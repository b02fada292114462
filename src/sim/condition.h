#pragma once

#include "core/checked_int.h"

#include <QString>

namespace rivod {

class Game;

namespace mdlChange {
// Lets the condition drift after a periodic step, up with happiness and down with age.
void CHANGEsCONDITION(Game& game);
// Turns the condition into HP gains or losses; once a game minute and once an hour of absence.
bool CONDITIONsCONTOROL(Game& game);
// The label the windows show for a condition value.
QString CONDITIONsNOTATION(qint32 condition);
} // namespace mdlChange

// The pet's age in days: day boundaries from START to now. A START that is not a date raises error 13.
qint32 petAgeInDays(const Game& game);

} // namespace rivod
