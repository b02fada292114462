// The fake start button and its runner: the course rules without a window, then the windows.
#include "screenshot.h"
#include "app/desktop_windows.h"
#include "app/frmFutart.h"
#include "app/prank_windows.h"
#include "desktop_test_game.h"
#include "test_game.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {

// Both sizes are in units of 15 per pixel: 15360 / 1024 = 15 and 11520 / 768 = 15.
const QSize kScreen(15360, 11520); // 1024 x 768 pixels
const QSize kWindow(1290, 540); // 86 x 36 pixels

// This queues the five draws of one course choice in the order they are taken: the x and y
// directions from 0 to 1, the two speeds from 50 to 290, and the delay from 40 to 150.
void expectCourse(FakeRandom& random, int dirX, int dirY, int speedX, int speedY, int delay)
{
    random.expect(0, 1, dirX);
    random.expect(0, 1, dirY);
    random.expect(50, 290, speedX);
    random.expect(50, 290, speedY);
    random.expect(40, 150, delay);
}

// The game with the real prank windows, answering every draw with its lowest value: each frame
// of the runner then picks a new course.
struct WindowsFixture : DesktopTestGame
{
    // The default folder holds the built pictures; missingPictureGetsADrawnButton passes an empty
    // folder instead.
    explicit WindowsFixture(const QString& imageDir = QStringLiteral(RIVOD_BUILT_IMAGE_DIR))
        : DesktopTestGame(FakeRandom::Free)
    {
        game.setImageDir(imageDir);
    }

    // Index 0 is the fake button and index 1 is the runner; the result is null while no prank
    // windows exist.
    frmFutart* window(int index) const
    {
        return windows.futartWindows() ? windows.futartWindows()->window(index) : nullptr;
    }
};

} // namespace

class TestPrankWindows : public QObject
{
    Q_OBJECT

private slots:
    void fifteenCoursesThenTheRunnerGivesUp();
    void runnerBouncesOffTheEdges_data();
    void runnerBouncesOffTheEdges();
    void aZeroDrawChangesCourse();

    void fakeButtonReleasesTheRunner();
    void runnerNeverCaughtClosesBothWindows();
    void catchingTheRunnerEndsThePrank();
    void closingTheButtonClosesTheRunner();
    void missingPictureGetsADrawnButton();
    void newPrankAfterAClickedButtonShowsItsButton();
    void fakeButtonSitsFlushInTheCorner();
};

// Each successful choice adds one to CourseCount. A direction draw of 1 becomes -1 and a draw of 0
// becomes +1, so alternating i % 2 checks both mappings on both axes.
void TestPrankWindows::fifteenCoursesThenTheRunnerGivesUp()
{
    TestGame t;
    futart::RunnerCourse course;
    for (int i = 1; i <= 15; ++i) {
        const int dirX = i % 2;
        expectCourse(t.random, dirX, 1 - dirX, 50 + i, 290 - i, 40 + i);
        QVERIFY(futart::chooseCourse(*t.game, course));
        QCOMPARE(course.CourseCount, i);
        QCOMPARE(course.DirX, dirX == 1 ? -1 : 1);
        QCOMPARE(course.DirY, dirX == 1 ? 1 : -1);
        QCOMPARE(course.SpeedX, 50 + i);
        QCOMPARE(course.SpeedY, 290 - i);
        QCOMPARE(course.Delay, 40 + i);
    }
    // The sixteenth choice draws its directions and gives up.
    t.random.expect(0, 1, 1);
    // The sixteenth choice takes only the two direction draws; remaining() == 0 below shows that
    // no speed or delay draw was taken.
    t.random.expect(0, 1, 1);
    QVERIFY(!futart::chooseCourse(*t.game, course));
    // The failed choice leaves the count at 15.
    QCOMPARE(course.CourseCount, 15);
    QCOMPARE(t.random.remaining(), 0);
}

