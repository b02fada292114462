#include "app/power_actions.h"

namespace rivod::mdlMain {

// Placeholders until the power actions are built: nothing is asked.
void WinLOGOFF(Game&) {}
void WinREBOOT(Game&) {}
void WinSHUTDOWN(Game&) {}
void WinFORCE(Game&) {}

} // namespace rivod::mdlMain
