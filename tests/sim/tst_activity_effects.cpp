/*
 * Qt data-driven tests for mdlChange::plusSTATUSpar and its eight activity steps, plusTYPEo to
 * plusTYPEn, run for codes 1 to 8 in that order. Each test builds a SimGame, sets record fields,
 * scripts the random draws and then checks fields, message boxes, consumed draws and the error
 * log. circleStep pins how one activity moves the eight personality points. unknownActivity shows
 * that other codes only clamp. stepBranches walks each step's thresholds and titles,
 * trainingMayStartTheMuscleTest follows a nested extra step, and overflowEndsOnlyTheStep shows
 * that a counter at the Int32 limit stops only its own step.
 */
#include "sim_test_game.h"

#include "sim/activity_effects.h"

#include <QTest>

#include <limits>

using namespace rivod;

class TestActivityEffects : public QObject
{
    Q_OBJECT

private slots:
    void circleStep_data();
    void circleStep();
    void unknownActivity_data();
    void unknownActivity();
    void stepBranches_data();
    void stepBranches();
    void trainingMayStartTheMuscleTest();
    void overflowEndsOnlyTheStep_data();
    void overflowEndsOnlyTheStep();
};

using Points = QList<int>;

// Each code raises its own point by 2 and its ring neighbours by 1, leaves the points two places
// away unchanged and lowers those further off. For toys (code 1) the eight points read 52, 51, 50,
// 49, 48, 49, 50, 51, so the point four places away loses 2.
void TestActivityEffects::circleStep_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("start");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<Points>("points");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("image");

    // First steps (each counter 0 -> 1), every point starting at 50.
    QTest::newRow("toys") << 1 << 50 << Draws{} << Points{52, 51, 50, 49, 48, 49, 50, 51}
                          << "ぽちは、遊戯をはじめました。" << 14;
    QTest::newRow("drug") << 2 << 50 << Draws{} << Points{51, 52, 51, 50, 49, 48, 49, 50}
                          << "ぽちに薬を飲ませました。" << 16;
    QTest::newRow("poison") << 3 << 50 << Draws{} << Points{50, 51, 52, 51, 50, 49, 48, 49}
                            << "ぽちに一服盛りました。少し疑っています。" << 5;
    QTest::newRow("leave alone") << 4 << 50 << Draws{} << Points{49, 50, 51, 52, 51, 50, 49, 48}
                                 << "ぽちは好き気ままにしているようです。" << 13;
    // Training and study use one draw even on their first step. Training's {0, 6, 1} keeps the fin
    // from showing.
    QTest::newRow("train") << 5 << 50 << Draws{{0, 6, 1}} << Points{48, 49, 50, 51, 52, 51, 50, 49}
                           << "ぽちは気持ちよさそうに泳ぎはじめました。" << 11;
    QTest::newRow("study") << 6 << 50 << Draws{{1, 13, 1}} << Points{49, 48, 49, 50, 51, 52, 51, 50}
                           << "勉強しようとはしています。成果があがるかどうかは別の話。" << 12;
    // Pampering and resting always replace the line with their own.
    QTest::newRow("pamper") << 7 << 50 << Draws{{0, 2, 0}} << Points{50, 49, 48, 49, 50, 51, 52, 51}
                            << "太郎にかまってもらって嬉しそうです。" << 9;
    QTest::newRow("rest") << 8 << 50 << Draws{{0, 2, 1}} << Points{51, 50, 49, 48, 49, 50, 51, 52}
                          << "今のぽちに比べたら3000年前のミイラでさえ働き者にみえます。" << 10;
    // The points are clamped only after the step.
    QTest::newRow("toys from 100") << 1 << 100 << Draws{} << Points{100, 100, 100, 99, 98, 99, 100, 100}
                                   << "ぽちは、遊戯をはじめました。" << 14;
    QTest::newRow("rest from 0") << 8 << 0 << Draws{{0, 2, 1}} << Points{1, 0, 0, 0, 0, 0, 1, 2}
                                 << "今のぽちに比べたら3000年前のミイラでさえ働き者にみえます。" << 10;
}

