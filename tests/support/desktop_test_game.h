#pragma once

#include "app/desktop_windows.h"
#include "core/game.h"
#include "fake_ports.h"
#include "pet_fixture.h"

namespace rivod {

// A game on fake ports with the real windows, in a fresh temporary directory, showing the
// pictures the build rendered. Window tests derive their fixtures from it.
struct DesktopTestGame : FakePorts
{
    explicit DesktopTestGame(FakeRandom::Mode randomMode = FakeRandom::Strict)
        : FakePorts(randomMode), game(dir.path(), portsWith(&windows))
    {
        game.setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        windows.setGame(&game);
    }

    // The pet the window tests show (pets::shown), at a known place, in the full panel.
    void setUpShownPet()
    {
        pets::shown(game.rec);
        game.mainForm.PrpWindowMode = 0;
        game.mainForm.left = 1500;
        game.mainForm.top = 1500;
    }

    DesktopWindows windows;
    Game game;
};

} // namespace rivod
