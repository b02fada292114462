#pragma once

#include <QString>

namespace rivod {

class Game;

// The main window's commands: its buttons, the poke on the pet and the right-click menu. The
// window forwards each click here and shows the state left in Game::mainForm.
namespace mainform {

// "なにか盛る": the serving window, with the game clock paused while it is open.
void Command6_Click(Game& game);
// "詳細ステータスを見る": the status window.
void Command8_Click(Game& game);
// "常に手前に表示" ticked or not.
void fldFrontBack_Click(Game& game, bool ticked);
// "言葉を教えてあげる。"
void btnKOTOBA_Click(Game& game);
// "泳げ！！"
void btnFLY_Click(Game& game);
// The four power buttons: 0 log off, 1 restart, 2 shut down, 3 force.
void btnWINDOWN_Click(Game& game, int index);

// The right-click menu's entries by index (3 and 6 are separators).
void mnuMENUs_Click(Game& game, int index, const QString& timeOfDay);

// Mouse pointers over the pet: imgIcon 0 and 1 while it is poked, 2 otherwise.
constexpr int kPokePointerHurt = 0;
constexpr int kPokePointerStartled = 1;
constexpr int kPointerResting = 2;
// How long the pet shows its exclamation.
constexpr int kPokeMs = 900;

// A left click on the pet: its exclamation picture and line. Returns the pointer to show
// (imgIcon 0 or 1), or -1 when an error stopped the poke.
int Picture1_Click(Game& game);
// The end of a poke, kPokeMs later: it costs a point of happiness; with restorePicture the
// frames of the picture shown before come back (not while another poke is still showing).
void finishPoke(Game& game, bool restorePicture);

} // namespace mainform
} // namespace rivod
