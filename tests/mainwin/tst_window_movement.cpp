/*
 * Tests the swim rules through fake ports. Event_WindowMoveStart picks a course from four draws,
 * Event_WindowMoveRound makes one step, bouncing at the screen edges and counting the bounces, and
 * mainform::move_timer_Timer runs a step and then decides whether the swim goes on. Scripted draws
 * check the order and bounds of each draw. SeededRandom drives long runs whose only checks are
 * that the window stays on its screen and that no error is shown.
 */
#include "core/error_handler.h"
#include "mainwin/main_form_logic.h"
#include "sim/window_movement.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace rivod;

namespace {
// A random source that draws for real from a fixed seed, for long swims.
class SeededRandom : public RandomPort
{
public:
    // Seeded, so a failing round repeats exactly.
    explicit SeededRandom(quint32 seed)
        : m_generator(seed)
    { }
    // QRandomGenerator::bounded excludes its upper end, hence hi + 1 to make the draw inclusive.
    qint32 between(qint32 lo, qint32 hi) override { return m_generator.bounded(lo, hi + 1); }

private:
    QRandomGenerator m_generator;
};

// Draws from 1 to 100 change course only at 3 or below, as courseChange shows, so 50 keeps the
// course.
constexpr int kNoCourseChange = 50;
} // namespace

class TestWindowMovement : public QObject
{
    Q_OBJECT

private slots:
    void startChoosesCourse_data();
    void startChoosesCourse();
    void startShowsSwimmingPictureAndRestoresWindow();
    void step_data();
    void step();
    void courseChange_data();
    void courseChange();
    void swimEndsOnSeventhBounce();
    void secondSwim_data();
    void secondSwim();
    void minimisingStopsAfterCurrentStep();
    void errorInStepStopsSwim();
    void longSwimStaysOnScreen();
    void swimStaysOnItsOwnScreen_data();
    void swimStaysOnItsOwnScreen();
};

void TestWindowMovement::startChoosesCourse_data()
{
    QTest::addColumn<int>("signY");
    QTest::addColumn<int>("signX");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<int>("stepX");
    QTest::newRow("down right") << 1 << 1 << 10 << 400;
    QTest::newRow("up left") << 2 << 2 << -10 << -400;
    QTest::newRow("down left") << 1 << 2 << 10 << -400;
    QTest::newRow("up right") << 2 << 1 << -10 << 400;
}

void TestWindowMovement::startChoosesCourse()
{
    QFETCH(int, signY);
    QFETCH(int, signX);
    QFETCH(int, stepY);
    QFETCH(int, stepX);
    TestGame t;
    // Course draws in order: 10 and 400 are the Y and X step sizes, then one sign for Y and one
    // for X, where 1 gives a positive step and 2 a negative one. remaining() of 0 shows nothing
    // more is drawn, and changes() counts one notice to the window port.
    t.random.expect(10, 400, 10);
    t.random.expect(10, 400, 400);
    t.random.expect(1, 2, signY);
    t.random.expect(1, 2, signX);
    mdlEvent::Event_WindowMoveStart(*t.game);
    QCOMPARE(t.random.remaining(), 0);
    QCOMPARE(t.game->rec.MoveStepY.value(), stepY);
    QCOMPARE(t.game->rec.MoveStepX.value(), stepX);
    QVERIFY(t.game->mainForm.move_timer);
    QCOMPARE(t.windows.changes(), 1);
}

