// The life events, replayed with chosen draws: the accident, the muscle test, the interrogation
// and the pranks.
#include "fake_windows.h"
#include "lang/word_file.h"
#include "pet_fixture.h"
#include "record/save_file.h"
#include "sim/life_events.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace rivod;

namespace {

// The owner takes a while over the first message box.
class SlowOwnerBoxes : public FakeMessageBoxes
{
public:
    // Adds thinkMs to the shared clock on the first call made while both are set, then zeroes
    // thinkMs so every later box answers at once. The time passes before the base class answers,
    // so the event sees the owner's reply arrive thinkMs later.
    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        if (clock && thinkMs) {
            clock->advance(thinkMs);
            thinkMs = 0;
        }
        return FakeMessageBoxes::msgBox(prompt, style, title);
    }

    // While null no time passes; EventGame points it at its own clock.
    FakeClock* clock = nullptr;
    // Milliseconds to add at the next box; zero means no delay.
    qint64 thinkMs = 0;
};

// Notes whether the game had been saved when a power request came.
class SaveCheckingPower : public FakePower
{
public:
    // Looks for the save file at the moment the request arrives, before the base class handles it,
    // so a save made before the request can be told from one made after.
    int exitWindows(int flags) override
    {
        savedAtRequest = QFileInfo::exists(saveFile);
        return FakePower::exitWindows(flags);
    }

    QString saveFile;
    // Overwritten on every request, so it holds the answer for the last one.
    bool savedAtRequest = false;
};

// Copies each battle setup in call order, then passes the request on so the base fake's window log
// still records it.
class BattleWindows : public FakeWindows
{
public:
    void startBattle(const BattleSetup& setup) override
    {
        battles << setup;
        FakeWindows::startBattle(setup);
    }
    QList<BattleSetup> battles;
};

// Bundles a Game with every fake port it talks to. Members are built in declaration order, so the
// temporary folder and all the fakes exist before game, the last member, is built from dir.path()
// and their addresses; moving game above them would hand it unbuilt objects.
struct EventGame
{
    // Strict is the default: tests queue each expected draw and check afterwards that none is
    // left.
    explicit EventGame(FakeRandom::Mode mode = FakeRandom::Strict)
        : random(mode)
        , game(dir.path(), Ports { &boxes, &random, &clock, &shell, &power, &instance, &windows })
    {
        // With the clock linked, the owner's thinking time moves game time.
        boxes.clock = &clock;
        // Taken from the built game so the power fake can look for the save file at a shutdown
        // request.
        power.saveFile = userIniPath(game);
        windows.setGame(&game);
        // Puts the pet in the healthy state the expectations start from, stamped with the game's
        // current time.
        pets::healthy(game.rec, game.nowText());
    }

    // Strings become input-box answers and anything else a button code, queued in list order. A
    // null QString() still has type QString, so it is queued as an input answer; the
    // cancelled-answer rows rely on this.
    void queue(const QVariantList& answers)
    {
        for (const QVariant& a : answers) {
            if (a.typeId() == QMetaType::QString)
                boxes.pushInput(a.toString());
            else
                boxes.pushButton(a.toInt());
        }
    }

    // The pet's words as "meaning|word".
    QStringList words() const
    {
        // Records are numbered from 1 and counted as file size divided by the fixed record length,
        // so a missing file gives an empty list and a trailing partial record is left out.
        const QString path = petWordFilePath(game);
        QStringList out;
        for (qint64 n = 1; n <= QFileInfo(path).size() / kWordRecordLength; ++n) {
            const WordRecord w = readWord(path, n);
            out << w.meaning.trimmed() + QLatin1Char('|') + w.word.trimmed();
        }
        return out;
    }

