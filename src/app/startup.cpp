#include "app/startup.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "lang/word_file.h"
#include "mainwin/main_form_logic.h"
#include "record/checksum.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"
#include "sim/absence.h"
#include "sim/punishment_game.h"

#include <QFileInfo>

namespace rivod {

float versionNumber(int major, int minor, int revision)
{
    return QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(revision).toFloat();
}

namespace mdlMain {

namespace {
// A directory the game cannot write to would silently lose every change: say so at once.
void warnIfReadOnly(Game& game)
{
    const QFileInfo dir(game.appDir());
    if (dir.isDir() && dir.isWritable())
        return;
    game.rec.LastAnswer = game.boxes().msgBox(
        QStringLiteral("このフォルダには書き込めないので、ペットの記録を保存できません。\r\n") + game.appDir() +
            QStringLiteral("\r\nいま保存されている記録は、そのまま残ります。"),
        vbOKOnly + vbExclamation);
}
} // namespace

StartupOutcome Main(Game& game)
{
    StartupOutcome outcome = StartupOutcome::Ended;
    trap(game, "mdlMain/Main ", [&] {
        PetRecord& r = game.rec;
        if (!game.instance().acquire(game.appDir())) {
            game.boxes().msgBox(QStringLiteral("あれ？ ミルポコ もぅ他のところで動いてない？\r\n既にひらいてる奴を閉じてネ。じゃ、また。"),
                                vbOKOnly + vbExclamation);
            return;
        }
        r.MODEL = QStringLiteral("ぴこにゃん");
        r.VER = versionNumber(RIVOD_VERSION_MAJOR, RIVOD_VERSION_MINOR, RIVOD_VERSION_PATCH);
        warnIfReadOnly(game);

        const ProfileLoad profile = loadUserProfile(game);
        // A save that is there but fails to load has been reported; the form would overwrite it.
        if (profile == ProfileLoad::Failed)
            return;
        if (profile == ProfileLoad::NoProfile) {
            r.LastAnswer = game.boxes().msgBox(QStringLiteral("まだ、あなたの名前もしらんとですよ…。"), vbOKOnly,
                                               QStringLiteral("君はだれ？"));
            // A partial profile may have left a name behind; only a registration replaces it.
            r.Name = QStringLiteral("Error");
            game.windows().showFirstProfileModal();
            if (r.Name == QStringLiteral("Error"))
                return;
            r.MessageText = QStringLiteral("はじめまして。") + r.PetName + QStringLiteral("です、よろしくね。");
            game.mainForm.PrpWindowMode = 2;
        }

        Int16 activity;
        if (!mdliniFile::GetState(game))
            return;
        if (!mdliniFile::GetCount(game, activity))
            return;
        if (!mdliniFile::GetRoyalTitle(game))
            return;
        // The window loaded before the titles were read; decide its title-gated buttons now.
        mainform::updateTitleButtons(game);
        if (!mdliniFile::ChackProfile(game))
            mdlEvent::Event_BatuGAME(game);
        OPENDAT1(game);
        if (!mdlEvent::Event_TimeSepareat(game, activity)) {
            if (game.rec.HP <= 0)
                outcome = StartupOutcome::PetDied;
            return;
        }
        game.mainForm.Picture1 = game.mainForm.Image1;
        game.mainForm.visible = true;
        game.windows().showMainForm();
        outcome = StartupOutcome::MainWindowShown;
    });
    return outcome;
}

} // namespace mdlMain
} // namespace rivod
