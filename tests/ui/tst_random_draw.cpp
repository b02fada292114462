/*
 * Tests how a draw in [0, 1) becomes an integer between two inclusive bounds, how drawFromBits
 * turns 32 bits into such a draw, and how SystemRandom spreads its results. The formula rows fix
 * exact results at the ends and middle of ranges, including negative and single-value ranges. A
 * span too wide for 32 bits must raise runtime error number 6.
 */
#include "core/checked_int.h"
#include "core/utilities.h"
#include "ui/system_random.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

using namespace rivod;

namespace {
// The largest float below 1.
const float kJustBelowOne = std::nextafter(1.0f, 0.0f);
} // namespace

class TestRandomDraw : public QObject
{
    Q_OBJECT

private slots:
    void formula_data();
    void formula();
    void spanBeyond32BitsRaisesOverflow();
    void drawStaysBelowOne();
    void systemRandomStaysInRangeAndVaries();
};

void TestRandomDraw::formula_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("result");
    QTest::newRow("10..400 lowest") << 0.0f << 10 << 400 << 10;
    // A draw just below 1 must reach the top bound, so hi itself is included.
    QTest::newRow("10..400 highest") << kJustBelowOne << 10 << 400 << 400;
    QTest::newRow("0..1 low half") << 0.49999f << 0 << 1 << 0;
    QTest::newRow("0..1 high half") << 0.5f << 0 << 1 << 1;
    QTest::newRow("0..1 just below 1") << kJustBelowOne << 0 << 1 << 1;
    // 0.5 over the five values 1..5 lands on 3, the middle one.
    QTest::newRow("1..5 middle") << 0.5f << 1 << 5 << 3;
    QTest::newRow("negative range low") << 0.0f << -5 << 5 << -5;
    QTest::newRow("negative range high") << kJustBelowOne << -5 << 5 << 5;
    QTest::newRow("single value") << kJustBelowOne << 7 << 7 << 7;
    // At this width float rounding keeps the highest result 127 short of hi (2147483646).
    QTest::newRow("widest range that fits")
        << kJustBelowOne << 0 << std::numeric_limits<qint32>::max() - 1 << 2147483519;
}

void TestRandomDraw::formula()
{
    QFETCH(float, r);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, result);
    QCOMPARE(mdlMain::randomBetweenFromDraw(r, lo, hi), result);
}

void TestRandomDraw::spanBeyond32BitsRaisesOverflow()
{
    try {
        // INT32_MIN through 0 holds 2^31 + 1 values, more than a qint32 can count.
        mdlMain::randomBetweenFromDraw(0.5f, std::numeric_limits<qint32>::min(), 0);
        QFAIL("no error raised");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number, 6);
    }
}

void TestRandomDraw::drawStaysBelowOne()
{
    QCOMPARE(drawFromBits(0), 0.0f);
    // All bits set must still map strictly below 1, so the top bound is reachable and never
    // exceeded.
    QVERIFY(drawFromBits(0xFFFFFFFFu) < 1.0f);
    QCOMPARE(drawFromBits(0xFFFFFFFFu), kJustBelowOne);
    QCOMPARE(mdlMain::randomBetweenFromDraw(drawFromBits(0xFFFFFFFFu), 10, 400), 400);
}

void TestRandomDraw::systemRandomStaysInRangeAndVaries()
{
    // A fixed seed makes the run repeatable.
    SystemRandom random(20030512u);
    QSet<qint32> seen;
    for (int i = 0; i < 2000; ++i) {
        const qint32 v = random.between(10, 400);
        QVERIFY2(v >= 10 && v <= 400, qPrintable(QString::number(v)));
        seen.insert(v);
    }
    // Calls made in quick succession must not repeat one number (a generator reseeded from a
    // coarse clock on every call does).
    QVERIFY(seen.size() > 300);

    // Seeded from the system; 200 coin flips should show both sides.
    SystemRandom fromSystem;
    QSet<qint32> coin;
    for (int i = 0; i < 200; ++i)
        coin.insert(fromSystem.between(0, 1));
    QCOMPARE(coin, (QSet<qint32>{0, 1}));
}

QTEST_GUILESS_MAIN(TestRandomDraw)
#include "tst_random_draw.moc"
