/*
 * Holds the rules of the fake start button and the runner, kept apart from the widgets. It draws
 * courses, gives the start position, moves the runner one frame with bounces, and shows the click
 * message boxes. Positions and speeds are in twips, every random draw uses mdlMain::RandomBetween,
 * and each box's answer is stored in game.rec.LastAnswer.
 */
#include "app/prank_windows.h"

#include "core/game.h"
#include "core/utilities.h"

namespace rivod::futart {

namespace {
// A draw of 0 or 1 as a direction: 1 goes up or left, 0 down or right.
qint16 direction(qint32 draw)
{
    return draw == 1 ? -1 : 1;
}
} // namespace

bool chooseCourse(Game& game, RunnerCourse& course)
{
    // Both directions are drawn before the count check, so a refused call still uses two draws.
    course.DirX = direction(mdlMain::RandomBetween(game, 0, 1));
    course.DirY = direction(mdlMain::RandomBetween(game, 0, 1));
    // CourseCount goes from 0 to 15 over fifteen successful calls; the next call returns false.
    if (course.CourseCount >= kCoursesBeforeGivingUp)
        return false;
    course.CourseCount += 1;
    course.SpeedX = static_cast<qint16>(mdlMain::RandomBetween(game, 50, 290));
    course.SpeedY = static_cast<qint16>(mdlMain::RandomBetween(game, 50, 290));
    course.Delay = static_cast<qint16>(mdlMain::RandomBetween(game, 40, 150));
    return true;
}

QPoint startPosition(QSize screen, QSize window)
{
    return { 0, screen.height() - window.height() };
}

bool runnerStep(Game& game, RunnerCourse& course, QPoint& position, QSize screen, QSize window)
{
    // Speeds stay within 290 twips, so the moves cannot overflow.
    int left = position.x() + course.DirX * course.SpeedX;
    // Example: y 1000, DirY -1, SpeedY 200 gives 800.
    int top = position.y() + course.DirY * course.SpeedY;

    const int bottom = screen.height() - window.height();
    // Reaching or passing the bottom clamps and reverses. At the top, y 0 also reverses: with
    // bottom 10000, a top of 10150 becomes 10000 and DirY flips.
    if (bottom > top) {
        if (top <= 0) {
            top = 0;
            course.DirY = static_cast<qint16>(-course.DirY);
        }
    } else {
        top = bottom;
        course.DirY = static_cast<qint16>(-course.DirY);
    }

    const int right = screen.width() - window.width();
    // Here the bound is inclusive: left equal to right stays put without a bounce.
    if (right >= left) {
        if (left < 0) {
            course.DirX = static_cast<qint16>(-course.DirX);
            left = 0;
        }
    } else {
        course.DirX = static_cast<qint16>(-course.DirX);
        left = right;
    }
    position = { left, top };

    // A draw of 0 among 0..30 triggers a new course, and a refused course ends the run.
    if (mdlMain::RandomBetween(game, 0, 30) == 0)
        return chooseCourse(game, course);
    return true;
}

PictureClick picFutart_Click(Game& game, int index)
{
    if (index == kFakeButton) {
        game.rec.LastAnswer
            = game.boxes().msgBox(QStringLiteral("ふ、ふっふ、それは…。\r\nスタートではなくって、フタートです"
                                                 "がな。\r\nLet's!! ふタート！！！"),
                vbOKOnly + vbInformation, QStringLiteral("ふタ～ト"));
        return PictureClick::ReleaseRunner;
    }
    // Any index other than the button is treated as the runner being caught.
    game.rec.LastAnswer = game.boxes().msgBox(QStringLiteral("うわぁ。つかまっちったっ！？"), vbOKOnly,
        QStringLiteral("ふタ～ト。フィニッシュ！！"));
    return PictureClick::RunnerCaught;
}

void Form_Click(Game& game)
{
    game.rec.LastAnswer = game.boxes().msgBox(QStringLiteral("あれっ…？ もしかしてバレバレ？？"), vbYesNo);
    // Only the second answer is kept in LastAnswer.
    game.rec.LastAnswer = game.boxes().msgBox(QStringLiteral("にょぉ。ならもぉちょっとっ。"), vbYesNo);
}

} // namespace rivod::futart
