/*
 * Drives four per-tick pet checks, Event_GASHI, Event_WaraiDake, Event_ALCOHOL and Event_Junk,
 * from one table of rows. Each row names a check by its index, sets record fields from a map,
 * queues the exact random draws, and lists only the fields it expects, which differingField then
 * compares. A separate test replays Event_Junk minute by minute from first use to cure. A last
 * table sets fields to the ends of the 32-bit range and expects each check to log its own location
 * and return false.
 */
#include "sim_test_game.h"

#include "sim/per_tick_checks.h"

#include <QTest>

#include <limits>

using namespace rivod;

namespace {
// The ends of the 32-bit range, used to push a check's arithmetic out of range.
constexpr qint32 kMinInt32 = std::numeric_limits<qint32>::min();
constexpr qint32 kMaxInt32 = std::numeric_limits<qint32>::max();

// Indexed by Check, so this array and the enum must stay in the same order.
bool (*const kChecks[])(Game&) = {mdlEvent::Event_GASHI, mdlEvent::Event_WaraiDake, mdlEvent::Event_ALCOHOL,
                                  mdlEvent::Event_Junk};
enum Check { Hunger, Laughing, Alcohol, Drugs };

// Takes the map by value and returns a copy with one field set, so the shared base map stays the
// same for every row.
QVariantMap with(QVariantMap fields, const QString& name, const QVariant& value)
{
    fields.insert(name, value);
    return fields;
}
} // namespace

class TestPerTickChecks : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void addictionRunsItsCourse();
    void errorsAreReported_data();
    void errorsAreReported();
};

