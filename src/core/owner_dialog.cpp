/*
 * Shows a game message box, stores its answer in the record's LastAnswer, and returns that same
 * answer.
 */
#include "core/owner_dialog.h"

#include "core/game.h"

namespace rivod {

int askOwner(Game& game, const QString& text, int style, const QString& title)
{
    game.rec.LastAnswer = game.boxes().msgBox(text, style, title);
    return game.rec.LastAnswer;
}

} // namespace rivod
