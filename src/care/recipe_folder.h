#pragma once

#include <QString>

namespace rivod {

class Game;

// Where the serving window's lists start: the folder the owner last chose a recipe file in, or
// at first the owner's own copy of the recipe files that come with the game.
QString startingRecipeFolder(const Game& game);
// Remembers the folder for the next opening (in this run and the next ones).
void rememberRecipeFolder(const Game& game, const QString& folder);

// The recipe files that come with the game (read-only once installed).
QString bundledRecipeFolder(const Game& game);
// The owner's copy of them in the application directory, made on first use: serving writes to
// the file, which an installed copy could not take.
QString ownRecipeFolder(const Game& game);

} // namespace rivod