void TestActivityEffects::circleStep()
{
    QFETCH(int, code);
    QFETCH(int, start);
    QFETCH(Draws, draws);
    QFETCH(Points, points);
    QFETCH(QString, message);
    QFETCH(int, image);

    SimGame g;
    // Sets every point through the record pointers returned by personalityCircle, so each row
    // starts from one value.
    for (Int16* p : personalityCircle(g.game.rec))
        *p = start;
    expectDraws(g.random, draws);
    Int16 activity = code;

    QVERIFY(mdlChange::plusSTATUSpar(g.game, activity));

    const auto after = personalityPoints(g.game.rec);
    QCOMPARE(Points(after.begin(), after.end()), points);
    QCOMPARE(g.game.rec.MessageText, message);
    QCOMPARE(g.game.rec.ImageNo.value(), image);
    // The counters are in code order, so only the one at index code - 1 may read 1.
    const Int32 counters[] = {g.game.rec.TYPEo, g.game.rec.TYPEs, g.game.rec.TYPEu, g.game.rec.TYPEy,
                              g.game.rec.TYPEw, g.game.rec.TYPEm, g.game.rec.TYPEa, g.game.rec.TYPEn};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(counters[i].value(), i + 1 == code ? 1 : 0);
    QVERIFY(g.game.mainForm.CountTime && g.game.mainForm.Timer1);
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY(g.errorLog().isEmpty());
}

// 0, 9 and -1 match no step. HP 150 is still clamped to 100, while the message, picture and the
// eight points at 50 stay as they were.
void TestActivityEffects::unknownActivity_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

void TestActivityEffects::unknownActivity()
{
    QFETCH(int, code);
    SimGame g;
    g.game.rec.HP = 150;
    g.game.rec.MessageText = QStringLiteral("前の言葉");
    g.game.rec.ImageNo = 3;
    Int16 activity = code;

    QVERIFY(mdlChange::plusSTATUSpar(g.game, activity));

    QCOMPARE(g.game.rec.HP.value(), 100); // clamped all the same
    QCOMPARE(g.game.rec.MessageText, QStringLiteral("前の言葉"));
    QCOMPARE(g.game.rec.ImageNo.value(), 3);
    const auto after = personalityPoints(g.game.rec);
    QCOMPARE(Points(after.begin(), after.end()), Points(8, 50));
}

