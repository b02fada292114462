/*
 * Fills the royal title list from the record's 26 title counters. Each box takes its caption and
 * tooltip from kTitles and is held when its counter passes that entry's threshold. Two titles
 * change their text once held: the time-travel title and, by rank, the knowledge title. Form_Load
 * first raises the fighter counter and then fills the boxes. Form_QueryUnload saves the record
 * unless the pet has died.
 */
#include "records/royal_titles.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "record/save_file.h"
#include "records/status_form.h"

#include <limits>

namespace rivod {

namespace {

struct TitleText
{
    const char* caption;
    const char* toolTip;
    // A counter above this value holds the title.
    qint32 heldAbove;
    // Boxes shown only while their title is held.
    bool hiddenUntilHeld;
};

// Entries follow the indices of game.rec.Titles, so kTimeTravel, kKnowledge and kFighter index
// both this table and the counters. The last entry has no text and shows only once its counter is
// positive.
const TitleText kTitles[26] = {
    { "オタク王", "おもちゃで遊びつづけてオタクになろう！", 0, false },
    { "猜疑心のぴこ", "毒をもられ疑い深くなりつづけると・・・", 0, false },
    { "セクハラぴこ", "強壮剤の飲みすぎでスケベを極めろ！！", 0, false },
    { "まじめキング", "まじめ一直線になるとなれる。", 0, false },
    { "自他ともに認めるなまけもの", "さぁ一緒になまけましょう。", 0, false },
    { "究極のあまえんぼう", "甘やかされている奴は嫌いです。でもこのマスターを目指すなら甘やかしましょう。", 0,
        false },
    { "やんちゃ王", "ヤンチャ度を極めること。自由気ままに、放任主義！", 0, false },
    { "ワイルドでファンキー！", "力強いことよりも、強くなろうとする努力。", 0, false },
    { "ご長寿の称号", "30日以上ペットを飼いつづけるともらえます。", 0, false },
    { "飛ぶ薬マスター", "飛ぶ薬常用者に与えられる称号です。", 10, false },
    { "幸運豆の能力者", "ラッキービーンズが飛び跳ねます。いっぱい幸運豆を食べましょう。", 10, false },
    { "迎え酒おやじの称号", "アル中に与えられる称号です。", 10, false },
    { "典型的麻薬中毒者の烙印", "麻薬中毒にはならないように。", 10, false },
    { "おいしいスープのコック", "おいしい鶏がらスープが作れた人にあたえられる称号です。", 0, false },
    { "息吹の吸収者", "まったくもって謎。生き残れるかどうかも、謎、まさに奇跡！！ その勇気が買われます。", 0,
        false },
    { "麻薬更正模範囚", "麻薬中毒から立ち直るのは非常に難しいことかもしれません。", 0, false },
    { "物知りぴこ", "言葉を100個覚えましょう。", 0, false },
    { "常勝つねに我にあり", "30回以上の戦闘。勝率80％で称号がもらえます。", 0, false },
    { "箱の中の探検家", "むちゃな行動が認められるとなれるかも。", 10, false },
    { "悲しみぴこ", "悲劇があなたに称号を。", 10, false },
    { "挑む者", "ぴこにはな、挑戦しなきゃならない時があるんだ。", 10, false },
    { "？？？？", "詳細不明", 0, false },
    { "いかさま師の称号", "データを改ざんがバレタひとに付けられる、ちょっと恥ずかしい称号です。", 0, true },
    { "いじめっ子", "弱いものイジメをしたぴこにつけられた称号です。", 10, true },
    { "テストプレイありがとう", "テストプレイをしてくれたあたなたへの称号です。", 0, true },
    { "", "", 0, true },
};

constexpr int kTimeTravel = 21;
const char* const kTimeTravelHeld[2]
    = { "タイムトラベル失敗者", "タイムトラベルを失敗した人に与えられます。" };

// Knowledge counter 2 takes row 0 and 8 takes row 6; a held counter of 1 or one above 8 keeps the
// table's own caption.
constexpr int kKnowledge = 16;
// Ranks of the knowledge title by counter value 2..8.
const char* const kKnowledgeRanks[7][2] = {
    { "物知り博士", "博士級です。" },
    { "ぴこの風上", "よくわからないけど偉いらしいです。" },
    { "口喧嘩王", "言葉をいっぱい知っています。" },
    { "大御所言語学者", "もぉ言葉を覚えられるだけ覚えました。" },
    { "幽玄撰者", "・・・？ 学者の一歩上を行きます。" },
    { "言霊使い", "発する言葉に力が宿ります。" },
    { "意識", "もはや言葉は必要ありません。" },
};

constexpr int kFighter = 17;

} // namespace

namespace royaltitle {

void fillTitleBoxes(const Game& game, RoyalTitleFormState& form)
{
    const auto& titles = game.rec.Titles;
    form.Label1 = QStringLiteral("王家の称号");
    int held = 0;
    for (int i = 0; i < 26; ++i) {
        const TitleText& text = kTitles[i];
        TitleBox& box = form.fldTitle[i];
        box.caption = QString::fromUtf8(text.caption);
        box.toolTip = QString::fromUtf8(text.toolTip);
        // A box that is not hidden until held is always visible; a hidden one appears as soon as
        // its counter passes the threshold.
        box.held = titles[i] > text.heldAbove;
        box.visible = !text.hiddenUntilHeld || box.held;
        if (!box.held)
            continue;
        ++held;
        const qint32 value = titles[i];
        // The time-travel text replaces the default for any held count, however many set-backs the
        // counter records.
        if (i == kTimeTravel) {
            box.caption = QString::fromUtf8(kTimeTravelHeld[0]);
            box.toolTip = QString::fromUtf8(kTimeTravelHeld[1]);
        } else if (i == kKnowledge && value >= 2 && value <= 8) {
            box.caption = QString::fromUtf8(kKnowledgeRanks[value - 2][0]);
            box.toolTip = QString::fromUtf8(kKnowledgeRanks[value - 2][1]);
        }
    }
    // The count includes held boxes that are otherwise hidden, since those become visible once
    // held.
    form.fldTotal = held == 0 ? QStringLiteral("あなたはタイトルを一個も持っていません！")
                              : QString::number(held) + QStringLiteral("コのタイトルを持っています。");
}

void Form_Load(Game& game, RoyalTitleFormState& form)
{
    trap(game, "frmRoyalTitle/Form_Load ", [&] {
        // Every opening by a fighter adds one; the counter stops at its largest value instead
        // of overflowing.
        Int32& fighter = game.rec.Titles[kFighter];
        // Because this runs before the boxes are filled, a fighter's first opening takes the
        // counter from 0 to 1 and already shows the title held.
        if (statusform::isFighter(game.rec) && fighter < std::numeric_limits<qint32>::max())
            fighter += 1;
        fillTitleBoxes(game, form);
    });
}

bool Form_QueryUnload(Game& game)
{
    bool saved = false;
    trap(game, "frmRoyalTitle/Form_QueryUnload ", [&] {
        // A dead pet is saved by its funeral only: a save now would bring back the user.ini the
        // funeral deleted.
        if (game.rec.HP < 1)
            return;
        // saved stays false for a dead pet, so the return value is also false when no save was
        // tried.
        saved = mdliniFile::fSave_UserData(game, game.mainForm.ActivityType);
    });
    return saved;
}

} // namespace royaltitle
} // namespace rivod
