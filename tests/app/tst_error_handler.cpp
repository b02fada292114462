// Run-time errors: checked integers, the trap, the log line and the message.
#include "core/error_handler.h"
#include "core/utilities.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace rivod;

namespace {
// Gives empty bytes when the file cannot be opened, so a missing log compares as empty instead of
// failing the open.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestErrorHandler : public QObject
{
    Q_OBJECT

private slots:
    // Each row picks one arithmetic case in checkedIntegers by its kind number and says whether
    // that case must raise.
    void checkedIntegers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("16-bit add at the top") << 0 << true;
        QTest::newRow("16-bit add below the top") << 1 << false;
        QTest::newRow("16-bit negate of the bottom") << 2 << true;
        QTest::newRow("32-bit add at the top") << 3 << true;
        QTest::newRow("32-bit sub at the bottom") << 4 << true;
        QTest::newRow("16 + 32 computes in 32 bits") << 5 << false;
        QTest::newRow("32-bit into 16-bit") << 6 << true;
        QTest::newRow("32-bit multiply") << 7 << true;
    }

    void checkedIntegers()
    {
        QFETCH(int, kind);
        QFETCH(bool, overflows);
        bool raised = false;
        try {
            Int16 a = 32767;
            Int32 b = 2147483647;
            switch (kind) {
            // 32767 is the 16-bit top, so adding one overflows.
            case 0: a += 1; break;
            // 32766 + 1 reaches exactly 32767 and stays in range.
            case 1: a = Int16(32766) + 1; break;
            // -32768 has no positive 16-bit counterpart, because the top is 32767.
            case 2: a = -Int16(-32768); break;
            case 3: b = b + 1; break;
            // -2147483647 - 2 lands one below the 32-bit bottom of -2147483648.
            case 4: b = Int32(-2147483647) - 2; break;
            // 40000 + 32767 = 72767 fits in 32 bits, so this case must not raise even though the
            // sum would not fit in 16 bits.
            case 5: b = Int32(40000) + a; break;
            // 40000 is above 32767, so narrowing it into Int16 must raise.
            case 6: a = Int32(40000); break;
            // Doubling the 32-bit top must raise.
            case 7: b = b * 2; break;
            }
        } catch (const RuntimeError& e) {
            raised = true;
            // Every overflow case must report error number 6.
            QCOMPARE(e.number, 6);
        }
        QCOMPARE(raised, overflows);
    }

    // One overflow: exactly one log line and one critical box with the designed texts.
    void overflowIsLoggedAndShown()
    {
        TestGame t;
        Int16 counter = 32767;
        // trap returns false when its body raised, and the failed increment must leave counter at
        // 32767.
        const bool completed = trap(*t.game, "mdlMain/Main ", [&] { counter += 1; });
        QVERIFY(!completed);
        QCOMPARE(int(counter), 32767);
        const QByteArray log = readBytes(t.file("MipoError.log"));
        // The log line is compared as raw bytes: stamp, the site text given to trap (its trailing
        // space separates it from ErrorHandle), the error number in parentheses, a fixed message
        // in its byte encoding, and a CRLF ending.
        QCOMPARE(log, QByteArray("2003/05/12 14:03:09 mdlMain/Main ErrorHandle:(6) - ") +
                          QByteArray("\x83\x49\x81\x5B\x83\x6F\x81\x5B\x83\x74\x83\x8D\x81\x5B\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42") +
                          "\r\n");
        QCOMPARE(t.boxes.calls().size(), 1);
        const auto& box = t.boxes.calls().first();
        // The box text joins its parts with bare CRs, not CRLF.
        QCOMPARE(box.prompt, QStringLiteral("えらーが起こっちまったようですね。\r\rｴﾗｰ番号 : 6\rオーバーフローしました。"));
        QCOMPARE(box.style, vbCritical);
        QCOMPARE(box.title, QStringLiteral("ミルポコ"));
    }

    void twoErrorsAppendTwoLines()
    {
        TestGame t;
        trap(*t.game, "mdlEvent/Event_A ", [] { raiseError(6); });
        // Moving the fake clock on gives the second line a later stamp, which shows that each
        // error appends its own line instead of replacing the last one.
        t.clock.setNow(QDateTime(QDate(2003, 5, 12), QTime(14, 3, 10)));
        // A negative error number is logged exactly as given.
        trap(*t.game, "mdlEvent/Event_B ", [] { raiseError(-5); });
        const QList<QByteArray> lines = readBytes(t.file("MipoError.log")).split('\n');
        // Splitting on LF gives the two lines plus the empty piece after the final line ending.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("2003/05/12 14:03:09 mdlEvent/Event_A ErrorHandle:(6) - "));
        QVERIFY(lines[1].startsWith("2003/05/12 14:03:10 mdlEvent/Event_B ErrorHandle:(-5) - "));
        QVERIFY(lines[2].isEmpty());
    }

    void unwritableLogStillShowsTheMessage()
    {
        TestGame t;
        // A folder in the log's place cannot be appended to, even by root.
        QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("MipoError.log")));
        // Even when the log append fails, the trap must still show its critical box.
        trap(*t.game, "mdlMain/Main ", [] { raiseError(6); });
        QCOMPARE(t.boxes.calls().size(), 1);
        QCOMPARE(t.boxes.calls().first().style, vbCritical);
    }

    void randomFormula_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("expected");
        // This is the largest float below 1, equal to 1 - 2^-24, the top value drawFromBits can
        // give.
        const float almostOne = std::nextafter(1.0f, 0.0f);
        // These rows pin the formula: both ends of a range can be reached, r = 0.5 gives 1 on 0..1
        // and 3 on 1..5, and 0.49 on 0..1 gives 0.
        QTest::newRow("10..400 lowest") << 0.0f << 10 << 400 << 10;
        QTest::newRow("10..400 highest") << almostOne << 10 << 400 << 400;
        QTest::newRow("0..1 low half") << 0.49f << 0 << 1 << 0;
        QTest::newRow("0..1 high half") << 0.5f << 0 << 1 << 1;
        QTest::newRow("1..5 middle") << 0.5f << 1 << 5 << 3;
        QTest::newRow("negative range") << 0.0f << -8 << -1 << -8;
    }

    void randomFormula()
    {
        QFETCH(float, r);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, expected);
        QCOMPARE(mdlMain::randomBetweenFromDraw(r, lo, hi), expected);
    }
};

QTEST_GUILESS_MAIN(TestErrorHandler)
#include "tst_error_handler.moc"
