#pragma once

#include <QString>

#include <array>

namespace rivod {

class Game;

// One check box of the title list.
struct TitleBox
{
    QString caption;
    QString toolTip;
    bool held = false; // shown as a grayed tick
    bool visible = true;
};

// The title list as the rules fill it.
struct RoyalTitleFormState
{
    QString Label1;
    std::array<TitleBox, 26> fldTitle;
    QString fldTotal;
};

namespace royaltitle {

// Raises the battle title when the record earns it, then fills every box, its held state and
// the count line.
void Form_Load(Game& game, RoyalTitleFormState& form);
// Fills the boxes from the counters as they stand, without raising anything.
void fillTitleBoxes(const Game& game, RoyalTitleFormState& form);
// Saves the record when the list closes (a dead pet's is not saved again). The status window is shown again
// by the caller whether or not the save worked, so no window stays hidden behind a failed save.
bool Form_QueryUnload(Game& game);

} // namespace royaltitle
} // namespace rivod
