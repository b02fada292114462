// Lessons: the owner teaches the pet a word through the meaning chooser and the input boxes.
#include "pet_fixture.h"
#include "test_game.h"
#include "word_bytes.h"

#include "lang/lang_mean_choice.h"
#include "lang/word_file.h"
#include "lang/word_learning.h"
#include "lang/word_meanings.h"

#include <QDir>
#include <QTest>

using namespace rivod;
using namespace rivod::wordbytes;

namespace {

const QString kConfirm = QStringLiteral("確認ウインドウ");

// A fresh game for each lesson: a named pet at HAPPY 50, pictures from the built image folder, and
// the path of the pet's word file that the byte checks read and write. Tests script the chooser
// with choose() and the boxes with answer() before starting a lesson, then read back boxLines(),
// prompts() or the file.
struct Lesson
{
    Lesson()
    {
        pets::named(t.game->rec);
        // HAPPY starts at 50 so that ownMeaningRefused can measure each loss against it, e.g. 50 -
        // 25 leaves 25.
        t.game->rec.HAPPY = 50;
        t.game->setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        path = petWordFilePath(*t.game);
    }

    // The chooser opens, the owner clicks option index and answers its question from the queue.
    void choose(int index)
    {
        // Nothing runs yet: the lambda is called only when the lesson asks for the meaning window.
        // Form_Load's box and the click's confirmation take their answers from the box queue,
        // which is why the scripts give OK and then Yes right after the opening Yes.
        t.windows.onLangMean = [this, index] {
            LangMeanChoice chooser(*t.game);
            chooser.Form_Load();
            chooser.OptionL_Click(index);
            return chooser.meaning();
        };
    }
    // Each int is queued as a button answer and each string as typed text, decoded from UTF-8;
    // they must be listed in the order the lesson asks for them.
    void answer(std::initializer_list<std::variant<int, const char*>> answers)
    {
        for (const auto& a : answers) {
            if (const int* code = std::get_if<int>(&a))
                t.boxes.pushButton(*code);
            else
                t.boxes.pushInput(QString::fromUtf8(std::get<const char*>(a)));
        }
    }
    // Each recorded call becomes one line: input boxes as "input|title|prompt|typed text", other
    // boxes as "style|title|prompt|answer". The int style fills %1 on its own because the
    // multi-argument arg() takes strings only; title and prompt then fill %2 and %3, and the
    // answer %4.
    QStringList boxLines() const
    {
        QStringList lines;
        for (const auto& call : t.boxes.calls())
            lines << (call.input
                    ? QStringLiteral("input|%1|%2|%3").arg(call.title, call.prompt, call.answerText)
                    : QStringLiteral("%1|%2|%3|%4")
                          .arg(call.style)
                          .arg(call.title, call.prompt)
                          .arg(call.answer));
        return lines;
    }

    TestGame t;
    QString path;
};

} // namespace

class TestWordLearning : public QObject
{
    Q_OBJECT

private slots:
    void teachesAWordAsTheWindowsProgramStoresIt()
    {
        Lesson l;
        l.choose(1);
        // Yes to the opening question, OK to Form_Load's box, Yes to the chosen meaning, the typed
        // word, then Yes to the final check: five answers for the five lines expected below.
        l.answer({ vbYes, vbOK, vbYes, "ねこ", vbYes });
        mdlLang::InPutNewWord(*l.t.game);
        QCOMPARE(l.boxLines(),
            (QStringList {
                "36|確認ウインドウ|ミルクが言葉を知りたがっています。教えてあげますか？|6",
                "0|ミルポコ|意味を選択してください|1",
                "4|ミルポコ|『誉め言葉』ね？|6",
                "input|ミルポコ|『誉め言葉』を教えておくれ。|ねこ",
                "36|確認ウインドウ|う～ん、覚えたさ！  『ねこ』は、『誉め言葉』なんだね？|6",
            }));
        // Exactly one 60-byte record: the meaning padded to 20 bytes, then the word padded to 40.
        QCOMPARE(readBytes(l.path), record("誉め言葉", "ねこ"));
        QVERIFY(l.t.game->rec.EventDone);
        // The pet looked pleased while it checked what it learnt.
        QVERIFY(l.t.game->mainForm.Image1.endsWith("Pik_IMG_15a.bmp"));
    }

