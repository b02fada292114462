/*
 * Writes every power request's flags to the transcript and answers 0, refused.
 */
#include "ui/scripted_power.h"

#include "ui/transcript.h"

namespace rivod {

ScriptedPower::ScriptedPower(Transcript& transcript) : m_transcript(transcript) {}

int ScriptedPower::exitWindows(int flags)
{
    constexpr int kRefused = 0;
    m_transcript.power(flags, kRefused);
    return kRefused;
}

} // namespace rivod
