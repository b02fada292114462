/*
 * Table-driven Qt tests for the absence replay. hourBoundariesBetween is checked on its own first.
 * mdlEvent::Event_TimeSepareat is then run against a SimGame whose clock, START, LASTTIME and
 * record fields are set per row, with the random draws each row expects scripted in advance. Every
 * absence row checks the listed record fields, the exact prompts shown, one box style with the
 * default title, that every scripted draw was used and that the error log stayed empty. The rows
 * step through same-hour visits, hourly replay, long absences, disappearance, lonely death, death
 * during the replay and a clock set back.
 */
#include "sim_test_game.h"

#include "sim/absence.h"

#include <QTest>

using namespace rivod;

class TestAbsence : public QObject
{
    Q_OBJECT

private slots:
    void hourBoundaries_data();
    void hourBoundaries();
    void absence_data();
    void absence();
};

namespace {
// Parses the one zero-padded format every row uses; a text that does not match gives an invalid
// QDateTime.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromUtf8(text), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}
} // namespace

// The count is of hour marks crossed, not of time elapsed: 14:00:00 to 14:59:59 is 0, yet the
// single second from 13:59:59 to 14:00:00 is 1. The month row is 12 days (288) plus 13:00 to
// 14:00, so 289. Going backwards gives a negative count, as 15:00:30 to 14:59:50 gives -1.
void TestAbsence::hourBoundaries_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("hours");

    QTest::newRow("same hour") << at("2003/05/12 14:00:00") << at("2003/05/12 14:59:59") << 0;
    QTest::newRow("one second across the hour") << at("2003/05/12 13:59:59") << at("2003/05/12 14:00:00") << 1;
    QTest::newRow("23:59 to 00:01") << at("2003/05/11 23:59:00") << at("2003/05/12 00:01:00") << 1;
    QTest::newRow("across a month") << at("2003/04/30 13:00:00") << at("2003/05/12 14:00:00") << 289;
    QTest::newRow("across a year") << at("2003/12/31 23:00:00") << at("2004/01/01 01:00:00") << 2;
    QTest::newRow("backwards within the hour") << at("2003/05/12 14:59:00") << at("2003/05/12 14:01:00") << 0;
    QTest::newRow("backwards across the hour") << at("2003/05/12 15:00:30") << at("2003/05/12 14:59:50") << -1;
}

void TestAbsence::hourBoundaries()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, hours);
    QCOMPARE(hourBoundariesBetween(from, to), hours);
}

