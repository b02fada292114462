#pragma once

namespace rivod {
class Game;
namespace mdlLang {
// The association game: the pet asks the owner what he wants to do, then what pairs of his
// earlier answers bring to mind, round by round down to one word for his true nature, and stores
// each answer as a word. True when an answer was stored.
bool LangSinriEvent(Game& game);
} // namespace mdlLang
} // namespace rivod
