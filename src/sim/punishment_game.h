#pragma once

namespace rivod {
class Game;
namespace mdlEvent {
// The quiz that punishes a hand-edited save file; each wrong answer wrecks part of the pet.
void Event_BatuGAME(Game& game);
} // namespace mdlEvent
} // namespace rivod
