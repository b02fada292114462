#include "app/desktop_windows.h"
#include "core/game.h"
#include "fake_ports.h"
#include "mainwin/frmMipoMain.h"
#include "pet_fixture.h"
#include "sim/window_movement.h"
#include "record/save_file.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <memory>

using namespace rivod;

namespace {
class SeededRandom : public RandomPort
{
public:
    qint32 between(qint32 lo, qint32 hi) override { return m_generator.bounded(lo, hi + 1); }

private:
    QRandomGenerator m_generator { 20030512 };
};

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop as the program does (QTest::qWait would sleep between its slices).
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events of every widget, to tell what a step costs besides the move.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}
} // namespace

// The cost of swimming with the real main window: one step by itself, and the share of a core a
// swim takes on its 5 ms timer. Run by hand (bench/swim_cpu.sh runs it under Xvfb).
class BenchSwim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stepCost();
    void swimCpuShare();
    void swimScreenshots();
    void prepareSwimmerSave();

private:
    frmMipoMain& window() { return *m_windows->mainForm(); }
    // The fakes and the real windows, the draws seeded so that every run swims the same course.
    Ports ports()
    {
        Ports ports = m_fakes.portsWith(m_windows.get());
        ports.random = &m_random;
        return ports;
    }
    // Starts a new swim whenever one ends, so the window keeps swimming.
    void keepSwimming(QTimer& restarter);

    FakePorts m_fakes;
    SeededRandom m_random;
    std::unique_ptr<DesktopWindows> m_windows;
    std::unique_ptr<Game> m_game;
};

