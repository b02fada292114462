#pragma once

#include <QDateTime>

namespace rivod {

class ClockPort
{
public:
    virtual ~ClockPort() = default;
    virtual QDateTime now() const = 0;
    // A millisecond counter that only moves forwards.
    virtual qint64 milliseconds() const = 0;
    // Waits ms milliseconds; with processEvents the user interface keeps running meanwhile.
    virtual void wait(int ms, bool processEvents) = 0;
};

} // namespace rivod
