#pragma once

#include "ui/power_port.h"

namespace rivod {

class Transcript;

// The power port of scripted mode and of every test run: it never sends anything to the
// system. Each request is written to the transcript and reported as refused (0).
class ScriptedPower : public PowerPort
{
public:
    explicit ScriptedPower(Transcript& transcript);

    int exitWindows(int flags) override;

private:
    Transcript& m_transcript;
};

} // namespace rivod
