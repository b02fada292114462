/*
 * Qt tests for the condition rules in mdlChange. CHANGEsCONDITION moves CONDITION by scripted
 * draws that depend on happiness, age and the current value. CONDITIONsCONTOROL applies HP,
 * picture, message and death effects by band and clamps CONDITION to -10 to 10. CONDITIONsNOTATION
 * labels each value, with one shared label outside that range.
 */
#include "sim_test_game.h"

#include "sim/condition.h"

#include <QTest>

using namespace rivod;

class TestCondition : public QObject
{
    Q_OBJECT

private slots:
    void drift_data();
    void drift();
    void control_data();
    void control();
    void notation_data();
    void notation();
};

// Age is counted in calendar days from START to the clock's date, so 04/30 23:59:59 already counts
// as 12 days. The second draw's literal widens from {0, 1} at 11 days through {0, 2}, {0, 3} and
// {0, 4} to {0, 6} at 41 days.
void TestCondition::drift_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("happy");
    QTest::addColumn<QString>("start"); // the clock reads 2003/05/12 14:03:09
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("expected");

    const QString newborn = QStringLiteral("2003/05/12 09:00:00");
    // -3 rises by at most one. -2 lifted to -1 then drifts in the same call: -1 + 2 - 0 = 1.
    QTest::newRow("-3 climbs one step at most") << -3 << 95 << newborn << Draws{{0, 1, 1}} << -2;
    QTest::newRow("-2 not lifted stays") << -2 << 95 << newborn << Draws{{0, 1, 0}} << -2;
    QTest::newRow("-2 lifted to -1 drifts in the same call")
        << -2 << 95 << newborn << Draws{{0, 1, 1}, {0, 2, 2}, {0, 1, 0}} << 1;
    // At HAPPY 40 the first draw is {0, 0, 0}, so there is no rise. From 41 to 89 it is {0, 1},
    // and at 90 it is {0, 2}.
    QTest::newRow("happy 40: no rise") << 0 << 40 << newborn << Draws{{0, 0, 0}, {0, 1, 1}} << -1;
    QTest::newRow("happy 41") << 0 << 41 << newborn << Draws{{0, 1, 1}, {0, 1, 0}} << 1;
    QTest::newRow("happy 89") << 0 << 89 << newborn << Draws{{0, 1, 1}, {0, 1, 1}} << 0;
    QTest::newRow("happy 90") << 0 << 90 << newborn << Draws{{0, 2, 2}, {0, 1, 0}} << 2;
    QTest::newRow("-1 can fall to -2") << -1 << 50 << newborn << Draws{{0, 1, 0}, {0, 1, 1}} << -2;
    QTest::newRow("11 days: born late in the evening")
        << 0 << 50 << "2003/05/01 23:59:59" << Draws{{0, 1, 0}, {0, 1, 1}} << -1;
    QTest::newRow("12 days") << 0 << 50 << "2003/04/30 23:59:59" << Draws{{0, 1, 0}, {0, 2, 2}} << -2;
    QTest::newRow("19 days") << 0 << 50 << "2003/04/23 09:00:00" << Draws{{0, 1, 0}, {0, 2, 2}} << -2;
    QTest::newRow("20 days") << 0 << 50 << "2003/04/22 09:00:00" << Draws{{0, 1, 0}, {0, 3, 3}} << -3;
    QTest::newRow("30 days") << 0 << 50 << "2003/04/12 09:00:00" << Draws{{0, 1, 0}, {0, 3, 3}} << -3;
    QTest::newRow("31 days") << 0 << 50 << "2003/04/11 09:00:00" << Draws{{0, 1, 0}, {0, 4, 4}} << -4;
    QTest::newRow("40 days") << 0 << 50 << "2003/04/02 09:00:00" << Draws{{0, 1, 0}, {0, 4, 4}} << -4;
    QTest::newRow("41 days, unhappy: down 6, no rise")
        << 0 << 30 << "2003/04/01 09:00:00" << Draws{{0, 0, 0}, {0, 6, 6}} << -6;
    // From 6 up, two more draws wander the value: 5 + 1 = 6, then 6 + 3 - 1 = 8. Likewise 6 + 0 -
    // 4 = 2 and 12 + 3 - 0 = 15.
    QTest::newRow("5 rises to 6 and wanders in the same call")
        << 5 << 95 << newborn << Draws{{0, 2, 1}, {0, 1, 0}, {0, 3, 3}, {0, 4, 1}} << 8;
    QTest::newRow("6 wanders") << 6 << 50 << newborn << Draws{{0, 3, 0}, {0, 4, 4}} << 2;
    QTest::newRow("12 wanders") << 12 << 50 << newborn << Draws{{0, 3, 3}, {0, 4, 0}} << 15;
}

