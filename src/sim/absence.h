#pragma once

#include "core/checked_int.h"

class QDateTime;

namespace rivod {
class Game;
namespace mdlEvent {
// Settles the time the program was closed; False when start-up must end (the pet may be dead).
bool Event_TimeSepareat(Game& game, Int16& activity);
// An absence of 1 to 288 hours: one periodic step per hour, then the effects of whole days.
// hours is overwritten with the number of whole days.
bool TimeStateEvent0(Game& game, Int16& activity, Int32& hours);
// The clock was set back by -hours hours.
bool TimeStateEvent1(Game& game, Int32& hours);
// An absence of 289 hours or more: the pet leaves or dies.
bool TimeStateEvent2(Game& game, Int32& hours);
} // namespace mdlEvent

// Hour boundaries crossed from `from` to `to` (wall-clock hours, negative when `to` is earlier).
qint32 hourBoundariesBetween(const QDateTime& from, const QDateTime& to);
} // namespace rivod
