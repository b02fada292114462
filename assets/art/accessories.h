#pragma once

// Things worn on the head (glasses, a headband, plasters, a bump) and the gloom shading,
// placed from the face layout so they fit both kinds.

#include "face.h"
#include "pet_palette.h"
#include "pet_pose.h"
#include "picture_catalog.h"

#include <QPainter>

namespace rivod::art {

void drawHeadAccessories(QPainter &p, PetKind kind, const PetPose &pose, const FaceLayout &face);

// A cheek blown up in a sulk: a shine and a flush on the bulge.
void drawPuffedCheek(QPainter &p, QPointF centre, const PetPalette &colours);

// Blue lines down the forehead; call with the body as the clip.
void drawGloomShade(QPainter &p, const PetPalette &colours);

} // namespace rivod::art
