#include "friends/battle_window_opener.h"

#include "core/game.h"
#include "core/utilities.h"
#include "friends/frmBattle.h"

namespace rivod {

bool showBattleWindow(Game& game, const BattleSetup& setup, QWidget* parent)
{
    const bool clockRan = game.mainForm.CountTime || game.mainForm.Timer1;
    if (clockRan)
        mdlMain::ActiveMipoMain(game, false);
    bool ran = false;
    {
        // The window lives on this stack until its modal loop has ended, so it is never
        // deleted while a battle step runs.
        frmBattle window(game, parent);
        ran = window.Battle_INI(setup);
    }
    if (clockRan)
        mdlMain::ActiveMipoMain(game, true);
    return ran;
}

} // namespace rivod
