#pragma once

namespace rivod {

// Request flags of the PC power actions.
enum PowerFlags : int {
    EWX_LOGOFF = 0,
    EWX_SHUTDOWN = 1,
    EWX_REBOOT = 2,
    EWX_FORCE = 4,
};

class PowerPort
{
public:
    virtual ~PowerPort() = default;
    // Asks the system to end the session or the machine. Non-zero when the request was accepted.
    virtual int exitWindows(int flags) = 0;
};

} // namespace rivod
