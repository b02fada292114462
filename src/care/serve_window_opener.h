#pragma once

class QWidget;

namespace rivod {

class Game;

// Shows the serving window modally and returns when it has closed. A dead pet gets no window.
// The window may hide itself while it is open (the flying potion) without ending its turn.
void showServeWindow(Game& game, QWidget* parent);

} // namespace rivod