void TestPerTickChecks::checks_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<QVariantMap>("setup");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QStringList>("boxes");

    // Fields a quiet check must leave alone; a row adds its one checked value through with().
    const QVariantMap untouched{{"ImageNo", 0}, {"MessageText", ""}, {"DeadType", ""}, {"Type", "ふつう"}};

    // Hunger.
    QTest::newRow("hunger: fullness 30 at full health")
        << int(Hunger) << QVariantMap{{"MANPUKU", 30}} << Draws{}
        << QVariantMap{{"ImageNo", 10}, {"MANPUKU", 0}, {"HP", 99}, {"MessageText", "お腹と背中がくっつきそうです。"}}
        << QStringList{};
    // Hunger starts at fullness 30 or below; 31 changes nothing.
    QTest::newRow("hunger: fullness 31") << int(Hunger) << QVariantMap{{"MANPUKU", 31}} << Draws{}
                                         << QVariantMap{{"MANPUKU", 31}, {"HP", 100}} << QStringList{};
    // 139 of 200 is 69.5 %, which rounds up to 70 and so takes the first rule: fullness emptied
    // and one HP lost.
    QTest::newRow("hunger: 69.5 % rounds to 70")
        << int(Hunger) << QVariantMap{{"MANPUKU", 30}, {"HP", 139}, {"MAXHP", 200}} << Draws{}
        << QVariantMap{{"ImageNo", 10}, {"MANPUKU", 0}, {"HP", 138}} << QStringList{};
    // 69 % with food left matches no rule.
    QTest::newRow("hunger: 69 % and some food left")
        << int(Hunger) << QVariantMap{{"MANPUKU", 30}, {"HP", 69}} << Draws{}
        << QVariantMap{{"MANPUKU", 30}, {"HP", 69}, {"ImageNo", 0}} << QStringList{};
    // Empty at 99 % still takes the first rule, image 10, not the empty-stomach rules below.
    QTest::newRow("hunger: empty at full health is still the first rule")
        << int(Hunger) << QVariantMap{{"MANPUKU", 0}, {"HP", 99}} << Draws{}
        << QVariantMap{{"ImageNo", 10}, {"HP", 98}} << QStringList{};
    // At 40 % and empty, a draw from 0 to 1 decides a one-point loss; fullness below zero is set
    // back to 0.
    QTest::newRow("hunger: empty at 40 %")
        << int(Hunger) << QVariantMap{{"MANPUKU", -5}, {"HP", 40}} << Draws{{0, 1, 1}}
        << QVariantMap{{"ImageNo", 2}, {"MANPUKU", 0}, {"HP", 39}, {"DeadType", ""},
                       {"MessageText", "太郎を食べたら美味しいかな。なんて考えてみたりします。"}}
        << QStringList{};
    QTest::newRow("hunger: empty at 40 %, lucky draw")
        << int(Hunger) << QVariantMap{{"MANPUKU", 0}, {"HP", 40}} << Draws{{0, 1, 0}}
        << QVariantMap{{"ImageNo", 2}, {"HP", 40}} << QStringList{};
    // Below 40 % the draw is from 1 to 5 and only a 5 costs a point; the cause of death becomes 餓死
    // either way.
    QTest::newRow("hunger: starving, loses a point")
        << int(Hunger) << QVariantMap{{"MANPUKU", 0}, {"HP", 39}} << Draws{{1, 5, 5}}
        << QVariantMap{{"ImageNo", 18}, {"MANPUKU", 0}, {"HP", 38}, {"DeadType", "餓死"}, {"Type", "飽食時代の日本人"},
                       {"MessageText", "お腹がすきすぎて死にそうです。"}}
        << QStringList{};
    QTest::newRow("hunger: starving, four in five lose nothing")
        << int(Hunger) << QVariantMap{{"MANPUKU", 0}, {"HP", 39}} << Draws{{1, 5, 4}}
        << QVariantMap{{"HP", 39}, {"DeadType", "餓死"}} << QStringList{};
    // With MAXHP 0 no rule fires and the earlier cause of death stays.
    QTest::newRow("hunger: a pet without max HP keeps its cause of death")
        << int(Hunger) << QVariantMap{{"MANPUKU", 0}, {"HP", 0}, {"MAXHP", 0}, {"DeadType", "浦島太郎の煙"}} << Draws{}
        << QVariantMap{{"HP", 0}, {"DeadType", "浦島太郎の煙"}, {"ImageNo", 0}} << QStringList{};

    // Laughing mushroom.
    QTest::newRow("laughing: not eaten") << int(Laughing) << QVariantMap{} << Draws{}
                                         << with(untouched, "HP", 100) << QStringList{};
    // Each tick costs one HP and gives one point of happiness.
    QTest::newRow("laughing")
        << int(Laughing) << QVariantMap{{"Laughing", true}, {"HP", 50}, {"MAXHP", 95}} << Draws{}
        << QVariantMap{{"ImageNo", 7}, {"HP", 49}, {"HAPPY", 51}, {"DeadType", ""},
                       {"MessageText", "腹がよじれる程笑いつづけています。"}}
        << QStringList{};
    // With MAXHP 95 this pair sets the edge: HP 10 ends at 9 and goes on laughing, while HP 9 ends
    // at 8 and cries, losing 3 happiness instead of gaining 1.
    QTest::newRow("laughing: 9 of 95 is not yet crying")
        << int(Laughing) << QVariantMap{{"Laughing", true}, {"HP", 10}, {"MAXHP", 95}} << Draws{}
        << QVariantMap{{"ImageNo", 7}, {"HP", 9}, {"HAPPY", 51}, {"DeadType", ""}} << QStringList{};
    QTest::newRow("laughing: below 9 of 95 cries")
        << int(Laughing) << QVariantMap{{"Laughing", true}, {"HP", 9}, {"MAXHP", 95}} << Draws{}
        << QVariantMap{{"ImageNo", 4}, {"HP", 8}, {"HAPPY", 47}, {"DeadType", "笑い死に"}, {"Type", "冷血人間"},
                       {"MessageText", "笑っていますが、目は泣いています。\r\n同情するなら解毒剤を使ってあげましょう。"}}
        << QStringList{};

    // Alcohol.
    QTest::newRow("alcohol 2") << int(Alcohol) << QVariantMap{{"ALCOHOL", 2}} << Draws{}
                               << QVariantMap{{"HP", 100}, {"CONDITION", 0}, {"DeadType", ""}} << QStringList{};
    // By row: up to 2 nothing happens, 3 only sets the cause of death, 4 and 5 cost 3 HP and one
    // CONDITION, 6 to 10 cost 10 HP, and 11 leaves HP at 10 and ALCOHOL unchanged.
    QTest::newRow("alcohol 3: label only") << int(Alcohol) << QVariantMap{{"ALCOHOL", 3}} << Draws{}
                                           << QVariantMap{{"HP", 100}, {"CONDITION", 0}, {"DeadType", "急逝中毒死"}}
                                           << QStringList{};
    QTest::newRow("alcohol 4") << int(Alcohol) << QVariantMap{{"ALCOHOL", 4}} << Draws{}
                               << QVariantMap{{"HP", 97}, {"CONDITION", -1}, {"DeadType", "急逝中毒死"}} << QStringList{};
    QTest::newRow("alcohol 5") << int(Alcohol) << QVariantMap{{"ALCOHOL", 5}} << Draws{}
                               << QVariantMap{{"HP", 97}, {"CONDITION", -1}} << QStringList{};
    QTest::newRow("alcohol 6") << int(Alcohol) << QVariantMap{{"ALCOHOL", 6}} << Draws{}
                               << QVariantMap{{"HP", 90}, {"CONDITION", -1}} << QStringList{};
    // CONDITION falls by one from where it stands, -10 to -11.
    QTest::newRow("alcohol 10") << int(Alcohol) << QVariantMap{{"ALCOHOL", 10}, {"CONDITION", -10}} << Draws{}
                                << QVariantMap{{"HP", 90}, {"CONDITION", -11}} << QStringList{};
    QTest::newRow("alcohol 11") << int(Alcohol) << QVariantMap{{"ALCOHOL", 11}} << Draws{}
                                << QVariantMap{{"HP", 10}, {"CONDITION", -1}, {"ALCOHOL", 11}} << QStringList{};

    // Drugs.
    QTest::newRow("drugs: not addicted") << int(Drugs) << QVariantMap{{"HAPPY", 20}} << Draws{}
                                         << with(untouched, "HAPPY", 20) << QStringList{};
    // Addiction sets HAPPY to 100 and counts one minute in JUNKCOUNT.
    QTest::newRow("drugs: addicted")
        << int(Drugs) << QVariantMap{{"JUNK", 1}, {"HAPPY", 20}} << Draws{}
        << QVariantMap{{"Type", "薬の売人"}, {"ImageNo", 6}, {"HAPPY", 100}, {"JUNKCOUNT", 1}, {"Withdrawal", false}}
        << QStringList{};
    // The 16th count restarts JUNKCOUNT at 0 and starts withdrawal, which costs one HP and one MP
    // when the maxima are 100.
    QTest::newRow("drugs: 16th minute starts withdrawal")
        << int(Drugs) << QVariantMap{{"JUNK", 3}, {"JUNKCOUNT", 15}} << Draws{}
        << QVariantMap{{"JUNKCOUNT", 0}, {"Withdrawal", true}, {"ImageNo", 2}, {"HAPPY", 85}, {"HP", 99}, {"MP", 99},
                       {"DeadType", "禁断症状"}, {"KINDAN", 1}, {"MessageText", "ぽちは麻薬の禁断症状に陥っています！"}}
        << QStringList{};
    // At maxima of 1000 a withdrawal tick costs 12 HP and 11 MP; addictionRunsItsCourse relies on
    // the 12.
    QTest::newRow("drugs: withdrawal costs whole fractions of the maxima")
        << int(Drugs) << QVariantMap{{"Withdrawal", true}, {"MAXHP", 1000}, {"HP", 1000}, {"MAXMP", 1000}, {"MP", 1000}}
        << Draws{} << QVariantMap{{"HP", 988}, {"MP", 989}, {"HAPPY", 35}, {"KINDAN", 1}} << QStringList{};
    // KINDAN counts withdrawal ticks; reaching 80 does not end it.
    QTest::newRow("drugs: 80 is not yet cured")
        << int(Drugs) << QVariantMap{{"Withdrawal", true}, {"KINDAN", 79}} << Draws{}
        << QVariantMap{{"KINDAN", 80}, {"Withdrawal", true}, {"Titles15", 0}} << QStringList{};
    // The tick that takes KINDAN past 80 ends withdrawal: KINDAN and JUNK cleared, Titles[15]
    // raised by one, and one box announcing the cure.
    QTest::newRow("drugs: 81 is cured")
        << int(Drugs) << QVariantMap{{"Withdrawal", true}, {"KINDAN", 80}, {"JUNK", 1}, {"JUNKCOUNT", 3}, {"Titles15", 2}}
        << Draws{}
        << QVariantMap{{"Type", "見守った人"}, {"ImageNo", 4}, {"KINDAN", 0}, {"JUNK", 0}, {"Withdrawal", false},
                       {"Titles15", 3}, {"EventAnswer", 1}, {"JUNKCOUNT", 4}}
        << QStringList{"ぽちは長い長い禁断症状を抜け中毒患者から立ち直った！"};
}

