#include "core/power_actions.h"

#include "core/error_handler.h"
#include "core/game.h"

namespace rivod::mdlMain {

namespace {

// One way out of the PC: the texts that differ, the icon of the fourth box and the request.
struct PowerAction
{
    const char* location;
    const char* found; // the second box
    const char* attempt; // the third box, after the pet's name
    const char* question; // the fourth box
    int questionIcon;
    const char* sure; // the fifth box
    const char* lastChance; // the sixth box
    int flags;
};

const PowerAction kLogoff = {
    "mdlMain/WinLOGOFF ",
    "ここにドアがある･･･。",
    "がパソコンを出ようとしています！ それはつまりログオフ！",
    "パソコンをログオフしますか？",
    vbCritical,
    "ってほんとにログオフしますか？",
    "いいんですね・・・。",
    EWX_LOGOFF,
};

const PowerAction kReboot = {
    "mdlMain/WinREBOOT ",
    "ここにボタンがある･･･。",
    "がボタンを押そうとしています！ それはずばりリセットボタン！",
    "パソコンを再起動しますか？",
    vbExclamation,
    "ってほんとに再起動しても大丈夫？",
    "再起動するよ・・・？",
    EWX_REBOOT,
};

const PowerAction kShutdown = {
    "mdlMain/WinSHUTDOWN ",
    "上からヒモが垂れ下がっている…。",
    "がヒモを引こうとしています！\r\nそれはつまり、シャットダウンのヒモ！！",
    "パソコンをシャットダウンしますか？",
    vbCritical,
    "ってほんとにシャットダウンしますか？",
    "おらぁ知らないよ・・・。",
    EWX_SHUTDOWN,
};

const PowerAction kForce = {
    "mdlMain/WinFORCE ",
    "コンセントがある･･･",
    "がパソコンのコンセントを抜こうとしています！ つまり強制終了！",
    "パソコンを強制終了してもＯＫ？",
    vbCritical,
    "ってほんとに終了しますか？",
    "後悔しない・・・？",
    EWX_FORCE,
};

const QString kWarningTitle = QStringLiteral("警告ウインドウ");

// Six boxes in which the owner must agree three times; then the request, and the main window
// closes whether or not the system took it.
void runPowerAction(Game& game, const PowerAction& action)
{
    trap(game, action.location, [&] {
        PetRecord& r = game.rec;
        MessageBoxPort& boxes = game.boxes();
        auto ask = [&](const QString& prompt, int style, const QString& title) {
            r.LastAnswer = boxes.msgBox(prompt, style, title);
            return r.LastAnswer != vbNo;
        };
        ask(r.PetName + QStringLiteral("は、パソコンの最深部にたどり着いた。"), vbOKOnly, kDefaultTitle);
        ask(QString::fromUtf8(action.found), vbOKOnly, kDefaultTitle);
        // Whatever is pressed here, the pet goes on.
        ask(r.PetName + QString::fromUtf8(action.attempt), vbCancelTryContinue + vbInformation,
            kWarningTitle);
        if (!ask(QString::fromUtf8(action.question), vbYesNo + action.questionIcon, kWarningTitle))
            return;
        if (!ask(QString::fromUtf8(action.sure), vbYesNo + vbCritical + vbDefaultButton2, kWarningTitle))
            return;
        if (!ask(
                QString::fromUtf8(action.lastChance), vbYesNo + vbCritical + vbDefaultButton2, kWarningTitle))
            return;

        // The system's answer is a yes or no; any non-zero value means it took the request.
        r.PowerResult = game.power().exitWindows(action.flags) != 0 ? 1 : 0;
        if (r.PowerResult == 0)
            r.LastAnswer = boxes.msgBox(QStringLiteral("apiの実行に失敗しました"), vbOKOnly, kDefaultTitle);
        game.windows().unloadMainForm();
    });
}

} // namespace

void WinLOGOFF(Game& game)
{
    runPowerAction(game, kLogoff);
}

void WinREBOOT(Game& game)
{
    runPowerAction(game, kReboot);
}

void WinSHUTDOWN(Game& game)
{
    runPowerAction(game, kShutdown);
}

void WinFORCE(Game& game)
{
    runPowerAction(game, kForce);
}

} // namespace rivod::mdlMain
