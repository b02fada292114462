/*
 * Keeps one process-wide speed factor in an atomic, parses it from text, and divides timer
 * intervals by it.
 */
#include "ui/timer_speed.h"

#include <algorithm>
#include <atomic>

namespace rivod {

namespace {
std::atomic<int> g_speed{1};
}

int parseTimerSpeed(const QString& text, QString* warning)
{
    if (text.isEmpty())
        return 1;
    bool ok = false;
    // Spaces around the number are allowed; text such as "0", "2.5" or "10001" falls through to
    // the warning.
    const int speed = text.trimmed().toInt(&ok);
    if (ok && speed >= 1 && speed <= kMaxTimerSpeed)
        return speed;
    if (warning)
        *warning = QStringLiteral("RIVOD_SPEED=%1 is not a whole number from 1 to %2; running at speed 1.")
                       .arg(text)
                       .arg(kMaxTimerSpeed);
    return 1;
}

void setTimerSpeed(int speed)
{
    g_speed = std::clamp(speed, 1, kMaxTimerSpeed);
}

int timerSpeed()
{
    return g_speed;
}

int scaledInterval(int ms)
{
    // This is integer division: 25 ms at speed 10 gives 2, and at speed 100 it would give 0, so
    // the floor of 1 applies.
    return std::max(1, ms / g_speed);
}

} // namespace rivod
