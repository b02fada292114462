#pragma once

#include "app/checked_int.h"

namespace rivod {
class Game;
namespace mdlChange {
// The periodic step of the current activity.
bool plusSTATUSpar(Game& game, Int16& activity);
} // namespace mdlChange
} // namespace rivod
