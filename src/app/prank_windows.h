#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

namespace rivod {

class Game;

// The rules of the fake start button (prank window 0) and the runner it releases (window 1).
// The windows forward their clicks and frame ticks here and carry out what comes back.
namespace futart {

constexpr int kFakeButton = 0;
constexpr int kRunner = 1;

// The runner's current course: directions -1 or 1, speeds in twips per frame, the frame time.
struct RunnerCourse
{
    qint16 DirX = 1;
    qint16 DirY = 1;
    qint16 SpeedX = 0;
    qint16 SpeedY = 0;
    qint16 Delay = 0; // milliseconds per frame
    qint16 CourseCount = 0; // courses chosen so far
};

// Fifteen courses, then the runner is tired.
constexpr qint16 kCoursesBeforeGivingUp = 15;

// Draws a new course. False at the sixteenth choice: the runner gives up (its directions are
// still drawn, nothing else is).
bool chooseCourse(Game& game, RunnerCourse& course);

// Where a prank window first appears: the bottom-left corner, where the start button would be.
QPoint startPosition(QSize screen, QSize window);

// One frame of the runner, in twips: moves by the course, bounces off the screen's edges and
// now and then (1 in 31) changes course. False when the runner gives up.
bool runnerStep(Game& game, RunnerCourse& course, QPoint& position, QSize screen, QSize window);

// What a click on the button's picture leads to.
enum class PictureClick {
    ReleaseRunner, // window 0: its picture is emptied and the runner starts
    RunnerCaught, // window 1: the prank is over
};
PictureClick picFutart_Click(Game& game, int index);

// A click on a prank window beside its picture: the pet pretends nothing happened.
void Form_Click(Game& game);

} // namespace futart
} // namespace rivod
