/*
 * Checks that SystemClock's wait handles events only when asked, that its millisecond counter
 * advances in game time scaled by the global timer speed, and that a clock built with a fixed
 * start reports that start and then advances at wall-clock pace whatever the speed.
 */
#include "ui/system_clock.h"
#include "ui/timer_speed.h"

#include <QTest>
#include <QTimer>

using namespace rivod;

class TestSystemClock : public QObject
{
    Q_OBJECT

private slots:
    void waitHandlesEventsOnlyWhenAsked();
    void counterFollowsTimerSpeed();
    void fixedStartRunsOnInRealTime();
};

void TestSystemClock::waitHandlesEventsOnlyWhenAsked()
{
    SystemClock clock;
    bool fired = false;
    QTimer::singleShot(0, this, [&] { fired = true; });
    // The zero-delay timer stays pending through a wait that handles no events.
    clock.wait(20, false);
    QVERIFY(!fired);
    clock.wait(20, true);
    QVERIFY(fired);
    // Two 20 ms waits must advance the counter by at least 40.
    QVERIFY(clock.milliseconds() >= 40);
}

void TestSystemClock::counterFollowsTimerSpeed()
{
    setTimerSpeed(100);
    SystemClock clock;
    const qint64 before = clock.milliseconds();
    // 2000 ms of game time pass in about 20 ms.
    clock.wait(2000, true);
    const qint64 passed = clock.milliseconds() - before;
    // The speed is global, so it is restored before the checks; a failed QVERIFY would otherwise
    // leave 100 for later tests.
    setTimerSpeed(1);
    QVERIFY2(passed >= 2000, qPrintable(QString::number(passed)));
}

void TestSystemClock::fixedStartRunsOnInRealTime()
{
    // The start moment is the clock's; its pace is the wall clock's even when timers run fast.
    setTimerSpeed(100);
    const QDateTime start(QDate(2026, 9, 3), QTime(8, 5, 7));
    SystemClock clock(start);
    QVERIFY(clock.now() >= start && clock.now() < start.addSecs(1));
    QTest::qWait(300);
    const qint64 passed = start.msecsTo(clock.now());
    setTimerSpeed(1);
    // At game-time pace, 300 ms at speed 100 would read about 30000; the 5000 limit rules that out
    // while allowing for a slow machine.
    QVERIFY2(passed >= 300 && passed < 5000, qPrintable(QString::number(passed)));
}

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_system_clock.moc"
