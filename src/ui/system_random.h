#pragma once

#include "ui/random_port.h"

#include <QRandomGenerator>

namespace rivod {

// The game's source of chance: a generator seeded once from the system, and the game's
// formula over a uniform single-precision draw. The generator is deliberately not reseeded
// from the clock on every call: reseeding from a coarse timer hands out the same number to
// every call made within one timer tick.
class SystemRandom : public RandomPort
{
public:
    SystemRandom();
    // A generator with a fixed seed, for reproducible runs.
    explicit SystemRandom(quint32 seed);

    qint32 between(qint32 lo, qint32 hi) override;

    // One uniform draw 0 <= r < 1 in single precision.
    float draw();

private:
    QRandomGenerator m_generator;
};

// r from 24 random bits: every value is exactly representable as a float, so r never rounds
// up to 1 the way converting a double close to 1 to float can.
float drawFromBits(quint32 bits);

} // namespace rivod