void TestPerTickChecks::checks()
{
    QFETCH(int, check);
    QFETCH(QVariantMap, setup);
    QFETCH(Draws, draws);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, boxes);

    SimGame g;
    setFields(g.game.rec, setup);
    expectDraws(g.random, draws);

    // Every check returns true on these rows.
    QVERIFY(kChecks[check](g.game));

    // An empty name means every listed field matched.
    QCOMPARE(differingField(g.game.rec, expected), QString());
    QCOMPARE(g.boxes.prompts(), boxes);
    // Any box shown here must be a plain OK notice.
    for (const auto& call : g.boxes.calls())
        QCOMPARE(call.style, int(vbOKOnly));
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY(g.errorLog().isEmpty());
}

// Once a minute: 16 minutes of addiction, withdrawal from then on, cured on its 81st minute.
void TestPerTickChecks::addictionRunsItsCourse()
{
    SimGame g;
    PetRecord& r = g.game.rec;
    r.JUNK = 1;
    r.MAXHP = 1000;
    r.HP = 1000;
    int minute = 0;
    int withdrawalFrom = 0;
    // The 200-minute cap ends the loop if the cure never comes.
    while (r.JUNK > 0 && minute < 200) {
        ++minute;
        QVERIFY(mdlEvent::Event_Junk(g.game));
        if (r.Withdrawal && withdrawalFrom == 0)
            withdrawalFrom = minute;
    }
    // Withdrawal starts on minute 16 and the cure comes on minute 96, its 81st withdrawal minute;
    // each of those minutes cost 12 of the 1000 HP.
    QCOMPARE(withdrawalFrom, 16);
    QCOMPARE(minute, 96);
    QCOMPARE(r.HP.value(), 1000 - 81 * 12);
    // Titles[15] goes from 0 to 1 at the cure.
    QCOMPARE(r.Titles[15].value(), 1);
    QCOMPARE(g.boxes.calls().size(), 1);
    QVERIFY(!r.Withdrawal);
}

