#pragma once

#include "core/game.h"
#include "fake_ports.h"
#include "fake_windows.h"

#include <memory>

namespace rivod {

// A game on fakes in a fresh temporary application directory.
struct TestGame : FakePorts
{
    explicit TestGame(FakeRandom::Mode randomMode = FakeRandom::Strict)
        : FakePorts(randomMode), game(std::make_unique<Game>(dir.path(), ports()))
    {
        windows.setGame(game.get());
    }

    // The fakes as a game's ports; a test swaps one of them to build a game of its own on the rest.
    Ports ports() { return portsWith(&windows); }

    QString file(const QString& name) const { return dir.filePath(name); }

    FakeWindows windows;
    std::unique_ptr<Game> game;
};

} // namespace rivod
