/*
 * Runs checks on the pet's hunger, laughing, drunkenness and drug use. Each check reads and writes
 * game.rec, changing HP, HAPPY, the picture and the message, and some set DeadType and Type. Each
 * returns true only when its trapped lambda runs to the end. healthPercent gives the hunger check
 * its health share.
 */
#include "sim/per_tick_checks.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"

#include <cmath>

namespace rivod {

qint32 healthPercent(qint32 hp, qint32 maxHp)
{
    // This rounds half away from zero: 139 of 200 is 69.5, which gives 70. maxHp must be positive;
    // Event_GASHI checks that before calling.
    return static_cast<qint32>(std::lround(static_cast<double>(hp) * 100.0 / maxHp));
}

namespace mdlEvent {

namespace {

constexpr int kTitleNoJunky = 15;

// Alcohol damage per minute by level; below 3 the check does nothing.
struct AlcoholHarm
{
    qint32 fromLevel;
    qint32 hpLoss;
    bool costsCondition;
};
// Rows run from the highest level down, and Event_ALCOHOL stops at the first match, so the order
// matters. Level 3 matches only the last row, which costs nothing.
constexpr AlcoholHarm kAlcoholHarm[] = {
    {11, 90, true},
    {6, 10, true},
    {4, 3, true},
    {3, 0, false},
};

} // namespace

bool Event_GASHI(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_GASHI ", [&] {
        PetRecord& r = game.rec;
        // A pet without maximum HP is already dead; its health cannot be measured and the cause
        // of its death must stay what it was.
        if (r.MAXHP <= 0) {
            result = true;
            return;
        }
        const qint32 health = healthPercent(r.HP, r.MAXHP);
        // This branch is tested first. A pet at 70% health or more with fullness at 30 or below
        // loses just 1 HP, even when fullness is already 0.
        if (r.MANPUKU <= 30 && health >= 70) {
            r.ImageNo = 10;
            r.MANPUKU = 0;
            r.HP -= 1;
            r.MessageText = QStringLiteral("お腹と背中がくっつきそうです。");
        } else if (r.MANPUKU <= 0) {
            if (health >= 40) {
                r.ImageNo = 2;
                r.MANPUKU = 0;
                r.HP -= mdlMain::RandomBetween(game, 0, 1);
                r.MessageText = r.Name + QStringLiteral("を食べたら美味しいかな。なんて考えてみたりします。");
            } else {
                r.ImageNo = 18;
                r.MANPUKU = 0;
                // This is integer division: only a draw of 5 costs a point, and draws of 1 to 4
                // cost nothing.
                r.HP -= mdlMain::RandomBetween(game, 1, 5) / 5;
                r.DeadType = QStringLiteral("餓死");
                r.Type = QStringLiteral("飽食時代の日本人");
                r.MessageText = QStringLiteral("お腹がすきすぎて死にそうです。");
            }
        }
        result = true;
    });
    return result;
}

bool Event_WaraiDake(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_WaraiDake ", [&] {
        PetRecord& r = game.rec;
        if (!r.Laughing) {
            result = true;
            return;
        }
        r.ImageNo = 7;
        r.HP -= 1;
        r.HAPPY += 1;
        r.MessageText = QStringLiteral("腹がよじれる程笑いつづけています。");
        // This is integer division: with MAXHP 95 the threshold is 9, so the weeping branch starts
        // at HP 8.
        if (r.HP < r.MAXHP / 10) {
            r.ImageNo = 4;
            r.MessageText = QStringLiteral("笑っていますが、目は泣いています。\r\n同情するなら解毒剤を使ってあげましょう。");
            r.HAPPY -= 4;
            r.DeadType = QStringLiteral("笑い死に");
            r.Type = QStringLiteral("冷血人間");
        }
        result = true;
    });
    return result;
}

bool Event_ALCOHOL(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_ALCOHOL ", [&] {
        PetRecord& r = game.rec;
        if (r.ALCOHOL < 3) {
            result = true;
            return;
        }
        // DeadType is set for any level of 3 or above, including level 3, which costs no HP.
        r.DeadType = QStringLiteral("急逝中毒死");
        // Example: ALCOHOL 7 skips the row for 11, matches the row for 6, and costs 10 HP and one
        // condition point.
        for (const AlcoholHarm& harm : kAlcoholHarm) {
            if (r.ALCOHOL >= harm.fromLevel) {
                r.HP -= harm.hpLoss;
                if (harm.costsCondition)
                    r.CONDITION -= 1;
                break;
            }
        }
        result = true;
    });
    return result;
}

bool Event_Junk(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_Junk ", [&] {
        PetRecord& r = game.rec;
        if (r.JUNK > 0) {
            r.Type = QStringLiteral("薬の売人");
            r.ImageNo = 6;
            r.HAPPY = 100;
            r.JUNKCOUNT += 1;
            // The 16th tick with JUNK set starts withdrawal and resets the count. JUNK stays set,
            // so counting starts again.
            if (r.JUNKCOUNT > 15) {
                r.JUNKCOUNT = 0;
                r.Withdrawal = true;
            }
        }
        if (r.Withdrawal) {
            r.ImageNo = 2;
            r.MessageText = r.PetName + QStringLiteral("は麻薬の禁断症状に陥っています！");
            r.HAPPY -= 15;
            // These are integer divisions: a MAXHP below 80 or a MAXMP below 90 loses nothing
            // here.
            r.HP -= r.MAXHP / 80;
            r.MP -= r.MAXMP / 90;
            r.DeadType = QStringLiteral("禁断症状");
            r.KINDAN += 1;
        }
        // This is reached in the same call as the 81st withdrawal tick. Clearing JUNK and
        // Withdrawal stops both branches above.
        if (r.KINDAN > 80) {
            r.Type = QStringLiteral("見守った人");
            r.ImageNo = 4;
            r.EventAnswer = game.boxes().msgBox(r.PetName + QStringLiteral("は長い長い禁断症状を抜け中毒患者から立ち直った！"));
            r.KINDAN = 0;
            r.JUNK = 0;
            r.Withdrawal = false;
            r.Titles[kTitleNoJunky] += 1;
        }
        result = true;
    });
    return result;
}

} // namespace mdlEvent
} // namespace rivod
