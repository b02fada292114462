#include "sim/life_events.h"

namespace rivod::mdlEvent {

// Placeholder until the life events are built: no accident happens.
bool Event_JikoShi(Game&)
{
    return false;
}

} // namespace rivod::mdlEvent