void TestWindowMovement::startShowsSwimmingPictureAndRestoresWindow()
{
    TestGame t(FakeRandom::Free);
    QVERIFY(QDir().mkpath(t.game->imageDir()));
    // The rule looks only for the files; the window decodes them.
    for (const char* name : { "Pik_IMG_7a.bmp", "Pik_IMG_7b.bmp" }) {
        QFile file(t.game->imageDir() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BM");
    }
    // ImageNo 12 is not changed, since the swimming frames come from the 7 files; normalState
    // false shows that the start restores the window.
    t.game->rec.ImageNo = 12;
    t.game->mainForm.normalState = false;
    mdlEvent::Event_WindowMoveStart(*t.game);
    QCOMPARE(t.game->mainForm.Image1, t.game->imageDir() + QStringLiteral("/Pik_IMG_7a.bmp"));
    QCOMPARE(t.game->mainForm.Image2, t.game->imageDir() + QStringLiteral("/Pik_IMG_7b.bmp"));
    QCOMPARE(t.game->rec.ImageNo.value(), qint16(12));
    QVERIFY(t.game->mainForm.normalState);
}

// Window 3000 x 2000 twips on a 30000 x 20000 screen unless a row says otherwise.
void TestWindowMovement::step_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<int>("stepX");
    QTest::addColumn<QPoint>("expectedTopLeft");
    QTest::addColumn<int>("expectedStepY");
    QTest::addColumn<int>("expectedStepX");
    QTest::addColumn<int>("expectedBounces");

    // A position past an edge is clamped to 1 at the top and left, or to the screen size minus the
    // window size minus 1 at the right and bottom, and that axis's step is negated. Bottom edge:
    // 17990 + 20 = 18010 passes 20000 - 2000 - 1 = 17999, so the top becomes 17999 and the step
    // -20. A result of 0 also counts as off the screen, as 30 - 30 on the left-edge row shows.
    const QSize screen(30000, 20000);
    QTest::newRow("top 0, step down")
        << QRect(5000, 0, 3000, 2000) << screen << 50 << 20 << QPoint(5020, 50) << 50 << 20 << 0;
    QTest::newRow("top 0, step up bounces to 1")
        << QRect(5000, 0, 3000, 2000) << screen << -50 << 20 << QPoint(5020, 1) << 50 << 20 << 1;
    QTest::newRow("bottom edge") << QRect(5000, 17990, 3000, 2000) << screen << 20 << 20
                                 << QPoint(5020, 17999) << -20 << 20 << 1;
    QTest::newRow("left edge") << QRect(30, 500, 3000, 2000) << screen << 20 << -30 << QPoint(1, 520) << 20
                               << 30 << 1;
    QTest::newRow("right edge") << QRect(26990, 500, 3000, 2000) << screen << 20 << 10 << QPoint(26999, 520)
                                << 20 << -10 << 1;
    QTest::newRow("bottom-right corner counts two")
        << QRect(26999, 17999, 3000, 2000) << screen << 10 << 10 << QPoint(26999, 17999) << -10 << -10 << 2;
    QTest::newRow("top-left corner counts two")
        << QRect(100, 100, 3000, 2000) << screen << -400 << -400 << QPoint(1, 1) << 400 << 400 << 2;
    QTest::newRow("far off screen is pulled back")
        << QRect(-900000, 900000, 3000, 2000) << screen << 10 << 10 << QPoint(1, 17999) << -10 << -10 << 2;
    // A window 25000 twips tall cannot fit on a 20000 screen, so its top goes to 0, keeping the
    // caption on screen, and only the Y axis counts a bounce.
    QTest::newRow("window taller than the screen keeps its caption on it")
        << QRect(5000, 100, 3000, 25000) << screen << 10 << 10 << QPoint(5010, 0) << -10 << 10 << 1;
}

