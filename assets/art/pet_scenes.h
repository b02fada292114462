#pragma once

// The twenty moods of a pet, each as two animation frames on a 169 x 137 canvas.

#include "picture_catalog.h"

#include <QPainter>

namespace rivod::art {

// Paints picture number (0..19; the unknown kind always shows its one picture) and frame (0 or 1)
// onto a white canvas of kPetPictureSize.
void drawPetScene(QPainter &p, PetKind kind, int number, int frame);

} // namespace rivod::art
