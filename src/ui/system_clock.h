#pragma once

#include "ui/clock_port.h"

#include <QElapsedTimer>

namespace rivod {

// The real clock. now() is the local wall-clock time, never sped up (dates and ages stay true).
// The millisecond counter and the waits follow the program's timer speed, so a loop that waits
// for the counter to advance runs as much faster as the timers do.
class SystemClock : public ClockPort
{
public:
    SystemClock();
    // A clock that reads start now and runs on from it in real time (scripted runs).
    explicit SystemClock(const QDateTime& start);

    QDateTime now() const override;
    qint64 milliseconds() const override;
    void wait(int ms, bool processEvents) override;

private:
    QElapsedTimer m_elapsed;
    QDateTime m_start; // invalid: the wall clock itself
};

} // namespace rivod