void TestAbsence::absence_data()
{
    QTest::addColumn<QString>("lastTime");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("activity");
    QTest::addColumn<QVariantMap>("setup");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("boxStyle");

    // Rows that pass this clock are measured up to 14:03:09, so a save at 11:00:00 is three hour
    // marks back.
    const QDateTime now = at("2003/05/12 14:03:09");
    const int poison = 3; // a step without draws: the replay's own effects stand out
    // Expected once the absence reaches the starving range: 122 and 288 hours show it, 119 hours
    // does not.
    const QString starving = QStringLiteral("ぽちは まさに餓死寸前です。");

    // No hour mark crossed, so no step is replayed: TYPEu stays 0, and only the greeting, picture
    // 9 and HAPPY 50 + 3 appear.
    QTest::newRow("same hour: greeting")
        << "2003/05/12 14:00:00" << at("2003/05/12 14:59:59") << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"ImageNo", 9}, {"MessageText", "こんなに直ぐに逢いに来てくれるなんて、うれしいにょ。"}, {"HAPPY", 53},
                       {"TYPEu", 0}}
        << QStringList{} << 0;
    // LASTTIME is kept as text; this unpadded month must be read just like the padded form and
    // give the same greeting.
    QTest::newRow("same hour, unpadded save time")
        << "2003/5/12 14:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"ImageNo", 9}, {"HAPPY", 53}} << QStringList{} << 0;
    // One hour mark (00:00) means exactly one replayed step of activity 8, which uses its single
    // draw {0, 2, 1} and leaves TYPEn at 1.
    QTest::newRow("23:59 to 00:01 replays one hour")
        << "2003/05/11 23:59:00" << at("2003/05/12 00:01:00") << 8 << QVariantMap{} << Draws{{0, 2, 1}} << true
        << QVariantMap{{"TYPEn", 1}, {"HAPPY", 48}, {"MANPUKU", 49}, {"CONDITION", 1}, {"ImageNo", 0}}
        << QStringList{} << 0;
    // Twenty-four replayed steps, then the day effects: ALCOHOL 3 becomes 4 with picture 6, while
    // the next row shows that ALCOHOL 2 is left alone.
    QTest::newRow("one day: the drinker drinks more")
        << "2003/05/11 14:00:00" << now << poison << QVariantMap{{"ALCOHOL", 3}} << Draws{} << true
        << QVariantMap{{"TYPEu", 24}, {"ALCOHOL", 4}, {"ImageNo", 6}, {"HP", 100}} << QStringList{} << 0;
    QTest::newRow("one day: two drinks are not a habit")
        << "2003/05/11 14:00:00" << now << poison << QVariantMap{{"ALCOHOL", 2}} << Draws{} << true
        << QVariantMap{{"ALCOHOL", 2}, {"ImageNo", 0}} << QStringList{} << 0;
    // 05/07 15:00 to 05/12 14:03 is 119 marks and leaves MANPUKU 50. Three hours more (122)
    // empties MANPUKU, sets HP to 100 / 50 + 5 = 7 and shows the starving prompt.
    QTest::newRow("119 hours: not yet starving")
        << "2003/05/07 15:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"TYPEu", 119}, {"HP", 100}, {"MANPUKU", 50}} << QStringList{} << 0;
    QTest::newRow("122 hours: starving")
        << "2003/05/07 12:00:00" << now << poison << QVariantMap{{"ALCOHOL", 3}} << Draws{} << true
        << QVariantMap{{"TYPEu", 122}, {"HP", 100 / 50 + 5}, {"MANPUKU", 0}, {"ImageNo", 18}, {"HAPPY", 0},
                       {"ALCOHOL", 4}, {"UTAGURIA", 100}, {"Titles1", 1}}
        << QStringList{starving} << 0;
    // 288 hours is still replayed in full (HP 100 / 120 + 5 = 5). At 289 and 311 hours the rows
    // expect no replay and no change: TYPEu 0, HP 100, the default type.
    QTest::newRow("288 hours: twelve days replayed")
        << "2003/04/30 14:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"TYPEu", 288}, {"HP", 100 / 120 + 5}, {"MANPUKU", 0}} << QStringList{starving} << 0;
    QTest::newRow("289 hours: nothing at all")
        << "2003/04/30 13:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"TYPEu", 0}, {"HP", 100}, {"HAPPY", 50}, {"ImageNo", 0}, {"DeadType", ""}, {"Type", "ふつう"}}
        << QStringList{} << 0;
    QTest::newRow("311 hours: nothing at all")
        << "2003/04/29 15:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"TYPEu", 0}, {"HP", 100}} << QStringList{} << 0;
    // From 312 hours (13 days) up to 383 hours the pet is gone, with picture 13 and an information
    // box. At 384 hours (16 days) it dies alone with picture 8.
    QTest::newRow("13 days: gone")
        << "2003/04/29 14:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"ImageNo", 13}, {"HP", 0}, {"DeadType", "行方不明"}, {"Type", "飼い主失格"}, {"TYPEu", 0}}
        << QStringList{"ぽちは寂しさと飢えに耐え切れず、二度と帰ってこない旅にでました。"} << int(vbInformation);
    QTest::newRow("15 days 23 hours: gone")
        << "2003/04/26 15:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"ImageNo", 13}, {"HP", 0}, {"DeadType", "行方不明"}}
        << QStringList{"ぽちは寂しさと飢えに耐え切れず、二度と帰ってこない旅にでました。"} << int(vbInformation);
    QTest::newRow("16 days: died alone")
        << "2003/04/26 14:00:00" << now << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"ImageNo", 8}, {"HP", 0}, {"DeadType", "孤独死"}, {"Type", "ザ・無責任"}}
        << QStringList{"ぽちは孤独死したようです…。"} << int(vbInformation);
    // A save time after now counts as the clock set back. 16:10 to 14:03 is -2 marks; compared
    // with the -1 row, MAXHP drops 1 and MAXMP 8 per mark (98 and 84 here, against 99 and 92).
    // Titles21 goes from 3 to 4.
    QTest::newRow("clock set back 2 hours")
        << "2003/05/12 16:10:00" << now << poison
        << QVariantMap{{"HP", 80}, {"MP", 20}, {"Titles21", 3}} << Draws{} << true
        << QVariantMap{{"MAXHP", 98}, {"HP", 98}, {"MAXMP", 84}, {"MP", 84}, {"DEFENSE", 48}, {"BRAIN", 96},
                       {"SPEED", 40}, {"POWER", 44}, {"LUCK", 52}, {"Titles21", 4}, {"ImageNo", 18},
                       {"DeadType", "浦島太郎の煙"}, {"Type", "乙姫っぽい亀"}, {"TYPEu", 0}}
        << QStringList{"時の煙が ぽちを襲う！！"} << int(vbExclamation);
    QTest::newRow("clock set back a minute across the hour")
        << "2003/05/12 15:00:30" << at("2003/05/12 14:59:50") << poison << QVariantMap{} << Draws{} << true
        << QVariantMap{{"MAXHP", 99}, {"MAXMP", 92}, {"LUCK", 51}, {"Titles21", 1}}
        << QStringList{"時の煙が ぽちを襲う！！"} << int(vbExclamation);
    // MAXHP 3 set back three marks reaches 0 and the pet dies. Five marks back (19:00), the next
    // row expects MAXHP 30, MAXMP 60 and SPEED 25, with HP still 0.
    QTest::newRow("clock set back to no max HP")
        << "2003/05/12 17:00:00" << now << poison << QVariantMap{{"MAXHP", 3}, {"HP", 3}} << Draws{} << true
        << QVariantMap{{"MAXHP", 0}, {"HP", 0}, {"DeadType", "浦島太郎の煙"}}
        << QStringList{"時の煙が ぽちを襲う！！"} << int(vbExclamation);
    QTest::newRow("clock set back past no max HP")
        << "2003/05/12 19:00:00" << now << poison << QVariantMap{{"MAXHP", 3}, {"HP", 3}} << Draws{} << true
        << QVariantMap{{"MAXHP", 30}, {"HP", 0}, {"MAXMP", 60}, {"MP", 60}, {"SPEED", 25}, {"DeadType", "浦島太郎の煙"}}
        << QStringList{"時の煙が ぽちを襲う！！"} << int(vbExclamation);
    // With EventDone already set, no step is replayed (TYPEu 0) and EventDone is cleared. The
    // 122-hour day effects still apply: MANPUKU 0, HP 7 and the starving prompt.
    QTest::newRow("a life event before the replay: day effects only")
        << "2003/05/07 12:00:00" << now << poison << QVariantMap{{"EventDone", true}} << Draws{} << true
        << QVariantMap{{"TYPEu", 0}, {"EventDone", false}, {"HP", 7}, {"MANPUKU", 0}, {"HAPPY", 50}}
        << QStringList{starving} << 0;
    // At CONDITION -10 each hour costs 15 HP, so HP goes 20, 5, -10 and the replay stops after two
    // of its three steps. The call then returns false.
    QTest::newRow("death in the replay ends start-up")
        << "2003/05/12 11:00:00" << now << poison << QVariantMap{{"CONDITION", -10}, {"HP", 20}} << Draws{} << false
        << QVariantMap{{"TYPEu", 2}, {"HP", -10}, {"DeadType", "体調悪化死"}} << QStringList{} << 0;
    // At CONDITION -9 each hour costs 8 HP, so 960 - 8 * 120 reaches 0 on the last replayed hour.
    // The death stands, MANPUKU is left at 50, and the call still returns true.
    QTest::newRow("death in the last replayed hour is not undone by the day effects")
        << "2003/05/07 14:00:00" << now << poison << QVariantMap{{"CONDITION", -9}, {"MAXHP", 1000}, {"HP", 960}}
        << Draws{} << true << QVariantMap{{"TYPEu", 120}, {"HP", 0}, {"MANPUKU", 50}, {"DeadType", "体調悪化死"}}
        << QStringList{} << 0;
    // Six replayed hours with JUNK 1 advance the addiction: JUNKCOUNT 2, KINDAN 1 and Withdrawal
    // set.
    QTest::newRow("addiction goes on while away")
        << "2003/05/12 08:00:00" << now << poison << QVariantMap{{"JUNK", 1}} << Draws{} << true
        << QVariantMap{{"TYPEu", 6}, {"JUNKCOUNT", 2}, {"KINDAN", 1}, {"Withdrawal", true}, {"Type", "薬の売人"}}
        << QStringList{} << 0;
}

