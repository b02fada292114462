/*
 * Holds the text of the twenty potion and poison buttons and the rules behind them. evaluateItems
 * decides once, as the window loads, which buttons are enabled and which rare captions stay
 * hidden. potion_Click or poison_Click then applies one chosen item to the pet record in game.rec:
 * it plays the item's dialogue through askOwner, changes the record's fields and runs the
 * mdlChange plusTYPE personality steps. Every entry point runs inside trap with a location text
 * naming the button, and the click functions report whether the window should close afterwards.
 */
#include "care/potions_and_poisons.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "sim/window_movement.h"
#include "sim/activity_effects.h"
#include "sim/per_tick_checks.h"
#include "core/owner_dialog.h"

#include <functional>

namespace rivod::serveform {

// Index 0 is potion1; potionCaption takes the caption from here whenever the button is not hidden.
const ItemText kPotions[kItemCount] = {
    {"ユンヘル", "HPが30ｐ回復する"},
    {"赤マムス", "HPが80ｐ回復する"},
    {"風邪薬", "体調が少し改善する"},
    {"抗生物質", "体調がけっこぉ改善する"},
    {"解毒剤", "持続性の毒が消える"},
    {"筋肉増強剤", "少し強くなるが…"},
    {"ＤＨＡ", "少し頭がよくなるが…"},
    {"飛ぶ薬", "飛べる…！？ そんで逝ける！"},
    {"万能薬", "まさに万能！"},
    {"幸運豆", "運がいいと出現するとにかく幸運な豆"},
};

// Same layout as kPotions and read the same way by poisonCaption.
const ItemText kPoisons[kItemCount] = {
    {"下剤", "下痢により体力が奪われます。"},
    {"笑い茸", "幸せな気分になれますが、笑い茸は毒キノコです。"},
    {"三年殺し", "徐々に体調を悪化させます。"},
    {"媚薬", "幸せがあがります…が…"},
    {"ＯＬの怨み", "雑巾の絞り汁入りお茶です。"},
    {"堕落の粒", "まじめ度が下がり・・・・・・。"},
    {"お酒", "中毒症状が強いお酒です。"},
    {"麻薬", "一度だけ、その好奇心が死をまねく。"},
    {"ぴこスープ", "最高級鶏がらスープです。"},
    {"海猫息吹", "生きるか死ぬかです。"},
};

namespace {

// Shown instead of the item's name while a button's captionHidden is set.
const QString kHiddenCaption = QStringLiteral("???");

// Title counters raised by the items.
constexpr int kTitleFlyingPotion = 9;
constexpr int kTitleLuckyBean = 10;
constexpr int kTitleSake = 11;
constexpr int kTitleJunky = 12;
constexpr int kTitleSoup = 13;
constexpr int kTitleSeaCatBreath = 14;
// The sake title is held above 10. Its counter stops one past that, so the title can be earned
// while the counter stays the small number other copies of the game expect in title.ini.
constexpr qint32 kSakeTitleCounterLimit = 11;

// Calls step on game the given number of times, one after another; a count of zero or below calls
// nothing. Stronger items use it to run a personality step several times.
void repeat(int times, const std::function<void(Game&)>& step, Game& game)
{
    for (int i = 0; i < times; ++i)
        step(game);
}

// (HP + 1) / MAXHP as a real number; a pet without maximum HP has no share to speak of.
bool hpShareBelow(const PetRecord& r, double share)
{
    // Guards the division: a MAXHP of zero would divide by zero, and a negative one would flip the
    // comparison.
    if (r.MAXHP <= 0)
        return false;
    // With MAXHP 100, HP 79 gives 80/100 = 0.8, which is not below 0.8; HP 78 gives 0.79, which
    // is.
    return (double(r.HP) + 1.0) / double(r.MAXHP) < share;
}

// Sums the eight personality values in 64 bits, so the total cannot overflow 16 bits; eight values
// averaging 54 give 432, which passes poison8's limit of 430.
qint64 personalitySum(const PetRecord& r)
{
    qint64 sum = 0;
    for (qint16 points : {r.OTAKU.value(), r.SUKEBE.value(), r.UTAGURIA.value(), r.YANTYA.value(), r.WILD.value(),
                          r.MAJIME.value(), r.AMAENBOU.value(), r.NAMAKEMONO.value()})
        sum += points;
    return sum;
}

} // namespace

QString potionCaption(const ServeFormState& form, int number)
{
    // number runs from 1 to 10 and picks index number − 1 in both the form state and the text
    // table.
    return form.potion[number - 1].captionHidden ? kHiddenCaption : QString::fromUtf8(kPotions[number - 1].caption);
}

QString poisonCaption(const ServeFormState& form, int number)
{
    return form.poison[number - 1].captionHidden ? kHiddenCaption : QString::fromUtf8(kPoisons[number - 1].caption);
}

void evaluateItems(Game& game, ServeFormState& form)
{
    // The location text names Form_Load because this evaluation runs as part of loading the
    // window.
    trap(game, "frmServe/Form_Load ", [&] {
        const PetRecord& r = game.rec;
        auto& p = form.potion;
        auto& q = form.poison;
        for (ItemButtonState* item : {&p[7], &p[8], &p[9], &q[7], &q[8], &q[9]})
            item->captionHidden = true;

        // At full HP, potion1 still opens when SUKEBE is above 70.
        p[0].enabled = r.HP < r.MAXHP || r.SUKEBE > 70;
        p[1].enabled = r.HP < r.MAXHP && r.MAXHP > 200;
        // The condition must be below -2 as well as HP under 80% of MAXHP; potion4 tightens both
        // limits to -3 and 70%.
        p[2].enabled = hpShareBelow(r, 0.8) && r.CONDITION < -2;
        p[3].enabled = hpShareBelow(r, 0.7) && r.CONDITION < -3;
        p[4].enabled = r.Laughing;
        p[5].enabled = r.POWER > 50 && r.BRAIN > 10 && r.WILD > 70;
        p[6].enabled = r.BRAIN > 250 && r.HAPPY > 75 && r.MAJIME > 70;
        p[7].enabled = r.HP > 450 && r.MP > 450 && r.CONDITION > 2 && r.OTAKU > 80;
        // Needs MP at exactly a tenth of MAXMP (MAXMP 300 needs MP 30, and a MAXMP that ten does
        // not divide can never match) while HP × 10 stays under MAXHP. The products are widened to
        // 64 bits so that × 10 cannot overflow.
        p[8].enabled = qint64(r.MP) * 10 == r.MAXMP && qint64(r.HP) * 10 < r.MAXHP && r.HAPPY < 60 &&
                       r.MANPUKU < 30 && r.CONDITION < 0;
        // A fresh 1-in-80 draw on every load. It is taken before poison10's 1-in-180 draw, so the
        // order of these rules decides which random number each one gets.
        p[9].enabled = mdlMain::RandomBetween(game, 1, 80) == 1;

        q[0].enabled = (r.HP == r.MAXHP && r.CONDITION > -2) || r.SUKEBE > 70;
        q[1].enabled = r.HAPPY <= 60 && r.MAXHP >= 130 && r.SUKEBE < 30;
        q[2].enabled = (r.HAPPY <= 30 && r.HP >= 200) || r.SUKEBE > 90;
        q[3].enabled = (r.HAPPY <= 50 && r.BRAIN > 80) || r.MAJIME > 80;
        q[4].enabled = r.HAPPY <= 80 && r.DEFENSE > 70 && r.MANPUKU < 50;
        q[5].enabled = r.MAJIME == 100 && r.MAXHP >= 500;
        // The three traits are summed in 64 bits; any ALCOHOL above zero, or NAMAKEMONO above 30,
        // opens the sake on its own.
        q[6].enabled = (qint64(r.MAJIME.value()) + r.WILD.value() + r.NAMAKEMONO.value() > 210 && r.MAJIME > 90) || r.NAMAKEMONO > 30 ||
                       r.ALCOHOL > 0;
        // Once JUNK is above zero the drug stays available, whatever the personality sum.
        q[7].enabled = personalitySum(r) > 430 || r.JUNK > 0;
        q[8].enabled = r.NAMAKEMONO == 100 && r.MAXHP > 350 && r.MAXMP > 400;
        q[9].enabled = mdlMain::RandomBetween(game, 1, 180) == 1;

        // After all the rules have run, a rare button shows its name only when it is enabled, so a
        // disabled rare item's name is never shown.
        for (ItemButtonState* item : {&p[7], &p[8], &p[9], &q[7], &q[8], &q[9]})
            item->captionHidden = !item->enabled;
    });
}

bool potion_Click(Game& game, ServeFormState& form, int number)
{
    // For number 3 this gives "frmServe/potion3_Click ".
    const QByteArray location = QByteArrayLiteral("frmServe/potion") + QByteArray::number(number) + "_Click ";
    // trap's result is returned as is; the header reads it as true when the window closes
    // afterwards.
    return trap(game, location.constData(), [&] {
        PetRecord& r = game.rec;
        const QString pet = r.PetName;
        const QString owner = r.Name;
        switch (number) {
        case 1:
            askOwner(game, owner + QStringLiteral("はユンヘルを飲ませた！"));
            askOwner(game, pet + QStringLiteral("のＨＰが30ポイント回復した！"));
            r.HP += 30;
            // Only a bad condition is nudged toward zero; a condition of 0 or above is left as it
            // is.
            if (r.CONDITION < 0)
                r.CONDITION += 1;
            mdlChange::plusTYPEs(game);
            break;
        case 2:
            r.HP += 80;
            askOwner(game, owner + QStringLiteral("は赤マムスを飲ませた！"));
            askOwner(game, pet + QStringLiteral("のＨＰが80ポイント回復した！"));
            if (r.CONDITION < 0)
                r.CONDITION += 2;
            mdlChange::plusTYPEs(game);
            break;
        case 3:
            // The strong effect needs CONDITION below -2 (for example, -3 becomes -1); otherwise
            // the condition still gains 1 and the weak message is shown.
            if (r.CONDITION < -2) {
                askOwner(game, pet + QStringLiteral("の体調が少しよくなった。"));
                r.CONDITION += 2;
            } else {
                r.CONDITION += 1;
                askOwner(game, QStringLiteral("…あまり効果が無いようだ。"));
            }
            mdlChange::plusTYPEs(game);
            break;
        case 4:
            // For example, -5 becomes 0. MessageText is set only on this strong branch.
            if (r.CONDITION < -4) {
                askOwner(game, pet + QStringLiteral("の熱が下がってきた。"));
                r.CONDITION += 5;
                r.MessageText = pet + QStringLiteral("の調子が少しよくなった。");
            } else {
                r.CONDITION += 3;
                askOwner(game, QStringLiteral("…あまり効果が無いようだ。"));
            }
            repeat(2, mdlChange::plusTYPEs, game);
            break;
        case 5:
            r.MessageText = pet + QStringLiteral("の体を蝕んでいた毒が消えた！");
            askOwner(game, r.MessageText);
            r.Laughing = false;
            repeat(2, mdlChange::plusTYPEs, game);
            break;
        case 6:
            askOwner(game, owner + QStringLiteral("は筋肉増強剤を飲ませた！"));
            askOwner(game, pet + QStringLiteral("の脳みそまで筋肉と化した！"));
            askOwner(game, QStringLiteral("頭脳が10ポイントも下がった。"));
            r.BRAIN -= 10;
            mdlChange::plusTYPEw(game);
            repeat(2, mdlChange::plusTYPEs, game);
            break;
        case 7:
            askOwner(game, owner + QStringLiteral("はＤＨＡを摂取させた！"));
            askOwner(game, QStringLiteral("ＤＨＡとはドコサヘキサエン酸で巷で頭をよくするとか噂されてるあれのことだ！"));
            askOwner(game, owner + QStringLiteral("はどちらかというと教育ママだっ！"));
            askOwner(game, pet + QStringLiteral("は人生について悩みだした！"));
            askOwner(game, QStringLiteral("幸福度が35ポイント下がった。"));
            r.HAPPY -= 35;
            mdlChange::plusTYPEm(game);
            repeat(2, mdlChange::plusTYPEs, game);
            break;
        case 8: {
            askOwner(game, pet + QStringLiteral("は今にも飛びそうだ！"));
            askOwner(game, QStringLiteral("……。"));
            // The window comes back even when an error ends the flight early: a hidden modal
            // window could not be closed any more.
            struct ShowAgain
            {
                ServeFormState& form;
                ~ShowAgain()
                {
                    if (form.setWindowVisible)
                        form.setWindowVisible(true);
                }
            } showAgain{form};
            // The window is hidden while Event_WindowMoveStart runs the flight.
            if (form.setWindowVisible)
                form.setWindowVisible(false);
            mdlEvent::Event_WindowMoveStart(game);
            askOwner(game, pet + QStringLiteral("は疲れ果てたようだ。"));
            // Integer division after adding 1: HP 450 becomes 451 / 10 = 45, and HP 8 becomes 0.
            r.HP = (r.HP + 1).value() / 10;
            r.MP = (r.MP + 1).value() / 10;
            r.CONDITION -= 5;
            r.SPEED += 10;
            askOwner(game, pet + QStringLiteral("の素早さが10ポイント上昇した。"));
            r.Titles[kTitleFlyingPotion] += 1;
        }
            // This sits outside the block, so showAgain has already put the window back before
            // these four steps run.
            repeat(4, mdlChange::plusTYPEs, game);
            break;
        case 9:
            askOwner(game, QStringLiteral("あまりの瀕死っぷりに万能薬が登場した！"));
            askOwner(game, pet + QStringLiteral("の体を蝕む毒が消えた！"));
            askOwner(game, pet + QStringLiteral("のＨＰが全回復した！"));
            askOwner(game, pet + QStringLiteral("のＭＰが全回復した！"));
            askOwner(game, pet + QStringLiteral("の体調は絶好調だ！"));
            askOwner(game, pet + QStringLiteral("は幸せいっぱいだ！"));
            askOwner(game, pet + QStringLiteral("はついでにお腹までいっぱいだ！！"));
            r.MessageText = pet + QStringLiteral("は万全の体調だっ！");
            r.Laughing = false;
            // Alcohol is cleared here, but JUNK is deliberately kept; the two messages that follow
            // say so.
            if (r.ALCOHOL > 0) {
                askOwner(game, QStringLiteral("血中のアルコールが浄化された！"));
                r.ALCOHOL = 0;
            }
            if (r.JUNK > 0) {
                askOwner(game, QStringLiteral("万能薬でも麻薬までは直せない！！"));
                askOwner(game, QStringLiteral("なによりも強い意志と我慢が大切だ！！"));
            }
            r.HP = r.MAXHP;
            r.MP = r.MAXMP;
            // CONDITION is set to 5 outright, not raised, whatever it was before.
            r.CONDITION = 5;
            r.MANPUKU += 35;
            repeat(2, mdlChange::plusTYPEs, game);
            break;
        case 10:
            askOwner(game, owner + QStringLiteral("は幸運豆を") + pet + QStringLiteral("に食べさせた。"));
            askOwner(game, pet + QStringLiteral("はものすごく健康になった！！"));
            r.HP = r.MAXHP;
            r.MP = r.MAXMP;
            // Unlike potion9, this raises CONDITION by 10 rather than setting it, while HP, MP,
            // MANPUKU and HAPPY are filled completely.
            r.CONDITION += 10;
            r.MANPUKU = 100;
            r.HAPPY = 100;
            askOwner(game, QStringLiteral("すべてのステータスが正常に！！"));
            r.JUNK = 0;
            r.ALCOHOL = 0;
            r.Laughing = false;
            askOwner(game, QStringLiteral("そしてちょっと運が向いてきた感じだ！！"));
            r.LUCK += 12;
            repeat(6, mdlChange::plusTYPEs, game);
            r.Titles[kTitleLuckyBean] += 1;
            break;
        default:
            // A number outside 1..10 raises error 9 inside trap.
            raiseError(9);
        }
    });
}

bool poison_Click(Game& game, ServeFormState& /*form*/, int number)
{
    // The ninth poison uses a location text of a different form from the other nine.
    const QByteArray location = number == 9 ? QByteArrayLiteral("frmServe/Form_poison9_click ")
                                            : QByteArrayLiteral("frmServe/poison") + QByteArray::number(number) + "_Click ";
    // Only the laughing mushroom can clear this, through the result of Event_WaraiDake; every
    // other poison leaves it true.
    bool unload = true;
    const bool completed = trap(game, location.constData(), [&] {
        PetRecord& r = game.rec;
        const QString pet = r.PetName;
        const QString owner = r.Name;
        switch (number) {
        case 1:
            askOwner(game, owner + QStringLiteral("は") + pet + QStringLiteral("に気づかれないように下剤を盛った…"));
            askOwner(game, pet + QStringLiteral("はお腹を壊した…"));
            askOwner(game, pet + QStringLiteral("は10ポイントのダメージを受けた…"));
            r.CONDITION -= 1;
            r.HP -= 10;
            r.DeadType = QStringLiteral("下痢による脱水症状");
            mdlChange::plusTYPEu(game);
            break;
        case 2:
            askOwner(game, QStringLiteral("おいしいキノコが手に入ったよ……ニヤリ。"));
            askOwner(game, pet + QStringLiteral("『モグモグモグ…。』"));
            askOwner(game, pet + QStringLiteral("はおいしそうに食べています。"));
            askOwner(game, pet + QStringLiteral("は、笑いが止まりません。"));
            askOwner(game, QStringLiteral("体力と引き換えに幸福度がアップします。"));
            r.Laughing = true;
            mdlChange::plusTYPEu(game);
            unload = mdlEvent::Event_WaraiDake(game);
            break;
        case 3:
            askOwner(game, QStringLiteral("この粉を…、あいつの餌にサラサラサラ…。毎日毎日少しづつ……っと。"));
            askOwner(game, QStringLiteral("最近なんか体調がすぐれないんだよねぇ…。"));
            askOwner(game, pet + QStringLiteral("の体調が少し悪くなった。"));
            r.CONDITION -= 3;
            mdlChange::plusTYPEu(game);
            break;
        case 4:
            askOwner(game, QStringLiteral("あふぅ……。なんか……。"));
            askOwner(game, pet + QStringLiteral("の体力が上がった！"));
            askOwner(game, pet + QStringLiteral("の攻撃力が上がった！"));
            askOwner(game, QStringLiteral("副作用だ！"), vbExclamation);
            askOwner(game, pet + QStringLiteral("の賢さが下がった！"), vbExclamation);
            askOwner(game, pet + QStringLiteral("の防御力が下がった！"), vbExclamation);
            r.MAXHP += 30;
            r.POWER += 2;
            r.BRAIN -= 5;
            r.DEFENSE -= 5;
            r.Type = QStringLiteral("絶倫");
            mdlChange::plusTYPEu(game);
            break;
        case 5:
            askOwner(game, pet + QStringLiteral("さん、お茶どうぞ。"));
            askOwner(game, QStringLiteral("あぁ、") + owner + QStringLiteral("くん、ありがとう。"));
            askOwner(game, QStringLiteral("うん。やっぱ") + owner + QStringLiteral("君の入れてくれるお茶は美味しいね。ハッハッハ。"));
            askOwner(game, QStringLiteral("幸せ度が上がった。満腹度が上がった。攻撃力がさがった。防御力があがった！"));
            r.HAPPY += 40;
            r.MANPUKU = 100;
            r.POWER -= 15;
            r.DEFENSE += r.DEFENSE.value() % 5;
            mdlChange::plusTYPEu(game);
            break;
        case 6:
            askOwner(game, QStringLiteral("モコドリ兄さん、一粒どぉ。"));
            askOwner(game, QStringLiteral("うえっへっへ。お前も悪い奴だな・・・。"));
            askOwner(game, QStringLiteral("ペットのまじめ度が下がった。怠け者度が上がった。やんちゃ度があがった。"));
            r.MAJIME -= 30;
            r.NAMAKEMONO += 50;
            r.YANTYA += 40;
            mdlChange::plusTYPEu(game);
            break;
        case 7:
            askOwner(game, QStringLiteral("酒は百薬の長っていうしね。まぁ、一杯。"));
            askOwner(game, QStringLiteral("ぐびぐび・・・・・・。"));
            askOwner(game, QStringLiteral("ぷはぁ～～～～～～～～～。"));
            askOwner(game, QStringLiteral("少し体調がよくなった。"));
            r.CONDITION += 1;
            r.ALCOHOL += 1;
            // ALCOHOL has already been raised, so the third drink (ALCOHOL 3) is the first to show
            // the dependence line.
            askOwner(game, pet + (r.ALCOHOL > 2 ? QStringLiteral("は酒なしで生きていけなくなった！")
                                           : QStringLiteral("は酒が好きになった。")));
            // The counter rises on every drink once ALCOHOL passes 15, until it reaches 11: from
            // 10 it goes to 11 and then stays.
            if (r.Titles[kTitleSake] < kSakeTitleCounterLimit && r.ALCOHOL > 15)
                r.Titles[kTitleSake] += 1;
            mdlChange::plusTYPEu(game);
            break;
        case 8:
            // The first dose doubles four stats and starts the addiction. Each later dose clears
            // the withdrawal state and its counters, and raises JUNK and the title counter
            // instead.
            if (r.JUNK == 0) {
                askOwner(game, QStringLiteral("ほんの・・・すこし・・・・・・。"));
                askOwner(game, QStringLiteral("おぉうぅ♪"), vbInformation);
                askOwner(game, pet + QStringLiteral("は覚醒した！！"), vbInformation);
                askOwner(game, pet + QStringLiteral("の知能は倍になった！！"));
                askOwner(game, pet + QStringLiteral("の攻撃力は倍になった！！"));
                askOwner(game, pet + QStringLiteral("の防御力は倍になった！！"));
                askOwner(game, pet + QStringLiteral("のスピードは倍になった！！"));
                r.BRAIN *= 2;
                r.POWER *= 2;
                r.DEFENSE *= 2;
                r.SPEED *= 2;
                r.CONDITION -= 2;
                askOwner(game, pet + QStringLiteral("は中毒症状に陥った！！"));
                r.JUNK = 1;
            } else {
                askOwner(game, QStringLiteral("薬だぁぁああああああああ！！！"));
                r.Withdrawal = false;
                r.JUNKCOUNT = 0;
                r.KINDAN = 0;
                r.Titles[kTitleJunky] += 1;
                r.JUNK += 1;
            }
            mdlChange::plusTYPEu(game);
            break;
        case 9:
            askOwner(game, QStringLiteral("幻の美味・・・・・・。スペシャルスープ。"));
            askOwner(game, QStringLiteral("このダシはズバリ") + pet + QStringLiteral("から採られる"));
            askOwner(game, QStringLiteral("怠けすぎでぶくぶく太った") + pet + QStringLiteral("は濃厚なスープを提供してくれるだろう。"));
            askOwner(game, pet + QStringLiteral("のＭＡＸＨＰが半分スープに流れ出た！"));
            askOwner(game, pet + QStringLiteral("のＭＡＸＭＰが半分スープに流れ出た！"));
            askOwner(game, pet + QStringLiteral("の怠け者根性がスープに流れ出た！"));
            askOwner(game, pet + QStringLiteral("はスープを飲んだ！"));
            askOwner(game, QStringLiteral("・・・・・・・"));
            // Halves by integer division: MAXHP 351 becomes 175, and HP and MP are then filled to
            // the new maxima.
            r.MAXHP = r.MAXHP.value() / 2;
            r.MAXMP = r.MAXMP.value() / 2;
            r.HP = r.MAXHP;
            r.MP = r.MAXMP;
            r.NAMAKEMONO = 0;
            // A 1-in-2 draw; only the second branch changes stats and raises the title counter.
            if (mdlMain::RandomBetween(game, 1, 2) == 1) {
                askOwner(game, QStringLiteral("マズッ！"));
                askOwner(game, QStringLiteral("あたりまえか・・・オレの風呂汁みたいなもんだもんな・・・"));
                askOwner(game, QStringLiteral("何もおこらなかった。"));
            } else {
                askOwner(game, QStringLiteral("あれ？ うまい・・・ぞ！？"));
                askOwner(game, pet + QStringLiteral("の頭脳は冴え渡る！"));
                askOwner(game, pet + QStringLiteral("は健康になった！"));
                askOwner(game, pet + QStringLiteral("の免疫力（防御力）があがった！！"));
                r.DEFENSE += 30;
                r.BRAIN += 150;
                r.CONDITION = 10;
                r.MAJIME = 100;
                r.WILD = 100;
                r.Titles[kTitleSoup] += 1;
            }
            break;
        case 10:
            askOwner(game, QStringLiteral("こ、これは？？ 海猫の息吹だ！"));
            askOwner(game, QStringLiteral("なんだかよくわからないが、危険な匂いがする。"));
            // The answer is kept in LastAnswer; any answer but Yes leaves the case with the record
            // unchanged.
            r.LastAnswer = game.boxes().msgBox(QStringLiteral("挑戦する…？"), vbYesNo);
            if (r.LastAnswer != vbYes) {
                askOwner(game, QStringLiteral("賢明だね…"));
                break;
            }
            // The cost comes off first, so the check below sees the reduced values: HP 400 drops
            // to 50 and survives, while HP 300 drops to -50, which is fatal.
            r.HP -= 350;
            r.MP -= 400;
            // The draw is first in the condition, so it is always taken, even when a later test
            // would already be fatal.
            if (mdlMain::RandomBetween(game, 1, 3) == 1 || r.HP < 0 || r.MP < 0 || r.BRAIN < 200 || r.LUCK < 70) {
                askOwner(game, QStringLiteral("やはり挑戦するには百万年…早かったようだな。"));
                r.HP = 0;
                r.DeadType = QStringLiteral("海猫息吹死");
            } else {
                askOwner(game, QStringLiteral("あれ？ 生きてる！？"));
                askOwner(game, pet + QStringLiteral("は、凄い事になった！！"));
                // A survivor gets these fixed values, whatever the stats were before.
                r.HP = 1000;
                r.MP = 1000;
                r.BRAIN = 500;
                r.LUCK = 100;
                r.Titles[kTitleSeaCatBreath] += 1;
            }
            break;
        default:
            raiseError(9);
        }
    });
    // The window closes only when trap completed and no laughing-mushroom check cleared unload.
    return completed && unload;
}

} // namespace rivod::serveform
