// The PC power actions: six boxes, three agreements, then the request and the main window closes.
// Only FakePower is used here: nothing in this test can reach the machine's power.
#include "core/power_actions.h"
#include "test_game.h"

#include <QTest>

#include <functional>

using namespace rivod;

namespace {

using PowerAction = std::function<void(Game&)>;

// One box the chain is expected to show, compared field by field against the prompt, style and
// title that FakeMessageBoxes recorded.
struct Box
{
    QString prompt;
    int style;
    QString title;
};

// The first two boxes of every chain use the default title, as does the failure report; boxes
// three to six use the warning title.
const QString kWarning = QStringLiteral("警告ウインドウ");
const QString kDefault = QStringLiteral("ミルポコ");

// The six boxes of each action for a pet named ぽち.
QList<Box> chain(int action)
{
    // Every chain opens with the pet's name, so these lists match only when the test has set
    // rec.PetName to ぽち.
    const QString first = QStringLiteral("ぽちは、パソコンの最深部にたどり着いた。");
    // The action indexes are the same as in run(): 0 log off, 1 reboot, 2 shut down.
    switch (action) {
    case 0:
        return { { first, 0, kDefault }, { QStringLiteral("ここにドアがある･･･。"), 0, kDefault },
            { QStringLiteral("ぽちがパソコンを出ようとしています！ それはつまりログオフ！"), 70, kWarning },
            { QStringLiteral("パソコンをログオフしますか？"), 20, kWarning },
            { QStringLiteral("ってほんとにログオフしますか？"), 276, kWarning },
            { QStringLiteral("いいんですね・・・。"), 276, kWarning } };
    case 1:
        return { { first, 0, kDefault }, { QStringLiteral("ここにボタンがある･･･。"), 0, kDefault },
            { QStringLiteral("ぽちがボタンを押そうとしています！ それはずばりリセットボタン！"), 70,
                kWarning },
            { QStringLiteral("パソコンを再起動しますか？"), 52, kWarning },
            { QStringLiteral("ってほんとに再起動しても大丈夫？"), 276, kWarning },
            { QStringLiteral("再起動するよ・・・？"), 276, kWarning } };
    case 2:
        return { { first, 0, kDefault }, { QStringLiteral("上からヒモが垂れ下がっている…。"), 0, kDefault },
            { QStringLiteral("ぽちがヒモを引こうとしています！\r\nそれはつまり、シャットダウンのヒモ！！"),
                70, kWarning },
            { QStringLiteral("パソコンをシャットダウンしますか？"), 20, kWarning },
            { QStringLiteral("ってほんとにシャットダウンしますか？"), 276, kWarning },
            { QStringLiteral("おらぁ知らないよ・・・。"), 276, kWarning } };
    // Any other index, 3 in these tests, gives the forced-end chain.
    default:
        return { { first, 0, kDefault }, { QStringLiteral("コンセントがある･･･"), 0, kDefault },
            { QStringLiteral("ぽちがパソコンのコンセントを抜こうとしています！ つまり強制終了！"), 70,
                kWarning },
            { QStringLiteral("パソコンを強制終了してもＯＫ？"), 20, kWarning },
            { QStringLiteral("ってほんとに終了しますか？"), 276, kWarning },
            { QStringLiteral("後悔しない・・・？"), 276, kWarning } };
    }
}

// The owner's answers, in order: buttons, or texts for input boxes.
void answer(FakeMessageBoxes& boxes, const QVariantList& answers)
{
    // A value holding a QString is queued as the text for an input box; any other value, such as
    // the int button constants, is read with toInt and queued as a button.
    for (const QVariant& a : answers) {
        if (a.typeId() == QMetaType::QString)
            boxes.pushInput(a.toString());
        else
            boxes.pushButton(a.toInt());
    }
}

// The action is an index into four entries, so it must be 0 to 3.
void run(int action, Game& game)
{
    const PowerAction actions[4]
        = { mdlMain::WinLOGOFF, mdlMain::WinREBOOT, mdlMain::WinSHUTDOWN, mdlMain::WinFORCE };
    actions[action](game);
}

} // namespace

class TestPowerActions : public QObject
{
    Q_OBJECT

private slots:
    void agreeingThreeTimesSendsTheRequest_data();
    void agreeingThreeTimesSendsTheRequest();
    void noStopsTheChain_data();
    void noStopsTheChain();
};

