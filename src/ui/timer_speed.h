#pragma once

#include <QString>

namespace rivod {

constexpr int kMaxTimerSpeed = 10000;

// Reads RIVOD_SPEED's value: a whole number 1..10000. Anything else gives 1 and, unless the
// text is empty, a one-line warning in *warning.
int parseTimerSpeed(const QString& text, QString* warning = nullptr);

// The process-wide speed factor (1 unless scripted mode asks for more). Set once at start-up.
void setTimerSpeed(int speed);
int timerSpeed();

// The interval every timer of the program uses: ms divided by the speed, at least 1 ms.
int scaledInterval(int ms);

} // namespace rivod
