// The friend browser's rules: loading a friend, comparing, taking words, drops, the way to battle.
#include "friend_fixtures.h"
#include "pet_fixture.h"
#include "test_game.h"

#include "friends/friend_browser.h"
#include "lang/word_file.h"

#include <QRandomGenerator>
#include <QTest>

using namespace rivod;

namespace {

// The own pet ミルク of たろう, and a folder where friends' files lie.
struct Browser
{
    Browser()
    {
        pets::fighter(g.game->rec);
        QDir(g.dir.path()).mkdir(QStringLiteral("friends"));
        friends = g.file(QStringLiteral("friends"));
        form.folder = friends;
        friendform::Form_Load(*g.game, form);
    }

    QString ownWordFile() const { return g.file(QStringLiteral("ミルク.dat")); }

    // Writes a clone file and loads it as a click on it does.
    void load(const QStringList& lines, const QString& name = QStringLiteral("じろう.mpo"))
    {
        // windowLines turns the lines into the bytes a Windows copy of the game writes. Those
        // bytes go straight into the friends folder, so each load reads a real file on disk.
        writeFileBytes(friends + QLatin1Char('/') + name, windowsLines(lines));
        // File1_Click acts on the file named by form.fileName inside form.folder, so the name is
        // set before the click. Loading a second name replaces whatever friend was shown.
        form.fileName = name;
        friendform::File1_Click(*g.game, form);
    }

    TestGame g;
    QString friends;
    FriendFormState form;
};

// Builds count distinct 誉め言葉 records named ことば0, ことば1 and so on. Each record is 60 bytes, so
// ownWords(995) is 59,700 bytes and ownWords(7) shares its first three words with ownWords(3).
QByteArray ownWords(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += wordRecord(QStringLiteral("誉め言葉"), QStringLiteral("ことば%1").arg(i));
    return bytes;
}

// Only lines that start with the key followed by '=' are rewritten. Because of the '=', a key that
// is a prefix of another key is not touched, and a key absent from the lines leaves them as they
// were.
QStringList withKey(QStringList lines, const QString& key, const QString& value)
{
    for (QString& line : lines)
        if (line.startsWith(key + QLatin1Char('=')))
            line = key + QLatin1Char('=') + value;
    return lines;
}

} // namespace

class TestFriendBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the own type, the friend's type and the text nigateText must return for their
    // compatibility. The rows cover equal types, opposites, neighbours, types three apart, なし on
    // either side, and an unrecognised own type.
    void compatibility_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("text");
        QTest::newRow("same") << "オタク" << "オタク" << "もはや同類さ。";
        QTest::newRow("opposite") << "オタク" << "わいるど" << "もはや天敵";
        QTest::newRow("round the ring") << "オタク" << "なまけものぉ" << "なんとなく、気が合うんだよね。";
        QTest::newRow("three apart") << "スケベ" << "あまえん坊" << "こいつ苦手なのだ…。";
        QTest::newRow("own none") << "なし" << "オタク" << "ふつうだよ。";
        QTest::newRow("friend none") << "わいるど" << "なし" << "ふつうだよ。";
        QTest::newRow("unknown counts as オタク") << "???" << "スケベ" << "なんとなく、気が合うんだよね。";
    }
    void compatibility()
    {
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(QString, text);
        QCOMPARE(friendform::nigateText(friendform::compatibilityOf(own, other)), text);
    }

    // The pet knows ことば0 to ことば2 and ポコ.dat holds ことば0 to ことば6. lastrecnum counts all 7 of the
    // friend's records, and the 4 words the pet lacks keep Command2 enabled.
    void friendLoadedFromItsFiles()
    {
        Browser b;
        writeFileBytes(b.ownWordFile(), ownWords(3));
        writeFileBytes(b.friends + QStringLiteral("/ポコ.dat"), ownWords(7));
        b.load(cloneLines());
        QVERIFY(b.form.friendLoaded);
        QCOMPARE(b.form.fields["petname"], QStringLiteral("ポコ"));
        QCOMPARE(b.form.fields["hp"], QStringLiteral("80"));
        QCOMPARE(b.form.fields["lastrecnum"], QStringLiteral("7コ"));
        QCOMPARE(b.form.fields["intel"], QStringLiteral("26"));
        QCOMPARE(b.form.fields["totalday"], QStringLiteral("12日"));
        QCOMPARE(b.form.fields["ver"], QStringLiteral("1.0"));
        QCOMPARE(b.form.fields["uname"], QStringLiteral("じろう"));
        QCOMPARE(b.form.fields["mail"], QStringLiteral("jiro@example.jp"));
        QCOMPARE(b.form.friendKindCode, QStringLiteral("Mok"));
        QCOMPARE(b.form.fldNigate, QStringLiteral("もはや天敵"));
        QVERIFY(b.form.KAO_pic_FVisible);
        QVERIFY(b.form.battleStartEnabled);
        QVERIFY(b.form.Command2Enabled);
        // A well-formed clone loads without raising any message box.
        QCOMPARE(b.g.boxes.calls().size(), 0);
    }

    // Browsing never leaves a file behind in the friend's folder, not even a missing word file.
    void browsingWritesNothing()
    {
        // First a good clone is loaded, then a file with no PETPROFILE section. The folder
        // afterwards holds only the two .mpo files written here, so neither load created a word
        // file. After the failed load Command2 stays disabled.
        Browser b;
        b.load(cloneLines());
        b.load({"[PROFILE]", "Name=誰か"}, QStringLiteral("Error.mpo"));
        QCOMPARE(folderFiles(b.friends), (QStringList{"Error.mpo", "じろう.mpo"}));
        QVERIFY(!b.form.Command2Enabled);
    }

    void notAPetFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no PETPROFILE") << windowsLines({"[PROFILE]", "Name=じろう"});
        QTest::newRow("empty") << QByteArray();
        // 4096 bytes come from a generator seeded with 11, so the same noise is produced on every
        // run.
        QByteArray noise(4096, '\0');
        QRandomGenerator rng(11);
        for (char& c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("random bytes") << noise;
    }
    void notAPetFile()
    {
        QFETCH(QByteArray, bytes);
        Browser b;
        writeFileBytes(b.friends + QStringLiteral("/x.mpo"), bytes);
        b.form.fileName = QStringLiteral("x.mpo");
        friendform::File1_Click(*b.g.game, b.form);
        // All three inputs give the same three messages, and the first box uses the exclamation
        // style.
        QCOMPARE(b.g.boxes.prompts(), (QStringList{"ごめんなさい。そのファイルはたぶんペットのファイルじゃないです。",
                                                    "昔、飼っていたペット。もしくは友達から送ってもらったペットを選択してください。",
                                                    "間違って変なファイルを読み込まないように・・・・・・。"}));
        QCOMPARE(b.g.boxes.calls().first().style, int(vbExclamation));
        QVERIFY(!b.form.battleStartEnabled);
        // The petname field keeps its placeholder, which shows the failed file filled in nothing.
        QCOMPARE(b.form.fields["petname"], QStringLiteral("name"));
    }

    void newerModelIsNoticed()
    {
        Browser b;
        // MODEL ぴこにゃん with VER 2 makes the friend newer than the own pet. That triggers three
        // messages and shows 2.0 in the version field.
        b.load(withKey(withKey(cloneLines(), "MODEL", "ぴこにゃん"), "VER", "2"));
        QCOMPARE(b.g.boxes.prompts(), (QStringList{"相手はミルクより新型のrivodです。", "たろう 聞いた？ 新型が出てるらしいにょ。",
                                                    "わしもバージョンアップしたいさ～。"}));
        QCOMPARE(b.form.fields["ver"], QStringLiteral("2.0"));
        // Clearing the boxes makes the next load's call count start from zero.
        b.g.boxes.clear();
        // Version 10 is shown as 1.0 and is never newer.
        b.load(withKey(withKey(cloneLines(), "MODEL", "ぴこにゃん"), "VER", "10"));
        QCOMPARE(b.g.boxes.calls().size(), 0);
        QCOMPARE(b.form.fields["ver"], QStringLiteral("1.0"));
    }

    // Words the pet lacks are appended exactly as the friend's file stores them.
    void wordsCopiedByteForByte()
    {
        Browser b;
        const QByteArray own = wordRecord(QStringLiteral("悪口"), QStringLiteral("ばか")) +
                               wordRecord(QStringLiteral("誉め言葉"), QStringLiteral("えらい"));
        writeFileBytes(b.ownWordFile(), own);
        // Known under another meaning; an empty meaning; an empty word; a meaning padded with
        // NULs and a word that is not CP932; the same new word twice.
        const QByteArray known = wordRecord(QStringLiteral("流行言葉"), QStringLiteral("ばか"));
        const QByteArray noMeaning = wordRecord(QByteArray(), cp932(QStringLiteral("ひみつ")));
        const QByteArray noWord = wordRecord(cp932(QStringLiteral("悪口")), QByteArray());
        const QByteArray odd = QByteArray("\x88\xab\x8c\xfb\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20) +
                               QByteArray("\xff\xfe\x81\x40z").leftJustified(40, ' ');
        const QByteArray fresh = wordRecord(QStringLiteral("キメ台詞"), QStringLiteral("にゃ"));
        writeFileBytes(b.friends + QStringLiteral("/ポコ.dat"), known + noMeaning + noWord + odd + fresh + fresh);
        b.load(cloneLines());
        friendform::Command2_Click(*b.g.game, b.form);
        // The six friend records give 3 new words. The known ばか is skipped whatever its meaning,
        // and the records with an empty meaning or an empty word are skipped. odd is kept byte for
        // byte with its NUL padding and non-CP932 bytes. fresh is appended twice, because repeats
        // inside the friend's file are not merged.
        QCOMPARE(fileBytes(b.ownWordFile()), own + odd + fresh + fresh);
        QCOMPARE(b.g.boxes.prompts().last(), QStringLiteral("ミルクが知らない言葉を ポコから3コ 教えて貰ったようだ。"));

        // Again: every word is known now.
        b.g.boxes.clear();
        friendform::Command2_Click(*b.g.game, b.form);
        QCOMPARE(b.g.boxes.prompts(), QStringList{"ミルクは、ポコから教えて貰うことは特にないようだ。"});
        // The friend's file still holds its six 60-byte records, so taking words only reads it.
        QCOMPARE(fileBytes(b.friends + QStringLiteral("/ポコ.dat")).size(), 6 * 60);
    }

    void copyStopsAtAThousandWords()
    {
        Browser b;
        // The pet has 995 words and the friend offers 10 new ones. Only 5 fit under the
        // 1000-record cap, so the file ends at 1000 × 60 = 60,000 bytes and the message reports
        // 5コ.
        writeFileBytes(b.ownWordFile(), ownWords(995));
        QByteArray theirs;
        for (int i = 0; i < 10; ++i)
            theirs += wordRecord(QStringLiteral("悪口"), QStringLiteral("あたらしい%1").arg(i));
        writeFileBytes(b.friends + QStringLiteral("/ポコ.dat"), theirs);
        b.load(cloneLines());
        friendform::Command2_Click(*b.g.game, b.form);
        QCOMPARE(fileBytes(b.ownWordFile()).size(), 1000 * 60);
        QCOMPARE(b.g.boxes.prompts().last(), QStringLiteral("ミルクが知らない言葉を ポコから5コ 教えて貰ったようだ。"));
        // A full vocabulary keeps the chat button off.
        b.load(cloneLines());
        QVERIFY(!b.form.Command2Enabled);
    }

    void missingOrUnsafeWordFile_data()
    {
        QTest::addColumn<QString>("petName");
        QTest::newRow("missing") << "ポコ";
        QTest::newRow("path in the name") << "../ミルク";
    }
    void missingOrUnsafeWordFile()
    {
        QFETCH(QString, petName);
        Browser b;
        writeFileBytes(b.ownWordFile(), ownWords(2));
        // Even with a word file where the unsafe name points, the name gives no word file.
        writeFileBytes(b.g.file(QStringLiteral("ミルク.dat")), ownWords(2));
        // A missing word file and a PetName containing a separator both leave lastrecnum at 0コ.
        b.load(withKey(cloneLines(), "PetName", petName));
        QCOMPARE(b.form.fields["lastrecnum"], QStringLiteral("0コ"));
        b.form.Command2Enabled = true; // as if clicked anyway
        // Command2_Click checks for the word file itself. Forcing the button on therefore only
        // produces the not-found message.
        friendform::Command2_Click(*b.g.game, b.form);
        QCOMPARE(b.g.boxes.prompts().last(), QStringLiteral("友達のファイルがおいてあるフォルダと同じ場所に『") + petName +
                                                 QStringLiteral(".dat』 という言語ﾌｧｲﾙが見当たらないヨ。"));
        // The pet's own file keeps its two records.
        QCOMPARE(fileBytes(b.ownWordFile()).size(), 2 * 60);
    }

    void willInherited()
    {
        Browser b;
        writeFileBytes(b.ownWordFile(), ownWords(1));
        // The name matches the *遺言*.dat pattern that will mode lists.
        const QString will = QStringLiteral("タマの遺言05月12日没.dat");
        const QByteArray words = wordRecord(QStringLiteral("慰めの言葉"), QStringLiteral("げんきだして"));
        writeFileBytes(b.friends + QLatin1Char('/') + will, words);
        // btnYuigon toggles will mode. The first click switches the pattern and caption to reading
        // wills, and a second click later restores *.mpo and the original caption.
        friendform::btnYuigon_Click(*b.g.game, b.form);
        QCOMPARE(b.form.pattern, QStringLiteral("*遺言*.dat"));
        QCOMPARE(b.form.btnYuigonCaption, QStringLiteral("友達ペット"));
        b.form.fileName = will;

        // The queued vbNo answers the question asked before reading. The will is therefore not
        // read and the own file stays at one record.
        b.g.boxes.pushButton(vbNo);
        friendform::File1_Click(*b.g.game, b.form);
        QCOMPARE(fileBytes(b.ownWordFile()).size(), 60);

        b.g.boxes.clear();
        // Without a queued No the will is read, and its one unknown word is appended after the
        // pet's own record.
        friendform::File1_Click(*b.g.game, b.form);
        QCOMPARE(b.g.boxes.prompts(), (QStringList{"選択した遺言を読みますか？", "ミルクは、遺言を 1コ 伝承した。"}));
        QCOMPARE(fileBytes(b.ownWordFile()), ownWords(1) + words);
        b.g.boxes.clear();
        // A third read finds nothing new, and the will file itself is left exactly as written.
        friendform::File1_Click(*b.g.game, b.form);
        QCOMPARE(b.g.boxes.prompts().last(), QStringLiteral("ミルクは、遺言から学ぶことは特になかった。"));
        QCOMPARE(fileBytes(b.friends + QLatin1Char('/') + will), words);

        friendform::btnYuigon_Click(*b.g.game, b.form);
        QCOMPARE(b.form.pattern, QStringLiteral("*.mpo"));
        QCOMPARE(b.form.btnYuigonCaption, QStringLiteral("遺言の伝承"));
    }

    // A will of 50 MB whose words the pet all knows is read to its end, once, and changes nothing.
    void hugeWill()
    {
        Browser b;
        const QByteArray known = wordRecord(QStringLiteral("悪口"), QStringLiteral("ばか"));
        writeFileBytes(b.ownWordFile(), known);
        const QString will = b.friends + QStringLiteral("/大きな遺言.dat");
        {
            QFile f(will);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 17476 × 60 = 1,048,560 bytes per block. Fifty blocks make 874,800 copies of a word
            // the pet already knows.
            const QByteArray block = known.repeated(17476); // about 1 MB
            for (int i = 0; i < 50; ++i)
                f.write(block);
        }
        // Setting the pattern directly puts the form in will mode without going through btnYuigon.
        b.form.pattern = QStringLiteral("*遺言*.dat");
        b.form.fileName = QStringLiteral("大きな遺言.dat");
        friendform::File1_Click(*b.g.game, b.form);
        QCOMPARE(b.g.boxes.prompts().last(), QStringLiteral("ミルクは、遺言から学ぶことは特になかった。"));
        QCOMPARE(fileBytes(b.ownWordFile()), known);
    }

    void drops_data()
    {
        QTest::addColumn<bool>("hasFileList");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        // The rows cover more than one file at once, a drop with no file list, an extension other
        // than mpo (including none), and a folder, which is refused without a message.
        QTest::newRow("batch") << true << QStringList{"a.mpo", "b.mpo", "c.mpo"}
                               << "そんないっぺんにいっぱいファイル持ってこないでよ！！";
        QTest::newRow("not files") << false << QStringList{} << "うん？ フォルダじゃなくってファイルもってきてちょ。";
        QTest::newRow("txt") << true << QStringList{"memo.txt"}
                             << "ドロップされたファイルの拡張子は『txt』で、指定されている『mpo』とは異なります。";
        QTest::newRow("no extension") << true << QStringList{"memo"}
                                      << "ドロップされたファイルの拡張子は『』で、指定されている『mpo』とは異なります。";
        QTest::newRow("folder") << true << QStringList{"sub"} << "";
    }
    void drops()
    {
        QFETCH(bool, hasFileList);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        Browser b;
        // The sub folder is created so that the folder row drops a directory that really exists.
        QDir(b.friends).mkdir(QStringLiteral("sub"));
        QStringList paths;
        for (const QString& name : names)
            paths << b.friends + QLatin1Char('/') + name;
        // Every row here is refused, so the handler returns false.
        QVERIFY(!friendform::File1_OLEDragDrop(*b.g.game, b.form, {hasFileList, paths}));
        QCOMPARE(b.g.boxes.prompts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void droppedCloneLoads()
    {
        Browser b;
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(QStringLiteral("じろう.mpo"));
        writeFileBytes(path, windowsLines(cloneLines()));
        // An accepted drop returns true. It moves the form's folder to the directory the clone
        // lies in and loads it, keeping the *.mpo pattern.
        QVERIFY(friendform::File1_OLEDragDrop(*b.g.game, b.form, {true, {path}}));
        QCOMPARE(b.form.folder, elsewhere.path());
        QCOMPARE(b.form.fields["petname"], QStringLiteral("ポコ"));
        QCOMPARE(b.form.pattern, QStringLiteral("*.mpo"));
    }

    void battleAsked_data()
    {
        QTest::addColumn<int>("ownMaxHp");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<bool>("fights");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("title");
        const QStringList strong = {"…うにゃ、負け戦は好きじゃないサ。",
                                    "ミルクのＨＰが０になるとミルクは死んでしまいます。それでも戦いますか？",
                                    "だけど、負ける…って勝手に割り切って諦めるのは、もっと好きじゃないにょ…。"};
        const QStringList weak = {"…うにゃ、弱いものイジメは好きじゃないんだよ。",
                                  "だけどまっ、胸を貸してやるつもりで…。いっちょ、けちょんけちょんにしてやるか…。"};
        // The clone's MAXHP is 100. The warnings appear only beyond a factor of two: 40 × 2 = 80 <
        // 100 and 250 > 2 × 100 both warn. Neither 50 × 2 = 100 nor 200 = 2 × 100 does.
        QTest::newRow("stronger, yes") << 40 << int(vbYes) << strong << true << "負けず嫌いかただの馬鹿" << 20;
        QTest::newRow("stronger, no") << 40 << int(vbNo) << strong.mid(0, 2) << false << "ふつう" << -1;
        QTest::newRow("weaker, yes") << 250 << int(vbYes) << weak << true << "大岩ゴンタ" << 23;
        QTest::newRow("weaker, no") << 250 << int(vbNo) << weak << false << "ふつう" << -1;
        QTest::newRow("even") << 50 << int(vbYes) << QStringList{} << true << "ふつう" << -1;
        QTest::newRow("exactly twice") << 200 << int(vbYes) << QStringList{} << true << "ふつう" << -1;
    }
    void battleAsked()
    {
        QFETCH(int, ownMaxHp);
        QFETCH(int, answer);
        QFETCH(QStringList, prompts);
        QFETCH(bool, fights);
        QFETCH(QString, type);
        QFETCH(int, title);
        Browser b;
        b.g.game->rec.Type = QStringLiteral("ふつう");
        b.g.game->rec.MAXHP = ownMaxHp;
        b.load(cloneLines());
        b.g.boxes.clear();
        // Rows that warn queue vbOK for the first message and the row's answer for the question.
        // On the stronger path, a No ends it before the third message.
        if (!prompts.isEmpty()) {
            b.g.boxes.pushButton(vbOK);
            b.g.boxes.pushButton(answer);
        }
        friendform::battleStart_Click(*b.g.game, b.form);
        QCOMPARE(b.g.boxes.prompts(), prompts);
        // The window port logs the battle window's opening with the friend's name, which shows
        // whether a fight began.
        QCOMPARE(b.g.windows.log().contains(QStringLiteral("frmBattle ポコ")), fights);
        QCOMPARE(b.g.game->rec.Type, type);
        // All 26 titles stay 0 except the index the row names; -1 means none is set.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(qint32(b.g.game->rec.Titles[i]), i == title ? 1 : 0);
    }

    // A pet that died in battle waits for its funeral: it neither fights nor learns again.
    void deadPetNeitherFightsNorTalks()
    {
        Browser b;
        writeFileBytes(b.ownWordFile(), ownWords(1));
        writeFileBytes(b.friends + QStringLiteral("/ポコ.dat"), wordRecord(QStringLiteral("悪口"), QStringLiteral("あほ")));
        // HP is set to 0 before the load, so the form is built for a dead pet.
        b.g.game->rec.HP = 0;
        b.load(cloneLines());
        QVERIFY(!b.form.battleStartEnabled);
        QVERIFY(!b.form.Command2Enabled);
        // The handlers are called directly despite the disabled buttons, and still neither opens a
        // battle nor copies ポコ's word.
        friendform::battleStart_Click(*b.g.game, b.form);
        friendform::Command2_Click(*b.g.game, b.form);
        QVERIFY(!b.g.windows.log().join(' ').contains(QStringLiteral("frmBattle")));
        QCOMPARE(fileBytes(b.ownWordFile()).size(), 60);
    }
};

QTEST_GUILESS_MAIN(TestFriendBrowser)
#include "tst_friend_browser.moc"
