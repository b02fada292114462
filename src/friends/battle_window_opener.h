#pragma once

#include "friends/battle_setup.h"

class QWidget;

namespace rivod {

class Game;

// Runs a battle in its modal window and returns when the window has closed: true once the
// battle has run. The game clock stands still meanwhile, so the funeral of a pet that died in
// battle comes after the battle window, not on top of it.
bool showBattleWindow(Game& game, const BattleSetup& setup, QWidget* parent);

} // namespace rivod
