#pragma once

#include <QtGlobal>

namespace rivod {

class Game;

// One entry of the main window's activity menu: the owner's choice of what the pet does. The
// save loader chooses the saved entry as the owner would, so the menu's rules live here.
struct ActivityMenuEntry
{
    const char* caption;
    const char* tooltip;
    qint16 code;
    qint16 picture;
};

// The six entries by option index.
const ActivityMenuEntry& activityMenuEntry(int index);
constexpr int kActivityMenuEntries = 6;
// The option index that shows an activity code, or -1 when no option does (codes 2 and 3).
int activityMenuIndex(qint16 code);

namespace mainform {
// Choosing an activity: its message, code and picture.
void fldMENU_Click(Game& game, int index);
} // namespace mainform

} // namespace rivod
