// The pet's speech: one word drawn from its vocabulary, chosen lines for its state.
#include "pet_fixture.h"
#include "test_game.h"
#include "word_bytes.h"

#include "lang/speech.h"
#include "lang/word_file.h"

#include <QTest>

using namespace rivod;
using namespace rivod::wordbytes;

namespace {

using Draws = QList<QPair<QPair<int, int>, int>>;

// A named pet with a previous line and image 5 already set, so a case where the pet says nothing
// shows both unchanged.
struct Speaker
{
    Speaker()
    {
        PetRecord& r = t.game->rec;
        pets::named(r);
        r.MessageText = QStringLiteral("前の台詞");
        r.ImageNo = 5;
        path = petWordFilePath(*t.game);
    }
    TestGame t;
    QString path;
};

// One expected draw: the range asked for and the value the fake random port returns.
QPair<QPair<int, int>, int> d(int lo, int hi, int value)
{
    return { { lo, hi }, value };
}

} // namespace

// Lets a list of draws be a column of QTest data.
Q_DECLARE_METATYPE(Draws)

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void silentPetWithoutWords()
    {
        Speaker s;
        QVERIFY(mdlEvent::Event_PetsSpeak(*s.t.game));
        QCOMPARE(s.t.game->rec.MessageText, QStringLiteral("ミルクはまだ言葉を覚えていない…。"));
        // With no word file, no number is drawn at all.
        QCOMPARE(s.t.random.draws().size(), 0);
    }

    // The second of three words is drawn; what the pet says with it in each state.
    void speaks_data()
    {
        // Condition, MANPUKU and HAPPY together choose the state, and the image shows which one
        // was chosen: 7 fit, 16 hungry, 9 happy, 0 bored, 1 unhappy, 10 sick, 19 dying, and the
        // untouched 5 when tired.
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("manpuku");
        QTest::addColumn<int>("happy");
        QTest::addColumn<QByteArray>("drawn"); // record 2
        QTest::addColumn<Draws>("draws"); // after RandomBetween(1, 3) = 2
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("text");

        const QByteArray catchword = record("流行言葉", "ちょべりば");
        const QByteArray insult = record("悪口", "ばか");
        const QByteArray hated = record("たろうの嫌いな人", "じろう");
        const QByteArray praise = record("誉め言葉", "天才");
        const QByteArray other = record("しゅみ", "つり");
        const QByteArray curse = record("呪いの言葉", "のろう");
        const QByteArray comfort = record("慰めの言葉", "げんきだして");

        // Rows sit on both sides of the edges, all at condition 2 and MANPUKU 60: HAPPY 98 is
        // bored and 99 happy; HAPPY 35 is unhappy and 36 bored.
        QTest::newRow("fit: catchword") << 7 << 80 << 50 << catchword << Draws {} << 7 << "ちょべりば";
        QTest::newRow("fit: other") << 9 << 80 << 50 << other << Draws {} << 7
                                    << "ディスクトップスイマー登場！ いくにょ！！ ";
        QTest::newRow("hungry: insult") << 3 << 40 << 50 << insult << Draws {} << 16 << "たろうのばか";
        QTest::newRow("hungry: hated one") << -1 << 10 << 50 << hated << Draws {} << 16 << "じろう 助けて…。";
        QTest::newRow("hungry: curse")
            << 0 << 0 << 50 << curse << Draws {} << 16 << "おなかすいた・・・。のろう";
        // Only lines that use no special word draw a second time. Each row lists that draw's range
        // and value, such as 0 to 3 when hungry and 0 to 11 when bored.
        QTest::newRow("hungry: other, draw 0") << 6 << 40 << 50 << other << Draws { d(0, 3, 0) } << 16
                                               << "わしゃ腹減ったよ・・・。たろう左衛門どの。";
        QTest::newRow("hungry: other, draw 3")
            << 6 << 40 << 50 << other << Draws { d(0, 3, 3) } << 16 << "ねぇ、なんか盛ってよ…。";
        QTest::newRow("happy: praise, draw 1")
            << 2 << 41 << 99 << praise << Draws { d(0, 2, 1) } << 9 << "イヨッ 『天才』";
        QTest::newRow("happy: praise, draw 0") << 2 << 41 << 100 << praise << Draws { d(0, 2, 0) } << 9
                                               << "もぉなんて言うか  たろうは、飼い主として『天才』";
        QTest::newRow("happy: other")
            << 2 << 60 << 99 << other << Draws {} << 9 << "知ってた？  ミルクは今、幸せ絶好調なんだよっ。";
        QTest::newRow("bored: catchword") << 2 << 60 << 36 << catchword << Draws {} << 0 << "ちょべりば";
        QTest::newRow("bored: draw 4")
            << 2 << 60 << 98 << other << Draws { d(0, 11, 4) } << 0 << "オレ忘れられてないよね？";
        // Bored draws 3 and 11 both shout the word, so both ends of that branch are covered.
        QTest::newRow("bored: draw 3 shouts") << 2 << 60 << 50 << other << Draws { d(0, 11, 3) } << 0
                                              << "つり!!  っととりあいず叫んでみたりしてな。";
        QTest::newRow("bored: draw 11 shouts") << 2 << 60 << 50 << other << Draws { d(0, 11, 11) } << 0
                                               << "つり!!  っととりあいず叫んでみたりしてな。";
        QTest::newRow("unhappy: hated one") << 2 << 60 << 35 << hated << Draws {} << 1
                                            << "じろうってイイ奴だよね…。\r\nたろうに比べれば・・・・・・。";
        QTest::newRow("unhappy: draw 0") << 2 << 60 << 0 << other << Draws { d(0, 3, 0) } << 1 << "……………。";
        QTest::newRow("unhappy: draw 2")
            << 2 << 60 << 0 << other << Draws { d(0, 3, 2) } << 1 << "あぁ。ミルクの幸せはどこにょ…？";
        // Condition -2 with MANPUKU 10 says nothing and keeps image 5, although -1 with the same
        // MANPUKU is hungry.
        QTest::newRow("tired: nothing is said") << -2 << 10 << 0 << insult << Draws {} << 5 << "前の台詞";
        QTest::newRow("sick: insult") << -3 << 60 << 50 << insult << Draws {} << 10 << "ばか・・・ボソ。";
        QTest::newRow("sick: draw 0") << -6 << 60 << 50 << other << Draws { d(0, 8, 0) } << 10
                                      << "もぉだめにょ、ねぇ たろうクスリ・・・。おくすりちょー。";
        // When sick, draw 3 sets image 10 but keeps the previous line.
        QTest::newRow("sick: draw 3 keeps the line")
            << -6 << 60 << 50 << other << Draws { d(0, 8, 3) } << 10 << "前の台詞";
        QTest::newRow("sick: draw 8")
            << -4 << 60 << 50 << other << Draws { d(0, 8, 8) } << 10 << "ふらふらだよ・・・。";
        // A comforting word is used in farewell at HAPPY 80; at 79 another line is said.
        QTest::newRow("dying: comfort") << -7 << 60 << 80 << comfort << Draws {} << 19
                                        << "たろう わしが死んでも  げんきだして\r\n思い出をありがとう。";
        QTest::newRow("dying: comfort, not happy")
            << -9 << 60 << 79 << comfort << Draws {} << 19 << "お花ばたけが…、綺麗だ……ん。";
        QTest::newRow("dying: curse")
            << -100 << 60 << 30 << curse << Draws {} << 19 << "のろう  忌まわの一言だ。";
        // Records as some copies of the Windows program padded them: with NULs.
        QTest::newRow("NUL-padded record")
            << 2 << 60 << 36 << record("流行言葉", "ちょべりば", '\0') << Draws {} << 0 << "ちょべりば";
    }
    void speaks()
    {
        QFETCH(int, condition);
        QFETCH(int, manpuku);
        QFETCH(int, happy);
        QFETCH(QByteArray, drawn);
        QFETCH(Draws, draws);
        QFETCH(int, image);
        QFETCH(QString, text);
        Speaker s;
        PetRecord& r = s.t.game->rec;
        r.CONDITION = condition;
        r.MANPUKU = manpuku;
        r.HAPPY = happy;
        // The drawn record is put second of three, so the first draw, 1 to 3 returning 2, picks
        // it.
        writeBytes(s.path, record("悪口", "ひとつめ") + drawn + record("悪口", "みっつめ"));
        // Expectations are used in order: the word draw first, then the row's draws.
        s.t.random.expect(1, 3, 2);
        for (const auto& draw : draws)
            s.t.random.expect(draw.first.first, draw.first.second, draw.second);
        QVERIFY(mdlEvent::Event_PetsSpeak(*s.t.game));
        QCOMPARE(r.MessageText, text);
        QCOMPARE(r.ImageNo.value(), image);
        // Every listed draw was asked for.
        QCOMPARE(s.t.random.remaining(), 0);
    }

    // The owner's name is cut from the front of a long category, and still recognised.
    void longOwnerNameHatedOne()
    {
        Speaker s;
        PetRecord& r = s.t.game->rec;
        r.Name = QStringLiteral("たろうたろうたろう");
        r.CONDITION = 2;
        // Condition 2 with MANPUKU 10 puts the pet in the hungry branch, as in the "hungry: hated
        // one" row.
        r.MANPUKU = 10;
        // The category holds only the first five characters of the nine-character name and still
        // counts as the owner's hated one.
        writeBytes(s.path, record("たろうたろの嫌いな人", "じろう"));
        // With one record, the word draw runs from 1 to 1.
        s.t.random.expect(1, 1, 1);
        QVERIFY(mdlEvent::Event_PetsSpeak(*s.t.game));
        QCOMPARE(r.MessageText, QStringLiteral("じろう 助けて…。"));
    }

    // Damaged files: nothing breaks, nothing is written.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        // count is the number of whole 60-byte records. 59 bytes make none, 60 plus 30 make one,
        // five bytes repeated twelve times make one, and 120 NULs make two.
        QTest::newRow("a partial record only") << QByteArray(59, 'x') << 0;
        QTest::newRow("a record and a partial one") << record("しゅみ", "つり") + QByteArray(30, 'x') << 1;
        QTest::newRow("invalid CP932") << QByteArray("\x81\x20\xff\xfe\xa0", 5).repeated(12) << 1;
        QTest::newRow("NULs") << QByteArray(120, '\0') << 2;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        Speaker s;
        s.t.game->rec.CONDITION = 2;
        s.t.game->rec.MANPUKU = 60;
        s.t.game->rec.HAPPY = 50;
        writeBytes(s.path, bytes);
        // A file with no whole record draws nothing. Otherwise the last record is drawn, and bored
        // draw 3 makes the pet shout it, so its word is used whatever it decodes to.
        if (count > 0) {
            s.t.random.expect(1, count, count);
            s.t.random.expect(0, 11, 3);
        }
        QVERIFY(mdlEvent::Event_PetsSpeak(*s.t.game));
        QVERIFY(!s.t.game->rec.MessageText.isEmpty());
        // Speaking never writes the word file, damaged or not.
        QCOMPARE(readBytes(s.path), bytes);
    }
};

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
