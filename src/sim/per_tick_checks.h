#pragma once

#include <QtGlobal>

namespace rivod {
class Game;
namespace mdlEvent {
// Checks run by the game clock: hunger and laughing every tick, alcohol and drugs once a minute.
// Each reports False only after a run-time error, which it has reported.
bool Event_GASHI(Game& game);
bool Event_WaraiDake(Game& game);
bool Event_ALCOHOL(Game& game);
// Drug addiction, withdrawal and cure; also once per replayed hour of absence.
bool Event_Junk(Game& game);
} // namespace mdlEvent

// The hunger check's health: HP as a whole percentage of MAXHP (above 0), rounded.
qint32 healthPercent(qint32 hp, qint32 maxHp);
} // namespace rivod
