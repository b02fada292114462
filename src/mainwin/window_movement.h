#pragma once

#include "app/checked_int.h"

namespace rivod {
class Game;
namespace mdlEvent {
// Chooses a swimming course for the main window and starts its move timer.
void Event_WindowMoveStart(Game& game);
// One step of the swim; False only when a run-time error stopped it.
bool Event_WindowMoveRound(Game& game, Int32& bounces);
} // namespace mdlEvent
} // namespace rivod
