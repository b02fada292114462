#pragma once

namespace rivod {
class Game;
namespace mdlMain {
// The pet finds the door, the button, the cord or the plug of the PC: after six boxes in which
// the owner agrees three times, the system is asked to log off, restart, shut down or end the
// session by force, and the main window closes (saving the pet).
void WinLOGOFF(Game& game);
void WinREBOOT(Game& game);
void WinSHUTDOWN(Game& game);
void WinFORCE(Game& game);
} // namespace mdlMain
} // namespace rivod