void TestPowerActions::agreeingThreeTimesSendsTheRequest_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("thirdAnswer");
    QTest::addColumn<int>("systemResult");

    // When the system result is 0, the six chain boxes and the failure report make seven recorded
    // calls, and LastAnswer is expected to end as vbOK.
    QTest::newRow("log off, refused") << 0 << 0 << int(vbContinue) << 0;
    // The third box is answered with Continue, TryAgain or Cancel across these rows, and the chain
    // goes on after each of them.
    QTest::newRow("reboot, taken") << 1 << 2 << int(vbTryAgain) << 1;
    QTest::newRow("shut down, refused after Cancel") << 2 << 1 << int(vbCancel) << 0;
    QTest::newRow("force, taken after Cancel") << 3 << 4 << int(vbCancel) << 1;
}

void TestPowerActions::agreeingThreeTimesSendsTheRequest()
{
    QFETCH(int, action);
    QFETCH(int, flags);
    QFETCH(int, thirdAnswer);
    QFETCH(int, systemResult);

    TestGame t;
    t.game->rec.PetName = QStringLiteral("ぽち");
    // The result is set before the action runs, because FakePower returns it for the request that
    // the action makes.
    t.power.setResult(systemResult);
    // One answer for each of the six boxes; only the third one changes between rows.
    answer(t.boxes, { int(vbOK), int(vbOK), thirdAnswer, int(vbYes), int(vbYes), int(vbYes) });

    run(action, *t.game);

    QList<Box> expected = chain(action);
    if (systemResult == 0)
        expected.append({ QStringLiteral("apiの実行に失敗しました"), 0, kDefault });
    const auto& calls = t.boxes.calls();
    // The sizes are compared first, so the loop below never indexes past the recorded calls.
    QCOMPARE(calls.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(calls[i].prompt, expected[i].prompt);
        QCOMPARE(calls[i].style, expected[i].style);
        QCOMPARE(calls[i].title, expected[i].title);
    }
    // Exactly one request reaches FakePower, carrying the row's flags: for example 2 for reboot
    // and 4 for force.
    QCOMPARE(t.power.requests(), QList<int> { flags });
    QCOMPARE(int(t.game->rec.PowerResult), systemResult);
    QCOMPARE(int(t.game->rec.LastAnswer), systemResult == 0 ? int(vbOK) : int(vbYes));
    // The main window closes (saving the pet) whether or not the system took the request.
    QCOMPARE(t.windows.log(), QStringList { QStringLiteral("unloadMainForm") });
}

void TestPowerActions::noStopsTheChain_data()
{
    QTest::addColumn<int>("action");
    // There are twelve rows, four actions times boxes 4, 5 and 6.
    QTest::addColumn<int>("boxesAnswered"); // No is the answer to this box (4, 5 or 6)

    for (int action = 0; action < 4; ++action)
        for (int box = 4; box <= 6; ++box)
            QTest::addRow("action %d, No at box %d", action, box) << action << box;
}

void TestPowerActions::noStopsTheChain()
{
    QFETCH(int, action);
    QFETCH(int, boxesAnswered);

    TestGame t;
    t.game->rec.PetName = QStringLiteral("ぽち");
    // The result is 1, so a request would be taken if one were sent; the test checks that none is
    // sent at all.
    t.power.setResult(1);
    // This keeps only the answers for the boxes before the refused one. For example, with
    // boxesAnswered 5 it keeps OK, OK, Cancel and Yes, so the No answers box 5.
    QVariantList answers = QVariantList { int(vbOK), int(vbOK), int(vbCancel), int(vbYes), int(vbYes) }.first(
        boxesAnswered - 1);
    // No, then answers left over for boxes that must not appear.
    answers << int(vbNo) << int(vbYes) << int(vbYes);
    answer(t.boxes, answers);

    run(action, *t.game);

    // The refused box is the last one shown, so the call count equals its number, and the two
    // leftover Yes answers are never used.
    QCOMPARE(t.boxes.calls().size(), boxesAnswered);
    QCOMPARE(t.boxes.calls().last().prompt, chain(action).at(boxesAnswered - 1).prompt);
    QVERIFY(t.power.requests().isEmpty());
    QVERIFY(t.windows.log().isEmpty());
    QCOMPARE(int(t.game->rec.LastAnswer), int(vbNo));
}

QTEST_MAIN(TestPowerActions)
#include "tst_power_actions.moc"