void TestWindowMovement::step()
{
    QFETCH(QRect, window);
    QFETCH(QSize, screen);
    QFETCH(int, stepY);
    QFETCH(int, stepX);
    QFETCH(QPoint, expectedTopLeft);
    QFETCH(int, expectedStepY);
    QFETCH(int, expectedStepX);
    QFETCH(int, expectedBounces);

    TestGame t;
    MainFormState& f = t.game->mainForm;
    t.windows.setScreenSizeTwips(screen);
    f.left = window.left();
    f.top = window.top();
    f.width = window.width();
    f.height = window.height();
    t.game->rec.MoveStepY = stepY;
    t.game->rec.MoveStepX = stepX;
    t.random.expect(1, 100, kNoCourseChange);
    Int32 bounces = 0;
    QVERIFY(mdlEvent::Event_WindowMoveRound(*t.game, bounces));
    QCOMPARE(QPoint(f.left, f.top), expectedTopLeft);
    QCOMPARE(t.game->rec.MoveStepY.value(), expectedStepY);
    QCOMPARE(t.game->rec.MoveStepX.value(), expectedStepX);
    QCOMPARE(bounces.value(), expectedBounces);
    // No message box: a step that meets an edge is not an error.
    QVERIFY(t.boxes.calls().isEmpty());
}

void TestWindowMovement::courseChange_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("changes");
    // Draws 1 to 3 change course and 4 and above do not.
    QTest::newRow("1") << 1 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("100") << 100 << false;
}

void TestWindowMovement::courseChange()
{
    QFETCH(int, draw);
    QFETCH(bool, changes);
    TestGame t;
    t.game->mainForm.left = 5000;
    t.game->mainForm.top = 5000;
    t.game->mainForm.width = 3000;
    t.game->mainForm.height = 2000;
    t.game->rec.MoveStepY = 100;
    t.game->rec.MoveStepX = 100;
    // A change takes four more course draws: 222 and 333 with Y negative and X positive give -222
    // and 333. The bounce count drops from 5 to 0, and the step already taken used the old 100,
    // 100, ending at 5100, 5100.
    t.random.expect(1, 100, draw);
    if (changes) {
        t.random.expect(10, 400, 222);
        t.random.expect(10, 400, 333);
        t.random.expect(1, 2, 2);
        t.random.expect(1, 2, 1);
    }
    Int32 bounces = 5;
    QVERIFY(mdlEvent::Event_WindowMoveRound(*t.game, bounces));
    QCOMPARE(t.random.remaining(), 0);
    QCOMPARE(bounces.value(), changes ? 0 : 5);
    QCOMPARE(t.game->rec.MoveStepY.value(), changes ? -222 : 100);
    QCOMPARE(t.game->rec.MoveStepX.value(), changes ? 333 : 100);
    QCOMPARE(QPoint(t.game->mainForm.left, t.game->mainForm.top), QPoint(5100, 5100));
}

// A window that fills most of a small screen bounces on nearly every step.
void TestWindowMovement::swimEndsOnSeventhBounce()
{
    TestGame t;
    MainFormState& f = t.game->mainForm;
    // The window's left can range only from 1 to 4000 - 3000 - 1 = 999, while the screen is far
    // too tall for the 10-twip Y step to reach an edge.
    t.windows.setScreenSizeTwips({ 4000, 100000 });
    f.left = 1;
    f.top = 50000;
    f.width = 3000;
    f.height = 2000;
    f.loaded = true;
    t.random.expect(10, 400, 10);
    t.random.expect(10, 400, 400);
    t.random.expect(1, 2, 1);
    t.random.expect(1, 2, 1);
    mdlEvent::Event_WindowMoveStart(*t.game);

    int ticks = 0;
    // The 100-tick limit only guards against an endless loop; the checks after the loop expect the
    // swim to have stopped by itself.
    while (f.move_timer && ticks < 100) {
        t.random.expect(1, 100, kNoCourseChange);
        mainform::move_timer_Timer(*t.game);
        ++ticks;
        QVERIFY(f.left >= 1 && f.left + f.width < 4000);
    }
    QVERIFY(!f.move_timer);
    // The swim stops once MoveBounces reaches 7, and moves() shows that the window port was told
    // to move.
    QCOMPARE(f.MoveBounces.value(), 7);
    // 998 twips of room at 400 a step: bounces on ticks 3, 6, 9, 12, 15, 18 and 21.
    QCOMPARE(ticks, 21);
    QVERIFY(t.windows.moves() > 0);
}

