// The battle's rules: start, steps, attacks, word duels and the ends of a fight, with chosen draws.
#include "friend_fixtures.h"
#include "pet_fixture.h"
#include "test_game.h"

#include "friends/battle.h"

#include <QTest>

#include <functional>

using namespace rivod;

namespace {

// The window as the rules see it: pictures asked for, and pauses that may run code of their own.
class FakeBattleView : public BattleView
{
public:
    void ownPicture(qint16 number) override { pictures << QStringLiteral("own %1").arg(number); }
    void friendPicture(qint16 number) override { pictures << QStringLiteral("friend %1").arg(number); }
    void changed() override { ++changes; }
    // Records each delay it is asked for, then runs duringPause if one is set, so a test can
    // deliver ticks and clicks while a step of the battle is still waiting. It returns false once
    // closing is set, which tells the rules that the window is going away in the middle of the
    // pause.
    bool pause(int ms) override
    {
        pauses << ms;
        if (duringPause)
            duringPause();
        return !closing;
    }

    QStringList pictures;
    QList<int> pauses;
    int changes = 0;
    bool closing = false;
    // Hook run inside every pause; left empty, a pause only records its length.
    std::function<void()> duringPause;
};

// ミルク against ポコ: a healthy own pet and a friend of middling strength.
struct Arena
{
    // The own record is set up by pets::fighter before the friend's side is filled in. The
    // friend's speed of 20 is low enough that startsTheBattle sees the own pet move first. The
    // model もこどり becomes the kind code "Mok".
    Arena()
    {
        pets::fighter(g.game->rec);
        setup.petname = QStringLiteral("ポコ");
        setup.maxhp = 100;
        setup.hp = 100;
        setup.maxmp = 60;
        setup.mp = 50;
        setup.defense = 30;
        setup.power = 40;
        setup.speed = 20;
        setup.fPetModel = QStringLiteral("もこどり");
    }

    // Clears the recorded boxes after Battle_INI, so the later prompt checks see only what the
    // fight itself showed and not the opening "れっつ ばとる！！！".
    bool start()
    {
        const bool started = battleform::Battle_INI(*g.game, form, setup, view);
        g.boxes.clear();
        return started;
    }

    // Ticks until the window is to unload; at most limit ticks.
    int fight(int limit = 20)
    {
        // Returns the 1-based tick on which Timer1_Timer first reported that the window should
        // unload, so a fight ending on its second tick returns 2; -1 means the battle was still
        // running after limit ticks.
        for (int tick = 1; tick <= limit; ++tick)
            if (battleform::Timer1_Timer(*g.game, form, view))
                return tick;
        return -1;
    }

    // Queues each triple in the order given; the strict random source then compares every draw the
    // rules make against the queue.
    void expect(std::initializer_list<std::array<int, 3>> draws)
    {
        for (const auto& d : draws)
            g.random.expect(d[0], d[1], d[2]);
    }

    TestGame g;
    BattleSetup setup;
    BattleFormState form;
    FakeBattleView view;
};

// Fails on any draw that differed from the queue and on any queued draw left untaken, so both
// extra and missing draws are caught.
void checkDraws(const Arena& a)
{
    QVERIFY2(a.g.random.mismatches().isEmpty(), qPrintable(a.g.random.mismatches().join('\n')));
    QCOMPARE(a.g.random.remaining(), 0);
}

} // namespace