void TestPerTickChecks::errorsAreReported_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<QVariantMap>("setup");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("location");

    // Each row sets a field to an end of the 32-bit range; hunger also needs the draw of 5 to
    // reach its one-point loss.
    QTest::newRow("hunger") << int(Hunger) << QVariantMap{{"MANPUKU", 0}, {"HP", kMinInt32}} << Draws{{1, 5, 5}}
                            << "mdlEvent/Event_GASHI ";
    QTest::newRow("laughing") << int(Laughing) << QVariantMap{{"Laughing", true}, {"HP", kMinInt32}} << Draws{}
                              << "mdlEvent/Event_WaraiDake ";
    QTest::newRow("alcohol") << int(Alcohol) << QVariantMap{{"ALCOHOL", 11}, {"HP", kMinInt32}} << Draws{}
                             << "mdlEvent/Event_ALCOHOL ";
    // KINDAN at the largest value cannot be raised by one.
    QTest::newRow("drugs") << int(Drugs) << QVariantMap{{"Withdrawal", true}, {"KINDAN", kMaxInt32}} << Draws{}
                           << "mdlEvent/Event_Junk ";
}

void TestPerTickChecks::errorsAreReported()
{
    QFETCH(int, check);
    QFETCH(QVariantMap, setup);
    QFETCH(Draws, draws);
    QFETCH(QString, location);

    SimGame g;
    setFields(g.game.rec, setup);
    expectDraws(g.random, draws);

    // On error each check returns false and logs its own location with code 6; QVERIFY2 prints the
    // whole log if it is missing.
    QVERIFY(!kChecks[check](g.game));
    QVERIFY2(g.errorLog().contains(location + QStringLiteral("ErrorHandle:(6)")), qPrintable(g.errorLog()));
    // The report shows exactly one box and uses only the queued draws.
    QCOMPARE(g.boxes.calls().size(), 1);
    QCOMPARE(g.random.remaining(), 0);
}

QTEST_GUILESS_MAIN(TestPerTickChecks)
#include "tst_per_tick_checks.moc"