    QString errorLog() const
    {
        // A missing log reads as an empty string, so isEmpty() means nothing was logged.
        QFile log(game.appFile(QStringLiteral("MipoError.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

    QTemporaryDir dir;
    SlowOwnerBoxes boxes;
    FakeRandom random;
    FakeClock clock;
    FakeShell shell;
    SaveCheckingPower power;
    FakeSingleInstance instance;
    BattleWindows windows;
    Game game;
};

// Must match writeExistingWords record for record, since tests compare the whole word file against
// this list plus any new word.
const QStringList kExistingWords = { QStringLiteral("あいさつ|こんにちは"), QStringLiteral("食べ物|さかな") };

void writeExistingWords(const Game& game)
{
    // Fills records 1 and 2, so a word kept by an event has to land at record 3.
    const QString path = petWordFilePath(game);
    QVERIFY(writeWord(path, 1, { QStringLiteral("あいさつ"), QStringLiteral("こんにちは") }));
    QVERIFY(writeWord(path, 2, { QStringLiteral("食べ物"), QStringLiteral("さかな") }));
}

} // namespace

// QtTest runs each private slot as a test; a slot named X_data supplies rows that X reads with
// QFETCH, once per row.
class TestLifeEvents : public QObject
{
    Q_OBJECT

private slots:
    void accident_data();
    void accident();
    void accidentCheckWithABrokenBirthdayResumesTheClock();

    void muscleTest_data();
    void muscleTest();

    void interrogation_data();
    void interrogation();

    void pranksSaveFirst_data();
    void pranksSaveFirst();
    void noPrankAbove10_data();
    void noPrankAbove10();
    void failedSaveCancelsThePrank();
};

void TestLifeEvents::accident_data()
{
    // The range shrinks with age as 3000000 / (days + 1) in integer division: 0 days gives
    // 3000000, 4 gives 600000, 10 gives 272727, 99 gives 30000, 1000 gives 2997. Draws 1, 2 and 3
    // pick the three accidents; 4 and up pass.
    QTest::addColumn<int>("daysOld");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("deadType");
    QTest::addColumn<QStringList>("prompts");

    QTest::newRow("newborn, no accident") << 0 << 3000000 << 4 << QString() << QStringList {};
    QTest::newRow("99 days, no accident") << 99 << 30000 << 30000 << QString() << QStringList {};
    // A birthday three days in the future still uses the newborn range of 3000000, so a negative
    // age counts as zero days.
    QTest::newRow("clock set back before the birthday")
        << -3 << 3000000 << 1000 << QString() << QStringList {};
    QTest::newRow("drowned") << 10 << 272727 << 1 << QStringLiteral("溺死")
                             << QStringList { QStringLiteral("それは突然の事故だった。"),
                                    QStringLiteral("水の事故はものすごく怖い。"),
                                    QStringLiteral("魚といえどときどきはネコなのでおぼれてしまったのだ。"),
                                    QStringLiteral("さらばぴこにゃんっ！") };
    QTest::newRow("caught") << 1000 << 2997 << 2 << QStringLiteral("つりあげられた")
                            << QStringList { QStringLiteral("それは突然の事故だった。"),
                                   QStringLiteral("こうぶつにぱくついた瞬間。"),
                                   QStringLiteral("およげタイヤキ君とおなじ結末。"),
                                   QStringLiteral("一瞬の出来事だった…？？"),
                                   QStringLiteral("さらばぴこにゃんっ！") };
    QTest::newRow("filleted")
        << 4 << 600000 << 3 << QStringLiteral("おろされた")
        << QStringList { QStringLiteral("それは突然の事故だった。"),
               QStringLiteral("その人は魚をおろすのが趣味の人だった。"),
               QStringLiteral("そしてそのそばにぴこにゃんいただけだった。"),
               QStringLiteral("ちなみにその人は魚をおろすのが趣味ではあったが、へたくそだった。"),
               QStringLiteral("でも、さばいたものは必ず食べた。"), QStringLiteral("…だから、食べられた。"),
               QStringLiteral("えっ？ 食べられた！？？？"), QStringLiteral("ぽちは食べられてしまった！") };
}

void TestLifeEvents::accident()
{
    QFETCH(int, daysOld);
    QFETCH(int, range);
    QFETCH(int, draw);
    QFETCH(QString, deadType);
    QFETCH(QStringList, prompts);

    EventGame t;
    // With a negative daysOld, addDays puts the birthday after now.
    t.game.rec.START = t.clock.now().addDays(-daysOld).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // Starting at 2 shows a death raising it to 3 while a survival leaves it at 2.
    t.game.rec.Titles[19] = 2;
    // One draw between 1 and range decides the outcome.
    t.random.expect(1, range, draw);

    const bool died = mdlEvent::Event_JikoShi(t.game);

    const PetRecord& r = t.game.rec;
    QCOMPARE(died, !deadType.isEmpty());
    QCOMPARE(r.DeadType, deadType);
    QCOMPARE(t.boxes.prompts(), prompts);
    // A death zeroes HP and shows image 8; a survivor keeps HP 100 and image 0.
    QCOMPARE(int(r.HP), died ? 0 : 100);
    QCOMPARE(int(r.ImageNo), died ? 8 : 0);
    QCOMPARE(int(r.Titles[19]), died ? 3 : 2);
    // The clock was paused for the dialogs and runs again.
    QVERIFY(t.game.mainForm.CountTime && t.game.mainForm.Timer1);
    QCOMPARE(t.random.remaining(), 0);
}

void TestLifeEvents::accidentCheckWithABrokenBirthdayResumesTheClock()
{
    EventGame t;
    // A birthday that cannot be read as a date.
    t.game.rec.START = QStringLiteral("いつか");
    QVERIFY(!mdlEvent::Event_JikoShi(t.game));
    // The bad date is logged under the check's own location with code 13, and the check reports no
    // death.
    QVERIFY(t.errorLog().contains(QStringLiteral("mdlEvent/Event_JikoShi ErrorHandle:(13)")));
    // The paused timers must be restarted on the error path too.
    QVERIFY(t.game.mainForm.CountTime && t.game.mainForm.Timer1);
    QCOMPARE(int(t.game.rec.HP), 100);
}

void TestLifeEvents::muscleTest_data()
{
    // Quick means under 3000 ms: 2999 passes and 3000 does not. The slow reply quotes the seconds
    // cut to five characters, so 12345 ms shows 12.34 (not 12.35), 3500 shows 3.5 and 3000 shows
    // 3.
    QTest::addColumn<int>("thinkMs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<bool>("trained");

    const QString question = QStringLiteral("ねぇ、ワシの背びれ ぴ～んっとたってるっしょ？");
    const QString sigh = QStringLiteral("そっか……ぁ。わしゃもまだまだにぇ…。");
    QTest::newRow("quick yes") << 2999 << int(vbYes)
                               << QStringList { question, QStringLiteral("おぉ、っしょ！"),
                                      QStringLiteral("んじゃぁ、もぉいっちょおまけにぴょ～ん！！") }
                               << true;
    QTest::newRow("exactly three seconds is slow")
        << 3000 << int(vbYes)
        << QStringList { question, QStringLiteral("にょ～？ 返事に3秒もかかるって事は…。"), sigh } << false;
    QTest::newRow("slow, five characters of the time")
        << 12345 << int(vbYes)
        << QStringList { question, QStringLiteral("にょ～？ 返事に12.34秒もかかるって事は…。"), sigh }
        << false;
    QTest::newRow("half a second over")
        << 3500 << int(vbYes)
        << QStringList { question, QStringLiteral("にょ～？ 返事に3.5秒もかかるって事は…。"), sigh } << false;
    // A no gets no follow-up box and no training.
    QTest::newRow("no") << 500 << int(vbNo) << QStringList { question } << false;
}

void TestLifeEvents::muscleTest()
{
    QFETCH(int, thinkMs);
    QFETCH(int, answer);
    QFETCH(QStringList, prompts);
    QFETCH(bool, trained);

    EventGame t;
    t.boxes.thinkMs = thinkMs;
    // This one button answers the single yes/no box; thinkMs delays it.
    t.boxes.pushButton(answer);
    if (trained)
        t.random.expect(0, 6, 3); // the extra training step's own muscle-test chance, missed

    mdlEvent::Event_KinNiku(t.game);

    QCOMPARE(t.boxes.prompts(), prompts);
    QCOMPARE(t.boxes.calls().first().style, int(vbYesNo));
    // A yes is stored as vbOK whatever the delay; only a no is stored as vbNo.
    QCOMPARE(int(t.game.rec.EventAnswer), answer == vbNo ? int(vbNo) : int(vbOK));
    QVERIFY(t.game.rec.EventDone);
    // TYPEw rises from 0 to 1 only on the quick yes.
    QCOMPARE(int(t.game.rec.TYPEw), trained ? 1 : 0);
    QCOMPARE(t.random.remaining(), 0);
}

void TestLifeEvents::interrogation_data()
{
    // A draw from 1 to 60 picks the question: 1 and 2 ask through an input box, 3 and 4 ask yes or
    // no, 5 and up ask nothing. A ♂ owner is never asked 4, a ♀ owner never 1 to 3, and ？ may get
    // any.
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("question");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("happy");
    QTest::addColumn<QStringList>("newWords");

    const QString come = QStringLiteral("ちょっと、太郎こっちに来なさい。");
    const QString normal = QStringLiteral("ふつう");
    QTest::newRow("no question") << QStringLiteral("♂") << 5 << QVariantList {} << QStringList {} << normal
                                 << 50 << QStringList {};
    QTest::newRow("colour typed") << QStringLiteral("♂") << 1
                                  << QVariantList { int(vbOK), QStringLiteral("しろ") }
                                  << QStringList { QStringLiteral("にぇっへっへっへ"),
                                         QStringLiteral("なるほどねぇ。麗しくてございますね～。") }
                                  << normal << 50 << QStringList { QStringLiteral("太郎のパンツの色|しろ") };
    QTest::newRow("underwear typed, any sex")
        << QStringLiteral("？") << 2 << QVariantList { int(vbOK), QStringLiteral("しましま") }
        << QStringList { QStringLiteral("うえっへっへっへ"), QStringLiteral("なるほどねぇ～。") } << normal
        << 50 << QStringList { QStringLiteral("太郎のパンツの色|しましま") };
    // An answer of blanks is treated like a cancel and keeps no word.
    QTest::newRow("blank answer keeps no word")
        << QStringLiteral("♂") << 1 << QVariantList { int(vbOK), QStringLiteral("   ") }
        << QStringList { QStringLiteral("にぇっへっへっへ"),
               QStringLiteral("なるほどねぇ。麗しくてございますね～。") }
        << normal << 50 << QStringList {};
    QTest::newRow("cancelled answer keeps no word")
        << QStringLiteral("♂") << 2 << QVariantList { int(vbOK), QString() }
        << QStringList { QStringLiteral("うえっへっへっへ"), QStringLiteral("なるほどねぇ～。") } << normal
        << 50 << QStringList {};
    QTest::newRow("boyfriend: yes")
        << QStringLiteral("♂") << 3 << QVariantList { int(vbOK), int(vbYes) }
        << QStringList { come,
               QStringLiteral("で、いま彼氏とはどこまでいったんだ、へんな事とかしてないだろうな！？"),
               QStringLiteral("うむ…、ならいいのだが。") }
        << normal << 50 << QStringList {};
    // Only a no changes the owner's Type and lowers HAPPY from 50, to 7 here and to 5 for question
    // 4.
    QTest::newRow("boyfriend: no")
        << QStringLiteral("？") << 3 << QVariantList { int(vbOK), int(vbNo) }
        << QStringList { come,
               QStringLiteral("で、いま彼氏とはどこまでいったんだ、へんな事とかしてないだろうな！？"),
               QStringLiteral("まさか、父さんに言えないような事まで！"),
               QStringLiteral("父さんぐれてやる！") }
        << QStringLiteral("ハレンチ娘") << 7 << QStringList {};
    QTest::newRow("girlfriend: yes")
        << QStringLiteral("♀") << 4 << QVariantList { int(vbOK), int(vbYes) }
        << QStringList { come, QStringLiteral("おまえ、いま彼女とかいるのか？"),
               QStringLiteral("うむ…、ならいいのだが、で、いつ私たちに紹介してくれるんだ？") }
        << normal << 50 << QStringList {};
    QTest::newRow("girlfriend: no") << QStringLiteral("？") << 4 << QVariantList { int(vbOK), int(vbNo) }
                                    << QStringList { come, QStringLiteral("おまえ、いま彼女とかいるのか？"),
                                           QStringLiteral("まさか…、私というものがありながら、美少女育成ゲー"
                                                          "ムなんかに手をだしたりしてないでしょうねっ！"),
                                           QStringLiteral("ぐれてやるわっ！") }
                                    << QStringLiteral("彼女居ない") << 5 << QStringList {};
    // The question is skipped for this sex, so no box is shown and no answer is queued.
    QTest::newRow("no girlfriend question for a male owner")
        << QStringLiteral("♂") << 4 << QVariantList {} << QStringList {} << normal << 50 << QStringList {};
    for (int d = 1; d <= 3; ++d)
        QTest::addRow("no question %d for a female owner", d)
            << QStringLiteral("♀") << d << QVariantList {} << QStringList {} << normal << 50
            << QStringList {};
}

void TestLifeEvents::interrogation()
{
    QFETCH(QString, sex);
    QFETCH(int, question);
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, prompts);
    QFETCH(QString, type);
    QFETCH(int, happy);
    QFETCH(QStringList, newWords);

    EventGame t;
    t.game.rec.Sex = sex;
    writeExistingWords(t.game);
    t.queue(answers);
    // The single draw that picks the question.
    t.random.expect(1, 60, question);

    // The event reports success on every row, asked or not.
    QVERIFY(mdlEvent::Event_SexHara(t.game));

    QCOMPARE(t.boxes.prompts(), prompts);
    // EventDone follows the draw alone: set for 1 to 4 and clear for 5 and up, even where the
    // owner's sex skips the question.
    QCOMPARE(t.game.rec.EventDone, question <= 4);
    QCOMPARE(t.game.rec.Type, type);
    QCOMPARE(int(t.game.rec.HAPPY), happy);
    // A kept word is appended after the last record.
    QCOMPARE(t.words(), kExistingWords + newWords);
    // OK-only notices may carry any title; every input box and every box with other buttons must
    // use the event's own title.
    for (const auto& call : t.boxes.calls()) {
        if (call.input || call.style != int(vbOKOnly))
            QCOMPARE(call.title, QStringLiteral("セクハラポコメッセージ"));
    }
    // Zero left over shows that every queued answer was asked for.
    QCOMPARE(t.boxes.unusedAnswers(), 0);
    QCOMPARE(t.random.remaining(), 0);
    QVERIFY(t.errorLog().isEmpty());
}

void TestLifeEvents::pranksSaveFirst_data()
{
    // A draw from 0 to 50 picks the prank; 9 and 10 share the fake start button and 11 and up do
    // nothing. Under agree, pranks 2 and 4 end in an unload and one power request whose logged
    // value the row lists.
    QTest::addColumn<int>("prank");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("prompts"); // the first boxes, in order
    QTest::addColumn<int>("boxCount"); // message and input boxes
    QTest::addColumn<QStringList>("windowRequests");
    QTest::addColumn<QList<int>>("powerRequests");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("newWords");

    const QString normal = QStringLiteral("ふつう");
    const QString fakeError = QStringLiteral("コンピュータの4丁目3番地でエラーが発生しました。");
    const QVariantList agree
        = { int(vbOK), int(vbOK), int(vbOK), int(vbContinue), int(vbYes), int(vbYes), int(vbYes) };

    QTest::newRow("0: swims about") << 0 << QVariantList {}
                                    << QStringList { QStringLiteral(
                                           "ほっておいたら、楽しそうに動き回っている。") }
                                    << 1 << QStringList {} << QList<int> {} << normal << QStringList {};
    QTest::newRow("1: a fight") << 1 << QVariantList {}
                                << QStringList { QStringLiteral("ヤンチャ盛りなので喧嘩をはじめた！") } << 1
                                << QStringList { QStringLiteral("frmBattle 右筌蔵") } << QList<int> {}
                                << normal << QStringList {};
    QTest::newRow("2: the door, agreed")
        << 2 << agree
        << QStringList { QStringLiteral("このドアを開ければパソコンから出れるかな？"),
               QStringLiteral("ぽちは、パソコンの最深部にたどり着いた。") }
        << 8 << QStringList { QStringLiteral("unloadMainForm") } << QList<int> { 0 } << normal
        << QStringList {};
    // Refusing the button at the fifth box ends it with no unload and no power request.
    QTest::newRow("3: the button, refused")
        << 3 << QVariantList { int(vbOK), int(vbOK), int(vbOK), int(vbRetry), int(vbNo) }
        << QStringList { QStringLiteral("このボタンはなにかな？"),
               QStringLiteral("ぽちは、パソコンの最深部にたどり着いた。") }
        << 5 << QStringList {} << QList<int> {} << normal << QStringList {};
    QTest::newRow("4: the cord, agreed")
        << 4 << agree << QStringList { QStringLiteral("この上から垂れ下がるヒモはなんだろう？？") } << 8
        << QStringList { QStringLiteral("unloadMainForm") } << QList<int> { 1 } << normal << QStringList {};
    // A refusal at the last of seven boxes still sends nothing to the power fake.
    QTest::newRow("5: the plug, refused late")
        << 5
        << QVariantList { int(vbOK), int(vbOK), int(vbOK), int(vbCancel), int(vbYes), int(vbYes), int(vbNo) }
        << QStringList { QStringLiteral("なんのコンセントだろう・・・。") } << 7 << QStringList {}
        << QList<int> {} << normal << QStringList {};
    // A typed name is kept as a word; no name, or blanks (here including a full-width space),
    // keeps nothing and changes Type instead.
    QTest::newRow("6: fake error, a name")
        << 6 << QVariantList { int(vbOK), QStringLiteral("はなこ") }
        << QStringList { fakeError, QStringLiteral("ご協力ありがとうございます。エラーは気のせいでした。") }
        << 3 << QStringList {} << QList<int> {} << normal
        << QStringList { QStringLiteral("太郎の好きな人|はなこ") };
    QTest::newRow("7: fake error, no name")
        << 7 << QVariantList { int(vbOK), QString() } << QStringList { fakeError, QStringLiteral("ちぇ…。") }
        << 3 << QStringList {} << QList<int> {} << QStringLiteral("冗談のわからない奴") << QStringList {};
    QTest::newRow("8: fake error, only blanks")
        << 8 << QVariantList { int(vbOK), QStringLiteral(" 　 ") }
        << QStringList { fakeError, QStringLiteral("ちぇ…。") } << 3 << QStringList {} << QList<int> {}
        << QStringLiteral("冗談のわからない奴") << QStringList {};
    for (int a : { 9, 10 })
        QTest::addRow("%d: the fake start button", a)
            << a << QVariantList {} << QStringList { QStringLiteral("ふんふんふ～～ん ♪ ｶﾞｻｶﾞｻ ｺﾞｿｺﾞｿ") } << 1
            << QStringList { QStringLiteral("frmFutart 0") } << QList<int> {} << normal << QStringList {};
}

void TestLifeEvents::pranksSaveFirst()
{
    QFETCH(int, prank);
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, prompts);
    QFETCH(int, boxCount);
    QFETCH(QStringList, windowRequests);
    QFETCH(QList<int>, powerRequests);
    QFETCH(QString, type);
    QFETCH(QStringList, newWords);

    // The swim draws its own course: a free source answers each draw with its lowest value,
    // which is prank 0.
    EventGame t(prank == 0 ? FakeRandom::Free : FakeRandom::Strict);
    // Every other prank comes from one strict draw from 0 to 50.
    if (prank != 0)
        t.random.expect(0, 50, prank);
    writeExistingWords(t.game);
    t.queue(answers);
    // Starting at 4 shows each prank raising it to 5.
    t.game.rec.Titles[18] = 4;
    const QString saveFile = userIniPath(t.game);
    // The save file must not exist yet, so its presence afterwards proves the event wrote it.
    QVERIFY(!QFileInfo::exists(saveFile));

    QVERIFY(mdlEvent::Event_ItaZura(t.game));

    const PetRecord& r = t.game.rec;
    // Every prank saves, including those that never reach the power fake.
    QVERIFY(QFileInfo::exists(saveFile));
    QCOMPARE(int(r.Titles[18]), 5);
    QVERIFY(r.EventDone);
    // Only the first boxes are compared by text; boxCount covers the rest.
    QCOMPARE(t.boxes.prompts().mid(0, prompts.size()), prompts);
    QCOMPARE(t.boxes.calls().size(), boxCount);
    QCOMPARE(t.windows.log(), windowRequests);
    QCOMPARE(t.power.requests(), powerRequests);
    // Where a shutdown was requested, the save file already existed when the request arrived.
    if (!powerRequests.isEmpty())
        QVERIFY(t.power.savedAtRequest);
    QCOMPARE(r.Type, type);
    QCOMPARE(t.words(), kExistingWords + newWords);
    // Only the swim sets move_timer.
    QCOMPARE(t.game.mainForm.move_timer, prank == 0);
    if (prank == 1) {
        QCOMPARE(t.windows.battles.size(), 1);
        const BattleSetup& b = t.windows.battles[0];
        // The opponent's figures are fixed rather than drawn, so all of them are pinned.
        QCOMPARE(QList<int>({ b.maxhp, b.hp, b.maxmp, b.mp, b.defense, b.power, b.fLsRec, b.lngNigate }),
            QList<int>({ 350, 350, 160, 160, 19, 21, 0, 4 }));
        QCOMPARE(b.petname, QStringLiteral("右筌蔵"));
        QVERIFY(b.strDatpass.isEmpty());
        QCOMPARE(b.fPetModel, QStringLiteral("ぴこにゃん"));
    }
    if (prank >= 9) {
        QCOMPARE(int(r.ImageNo), 3);
        QCOMPARE(r.MessageText, QStringLiteral("なにか、隠し事をしているようです。"));
    }
    QCOMPARE(t.boxes.unusedAnswers(), 0);
    QVERIFY(t.errorLog().isEmpty());
}

void TestLifeEvents::noPrankAbove10_data()
{
    QTest::addColumn<int>("draw");
    QTest::newRow("11") << 11;
    QTest::newRow("30") << 30;
    QTest::newRow("50") << 50;
}

void TestLifeEvents::noPrankAbove10()
{
    QFETCH(int, draw);
    EventGame t;
    t.game.rec.Titles[18] = 4;
    t.random.expect(0, 50, draw);

    mdlEvent::Event_ItaZura(t.game);

    // A draw above 10 writes no save, leaves the title at 4 and shows no box or window.
    QVERIFY(!QFileInfo::exists(userIniPath(t.game)));
    QCOMPARE(int(t.game.rec.Titles[18]), 4);
    QVERIFY(!t.game.rec.EventDone);
    QVERIFY(t.boxes.calls().isEmpty());
    QVERIFY(t.windows.log().isEmpty());
    QCOMPARE(t.random.remaining(), 0);
}

void TestLifeEvents::failedSaveCancelsThePrank()
{
    EventGame t;
    // A folder where the save file should be: the save cannot be written.
    QVERIFY(QDir().mkpath(userIniPath(t.game)));
    // Draw 4 would be the cord prank, which ends in a power request.
    t.random.expect(0, 50, 4);
    t.boxes.pushButton(vbOK);

    mdlEvent::Event_ItaZura(t.game);

    // The failed save stops the event before the prank: no EventDone, no power request, the cord
    // prompt never shown, and an error logged.
    QVERIFY(!t.game.rec.EventDone);
    QVERIFY(t.power.requests().isEmpty());
    QVERIFY(!t.boxes.prompts().contains(QStringLiteral("この上から垂れ下がるヒモはなんだろう？？")));
    QVERIFY(!t.errorLog().isEmpty());
}

QTEST_MAIN(TestLifeEvents)
#include "tst_life_events.moc"