void TestAbsence::absence()
{
    QFETCH(QString, lastTime);
    QFETCH(QDateTime, now);
    QFETCH(int, activity);
    QFETCH(QVariantMap, setup);
    QFETCH(Draws, draws);
    QFETCH(bool, result);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, boxes);
    QFETCH(int, boxStyle);

    SimGame g;
    g.clock.setNow(now);
    // A fixed START keeps the pet's age the same in every row, so the condition drift it affects
    // stays predictable.
    g.game.rec.START = QStringLiteral("2003/04/01 09:00:00");
    g.game.rec.LASTTIME = lastTime;
    setFields(g.game.rec, setup);
    expectDraws(g.random, draws);
    Int16 code = activity;

    QCOMPARE(mdlEvent::Event_TimeSepareat(g.game, code), result);

    QCOMPARE(differingField(g.game.rec, expected), QString());
    QCOMPARE(g.boxes.prompts(), boxes);
    // Rows with no boxes give style 0 and the loop checks nothing. Otherwise every box shown must
    // use the row's style.
    for (const auto& call : g.boxes.calls()) {
        QCOMPARE(call.style, boxStyle);
        QCOMPARE(call.title, kDefaultTitle);
    }
    // A row fails if the replay draws fewer times than scripted.
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY2(g.errorLog().isEmpty(), qPrintable(g.errorLog()));
}

QTEST_GUILESS_MAIN(TestAbsence)
#include "tst_absence.moc"