// The limits come from the screen minus the window: bottom 11520 - 540 = 10980 and right 15360 -
// 1290 = 14070. Each step moves by speed times direction and clamps to 0 and the limit.
void TestPrankWindows::runnerBouncesOffTheEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("direction");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("newDirection");

    // Speeds are 100 across and 200 down throughout; the bottom is at 10980, the right at 14070.
    QTest::newRow("open water") << QPoint(3000, 3000) << QPoint(1, -1) << QPoint(3100, 2800) << QPoint(1, -1);
    // Here 100 - 200 = -100, which is clamped to 0. Vertically the direction flips both past the
    // edge and exactly at it: 200 - 200 = 0 flips as well.
    QTest::newRow("past the top") << QPoint(3000, 100) << QPoint(1, -1) << QPoint(3100, 0) << QPoint(1, 1);
    QTest::newRow("exactly at the top")
        << QPoint(3000, 200) << QPoint(1, -1) << QPoint(3100, 0) << QPoint(1, 1);
    QTest::newRow("past the bottom") << QPoint(3000, 10900) << QPoint(1, 1) << QPoint(3100, 10980)
                                     << QPoint(1, -1);
    QTest::newRow("exactly at the bottom")
        << QPoint(3000, 10780) << QPoint(1, 1) << QPoint(3100, 10980) << QPoint(1, -1);
    // The start position is already on the bottom edge, so the first step down clamps to 10980 and
    // turns upward.
    QTest::newRow("starting corner, going down")
        << QPoint(0, 10980) << QPoint(1, 1) << QPoint(100, 10980) << QPoint(1, -1);
    QTest::newRow("past the left") << QPoint(50, 3000) << QPoint(-1, 1) << QPoint(0, 3200) << QPoint(1, 1);
    // Horizontally the direction flips only on overshoot: 100 - 100 = 0 keeps -1, while 50 - 100 =
    // -50 flips to +1. The right edge behaves the same way, where 13970 + 100 = 14070 keeps +1.
    QTest::newRow("exactly at the left")
        << QPoint(100, 3000) << QPoint(-1, 1) << QPoint(0, 3200) << QPoint(-1, 1);
    QTest::newRow("past the right") << QPoint(14000, 3000) << QPoint(1, 1) << QPoint(14070, 3200)
                                    << QPoint(-1, 1);
    QTest::newRow("exactly at the right")
        << QPoint(13970, 3000) << QPoint(1, 1) << QPoint(14070, 3200) << QPoint(1, 1);
    // 14000 + 100 and 10900 + 200 both pass their limits, so both directions flip together.
    QTest::newRow("into a corner") << QPoint(14000, 10900) << QPoint(1, 1) << QPoint(14070, 10980)
                                   << QPoint(-1, -1);
}

void TestPrankWindows::runnerBouncesOffTheEdges()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, direction);
    QFETCH(QPoint, to);
    QFETCH(QPoint, newDirection);

    TestGame t;
    // Each step takes one draw from 0 to 30; 7 is not zero, so the course stays as it is and this
    // is the only draw taken.
    t.random.expect(0, 30, 7);
    futart::RunnerCourse course;
    course.DirX = static_cast<qint16>(direction.x());
    course.DirY = static_cast<qint16>(direction.y());
    course.SpeedX = 100;
    course.SpeedY = 200;
    // A course is already under way, so the step only moves the runner.
    course.CourseCount = 1;
    QPoint position = from;

    QVERIFY(futart::runnerStep(*t.game, course, position, kScreen, kWindow));
    QCOMPARE(position, to);
    QCOMPARE(QPoint(course.DirX, course.DirY), newDirection);
    QCOMPARE(t.random.remaining(), 0);
}

void TestPrankWindows::aZeroDrawChangesCourse()
{
    TestGame t;
    futart::RunnerCourse course;
    course.SpeedX = 100;
    course.SpeedY = 100;
    // With 14 courses done, this step's zero draw chooses the fifteenth course, which still
    // succeeds. The next zero draw is the sixteenth choice, which gives up and makes runnerStep
    // return false.
    course.CourseCount = 14;
    QPoint position(3000, 3000);

    t.random.expect(0, 30, 0);
    // Direction draws of 1 and 0 become -1 and +1, which is what the check below expects.
    expectCourse(t.random, 1, 0, 280, 60, 150);
    QVERIFY(futart::runnerStep(*t.game, course, position, kScreen, kWindow));
    QCOMPARE(course.CourseCount, 15);
    QCOMPARE(QPoint(course.DirX, course.DirY), QPoint(-1, 1));
    QCOMPARE(course.Delay, 150);

    t.random.expect(0, 30, 0);
    // After the zero draw, the giving-up choice takes only its two direction draws.
    t.random.expect(0, 1, 0);
    t.random.expect(0, 1, 0);
    QVERIFY(!futart::runnerStep(*t.game, course, position, kScreen, kWindow));
    QCOMPARE(t.random.remaining(), 0);
    // The runner starts at the bottom-left: x is 0 and y is 11520 - 540 = 10980.
    QCOMPARE(futart::startPosition(kScreen, kWindow), QPoint(0, 10980));
}

