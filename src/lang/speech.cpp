#include "lang/speech.h"

namespace rivod::mdlEvent {

// Placeholder until word learning and speech are built: the pet stays silent.
bool Event_PetsSpeak(Game&)
{
    return true;
}

} // namespace rivod::mdlEvent
