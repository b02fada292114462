#pragma once

#include <QtGlobal>

namespace rivod {

// The one source of chance. Callers ask for a whole number in lo..hi inclusive (lo <= hi);
// the real source applies the game's formula to a uniform draw, a test fake replays results
// and checks that each call asked for the range it expected.
class RandomPort
{
public:
    virtual ~RandomPort() = default;
    virtual qint32 between(qint32 lo, qint32 hi) = 0;
};

} // namespace rivod