void TestWindowMovement::secondSwim_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("runsOn");
    QTest::newRow("no course change: one step") << kNoCourseChange << false;
    QTest::newRow("course change: runs on") << 2 << true;
}

void TestWindowMovement::secondSwim()
{
    QFETCH(int, draw);
    QFETCH(bool, runsOn);
    TestGame t;
    MainFormState& f = t.game->mainForm;
    f.loaded = true;
    f.left = 5000;
    f.top = 5000;
    f.width = 3000;
    f.height = 2000;
    // Event_WindowMoveStart does not reset MoveBounces, so a swim started with 7 ends after its
    // first step unless that step changes course, which resets the count to 0.
    f.MoveBounces = 7; // what the first swim left behind
    auto expectCourse = [&t] {
        t.random.expect(10, 400, 100);
        t.random.expect(10, 400, 100);
        t.random.expect(1, 2, 1);
        t.random.expect(1, 2, 1);
    };
    expectCourse();
    mdlEvent::Event_WindowMoveStart(*t.game);
    t.random.expect(1, 100, draw);
    if (runsOn)
        expectCourse();
    mainform::move_timer_Timer(*t.game);
    QCOMPARE(t.random.remaining(), 0);
    QCOMPARE(QPoint(f.left, f.top), QPoint(5100, 5100));
    QCOMPARE(f.move_timer, runsOn);
    QCOMPARE(f.MoveBounces.value(), runsOn ? 0 : 7);
}

void TestWindowMovement::minimisingStopsAfterCurrentStep()
{
    TestGame t;
    MainFormState& f = t.game->mainForm;
    f.loaded = true;
    f.left = 5000;
    f.top = 5000;
    f.width = 3000;
    f.height = 2000;
    f.move_timer = true;
    t.game->rec.MoveStepY = 30;
    t.game->rec.MoveStepX = -40;
    // normalState false stands for a minimised window: the step still moves it by -40, 30 from
    // 5000, 5000 to 4960, 5030, and only then does the swim stop.
    f.normalState = false;
    t.random.expect(1, 100, kNoCourseChange);
    mainform::move_timer_Timer(*t.game);
    QCOMPARE(QPoint(f.left, f.top), QPoint(4960, 5030));
    QVERIFY(!f.move_timer);
}

void TestWindowMovement::errorInStepStopsSwim()
{
    TestGame t;
    MainFormState& f = t.game->mainForm;
    f.loaded = true;
    f.left = 5000;
    f.top = 0;
    f.width = 3000;
    f.height = 2000;
    f.move_timer = true;
    // The bounce this step forces (top 0, step -50) cannot be added to a count already at the
    // largest qint32, so the step fails; the timer stops, one message box shows error 6, and
    // MipoError.log is written.
    f.MoveBounces = std::numeric_limits<qint32>::max();
    t.game->rec.MoveStepY = -50;
    t.game->rec.MoveStepX = 10;
    mainform::move_timer_Timer(*t.game);
    QVERIFY(!f.move_timer);
    QCOMPARE(t.boxes.calls().size(), 1);
    QCOMPARE(t.boxes.calls().first().prompt, errorMessageText(6, errorDescription(6)));
    QVERIFY(QFile::exists(t.game->appFile(QStringLiteral("MipoError.log"))));
}

