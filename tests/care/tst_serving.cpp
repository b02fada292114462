/*
 * Drives the serving window's rules through SimGame, whose message boxes record every call and
 * answer from queued buttons and inputs, and whose random source returns scripted draws, each
 * given with its range. Kitchen writes a recipe file and holds the form state; a case then calls
 * the form's handlers in the order the window would: File1_Click to list the file, List1_Click to
 * select a dish, then SPEND_ITEM to serve or RYOURI to cook. Results are checked in the pet
 * record, the recorded prompts and error log, and the recipe file's exact bytes. Further cases
 * cover dropped files, a dead pet at load and the choice of starting recipe folder.
 */
#include "recipe_bytes.h"
#include "sim_test_game.h"

#include "care/recipe_folder.h"
#include "care/serving.h"
#include "record/ansi_text.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace rivod;

namespace {

// Prompt expected when the chosen dish has no count left to serve.
const QString kEmptyPlate = QStringLiteral("お皿をひっくり返してもグリーンピースすらでてこないぐらい、なにもありません。");
// First prompt for any dish the pet counts as kin, whether or not it goes on to eat it.
const QString kKinRefusal = QStringLiteral("うにぁぁ！！ わしがいくら腹減ってても共食いできるわきゃないしょ！");

// A serving window's state over one recipe file in the game's directory.
struct Kitchen
{
    // Points the form at the game's directory and writes the bytes there under the given name; the
    // path comes from recipePath so it matches the file the handlers open.
    explicit Kitchen(const QByteArray& bytes, const QString& name = QStringLiteral("献立.rcp"))
    {
        form.folder = g.dir.path();
        form.fileName = name;
        path = serveform::recipePath(form);
        writeFileBytes(path, bytes);
    }

    // Lists the file and picks a dish, as the owner's clicks do.
    bool pick(int index)
    {
        if (!serveform::File1_Click(g.game, form))
            return false;
        // index counts from 0 in the listed names: in kMenu, 2 is the eel bowl.
        serveform::List1_Click(g.game, form, index);
        return true;
    }

    SimGame g;
    ServeFormState form;
    QString path;
};

// Makes a file unwritable even for the superuser, who ignores permission bits. False when the
// system offers no way to.
bool makeUnwritable(const QString& path)
{
    // Clears every write bit first; for an ordinary user that is enough, and access confirms it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return true;
    // When access still grants writing, as for the superuser, the immutable flag is tried, and it
    // counts as success only if writing is then refused.
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0 &&
           ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

void makeWritable(const QString& path)
{
    // Lifts the immutable flag, whose failure does not matter when it was never set, and gives the
    // owner read and write again.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// While it lives, no file of this process may grow beyond limit bytes, as on a full disk.
struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t limit)
    {
        // Without ignoring SIGXFSZ, a write past the limit would end the process instead of
        // failing.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        // Only the soft limit is lowered; the old pair is kept in m_old and restored by the
        // destructor.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    rlimit m_old{};
};

// Six records at indexes 0 to 5; the name at index 3 holds the century egg followed by the eel
// bowl, to check which special reaction comes first.
const QByteArray kMenu = dishBytes(kCurry, "3", "12") + dishBytes(kGrilledFish, "5", "20") +
                         dishBytes(kEelBowl, "2", "30") + dishBytes(kCenturyEgg + kEelBowl, "4", "8") +
                         dishBytes(kCenturyEgg, "9", "4") + dishBytes(kChocolateParfait, "1", "15");

} // namespace

class TestServing : public QObject
{
    Q_OBJECT

private slots:
    void servingRewritesOnlyTheCountOfItsRecord();
    void kinDishes_data();
    void kinDishes();
    void favouriteDishes_data();
    void favouriteDishes();
    void nothingToServe_data();
    void nothingToServe();
    void badFullnessIsReportedAndChangesNothing();
    void nothingSelected();
    void unusableFileFeedsNothing_data();
    void unusableFileFeedsNothing();

