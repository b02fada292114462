#pragma once

#include "core/game.h"

#include <QStringList>

#include <memory>

namespace rivod {

class AnswersFile;
class Transcript;
struct RuntimeOptions;

// The ports of one run, owned together. In scripted mode nothing reaches the owner's desktop:
// with an answers file boxes answer from it; with answers or actions the shell only writes the
// transcript and power requests are never sent. Chosen random draws and a fixed clock start are
// applied here too.
struct DesktopPorts
{
    DesktopPorts();
    ~DesktopPorts();
    DesktopPorts(DesktopPorts&&) noexcept;
    DesktopPorts& operator=(DesktopPorts&&) noexcept;

    std::unique_ptr<AnswersFile> answers; // scripted mode only
    std::unique_ptr<MessageBoxPort> boxes;
    std::unique_ptr<RandomPort> random;
    std::unique_ptr<ClockPort> clock;
    std::unique_ptr<ShellPort> shell;
    std::unique_ptr<PowerPort> power;
    std::unique_ptr<SingleInstancePort> instance;
    // Problems with the scripted-mode files that did not stop the run, one sentence each.
    QStringList warnings;

    // The ports for Game; the windows port is the caller's.
    Ports ports(WindowsPort* windows) const;
};

DesktopPorts makeDesktopPorts(const RuntimeOptions& options, Transcript& transcript);

} // namespace rivod
