#pragma once

#include "core/checked_int.h"

namespace rivod {
class Game;
namespace mdlEvent {
// Restores the main window to its normal state, shows the swimming picture, chooses a new
// course (MoveStepX/MoveStepY of the record) and starts the main window's move timer.
void Event_WindowMoveStart(Game& game);
// One step of the swim: moves the main window by the current steps, bounces it off the screen
// edges (each bounce counted in bounces) and now and then changes course, which restarts the
// count. False only when a run-time error stopped it.
bool Event_WindowMoveRound(Game& game, Int32& bounces);
} // namespace mdlEvent
} // namespace rivod
