/*
 * Carries out the main window's buttons, menu entries and pokes against the game's rules. Most
 * handlers run their rule inside trap, labelled with the handler's name, and then call refresh,
 * which asks the windows to redraw the main form only once it is loaded. The status button, the
 * power buttons and the menu do not refresh here.
 */
#include "mainwin/main_form_commands.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/power_actions.h"
#include "core/utilities.h"
#include "lang/word_learning.h"
#include "mainwin/main_form_logic.h"
#include "core/pet_images.h"
#include "sim/window_movement.h"

namespace rivod::mainform {

namespace {
void refresh(Game& game)
{
    if (game.mainForm.loaded)
        game.windows().mainFormChanged();
}
} // namespace

void Command6_Click(Game& game)
{
    trap(game, "frmMipoMain/Command6_Click ", [&] {
        // ActiveMipoMain is turned off for the modal serve window and back on after it, with
        // ClampStatus applied on each side.
        mdlMain::ActiveMipoMain(game, false);
        mdlMain::ClampStatus(game.rec);
        game.windows().showServeModal();
        mdlMain::ActiveMipoMain(game, true);
        mdlMain::ClampStatus(game.rec);
    });
    refresh(game);
}

void Command8_Click(Game& game)
{
    game.windows().showStatusWindow();
}

void fldFrontBack_Click(Game& game, bool ticked)
{
    game.mainForm.topmost = ticked;
    mdlMain::PRE_VIEW(game, ticked ? 1 : 0);
    refresh(game);
}

void btnKOTOBA_Click(Game& game)
{
    mdlLang::InPutNewWord(game);
    refresh(game);
}

void btnFLY_Click(Game& game)
{
    mdlEvent::Event_WindowMoveStart(game);
    refresh(game);
}

void btnWINDOWN_Click(Game& game, int index)
{
    trap(game, "frmMipoMain/btnWINDOWN_Click ", [&] {
        // Indexes 0 to 3 follow the captions ログオフ, 再起動, シャットダウン and 強制終了; any other index raises
        // error 9 inside trap.
        switch (index) {
        case 0:
            mdlMain::WinLOGOFF(game);
            break;
        case 1:
            mdlMain::WinREBOOT(game);
            break;
        case 2:
            mdlMain::WinSHUTDOWN(game);
            break;
        case 3:
            mdlMain::WinFORCE(game);
            break;
        default:
            raiseError(9);
        }
    });
}

void mnuMENUs_Click(Game& game, int index, const QString& timeOfDay)
{
    trap(game, "frmMipoMain/mnuMENUs_Click ", [&] {
        // Indexes match the right-click menu's caption list; 3 and 6 are its separators and fall
        // to default.
        switch (index) {
        case 0:
            Window_Mode(game);
            break;
        case 1:
            Command11_Click(game, timeOfDay);
            break;
        case 2:
            Command8_Click(game);
            break;
        case 4:
            toggleTopmost(game);
            break;
        case 5:
            cycleMessageBoxStyle(game);
            break;
        case 7:
            game.windows().showAboutWindow();
            break;
        case 8:
            openHelpPage(game);
            break;
        case 9:
            game.windows().unloadMainForm();
            break;
        default: // the separators
            break;
        }
    });
}

int Picture1_Click(Game& game)
{
    // The value stays -1 when trap catches an error before a reaction is chosen, which tells the
    // window not to count a poke.
    int pointer = -1;
    trap(game, "frmMipoMain/Picture1_Click ", [&] {
        MainFormState& f = game.mainForm;
        // A draw of 0 shows picture 16 with "痛っ！！" and the hurt pointer; any other draw shows
        // picture 4 with the startled pointer.
        if (mdlMain::RandomBetween(game, 0, 1) == 0) {
            mdlGraphic::ShowPetImage(game, 16);
            f.TextWindow = QStringLiteral("痛っ！！");
            pointer = kPokePointerHurt;
        } else {
            mdlGraphic::ShowPetImage(game, 4);
            f.TextWindow = QStringLiteral("うわぁあぁぁあ！！");
            pointer = kPokePointerStartled;
        }
        // Picture1 is copied from Image1 once ShowPetImage has run.
        f.Picture1 = f.Image1;
    });
    refresh(game);
    return pointer;
}

void finishPoke(Game& game, bool restorePicture)
{
    trap(game, "frmMipoMain/Picture1_Click ", [&] {
        // Each finished poke takes one point of happiness; only the last one brings back the
        // picture for ShownImageNo.
        game.rec.HAPPY -= 1;
        if (restorePicture)
            mdlGraphic::ShowPetImage(game, game.mainForm.ShownImageNo);
    });
    refresh(game);
}

} // namespace rivod::mainform
