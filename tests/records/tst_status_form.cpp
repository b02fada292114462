// The status window's rules: what it shows, which buttons it allows, the titles it raises before
// the title list, and the save it makes on opening.
#include "records_files.h"
#include "test_game.h"

#include "record/checksum.h"
#include "record/save_file.h"
#include "records/status_form.h"

#include <QDir>
#include <QTest>

#include <limits>

using namespace rivod;

namespace {

// A game with the Windows save on disk, loaded into the record, and a word file of n words.
struct StatusFixture
{
    // The start is written into the save and copied into rec.START after loading, so ages in these
    // tests are counted from it.
    explicit StatusFixture(int words = 0, const QString& start = QStringLiteral("2003/05/01 10:00:00"))
    {
        // The save is written before GetUserProfile reads it. The word file carries the pet's
        // name, ミルク, which the loaded save gives as fieldsOfAPetWithoutWords confirms.
        writeFileBytes(t.file(QStringLiteral("user.ini")), windowsBytes(windowsSaveLines(start)));
        QList<std::pair<QString, QString>> list;
        // Each entry gets its own text under one heading, so n entries are n different words.
        for (int i = 0; i < words; ++i)
            list.append({ QStringLiteral("あいさつ"), QStringLiteral("ことば%1").arg(i) });
        writeFileBytes(t.file(QStringLiteral("ミルク.dat")), wordRecords(list));
        // Loading fills the record from the save; START is then overwritten with the requested
        // start whatever the save held.
        QVERIFY(mdliniFile::GetUserProfile(game()));
        game().rec.START = start;
        game().rec.VER = 1.52f; // start-up stamps the program's version
        // The main window is marked loaded, visible and clocked, so opening the status window has
        // something to hide and stop, as openingSaveKeepsTheChecksum checks.
        game().mainForm.loaded = true;
        game().mainForm.visible = true;
        game().mainForm.CountTime = true;
        game().mainForm.Timer1 = true;
    }
    Game& game() { return *t.game; }
    TestGame t;
};

} // namespace

