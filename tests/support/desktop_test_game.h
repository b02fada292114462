#pragma once

#include "app/desktop_windows.h"
#include "core/game.h"
#include "fake_clock.h"
#include "fake_message_boxes.h"
#include "fake_power.h"
#include "fake_random.h"
#include "fake_shell.h"
#include "fake_single_instance.h"
#include "pet_fixture.h"

#include <QTemporaryDir>

namespace rivod {

// A game on fake ports with the real windows, in a fresh temporary directory, showing the
// pictures the build rendered. Window tests derive their fixtures from it.
struct DesktopTestGame
{
    explicit DesktopTestGame(FakeRandom::Mode randomMode = FakeRandom::Strict)
        : random(randomMode), game(dir.path(), ports())
    {
        game.setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        windows.setGame(&game);
    }

    // The fakes and the real windows as a game's ports; a test swaps one of them to build a game of
    // its own on the rest.
    Ports ports() { return Ports{&boxes, &random, &clock, &shell, &power, &instance, &windows}; }

    // The pet the window tests show (pets::shown), at a known place, in the full panel.
    void setUpShownPet()
    {
        pets::shown(game.rec);
        game.mainForm.PrpWindowMode = 0;
        game.mainForm.left = 1500;
        game.mainForm.top = 1500;
    }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    FakeRandom random;
    FakeClock clock;
    FakeShell shell;
    FakePower power;
    FakeSingleInstance instance;
    DesktopWindows windows;
    Game game;
};

} // namespace rivod
