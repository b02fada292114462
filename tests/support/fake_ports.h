#pragma once

#include "core/game.h"
#include "fake_clock.h"
#include "fake_message_boxes.h"
#include "fake_power.h"
#include "fake_random.h"
#include "fake_shell.h"
#include "fake_single_instance.h"

#include <QTemporaryDir>

namespace rivod {

// The fakes of every port but the windows, and a fresh temporary application directory: what each
// test game is built on. The windows differ from one kind of test to the next.
struct FakePorts
{
    explicit FakePorts(FakeRandom::Mode randomMode = FakeRandom::Strict) : random(randomMode) {}

    // The fakes and these windows as a game's ports; a test swaps one of them to build a game of its
    // own on the rest.
    Ports portsWith(WindowsPort* windows)
    {
        return Ports{&boxes, &random, &clock, &shell, &power, &instance, windows};
    }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    FakeRandom random;
    FakeClock clock;
    FakeShell shell;
    FakePower power;
    FakeSingleInstance instance;
};

} // namespace rivod
