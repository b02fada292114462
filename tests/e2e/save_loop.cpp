// A small driver of the save procedures for tst_killed_saves: it starts as the game starts on the
// files in a folder, then saves the pet over and over, changing it between saves, until it is
// killed. A start that would punish the owner or ask for a new registration ends it with a
// message on standard output and status 3; a save that fails (a full disk) ends it with status 4.
//
//   save_loop HOME          start, then save until killed
//   save_loop HOME --once   start, save once, and end
#include "core/game.h"
#include "fake_clock.h"
#include "fake_message_boxes.h"
#include "fake_power.h"
#include "fake_random.h"
#include "fake_shell.h"
#include "fake_single_instance.h"
#include "fake_windows.h"
#include "record/checksum.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"

#include <QCoreApplication>

#include <cstdio>

using namespace rivod;

namespace {

int fail(const char* why, int status = 3)
{
    std::printf("%s\n", why);
    std::fflush(stdout);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    FakeMessageBoxes boxes;
    FakeRandom random(FakeRandom::Free);
    // The real clock's moment: what the driver saves is what the real program reads next, and a
    // save dated in the past would read as a long absence.
    FakeClock clock(QDateTime::currentDateTime());
    FakeShell shell;
    FakePower power;
    FakeSingleInstance instance;
    FakeWindows windows;
    Ports ports;
    ports.boxes = &boxes;
    ports.random = &random;
    ports.clock = &clock;
    ports.shell = &shell;
    ports.power = &power;
    ports.instance = &instance;
    ports.windows = &windows;
    Game game(args.at(1), ports);
    windows.setGame(&game);

    if (loadUserProfile(game) != ProfileLoad::Loaded)
        return fail("asked to register again: no complete profile in user.ini");
    Int16 activity;
    if (!mdliniFile::GetState(game) || !mdliniFile::GetCount(game, activity)
        || !mdliniFile::GetRoyalTitle(game))
        return fail("the save did not load");
    if (!mdliniFile::ChackProfile(game))
        return fail("punished: the checksum test failed");
    std::printf("loaded\n");
    std::fflush(stdout);

    // Each save changes values that both checksums cover, so a torn save would show.
    PetRecord& r = game.rec;
    for (qint64 n = 0;; ++n) {
        r.HP = 10 + qint32(n % 40);
        r.HAPPY = qint32(n % 100);
        r.Titles[0] = qint32(n % 1000);
        r.Titles[25] = qint32((n * 7) % 1000);
        if (!mdliniFile::fSave_UserData(game, activity))
            return fail("a save failed", 4);
        std::printf("saved\n");
        std::fflush(stdout);
        if (args.size() > 2 && args.at(2) == QLatin1String("--once"))
            return 0;
    }
}
