#pragma once

#include "core/checked_int.h"

namespace rivod {

class Game;

namespace mdlMain {

// A whole number in lo..hi inclusive, with equal chance.
qint32 RandomBetween(Game& game, qint32 lo, qint32 hi);
// The game's formula over one uniform draw 0 <= r < 1: the largest integer not above
// r * (hi - lo + 1) + lo. hi - lo + 1 beyond 32 bits raises error 6.
qint32 randomBetweenFromDraw(float r, qint32 lo, qint32 hi);

// Switches the game clock (CountTime and Timer1) on or off together.
void ActiveMipoMain(Game& game, bool on);

// Makes the main window topmost when mode is 1, an ordinary window otherwise.
void PRE_VIEW(Game& game, qint16 mode);

} // namespace mdlMain
} // namespace rivod