    void cookingAtTheMpLimits_data();
    void cookingAtTheMpLimits();
    void cookingNames_data();
    void cookingNames();
    void cookingThatCannotBeStoredCostsNothing();
    void cookingDeclined();

    void drops_data();
    void drops();

    void deadPetClosesTheWindowAndDrawsNothing();
    void startsAtTheOwnersCopyOfTheBundledRecipes();
};

void TestServing::servingRewritesOnlyTheCountOfItsRecord()
{
    Kitchen k(kMenu);
    k.g.game.rec.PetName = QStringLiteral("ミルク");
    // 40 plus the curry's fullness of 12 gives the 52 checked below.
    k.g.game.rec.MANPUKU = 40;
    QVERIFY(k.pick(0));
    QCOMPARE(k.form.List1.size(), 6);
    QCOMPARE(k.form.List1.first(), QStringLiteral("カレー"));
    QCOMPARE(k.form.Text1, QStringLiteral("3"));
    QCOMPARE(k.form.Text2, QStringLiteral("12"));
    // Six records were listed, so the next free record is 7.
    QCOMPARE(k.form.nextFreeRecord, 7);

    QVERIFY(serveform::SPEND_ITEM(k.g.game, k.form));

    QCOMPARE(k.g.game.rec.MANPUKU, 52);
    QCOMPARE(k.g.boxes.prompts(), QStringList{QStringLiteral("ミルクは12 ポイント お腹いっぱいになりました。")});
    QByteArray expected = kMenu;
    // The count field takes bytes 50 to 52 of the first record; serving rewrites it from 3 to 2,
    // space-padded, and touches no other byte.
    expected.replace(50, 3, "2  ");
    QCOMPARE(fileBytes(k.path), expected);
    QCOMPARE(k.form.Text1, QStringLiteral("2"));
}

void TestServing::kinDishes_data()
{
    QTest::addColumn<QString>("dish");
    QTest::addColumn<int>("manpuku");
    QTest::addColumn<bool>("eaten");

    // In these rows only MANPUKU 0 gets a kin dish eaten; at 1 it is already refused.
    QTest::newRow("fish refused") << QStringLiteral("焼き魚定食") << 40 << false;
    QTest::newRow("fish eaten when starving") << QStringLiteral("焼き魚定食") << 0 << true;
    QTest::newRow("cat food") << QStringLiteral("キャットフード") << 1 << false;
    QTest::newRow("dumplings sound like fish") << QStringLiteral("ぎょうざ") << 100 << false;
    QTest::newRow("catfish") << QStringLiteral("なまずの天ぷら") << 0 << true;
}

void TestServing::kinDishes()
{
    QFETCH(QString, dish);
    QFETCH(int, manpuku);
    QFETCH(bool, eaten);

    const QByteArray menu = dishBytes(toAnsi(dish), "5", "20");
    Kitchen k(menu);
    k.g.game.rec.MANPUKU = manpuku;
    QVERIFY(k.pick(0));
    QCOMPARE(serveform::SPEND_ITEM(k.g.game, k.form), eaten);

    const QStringList prompts = k.g.boxes.prompts();
    QCOMPARE(prompts.first(), kKinRefusal);
    // Eaten after refusing: two more lines follow the refusal, then a fourth prompt, and the count
    // drops from 5 to 4 while MANPUKU gains the fullness of 20.
    if (eaten) {
        QCOMPARE(prompts.size(), 4);
        QCOMPARE(prompts[1], QStringLiteral("でもまぁ、ここまで腹が減ってたら別だよね。だって、もぉ料理になっちゃってるしさ。"));
        QCOMPARE(prompts[2], QStringLiteral("逆に残すのも失礼かなってもんでさぁ。"));
        QCOMPARE(k.g.game.rec.MANPUKU, manpuku + 20);
        QCOMPARE(fileBytes(k.path), dishBytes(toAnsi(dish), "4", "20"));
    } else {
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(k.g.game.rec.MANPUKU, manpuku);
        QCOMPARE(fileBytes(k.path), menu);
    }
}

void TestServing::favouriteDishes_data()
{
    // Each row gives the index into kMenu, the reaction expected as the second prompt, HAPPY and
    // CONDITION after serving, and the MessageText line set.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<int>("happy");
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("line");

    QTest::newRow("eel") << 2 << QStringLiteral("ぼくさ、うなぎも実はだめなんだ・・・。") << 0 << 0
                         << QStringLiteral("めちゃめちゃにブルーになってます。");
    // The eel comes first even in a dish that also holds the century egg.
    QTest::newRow("century egg with eel") << 3 << QStringLiteral("ぼくさ、うなぎも実はだめなんだ・・・。") << 0 << 0
                                          << QStringLiteral("めちゃめちゃにブルーになってます。");
    QTest::newRow("century egg") << 4 << QStringLiteral("わぉう。ピータン好きなんだよね。\r\n一緒に居ると落ち着くんだ。")
                                 << 80 << 0 << QStringLiteral("少し機嫌がよくなったようです。");
    QTest::newRow("chocolate parfait") << 5 << QStringLiteral("わぉう。チョコパフェだっ！\r\nぱふぇぱふぇ～～～！！")
                                       << 50 << 1 << QStringLiteral("少し健康になったようです。");
}

void TestServing::favouriteDishes()
{
    QFETCH(int, index);
    QFETCH(QString, reaction);
    QFETCH(int, happy);
    QFETCH(int, condition);
    QFETCH(QString, line);

    Kitchen k(kMenu);
    QVERIFY(k.pick(index));
    QVERIFY(serveform::SPEND_ITEM(k.g.game, k.form));
    const QStringList prompts = k.g.boxes.prompts();
    // The serving prompt comes first, then the reaction.
    QCOMPARE(prompts.size(), 2);
    QCOMPARE(prompts[1], reaction);
    QCOMPARE(k.g.game.rec.HAPPY, happy);
    QCOMPARE(k.g.game.rec.CONDITION, condition);
    QCOMPARE(k.g.game.rec.MessageText, line);
}

void TestServing::nothingToServe_data()
{
    QTest::addColumn<QByteArray>("count");
    // Each of these counts reads as 0 or less through leadingNumber, so the plate counts as empty.
    QTest::newRow("zero") << QByteArray("0");
    QTest::newRow("blank") << QByteArray();
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("negative") << QByteArray("-5");
}

void TestServing::nothingToServe()
{
    QFETCH(QByteArray, count);
    const QByteArray menu = dishBytes(kCurry, count, "12");
    Kitchen k(menu);
    QVERIFY(k.pick(0));
    QVERIFY(!serveform::SPEND_ITEM(k.g.game, k.form));
    QCOMPARE(k.g.boxes.prompts(), QStringList{kEmptyPlate});
    // 50 is MANPUKU as SimGame starts it, left unchanged.
    QCOMPARE(k.g.game.rec.MANPUKU, 50);
    QCOMPARE(fileBytes(k.path), menu);
}

void TestServing::badFullnessIsReportedAndChangesNothing()
{
    // The first record's fullness cannot be read; the second is valid and has a count of 999.
    const QByteArray menu = dishBytes(kCurry, "999", "abc") + dishBytes(kCurry, "999", "5");
    Kitchen k(menu);
    QVERIFY(k.pick(0));
    QVERIFY(!serveform::SPEND_ITEM(k.g.game, k.form));
    // One critical box reports the failure, which is also logged as error 13 from SPEND_ITEM.
    QCOMPARE(k.g.boxes.calls().size(), 1);
    QCOMPARE(k.g.boxes.calls().first().style, int(vbCritical));
    QVERIFY(k.g.errorLog().contains(QStringLiteral("frmServe/SPEND_ITEM ErrorHandle:(13)")));
    QCOMPARE(k.g.game.rec.MANPUKU, 50);
    QCOMPARE(fileBytes(k.path), menu);

    // A count of 999 goes down like any other.
    serveform::List1_Click(k.g.game, k.form, 1);
    QVERIFY(serveform::SPEND_ITEM(k.g.game, k.form));
    // The second record starts at byte 56, so its count sits at 56 + 50 and goes from 999 to 998.
    QCOMPARE(fileBytes(k.path).mid(56 + 50, 3), QByteArray("998"));
}

void TestServing::nothingSelected()
{
    Kitchen k(kMenu);
    // Listing without selecting leaves no dish chosen.
    QVERIFY(serveform::File1_Click(k.g.game, k.form));
    QVERIFY(!serveform::SPEND_ITEM(k.g.game, k.form));
    QCOMPARE(k.g.boxes.prompts(), QStringList{QStringLiteral("なにも選択されていません。")});
}

void TestServing::unusableFileFeedsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("error");
    // The file is broken after it was listed and picked: removed, made read-only, or replaced by a
    // directory, each with the error number expected in the log.
    QTest::newRow("vanished") << "vanished" << 53;
    QTest::newRow("read-only") << "read-only" << 75;
    QTest::newRow("replaced by a folder") << "folder" << 75;
}

