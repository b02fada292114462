#pragma once

#include "ui/power_port.h"

namespace rivod {

class Transcript;

// The real power requests, sent to systemd-logind on the system bus without asking for
// authentication (a request that needs it is refused and reported as 0):
// - reboot (2): Manager.Reboot(false); shut down (1): Manager.PowerOff(false);
// - log off (0) and forced log off (4): Terminate of this process's login session.
//   logind has no gentle log-off that lets programs object, so both end the session alike.
// Scripted mode and tests use ScriptedPower instead; this class must never run there.
class LogindPower : public PowerPort
{
public:
    explicit LogindPower(Transcript& transcript);

    int exitWindows(int flags) override;

private:
    Transcript& m_transcript;
};

} // namespace rivod
