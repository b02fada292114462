#include "sim/per_tick_checks.h"

namespace rivod::mdlEvent {

// Placeholders until the hunger, laughing, alcohol and drug checks are built: they pass.
bool Event_GASHI(Game&)
{
    return true;
}

bool Event_WaraiDake(Game&)
{
    return true;
}

bool Event_ALCOHOL(Game&)
{
    return true;
}

void Event_Junk(Game&) {}

} // namespace rivod::mdlEvent
