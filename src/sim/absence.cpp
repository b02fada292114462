#include "sim/absence.h"

namespace rivod::mdlEvent {

// Placeholder until the absence replay is built: the time away has no effect.
bool Event_TimeSepareat(Game&, Int16&)
{
    return true;
}

} // namespace rivod::mdlEvent
