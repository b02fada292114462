#pragma once

// Outlines of a cartoon hand, in a 32 x 32 box with the fingers up and the wrist at the bottom.
// Used by the mouse pointers and by the hand that pets the pet.

#include <QPainterPath>

namespace rivod::art {

enum class HandShape { Open, Spread, Pointing };

QPainterPath handOutline(HandShape shape);
// Short strokes that separate the fingers inside the outline.
QPainterPath handCreases(HandShape shape);

} // namespace rivod::art
