#pragma once

namespace rivod {
class Game;
namespace mdlEvent {
// Checks run by the game clock: hunger and laughing every tick, alcohol and drugs once a minute.
bool Event_GASHI(Game& game);
bool Event_WaraiDake(Game& game);
bool Event_ALCOHOL(Game& game);
void Event_Junk(Game& game);
} // namespace mdlEvent
} // namespace rivod
