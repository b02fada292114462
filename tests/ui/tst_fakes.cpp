/*
 * Checks the test fakes. FakeRandom replays queued draws, checks each requested range, and records
 * a mismatch for a wrong range or an extra draw; in Free mode it returns the low bound.
 * FakeMessageBoxes answers pushed buttons and inputs in turn, then falls back to defaults.
 * FakeClock advances its own time on each wait and logs the wait.
 */
#include "fake_clock.h"
#include "fake_message_boxes.h"
#include "fake_random.h"

#include <QTest>

using namespace rivod;

class TestFakes : public QObject
{
    Q_OBJECT

private slots:
    void randomReplaysExpectedDraws();
    void randomFailsOnWrongRange();
    void randomFailsOnExtraDraw();
    void freeRandomAnswersLo();
    void boxesAnswerInTurnThenDefaults();
    void clockAdvancesOnWait();
};

void TestFakes::randomReplaysExpectedDraws()
{
    FakeRandom random;
    random.expect(0, 1, 1);
    random.expect(10, 400, 123);
    QCOMPARE(random.between(0, 1), 1);
    QCOMPARE(random.between(10, 400), 123);
    QCOMPARE(random.remaining(), 0);
    QVERIFY(random.mismatches().isEmpty());
}

void TestFakes::randomFailsOnWrongRange()
{
    FakeRandom random;
    random.expect(0, 1, 1);
    // QEXPECT_FAIL with Continue lets the test carry on past the expected failed comparison, so it
    // can then check that exactly one mismatch was recorded.
    QEXPECT_FAIL("", "the code under test asked for another range", Continue);
    QCOMPARE(random.between(0, 2), 0);
    QCOMPARE(random.mismatches().size(), 1);
}

void TestFakes::randomFailsOnExtraDraw()
{
    FakeRandom random;
    // Nothing was queued, so any draw is one too many.
    QEXPECT_FAIL("", "the code under test drew once more than expected", Continue);
    QCOMPARE(random.between(5, 9), 5);
    QCOMPARE(random.mismatches().size(), 1);
}

void TestFakes::freeRandomAnswersLo()
{
    FakeRandom random(FakeRandom::Free);
    // Free mode answers the low bound, 3 for 3..9, and still records the draw.
    QCOMPARE(random.between(3, 9), 3);
    QCOMPARE(random.draws().size(), 1);
}

void TestFakes::boxesAnswerInTurnThenDefaults()
{
    FakeMessageBoxes boxes;
    boxes.pushButton(vbYes);
    boxes.pushInput(QStringLiteral("ピコ"));
    QCOMPARE(boxes.msgBox(QStringLiteral("a"), 276), int(vbYes));
    QCOMPARE(boxes.inputBox(QStringLiteral("b")), QStringLiteral("ピコ"));
    // No button is left, so style 276 answers its default, No.
    QCOMPARE(boxes.msgBox(QStringLiteral("c"), 276, QStringLiteral("警告ウインドウ")), int(vbNo));
    // No input is left, so the input box answers empty text.
    QCOMPARE(boxes.inputBox(QStringLiteral("d")), QString());
    // Only message box prompts are listed; the input prompts b and d are not.
    QCOMPARE(boxes.prompts(), (QStringList{"a", "c"}));
    QCOMPARE(boxes.calls().at(2).title, QStringLiteral("警告ウインドウ"));
    // A call made without a title is recorded with kDefaultTitle.
    QCOMPARE(boxes.calls().at(0).title, kDefaultTitle);
}

void TestFakes::clockAdvancesOnWait()
{
    FakeClock clock;
    const QDateTime start = clock.now();
    clock.wait(900, false);
    // Waiting moves the clock by exactly the waited milliseconds, both in its counter and in
    // now().
    QCOMPARE(clock.milliseconds(), 900);
    QCOMPARE(start.msecsTo(clock.now()), 900);
    QCOMPARE(clock.waits(), QList<int>{900});
}

QTEST_GUILESS_MAIN(TestFakes)
#include "tst_fakes.moc"
