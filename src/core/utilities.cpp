/*
 * Small main-module helpers: random integers from the game's generator or from one given draw,
 * switching the game clock, and setting the main window's topmost state.
 */
#include "core/utilities.h"

#include "core/error_handler.h"
#include "core/game.h"

#include <cmath>

namespace rivod::mdlMain {

qint32 RandomBetween(Game& game, qint32 lo, qint32 hi)
{
    return game.random().between(lo, hi);
}

qint32 randomBetweenFromDraw(float r, qint32 lo, qint32 hi)
{
    // Example: r 0.5, lo 1, hi 10 gives span 10 and floor(5 + 1) = 6.
    const Int32 span = Int32(hi) - lo + 1;
    return static_cast<qint32>(std::floor(static_cast<double>(r) * span.value() + lo));
}

void ActiveMipoMain(Game& game, bool on)
{
    trap(game, "mdlMain/ActiveMipoMain ", [&] {
        game.mainForm.CountTime = on;
        game.mainForm.Timer1 = on;
        // Only a loaded main form is told to refresh; before Form_Load the fields are just set.
        if (game.mainForm.loaded)
            game.windows().mainFormChanged();
    });
}

void PRE_VIEW(Game& game, qint16 mode)
{
    trap(game, "mdlMain/PRE_VIEW ", [&] { game.windows().setMainFormTopmost(mode == 1); });
}

} // namespace rivod::mdlMain
