#pragma once

#include <array>

namespace rivod {

// The rolling text of the death screen, in twips: four labels rise through the picture as one
// block and fade in from black, one after another. The window measures the labels, runs a step
// every 300 ms and places the labels where the step leaves them.
struct FuneralRoll
{
    static constexpr int kStepRise = 35; // twips per step
    static constexpr int kFadeStep = 2;

    int pictureTop = 0;
    int pictureHeight = 6000;
    std::array<int, 4> heights {}; // Label1..Label4
    std::array<int, 4> tops {};
    std::array<bool, 4> visible {};
    // Grey level of each label's text, -1 until its fade begins.
    std::array<int, 4> grey { -1, -1, -1, -1 };
    int fade = 0;
    int roll = 0; // top of the block
    bool rolling = false;

    // Labels just below the picture, hidden; the block starts one line above the bottom.
    void start();
    // One step of Timer2. False once the whole block has left the top: the roll is over.
    bool step();
};

} // namespace rivod