class TestBattle : public QObject
{
    Q_OBJECT

private slots:
    // Exact halves go to the nearest even integer (2.5 to 2, 3.5 to 4, -2.5 to -2); other values
    // round to the nearest integer as usual (2.6 to 3).
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("2.4") << 2.4 << qint64(2);
        QTest::newRow("2.6") << 2.6 << qint64(3);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("112.5") << 112.5 << qint64(112);
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(battleform::roundHalfEven(value), rounded);
    }

    // The first item is the combo's heading, not a speed. Its interval, 1900, is the same as
    // ふつう's, and text that matches no item also falls back to 1900.
    void speeds()
    {
        const QStringList items = battleform::speedItems();
        QCOMPARE(items, (QStringList{"戦闘スピード", "むっちゃハヤッ", "速い", "ふつう", "遅い", "タニシの歩み"}));
        const QList<int> intervals = {1900, 100, 800, 1900, 2800, 4200};
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(battleform::speedInterval(items[i]), intervals[i]);
        QCOMPARE(battleform::speedInterval(QStringLiteral("ほかの字")), 1900);
    }

    // Starting counts the battle at once (BATTLE goes from 0 to 1). The friend at full HP fills
    // the whole 150-wide bar, and the friend's picture is requested before the own pet's, both as
    // picture 0.
    void startsTheBattle()
    {
        Arena a;
        a.g.game->rec.HP = 45;
        a.g.game->rec.MAXHP = 60;
        QVERIFY(battleform::Battle_INI(*a.g.game, a.form, a.setup, a.view));
        QCOMPARE(a.g.boxes.prompts(), QStringList{"れっつ ばとる！！！"});
        QCOMPARE(qint32(a.g.game->rec.BATTLE), 1);
        QVERIFY(a.form.Timer1);
        QVERIFY(a.form.Command1Visible);
        QVERIFY(a.form.turn); // the own pet is faster
        QCOMPARE(a.form.friendKindCode, QStringLiteral("Mok"));
        QCOMPARE(a.form.u_p_name, QStringLiteral("ミルク"));
        QCOMPARE(a.form.f_P_name, QStringLiteral("ポコ"));
        QCOMPARE(a.form.Combo1Text, QStringLiteral("戦闘スピード"));
        // 45 of 60 over 150: 112.5 goes to the even 112.
        QCOMPARE(a.form.ownHP.width, 112);
        QCOMPARE(a.form.ownHP.label, QStringLiteral("45"));
        QCOMPARE(a.form.friendHP.width, 150);
        QCOMPARE(a.view.pictures, (QStringList{"friend 0", "own 0"}));
    }

    // Whatever the file said, the opponent is clamped as the own pet is, and never leaves a
    // maximum of 0 to divide by.
    void opponentClamped_data()
    {
        // The four inputs come first, then the prompts and the values expected after clamping.
        // Taken together, the rows show maxima forced into 30..1000 and power into 0..100. A
        // friend whose HP is 0 or below is restored to its maximum and announced as a zombie,
        // while the "no max HP" row raises HP 50 down to the new maximum of 30.
        QTest::addColumn<int>("maxhp");
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("maxmp");
        QTest::addColumn<int>("power");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<qint64>("fMAXHP");
        QTest::addColumn<qint64>("fHP");
        QTest::addColumn<qint64>("fMAXMP");
        QTest::addColumn<qint64>("fPOWER");
        const QStringList zombie = {"というか、相手は死体です。", "ポコはゾンビとしてこんにちわっ！", "れっつ ばとる！！！"};
        const QStringList plain = {"れっつ ばとる！！！"};
        QTest::newRow("dead friend") << 100 << 0 << 60 << 40 << zombie << qint64(100) << qint64(100) << qint64(60) << qint64(40);
        QTest::newRow("no max HP") << 0 << 50 << 0 << 40 << plain << qint64(30) << qint64(30) << qint64(30) << qint64(40);
        QTest::newRow("negative max HP") << -7 << -3 << 60 << 40 << zombie << qint64(30) << qint64(30) << qint64(60) << qint64(40);
        QTest::newRow("absurd") << INT_MAX << INT_MAX << INT_MAX << INT_MAX << plain << qint64(1000) << qint64(1000)
                                << qint64(1000) << qint64(100);
        QTest::newRow("absurdly low") << INT_MIN << INT_MIN << INT_MIN << INT_MIN << zombie << qint64(30) << qint64(30)
                                      << qint64(30) << qint64(0);
    }
    // MP is set equal to its maximum so that only the clamping of the other fields is exercised.
    // Whatever the input, the friend's bar must stay within the full width and no error prompt may
    // appear.
    void opponentClamped()
    {
        QFETCH(int, maxhp);
        QFETCH(int, hp);
        QFETCH(int, maxmp);
        QFETCH(int, power);
        QFETCH(QStringList, prompts);
        Arena a;
        a.setup.maxhp = maxhp;
        a.setup.hp = hp;
        a.setup.maxmp = maxmp;
        a.setup.mp = maxmp;
        a.setup.power = power;
        QVERIFY(battleform::Battle_INI(*a.g.game, a.form, a.setup, a.view));
        QCOMPARE(a.g.boxes.prompts(), prompts);
        QTEST(a.form.fMAXHP, "fMAXHP");
        QTEST(a.form.fHP, "fHP");
        QTEST(a.form.fMAXMP, "fMAXMP");
        QTEST(a.form.fPOWER, "fPOWER");
        QVERIFY(a.form.friendHP.width >= 0 && a.form.friendHP.width <= a.form.barFullWidth);
        QVERIFY(a.g.boxes.prompts().filter(QStringLiteral("えらー")).isEmpty());
    }

    // A pet at 0 HP is refused before anything happens: Battle_INI returns false, the battle is
    // not counted and no box is shown.
    void deadPetFightsNoMore()
    {
        Arena a;
        a.g.game->rec.HP = 0;
        QVERIFY(!battleform::Battle_INI(*a.g.game, a.form, a.setup, a.view));
        QCOMPARE(qint32(a.g.game->rec.BATTLE), 0);
        QCOMPARE(a.g.boxes.calls().size(), 0);
    }

    // In the guarded rows the defender's defense outweighs the attacker's power. A second draw is
    // then made and the damage equals its value: 4 for the own pet from a draw up to 5, and 9 for
    // the friend from a draw up to 15.
    void attacks_data()
    {
        QTest::addColumn<bool>("ownAttacks");
        QTest::addColumn<int>("compatibility");
        QTest::addColumn<int>("power");   // of the attacker
        QTest::addColumn<int>("defense"); // of the one hit
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("minimumDraw"); // 0: none drawn
        QTest::addColumn<int>("damage");
        QTest::newRow("own, plain") << true << 0 << 50 << 30 << 2 << 0 << 20;
        QTest::newRow("own, opposite pets") << true << 4 << 100 << 12 << 3 << 0 << 28;
        QTest::newRow("own, guarded") << true << 0 << 10 << 100 << 1 << 4 << 4;
        QTest::newRow("friend, guarded") << false << 0 << 40 << 100 << 1 << 9 << 9;
        QTest::newRow("friend, plain") << false << 0 << 40 << 10 << 3 << 0 << 63;
        QTest::newRow("friend, close pets") << false << 1 << 80 << 20 << 2 << 0 << 60;
    }
    // Own HP is set to 900 of 1000 and the friend's to 500 of 1000, so none of these blows comes
    // close to killing and the lethal-blow question never appears. The side that is hit shows
    // picture 18.
    void attacks()
    {
        QFETCH(bool, ownAttacks);
        QFETCH(int, compatibility);
        QFETCH(int, power);
        QFETCH(int, defense);
        QFETCH(int, a);
        QFETCH(int, minimumDraw);
        QFETCH(int, damage);
        Arena arena;
        PetRecord& r = arena.g.game->rec;
        r.HP = 900;
        r.MAXHP = 1000;
        arena.form.compatibility = compatibility;
        arena.form.fName = QStringLiteral("ポコ");
        arena.form.fHP = 500;
        arena.form.fMAXHP = 1000;
        arena.g.random.expect(1, 3, a);
        if (minimumDraw)
            arena.g.random.expect(1, ownAttacks ? 5 : 15, minimumDraw);
        if (ownAttacks) {
            r.POWER = power;
            arena.form.fDEFENSE = defense;
            QVERIFY(battleform::AttackU(*arena.g.game, arena.form, arena.view));
            QCOMPARE(arena.form.fHP, qint64(500 - damage));
            QCOMPARE(arena.form.List1.last(), QStringLiteral("ポコに%1ポイントのダメージを与えた！").arg(damage));
            QCOMPARE(arena.view.pictures, QStringList{"friend 18"});
        } else {
            arena.form.fPOWER = power;
            r.DEFENSE = defense;
            QVERIFY(battleform::AttackF(*arena.g.game, arena.form, arena.view));
            QCOMPARE(qint32(r.HP), 900 - damage);
            QCOMPARE(arena.form.List1.last(), QStringLiteral("ミルクは%1ポイントのダメージをくらったっ！").arg(damage));
            QCOMPARE(arena.view.pictures, QStringList{"own 18"});
        }
        checkDraws(arena);
    }

    // A blow that would kill asks first; fleeing leaves the pet as it was.
    void lethalBlowAsks_data()
    {
        // Fleeing (Yes) leaves HP at 5 and marks the loss. Staying (No) takes the full blow, 5 -
        // 63 = -58, and leaves lose false.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("hp");
        QTest::addColumn<bool>("lose");
        QTest::newRow("flee") << int(vbYes) << 5 << true;
        QTest::newRow("stay") << int(vbNo) << 5 - 63 << false;
    }
    // The answer is pushed before the attack, because the question is asked from inside AttackF.
    // It must be a yes/no question box.
    void lethalBlowAsks()
    {
        QFETCH(int, answer);
        Arena a;
        a.g.game->rec.HP = 5;
        a.form.fPOWER = 40;
        a.g.random.expect(1, 3, 3);
        a.g.boxes.pushButton(answer);
        QVERIFY(battleform::AttackF(*a.g.game, a.form, a.view));
        QCOMPARE(a.g.boxes.calls().first().prompt, QStringLiteral("次の一撃を食らうとおそらく死亡してしまいます。逃げますか？"));
        QCOMPARE(a.g.boxes.calls().first().style, int(vbYesNo + vbQuestion));
        QTEST(qint32(a.g.game->rec.HP), "hp");
        QTEST(a.form.lose, "lose");
        if (answer == vbYes)
            QCOMPARE(a.g.boxes.prompts().last(), QStringLiteral("ぐわっ！！"));
    }

    // The own pet flees when its HP is below its maximum over the draw, rounded half to even.
    void fleeing_data()
    {
        // Worked cases: 25 over 10 is 2.5, which rounds to 2, and HP 2 is not below 2, so the pet
        // stays; HP 1 is below 2, so it flees. 35 over 10 is 3.5, which rounds to 4, so HP 3
        // flees.
        QTest::addColumn<int>("maxhp");
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("flees");
        QTest::newRow("2 of 25 at 10: 2.5 is 2") << 25 << 2 << 10 << false;
        QTest::newRow("1 of 25 at 10") << 25 << 1 << 10 << true;
        QTest::newRow("3 of 35 at 10: 3.5 is 4") << 35 << 3 << 10 << true;
    }
    // The flee check uses the first draw of the tick. A pet that stays goes on to the four further
    // draws of an ordinary step. Either way a single tick does not end the battle, so fight(1)
    // returns -1.
    void fleeing()
    {
        QFETCH(int, maxhp);
        QFETCH(int, hp);
        QFETCH(int, r);
        QFETCH(bool, flees);
        Arena a;
        a.g.game->rec.MAXHP = maxhp;
        a.g.game->rec.HP = hp;
        QVERIFY(a.start());
        a.expect({{5, 30, r}});
        if (!flees)
            a.expect({{0, 15, 5}, {1, 3, 1}, {1, 5, 1}, {1, 10, 1}});
        QCOMPARE(a.fight(1), -1);
        QCOMPARE(a.form.lose, flees);
        if (flees)
            QCOMPARE(a.g.boxes.prompts(), (QStringList{"こんなところで しぬるわけにはいかにゃいのだ！", "ミルクは逃げ出した"}));
        checkDraws(a);
    }

    // The friend at 3 of 100 HP flees on the first tick with a draw of 5. The battle ends on the
    // second tick as a win: both counters rise, the timer stops and no death is recorded. mid(2)
    // skips the two pictures requested at the start.
    void winsWhenTheFriendFlees()
    {
        Arena a;
        a.setup.hp = 3;
        QVERIFY(a.start());
        a.expect({{5, 30, 5}});
        QCOMPARE(a.fight(), 2);
        QCOMPARE(a.g.boxes.prompts(), (QStringList{"ちきしょー、ばっくれ！！", "ポコは逃げ出した", "ミルクが勝ちました"}));
        QCOMPARE(a.view.pictures.mid(2), QStringList{"friend 1"});
        QCOMPARE(qint32(a.g.game->rec.BATTLE), 1);
        QCOMPARE(qint32(a.g.game->rec.BATTLEWIN), 1);
        QVERIFY(!a.form.Timer1);
        QVERIFY(a.g.game->rec.DeadType.isEmpty());
        checkDraws(a);
    }

    // Throwing the towel only asks and marks the loss. The battle ends at the next tick, where it
    // is counted as a lost fight, and HP stays at 80. The second arena answers No, which leaves
    // lose false.
    void towelCountsAsLoss()
    {
        Arena a;
        QVERIFY(a.start());
        a.g.boxes.pushButton(vbYes);
        battleform::Command1_Click(*a.g.game, a.form);
        QCOMPARE(a.fight(), 1);
        QCOMPARE(a.g.boxes.prompts(), (QStringList{"戦闘から逃げますか？", "おっとぉ！ セコンドからタオルが投げ込まれた！",
                                                    "ミルクは負けてしまいました"}));
        QCOMPARE(qint32(a.g.game->rec.BATTLE), 1);
        QCOMPARE(qint32(a.g.game->rec.BATTLEWIN), 0);
        QCOMPARE(qint32(a.g.game->rec.HP), 80);

        Arena b;
        QVERIFY(b.start());
        b.g.boxes.pushButton(vbNo);
        battleform::Command1_Click(*b.g.game, b.form);
        QVERIFY(!b.form.lose);
    }

    // Knocked out by a blow it chose to take, the pet is reported fleeing, loses, and has died
    // in battle.
    void diesInBattle()
    {
        // Friend speed 90 hands the first move to the friend, and the pushed No answers the
        // lethal-blow question by staying. The 175-point blow leaves HP at 0, not below it. The
        // third tick reports the pet fleeing and losing, and the death is recorded.
        Arena a;
        a.g.game->rec.HP = 5;
        a.setup.speed = 90;
        a.setup.power = 100;
        QVERIFY(a.start());
        QVERIFY(!a.form.turn);
        a.g.boxes.pushButton(vbNo);
        a.expect({{5, 30, 30}, {0, 15, 10}, {1, 3, 3}, {1, 10, 1}, {5, 30, 5}});
        QCOMPARE(a.fight(), 3);
        QCOMPARE(a.form.List1.last(), QStringLiteral("ミルクは175ポイントのダメージをくらったっ！"));
        QCOMPARE(a.g.boxes.prompts().mid(1), (QStringList{"こんなところで しぬるわけにはいかにゃいのだ！", "ミルクは逃げ出した",
                                                           "ミルクは負けてしまいました"}));
        QCOMPARE(qint32(a.g.game->rec.HP), 0);
        QCOMPARE(a.g.game->rec.DeadType, QStringLiteral("戦闘中に死亡"));
        // The funeral waits; no second battle starts meanwhile.
        BattleFormState again;
        QVERIFY(!battleform::Battle_INI(*a.g.game, again, a.setup, a.view));
        QCOMPARE(qint32(a.g.game->rec.BATTLE), 1);
        checkDraws(a);
    }

    // The second draw of each tick decides whether the pet that just acted keeps the turn: with 3
    // the own pet acts again, with 15 the turn passes to the friend.
    void turnsAlternateAndSometimesRepeat()
    {
        Arena a;
        QVERIFY(a.start());
        QVERIFY(a.form.turn);
        a.expect({{5, 30, 30}, {0, 15, 3}, {1, 3, 2}, {1, 10, 8}}); // own hits, then the faster one again
        a.fight(1);
        QVERIFY(a.form.turn);
        a.expect({{5, 30, 30}, {0, 15, 15}, {1, 3, 2}, {1, 10, 7}});
        a.fight(1);
        QVERIFY(!a.form.turn);
        checkDraws(a);
    }

    // The duel kind is the second draw of the tick: 0, 1 or 2 picks 悪口, 呪いの言葉 or お叱りの言葉. A hurt
    // own pet drops from MP 40 to 36, and a hurt friend from 50 to 45. With no words on either
    // side the friend is the one hurt, and equal counts hurt both.
    void wordDuels_data()
    {
        QTest::addColumn<int>("duel");
        QTest::addColumn<int>("ownWords");
        QTest::addColumn<int>("friendWords");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("ownMp");
        QTest::addColumn<qint64>("friendMp");
        const QString ownHurt = QStringLiteral("ミルクは精神的ダメージを受けた！");
        const QString friendHurt = QStringLiteral("ポコは精神的ダメージを受けた！");
        const QString draw = QStringLiteral("互いの毒舌ぶりは拮抗している！ お互を傷ついただけだった！！");
        QTest::newRow("own silent") << 0 << 0 << 2 << "悪口合戦の始まりだ！！" << ownHurt << 36 << qint64(50);
        QTest::newRow("both silent") << 1 << 0 << 0 << "呪詛戦の始まりだ！！" << friendHurt << 40 << qint64(45);
        QTest::newRow("friend silent") << 2 << 3 << 0 << "お説教の始まりだ！！" << friendHurt << 40 << qint64(45);
        QTest::newRow("more own") << 0 << 3 << 2 << "悪口合戦の始まりだ！！" << friendHurt << 40 << qint64(45);
        QTest::newRow("more friend") << 0 << 1 << 2 << "悪口合戦の始まりだ！！" << ownHurt << 36 << qint64(50);
        QTest::newRow("same") << 1 << 2 << 2 << "呪詛戦の始まりだ！！" << draw << 36 << qint64(45);
    }
    // Own words are stored under meanings that only contain the category, such as たろうの悪口, while
    // the friend's use it exactly. Each side also has one record of another meaning. The draws
    // pick the own list at 1, last, 1 and the friend's at last, 1, 1 over three rounds, each round
    // pausing twice for 970 ms.
    void wordDuels()
    {
        QFETCH(int, duel);
        QFETCH(int, ownWords);
        QFETCH(int, friendWords);
        QFETCH(QString, start);
        QFETCH(QString, result);
        const char* const categories[] = {"悪口", "呪いの言葉", "お叱りの言葉"};
        const QString category = QString::fromUtf8(categories[duel]);
        Arena a;
        // Words of other meanings are not thrown; a meaning that contains the category is.
        QByteArray own = wordRecord(QStringLiteral("誉め言葉"), QStringLiteral("えらい"));
        for (int i = 0; i < ownWords; ++i)
            own += wordRecord(QStringLiteral("たろうの") + category, QStringLiteral("おれ%1").arg(i));
        writeFileBytes(a.g.file(QStringLiteral("ミルク.dat")), own);
        QByteArray theirs;
        for (int i = 0; i < friendWords; ++i)
            theirs += wordRecord(category, QStringLiteral("きみ%1").arg(i));
        theirs += wordRecord(QStringLiteral("慰めの言葉"), QStringLiteral("よしよし"));
        a.setup.strDatpass = a.g.file(QStringLiteral("ポコ.dat"));
        writeFileBytes(a.setup.strDatpass, theirs);
        a.setup.fLsRec = 99; // stale: the duel counts the file anew
        QVERIFY(a.start());
        const int ownList = qMax(ownWords, 1);
        const int friendList = qMax(friendWords, 1);
        a.expect({{5, 30, 30}, {0, 15, duel}, {1, ownList, 1}, {1, ownList, ownList}, {1, ownList, 1},
                  {1, friendList, friendList}, {1, friendList, 1}, {1, friendList, 1}});
        a.fight(1);
        checkDraws(a);
        QCOMPARE(a.view.pauses, (QList<int>{970, 970, 970, 970, 970, 970}));
        QCOMPARE(a.form.List1.size(), 4);
        QCOMPARE(a.form.List1.last(), result);
        // The log keeps the last round: the third picks, both the first entry of their lists.
        QCOMPARE(a.form.List1.at(1), ownWords == 0 ? QStringLiteral("ミルク>   ミルクは黙って涙ぐむ！")
                                                   : QStringLiteral("ミルク>   おれ0"));
        QCOMPARE(a.form.List1.at(2), friendWords == 0 ? QStringLiteral("ポコ>   ポコは言い返せない！")
                                                      : QStringLiteral("ポコ>   きみ0"));
        QTEST(qint32(a.g.game->rec.MP), "ownMp");
        QTEST(a.form.fMP, "friendMp");
        // The friend's count covers every record in the file, including the unrelated 慰めの言葉, hence
        // friendWords + 1 rather than the stale 99.
        QCOMPARE(a.form.friendWordCount, qint64(friendWords + 1));
        QVERIFY(a.view.pictures.contains(QStringLiteral("own 3")));
        QVERIFY(a.view.pictures.contains(QStringLiteral("friend 3")));
        Q_UNUSED(start);
        // Neither file was changed by the duel.
        QCOMPARE(fileBytes(a.setup.strDatpass), theirs);
    }

    // Ticks and clicks that arrive in a duel's pauses: no second step inside the first, the
    // towel counts at the next step, and a closing window ends the duel where it stands.
    void pausesAreSafe()
    {
        // Each pause runs a nested tick, which must neither end the battle nor draw. On the second
        // pause the towel is thrown: lose is set at once, but the duel still runs all six pauses,
        // and the battle ends only at the next outer tick.
        Arena a;
        QVERIFY(a.start());
        a.expect({{5, 30, 30}, {0, 15, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
        int nestedTicks = 0;
        a.view.duringPause = [&] {
            // A strict random source fails the test if a nested tick draws anything.
            if (battleform::Timer1_Timer(*a.g.game, a.form, a.view))
                QFAIL("a tick inside a pause ended the battle");
            ++nestedTicks;
            if (nestedTicks == 2) {
                a.g.boxes.pushButton(vbYes);
                battleform::Command1_Click(*a.g.game, a.form);
            }
        };
        QCOMPARE(a.fight(1), -1);
        QCOMPARE(nestedTicks, 6);
        QVERIFY(a.form.lose);
        checkDraws(a);
        a.view.duringPause = nullptr;
        QCOMPARE(a.fight(1), 1);
        QCOMPARE(a.g.boxes.prompts().last(), QStringLiteral("ミルクは負けてしまいました"));

        // The callback kills the pet, closes the window and makes the pause return false, so the
        // duel stops after its first pause. MP stays at 40, and the death in battle is kept.
        // checkDraws then requires all eight queued draws to have been taken.
        Arena b;
        b.g.game->rec.MAXHP = 20;
        b.g.game->rec.HP = 1; // nearly dead after an earlier blow
        QVERIFY(b.start());
        b.expect({{5, 30, 30}, {0, 15, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
        b.view.duringPause = [&] {
            b.g.game->rec.HP = 0;
            battleform::closedMidBattle(*b.g.game, b.form);
            b.view.closing = true;
        };
        QCOMPARE(b.fight(1), -1);
        QCOMPARE(b.view.pauses.size(), 1);
        QCOMPARE(qint32(b.g.game->rec.MP), 40);
        QCOMPARE(b.g.game->rec.DeadType, QStringLiteral("戦闘中に死亡"));
        QCOMPARE(b.fight(3), -1); // a closed window takes no more steps
        checkDraws(b);
    }

    // With four lines the oldest is dropped, leaving three. With three lines a second call leaves
    // the count at three.
    void logKeepsFourLines()
    {
        Arena a;
        a.form.List1 = QStringList{"1", "2", "3", "4"};
        battleform::RemoveLine(*a.g.game, a.form);
        QCOMPARE(a.form.List1, (QStringList{"2", "3", "4"}));
        battleform::RemoveLine(*a.g.game, a.form);
        QCOMPARE(a.form.List1.size(), 3);
    }
};

// Runs the slots without a GUI application object, since the window is replaced by FakeBattleView.
QTEST_GUILESS_MAIN(TestBattle)
#include "tst_battle.moc"