void TestServing::unusableFileFeedsNothing()
{
    QFETCH(QString, how);
    QFETCH(int, error);

    Kitchen k(kMenu);
    QVERIFY(k.pick(0));
    if (how == QLatin1String("vanished")) {
        QVERIFY(QFile::remove(k.path));
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QFile::remove(k.path));
        QVERIFY(QDir().mkdir(k.path));
    } else if (!makeUnwritable(k.path)) {
        QSKIP("this system cannot make a file read-only for the running user");
    }

    QVERIFY(!serveform::SPEND_ITEM(k.g.game, k.form));
    // Write access is given back before the file is read for comparison.
    if (how == QLatin1String("read-only"))
        makeWritable(k.path);
    QCOMPARE(k.g.game.rec.MANPUKU, 50);
    QVERIFY(k.g.errorLog().contains(QStringLiteral("frmServe/SPEND_ITEM ErrorHandle:(%1)").arg(error)));
    if (how == QLatin1String("read-only"))
        QCOMPARE(fileBytes(k.path), kMenu);
    else
        QVERIFY(!QFileInfo(k.path).isFile());
}

void TestServing::cookingAtTheMpLimits_data()
{
    QTest::addColumn<int>("mp");
    QTest::addColumn<int>("countDraw");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("fullness");
    QTest::addColumn<int>("mpAfter");

    // most is (mp + 1) / 5, and the cost is 5 times the second draw: at 75 MP both draws are 15,
    // costing 75 and leaving 0. The first draw sets the count and the second the fullness; draws
    // of 15, 16 and 200 give counts 1, 2 and 25.
    QTest::newRow("75: the least") << 75 << 15 << 15 << QByteArray("1") << QByteArray("5") << 0;
    // (79 + 1) \ 5 = 16: the cost can pass MP by one; the clamp after the window mends it.
    QTest::newRow("79 overspends by one") << 79 << 16 << 16 << QByteArray("2") << QByteArray("5") << -1;
    QTest::newRow("1000: the most") << 1000 << 200 << 200 << QByteArray("25") << QByteArray("66") << 0;
    // The cost follows the second draw only: 5 * 30 = 150, leaving 850 of 1000.
    QTest::newRow("1000, small draws") << 1000 << 15 << 30 << QByteArray("1") << QByteArray("10") << 850;
}

