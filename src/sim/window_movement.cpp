#include "sim/window_movement.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "core/pet_images.h"

namespace rivod::mdlEvent {

namespace {
constexpr qint16 kSwimmingPicture = 7;
// Step lengths in twips: about 0.7 to 27 pixels per tick.
constexpr qint32 kMinStep = 10;
constexpr qint32 kMaxStep = 400;
// Per cent chance per step of a new course.
constexpr qint32 kCourseChangeChance = 3;

// Bounces one axis off the edges of the screen's area, start and end: a position at or beyond an
// edge is put just inside it and the step turns round. The far edge is tested after the near
// one, so a window that does not fit between them can bounce twice in one step.
qint64 bounce(qint64 position, qint64 length, qint64 start, qint64 end, Int32& step, Int32& bounces)
{
    if (position <= start) {
        step = -step;
        bounces += 1;
        position = start + 1;
    }
    if (position + length >= end) {
        step = -step;
        bounces += 1;
        position = end - length - 1;
    }
    // A window larger than the screen would end up beyond the top or left edge; keep its caption
    // on the screen so it can still be grabbed.
    return position < start ? start : position;
}
} // namespace

void Event_WindowMoveStart(Game& game)
{
    trap(game, "mdlEvent/Event_WindowMoveStart ", [&] {
        PetRecord& r = game.rec;
        game.mainForm.normalState = true;
        mdlGraphic::ShowPetImage(game, kSwimmingPicture);
        r.MoveStepY = mdlMain::RandomBetween(game, kMinStep, kMaxStep);
        r.MoveStepX = mdlMain::RandomBetween(game, kMinStep, kMaxStep);
        if (mdlMain::RandomBetween(game, 1, 2) != 1)
            r.MoveStepY = -r.MoveStepY;
        if (mdlMain::RandomBetween(game, 1, 2) != 1)
            r.MoveStepX = -r.MoveStepX;
        game.mainForm.move_timer = true;
    });
    game.windows().mainFormChanged();
}

bool Event_WindowMoveRound(Game& game, Int32& bounces)
{
    bool result = false;
    trap(game, "mdlEvent/Event_WindowMoveRound ", [&] {
        PetRecord& r = game.rec;
        MainFormState& f = game.mainForm;
        // The screen the window is on, wherever it lies on the desktop.
        const QRect area = game.windows().screenAreaTwips();
        // In 64 bits, so that a position far off the screen cannot overflow before it is pulled back.
        const qint64 top = qint64(f.top) + r.MoveStepY.value();
        const qint64 left = qint64(f.left) + r.MoveStepX.value();
        f.top = static_cast<qint32>(
            bounce(top, f.height, area.top(), qint64(area.top()) + area.height(), r.MoveStepY, bounces));
        f.left = static_cast<qint32>(
            bounce(left, f.width, area.left(), qint64(area.left()) + area.width(), r.MoveStepX, bounces));
        if (mdlMain::RandomBetween(game, 1, 100) <= kCourseChangeChance) {
            bounces = 0;
            Event_WindowMoveStart(game);
        }
        result = true;
    });
    return result;
}

} // namespace rivod::mdlEvent
