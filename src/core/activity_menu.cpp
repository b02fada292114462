/*
 * Holds the six activity-menu entries and applies the owner's choice of one to the record and the
 * main window state; activityMenuIndex maps a saved activity code back to its menu position.
 */
#include "core/activity_menu.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/pet_images.h"

namespace rivod {

namespace {
// Each entry is caption, tooltip, activity code and picture number; the array order is the option
// index.
const ActivityMenuEntry kEntries[kActivityMenuEntries] = {
    {"休ませる", "ＨＰ、ＭＰなどが徐々に回復します。", 8, 10},
    {"勉強させる", "ペットが勉強をします。言葉などを覚えることもあります。", 6, 12},
    {"あまやかす", "幸せ度が徐々に上がります。", 7, 9},
    {"鍛える", "ペットの体力などが徐々にあがります。", 5, 11},
    {"ほっておく", "すこし、やんちゃ度があがります。", 4, 13},
    {"おもちゃる", "ペットがおもちゃで独り遊びします。", 1, 14},
};

QString activityMessage(int index, const QString& petName)
{
    // Index 5 and anything past it fall to the default message.
    switch (index) {
    case 0:
        return QStringLiteral("ゴロゴロしています。");
    case 1:
        return QStringLiteral("嫌でも、まずは机にむかうことからはじめましょう。");
    case 2:
        return QStringLiteral("ぐるぐるしてやったら、なんか嬉しそうです。");
    case 3:
        return QStringLiteral("トレーニングを開始しました\r\n") + petName + QStringLiteral("かなり泳ぐのは速いみたいです。");
    case 4:
        return QStringLiteral("・・・。自由時間です。\r\n") + petName + QStringLiteral("気ままにどっかにいってしまいました。");
    default:
        return QStringLiteral("おもむろに碁盤をだしてきました。") + petName + QStringLiteral("は囲碁に夢中です。");
    }
}
} // namespace

const ActivityMenuEntry& activityMenuEntry(int index)
{
    // The index must lie from 0 to 5; fldMENU_Click checks it before calling.
    return kEntries[index];
}

int activityMenuIndex(qint16 code)
{
    // A linear search of the codes 8, 6, 7, 5, 4, 1: code 7 gives 2.
    for (int i = 0; i < kActivityMenuEntries; ++i) {
        if (kEntries[i].code == code)
            return i;
    }
    return -1;
}

namespace mainform {

void fldMENU_Click(Game& game, int index)
{
    trap(game, "frmMipoMain/fldMENU_Click ", [&] {
        // Error 9 goes to trap before anything has changed.
        if (index < 0 || index >= kActivityMenuEntries)
            raiseError(9);
        game.mainForm.selectedActivity = index;
        game.rec.MessageText = activityMessage(index, game.rec.PetName);
        game.mainForm.ActivityType = activityMenuEntry(index).code;
        game.rec.ImageNo = activityMenuEntry(index).picture;
        mdlGraphic::ShowPetImage(game, game.rec.ImageNo);
        if (game.mainForm.loaded)
            game.windows().mainFormChanged();
    });
}

} // namespace mainform
} // namespace rivod