class TestStatusForm : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin the friend-visit rule. HP must be at least 3/10 of MAXHP: 60 of 200 is exactly
    // 0.3 and passes, while 59 fails. CONDITION -4 refuses even at full HP, while -3 still passes.
    void friendButtonRule_data()
    {
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("condition");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("59 of 200 is below 3/10") << 200 << 59 << 0 << false;
        QTest::newRow("60 of 200 is exactly 3/10") << 200 << 60 << 0 << true;
        QTest::newRow("condition -4 whatever the HP") << 200 << 200 << -4 << false;
        QTest::newRow("condition -3 passes") << 200 << 200 << -3 << true;
        QTest::newRow("29 HP is too few") << 40 << 29 << 0 << false;
        // A MAXHP of 0 is refused outright, even when a file gives HP 50.
        QTest::newRow("MAXHP 0 never divides") << 0 << 0 << 0 << false;
        QTest::newRow("MAXHP 0 with HP from a file") << 0 << 50 << 0 << false;
        // Both counters at the qint32 maximum must still pass; the rule has to hold at the extreme
        // values too.
        QTest::newRow("largest counters")
            << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max() << 0 << true;
    }
    void friendButtonRule()
    {
        QFETCH(int, maxHp);
        QFETCH(int, hp);
        QFETCH(int, condition);
        QFETCH(bool, allowed);
        PetRecord r;
        r.MAXHP = maxHp;
        r.HP = hp;
        r.CONDITION = condition;
        QCOMPARE(statusform::friendVisitAllowed(r), allowed);
    }

    // The rows pin the fighter rule. 25 wins of 31 (80 % in whole numbers) fails, while 26 of 31
    // (83 %) passes. 30 battles fail even with every one won.
    void fighterRule_data()
    {
        QTest::addColumn<int>("battles");
        QTest::addColumn<int>("wins");
        QTest::addColumn<bool>("fighter");
        QTest::newRow("31 battles, 25 wins: 80 %") << 31 << 25 << false;
        QTest::newRow("31 battles, 26 wins: 83 %") << 31 << 26 << true;
        QTest::newRow("30 battles are not enough") << 30 << 30 << false;
        QTest::newRow("no battle never divides") << 0 << 0 << false;
        // As the row name says, 2147483647 wins times 100 leaves 32 bits. For this row to pass,
        // the percentage must be computed in a wider type.
        QTest::newRow("win counts beyond 32 bits times 100")
            << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max() << true;
    }
    void fighterRule()
    {
        QFETCH(int, battles);
        QFETCH(int, wins);
        QFETCH(bool, fighter);
        PetRecord r;
        r.BATTLE = battles;
        r.BATTLEWIN = wins;
        QCOMPARE(statusform::isFighter(r), fighter);
    }

    // versionText keeps at least one decimal (2.0, 10.0) and otherwise no trailing zeros (1.52,
    // 0.125). Both rank texts cap at 10, so ALCOHOL 14 and JUNK at the qint32 maximum both show
    // rank 10.
    void versionAndRanks()
    {
        QCOMPARE(statusform::versionText(1.52f), QStringLiteral("1.52"));
        QCOMPARE(statusform::versionText(2.0f), QStringLiteral("2.0"));
        QCOMPARE(statusform::versionText(0.125f), QStringLiteral("0.125"));
        QCOMPARE(statusform::versionText(10.0f), QStringLiteral("10.0"));
        QCOMPARE(statusform::alcoholRank(1), QStringLiteral("1 酒好き"));
        QCOMPARE(statusform::alcoholRank(14), QStringLiteral("10 幻のチキンドランカー"));
        QCOMPARE(statusform::junkRank(9), QStringLiteral("9 廃人"));
        QCOMPARE(statusform::junkRank(std::numeric_limits<qint32>::max()), QStringLiteral("10 平和と拒絶"));
    }

    // Opening saves the profile with a checksum that matches it: a crash while the window is open
    // leaves a save that the next start accepts.
    void openingSaveKeepsTheChecksum()
    {
        StatusFixture f;
        PetRecord& r = f.game().rec;
        r.HP = 33;
        r.POWER = 150; // clamped to 100 before the save
        r.Mail = QStringLiteral("new@example.jp");
        StatusFormState form;
        // Form_Load returns true once its save on opening has been written.
        QVERIFY(statusform::Form_Load(f.game(), form));
        QVERIFY(mdliniFile::ChackProfile(f.game()));
        const QString saved = fromWindowsBytes(readFileBytes(f.t.file(QStringLiteral("user.ini"))));
        QVERIFY(saved.contains(QStringLiteral("\r\nHP=33\r\n")));
        QVERIFY(saved.contains(QStringLiteral("\r\nPOWER=100\r\n")));
        // statsChecksum(r) is taken after Form_Load, so it covers the record as saved, with POWER
        // already at 100. ChackProfile above accepts the same pair.
        QVERIFY(saved.contains(QStringLiteral("PASSCODE2=") + statsChecksum(r) + QStringLiteral("\r\n")));
        // The main window steps aside and its clock stops while the window is open.
        QVERIFY(!f.game().mainForm.visible);
        QVERIFY(!f.game().mainForm.CountTime);
        QVERIFY(!f.game().mainForm.Timer1);
        // Closing restarts the clock and asks the windows port to show the main window; the fake
        // port's log records that call by name.
        statusform::Form_QueryUnload(f.game());
        QVERIFY(f.game().mainForm.CountTime);
        QVERIFY(f.t.windows.log().contains(QStringLiteral("showMainForm")));
    }

    void fieldsOfAPetWithoutWords()
    {
        // This start falls on the test clock's day, so the age is 0 days. The default start, 11
        // days earlier, gives 11 days in the next test.
        StatusFixture f(0, QStringLiteral("2003/05/12 09:00:00"));
        StatusFormState form;
        QVERIFY(statusform::Form_Load(f.game(), form));
        QCOMPARE(form.lastrecnum, QStringLiteral("0コ"));
        // Intel reads 19 with no words and 31 with 12 words on the same save: one point per word
        // learned.
        QCOMPARE(form.intel, QStringLiteral("19"));
        QCOMPARE(form.totalday, QStringLiteral("0日"));
        // Command2 needs words and the dead-pet button needs a dead.ini; neither exists here, so
        // both stay off.
        QVERIFY(!form.Command2Enabled);
        QVERIFY(!form.deadpetBtnEnabled);
        QVERIFY(form.select1btnEnabled);
        QCOMPARE(form.petname, QStringLiteral("ミルク"));
        QCOMPARE(form.fldpettype, QStringLiteral("やんちゃ"));
        QCOMPARE(form.ver, QStringLiteral("1.52"));
        QCOMPARE(form.uname, QStringLiteral("たろう"));
        QCOMPARE(form.mail, QStringLiteral("taro@example.jp"));
        // These type and score values come from the fixture's Windows save lines.
        QCOMPARE(form.fldTYPE[0], QStringLiteral("20"));
        QCOMPARE(form.fldTYPE[7], QStringLiteral("15"));
        QCOMPARE(form.scores[3], 22);
        // Both habit rows stay hidden here. The next test shows them once ALCOHOL is 14 and JUNK
        // is 3.
        QVERIFY(!form.fldALCOHOLVisible);
        QVERIFY(!form.fldJUNKVisible);
    }

    void fieldsOfAPetWithWordsAndHabits()
    {
        StatusFixture f(12);
        PetRecord& r = f.game().rec;
        r.ALCOHOL = 14;
        r.JUNK = 3;
        // A record of a dead pet makes its grave reachable.
        writeFileBytes(f.t.file(QStringLiteral("dead.ini")),
            windowsBytes({ "[PROFILE1]", "userName=じろう", "petNAME=タマ" }));
        StatusFormState form;
        QVERIFY(statusform::Form_Load(f.game(), form));
        QCOMPARE(form.lastrecnum, QStringLiteral("12コ"));
        QCOMPARE(form.intel, QStringLiteral("31"));
        // 11 days lie between the default start and the test clock.
        QCOMPARE(form.totalday, QStringLiteral("11日"));
        QVERIFY(form.Command2Enabled);
        QVERIFY(form.deadpetBtnEnabled);
        QVERIFY(form.fldALCOHOLVisible);
        QCOMPARE(form.aLco, QStringLiteral("10 幻のチキンドランカー"));
        QVERIFY(form.fldJUNKVisible);
        QCOMPARE(form.fld_junkRANK, QStringLiteral("3 幻惑幻視幻聴発生"));
    }

    // A birth time that is not a date shows an unknown age; the rest of the window is filled.
    void unreadableStartShowsUnknownAge()
    {
        // A start that is not a date must not be written to the error log; the age shows ? and
        // every other field still fills.
        StatusFixture f(0, QStringLiteral("いつか"));
        StatusFormState form;
        QVERIFY(statusform::Form_Load(f.game(), form));
        QCOMPARE(form.totalday, QStringLiteral("?日"));
        QCOMPARE(form.uname, QStringLiteral("たろう"));
        QVERIFY(!QFile::exists(f.t.file(QStringLiteral("MipoError.log"))));
    }

    // A save that cannot be written leaves the fields unfilled and the gated buttons off; closing
    // still brings the main window back.
    void failedSaveOnOpening()
    {
        StatusFixture f;
        QFile::remove(f.t.file(QStringLiteral("user.ini")));
        // A directory named user.ini makes the save on opening fail without depending on file
        // permissions.
        QVERIFY(QDir(f.t.dir.path()).mkdir(QStringLiteral("user.ini")));
        StatusFormState form;
        // The boxes are cleared so the count below holds only what Form_Load reported: exactly one
        // message.
        f.t.boxes.clear();
        QVERIFY(!statusform::Form_Load(f.game(), form));
        QVERIFY(!form.filled);
        QVERIFY(form.petname.isEmpty());
        QVERIFY(!form.select1btnEnabled);
        QCOMPARE(f.t.boxes.calls().size(), 1); // the reported error
        // Even after a failed opening, closing brings back the main window and its clock.
        statusform::Form_QueryUnload(f.game());
        QVERIFY(f.t.windows.log().contains(QStringLiteral("showMainForm")));
        QVERIFY(f.game().mainForm.CountTime);
    }

    void mailEditGoesIntoTheRecord()
    {
        StatusFixture f;
        statusform::mail_Change(f.game(), QStringLiteral("hana@example.jp"));
        QCOMPARE(f.game().rec.Mail, QStringLiteral("hana@example.jp"));
    }

    // Opening the title list three times after 65 days raises long life one step each time.
    void longLifeRisesOneStepPerOpening()
    {
        StatusFixture f(0, QStringLiteral("2003/03/08 10:00:00"));
        auto& titles = f.game().rec.Titles;
        // Titles[8] reads 1, 2, 3 and then stays 3 on the fourth click: each opening lifts it one
        // step, up to 3 for this age.
        for (int expected : { 1, 2, 3, 3 }) {
            statusform::fldRoyaltitle_Click(f.game(), 0);
            QCOMPARE(titles[8].value(), expected);
        }
        // Every click opens the title window, including the one that raised nothing.
        QCOMPARE(f.t.windows.log().count(QStringLiteral("frmRoyalTitle")), 4);
    }

    // The rows pin the knowledge rule. TitleHantei lifts Titles[16] at most one step per call, and
    // only when the word count meets the next step. 50 words lift 0 to 1, 49 do nothing, and 300
    // lift 3 to 4. 8 is the top, and a larger counter is kept as it is.
    void knowledgeTitle_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("after");
        QTest::newRow("49 words earn nothing") << 0 << 49 << 0;
        QTest::newRow("50 words") << 0 << 50 << 1;
        QTest::newRow("first matching rule only") << 0 << 1000 << 1;
        QTest::newRow("one step up") << 1 << 1000 << 2;
        QTest::newRow("300 words from 3") << 3 << 300 << 4;
        QTest::newRow("top rank stays") << 8 << 1000 << 8;
        QTest::newRow("a larger counter is never lowered") << 20 << 50 << 20;
    }
    void knowledgeTitle()
    {
        QFETCH(int, before);
        QFETCH(int, words);
        QFETCH(int, after);
        StatusFixture f;
        f.game().rec.Titles[16] = before;
        statusform::TitleHantei(f.game(), words);
        QCOMPARE(f.game().rec.Titles[16].value(), after);
    }

    // The status window makes sure a fighter holds the title; what the title list added on its
    // openings stays.
    void fighterTitleIsNeverLowered()
    {
        // 26 wins of 31 makes a fighter. TitleHantei lifts Titles[17] from 0 to 1 but leaves 5 at
        // 5; with 25 wins it leaves 0 alone.
        StatusFixture f;
        PetRecord& r = f.game().rec;
        r.BATTLE = 31;
        r.BATTLEWIN = 26;
        statusform::TitleHantei(f.game(), 0);
        QCOMPARE(r.Titles[17].value(), 1);
        r.Titles[17] = 5;
        statusform::TitleHantei(f.game(), 0);
        QCOMPARE(r.Titles[17].value(), 5);
        r.BATTLEWIN = 25;
        r.Titles[17] = 0;
        statusform::TitleHantei(f.game(), 0);
        QCOMPARE(r.Titles[17].value(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStatusForm)
#include "tst_status_form.moc"
