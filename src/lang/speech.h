#pragma once

namespace rivod {
class Game;
namespace mdlEvent {
// The pet's chance to speak, once a game minute.
bool Event_PetsSpeak(Game& game);
} // namespace mdlEvent
} // namespace rivod
