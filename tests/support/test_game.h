#pragma once

#include "core/game.h"
#include "fake_clock.h"
#include "fake_message_boxes.h"
#include "fake_power.h"
#include "fake_random.h"
#include "fake_shell.h"
#include "fake_single_instance.h"
#include "fake_windows.h"

#include <QTemporaryDir>

#include <memory>

namespace rivod {

// A game on fakes in a fresh temporary application directory.
struct TestGame
{
    explicit TestGame(FakeRandom::Mode randomMode = FakeRandom::Strict)
        : random(randomMode), game(std::make_unique<Game>(dir.path(), ports()))
    {
        windows.setGame(game.get());
    }

    // The fakes as a game's ports; a test swaps one of them to build a game of its own on the rest.
    Ports ports() { return Ports{&boxes, &random, &clock, &shell, &power, &instance, &windows}; }

    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    FakeRandom random;
    FakeClock clock;
    FakeShell shell;
    FakePower power;
    FakeSingleInstance instance;
    FakeWindows windows;
    std::unique_ptr<Game> game;
};

} // namespace rivod