void TestServing::cookingAtTheMpLimits()
{
    QFETCH(int, mp);
    QFETCH(int, countDraw);
    QFETCH(int, draw);
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, fullness);
    QFETCH(int, mpAfter);

    Kitchen k(dishBytes(kCurry, "3", "12"));
    PetRecord& r = k.g.game.rec;
    r.MAXMP = 1000;
    r.MP = mp;
    // Form_Load takes two draws of its own, from 1 to 80 and from 1 to 180; they are queued first
    // so the cooking draws come after them.
    k.g.random.expect(1, 80, 2);
    k.g.random.expect(1, 180, 2);
    QVERIFY(serveform::Form_Load(k.g.game, k.form));
    // With MP of at least 75 the cook button is enabled.
    QVERIFY(k.form.Command5Enabled);
    const int most = (mp + 1) / 5;
    // Both cooking draws range from 15 to most; for 1000 MP, most is (1000 + 1) / 5 = 200.
    k.g.random.expect(15, most, countDraw);
    k.g.random.expect(15, most, draw);
    k.g.boxes.pushButton(vbYes);
    // The blanks around the answer are trimmed before the name is stored.
    k.g.boxes.pushInput(QStringLiteral("  オムライス  "));

    QVERIFY(serveform::RYOURI(k.g.game, k.form));

    QCOMPARE(r.MP, mpAfter);
    QCOMPARE(fileBytes(k.path), dishBytes(kCurry, "3", "12") + dishBytes(toAnsi(QStringLiteral("オムライス")), count, fullness));
    const QList<FakeMessageBoxes::Call>& calls = k.g.boxes.calls();
    // Five boxes in order: the confirmation, the name input, the cooked count, the fullness and
    // the MP spent.
    QCOMPARE(calls.size(), 5);
    QCOMPARE(calls[0].prompt, QStringLiteral("献立.rcpに新しくお料理を追加します\r\nMPを消費しますが お料理しますか？"));
    QCOMPARE(calls[0].style, int(vbYesNo));
    QCOMPARE(calls[1].prompt, QStringLiteral("何を料理しますか？"));
    QCOMPARE(calls[1].title, QStringLiteral("お料理ウインドウ"));
    // The name is shown as its stored 50-byte field: five double-byte characters take 10 bytes,
    // leaving 40 spaces; count and fullness are padded to 3.
    QCOMPARE(calls[2].prompt, QStringLiteral("オムライス") + QString(40, QLatin1Char(' ')) + QStringLiteral("を\r\n") +
                                  QString::fromLatin1(count.leftJustified(3, ' ')) + QStringLiteral("個 料理しました。"));
    QCOMPARE(calls[3].prompt, QStringLiteral("満腹度は") + QString::fromLatin1(fullness.leftJustified(3, ' ')) +
                                  QStringLiteral("です。"));
    QCOMPARE(calls[4].prompt, QStringLiteral("ＭＰを%1消費しました。").arg(5 * draw));
}

