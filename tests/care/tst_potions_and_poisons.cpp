/*
 * Tests the serving items' rules without any window. SimGame supplies a record with fake message
 * boxes and a fake random source, and setFields writes named record fields before each case.
 * `evaluateItems` decides which potion and poison buttons are enabled and what they read, using
 * exactly two draws in a fixed order. `potion_Click` and `poison_Click` apply one item: box
 * answers are queued and draws expected beforehand. Each case is then judged by the prompts shown,
 * the unused draws, the fields that changed, the error log, the visibility callback and each box's
 * style and title.
 */
#include "sim_test_game.h"

#include "care/potions_and_poisons.h"

#include <QTest>

using namespace rivod;

namespace {
using Fields = QVariantMap;
using Answers = QList<int>;
} // namespace

// One row per case: availability checks buttons after evaluation, effects checks what one click
// does, and the last slot checks that a failed click leaves the form open.
class TestPotionsAndPoisons : public QObject
{
    Q_OBJECT

private slots:
    void availability_data();
    void availability();
    void effects_data();
    void effects();
    void errorKeepsTheWindowOpen();
};

// beanDraw is the value returned for the 1 to 80 draw and breathDraw the value for the 1 to 180
// draw; every row must state both, because evaluation always consumes both.
void TestPotionsAndPoisons::availability_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("beanDraw");
    QTest::addColumn<int>("breathDraw");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");

    // The test record starts at full HP and MP, every other point 50.
    QTest::newRow("potion1 at full HP") << Fields{{"SUKEBE", 70}} << 2 << 2 << "potion1" << false << "ユンヘル";
    QTest::newRow("potion1 for a lecher") << Fields{{"SUKEBE", 71}} << 2 << 2 << "potion1" << true << "ユンヘル";
    QTest::newRow("potion1 when hurt") << Fields{{"HP", 99}} << 2 << 2 << "potion1" << true << "ユンヘル";
    QTest::newRow("potion2 needs MAXHP over 200") << Fields{{"HP", 10}} << 2 << 2 << "potion2" << false << "赤マムス";
    // HP 75 of 100 with CONDITION -3 enables potion3, but CONDITION -4 at the same HP leaves
    // potion4 off until HP drops to 65.
    QTest::newRow("potion3 at 0.76") << Fields{{"HP", 75}, {"CONDITION", -3}} << 2 << 2 << "potion3" << true << "風邪薬";
    QTest::newRow("potion4 not at 0.76") << Fields{{"HP", 75}, {"CONDITION", -4}} << 2 << 2 << "potion4" << false
                                         << "抗生物質";
    QTest::newRow("potion4 at 0.66") << Fields{{"HP", 65}, {"CONDITION", -4}} << 2 << 2 << "potion4" << true
                                     << "抗生物質";
    // MAXHP 0 must not stop the evaluation: potion3 simply stays off.
    QTest::newRow("potion3 without MAXHP") << Fields{{"HP", 0}, {"MAXHP", 0}, {"CONDITION", -5}} << 2 << 2
                                           << "potion3" << false << "風邪薬";
    QTest::newRow("potion5 while laughing") << Fields{{"Laughing", true}} << 2 << 2 << "potion5" << true << "解毒剤";
    QTest::newRow("potion6") << Fields{{"POWER", 51}, {"BRAIN", 11}, {"WILD", 71}} << 2 << 2 << "potion6" << true
                             << "筋肉増強剤";
    QTest::newRow("potion7") << Fields{{"BRAIN", 251}, {"HAPPY", 76}, {"MAJIME", 71}} << 2 << 2 << "potion7" << true
                             << "ＤＨＡ";
    QTest::newRow("potion8 hidden") << Fields{} << 2 << 2 << "potion8" << false << "???";
    QTest::newRow("potion8")
        << Fields{{"MAXHP", 500}, {"HP", 451}, {"MAXMP", 500}, {"MP", 451}, {"CONDITION", 3}, {"OTAKU", 81}} << 2 << 2
        << "potion8" << true << "飛ぶ薬";
    // MP 50 of MAXMP 500 is exactly a tenth and enables the panacea; 49 in the next row does not.
    const Fields dying{{"MAXMP", 500}, {"MP", 50}, {"HP", 9}, {"HAPPY", 59}, {"MANPUKU", 29}, {"CONDITION", -1}};
    QTest::newRow("potion9 at MP exactly a tenth") << dying << 2 << 2 << "potion9" << true << "万能薬";
    Fields lessMp = dying;
    lessMp["MP"] = 49;
    QTest::newRow("potion9 not below a tenth") << lessMp << 2 << 2 << "potion9" << false << "???";
    // Only a draw of 1 turns on the beans or the breath: 80 and 180, the tops of their ranges,
    // leave them hidden.
    QTest::newRow("potion10 lucky") << Fields{} << 1 << 2 << "potion10" << true << "幸運豆";
    QTest::newRow("potion10 unlucky") << Fields{} << 80 << 2 << "potion10" << false << "???";
    QTest::newRow("poison1 at full HP") << Fields{{"CONDITION", -1}} << 2 << 2 << "poison1" << true << "下剤";
    QTest::newRow("poison1 in bad condition") << Fields{{"CONDITION", -2}} << 2 << 2 << "poison1" << false << "下剤";
    QTest::newRow("poison2") << Fields{{"HAPPY", 60}, {"MAXHP", 130}, {"SUKEBE", 29}} << 2 << 2 << "poison2" << true
                             << "笑い茸";
    QTest::newRow("poison3") << Fields{{"SUKEBE", 91}} << 2 << 2 << "poison3" << true << "三年殺し";
    QTest::newRow("poison4") << Fields{{"MAJIME", 81}} << 2 << 2 << "poison4" << true << "媚薬";
    QTest::newRow("poison5") << Fields{{"HAPPY", 80}, {"DEFENSE", 71}, {"MANPUKU", 49}} << 2 << 2 << "poison5" << true
                             << "ＯＬの怨み";
    QTest::newRow("poison6") << Fields{{"MAJIME", 100}, {"MAXHP", 500}} << 2 << 2 << "poison6" << true << "堕落の粒";
    QTest::newRow("poison7 for a drinker") << Fields{{"NAMAKEMONO", 30}, {"ALCOHOL", 1}} << 2 << 2 << "poison7"
                                           << true << "お酒";
    QTest::newRow("poison7 not yet") << Fields{{"NAMAKEMONO", 30}} << 2 << 2 << "poison7" << false << "お酒";
    // The eight listed traits sum to 81 + 7 × 50 = 431, enough for poison8; the next row reaches
    // 80 + 7 × 50 = 430 because the other traits default to 50, and that is not enough.
    QTest::newRow("poison8 at 431 points")
        << Fields{{"OTAKU", 81}, {"SUKEBE", 50}, {"UTAGURIA", 50}, {"YANTYA", 50}, {"WILD", 50}, {"MAJIME", 50},
                  {"AMAENBOU", 50}, {"NAMAKEMONO", 50}}
        << 2 << 2 << "poison8" << true << "麻薬";
    QTest::newRow("poison8 at 430 points") << Fields{{"OTAKU", 80}, {"NAMAKEMONO", 50}} << 2 << 2 << "poison8"
                                           << false << "???";
    // Any JUNK above zero enables poison8 whatever the trait total.
    QTest::newRow("poison8 for an addict") << Fields{{"JUNK", 1}} << 2 << 2 << "poison8" << true << "麻薬";
    QTest::newRow("poison9") << Fields{{"NAMAKEMONO", 100}, {"MAXHP", 351}, {"MAXMP", 401}} << 2 << 2 << "poison9"
                             << true << "ぴこスープ";
    QTest::newRow("poison10 lucky") << Fields{} << 2 << 1 << "poison10" << true << "海猫息吹";
    QTest::newRow("poison10 unlucky") << Fields{} << 2 << 180 << "poison10" << false << "???";
}

