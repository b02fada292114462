#include "sim/activity_effects.h"

namespace rivod::mdlChange {

// Placeholder until the activity effects are built: the step changes nothing.
bool plusSTATUSpar(Game&, Int16&)
{
    return true;
}

} // namespace rivod::mdlChange
