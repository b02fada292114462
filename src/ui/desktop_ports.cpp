#include "ui/desktop_ports.h"

#include "ui/answers_file.h"
#include "ui/desktop_shell.h"
#include "ui/logind_power.h"
#include "ui/qt_message_boxes.h"
#include "ui/runtime_options.h"
#include "ui/scripted_message_boxes.h"
#include "ui/scripted_power.h"
#include "ui/scripted_random.h"
#include "ui/scripted_shell.h"
#include "ui/single_instance.h"
#include "ui/system_clock.h"
#include "ui/system_random.h"
#include "ui/transcript.h"

namespace rivod {

// Defined here, where the port classes are complete, because unique_ptr needs a complete type to
// destroy what it holds.
DesktopPorts::DesktopPorts() = default;
DesktopPorts::~DesktopPorts() = default;
DesktopPorts::DesktopPorts(DesktopPorts&&) noexcept = default;
DesktopPorts& DesktopPorts::operator=(DesktopPorts&&) noexcept = default;

// The pointers are borrowed from this object, so it must outlive the Game that uses them.
Ports DesktopPorts::ports(WindowsPort* windows) const
{
    Ports p;
    p.boxes = boxes.get();
    p.random = random.get();
    p.clock = clock.get();
    p.shell = shell.get();
    p.power = power.get();
    p.instance = instance.get();
    p.windows = windows;
    return p;
}

DesktopPorts makeDesktopPorts(const RuntimeOptions& options, Transcript& transcript)
{
    DesktopPorts ports;
    // Without a random file the draws come straight from the system; with one, ScriptedRandom
    // wraps a SystemRandom and load problems go into warnings instead of stopping the run.
    if (options.randomFile.isEmpty()) {
        ports.random = std::make_unique<SystemRandom>();
    } else {
        auto chosen = std::make_unique<ScriptedRandom>(std::make_unique<SystemRandom>(), transcript);
        chosen->loadFile(options.randomFile, &ports.warnings);
        ports.random = std::move(chosen);
    }
    // A valid start time fixes the clock's starting point; otherwise the clock is the system's
    // own.
    ports.clock = options.startTime.isValid() ? std::make_unique<SystemClock>(options.startTime)
                                              : std::make_unique<SystemClock>();
    ports.instance = std::make_unique<SingleInstance>();
    // The scripted boxes keep a reference to answers; that member is declared before boxes, so it
    // is destroyed after them.
    if (options.scripted()) {
        ports.answers = std::make_unique<AnswersFile>(options.answersFile);
        ports.boxes = std::make_unique<ScriptedMessageBoxes>(*ports.answers, transcript);
    } else {
        ports.boxes = std::make_unique<QtMessageBoxes>(transcript);
    }
    // With nobody at the desktop nothing leaves the program: not the PC, not a browser.
    if (options.unattended()) {
        // Scripted mode and unattended mode are tested separately, so a run can use real message
        // boxes while its shell and power requests only reach the transcript.
        ports.shell = std::make_unique<ScriptedShell>(transcript, options.desktopDir);
        ports.power = std::make_unique<ScriptedPower>(transcript);
    } else {
        ports.shell = std::make_unique<DesktopShell>(transcript, options.desktopDir);
        ports.power = std::make_unique<LogindPower>(transcript);
    }
    return ports;
}

} // namespace rivod