void TestPotionsAndPoisons::availability()
{
    QFETCH(Fields, fields);
    QFETCH(int, beanDraw);
    QFETCH(int, breathDraw);
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    QFETCH(QString, caption);

    SimGame g;
    setFields(g.game.rec, fields);
    // Potions are judged before poisons: the beans' draw comes first.
    g.random.expect(1, 80, beanDraw);
    g.random.expect(1, 180, breathDraw);
    ServeFormState form;
    serveform::evaluateItems(g.game, form);
    // Both draws must be used up, and evaluating must show no box at all.
    QCOMPARE(g.random.remaining(), 0);
    QVERIFY(g.boxes.calls().isEmpty());

    const bool potion = button.startsWith(QLatin1String("potion"));
    // "potion" and "poison" are both six letters, so mid(6) yields the number for either; the
    // arrays are zero-based, hence number - 1.
    const int number = button.mid(6).toInt();
    const ItemButtonState& state = potion ? form.potion[number - 1] : form.poison[number - 1];
    QCOMPARE(state.enabled, enabled);
    QCOMPARE(potion ? serveform::potionCaption(form, number) : serveform::poisonCaption(form, number), caption);
}

// Each Draws entry gives a range and the value to return, consumed in the listed order; `after`
// lists only the fields that must differ from the starting record.
void TestPotionsAndPoisons::effects_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Fields>("after");
    QTest::addColumn<bool>("closes");

    // The test pet is ぽち of 太郎, HP and MP 100 of 100, every other point 50.
    QTest::newRow("potion1") << "potion1" << Fields{{"HP", 50}, {"CONDITION", -1}} << Answers{} << Draws{}
                             << QStringList{"太郎はユンヘルを飲ませた！", "ぽちのＨＰが30ポイント回復した！"}
                             << Fields{{"HP", 80}, {"CONDITION", 0}, {"TYPEs", 1}} << true;
    // From full HP the 30 points are capped at MAXHP 100, and the extra nosebleed line follows.
    QTest::newRow("potion1 over the top") << "potion1" << Fields{} << Answers{} << Draws{}
                                          << QStringList{"太郎はユンヘルを飲ませた！", "ぽちのＨＰが30ポイント回復した！",
                                                         "薬の飲み過ぎでぽちは鼻血をたらしています。"}
                                          << Fields{{"HP", 100}} << true;
    // HP 100 + 80 = 180 fits under MAXHP 300; CONDITION rises by 2, from -3 to -1.
    QTest::newRow("potion2") << "potion2" << Fields{{"MAXHP", 300}, {"CONDITION", -3}} << Answers{} << Draws{}
                             << QStringList{"太郎は赤マムスを飲ませた！", "ぽちのＨＰが80ポイント回復した！"}
                             << Fields{{"HP", 180}, {"CONDITION", -1}} << true;
    QTest::newRow("potion3 helps") << "potion3" << Fields{{"CONDITION", -3}} << Answers{} << Draws{}
                                   << QStringList{"ぽちの体調が少しよくなった。"} << Fields{{"CONDITION", -1}} << true;
    QTest::newRow("potion3 barely") << "potion3" << Fields{} << Answers{} << Draws{}
                                    << QStringList{"…あまり効果が無いようだ。"} << Fields{{"CONDITION", 1}} << true;
    // From -5 the antibiotic brings CONDITION to 0 with the "helps" line; from -4 it reaches only
    // -1 and gives the "barely" line instead.
    QTest::newRow("potion4 helps") << "potion4" << Fields{{"CONDITION", -5}} << Answers{} << Draws{}
                                   << QStringList{"ぽちの熱が下がってきた。"}
                                   << Fields{{"CONDITION", 0}, {"MessageText", "ぽちの調子が少しよくなった。"}, {"TYPEs", 2}}
                                   << true;
    QTest::newRow("potion4 barely") << "potion4" << Fields{{"CONDITION", -4}} << Answers{} << Draws{}
                                    << QStringList{"…あまり効果が無いようだ。"} << Fields{{"CONDITION", -1}} << true;
    QTest::newRow("potion5") << "potion5" << Fields{{"Laughing", true}} << Answers{} << Draws{}
                             << QStringList{"ぽちの体を蝕んでいた毒が消えた！"}
                             << Fields{{"Laughing", false}, {"MessageText", "ぽちの体を蝕んでいた毒が消えた！"}} << true;
    QTest::newRow("potion6") << "potion6" << Fields{} << Answers{} << Draws{{0, 6, 1}}
                             << QStringList{"太郎は筋肉増強剤を飲ませた！", "ぽちの脳みそまで筋肉と化した！",
                                            "頭脳が10ポイントも下がった。"}
                             << Fields{{"BRAIN", 90}, {"TYPEw", 1}, {"TYPEs", 2}} << true;
    // HAPPY 80 - 35 = 45; the draw of 1 from 1 to 13 picks this branch.
    QTest::newRow("potion7") << "potion7" << Fields{{"HAPPY", 80}} << Answers{} << Draws{{1, 13, 1}}
                             << QStringList{"太郎はＤＨＡを摂取させた！",
                                            "ＤＨＡとはドコサヘキサエン酸で巷で頭をよくするとか噂されてるあれのことだ！",
                                            "太郎はどちらかというと教育ママだっ！", "ぽちは人生について悩みだした！",
                                            "幸福度が35ポイント下がった。"}
                             << Fields{{"HAPPY", 45}, {"TYPEm", 1}, {"TYPEs", 2}} << true;
    // Four draws: two from 10 to 400, then two coin flips. HP and MP both end at 50, SPEED goes
    // from 50 to 60, and the flight title is set.
    QTest::newRow("potion8")
        << "potion8" << Fields{{"MAXHP", 1000}, {"HP", 500}, {"MAXMP", 1000}, {"MP", 499}, {"CONDITION", 3}}
        << Answers{} << Draws{{10, 400, 50}, {10, 400, 60}, {1, 2, 1}, {1, 2, 2}}
        << QStringList{"ぽちは今にも飛びそうだ！", "……。", "ぽちは疲れ果てたようだ。", "ぽちの素早さが10ポイント上昇した。"}
        << Fields{{"HP", 50}, {"MP", 50}, {"CONDITION", -2}, {"SPEED", 60}, {"Titles9", 1}, {"TYPEs", 4}}
        << true;
    // MANPUKU ends at 45 and ALCOHOL at 0, but JUNK stays 1, which the last two lines announce.
    QTest::newRow("potion9")
        << "potion9"
        << Fields{{"HP", 5}, {"MP", 10}, {"MANPUKU", 10}, {"ALCOHOL", 2}, {"JUNK", 1}, {"Laughing", true}}
        << Answers{} << Draws{}
        << QStringList{"あまりの瀕死っぷりに万能薬が登場した！", "ぽちの体を蝕む毒が消えた！", "ぽちのＨＰが全回復した！",
                       "ぽちのＭＰが全回復した！", "ぽちの体調は絶好調だ！", "ぽちは幸せいっぱいだ！",
                       "ぽちはついでにお腹までいっぱいだ！！", "血中のアルコールが浄化された！",
                       "万能薬でも麻薬までは直せない！！", "なによりも強い意志と我慢が大切だ！！"}
        << Fields{{"HP", 100}, {"MP", 100}, {"CONDITION", 5}, {"MANPUKU", 45}, {"ALCOHOL", 0}, {"JUNK", 1},
                  {"Laughing", false}, {"MessageText", "ぽちは万全の体調だっ！"}}
        << true;
    // Everything is reset to full or zero and LUCK ends at 62.
    QTest::newRow("potion10")
        << "potion10" << Fields{{"HP", 10}, {"MP", 0}, {"JUNK", 3}, {"ALCOHOL", 4}} << Answers{} << Draws{}
        << QStringList{"太郎は幸運豆をぽちに食べさせた。", "ぽちはものすごく健康になった！！", "すべてのステータスが正常に！！",
                       "そしてちょっと運が向いてきた感じだ！！"}
        << Fields{{"HP", 100}, {"MP", 100}, {"CONDITION", 10}, {"MANPUKU", 100}, {"HAPPY", 100}, {"JUNK", 0},
                  {"ALCOHOL", 0}, {"LUCK", 62}, {"Titles10", 1}, {"TYPEs", 6}}
        << true;
    // HP 100 - 10 = 90; DeadType is already set to the diarrhoea cause even though the pet lives.
    QTest::newRow("poison1") << "poison1" << Fields{} << Answers{} << Draws{}
                             << QStringList{"太郎はぽちに気づかれないように下剤を盛った…", "ぽちはお腹を壊した…",
                                            "ぽちは10ポイントのダメージを受けた…"}
                             << Fields{{"HP", 90}, {"CONDITION", -1}, {"DeadType", "下痢による脱水症状"}, {"TYPEu", 1}}
                             << true;
    // HP 5 - 10 ends at 0, not -5; the death cause becomes poisoning and the owner's Type is set
    // as well.
    QTest::newRow("poison1 kills") << "poison1" << Fields{{"HP", 5}} << Answers{} << Draws{}
                                   << QStringList{"太郎はぽちに気づかれないように下剤を盛った…", "ぽちはお腹を壊した…",
                                                  "ぽちは10ポイントのダメージを受けた…", "太郎、あなたはやりすぎです。",
                                                  "ぽちは毒を盛られたとも気づかないまま他界しました。"}
                                   << Fields{{"HP", 0}, {"DeadType", "毒殺"}, {"Type", "毒殺犯人"}} << true;
    QTest::newRow("poison2") << "poison2" << Fields{} << Answers{} << Draws{}
                             << QStringList{"おいしいキノコが手に入ったよ……ニヤリ。", "ぽち『モグモグモグ…。』",
                                            "ぽちはおいしそうに食べています。", "ぽちは、笑いが止まりません。",
                                            "体力と引き換えに幸福度がアップします。"}
                             << Fields{{"Laughing", true}, {"HP", 99}, {"HAPPY", 51},
                                       {"MessageText", "腹がよじれる程笑いつづけています。"}}
                             << true;
    QTest::newRow("poison3") << "poison3" << Fields{} << Answers{} << Draws{}
                             << QStringList{"この粉を…、あいつの餌にサラサラサラ…。毎日毎日少しづつ……っと。",
                                            "最近なんか体調がすぐれないんだよねぇ…。", "ぽちの体調が少し悪くなった。"}
                             << Fields{{"CONDITION", -3}} << true;
    QTest::newRow("poison4") << "poison4" << Fields{} << Answers{} << Draws{}
                             << QStringList{"あふぅ……。なんか……。", "ぽちの体力が上がった！", "ぽちの攻撃力が上がった！",
                                            "副作用だ！", "ぽちの賢さが下がった！", "ぽちの防御力が下がった！"}
                             << Fields{{"MAXHP", 130}, {"POWER", 52}, {"BRAIN", 95}, {"DEFENSE", 45}, {"Type", "絶倫"}}
                             << true;
    QTest::newRow("poison5") << "poison5" << Fields{{"DEFENSE", 53}} << Answers{} << Draws{}
                             << QStringList{"ぽちさん、お茶どうぞ。", "あぁ、太郎くん、ありがとう。",
                                            "うん。やっぱ太郎君の入れてくれるお茶は美味しいね。ハッハッハ。",
                                            "幸せ度が上がった。満腹度が上がった。攻撃力がさがった。防御力があがった！"}
                             << Fields{{"HAPPY", 90}, {"MANPUKU", 100}, {"POWER", 35}, {"DEFENSE", 56}} << true;
    QTest::newRow("poison6") << "poison6" << Fields{} << Answers{} << Draws{}
                             << QStringList{"モコドリ兄さん、一粒どぉ。", "うえっへっへ。お前も悪い奴だな・・・。",
                                            "ペットのまじめ度が下がった。怠け者度が上がった。やんちゃ度があがった。"}
                             << Fields{{"MAJIME", 19}, {"NAMAKEMONO", 99}, {"YANTYA", 91}} << true;
    // The four lines every sake row begins with; the closing line depends on ALCOHOL.
    const QStringList sake{"酒は百薬の長っていうしね。まぁ、一杯。", "ぐびぐび・・・・・・。", "ぷはぁ～～～～～～～～～。",
                           "少し体調がよくなった。"};
    // ALCOHOL 1 → 2 gives the "liked" line; from 2 → 3 and upward, the "hooked" line.
    QTest::newRow("poison7 liked") << "poison7" << Fields{{"ALCOHOL", 1}} << Answers{} << Draws{}
                                   << sake + QStringList{"ぽちは酒が好きになった。"}
                                   << Fields{{"ALCOHOL", 2}, {"CONDITION", 1}} << true;
    QTest::newRow("poison7 hooked") << "poison7" << Fields{{"ALCOHOL", 2}} << Answers{} << Draws{}
                                    << sake + QStringList{"ぽちは酒なしで生きていけなくなった！"}
                                    << Fields{{"ALCOHOL", 3}, {"Titles11", 0}} << true;
    // The sake title is held above 10, so its counter may reach 11, and stops there.
    QTest::newRow("poison7 earns its title") << "poison7" << Fields{{"ALCOHOL", 16}, {"Titles11", 10}} << Answers{}
                                             << Draws{} << sake + QStringList{"ぽちは酒なしで生きていけなくなった！"}
                                             << Fields{{"ALCOHOL", 17}, {"Titles11", 11}} << true;
    // Titles11 already at 11 stays at 11 even though ALCOHOL is still above 10.
    QTest::newRow("poison7 title counter stops") << "poison7" << Fields{{"ALCOHOL", 16}, {"Titles11", 11}}
                                                 << Answers{} << Draws{}
                                                 << sake + QStringList{"ぽちは酒なしで生きていけなくなった！"}
                                                 << Fields{{"Titles11", 11}} << true;
    // The first dose doubles BRAIN from 100 to 200 and POWER, DEFENSE and SPEED from 50 to 100,
    // then sets JUNK to 1.
    QTest::newRow("poison8 first dose")
        << "poison8" << Fields{} << Answers{} << Draws{}
        << QStringList{"ほんの・・・すこし・・・・・・。", "おぉうぅ♪", "ぽちは覚醒した！！", "ぽちの知能は倍になった！！",
                       "ぽちの攻撃力は倍になった！！", "ぽちの防御力は倍になった！！", "ぽちのスピードは倍になった！！",
                       "ぽちは中毒症状に陥った！！"}
        << Fields{{"BRAIN", 200}, {"POWER", 100}, {"DEFENSE", 100}, {"SPEED", 100}, {"CONDITION", -2}, {"JUNK", 1}}
        << true;
    // A later dose during withdrawal doubles nothing: it clears Withdrawal, JUNKCOUNT and KINDAN,
    // raises JUNK to 2 and sets Titles12.
    QTest::newRow("poison8 again") << "poison8"
                                   << Fields{{"JUNK", 1}, {"Withdrawal", true}, {"JUNKCOUNT", 5}, {"KINDAN", 7}}
                                   << Answers{} << Draws{} << QStringList{"薬だぁぁああああああああ！！！"}
                                   << Fields{{"BRAIN", 100}, {"POWER", 50}, {"JUNK", 2}, {"Withdrawal", false},
                                             {"JUNKCOUNT", 0}, {"KINDAN", 0}, {"Titles12", 1}}
                                   << true;
    const QStringList soup{"幻の美味・・・・・・。スペシャルスープ。", "このダシはズバリぽちから採られる",
                           "怠けすぎでぶくぶく太ったぽちは濃厚なスープを提供してくれるだろう。",
                           "ぽちのＭＡＸＨＰが半分スープに流れ出た！", "ぽちのＭＡＸＭＰが半分スープに流れ出た！",
                           "ぽちの怠け者根性がスープに流れ出た！", "ぽちはスープを飲んだ！", "・・・・・・・"};
    // The soup halves MAXHP 701 → 350 and MAXMP 801 → 400, dropping the half, sets HP and MP to
    // those maxima (MP rises from 3), and zeroes NAMAKEMONO.
    const Fields lazy{{"MAXHP", 701}, {"HP", 701}, {"MAXMP", 801}, {"MP", 3}, {"NAMAKEMONO", 100}};
    // A draw of 1 from 1 to 2 is the bland soup and 2 the tasty one; only the tasty one raises
    // stats and sets Titles13.
    QTest::newRow("poison9 bland") << "poison9" << lazy << Answers{} << Draws{{1, 2, 1}}
                                   << soup + QStringList{"マズッ！", "あたりまえか・・・オレの風呂汁みたいなもんだもんな・・・",
                                                         "何もおこらなかった。"}
                                   << Fields{{"MAXHP", 350}, {"HP", 350}, {"MAXMP", 400}, {"MP", 400},
                                             {"NAMAKEMONO", 0}, {"TYPEu", 0}}
                                   << true;
    QTest::newRow("poison9 tasty") << "poison9" << lazy << Answers{} << Draws{{1, 2, 2}}
                                   << soup + QStringList{"あれ？ うまい・・・ぞ！？", "ぽちの頭脳は冴え渡る！",
                                                         "ぽちは健康になった！", "ぽちの免疫力（防御力）があがった！！"}
                                   << Fields{{"DEFENSE", 80}, {"BRAIN", 250}, {"CONDITION", 10}, {"MAJIME", 100},
                                             {"WILD", 100}, {"Titles13", 1}}
                                   << true;
    const QStringList breath{"こ、これは？？ 海猫の息吹だ！", "なんだかよくわからないが、危険な匂いがする。",
                             "挑戦する…？"};
    const Fields strong{{"MAXHP", 1000}, {"HP", 1000}, {"MAXMP", 1000}, {"MP", 1000}, {"BRAIN", 200}, {"LUCK", 70}};
    // The answers cover two OK boxes and then the yes/no question; answering No ends with no draw
    // and no change.
    QTest::newRow("poison10 declined") << "poison10" << strong << Answers{vbOK, vbOK, vbNo} << Draws{}
                                       << breath + QStringList{"賢明だね…"} << Fields{{"HP", 1000}, {"MP", 1000}}
                                       << true;
    // With LUCK 70, a draw of 2 from 1 to 3 survives: BRAIN goes to 500, LUCK to 100, and Titles14
    // is set.
    QTest::newRow("poison10 survived") << "poison10" << strong << Answers{vbOK, vbOK, vbYes} << Draws{{1, 3, 2}}
                                       << breath + QStringList{"あれ？ 生きてる！？", "ぽちは、凄い事になった！！"}
                                       << Fields{{"HP", 1000}, {"MP", 1000}, {"BRAIN", 500}, {"LUCK", 100},
                                                 {"Titles14", 1}}
                                       << true;
    // A draw of 1 kills even at LUCK 70, leaving HP 0 and MP 1000 − 400 = 600.
    QTest::newRow("poison10 one in three") << "poison10" << strong << Answers{vbOK, vbOK, vbYes} << Draws{{1, 3, 1}}
                                           << breath + QStringList{"やはり挑戦するには百万年…早かったようだな。"}
                                           << Fields{{"HP", 0}, {"MP", 600}, {"DeadType", "海猫息吹死"}} << true;
    Fields unlucky = strong;
    unlucky["LUCK"] = 69;
    // At LUCK 69 even a draw of 3 kills, and Titles14 stays 0.
    QTest::newRow("poison10 with luck 69") << "poison10" << unlucky << Answers{vbOK, vbOK, vbYes} << Draws{{1, 3, 3}}
                                           << breath + QStringList{"やはり挑戦するには百万年…早かったようだな。"}
                                           << Fields{{"HP", 0}, {"DeadType", "海猫息吹死"}, {"Titles14", 0}} << true;
}

