#pragma once

namespace rivod {
class Game;
namespace mdlEvent {
// The accident check after a periodic step; True when an accident killed the pet.
bool Event_JikoShi(Game& game);
// The muscle-showing reaction test during training.
void Event_KinNiku(Game& game);
// The interrogation during the drug activity; True when it completes.
bool Event_SexHara(Game& game);
// The naughty pet's pranks, after a save.
bool Event_ItaZura(Game& game);
} // namespace mdlEvent
} // namespace rivod
