#pragma once

namespace rivod {
class Game;
namespace mdlEvent {
// The accident check after a periodic step; True when an event took place.
bool Event_JikoShi(Game& game);
} // namespace mdlEvent
} // namespace rivod
