#include "mainwin/window_movement.h"

namespace rivod::mdlEvent {

// Placeholders until swimming is built: the window stays where it is.
void Event_WindowMoveStart(Game&) {}

bool Event_WindowMoveRound(Game&, Int32&)
{
    return false;
}

} // namespace rivod::mdlEvent
