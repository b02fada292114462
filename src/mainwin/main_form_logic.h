#pragma once

#include <QSize>

namespace rivod {

class Game;

// Window sizes in twips of the three layouts, from the design geometry of the main window.
namespace mainlayout {
constexpr int kFrame1Width = 5655;
constexpr int kFrame1Height = 3735;
constexpr int kFrame2Width = 2775;
constexpr int kFrame2Height = 2175;
// Room for the caption bar and the borders around the client area.
constexpr int kCaptionRoom = 370;
constexpr int kBorderRoom = 70;
// The full length of a bar in twips.
constexpr int kBarWidth = 1500;
// The window size (borders included) of layout 0, 1 or 2; an invalid size for other numbers.
QSize windowSize(int layout);
} // namespace mainlayout

// The main window's procedures that decide something, apart from its widgets. The window
// forwards its events here and then shows the state these leave in Game::mainForm.
namespace mainform {

void Form_Load(Game& game);
// Shows or hides the title-gated buttons from the title counters as they stand.
void updateTitleButtons(Game& game);
// Bars, numbers and condition; false when a run-time error stopped the refresh.
bool ChangeSlidebar(Game& game);
// Applies the layout in PrpWindowMode, chooses the next one and keeps the window on screen.
void Window_Mode(Game& game);
// The 3-second game clock.
void CountTime_Timer(Game& game);
// The one-second picture tick; opens the death screen when the pet has died.
void Timer1_Timer(Game& game);
// The 5 ms swim tick.
void move_timer_Timer(Game& game);
// The 250 ms clock display tick.
void TimeTimer_Timer(Game& game, const QString& timeOfDay);
// Closing: saves a living pet. Never cancels.
void Form_QueryUnload(Game& game);
// The clock switch of the main window (its button and menu entry).
void Command11_Click(Game& game, const QString& timeOfDay);
// Pop-up menu entry 4: the topmost switch.
void toggleTopmost(Game& game);
// Pop-up menu entry 5: opaque -> transparent -> hidden -> opaque (black text).
void cycleMessageBoxStyle(Game& game);
// Pop-up menu entry 8 (and the about window's help picture): opens the help page.
void openHelpPage(Game& game);

} // namespace mainform
} // namespace rivod
