// The quiz that punishes a hand-edited save.
#include "sim/punishment_game.h"
#include "test_game.h"

#include <QTest>

using namespace rivod;

namespace {
// Middling stats with HP and MP below their maximum of 50, so the tests can tell which values the
// quiz rewrites and which it leaves alone.
void fillPet(PetRecord& r)
{
    r.Type = QStringLiteral("ふつうのひと");
    r.CONDITION = 2;
    r.HAPPY = 80;
    r.HP = 40;
    r.MP = 40;
    r.MAXHP = 50;
    r.MAXMP = 50;
    r.SPEED = 20;
    r.BRAIN = 20;
    r.POWER = 20;
    r.DEFENSE = 20;
    r.LUCK = 20;
    r.OTAKU = 20;
}
} // namespace

class TestPunishmentGame : public QObject
{
    Q_OBJECT

private slots:
    // Answers are queued in the order the quiz shows its boxes: buttons for message boxes, texts
    // for input boxes. The FakeRandom is strict with nothing expected, so any draw would fail this
    // test; a perfect run draws nothing.
    void perfectRunOnlyMocks()
    {
        TestGame t;
        PetRecord& r = t.game->rec;
        fillPet(r);
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbOK);
        t.boxes.pushInput(QStringLiteral("24"));
        t.boxes.pushButton(vbOK);
        t.boxes.pushInput(QStringLiteral("友"));
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbOK);
        t.boxes.pushInput(QStringLiteral("ス"));
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbNo);  // question 4
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbYes); // question 5
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbNo);  // the luck test
        t.boxes.pushButton(vbOK);
        mdlEvent::Event_BatuGAME(*t.game);

        // Zero left means every queued answer was taken, so the quiz did not end early.
        QCOMPARE(t.boxes.unusedAnswers(), 0);
        QCOMPARE(int(r.Titles[22]), 1);
        QCOMPARE(r.Type, QStringLiteral("やらせ芸人"));
        QCOMPARE(r.DeadType, QStringLiteral("改造手術失敗"));
        // The luck test sets LUCK to 90, the figure the last prompt quotes.
        QCOMPARE(int(r.LUCK), 90);
        // A perfect run leaves these stats as fillPet set them.
        QCOMPARE(int(r.CONDITION), 2);
        QCOMPARE(int(r.HP), 40);
        QCOMPARE(int(r.SPEED), 20);
        QCOMPARE(int(r.BRAIN), 20);
        QCOMPARE(int(r.POWER), 20);
        const auto& calls = t.boxes.calls();
        QCOMPARE(calls.first().prompt, QStringLiteral("おぉ、なんてことだ。あんたファイルを直接弄ったなぁ。"));
        // Index 9 is the tenth box, question 4: it comes after two OK boxes, an input, an OK, an
        // input, two OKs, an input and an OK.
        QCOMPARE(calls[9].style, vbYesNo + vbQuestion);
        QCOMPARE(calls.last().prompt, QStringLiteral("そぉたまには逃げることも必要だよ君の運は『９０』だ！"));
    }

    // Full-width digits, an empty (cancelled) answer and wrong buttons each wreck their part.
    void everyWrongAnswer()
    {
        TestGame t;
        PetRecord& r = t.game->rec;
        fillPet(r);
        // One draw from 1 to 8 is expected and answered with 5; a draw with any other range would
        // fail the test.
        t.random.expect(1, 8, 5);
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbOK);
        t.boxes.pushInput(QStringLiteral("２４"));
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbOK);
        t.boxes.pushInput(QString());
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbOK);
        t.boxes.pushInput(QStringLiteral("す"));
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbYes);
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbNo);
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbOK);
        t.boxes.pushButton(vbYes); // insist three times
        t.boxes.pushButton(vbYes);
        t.boxes.pushButton(vbYes);
        mdlEvent::Event_BatuGAME(*t.game);

        // No mismatch and none left means the quiz made exactly the expected draw, with its range.
        QVERIFY(t.random.mismatches().isEmpty());
        QCOMPARE(t.random.remaining(), 0);
        QCOMPARE(int(r.CONDITION), -5);
        QCOMPARE(int(r.HAPPY), 0);
        QCOMPARE(int(r.OTAKU), 100);
        QCOMPARE(int(r.NAMAKEMONO), 100);
        QCOMPARE(int(r.HP), 10);
        QCOMPARE(int(r.MAXHP), 20);
        QCOMPARE(int(r.MAXMP), 20);
        QCOMPARE(int(r.SPEED), 3);
        QCOMPARE(int(r.BRAIN), 1);
        QCOMPARE(int(r.POWER), 1);
        QCOMPARE(int(r.DEFENSE), 1);
        QCOMPARE(int(r.LUCK), 1);
        // Eighteen boxes up to the third "yes", then the seven of the fake timing test, one a system crash.
        const auto& calls = t.boxes.calls();
        // Eighteen answers were queued; the seven later boxes find the queue empty and take their
        // default buttons.
        QCOMPARE(calls.size(), 18 + 7);
        const auto& crash = calls[calls.size() - 3];
        QCOMPARE(crash.prompt, QStringLiteral("パソコンが壊れました！"));
        QCOMPARE(crash.style, vbCritical);
        QCOMPARE(crash.title, QStringLiteral("システムメッセージ"));
    }
};

QTEST_GUILESS_MAIN(TestPunishmentGame)
#include "tst_punishment_game.moc"
