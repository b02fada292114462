#pragma once

// Draws one pet in a pose. Each kind has its own body; the face, the accessories and the way the
// pose moves the body are shared so every picture of a kind shows the same character.

#include "pet_pose.h"
#include "picture_catalog.h"

#include <QPainter>
#include <QTransform>

namespace rivod::art {

void drawPet(QPainter &p, PetKind kind, const PetPose &pose);

// Maps the pet's own coordinates (body centred on 0,0, about 74 x 64 units) onto the canvas,
// so a scene can put props on the pet's head or in its fins.
QTransform poseTransform(const PetPose &pose);

// Where each kind's parts are, in the pet's own coordinates.
QPointF finRoot(PetKind kind, bool left);
QPointF fingerTip(PetKind kind, bool left, double finAngle);
QPointF headTop(PetKind kind);

// Drawn by drawPet; each kind calls them at the right layer.
void drawPikonyanBody(QPainter &p, const PetPose &pose);
void drawMokodoriBody(QPainter &p, const PetPose &pose);
void drawUnknownBody(QPainter &p, const PetPose &pose);

} // namespace rivod::art
