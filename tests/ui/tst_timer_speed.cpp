/*
 * Checks that parseTimerSpeed accepts whole numbers from 1 to 10000. Anything else falls back to 1
 * with a one-line warning, and unset text gives 1 silently. Also checks that scaledInterval
 * divides an interval by the global speed, rounding down but never going below 1 ms.
 */
#include "ui/timer_speed.h"

#include <QTest>

using namespace rivod;

class TestTimerSpeed : public QObject
{
    Q_OBJECT

private slots:
    void parsesSpeed_data();
    void parsesSpeed();
    void scalesIntervals_data();
    void scalesIntervals();
    // Speed is global state, so each test resets it to keep rows from leaking into one another.
    void cleanup() { setTimerSpeed(1); }
};

void TestTimerSpeed::parsesSpeed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("warns");
    // Unset text is the only fallback that must not warn.
    QTest::newRow("unset") << QString() << 1 << false;
    QTest::newRow("1") << "1" << 1 << false;
    QTest::newRow("60") << "60" << 60 << false;
    QTest::newRow("10000") << "10000" << 10000 << false;
    QTest::newRow("0") << "0" << 1 << true;
    QTest::newRow("10001") << "10001" << 1 << true;
    QTest::newRow("negative") << "-5" << 1 << true;
    QTest::newRow("decimal") << "2.5" << 1 << true;
    QTest::newRow("words") << "fast" << 1 << true;
}

void TestTimerSpeed::parsesSpeed()
{
    QFETCH(QString, text);
    QFETCH(int, speed);
    QFETCH(bool, warns);
    QString warning;
    QCOMPARE(parseTimerSpeed(text, &warning), speed);
    QCOMPARE(!warning.isEmpty(), warns);
    // The warning must fit on one line.
    QVERIFY(!warning.contains(QLatin1Char('\n')));
}

void TestTimerSpeed::scalesIntervals_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("scaled");
    QTest::newRow("speed 1 keeps 3000") << 1 << 3000 << 3000;
    QTest::newRow("speed 1 keeps 5") << 1 << 5 << 5;
    QTest::newRow("speed 10") << 10 << 3000 << 300;
    // 1000 / 7 = 142.86, truncated to 142.
    QTest::newRow("rounds down") << 7 << 1000 << 142;
    QTest::newRow("at least 1 ms") << 10000 << 250 << 1;
    // 5 / 10 = 0, raised to the 1 ms floor.
    QTest::newRow("5 ms at speed 10") << 10 << 5 << 1;
    // Even at speed 1, a zero interval becomes 1.
    QTest::newRow("zero interval") << 1 << 0 << 1;
}

void TestTimerSpeed::scalesIntervals()
{
    QFETCH(int, speed);
    QFETCH(int, ms);
    QFETCH(int, scaled);
    setTimerSpeed(speed);
    QCOMPARE(scaledInterval(ms), scaled);
}

QTEST_GUILESS_MAIN(TestTimerSpeed)
#include "tst_timer_speed.moc"
