#pragma once

#include <QString>

class QWidget;

namespace rivod {

class Game;

// A window of ours sets this property when it closes, so that it no longer counts as open while
// it waits to be deleted.
inline constexpr char kClosedProperty[] = "rivodClosed";

// The game's window of that designed name that is open (shown or hidden for a while), or null.
QWidget* findGameWindow(const QString& name);

// The records' windows. The status, title and hall-of-fame windows are modeless and come up
// once: asking again brings the open one forward. The death screen is modal and returns when
// the funeral has ended.
void showStatusWindow(Game& game, QWidget* parent);
void showRoyalTitleWindow(Game& game, QWidget* parent);
void showDendouWindow(Game& game, QWidget* parent);
void showDeathScreen(Game& game, QWidget* parent);

} // namespace rivod
