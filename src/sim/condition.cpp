/*
 * Moves and reads the pet's condition. CHANGEsCONDITION lets it drift at random, pulled up by
 * happiness and down by the pet's age from petAgeInDays. CONDITIONsCONTOROL clamps it to -10..10
 * and turns its level into HP changes, a message and a picture. CONDITIONsNOTATION maps each value
 * in that range to its label.
 */
#include "sim/condition.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "record/date_text.h"
#include "record/title_and_dead_files.h"

namespace rivod {

qint32 petAgeInDays(const Game& game)
{
    const QDateTime start = dateTextOrRaise(game.rec.START);
    // This counts calendar dates, not 24-hour spans, so 23:00 one day to 01:00 the next is one
    // day. A clock set back before START gives a negative age.
    return static_cast<qint32>(start.date().daysTo(game.clock().now().date()));
}

namespace mdlChange {

void CHANGEsCONDITION(Game& game)
{
    trap(game, "mdlChange/CHANGEsCONDITION ", [&] {
        PetRecord& r = game.rec;
        // A very low condition can only climb by 0 or 1. If it reaches -1, it also takes the drift
        // below in the same call.
        if (r.CONDITION <= -2)
            r.CONDITION += mdlMain::RandomBetween(game, 0, 1);
        if (r.CONDITION >= -1 && r.CONDITION <= 5) {
            // Example: HAPPY 60 allows up to 1 point up, and an age of 25 days allows up to 3
            // points down, so the drift leans further downward as the pet ages.
            const qint32 up = r.HAPPY <= 40 ? 0 : (r.HAPPY < 90 ? 1 : 2);
            r.CONDITION += mdlMain::RandomBetween(game, 0, up);
            const qint32 age = petAgeInDays(game);
            qint32 down = 1;
            if (age >= 41)
                down = 6;
            else if (age >= 31)
                down = 4;
            else if (age >= 20)
                down = 3;
            else if (age >= 12)
                down = 2;
            r.CONDITION -= mdlMain::RandomBetween(game, 0, down);
        }
        // A value the drift just pushed from 5 to 6 or 7 also lands here. Up to 3 points up
        // against up to 4 down makes it lean downward.
        if (r.CONDITION >= 6) {
            r.CONDITION += mdlMain::RandomBetween(game, 0, 3);
            r.CONDITION -= mdlMain::RandomBetween(game, 0, 4);
        }
    });
}

bool CONDITIONsCONTOROL(Game& game)
{
    bool result = false;
    trap(game, "mdlChange/CONDITIONsCONTOROL ", [&] {
        PetRecord& r = game.rec;
        const qint32 c = r.CONDITION;
        auto say = [&](const char* text, qint16 image) {
            r.MessageText = r.PetName + QString::fromUtf8(text);
            r.ImageNo = image;
        };
        // The two lowest levels set DeadType as well as taking HP.
        if (c <= -10) {
            r.CONDITION = -10;
            r.HP -= 15;
            say("は危篤状態です。", 19);
            r.DeadType = QStringLiteral("体調悪化死");
        } else if (c == -9) {
            r.HP -= 8;
            say("は体調が悪いので死にそうです。", 5);
            r.DeadType = QStringLiteral("体調悪化死");
        } else if (c <= -6) {
            r.HP -= 5;
            say("は体調が悪く体力が奪われています。", 18);
        } else if (c <= -3) {
            r.HP -= 1;
            say("の体調が優れません。", 10);
        } else if (c <= 2) {
            // Levels -2..2 change no HP; they only reset the picture.
            r.ImageNo = 0;
        } else if (c <= 5) {
            r.HP += 2;
            say("の体調は快調です。", 15);
        } else if (c <= 8) {
            r.HP += 4;
            say("から元気があふれ出ています。", 3);
        } else if (c >= 10) {
            r.CONDITION = 10;
            r.HP += 10;
            say("は、これでもか！ ってぐらい元気です。", 7);
        }
        result = true;
    });
    return result;
}

QString CONDITIONsNOTATION(qint32 condition)
{
    static const char* const labels[21] = {
        "↓10 死神と雑談中", "↓9 三途の川で遊泳中", "↓8 幽体離脱中", "↓7 瀕死", "↓6 動けない",
        "↓5 熱あるな…", "↓4 こりゃ風邪かな", "↓3 体調悪い", "↓2 だるい", "↓1 すこし疲れ気味",
        "→ ふつう", "1↑ちょっといい", "2↑ 心なしか快調", "3↑ 気分爽快", "4↑ 愉快痛快",
        "5↑ どこにだって行ける", "6↑ なんにだってなれる", "7↑ 10歳若返った気分", "8↑ かなりハイな気分",
        "9↑ 元気汁あふれまくり", "10↑ 青春を満喫中"};
    // The index is condition + 10: -10 gives the first label, 0 the eleventh and 10 the last.
    if (condition < -10 || condition > 10)
        return QStringLiteral("?? もはやエラー");
    return QString::fromUtf8(labels[condition + 10]);
}

} // namespace mdlChange
} // namespace rivod