void BenchSwim::init()
{
    m_windows = std::make_unique<DesktopWindows>();
    m_game = std::make_unique<Game>(m_fakes.dir.path(), ports());
    m_game->setImageDir(QStringLiteral(RIVOD_BUILD_IMG_DIR));
    m_windows->setGame(m_game.get());
    pets::newborn(m_game->rec);
    m_game->mainForm.PrpWindowMode = 2; // the pet panel
    m_game->mainForm.left = 3000;
    m_game->mainForm.top = 3000;
    m_game->mainForm.visible = true;
    m_windows->showMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void BenchSwim::cleanup()
{
    m_game->mainForm.move_timer = false;
    m_game->mainForm.CountTime = false;
    m_game->mainForm.Timer1 = false;
    m_game->mainForm.visible = false;
    m_windows->mainFormChanged();
    delete m_windows->mainForm();
    m_game.reset();
    m_windows.reset();
}

void BenchSwim::keepSwimming(QTimer& restarter)
{
    connect(&restarter, &QTimer::timeout, this, [this] {
        if (!m_game->mainForm.move_timer) {
            m_game->mainForm.MoveBounces = 0;
            mdlEvent::Event_WindowMoveStart(*m_game);
        }
    });
    restarter.start(50);
}

void BenchSwim::stepCost()
{
    // The steps are driven here; a course change must not start the window's own timer ticking.
    window().move_timer->blockSignals(true);
    Int32 bounces = 0;
    mdlEvent::Event_WindowMoveStart(*m_game);
    QBENCHMARK
    {
        bounces = 0;
        mdlEvent::Event_WindowMoveRound(*m_game, bounces);
        m_windows->mainFormMoved();
        QCoreApplication::processEvents();
    }
}

void BenchSwim::swimCpuShare()
{
    const int seconds = envInt("RIVOD_SWIM_SECONDS", 20);
    int ticks = 0;
    connect(window().move_timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    QTimer restarter;
    keepSwimming(restarter);

    PaintCounter paintCounter;
    qApp->installEventFilter(&paintCounter);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    mdlEvent::Event_WindowMoveStart(*m_game);
    runEventLoop(seconds * 1000);
    const double cpu = processCpuSeconds() - cpuBefore;
    const double elapsed = wall.elapsed() / 1000.0;
    qInfo("swim: %d steps in %.1f s (%.0f steps/s), process CPU %.2f s = %.1f %% of one core, %.1f us CPU "
          "per step",
        ticks, elapsed, ticks / elapsed, cpu, 100.0 * cpu / elapsed, 1e6 * cpu / qMax(ticks, 1));
    qInfo("swim: %d widget paints", paintCounter.paints);
    qApp->removeEventFilter(&paintCounter);

    // The same window idle, for comparison: only the one-second and three-second clocks run.
    restarter.stop();
    m_game->mainForm.move_timer = false;
    m_windows->mainFormChanged();
    const double idleBefore = processCpuSeconds();
    wall.restart();
    runEventLoop(seconds * 1000 / 4);
    qInfo("idle: process CPU %.1f %% of one core",
        100.0 * (processCpuSeconds() - idleBefore) / (wall.elapsed() / 1000.0));

    // What waking up every 5 ms costs by itself: the same timer with an empty handler.
    QTimer empty;
    empty.setTimerType(Qt::PreciseTimer);
    empty.setInterval(5);
    int emptyTicks = 0;
    connect(&empty, &QTimer::timeout, this, [&emptyTicks] { ++emptyTicks; });
    const double emptyBefore = processCpuSeconds();
    wall.restart();
    empty.start();
    runEventLoop(seconds * 1000 / 4);
    const double emptyCpu = processCpuSeconds() - emptyBefore;
    qInfo("empty 5 ms timer: %d ticks, process CPU %.1f %% of one core, %.1f us per tick", emptyTicks,
        100.0 * emptyCpu / (wall.elapsed() / 1000.0), 1e6 * emptyCpu / qMax(emptyTicks, 1));
}

// Screenshots of the whole screen while the pet swims, for a person to look at.
void BenchSwim::swimScreenshots()
{
    const QString folder = qEnvironmentVariable("RIVOD_SWIM_SHOTS");
    if (folder.isEmpty())
        QSKIP("set RIVOD_SWIM_SHOTS to a folder to take screenshots");
    QVERIFY(QDir().mkpath(folder));
    QTimer restarter;
    keepSwimming(restarter);
    mdlEvent::Event_WindowMoveStart(*m_game);
    QScreen* screen = window().screen();
    for (int shot = 0; shot < 4; ++shot) {
        QTest::qWait(700);
        const QPoint at = window().pos();
        QVERIFY(screen->grabWindow(0).save(QStringLiteral("%1/swim-%2.png").arg(folder).arg(shot)));
        qInfo("shot %d: window at %d,%d px, state %d,%d twips", shot, at.x(), at.y(), m_game->mainForm.left,
            m_game->mainForm.top);
    }
    restarter.stop();

    // Slow steps (under a pixel per tick) must still carry the window along: 150 steps of
    // 10 twips are 100 pixels.
    m_game->mainForm.move_timer = false;
    m_windows->mainFormChanged();
    window().move_timer->blockSignals(true);
    QTest::qWait(50);
    m_game->mainForm.left = 3000;
    m_game->mainForm.top = 3000;
    m_windows->mainFormChanged();
    QTest::qWait(50);
    const QPoint start = window().pos();
    int ticks = 0;
    for (; ticks < 150; ++ticks) {
        m_game->rec.MoveStepX = 10;
        m_game->rec.MoveStepY = 10;
        Int32 bounces = 0;
        mdlEvent::Event_WindowMoveRound(*m_game, bounces);
        m_windows->mainFormMoved();
        QTest::qWait(5);
    }
    qInfo("slow steps: 150 steps of 10 twips moved the window from %d,%d to %d,%d px", start.x(), start.y(),
        window().pos().x(), window().pos().y());
    QCOMPARE(window().pos() - start, QPoint(100, 100));
}

// Writes a save whose pet may swim (its swimming button shown) into RIVOD_SWIM_SAVE, for
// bench/swim_cpu.sh to start the real program with.
void BenchSwim::prepareSwimmerSave()
{
    const QString folder = qEnvironmentVariable("RIVOD_SWIM_SAVE");
    if (folder.isEmpty())
        QSKIP("set RIVOD_SWIM_SAVE to a folder to write a save into");
    QVERIFY(QDir().mkpath(folder));
    Game save(folder, ports());
    // Saved now, so that the program finds no absence when it starts.
    m_fakes.clock.setNow(QDateTime::currentDateTime());
    PetRecord& r = save.rec;
    pets::healthy(r, save.nowText());
    r.Titles[9] = 10; // the swimming button
    save.mainForm.PrpWindowMode = 0;
    save.mainForm.currentLayout = 0;
    save.mainForm.left = 1500;
    save.mainForm.top = 1500;
    QVERIFY(mdliniFile::fSave_UserData(save, ActivityLeaveAlone));
    QVERIFY(m_fakes.boxes.calls().isEmpty());
}

QTEST_MAIN(BenchSwim)
#include "bench_swim.moc"