// Rows that call plusSTATUSpar also require clampRuleBroken to report nothing, so they check the
// clamped record. Direct rows show the step's raw output.
void TestActivityEffects::stepBranches_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("direct"); // call the step itself, to see the picture it chose
    QTest::addColumn<QVariantMap>("setup");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QStringList>("boxes");

    // Toys.
    QTest::newRow("toys 20: word lesson, not the association game")
        << 1 << false << QVariantMap{{"TYPEo", 19}} << Draws{{5, 15, 7}}
        << QVariantMap{{"TYPEo", 20}, {"MAXMP", 107}, {"BRAIN", 100}, {"MANPUKU", 48}} << QStringList{"ぽちが言葉を知りたがっています。教えてあげますか？"};
    QTest::newRow("toys 30: association game")
        << 1 << false << QVariantMap{{"TYPEo", 29}} << Draws{{5, 15, 15}} << QVariantMap{{"MAXMP", 115}}
        << QStringList{"そっか…。わしにはおしえてくれんのか。"};
    QTest::newRow("toys 36: brain") << 1 << false << QVariantMap{{"TYPEo", 35}} << Draws{{0, 4, 4}}
                                    << QVariantMap{{"BRAIN", 104}, {"MAXMP", 100}} << QStringList{"ぽちが言葉を知りたがっています。教えてあげますか？"};
    QTest::newRow("toys 90: MP then brain")
        << 1 << false << QVariantMap{{"TYPEo", 89}} << Draws{{5, 15, 5}, {0, 4, 2}}
        << QVariantMap{{"MAXMP", 105}, {"BRAIN", 102}} << QStringList{"そっか…。わしにはおしえてくれんのか。"};
    // Each toy step adds 2 to OTAKU: 98 reaches 100 and earns Titles0, while 97 stops at 99 and
    // earns none.
    QTest::newRow("toys otaku title") << 1 << false << QVariantMap{{"OTAKU", 98}} << Draws{}
                                      << QVariantMap{{"OTAKU", 100}, {"Titles0", 1}} << QStringList{};
    QTest::newRow("toys otaku 99, no title") << 1 << false << QVariantMap{{"OTAKU", 97}} << Draws{}
                                             << QVariantMap{{"OTAKU", 99}, {"Titles0", 0}} << QStringList{};

    // Drug.
    QTest::newRow("drug nosebleed ends the step")
        << 2 << true << QVariantMap{{"HP", 120}, {"SUKEBE", 98}} << Draws{}
        << QVariantMap{{"HP", 100}, {"SUKEBE", 100}, {"Titles2", 0}, {"ImageNo", 2}, {"LastAnswer", 1}}
        << QStringList{"薬の飲み過ぎでぽちは鼻血をたらしています。"};
    // SUKEBE reaching 70 shows interrogation picture 15, while 69 keeps picture 2. With EventDone
    // already set, the title is still given but picture 2 stays.
    QTest::newRow("drug interrogation at 70") << 2 << true << QVariantMap{{"SUKEBE", 68}} << Draws{}
                                              << QVariantMap{{"ImageNo", 15}, {"Titles2", 0}} << QStringList{};
    QTest::newRow("drug at 69") << 2 << true << QVariantMap{{"SUKEBE", 67}} << Draws{}
                                << QVariantMap{{"ImageNo", 2}} << QStringList{};
    QTest::newRow("drug after another event") << 2 << true << QVariantMap{{"SUKEBE", 98}, {"EventDone", true}}
                                              << Draws{} << QVariantMap{{"ImageNo", 2}, {"Titles2", 1}}
                                              << QStringList{};
    QTest::newRow("drug sukebe title") << 2 << true << QVariantMap{{"SUKEBE", 98}} << Draws{}
                                       << QVariantMap{{"ImageNo", 15}, {"Titles2", 1}} << QStringList{};

    // Poison.
    QTest::newRow("poison too strong")
        << 3 << false << QVariantMap{{"HP", -3}} << Draws{}
        << QVariantMap{{"HP", 0}, {"DeadType", "毒殺"}, {"Type", "毒殺犯人"}}
        << QStringList{"太郎、あなたはやりすぎです。", "ぽちは毒を盛られたとも気づかないまま他界しました。"};
    QTest::newRow("poison at HP 0") << 3 << false << QVariantMap{{"HP", 0}} << Draws{}
                                    << QVariantMap{{"HP", 0}, {"DeadType", ""}, {"Type", "ふつう"}} << QStringList{};
    // Poison adds 2 to UTAGURIA: 69 becomes 71 and shows the suspicion line with picture 16, while
    // 68 becomes 70 and leaves the message empty with picture 5. So this check needs more than 70,
    // unlike the drug picture at 70.
    QTest::newRow("poison suspicious above 70")
        << 3 << true << QVariantMap{{"UTAGURIA", 69}} << Draws{}
        << QVariantMap{{"MessageText", "ぽちは疑い深くなっています。"}, {"ImageNo", 16}, {"Titles1", 0}}
        << QStringList{};
    QTest::newRow("poison at 70") << 3 << true << QVariantMap{{"UTAGURIA", 68}} << Draws{}
                                  << QVariantMap{{"MessageText", ""}, {"ImageNo", 5}} << QStringList{};
    QTest::newRow("poison title") << 3 << false << QVariantMap{{"UTAGURIA", 98}} << Draws{}
                                  << QVariantMap{{"Titles1", 1}, {"UTAGURIA", 100}} << QStringList{};

    // Leave alone.
    QTest::newRow("alone 10") << 4 << false << QVariantMap{{"TYPEy", 9}} << Draws{{5, 15, 10}}
                              << QVariantMap{{"MAXHP", 110}, {"MANPUKU", 48}} << QStringList{};
    QTest::newRow("alone 9") << 4 << false << QVariantMap{{"TYPEy", 8}} << Draws{{0, 4, 3}}
                             << QVariantMap{{"POWER", 53}} << QStringList{};
    QTest::newRow("alone 11") << 4 << false << QVariantMap{{"TYPEy", 10}} << Draws{{0, 4, 2}}
                              << QVariantMap{{"DEFENSE", 52}} << QStringList{};
    QTest::newRow("alone 12") << 4 << false << QVariantMap{{"TYPEy", 11}} << Draws{{0, 4, 4}}
                              << QVariantMap{{"SPEED", 54}} << QStringList{};
    QTest::newRow("alone 180: HP, power, speed")
        << 4 << false << QVariantMap{{"TYPEy", 179}} << Draws{{5, 15, 6}, {0, 4, 1}, {0, 4, 2}}
        << QVariantMap{{"MAXHP", 106}, {"POWER", 51}, {"DEFENSE", 50}, {"SPEED", 52}} << QStringList{};
    // YANTYA reaching 70 shows picture 7 and its line, unless EventDone is already set; then
    // picture 13 and an empty message remain.
    QTest::newRow("alone naughty at 70")
        << 4 << true << QVariantMap{{"YANTYA", 68}} << Draws{}
        << QVariantMap{{"MessageText", "ぽちはやんちゃ盛りです。"}, {"ImageNo", 7}, {"Titles6", 0}} << QStringList{};
    QTest::newRow("alone naughty after another event")
        << 4 << true << QVariantMap{{"YANTYA", 68}, {"EventDone", true}} << Draws{}
        << QVariantMap{{"MessageText", ""}, {"ImageNo", 13}} << QStringList{};
    QTest::newRow("alone yantya title") << 4 << false << QVariantMap{{"YANTYA", 98}} << Draws{}
                                        << QVariantMap{{"Titles6", 1}} << QStringList{};

    // Training.
    QTest::newRow("train sweats out the last drink")
        << 5 << false << QVariantMap{{"TYPEw", 1}, {"ALCOHOL", 1}} << Draws{{0, 2, 2}, {0, 2, 1}, {0, 6, 3}}
        << QVariantMap{{"MAXHP", 102}, {"HP", 99}, {"ALCOHOL", 0}, {"MANPUKU", 46},
                       {"MessageText", "汗と一緒に体のアルコールもぬけてくる！"}}
        << QStringList{"スポーツに励んだ結果 ぽちの体からすっかり酒が抜けた！"};
    QTest::newRow("train sweats, still drunk")
        << 5 << false << QVariantMap{{"TYPEw", 1}, {"ALCOHOL", 3}} << Draws{{0, 2, 0}, {0, 2, 0}, {0, 6, 3}}
        << QVariantMap{{"ALCOHOL", 2}, {"MAXHP", 100}, {"HP", 100}} << QStringList{};
    QTest::newRow("train odd count keeps the drink")
        << 5 << false << QVariantMap{{"ALCOHOL", 1}} << Draws{{0, 6, 3}} << QVariantMap{{"ALCOHOL", 1}}
        << QStringList{};
    // On the fifth step the first three draws go to power, defence and speed. The fourth draw, 0,
    // 1 or 2, picks one of three closing lines.
    QTest::newRow("train 5, line 0")
        << 5 << false << QVariantMap{{"TYPEw", 4}} << Draws{{0, 2, 1}, {0, 2, 2}, {0, 2, 0}, {0, 2, 0}, {0, 6, 6}}
        << QVariantMap{{"POWER", 51}, {"DEFENSE", 52}, {"SPEED", 50}, {"MessageText", "筋肉こそすべて。まさにそんな感じです。"}}
        << QStringList{};
    QTest::newRow("train 5, line 1") << 5 << false << QVariantMap{{"TYPEw", 4}}
                                     << Draws{{0, 2, 0}, {0, 2, 0}, {0, 2, 0}, {0, 2, 1}, {0, 6, 6}}
                                     << QVariantMap{{"MessageText", "鍛えた体が健全な成長を助けます。"}} << QStringList{};
    QTest::newRow("train 5, line 2")
        << 5 << false << QVariantMap{{"TYPEw", 4}} << Draws{{0, 2, 0}, {0, 2, 0}, {0, 2, 0}, {0, 2, 2}, {0, 6, 6}}
        << QVariantMap{{"MessageText", "目指せ健康優良児！ スポーツ？ 輝く白い歯！ 歯…！？"}} << QStringList{};
    // The tenth step is both even and fifth. The even pair (MAXHP +1, HP -1) comes before the
    // fifth triple (+2 each), and the sixth draw picks the line before the fin draw.
    QTest::newRow("train 10: even and fifth")
        << 5 << false << QVariantMap{{"TYPEw", 9}}
        << Draws{{0, 2, 1}, {0, 2, 1}, {0, 2, 2}, {0, 2, 2}, {0, 2, 2}, {0, 2, 0}, {0, 6, 1}}
        << QVariantMap{{"MAXHP", 101}, {"HP", 99}, {"POWER", 52}, {"DEFENSE", 52}, {"SPEED", 52}} << QStringList{};
    QTest::newRow("train wild title") << 5 << false << QVariantMap{{"WILD", 98}} << Draws{{0, 6, 1}}
                                      << QVariantMap{{"Titles7", 1}} << QStringList{};

    // Study.
    QTest::newRow("study 2") << 6 << false << QVariantMap{{"TYPEm", 1}} << Draws{{0, 2, 2}, {0, 2, 1}, {1, 13, 1}}
                             << QVariantMap{{"MAXMP", 102}, {"HP", 99}, {"MANPUKU", 49}} << QStringList{};
    QTest::newRow("study 5") << 6 << false << QVariantMap{{"TYPEm", 4}} << Draws{{0, 2, 2}, {1, 13, 12}}
                             << QVariantMap{{"BRAIN", 102}, {"MessageText", "すこしづつ賢くなっているようです。"}}
                             << QStringList{"ぽちが言葉を知りたがっています。教えてあげますか？"};
    // At MAJIME 100 every step raises Titles3 again, from 4 to 5 here. 97 becomes 99 and earns
    // nothing.
    QTest::newRow("study at 100 counts the title again")
        << 6 << false << QVariantMap{{"MAJIME", 100}, {"Titles3", 4}} << Draws{{1, 13, 7}}
        << QVariantMap{{"MAJIME", 100}, {"Titles3", 5}} << QStringList{"そっか…。わしにはおしえてくれんのか。"};
    QTest::newRow("study at 99") << 6 << false << QVariantMap{{"MAJIME", 97}} << Draws{{1, 13, 3}}
                                 << QVariantMap{{"MAJIME", 99}, {"Titles3", 0}}
                                 << QStringList{"ぽちが言葉を知りたがっています。教えてあげますか？"};

    // Pampering.
    QTest::newRow("pamper odd")
        << 7 << false << QVariantMap{{"TYPEa", 0}} << Draws{{0, 2, 2}}
        << QVariantMap{{"HAPPY", 60}, {"MANPUKU", 49}, {"MessageText", "太郎にかまってもらって嬉しそうです。"}}
        << QStringList{};
    QTest::newRow("pamper even") << 7 << false << QVariantMap{{"TYPEa", 1}} << Draws{{0, 2, 2}}
                                 << QVariantMap{{"HAPPY", 56}, {"MANPUKU", 50}, {"MessageText", "甘やかされています。"}}
                                 << QStringList{};
    QTest::newRow("pamper 5: luck") << 7 << false << QVariantMap{{"TYPEa", 4}} << Draws{{0, 2, 1}, {0, 2, 2}}
                                    << QVariantMap{{"HAPPY", 55}, {"LUCK", 52}, {"MANPUKU", 49},
                                                   {"MessageText", "そして何故か運が向いてきました。"}}
                                    << QStringList{};
    // AMAENBOU reaching 100 raises Titles5 from 1 to 2. HAPPY 98 plus the step's gain is clamped
    // to 100.
    QTest::newRow("pamper title") << 7 << false << QVariantMap{{"AMAENBOU", 99}, {"Titles5", 1}} << Draws{{0, 2, 0}}
                                  << QVariantMap{{"AMAENBOU", 100}, {"Titles5", 2}} << QStringList{};
    QTest::newRow("pamper happiness clamped") << 7 << false << QVariantMap{{"HAPPY", 98}} << Draws{{0, 2, 2}}
                                              << QVariantMap{{"HAPPY", 100}} << QStringList{};

    // Rest.
    QTest::newRow("rest reaches for a drink")
        << 8 << false << QVariantMap{{"ALCOHOL", 1}, {"HP", 90}} << Draws{{0, 2, 0}, {0, 5, 3}, {0, 5, 2}}
        << QVariantMap{{"ALCOHOL", 2}, {"HP", 93}, {"MP", 100}, {"MANPUKU", 49},
                       {"MessageText", "少しづつ元気を取り戻してきているようです。"}}
        << QStringList{};
    QTest::newRow("rest sober stays sober") << 8 << false << QVariantMap{{"ALCOHOL", 0}} << Draws{{0, 2, 0}}
                                            << QVariantMap{{"ALCOHOL", 0}} << QStringList{};
    QTest::newRow("rest no drink on 1") << 8 << false << QVariantMap{{"ALCOHOL", 1}} << Draws{{0, 2, 1}}
                                        << QVariantMap{{"ALCOHOL", 1}} << QStringList{};
    // Rest raises CONDITION by one but not past 2: 1 to 2, 2 stays, -5 to -4.
    QTest::newRow("rest condition 1 -> 2") << 8 << false << QVariantMap{{"CONDITION", 1}} << Draws{{0, 2, 1}}
                                           << QVariantMap{{"CONDITION", 2}} << QStringList{};
    QTest::newRow("rest condition 2 stays") << 8 << false << QVariantMap{{"CONDITION", 2}} << Draws{{0, 2, 1}}
                                            << QVariantMap{{"CONDITION", 2}} << QStringList{};
    QTest::newRow("rest condition -5 -> -4") << 8 << false << QVariantMap{{"CONDITION", -5}} << Draws{{0, 2, 1}}
                                             << QVariantMap{{"CONDITION", -4}} << QStringList{};
    QTest::newRow("rest recovers MP") << 8 << false << QVariantMap{{"MP", 40}} << Draws{{0, 2, 1}, {0, 5, 0}, {0, 5, 5}}
                                      << QVariantMap{{"HP", 100}, {"MP", 65}} << QStringList{};
    QTest::newRow("rest namakemono title")
        << 8 << false << QVariantMap{{"NAMAKEMONO", 100}} << Draws{{0, 2, 1}}
        << QVariantMap{{"NAMAKEMONO", 100}, {"Titles4", 1},
                       {"MessageText", "今のぽちに比べたら3000年前のミイラでさえ働き者にみえます。"}}
        << QStringList{};
}

