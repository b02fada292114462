/*
 * Turns one 32-bit output of a QRandomGenerator into a float in [0, 1) and maps that float onto an
 * integer range through mdlMain's formula.
 */
#include "ui/system_random.h"

#include "core/utilities.h"

namespace rivod {

SystemRandom::SystemRandom() : m_generator(QRandomGenerator::securelySeeded()) {}

SystemRandom::SystemRandom(quint32 seed) : m_generator(seed) {}

float drawFromBits(quint32 bits)
{
    constexpr float kStep = 1.0f / 16777216.0f; // 2^-24
    // The low 8 bits are dropped, and the top 24 bits times 2^-24 run from 0 to 1 - 2^-24.
    return static_cast<float>(bits >> 8) * kStep;
}

float SystemRandom::draw()
{
    return drawFromBits(m_generator.generate());
}

qint32 SystemRandom::between(qint32 lo, qint32 hi)
{
    return mdlMain::randomBetweenFromDraw(draw(), lo, hi);
}

} // namespace rivod