    void learnsUpToTheThousandAndFirstWord_data()
    {
        QTest::addColumn<int>("known");
        QTest::addColumn<bool>("learns");
        QTest::newRow("1000 known: learns the 1001st") << 1000 << true;
        QTest::newRow("1001 known: refuses") << 1001 << false;
    }
    void learnsUpToTheThousandAndFirstWord()
    {
        QFETCH(int, known);
        QFETCH(bool, learns);
        Lesson l;
        // known copies of one record: 1000 of them make a 60000-byte file before the lesson
        // starts.
        const QByteArray before = record("悪口", "ばか").repeated(known);
        writeBytes(l.path, before);
        l.choose(2);
        l.answer({ vbYes, vbOK, vbYes, "あほ", vbYes });
        mdlLang::InPutNewWord(*l.t.game);
        if (learns) {
            // The new record is appended after the old bytes, which stay untouched.
            QCOMPARE(readBytes(l.path), before + record("悪口", "あほ"));
        } else {
            QCOMPARE(readBytes(l.path), before);
            // The limit message is the first and only box, so the owner is not even asked whether
            // to teach.
            QCOMPARE(l.boxLines().first(),
                "64|ミルポコ|もはや言葉は覚えられるだけ覚えました。\r\nいっぱいいっぱいです。|6");
            QCOMPARE(l.t.boxes.calls().size(), 1);
        }
    }