void TestPrankWindows::fakeButtonReleasesTheRunner()
{
    WindowsFixture f;
    f.windows.openFutartWindow(0);
    frmFutart* button = f.window(0);
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("frmFutart"));
    QCOMPARE(button->PrpfrmIndex(), 0);
    QVERIFY(button->IsLoad());
    QVERIFY(button->isVisible());
    QVERIFY(button->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(button->x(), screen.left());
    // QRect::bottom() is inclusive, so the window's bottom edge meets the screen's last row when y
    // + height equals bottom() + 1.
    QCOMPARE(button->y() + button->height(), screen.bottom() + 1);
    auto* picture = button->findChild<QLabel*>(QStringLiteral("picFutart"));
    QVERIFY(picture && picture->isVisible());
    shoot(button, QStringLiteral("futart-button"));

    // A second prank while the button is still there keeps the one shown.
    f.windows.openFutartWindow(0);
    // Opening again while the button is shown returns the same object rather than a second one.
    QCOMPARE(f.window(0), button);

    // Clicking the picture shows one box, hides the picture, keeps the button window and starts
    // the runner at index 1 with its first course.
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(f.boxes.calls().size(), 1);
    QCOMPARE(f.boxes.calls()[0].prompt,
        QStringLiteral(
            "ふ、ふっふ、それは…。\r\nスタートではなくって、フタートですがな。\r\nLet's!! ふタート！！！"));
    QCOMPARE(f.boxes.calls()[0].title, QStringLiteral("ふタ～ト"));
    QCOMPARE(f.boxes.calls()[0].style, 64);
    QVERIFY(!picture->isVisible());
    QVERIFY(button->isVisible());
    frmFutart* runner = f.window(1);
    QVERIFY(runner);
    QCOMPARE(runner->PrpfrmIndex(), 1);
    QVERIFY(runner->isRunning());
    QCOMPARE(runner->course().CourseCount, 1);
    // The timer is stopped so the runner does not move while the rest of the test runs.
    runner->runnerTimer->stop();

    // The emptied button only pretends.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(f.boxes.prompts().mid(1),
        (QStringList { QStringLiteral("あれっ…？ もしかしてバレバレ？？"),
            QStringLiteral("にょぉ。ならもぉちょっとっ。") }));
    QCOMPARE(f.boxes.calls().last().style, 4);
    QCOMPARE(f.boxes.calls().last().title, QStringLiteral("ミルポコ"));
    QCOMPARE(f.window(0), button);
    QCOMPARE(f.window(1), runner);
    QVERIFY(button->isVisible() && runner->isVisible());
    runner->close();
}

void TestPrankWindows::runnerNeverCaughtClosesBothWindows()
{
    WindowsFixture f;
    f.windows.openFutartWindow(0);
    QTest::mouseClick(f.window(0)->picFutart, Qt::LeftButton);
    // QPointer becomes null if the window object is deleted, so the checks below accept a window
    // that is either deleted or hidden.
    QPointer<frmFutart> button = f.window(0);
    QPointer<frmFutart> runner = f.window(1);
    QVERIFY(runner);
    runner->runnerTimer->stop();

    // Every frame draws 0 and so picks a new course; the sixteenth choice gives up.
    int frames = 0;
    // The cap of 100 only bounds the loop; the loop ends as soon as the runner is deleted or
    // hidden.
    while (runner && runner->isVisible() && frames < 100) {
        runner->runnerFrame();
        ++frames;
    }
    // The picture click already chose course 1. Frames 1 to 14 choose courses 2 to 15, and frame
    // 15 makes the sixteenth choice, which gives up.
    QCOMPARE(frames, 15);
    QVERIFY(!f.window(0) && !f.window(1));
    QVERIFY(!button || !button->isVisible());
    QVERIFY(!runner || !runner->isVisible());
    // Only the box from the picture click was shown; giving up adds none.
    QCOMPARE(f.boxes.calls().size(), 1); // giving up says nothing
}