void TestWindowMovement::longSwimStaysOnScreen()
{
    TestGame t;
    // sizes has its own fixed seed, so screens, windows and starting points are the same on every
    // run; each round gets a new Game whose random source is seeded with the round number.
    QRandomGenerator sizes(4242);
    for (int round = 0; round < 200; ++round) {
        SeededRandom random(round);
        Ports ports = t.ports();
        ports.random = &random;
        Game game(t.dir.path(), ports);
        const QSize screen(sizes.bounded(200, 3000) * 15, sizes.bounded(150, 2000) * 15);
        t.windows.setScreenSizeTwips(screen);
        MainFormState& f = game.mainForm;
        // Now and then a window larger than its screen.
        f.width = sizes.bounded(20, screen.width() * 5 / 4);
        f.height = sizes.bounded(20, screen.height() * 5 / 4);
        f.left = sizes.bounded(-2 * screen.width(), 2 * screen.width());
        f.top = sizes.bounded(-2 * screen.height(), 2 * screen.height());
        mdlEvent::Event_WindowMoveStart(game);
        for (int i = 0; i < 2000; ++i) {
            Int32 bounces = 0;
            QVERIFY(mdlEvent::Event_WindowMoveRound(game, bounces));
            const auto where = QStringLiteral("round %1 step %2: window %3,%4 %5x%6 on %7x%8")
                                   .arg(round)
                                   .arg(i)
                                   .arg(f.left)
                                   .arg(f.top)
                                   .arg(f.width)
                                   .arg(f.height)
                                   .arg(screen.width())
                                   .arg(screen.height());
            // Left and top must never go below 0; the far edges are checked only for windows
            // smaller than the screen, since larger ones cannot fit.
            QVERIFY2(f.left >= 0 && f.top >= 0, qPrintable(where));
            if (f.width < screen.width())
                QVERIFY2(f.left + f.width < screen.width(), qPrintable(where));
            if (f.height < screen.height())
                QVERIFY2(f.top + f.height < screen.height(), qPrintable(where));
        }
    }
    // Across all 200 x 2000 = 400000 steps, not one error message was shown.
    QVERIFY(t.boxes.calls().isEmpty());
}

// QTEST_GUILESS_MAIN runs without a widget application, as this file uses only the form state and
// the fake ports.
QTEST_GUILESS_MAIN(TestWindowMovement)
#include "tst_window_movement.moc"

// With several screens, or one that does not start at the desktop's origin, the pet bounces at the
// edges of the screen it is on and never leaves it.
void TestWindowMovement::swimStaysOnItsOwnScreen_data()
{
    QTest::addColumn<QRect>("area"); // in pixels
    QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 1024);
    QTest::newRow("screen left of the origin") << QRect(-1280, 0, 1280, 984);
    QTest::newRow("screen below, panel at its top") << QRect(0, 1110, 1920, 1050);
    QTest::newRow("primary with a panel at the left") << QRect(64, 0, 1856, 1080);
}

void TestWindowMovement::swimStaysOnItsOwnScreen()
{
    QFETCH(QRect, area);
    TestGame t;
    SeededRandom random(7);
    Ports ports = t.ports();
    ports.random = &random;
    Game game(t.dir.path(), ports);
    // Pixels become twips at 15 to the pixel, and the area is given to the window port as the
    // screen the pet is on; in each row it lies away from the desktop origin or has a panel cut
    // from it.
    const QRect twips(area.topLeft() * 15, area.size() * 15);
    t.windows.setScreenAreaTwips(twips);
    MainFormState& f = game.mainForm;
    f.width = 2845;
    f.height = 2545;
    f.left = twips.center().x();
    f.top = twips.center().y();
    // A saved position on that screen stays where it is.
    f.PrpWindowMode = 2;
    // A saved position inside the given area is kept, so mode 2 clamps against that area and not
    // against the origin.
    mainform::Window_Mode(game);
    QCOMPARE(QPoint(f.left, f.top), twips.center());

    mdlEvent::Event_WindowMoveStart(game);
    int bounces = 0;
    for (int i = 0; i < 5000; ++i) {
        Int32 counted = 0;
        QVERIFY(mdlEvent::Event_WindowMoveRound(game, counted));
        bounces += counted;
        const QRect window(f.left, f.top, f.width, f.height);
        QVERIFY2(twips.contains(window), qPrintable(QStringLiteral("step %1: %2,%3").arg(i).arg(f.left).arg(f.top)));
    }
    // More than 10 bounces over 5000 steps shows the edges were really reached, so the containment
    // checks above were tested at the edges.
    QVERIFY(bounces > 10);
}
