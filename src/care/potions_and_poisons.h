#pragma once

#include "care/serve_form_state.h"

#include <QString>

namespace rivod {

class Game;

namespace serveform {

// Caption and tip of one potion or poison button.
struct ItemText
{
    const char* caption;
    const char* tip;
};
// potion1..potion10 and poison1..poison10, index 0 for number 1.
extern const ItemText kPotions[kItemCount];
extern const ItemText kPoisons[kItemCount];

// The caption a button shows: the item's name, or "???" while a rare item is hidden.
QString potionCaption(const ServeFormState& form, int number);
QString poisonCaption(const ServeFormState& form, int number);

// Which of the twenty buttons the pet's record allows, evaluated once as the window loads, in
// the order potion1..potion10, poison1..poison10 (two of them draw a chance).
void evaluateItems(Game& game, ServeFormState& form);

// A click on potion or poison number 1..10: its dialogue, its effects on the record and the
// personality steps it runs. True when the window closes afterwards (false after an error, or
// when the laughing mushroom's own check failed).
bool potion_Click(Game& game, ServeFormState& form, int number);
bool poison_Click(Game& game, ServeFormState& form, int number);

} // namespace serveform
} // namespace rivod
