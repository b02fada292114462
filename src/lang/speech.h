#pragma once

namespace rivod {
class Game;
namespace mdlEvent {
// The pet's chance to speak, once a game minute: a word drawn from its vocabulary or a line of
// its own, chosen by its condition, fullness and happiness, goes to its message line with the
// picture that fits. Reads one record, however many the pet knows.
bool Event_PetsSpeak(Game& game);
} // namespace mdlEvent
} // namespace rivod
