/*
 * Decides what the main window shows and when its timers act, leaving each result in
 * Game::mainForm and the pet record and then asking the window to redraw. Form_Load applies the
 * layout, fills the bars and starts the clock; afterwards CountTime_Timer advances game time and
 * fires events while Timer1_Timer animates the picture. ChangeSlidebar, Window_Mode and
 * CountTime_Timer run their bodies inside trap and redraw after it, so an error ends the body but
 * the window still updates.
 */
#include "mainwin/main_form_logic.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "lang/speech.h"
#include "core/pet_images.h"
#include "sim/window_movement.h"
#include "record/save_file.h"
#include "sim/activity_effects.h"
#include "sim/condition.h"
#include "sim/life_events.h"
#include "sim/per_tick_checks.h"

#include <cmath>

namespace rivod {

namespace mainlayout {
QSize windowSize(int layout)
{
    // Layout 1 uses a third of frame 2's height: 2845 by 1095 twips, against 5725 by 4105 for
    // layout 0.
    switch (layout) {
    case 0:
        return {kFrame1Width + kBorderRoom, kFrame1Height + kCaptionRoom};
    case 1:
        return {kFrame2Width + kBorderRoom, kFrame2Height / 3 + kCaptionRoom};
    case 2:
        return {kFrame2Width + kBorderRoom, kFrame2Height + kCaptionRoom};
    default:
        return {};
    }
}
} // namespace mainlayout

namespace mainform {

namespace {
void refresh(Game& game)
{
    // Before Form_Load sets loaded, state changes but the window is not told.
    if (game.mainForm.loaded)
        game.windows().mainFormChanged();
}

// Width of a bar's fill for value out of full, 0 below 1.
int barWidth(qint32 value, qint32 full)
{
    if (value < 1)
        return 0;
    // Example: HP 45 of 60 gives floor(0.75 * 1500) = 1125 twips.
    return static_cast<int>(std::floor(static_cast<double>(value) / full * mainlayout::kBarWidth));
}
} // namespace

void Form_Load(Game& game)
{
    MainFormState& f = game.mainForm;
    f.loaded = true;
    f.PrpMainForm = true;
    mdlGraphic::ShowPetImage(game, 0);
    Window_Mode(game);
    f.Timer1 = true;
    f.Picture1 = f.Image1;
    // The clock and the title buttons start only when the first bar refresh ran to its end.
    if (ChangeSlidebar(game)) {
        f.Timer1 = true;
        f.CountTime = true;
        updateTitleButtons(game);
    }
}

void updateTitleButtons(Game& game)
{
    MainFormState& f = game.mainForm;
    f.btnKOTOBAVisible = game.rec.Titles[16] > 9;
    f.btnFLYVisible = game.rec.Titles[9] > 9;
    f.btnWINDOWNVisible = game.rec.Titles[18] > 9;
    refresh(game);
}

bool ChangeSlidebar(Game& game)
{
    bool result = false;
    trap(game, "frmMipoMain/ChangeSlidebar ", [&] {
        PetRecord& r = game.rec;
        MainFormState& f = game.mainForm;
        // Clamping first keeps each bar within kBarWidth.
        mdlMain::ClampStatus(r);
        f.hpBar = r.HP < 1 ? 0 : barWidth(r.HP, r.MAXHP);
        // Integer division: HP 5 of 60 gives 8 and switches to picture 19, while HP 6 gives
        // exactly 10 and does not.
        if (r.HP >= 1 && (r.HP * 100).value() / r.MAXHP.value() < 10)
            r.ImageNo = 19;
        f.petHP = QString::number(r.HP.value());
        f.haraBar = barWidth(r.MANPUKU, 100);
        f.petHARA = QString::number(r.MANPUKU.value());
        f.happyBar = barWidth(r.HAPPY, 100);
        f.petHAPPY = QString::number(r.HAPPY.value());
        f.fldCondition = mdlChange::CONDITIONsNOTATION(r.CONDITION);
        // Set last, so an error anywhere above leaves the result false.
        result = true;
    });
    refresh(game);
    return result;
}

void Window_Mode(Game& game)
{
    trap(game, "frmMipoMain/Window_Mode ", [&] {
        MainFormState& f = game.mainForm;
        int mode = f.PrpWindowMode;
        // Layout 1 is used only while the clock display runs.
        if (mode == 1 && !f.TimeTimer)
            mode = 0;
        const QSize size = mainlayout::windowSize(mode);
        if (size.isValid()) {
            if (mode == 2)
                f.TextWindow2 = game.rec.MessageText;
            f.width = size.width();
            f.height = size.height();
            f.currentLayout = mode;
        }
        // Queues the next layout, so successive calls cycle 0, 2, 1.
        f.PrpWindowMode = mode == 0 ? 2 : (mode == 2 ? 1 : (mode == 1 ? 0 : 2));

        // In 64 bits: a saved position may be anywhere in the 32-bit range. The area is that of
        // the screen the window is on, which need not start at the desktop's origin.
        const QRect area = game.windows().screenAreaTwips();
        const qint64 areaTop = area.top();
        const qint64 areaLeft = area.left();
        qint64 top = f.top;
        qint64 left = f.left;
        // Far edges are pulled in before near ones, so an oversized window ends one twip inside
        // the top-left corner. Example: area top 0 and height 9000, window height 4105, top 6000
        // gives top 9000 - 4105 - 1 = 4894.
        if (top + f.height >= areaTop + area.height())
            top = areaTop + area.height() - f.height - 1;
        if (left + f.width >= areaLeft + area.width())
            left = areaLeft + area.width() - f.width - 1;
        if (top <= areaTop)
            top = areaTop + 1;
        if (left <= areaLeft)
            left = areaLeft + 1;
        f.top = static_cast<qint32>(top);
        f.left = static_cast<qint32>(left);
    });
    refresh(game);
}

void CountTime_Timer(Game& game)
{
    trap(game, "frmMipoMain/CountTime_Timer ", [&] {
        PetRecord& r = game.rec;
        MainFormState& f = game.mainForm;
        if (!ChangeSlidebar(game))
            return;
        f.TextWindow = r.MessageText;
        r.SEC += 1;
        // Twenty ticks make a game minute, and sixty minutes an hour.
        if (r.SEC >= 20) {
            r.SEC = 0;
            r.MIN += 1;
            if (!mdlEvent::Event_PetsSpeak(game))
                return;
            if (!mdlChange::CONDITIONsCONTOROL(game))
                return;
            if (r.MIN >= 60) {
                r.MIN = 0;
                r.HOUR += 1;
            }
        }
        // When the roll gives 1, about one tick in five, the event counter grows; at 20 happiness
        // drops a point and the activity's status gains apply.
        if (mdlMain::RandomBetween(game, 1, 5) == 1)
            r.EVENT += 1;
        if (r.EVENT >= 20) {
            r.EventDone = false;
            r.HAPPY -= 1;
            r.EVENT = 0;
            r.ImageNo = 0;
            if (!mdlChange::plusSTATUSpar(game, f.ActivityType))
                return;
            mdlChange::CHANGEsCONDITION(game);
            // Unlike the other events, this one ends the tick by returning true.
            if (mdlEvent::Event_JikoShi(game))
                return;
        }
        if (!mdlEvent::Event_GASHI(game))
            return;
        if (!mdlEvent::Event_WaraiDake(game))
            return;
        // SEC is now 0 to 19, so the last two events run only at SEC 19, once per game minute.
        if ((r.SEC + 1) % 20 != 0)
            return;
        if (!mdlEvent::Event_ALCOHOL(game))
            return;
        mdlEvent::Event_Junk(game);
    });
    refresh(game);
}

void Timer1_Timer(Game& game)
{
    trap(game, "frmMipoMain/Timer1_Timer ", [&] {
        PetRecord& r = game.rec;
        MainFormState& f = game.mainForm;
        // Picture files are reloaded only when the wanted picture changed.
        if (r.ImageNo != f.ShownImageNo) {
            mdlGraphic::ShowPetImage(game, r.ImageNo);
            f.ShownImageNo = r.ImageNo;
        }
        if (r.HP > 0) {
            f.FrameToggle = !f.FrameToggle;
            f.Picture1 = f.FrameToggle ? f.Image2 : f.Image1;
            refresh(game);
        } else {
            // Hidden and redrawn before the death screen opens.
            f.visible = false;
            refresh(game);
            game.windows().showDeathScreenModal();
        }
    });
}

void move_timer_Timer(Game& game)
{
    MainFormState& f = game.mainForm;
    // Leaving the normal window state, a failed round or more than 6 bounces stops the swim.
    if (!f.normalState)
        f.move_timer = false;
    if (!mdlEvent::Event_WindowMoveRound(game, f.MoveBounces) || f.MoveBounces > 6)
        f.move_timer = false;
    if (f.move_timer)
        game.windows().mainFormMoved();
    else
        refresh(game);
}

void TimeTimer_Timer(Game& game, const QString& timeOfDay)
{
    game.mainForm.Label2 = timeOfDay;
    game.mainForm.TextWindow2 = game.rec.MessageText;
    refresh(game);
}

void Form_QueryUnload(Game& game)
{
    trap(game, "frmMipoMain/Form_QueryUnload ", [&] {
        if (game.rec.HP < 1)
            return;
        // PrpMainForm clears only when the save succeeded.
        if (mdliniFile::fSave_UserData(game, game.mainForm.ActivityType))
            game.mainForm.PrpMainForm = false;
    });
}

void Command11_Click(Game& game, const QString& timeOfDay)
{
    MainFormState& f = game.mainForm;
    if (!f.TimeTimer) {
        f.Label2 = timeOfDay;
        f.TimeTimer = true;
    } else {
        f.TimeTimer = false;
    }
    refresh(game);
}

void toggleTopmost(Game& game)
{
    MainFormState& f = game.mainForm;
    // Both calls pass the new state's value: 1 when turning topmost on, 0 when turning it off.
    mdlMain::PRE_VIEW(game, f.topmost ? 0 : 1);
    f.topmost = !f.topmost;
    mdlMain::PRE_VIEW(game, f.topmost ? 1 : 0);
    refresh(game);
}

void cycleMessageBoxStyle(Game& game)
{
    MainFormState& f = game.mainForm;
    if (f.textWindowVisible && f.textWindowOpaque) {
        f.textWindowBlack = false;
        f.textWindowOpaque = false;
    } else if (f.textWindowVisible) {
        f.textWindowVisible = false;
    } else {
        f.textWindowVisible = true;
        f.textWindowBlack = true;
        f.textWindowOpaque = true;
    }
    refresh(game);
}

void openHelpPage(Game& game)
{
    const int code = game.shell().open(game.dataDir() + QStringLiteral("/お助けぺーじ.html"), game.appDir());
    // A return of 32 or less counts as failure, and its number is shown.
    if (code <= 32) {
        game.rec.LastAnswer = game.boxes().msgBox(
            QStringLiteral("ミルポコヘルプファイルを開けません。\r\nエラー番号：") + QString::number(code), vbOKOnly + vbInformation);
    }
}

} // namespace mainform
} // namespace rivod
