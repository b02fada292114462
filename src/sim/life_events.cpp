#include "sim/life_events.h"

namespace rivod::mdlEvent {

// Placeholders until the life events are built: nothing happens.
bool Event_JikoShi(Game&)
{
    return false;
}

void Event_KinNiku(Game&) {}

bool Event_SexHara(Game&)
{
    return true;
}

bool Event_ItaZura(Game&)
{
    return true;
}

} // namespace rivod::mdlEvent