void TestServing::cookingNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cooked");
    QTest::addColumn<QString>("message");

    // 25 double-byte characters fill the 50-byte field exactly; 26 are refused with a message
    // instead of being cut.
    QTest::newRow("25 double-byte characters") << QString(25, QChar(0x8868)) << true << QString();
    QTest::newRow("26 are too long") << QString(26, QChar(0x8868)) << false
                                     << QStringLiteral("料理名が長すぎます。\r\n料理人なら美しく、簡潔にまとめてください！ プンスカ！");
    // Blanks only and a cancelled input both end cooking without any message.
    QTest::newRow("blanks only") << QStringLiteral("   ") << false << QString();
    QTest::newRow("cancelled") << QString() << false << QString();
}

void TestServing::cookingNames()
{
    QFETCH(QString, answer);
    QFETCH(bool, cooked);
    QFETCH(QString, message);

    // Cooking into an empty file writes record 1.
    Kitchen k{QByteArray()};
    k.g.game.rec.MP = 75;
    // Draws are queued only when cooking goes ahead; remaining() of 0 then shows that every queued
    // draw was used.
    if (cooked) {
        k.g.random.expect(15, 15, 15);
        k.g.random.expect(15, 15, 15);
    }
    k.g.boxes.pushButton(vbYes);
    k.g.boxes.pushInput(answer);
    QCOMPARE(serveform::RYOURI(k.g.game, k.form), cooked);
    QCOMPARE(k.g.random.remaining(), 0);
    // At 75 MP two draws of 15 cost exactly 75.
    QCOMPARE(k.g.game.rec.MP, cooked ? 0 : 75);
    QCOMPARE(fileBytes(k.path), cooked ? dishBytes(toAnsi(answer), "1", "5") : QByteArray());
    if (!message.isEmpty())
        QCOMPARE(k.g.boxes.prompts().last(), message);
    // A silent decline leaves a single recorded prompt.
    if (!cooked && message.isEmpty())
        QCOMPARE(k.g.boxes.prompts().size(), 1);
}

