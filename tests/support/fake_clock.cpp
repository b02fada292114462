/*
 * Test clock that moves only through advance and wait; every wait is logged, but only a positive
 * one moves time.
 */
#include "fake_clock.h"

namespace rivod {

FakeClock::FakeClock(const QDateTime& now) : m_now(now) {}

void FakeClock::wait(int ms, bool)
{
    m_waits.append(ms);
    if (ms > 0)
        advance(ms);
}

void FakeClock::advance(qint64 ms)
{
    m_milliseconds += ms;
    m_now = m_now.addMSecs(ms);
}

} // namespace rivod
