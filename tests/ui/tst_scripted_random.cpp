/*
 * Checks that ScriptedRandom answers between() from per-range queues of forced values, loaded as
 * tab-separated "lo, hi, value" lines, and falls through to its wrapped source for any range whose
 * queue is empty. Each answer is written to the transcript and marked forced or drawn. Bad script
 * lines are skipped with one warning each that names the line, and a flood of them is capped.
 * LowestRandom is the wrapped source, so every drawn value is the range's lower bound and its call
 * count shows how many draws fell through.
 */
#include "ui/scripted_random.h"
#include "ui/transcript.h"

#include "fake_random.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

namespace {

// A source that always answers its lowest value and counts its calls.
class LowestRandom : public RandomPort
{
public:
    // Counts only the draws that reached this source, not those answered from a queue.
    int calls = 0;
    // Ignoring the upper bound makes drawn values easy to tell apart from forced ones: between(1,
    // 5) draws 1, while the script forces 3 and 5.
    qint32 between(qint32 lo, qint32) override
    {
        ++calls;
        return lo;
    }
};

} // namespace

class TestScriptedRandom : public QObject
{
    Q_OBJECT

private slots:
    void forcedValuesQueuePerRange();
    void badLinesAreSkippedAndReported_data();
    void badLinesAreSkippedAndReported();
    void aFloodOfBadLinesGivesFewWarnings();

private:
    // An unreadable file gives an empty list, so the comparison fails instead of the test
    // stopping; SkipEmptyParts drops the piece after the final newline.
    QStringList transcriptLines(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }
};

void TestScriptedRandom::forcedValuesQueuePerRange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t"));
    // The raw pointer is kept to read calls after ownership passes to ScriptedRandom; it is valid
    // only while random lives in the block below.
    auto* source = new LowestRandom;
    {
        // The block ends before the file is read, so the transcript is destroyed first.
        Transcript transcript(path);
        ScriptedRandom random{std::unique_ptr<RandomPort>(source), transcript};
        QStringList warnings;
        // Both CRLF and LF endings must parse. The (1,5) queue holds 3 and then 5, in file order.
        random.loadText(QStringLiteral("1\t5\t3\r\n15\t23\t23\n1\t5\t5\n"), &warnings);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));

        QCOMPARE(random.between(1, 5), 3);
        QCOMPARE(random.between(0, 3), 0); // no queue for this range: a real draw
        QCOMPARE(random.between(1, 5), 5);
        QCOMPARE(random.between(1, 5), 1); // the queue is used up
        QCOMPARE(random.between(15, 23), 23);
        // Only the (0,3) draw and the (1,5) draw after its queue ran out reach the source.
        QCOMPARE(source->calls, 2);
        QCOMPARE(random.queued(1, 5), 0);
    }
    QCOMPARE(transcriptLines(path), (QStringList{"random\t1\t5\t3\tforced", "random\t0\t3\t0\tdrawn",
                                                  "random\t1\t5\t5\tforced", "random\t1\t5\t1\tdrawn",
                                                  "random\t15\t23\t23\tforced"}));
}

void TestScriptedRandom::badLinesAreSkippedAndReported_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("out of range") << "1\t5\t6";
    QTest::newRow("below range") << "1\t5\t0";
    QTest::newRow("bounds reversed") << "5\t1\t3";
    QTest::newRow("junk") << "ぴこにゃん";
    QTest::newRow("two fields") << "1\t5";
    QTest::newRow("four fields") << "1\t5\t3\t3";
    QTest::newRow("decimal") << "1\t5\t2.5";
    QTest::newRow("beyond 32 bits") << "1\t99999999999\t3";
    QTest::newRow("blanks as separators") << "1 5 3";
}

void TestScriptedRandom::badLinesAreSkippedAndReported()
{
    QFETCH(QString, line);
    Transcript transcript;
    ScriptedRandom random{std::make_unique<LowestRandom>(), transcript};
    QStringList warnings;
    random.loadText(line + QStringLiteral("\n1\t5\t4\n"), &warnings);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.constFirst().contains(QStringLiteral("line 1")));
    // The good line after it still counts.
    QCOMPARE(random.between(1, 5), 4);
}

void TestScriptedRandom::aFloodOfBadLinesGivesFewWarnings()
{
    Transcript transcript;
    ScriptedRandom random{std::make_unique<LowestRandom>(), transcript};
    QStringList warnings;
    // 100000 junk lines must give at most 21 warnings, and the last one must announce the ignored
    // rest.
    random.loadText(QStringLiteral("x\n").repeated(100000), &warnings);
    QVERIFY(warnings.size() <= 21);
    QVERIFY(warnings.constLast().contains(QStringLiteral("more lines ignored")));

    QTemporaryDir dir;
    // loadFile appends to the same list; a missing file's warning starts with "random draws:".
    random.loadFile(dir.filePath(QStringLiteral("missing")), &warnings);
    QVERIFY(warnings.constLast().startsWith(QStringLiteral("random draws:")));
}

QTEST_GUILESS_MAIN(TestScriptedRandom)
#include "tst_scripted_random.moc"