void TestActivityEffects::stepBranches()
{
    QFETCH(int, code);
    QFETCH(bool, direct);
    QFETCH(QVariantMap, setup);
    QFETCH(Draws, draws);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, boxes);

    SimGame g;
    setFields(g.game.rec, setup);
    expectDraws(g.random, draws);

    // steps is indexed by code - 1, so direct rows must use codes 1 to 8. A direct call skips
    // plusSTATUSpar's clamping, which is why these rows see values above 100.
    if (direct) {
        void (*const steps[])(Game&) = {mdlChange::plusTYPEo, mdlChange::plusTYPEs, mdlChange::plusTYPEu,
                                        mdlChange::plusTYPEy, mdlChange::plusTYPEw, mdlChange::plusTYPEm,
                                        mdlChange::plusTYPEa, mdlChange::plusTYPEn};
        const auto step = steps[code - 1];
        step(g.game);
    } else {
        Int16 activity = code;
        QVERIFY(mdlChange::plusSTATUSpar(g.game, activity));
        QCOMPARE(clampRuleBroken(g.game.rec), QString());
    }

    QCOMPARE(differingField(g.game.rec, expected), QString());
    QCOMPARE(g.boxes.prompts(), boxes);
    // The steps' own messages; a word lesson asks its question in a window of its own.
    for (const auto& call : g.boxes.calls()) {
        // Input dialogs and the confirmation window carry their own style and title, so only plain
        // message boxes are held to vbOKOnly.
        if (call.input || call.title == QStringLiteral("確認ウインドウ"))
            continue;
        QCOMPARE(call.style, int(vbOKOnly));
        QCOMPARE(call.title, kDefaultTitle);
    }
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY(g.errorLog().isEmpty());
}

