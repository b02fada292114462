#pragma once

class QWidget;

namespace rivod {

class Game;

// Shows the friend browser modelessly; one at a time, asking again brings it forward.
void showFriendWindow(Game& game, QWidget* parent);
// True while the friend browser is loaded (its PrpFriendForm).
bool friendWindowLoaded();
// Closes the friend browser if it is loaded, as its OK button does.
void unloadFriendWindow();

} // namespace rivod
