// The title list's rules: which titles are held, their captions and ranks, the count line and
// the battle title that each opening raises.
#include "records_files.h"
#include "test_game.h"

#include "record/checksum.h"
#include "records/royal_titles.h"

#include <QTest>

#include <limits>

using namespace rivod;

// Qt Test class: each private slot runs as one test, and a slot with a _data twin runs once for
// each row of that table.
class TestRoyalTitles : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets one title counter on a fresh game and states what the title list should show
    // for it. The rows pin the thresholds: index 9 and index 23 need more than 10. Indices 22 and
    // 23 stay hidden until held. Index 16 swaps its caption by rank and keeps the base caption
    // above 8.
    void heldTitles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("caption");
        QTest::newRow("flying potion 10 is not enough") << 9 << 10 << false << true << "飛ぶ薬マスター";
        QTest::newRow("flying potion 11") << 9 << 11 << true << true << "飛ぶ薬マスター";
        QTest::newRow("otaku 1") << 0 << 1 << true << true << "オタク王";
        QTest::newRow("negative counter from a file") << 0 << -3 << false << true << "オタク王";
        QTest::newRow("time travel unknown") << 21 << 0 << false << true << "？？？？";
        QTest::newRow("time travel held") << 21 << 1 << true << true << "タイムトラベル失敗者";
        QTest::newRow("knowledge base caption at 1") << 16 << 1 << true << true << "物知りぴこ";
        QTest::newRow("knowledge rank 5") << 16 << 5 << true << true << "大御所言語学者";
        QTest::newRow("knowledge rank 8") << 16 << 8 << true << true << "意識";
        QTest::newRow("knowledge above 8 keeps the base") << 16 << 9 << true << true << "物知りぴこ";
        QTest::newRow("cheater hidden") << 22 << 0 << false << false << "いかさま師の称号";
        QTest::newRow("cheater shown") << 22 << 1 << true << true << "いかさま師の称号";
        QTest::newRow("bully needs more than 10") << 23 << 10 << false << false << "いじめっ子";
        QTest::newRow("bully 11") << 23 << 11 << true << true << "いじめっ子";
        QTest::newRow("no data held, empty caption") << 25 << 1 << true << true << "";
    }
    // Only one counter is set, so the count line reads one title when that counter is held and the
    // no-title line otherwise. Every row therefore relies on a fresh TestGame holding no title.
    void heldTitles()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(bool, held);
        QFETCH(bool, visible);
        QFETCH(QString, caption);
        TestGame t;
        // The counter is written before Form_Load, because the form reads the record while it
        // loads.
        t.game->rec.Titles[index] = value;
        RoyalTitleFormState form;
        royaltitle::Form_Load(*t.game, form);
        QCOMPARE(form.Label1, QStringLiteral("王家の称号"));
        QCOMPARE(form.fldTitle[index].held, held);
        QCOMPARE(form.fldTitle[index].visible, visible);
        QCOMPARE(form.fldTitle[index].caption, caption);
        QCOMPARE(form.fldTotal,
            held ? QStringLiteral("1コのタイトルを持っています。")
                 : QStringLiteral("あなたはタイトルを一個も持っていません！"));
        // The tooltip is checked for one case only: index 16 at rank 5.
        if (index == 16 && value == 5)
            QCOMPARE(form.fldTitle[16].toolTip, QStringLiteral("もぉ言葉を覚えられるだけ覚えました。"));
    }

    // Three openings by a fighter add three; the counter stops at its largest value.
    void battleTitleEachOpening()
    {
        TestGame t;
        PetRecord& r = t.game->rec;
        // 31 battles with 30 wins passes the fighter rule that tst_status_form pins (more than 30
        // battles, 26 of 31 wins enough). So each opening counts.
        r.BATTLE = 31;
        r.BATTLEWIN = 30;
        RoyalTitleFormState form;
        // Each Form_Load adds one to Titles[17], taking it from 0 to 3 over three loads.
        for (int i = 0; i < 3; ++i)
            royaltitle::Form_Load(*t.game, form);
        QCOMPARE(r.Titles[17].value(), 3);
        QVERIFY(form.fldTitle[17].held);
        // With the counter at the qint32 maximum, one more opening must leave it there rather than
        // wrap to a negative value.
        r.Titles[17] = std::numeric_limits<qint32>::max();
        royaltitle::Form_Load(*t.game, form);
        QCOMPARE(r.Titles[17].value(), std::numeric_limits<qint32>::max());
        // No message box may appear, neither here nor in the zero-battle case below.
        QVERIFY(t.boxes.calls().isEmpty());
        // No battle at all divides nothing.
        r.BATTLE = 0;
        r.BATTLEWIN = 0;
        r.Titles[17] = 0;
        royaltitle::Form_Load(*t.game, form);
        QCOMPARE(r.Titles[17].value(), 0);
        QVERIFY(t.boxes.calls().isEmpty());
    }

    // Closing saves the record: both files carry checksums that match.
    void closingSaves()
    {
        TestGame t;
        // A Windows-encoded save is written first so that closing has a user.ini to rewrite.
        writeFileBytes(t.file(QStringLiteral("user.ini")), windowsBytes(windowsSaveLines()));
        t.game->rec.Titles[3] = 2;
        t.game->rec.HP = 45;
        // Closing returns true once saved. Titles[3] lands in title.ini under the key MAJIME, with
        // CRLF line ends.
        QVERIFY(royaltitle::Form_QueryUnload(*t.game));
        QVERIFY(
            fromWindowsBytes(readFileBytes(t.file(QStringLiteral("title.ini")))).contains("MAJIME=2\r\n"));
        QVERIFY(mdliniFile::ChackProfile(*t.game));
        // A dead pet is not saved again: its funeral deleted user.ini.
        QFile::remove(t.file(QStringLiteral("user.ini")));
        // HP 0 marks the pet dead: closing returns false and must not recreate the deleted
        // user.ini.
        t.game->rec.HP = 0;
        QVERIFY(!royaltitle::Form_QueryUnload(*t.game));
        QVERIFY(!QFile::exists(t.file(QStringLiteral("user.ini"))));
    }
};

QTEST_GUILESS_MAIN(TestRoyalTitles)
#include "tst_royal_titles.moc"
