#pragma once

namespace rivod {

// Window sizes and positions are kept in twips, as the save files store them: 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

} // namespace rivod
