/*
 * Runs the punishment quiz for a hand-edited save: it raises a title counter, relabels the pet's
 * type and cause of death, then asks six questions through input boxes and yes/no boxes, and each
 * wrong answer overwrites stats in the game record. Every box's answer is stored in LastAnswer
 * before it is tested. The whole body runs inside trap, so a run-time error is reported under the
 * routine's name. The sixth question can end the quiz early, and the later the owner backs out,
 * the lower LUCK is set.
 */
#include "sim/punishment_game.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"

namespace rivod::mdlEvent {

namespace {
// Prefix shared by every wrong-answer message.
const QString kWrong = QStringLiteral("はい、ぶーーー。");
} // namespace

void Event_BatuGAME(Game& game)
{
    trap(game, "mdlEvent/Event_BatuGAME ", [&] {
        PetRecord& r = game.rec;
        // say keeps the button pressed in LastAnswer but never tests it; ask adds the question
        // icon, while yesNo shows the same two buttons without an icon.
        auto say = [&](const QString& text) { r.LastAnswer = game.boxes().msgBox(text); };
        auto ask = [&](const QString& text) {
            r.LastAnswer = game.boxes().msgBox(text, vbYesNo + vbQuestion);
            return r.LastAnswer.value();
        };
        auto yesNo = [&](const QString& text) {
            r.LastAnswer = game.boxes().msgBox(text, vbYesNo);
            return r.LastAnswer.value();
        };

        // Titles[22] is raised by one on each run, before any question is asked.
        r.Titles[22] += 1;
        say(QStringLiteral("おぉ、なんてことだ。あんたファイルを直接弄ったなぁ。"));
        r.Type = QStringLiteral("やらせ芸人");
        r.DeadType = QStringLiteral("改造手術失敗");
        say(QStringLiteral("さぁ、罰ゲームの時間だ…。"));

        // The comparison is exact and the input is not trimmed, so a leading blank or full-width
        // digits count as wrong.
        if (game.boxes().inputBox(QStringLiteral("さぁて、第一問。ライト兄弟が初めて動力飛行に成功したとき、相対性理論のアインシュタインは何歳だったでしょう？ 半角数字で答えなさい！")) ==
            QStringLiteral("24")) {
            say(QStringLiteral("むぅ、なかなかやるな。"));
        } else {
            say(kWrong + QStringLiteral("不幸の雨あられ！！"));
            say(QStringLiteral("体調がものすごく悪化した、幸せが逃げていった！！"));
            // CONDITION becomes the negative of a draw from RandomBetween(1, 8), so it goes below
            // zero whatever it was before.
            r.CONDITION = -mdlMain::RandomBetween(game, 1, 8);
            r.HAPPY = 0;
            r.UTAGURIA = 100;
            r.OTAKU = 100;
            r.SUKEBE = 100;
            r.NAMAKEMONO = 100;
        }

        if (game.boxes().inputBox(QStringLiteral("さぁて、第二問。さてことわざ問題 \r\n「水は方円の器にしたがう」と言いますが･･･\r\n「人は善悪の…による。」さて、漢字一文字で！")) ==
            QStringLiteral("友")) {
            say(QStringLiteral("むぅ、おまえ何者だ？"));
        } else {
            say(kWrong + QStringLiteral("HP,MPを10にしまぁす。"));
            // Values are set rather than lowered, so a weak pet can end up with more HP than
            // before; current values of 10 against maxima of 20.
            r.HP = 10;
            r.MP = 10;
            r.MAXHP = 20;
            r.MAXMP = 20;
        }

        say(QStringLiteral("まぁ、いままでのはほんのジョークさ。ホントの罰ゲームはこ・れ・か・らｖｖ"));

        if (game.boxes().inputBox(QStringLiteral("さぁて、第三問。CH3COOH、一般的な調味料ですが、これをカタカナ一文字で答えなさい！")) ==
            QStringLiteral("ス")) {
            say(QStringLiteral("まぁ、中学生レベルのもんだいだからな…。ご褒美はなし！"));
        } else {
            say(kWrong + QStringLiteral("スピードを3にしまぁす。"));
            r.SPEED = 3;
        }

        // Here Yes is the wrong answer and costs BRAIN; No leaves it alone.
        if (ask(QStringLiteral("さぁて、第四問。百人一首を撰んだのは藤原定家ですが、\r\nその父、藤原俊成の歌は百人一首に入っていない？")) == vbYes) {
            say(kWrong + QStringLiteral("頭脳を1にしまぁす。"));
            r.BRAIN = 1;
        } else {
            say(QStringLiteral("おとーさんは長生きしてます。"));
        }

        // Here Yes spares the stats, and only No lowers POWER and DEFENSE.
        if (ask(QStringLiteral("さぁて、第五問。地理問題。フランスはパリと北海道の最北端 稚内より北にあるのはパリである？")) == vbYes) {
            say(QStringLiteral("地図見たでしょ・・・？"));
        } else {
            say(QStringLiteral("うん？ そんな問題だれにも分からないって？？ ちょっと勘違いしてない？ これ罰ゲームよ。ウフフ。"));
            say(QStringLiteral("さぁ、攻撃力、防御力を1に！"));
            r.POWER = 1;
            r.DEFENSE = 1;
        }

        // Each of three refusals returns at once: No here gives LUCK 90, at the second box 40, at
        // the third 20.
        if (yesNo(QStringLiteral("さぁて、第六問。最後は運駄目死。もとい運試し。チャンスは3回失敗すればパソコンが大爆発するかもしれません。挑戦しますか？")) == vbNo) {
            say(QStringLiteral("そぉたまには逃げることも必要だよ君の運は『９０』だ！"));
            r.LUCK = 90;
            return;
        }
        if (yesNo(QStringLiteral("おぉ、勇気があるね。でも、ほんとにパソコンぶっ壊れるかもよ？ それでもやるの？")) == vbNo) {
            say(QStringLiteral("やっぱ辞めるか。でも、勇気があったのでペット運は４０だ！"));
            r.LUCK = 40;
            return;
        }
        if (yesNo(QStringLiteral("ほぉ。勇気があるね。でも、ほんとに挑戦するの？ パソコンどころか地球環境に影響があるかもよ。？")) == vbNo) {
            say(QStringLiteral("やっぱ辞めるか。でも、勇気があったのでペット運は20だ！"));
            r.LUCK = 20;
            return;
        }
        // The "chances" are fixed messages: nothing is timed, so every path past the third Yes
        // ends with LUCK 1.
        say(QStringLiteral("じゃぁ、やるぞ。。。。\r\nルール：0.05以内にOKボタンを押せ！"));
        say(QStringLiteral("押せ！"));
        say(QStringLiteral("失敗しました。チャンスはあと二回です。"));
        say(QStringLiteral("失敗しました。チャンスはあと一回です。"));
        // The only box with its own title and the critical icon.
        r.LastAnswer = game.boxes().msgBox(QStringLiteral("パソコンが壊れました！"), vbOKOnly + vbCritical,
                                           QStringLiteral("システムメッセージ"));
        say(QStringLiteral("・・・。なんてね。うそぴょん。"));
        say(QStringLiteral("真剣にボタン押した人手をあげてっ。\r\nくす。無駄な努力だったね。\r\nでも、というか君の無謀さは不幸を招くこともあるんだぜ、覚えておきな。運は１だっ！"));
        r.LUCK = 1;
    });
}

} // namespace rivod::mdlEvent
