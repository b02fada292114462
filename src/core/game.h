#pragma once

#include "core/main_form_state.h"
#include "record/pet_record.h"
#include "ui/clock_port.h"
#include "ui/message_box_port.h"
#include "ui/power_port.h"
#include "ui/random_port.h"
#include "ui/shell_port.h"
#include "ui/single_instance_port.h"
#include "ui/windows_port.h"

#include <QString>

namespace rivod {

class Transcript;

// Everything outside the process that the game talks to.
struct Ports
{
    MessageBoxPort* boxes = nullptr;
    RandomPort* random = nullptr;
    ClockPort* clock = nullptr;
    ShellPort* shell = nullptr;
    PowerPort* power = nullptr;
    SingleInstancePort* instance = nullptr;
    WindowsPort* windows = nullptr;
};

// The one game context: the record, the main window's state, the application directory and
// the ports. Rules take it by reference; tests build one with fakes.
class Game
{
public:
    Game(const QString& appDir, const Ports& ports);

    PetRecord rec;
    MainFormState mainForm;

    const QString& appDir() const { return m_appDir; }
    // A file in the application directory.
    QString appFile(const QString& name) const;
    QString imageDir() const { return m_imageDir; }
    void setImageDir(const QString& dir) { m_imageDir = dir; }
    QString dataDir() const { return m_dataDir; }
    void setDataDir(const QString& dir) { m_dataDir = dir; }

    MessageBoxPort& boxes() { return *m_ports.boxes; }
    RandomPort& random() { return *m_ports.random; }
    ClockPort& clock() const { return *m_ports.clock; }
    ShellPort& shell() { return *m_ports.shell; }
    PowerPort& power() { return *m_ports.power; }
    SingleInstancePort& instance() { return *m_ports.instance; }
    WindowsPort& windows() const { return *m_ports.windows; }

    // The current local time as the save files write it: "YYYY/MM/DD HH:NN:SS".
    QString nowText() const;

private:
    QString m_appDir;
    QString m_imageDir;
    QString m_dataDir;
    Ports m_ports;
};

} // namespace rivod