// One training step in seven shows the fin; a quick Yes earns one more training step, whose
// circle move and count come on top of the first.
void TestActivityEffects::trainingMayStartTheMuscleTest()
{
    SimGame g;
    g.boxes.pushButton(vbYes);
    // The first draw, 0, shows the fin, and Yes starts a second step. That step's count is even,
    // so its two draws 1 and 1 give MAXHP 101 and HP 99, and its own fin draw, 3, ends the chain.
    expectDraws(g.random, {{0, 6, 0}, {0, 2, 1}, {0, 2, 1}, {0, 6, 3}});
    Int16 activity = 5;

    QVERIFY(mdlChange::plusSTATUSpar(g.game, activity));

    QCOMPARE(g.game.rec.TYPEw.value(), 2);
    // Two circle moves: WILD 50 + 2 + 2 and OTAKU 50 - 2 - 2.
    QCOMPARE(g.game.rec.WILD.value(), 54);
    QCOMPARE(g.game.rec.OTAKU.value(), 46);
    QCOMPARE(g.game.rec.MAXHP.value(), 101);
    QCOMPARE(g.game.rec.HP.value(), 99);
    QCOMPARE(g.game.rec.MANPUKU.value(), 42);
    QVERIFY(g.game.rec.EventDone);
    QCOMPARE(g.game.rec.ImageNo.value(), 11);
    QCOMPARE(g.boxes.prompts().first(), QStringLiteral("ねぇ、ワシの背びれ ぴ～んっとたってるっしょ？"));
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY(g.errorLog().isEmpty());
}

