#pragma once

#include "app/checked_int.h"

namespace rivod {
class Game;
namespace mdlEvent {
// Settles the time the program was closed; False when start-up must end (the pet may be dead).
bool Event_TimeSepareat(Game& game, Int16& activity);
} // namespace mdlEvent
} // namespace rivod