void TestPrankWindows::catchingTheRunnerEndsThePrank()
{
    WindowsFixture f;
    f.windows.openFutartWindow(0);
    QTest::mouseClick(f.window(0)->picFutart, Qt::LeftButton);
    QPointer<frmFutart> button = f.window(0);
    QPointer<frmFutart> runner = f.window(1);
    runner->runnerTimer->stop();
    // Five hand-driven frames are well short of the fifteen that end the prank, so the runner is
    // still shown and has moved away from the button.
    for (int i = 0; i < 5; ++i)
        runner->runnerFrame();
    QVERIFY(runner->isVisible());
    const QPoint moved = runner->pos();
    QVERIFY(moved != button->pos());

    // Catching the runner shows one last box and closes both windows, which leaves neither index
    // registered.
    QTest::mouseClick(runner->picFutart, Qt::LeftButton);
    QCOMPARE(f.boxes.calls().last().prompt, QStringLiteral("うわぁ。つかまっちったっ！？"));
    QCOMPARE(f.boxes.calls().last().title, QStringLiteral("ふタ～ト。フィニッシュ！！"));
    QCOMPARE(f.boxes.calls().last().style, 0);
    QVERIFY(!f.window(0) && !f.window(1));
    QVERIFY(!runner->isVisible() && !button->isVisible());

    // The next prank starts afresh.
    f.windows.openFutartWindow(0);
    // The next prank makes a new button object instead of reusing the closed one.
    QVERIFY(f.window(0) && f.window(0) != button);
    f.window(0)->close();
}

void TestPrankWindows::closingTheButtonClosesTheRunner()
{
    WindowsFixture f;
    f.windows.openFutartWindow(0);
    QTest::mouseClick(f.window(0)->picFutart, Qt::LeftButton);
    QPointer<frmFutart> runner = f.window(1);
    QVERIFY(runner && runner->isRunning());

    // Closing the button also stops the runner and hides it.
    f.window(0)->close();
    QVERIFY(!f.window(0) && !f.window(1));
    QVERIFY(!runner || (!runner->isVisible() && !runner->isRunning()));
    // This runs the pending deleteLater deletions, so the QPointer turning null shows that the
    // runner was scheduled for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!runner);
}

void TestPrankWindows::missingPictureGetsADrawnButton()
{
    // The folder is empty, so no picture loads and the window draws its own 80 x 30 button.
    QTemporaryDir noPictures;
    WindowsFixture f(noPictures.path());
    f.windows.openFutartWindow(0);
    const QPixmap picture = f.window(0)->picFutart->pixmap();
    QCOMPARE(picture.size(), QSize(80, 30));
    shoot(f.window(0), QStringLiteral("futart-drawn-button"));
    f.window(0)->close();
}

// A prank while the earlier prank's button has been clicked (its frame empty, its runner still
// about) replaces the old prank with a new, visible button.
void TestPrankWindows::newPrankAfterAClickedButtonShowsItsButton()
{
    WindowsFixture f;
    f.windows.openFutartWindow(0);
    QPointer<frmFutart> oldButton = f.window(0);
    QTest::mouseClick(oldButton->picFutart, Qt::LeftButton);
    QPointer<frmFutart> oldRunner = f.window(1);
    QVERIFY(oldRunner);
    // The old runner's timer is stopped so it cannot move, or end the prank by itself, while the
    // new prank opens.
    oldRunner->runnerTimer->stop();

    // Opening while the old button is empty replaces both old windows; the new prank has no runner
    // until its picture is clicked.
    f.windows.openFutartWindow(0);
    frmFutart* button = f.window(0);
    QVERIFY(button && button != oldButton);
    QVERIFY(button->isVisible());
    QVERIFY(button->picFutart->isVisible());
    QVERIFY(!f.window(1));
    QVERIFY(!oldButton || !oldButton->isVisible());
    QVERIFY(!oldRunner || !oldRunner->isVisible());
    button->close();
}

// The button's picture touches the screen's bottom-left corner, and nothing dark frames it: the
// strip beside it that answers clicks cannot be seen.
void TestPrankWindows::fakeButtonSitsFlushInTheCorner()
{
    WindowsFixture f;
    f.windows.openFutartWindow(0);
    frmFutart* button = f.window(0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The picture's geometry is relative to the window, so translating it by the window's position
    // gives screen coordinates.
    const QRect picture = button->picFutart->geometry().translated(button->pos());
    QCOMPARE(picture.left(), screen.left());
    QCOMPARE(picture.bottom(), screen.bottom());
    // Every grabbed pixel outside the picture must have alpha 0, and the failure message names the
    // first pixel that does not.
    const QImage look = button->grab().toImage();
    for (int x = 0; x < look.width(); ++x)
        for (int y = 0; y < look.height(); ++y)
            if (!button->picFutart->geometry().contains(x, y))
                QVERIFY2(qAlpha(look.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    button->close();
}

QTEST_MAIN(TestPrankWindows)
#include "tst_prank_windows.moc"