void TestPotionsAndPoisons::effects()
{
    QFETCH(QString, item);
    QFETCH(Fields, fields);
    QFETCH(Answers, answers);
    QFETCH(Draws, draws);
    QFETCH(QStringList, messages);
    QFETCH(Fields, after);
    QFETCH(bool, closes);

    SimGame g;
    setFields(g.game.rec, fields);
    // Answers are queued before the click; a box that asks with nothing queued would not get the
    // intended answer.
    for (int answer : answers)
        g.boxes.pushButton(answer);
    expectDraws(g.random, draws);
    ServeFormState form;
    QStringList visibility;
    // Records every show or hide request so that the order can be compared afterwards.
    form.setWindowVisible = [&](bool visible) { visibility << (visible ? QStringLiteral("shown") : QStringLiteral("hidden")); };

    const int number = item.mid(6).toInt();
    const bool closed = item.startsWith(QLatin1String("potion")) ? serveform::potion_Click(g.game, form, number)
                                                                 : serveform::poison_Click(g.game, form, number);

    QCOMPARE(closed, closes);
    QCOMPARE(g.boxes.prompts(), messages);
    QCOMPARE(g.random.remaining(), 0);
    // differingField returns an empty string when every field in `after` holds its value, so a
    // mismatch shows up in the failure text.
    QCOMPARE(differingField(g.game.rec, after), QString());
    QCOMPARE(g.errorLog(), QString());
    // Only the flying potion hides the window, and it always shows it again.
    const QStringList flight = item == QLatin1String("potion8") ? QStringList{"hidden", "shown"} : QStringList();
    QCOMPARE(visibility, flight);
    // Icons: the drug's awakening is news, the aphrodisiac's side effects a warning.
    for (const FakeMessageBoxes::Call& call : g.boxes.calls()) {
        const bool info = call.prompt == QStringLiteral("おぉうぅ♪") || call.prompt == QStringLiteral("ぽちは覚醒した！！");
        const bool warning = item == QLatin1String("poison4") && g.boxes.prompts().indexOf(call.prompt) >= 3;
        const int expected = info ? vbInformation : warning ? vbExclamation : call.prompt == QStringLiteral("挑戦する…？") ? vbYesNo : vbOKOnly;
        QCOMPARE(call.style, expected);
        QCOMPARE(call.title, QStringLiteral("ミルポコ"));
    }
}

// potion2 adds 80 HP, so HP 10 below the largest 32-bit int cannot take it: the click returns
// false, which keeps the window open, and logs under the click's name.
void TestPotionsAndPoisons::errorKeepsTheWindowOpen()
{
    SimGame g;
    g.game.rec.HP = 2147483647 - 10;
    g.game.rec.MAXHP = 2147483647;
    ServeFormState form;
    QVERIFY(!serveform::potion_Click(g.game, form, 2));
    QVERIFY(g.errorLog().contains(QStringLiteral("frmServe/potion2_Click ErrorHandle:(6)")));
    // poison4 adds 30 to MAXHP (100 → 130 in its row), so starting MAXHP at the largest int makes
    // it fail the same way.
    g.game.rec.MAXHP = 2147483647;
    g.game.rec.NAMAKEMONO = 100;
    QVERIFY(!serveform::poison_Click(g.game, form, 4));
    QVERIFY(g.errorLog().contains(QStringLiteral("frmServe/poison4_Click ErrorHandle:(6)")));
}

// No widget is created here, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestPotionsAndPoisons)
#include "tst_potions_and_poisons.moc"