void TestActivityEffects::overflowEndsOnlyTheStep_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("image");

    QTest::newRow("toys") << 1 << "TYPEo" << "mdlChange/plusTYPEo " << "ぽちは、遊戯をはじめました。" << 14;
    QTest::newRow("drug") << 2 << "TYPEs" << "mdlChange/plusTYPEs " << "ぽちに薬を飲ませました。" << 16;
    QTest::newRow("poison") << 3 << "TYPEu" << "mdlChange/plusTYPEu " << "ぽちに一服盛りました。少し疑っています。" << 5;
    QTest::newRow("leave alone") << 4 << "TYPEy" << "mdlChange/plusTYPEy " << "ぽちは好き気ままにしているようです。" << 13;
    QTest::newRow("train") << 5 << "TYPEw" << "mdlChange/plusTYPEw " << "ぽちは気持ちよさそうに泳ぎはじめました。" << 11;
    QTest::newRow("study") << 6 << "TYPEm" << "mdlChange/plusTYPEm "
                           << "勉強しようとはしています。成果があがるかどうかは別の話。" << 12;
    // Pamper and rest keep their first lines here, unlike in circleStep, because the overflow
    // stops them before their own line replaces the first one.
    QTest::newRow("pamper") << 7 << "TYPEa" << "mdlChange/plusTYPEa " << "甘やかされて ぽちは成長中です。" << 9;
    QTest::newRow("rest") << 8 << "TYPEn" << "mdlChange/plusTYPEn " << "だらぁ～…。" << 10;
}