void TestServing::cookingThatCannotBeStoredCostsNothing()
{
    const QByteArray menu = dishBytes(kCurry, "3", "12");
    Kitchen k(menu);
    k.g.game.rec.MP = 75;
    k.g.random.expect(15, 15, 15);
    k.g.random.expect(15, 15, 15);
    k.g.boxes.pushButton(vbYes);
    k.g.boxes.pushInput(QStringLiteral("オムライス"));
    {
        // The limit is the file's current size, so the new record cannot be appended.
        FileSizeLimit full(menu.size());
        QVERIFY(!serveform::RYOURI(k.g.game, k.form));
    }
    // MP is untouched because the record could not be stored.
    QCOMPARE(k.g.game.rec.MP, 75);
    // The full disk keeps the error log from growing too; the owner is told all the same.
    QCOMPARE(k.g.boxes.calls().size(), 3);
    QCOMPARE(k.g.boxes.calls().last().style, int(vbCritical));
    // After the confirmation and the name input, the third box is critical and shows error 61.
    QVERIFY(k.g.boxes.calls().last().prompt.contains(QStringLiteral("ｴﾗｰ番号 : 61")));
    QCOMPARE(fileBytes(k.path), menu);
}

void TestServing::cookingDeclined()
{
    Kitchen k(kMenu);
    k.g.game.rec.MP = 500;
    // Answering No ends cooking after the first box.
    k.g.boxes.pushButton(vbNo);
    QVERIFY(!serveform::RYOURI(k.g.game, k.form));
    QCOMPARE(k.g.boxes.calls().size(), 1);
    QCOMPARE(k.g.game.rec.MP, 500);
    QCOMPARE(fileBytes(k.path), kMenu);

    // Below 75 MP the button is off, and the rule itself refuses too.
    k.g.game.rec.MP = 74;
    // Form_Load still takes its two draws at 74 MP.
    k.g.random.expect(1, 80, 2);
    k.g.random.expect(1, 180, 2);
    QVERIFY(serveform::Form_Load(k.g.game, k.form));
    QVERIFY(!k.form.Command5Enabled);
    QVERIFY(!serveform::RYOURI(k.g.game, k.form));
    // No new box appears: RYOURI refuses before asking anything.
    QCOMPARE(k.g.boxes.calls().size(), 1);
}

void TestServing::drops_data()
{
    QTest::addColumn<bool>("hasFileList");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opened");

    // A single .rcp file opens; two files, data without a file list, a directory and any extension
    // other than lowercase rcp are refused, the last with a message quoting the dropped extension.
    QTest::newRow("one recipe file") << true << QStringList{"dropped.rcp"} << QString() << true;
    QTest::newRow("two files") << true << QStringList{"dropped.rcp", "other.rcp"}
                               << QStringLiteral("そんないっぺんにいっぱいファイル持ってこないでよ！！") << false;
    QTest::newRow("not a file list") << false << QStringList{}
                                     << QStringLiteral("うん？ フォルダじゃなくってファイルもってきてちょ。") << false;
    // A directory named like a recipe file is refused without any message.
    QTest::newRow("a folder") << true << QStringList{"folder.rcp"} << QString() << false;
    QTest::newRow("capital extension") << true << QStringList{"LOUD.RCP"}
                                       << QStringLiteral("ドロップされたファイルの拡張子は『RCP』で、指定されている『rcp』とは異なります。")
                                       << false;
    QTest::newRow("no extension") << true << QStringList{"plain"}
                                  << QStringLiteral("ドロップされたファイルの拡張子は『』で、指定されている『rcp』とは異なります。")
                                  << false;
}

