/*
 * Moves the four ending labels up over the picture. start places every label just below the
 * picture, hidden, and sets roll so that the first label begins with its bottom at the picture's
 * bottom. Each step fades the labels in one after another, stacks them under roll with gaps of 10
 * px, moves roll up, and returns false once the last label has passed above the top.
 */
#include "records/funeral_roll.h"

namespace rivod {

void FuneralRoll::start()
{
    for (int i = 0; i < 4; ++i) {
        tops[i] = pictureTop + pictureHeight;
        visible[i] = false;
        grey[i] = -1;
    }
    fade = 0;
    roll = pictureHeight - heights[0];
    rolling = true;
}

bool FuneralRoll::step()
{
    if (!rolling)
        return false;
    const int h1 = heights[0], h2 = heights[1], h3 = heights[2], h4 = heights[3];
    const int pt = pictureTop, ph = pictureHeight, r = roll;

    // Each label fades in over 256 levels, 50 levels after the one above it.
    for (int i = 0; i < 4; ++i) {
        // For example, fade = 120 gives labels 0, 1 and 2 levels 120, 70 and 20, while label 3
        // keeps −1.
        const int level = fade - 50 * i;
        if (level >= 0 && level <= 255)
            grey[i] = level;
    }

    auto place = [&](int i, int top) {
        tops[i] = top;
        visible[i] = true;
    };
    if (r > pt - h1)
        place(0, r);
    if (r > pt - h1 - h2 - 20 && r <= ph - h1 - 10)
        place(1, r + h1 + 10);
    if (r > pt - h1 - h2 - h3 - 20 && r <= ph - h1 - h2 - 20)
        place(2, r + h1 + h2 + 20);
    if (r > pt - h1 - h2 - h3 - h4 - 30 && r <= ph - h1 - h2 - h3 - 30)
        place(3, r + h1 + h2 + h3 + 30);

    fade += kFadeStep;
    roll -= kStepRise;
    if (roll < pt - h1 - h2 - h3 - h4 - 30)
        rolling = false;
    return rolling;
}

} // namespace rivod
