/*
 * Places a pet on the canvas and sends the drawing to the body function of its kind. poseTransform
 * maps the pet's own coordinates onto the canvas, and drawPet adds it to the painter's current
 * transform, then restores the painter afterwards. finRoot, fingerTip and headTop give positions
 * in those same coordinates, so scenes map them through poseTransform to attach props.
 */
#include "pet_rig.h"

#include "paint_kit.h"

#include <QtMath>

namespace rivod::art {

QTransform poseTransform(const PetPose &pose)
{
    QTransform t;
    t.translate(pose.centre.x(), pose.centre.y());
    t.rotate(pose.tilt);
    // The calls compose so that points are scaled first, then rotated, then moved: squash 0.1 at
    // size 1 gives x by 1.1 and y by 0.9 before the tilt.
    t.scale(pose.size * (1 + pose.squash), pose.size * (1 - pose.squash));
    return t;
}

QPointF finRoot(PetKind kind, bool left)
{
    const double side = left ? -1.0 : 1.0;
    return kind == PetKind::Mok ? QPointF(side * 29.0, 8.0) : QPointF(side * 23.0, 14.0);
}

QPointF fingerTip(PetKind kind, bool left, double finAngle)
{
    // At rest a fin points out and down; raising it turns the tip upwards.
    QPointF offset = kind == PetKind::Mok ? QPointF(-15.0, 7.0) : QPointF(-15.0, 6.0);
    if (!left)
        offset.setX(-offset.x());
    // The offset is mirrored for the right side and the rotation sign flips, so one finAngle
    // raises both tips symmetrically.
    return finRoot(kind, left) + QTransform().rotate(left ? finAngle : -finAngle).map(offset);
}

QPointF headTop(PetKind kind)
{
    return kind == PetKind::Mok ? QPointF(0, -34) : QPointF(0, -31);
}

void drawPet(QPainter &p, PetKind kind, const PetPose &pose)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(poseTransform(pose), true);
    switch (kind) {
    case PetKind::Pik:
        drawPikonyanBody(p, pose);
        break;
    case PetKind::Mok:
        drawMokodoriBody(p, pose);
        break;
    case PetKind::Oth:
        drawUnknownBody(p, pose);
        break;
    }
    p.restore();
}

} // namespace rivod::art