    // What one answer to "『…』を教えておくれ。" leads to; limits count bytes as the file stores them.
    void askingForTheWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button"); // the answer to the box that follows, 0 for none
        // In these rows 2 means the word was accepted into NewWord, 1 that the owner is asked
        // again, and 0 that the lesson gives up.
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("stored");
        const QStringList english {
            "ぇっ？？  何？？？？ 英語？？  わし英語いまさら覚えてもな・・・。\r\n日本語をおしえておくれサ。"
        };
        const QStringList numbers { "数字はきらい。きらいなものはきらい。" };
        const QStringList empty { "いいでないの。おしえておくれよ！" };
        // 19 double-byte characters are 38 CP932 bytes; with 20 the word reaches 40 bytes and is
        // refused as too long.
        const QString kanji19(19, QChar(u'あ'));
        // For an empty answer the button answers the box that follows: Yes asks again, No adds the
        // closing complaint and returns 0.
        QTest::newRow("empty, asked again") << "" << int(vbYes) << 1 << empty << "";
        QTest::newRow("empty, given up")
            << "" << int(vbNo) << 0 << empty + QStringList { "ひどいわ！ だましたのね・・・！！" } << "";
        QTest::newRow("blanks count as empty") << "   " << int(vbYes) << 1 << empty << "";
        QTest::newRow("19 double-byte characters: 38 bytes") << kanji19 << 0 << 2 << QStringList() << kanji19;
        QTest::newRow("20 double-byte characters: 40 bytes")
            << QString(20, QChar(u'あ')) << 0 << 1 << QStringList { "そんな長いのはおぼえられましぇん～。" }
            << "";
        // 39 bytes stay under the length limit, so single-byte text reaches the English complaint
        // instead.
        QTest::newRow("39 single bytes") << QString(39, QChar(u'a')) << 0 << 1 << english << "";
        // The emoji becomes one '?' byte: 38 + 1 = 39 bytes, still accepted, and NewWord keeps the
        // '?'.
        QTest::newRow("a character CP932 cannot hold is one byte '?'")
            << kanji19 + QStringLiteral("😀") << 0 << 2 << QStringList() << kanji19 + "?";
        QTest::newRow("english") << "cat" << 0 << 1 << english << "";
        // Half-width katakana take one CP932 byte each, so they count as single-byte text like
        // English.
        QTest::newRow("half-width katakana is single-byte") << "ﾈｺ" << 0 << 1 << english << "";
        QTest::newRow("a number") << "123" << 0 << 0 << numbers << "";
        // Blanks around it and an exponent still make the text read as a number.
        QTest::newRow("a decimal number") << " -1.5e3 " << 0 << 0 << numbers << "";
        // Full-width digits are double-byte and are not read as a number, so the word is kept as
        // typed.
        QTest::newRow("full-width digits start double-byte")
            << "１２３" << 0 << 2 << QStringList() << "１２３";
    }
    void askingForTheWord()
    {
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        QFETCH(QString, stored);
        Lesson l;
        // The meaning is already chosen and NewWord starts empty, so GetInputLang runs without the
        // chooser.
        mdlLang::WordLesson lesson { QStringLiteral("誉め言葉"), QString() };
        l.t.boxes.pushInput(typed);
        // A button of 0 queues nothing, for rows where no box follows the input.
        if (button)
            l.t.boxes.pushButton(button);
        QCOMPARE(mdlLang::GetInputLang(*l.t.game, lesson), result);
        // prompts() lists message boxes but not input boxes, so a word accepted at once expects an
        // empty list.
        QCOMPARE(l.t.boxes.prompts(), messages);
        // NewWord is compared only when the word was accepted.
        if (result == 2)
            QCOMPARE(lesson.NewWord, stored);
    }

    // "その他": the owner spells the meaning out; a number is questioned, a long one refused.
    void ownMeaning()
    {
        Lesson l;
        // Index 12 is the "その他" option, as chooserOptions shows.
        l.choose(12);
        // After "ぽち" the meaning question runs three times: "42" is questioned as a number, the
        // long meaning, 14 double-byte characters or 28 bytes against the 20-byte meaning field,
        // is refused, and "ともだち" is confirmed by the last Yes.
        l.answer({ vbYes, vbOK, vbYes, "ぽち", vbOK, "42", vbYes, vbOK, "とてもながいいみのことばです", vbOK,
            vbOK, "ともだち", vbYes });
        mdlLang::InPutNewWord(*l.t.game);
        // mid(3) skips the opening question, the chooser's box and the meaning confirmation; input
        // boxes do not appear in prompts().
        QCOMPARE(l.t.boxes.prompts().mid(3),
            (QStringList {
                "うにゃ？ 意味が『その他』ってことはどゅこと？",
                "意味が数字ってねぇ…。 ミルクは数字きらいサ？",
                "ちゃんと教えておくれよ…。",
                "そんな長い意味おぼえられましぇん～。",
                "もっと短く簡潔にまとめてたもれ。",
                "う～ん、覚えたさ！  『ぽち』は、『ともだち』なんだね？",
            }));
        QCOMPARE(readBytes(l.path), record("ともだち", "ぽち"));
        // Every queued answer was taken, so the script matches the boxes one for one.
        QCOMPARE(l.t.boxes.unusedAnswers(), 0);
    }

    void ownMeaningRefused_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<int>("happyLost");
        QTest::addColumn<QString>("last");
        // Losses count from the fixture's HAPPY of 50: "xyz" leaves 25, "7" leaves 15.
        QTest::newRow("a meaningless meaning") << "xyz" << 25 << "ヒドイヨ…たろう";
        QTest::newRow("a number, and the pet is not liked")
            << "7" << 35 << "そぉかわしのこときらいなんだねぇ…。";
    }
    void ownMeaningRefused()
    {
        QFETCH(QString, meaning);
        QFETCH(int, happyLost);
        QFETCH(QString, last);
        Lesson l;
        // With the meaning "その他" and the word already set, only the meaning question runs.
        mdlLang::WordLesson lesson { kOtherMeaning, QStringLiteral("ぽち") };
        // OK to the opening box, the meaning typed, then No to the box that follows it.
        l.t.boxes.pushButton(vbOK);
        l.t.boxes.pushInput(meaning);
        l.t.boxes.pushButton(vbNo);
        QVERIFY(!mdlLang::GetLangETC(*l.t.game, lesson));
        QCOMPARE(l.t.boxes.prompts().last(), last);
        QCOMPARE(l.t.game->rec.HAPPY.value(), 50 - happyLost);
    }

    void refusedAndGivenUp()
    {
        Lesson l;
        l.choose(1);
        // Not what was meant; asked again, the owner teaches it right; then a second lesson is refused.
        l.answer({ vbYes, vbOK, vbYes, "ねこ", vbNo, vbYes, vbYes, vbOK, vbYes, "いぬ", vbYes });
        mdlLang::InPutNewWord(*l.t.game);
        QCOMPARE(readBytes(l.path), record("誉め言葉", "いぬ"));
        // The recorded calls are cleared so that mid(4) below counts from the second lesson,
        // skipping its opening question, chooser box, meaning confirmation and final check.
        l.t.boxes.clear();
        // No at the final check, No again to going on, and OK to the closing message.
        l.answer({ vbYes, vbOK, vbYes, "さる", vbNo, vbNo, vbOK });
        mdlLang::InPutNewWord(*l.t.game);
        QCOMPARE(l.t.boxes.prompts().mid(4),
            (QStringList {
                "じゃぁにゃんなのさ？ 教えてくれる気ないのか？？", "えぇ。わかりましたとも・・・" }));
        QVERIFY(l.t.game->mainForm.Image1.endsWith("Pik_IMG_17a.bmp"));
        // The refused second lesson leaves the file as the first one wrote it.
        QCOMPARE(readBytes(l.path), record("誉め言葉", "いぬ"));
    }

    // The clock runs while the owner answers: a word another step appends in the meantime stays.
    void wordAppendedMeanwhileIsKept()
    {
        Lesson l;
        bool appended = false;
        // The meaning window is replaced by an append to the word file and a fixed meaning, so no
        // chooser boxes are asked and three answers suffice.
        l.t.windows.onLangMean = [&] {
            appended = appendWord(l.path, { QStringLiteral("たろうの好きな人"), QStringLiteral("はなこ") });
            return QStringLiteral("流行言葉");
        };
        l.answer({ vbYes, "ちょべりば", vbYes });
        mdlLang::InPutNewWord(*l.t.game);
        QVERIFY(appended);
        // The record added meanwhile comes first and the lesson's record follows it.
        QCOMPARE(readBytes(l.path), record("たろうの好きな人", "はなこ") + record("流行言葉", "ちょべりば"));
    }

    // The meaning chooser closed without a choice says so once; closed again, the lesson ends.
    void chooserClosedTwiceGivesUp()
    {
        Lesson l;
        l.t.windows.onLangMean = [&] {
            LangMeanChoice chooser(*l.t.game);
            chooser.Form_Load();
            // A first close must leave the chooser open and a second give up; any other outcome
            // returns "wrong", so the checks below fail.
            if (chooser.closeBox(0) != LangMeanChoice::Outcome::StayOpen)
                return QStringLiteral("wrong");
            if (chooser.closeBox(0) != LangMeanChoice::Outcome::GivenUp)
                return QStringLiteral("wrong");
            // After giving up, the chooser's meaning ends the lesson with nothing written.
            return chooser.meaning();
        };
        // Only the opening question is answered; the later boxes take their defaults.
        l.answer({ vbYes });
        mdlLang::InPutNewWord(*l.t.game);
        QCOMPARE(l.t.boxes.prompts(),
            (QStringList { "ミルクが言葉を知りたがっています。教えてあげますか？", "意味を選択してください",
                "どんな意味の言葉かってきいているのさ。理解できる？" }));
        QVERIFY(l.t.game->mainForm.Image1.endsWith("Pik_IMG_2a.bmp"));
        QCOMPARE(readBytes(l.path), QByteArray());
    }

    void chooserOptions_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("praise") << "たろう" << 1 << "誉め言葉";
        QTest::newRow("loved one") << "たろう" << 3 << "たろうの好きな人";
        QTest::newRow("hated one") << "たろう" << 4 << "たろうの嫌いな人";
        QTest::newRow("comfort") << "たろう" << 11 << "慰めの言葉";
        QTest::newRow("other") << "たろう" << 12 << "その他";
        // 18 + 10 bytes would not fit the 20-byte field: the name is shortened, not the category.
        QTest::newRow("long owner name") << "たろうたろうたろう" << 4 << "たろうたろの嫌いな人";
    }
    void chooserOptions()
    {
        QFETCH(QString, owner);
        QFETCH(int, index);
        // For the long name, 18 + 10 = 28 bytes; cut to "たろうたろ", 10 bytes, the name and the
        // 10-byte category fill exactly 20.
        QFETCH(QString, meaning);
        Lesson l;
        l.t.game->rec.Name = owner;
        LangMeanChoice chooser(*l.t.game);
        // Without Form_Load only the clicks' confirmations are asked: No leaves the chooser open
        // with no meaning, Yes chooses it.
        l.answer({ vbNo, vbYes });
        QCOMPARE(chooser.OptionL_Click(index), LangMeanChoice::Outcome::StayOpen);
        QCOMPARE(chooser.meaning(), QString());
        QCOMPARE(chooser.OptionL_Click(index), LangMeanChoice::Outcome::Chosen);
        QCOMPARE(chooser.meaning(), meaning);
        QCOMPARE(l.t.boxes.prompts().last(), "『" + meaning + "』ね？");
    }

    // A word file that cannot be opened is reported once; the owner is not asked for a word in vain.
    void unusableWordFile()
    {
        Lesson l;
        // A directory made at the word file's path leaves no file that can be opened there.
        QVERIFY(QDir().mkpath(l.path));
        l.choose(1);
        mdlLang::InPutNewWord(*l.t.game);
        QCOMPARE(l.t.boxes.calls().size(), 1);
        QCOMPARE(l.t.boxes.calls().first().style, int(vbCritical));
        // No window was requested, so the chooser never opened.
        QVERIFY(l.t.windows.log().isEmpty());
    }

    // With nobody answering, every box takes its default: the lesson still comes to an end.
    void noAnswersEndsTheLesson()
    {
        Lesson l;
        // No answers are queued, so each box returns its default.
        l.choose(5);
        mdlLang::InPutNewWord(*l.t.game);
        int inputs = 0;
        for (const auto& call : l.t.boxes.calls())
            inputs += call.input ? 1 : 0;
        // With every input left at its default, the word is asked kWordAsks times before the
        // lesson stops.
        QCOMPARE(inputs, mdlLang::kWordAsks);
        QCOMPARE(readBytes(l.path), QByteArray());
    }
};

// The lessons run on fake boxes and windows, so no widgets are needed.
QTEST_GUILESS_MAIN(TestWordLearning)
#include "tst_word_learning.moc"