void TestServing::drops()
{
    QFETCH(bool, hasFileList);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    QFETCH(bool, opened);

    Kitchen k(kMenu);
    QDir here(k.g.dir.path());
    // mkpath creates drops and drops/folder.rcp, so the folder row finds a directory there.
    QVERIFY(here.mkpath(QStringLiteral("drops/folder.rcp")));
    DroppedData drop;
    drop.hasFileList = hasFileList;
    for (const QString& name : names) {
        const QString path = here.filePath(QStringLiteral("drops/") + name);
        // Every name except the folder gets a one-record file holding the century egg.
        if (!name.startsWith(QLatin1String("folder")))
            QVERIFY(writeFileBytes(path, dishBytes(kCenturyEgg, "1", "1")));
        drop.paths << path;
    }

    QCOMPARE(serveform::File1_OLEDragDrop(k.g.game, k.form, drop), opened);
    QCOMPARE(k.g.boxes.prompts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The listing pattern stays *.rcp whatever is dropped.
    QCOMPARE(k.form.pattern, QStringLiteral("*.rcp"));
    if (opened) {
        // An accepted drop switches the form to the file's folder and name, lists its one dish and
        // shows Frame3.
        QCOMPARE(k.form.folder, here.filePath(QStringLiteral("drops")));
        QCOMPARE(k.form.fileName, names.first());
        QCOMPARE(k.form.List1, QStringList{QStringLiteral("ピータン")});
        QVERIFY(k.form.Frame3Visible);
    } else {
        // A refused drop keeps the file name that Kitchen set.
        QCOMPARE(k.form.fileName, QStringLiteral("献立.rcp"));
        QVERIFY(!k.form.Frame3Visible);
    }
}

void TestServing::deadPetClosesTheWindowAndDrawsNothing()
{
    Kitchen k(kMenu);
    // With HP at 0, Form_Load fails before any draw or box.
    k.g.game.rec.HP = 0;
    QVERIFY(!serveform::Form_Load(k.g.game, k.form));
    QCOMPARE(k.g.random.draws().size(), 0);
    QCOMPARE(k.g.boxes.calls().size(), 0);
}

void TestServing::startsAtTheOwnersCopyOfTheBundledRecipes()
{
    SimGame g;
    QTemporaryDir data;
    // The bundled recipes sit under recipes in the data directory, and the source file is made
    // read-only.
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("recipes"))));
    const QByteArray sweets = dishBytes(kChocolateParfait, "5", "15");
    QVERIFY(writeFileBytes(data.filePath(QStringLiteral("recipes/甘味.rcp")), sweets));
    QFile::setPermissions(data.filePath(QStringLiteral("recipes/甘味.rcp")), QFileDevice::ReadOwner);
    g.game.setDataDir(data.path());

    // The first time: a writable copy in the application directory.
    const QString own = g.game.appFile(QStringLiteral("recipes"));
    // The first call copies the bundled files into the recipes folder under appFile and returns
    // that folder.
    QCOMPARE(startingRecipeFolder(g.game), own);
    QCOMPARE(fileBytes(own + QStringLiteral("/甘味.rcp")), sweets);
    // The copy is writable even though its source is read-only.
    QVERIFY(QFileInfo(own + QStringLiteral("/甘味.rcp")).isWritable());

    // Then the folder last used, as long as it is there.
    const QString elsewhere = g.game.appFile(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // A remembered folder is used while it exists; once it is removed, the owner's copy is used
    // again.
    rememberRecipeFolder(g.game, elsewhere);
    QCOMPARE(startingRecipeFolder(g.game), elsewhere);
    QVERIFY(QDir(elsewhere).removeRecursively());
    QCOMPARE(startingRecipeFolder(g.game), own);
}

// Runs without a GUI application object; the moc include supplies the generated code for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestServing)
#include "tst_serving.moc"
