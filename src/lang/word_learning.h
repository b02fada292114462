#pragma once

namespace rivod {
class Game;
namespace mdlLang {
// The owner teaches the pet a new word with its meaning.
void InPutNewWord(Game& game);
} // namespace mdlLang
} // namespace rivod
