#pragma once

// Eyes, brows, mouths and beaks, drawn in the pet's own coordinates (one unit is one pixel at size 1).

#include "pet_palette.h"
#include "pet_pose.h"

#include <QPainter>

namespace rivod::art {

struct FaceLayout {
    QPointF leftEye;
    QPointF rightEye;
    QPointF mouth; // the nose of the cat-fish, the beak of the bird
    double cheekX = 21;
};

void drawEyes(QPainter &p, const FaceLayout &face, const PetPose &pose, const PetPalette &colours);
void drawBrows(QPainter &p, const FaceLayout &face, BrowStyle brows, const PetPalette &colours);
void drawBlush(QPainter &p, const FaceLayout &face, double amount, const PetPalette &colours);
void drawCatMouth(QPainter &p, QPointF nose, MouthStyle mouth, const PetPalette &colours);
void drawBeak(QPainter &p, QPointF centre, MouthStyle mouth, const PetPalette &colours);

} // namespace rivod::art
