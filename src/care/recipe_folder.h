#pragma once

#include <QString>

namespace rivod {

class Game;

// Where the serving window's lists start: the folder the owner last chose a recipe file in, or
// at first the folder of the recipe files that come with the game.
QString bundledRecipeFolder(const Game& game);
QString startingRecipeFolder(const Game& game);
// Remembers the folder for the next opening (in this run and the next ones).
void rememberRecipeFolder(const Game& game, const QString& folder);

} // namespace rivod