void TestActivityEffects::overflowEndsOnlyTheStep()
{
    QFETCH(int, code);
    QFETCH(QString, counter);
    QFETCH(QString, location);
    QFETCH(QString, message);
    QFETCH(int, image);

    SimGame g;
    // The counter starts at the qint32 maximum, so the step's increment overflows and is reported
    // under the step's location.
    setFields(g.game.rec, {{counter, std::numeric_limits<qint32>::max()}});
    g.game.rec.HP = 150;
    Int16 activity = code;

    // The step reports its own error; the periodic step still clamps and succeeds.
    QVERIFY(mdlChange::plusSTATUSpar(g.game, activity));

    QVERIFY2(g.errorLog().contains(location + QStringLiteral("ErrorHandle:(6)")), qPrintable(g.errorLog()));
    // The one box is the critical error, so the step shows none of its own.
    QCOMPARE(g.boxes.calls().size(), 1);
    QCOMPARE(g.boxes.calls().first().style, int(vbOKOnly + vbCritical));
    QCOMPARE(field(g.game.rec, counter).toInt(), std::numeric_limits<qint32>::max());
    QCOMPARE(g.game.rec.MessageText, message);
    QCOMPARE(g.game.rec.ImageNo.value(), image);
    // HP 150 is still clamped after the failed step, so plusSTATUSpar goes on past the step's
    // error.
    QCOMPARE(g.game.rec.HP.value(), 100);
    // The points had moved before the count overflowed, and keep the move.
    QCOMPARE(personalityPoints(g.game.rec)[code - 1], 52);
    QCOMPARE(g.random.remaining(), 0);
}

QTEST_GUILESS_MAIN(TestActivityEffects)
#include "tst_activity_effects.moc"