void TestCondition::drift()
{
    QFETCH(int, condition);
    QFETCH(int, happy);
    QFETCH(QString, start);
    QFETCH(Draws, draws);
    QFETCH(int, expected);

    SimGame g;
    g.game.rec.CONDITION = condition;
    g.game.rec.HAPPY = happy;
    g.game.rec.START = start;
    expectDraws(g.random, draws);

    mdlChange::CHANGEsCONDITION(g.game);

    QCOMPARE(g.game.rec.CONDITION.value(), expected);
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY(g.errorLog().isEmpty());
}

// HP per band: -10 (after -12 is clamped) loses 15, -9 loses 8 (both set DeadType), -8 to -6 lose
// 5, -5 to -3 lose 1, -2 to 2 only reset the picture to 0, 3 to 5 gain 2, 6 to 8 gain 4, 9 changes
// nothing, and 11 is clamped to 10 and gains 10.
void TestCondition::control_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QVariantMap>("expected");

    const QString dying = QStringLiteral("体調悪化死");
    QTest::newRow("-12") << -12 << QVariantMap{{"CONDITION", -10}, {"HP", 85}, {"ImageNo", 19}, {"DeadType", dying},
                                               {"MessageText", "ぽちは危篤状態です。"}};
    QTest::newRow("-9") << -9 << QVariantMap{{"CONDITION", -9}, {"HP", 92}, {"ImageNo", 5}, {"DeadType", dying},
                                             {"MessageText", "ぽちは体調が悪いので死にそうです。"}};
    QTest::newRow("-8") << -8 << QVariantMap{{"HP", 95}, {"ImageNo", 18}, {"DeadType", ""},
                                             {"MessageText", "ぽちは体調が悪く体力が奪われています。"}};
    QTest::newRow("-6") << -6 << QVariantMap{{"HP", 95}, {"ImageNo", 18}};
    QTest::newRow("-5") << -5 << QVariantMap{{"HP", 99}, {"ImageNo", 10}, {"MessageText", "ぽちの体調が優れません。"}};
    QTest::newRow("-3") << -3 << QVariantMap{{"HP", 99}, {"ImageNo", 10}};
    QTest::newRow("-2") << -2 << QVariantMap{{"HP", 100}, {"ImageNo", 0}, {"MessageText", "前の言葉"}};
    QTest::newRow("2") << 2 << QVariantMap{{"HP", 100}, {"ImageNo", 0}};
    QTest::newRow("3") << 3 << QVariantMap{{"HP", 102}, {"ImageNo", 15}, {"MessageText", "ぽちの体調は快調です。"}};
    QTest::newRow("5") << 5 << QVariantMap{{"HP", 102}, {"ImageNo", 15}};
    QTest::newRow("6") << 6 << QVariantMap{{"HP", 104}, {"ImageNo", 3}, {"MessageText", "ぽちから元気があふれ出ています。"}};
    QTest::newRow("8") << 8 << QVariantMap{{"HP", 104}, {"ImageNo", 3}};
    QTest::newRow("9 changes nothing") << 9 << QVariantMap{{"CONDITION", 9}, {"HP", 100}, {"ImageNo", 99},
                                                           {"MessageText", "前の言葉"}};
    QTest::newRow("11") << 11 << QVariantMap{{"CONDITION", 10}, {"HP", 110}, {"ImageNo", 7},
                                             {"MessageText", "ぽちは、これでもか！ ってぐらい元気です。"}};
}

void TestCondition::control()
{
    QFETCH(int, condition);
    QFETCH(QVariantMap, expected);

    SimGame g;
    g.game.rec.CONDITION = condition;
    // Picture 99 and the old message show which bands leave them untouched.
    g.game.rec.ImageNo = 99;
    g.game.rec.MessageText = QStringLiteral("前の言葉");

    QVERIFY(mdlChange::CONDITIONsCONTOROL(g.game));
    QCOMPARE(differingField(g.game.rec, expected), QString());
}

void TestCondition::notation_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("label");
    // Only -10 to 10 have their own labels; -11 and 11 share the same error label.
    QTest::newRow("-11") << -11 << "?? もはやエラー";
    QTest::newRow("-10") << -10 << "↓10 死神と雑談中";
    QTest::newRow("-1") << -1 << "↓1 すこし疲れ気味";
    QTest::newRow("0") << 0 << "→ ふつう";
    QTest::newRow("1") << 1 << "1↑ちょっといい";
    QTest::newRow("10") << 10 << "10↑ 青春を満喫中";
    QTest::newRow("11") << 11 << "?? もはやエラー";
}

void TestCondition::notation()
{
    QFETCH(int, condition);
    QFETCH(QString, label);
    QCOMPARE(mdlChange::CONDITIONsNOTATION(condition), label);
}

QTEST_GUILESS_MAIN(TestCondition)
#include "tst_condition.moc"
