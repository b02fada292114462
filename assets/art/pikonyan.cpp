// The cat-fish: a round aqua body with cat ears, whiskers, a crown fin, side fins and a forked tail.

#include "accessories.h"
#include "face.h"
#include "paint_kit.h"
#include "pet_palette.h"
#include "pet_rig.h"

#include <QtMath>

namespace rivod::art {

namespace {

// Twice these radii gives the 74 x 64 body the rig's coordinates are planned around.
constexpr double kBodyRx = 37;
constexpr double kBodyRy = 32;

// One face layout shared by the blush, eye, brow, mouth and accessory helpers, so every feature
// lands on the same points.
const FaceLayout kFace{QPointF(-13, -7), QPointF(13, -7), QPointF(0, 1), 21};

// The tail outline has its root at the origin and opens into a fork with tips at (35, -19) and
// (35, 20); drawTail moves the origin to the body's right side.
QPainterPath tailPath(bool torn)
{
    QPainterPath path;
    path.moveTo(-4, -10);
    path.quadTo(8, -6, 16, -4);
    path.quadTo(24, -14, 35, -19);
    path.quadTo(27, -8, 28, 1);
    path.quadTo(28, 10, 35, 20);
    path.quadTo(23, 15, 16, 5);
    path.quadTo(8, 8, -4, 12);
    path.closeSubpath();
    // A torn tail loses a zigzag notch from its lower lobe by path subtraction, so the fill, rays
    // and outline all follow the nick.
    if (torn) {
        QPainterPath bite;
        bite.moveTo(36, 9);
        bite.lineTo(28, 11);
        bite.lineTo(33, 14);
        bite.lineTo(27, 16);
        bite.lineTo(38, 22);
        bite.closeSubpath();
        path = path.subtracted(bite);
    }
    return path;
}

void drawTail(QPainter &p, const PetPose &pose, const PetPalette &c)
{
    p.save();
    p.translate(30, 6);
    // A positive tailAngle turns counter-clockwise on the y-down canvas, lifting the tip. The
    // pivot is the root, 30 units right of the body centre.
    p.rotate(-pose.tailAngle);
    const QPainterPath tail = tailPath(pose.torn);
    p.fillPath(tail, c.fin);
    QPainterPath rays;
    rays.moveTo(17, -1);
    rays.lineTo(30, -14);
    rays.moveTo(18, 0);
    rays.lineTo(25, 0);
    rays.moveTo(17, 2);
    rays.lineTo(30, 15);
    p.save();
    // The rays are clipped to the tail so their ends never cross its outline, which is stroked
    // over them afterwards.
    p.setClipPath(tail);
    p.strokePath(rays, roundPen(c.finLine, 1.1));
    p.restore();
    p.strokePath(tail, roundPen(c.outline, 1.5));
    p.restore();
}

void drawCrownFin(QPainter &p, const PetPose &pose, const PetPalette &c)
{
    // The height sets every tip. With h 11 the middle tip sits at y -41.45; with the crest up (h
    // 26) it sits at -55.7.
    const double h = pose.crestUp ? 26 : 11;
    QPainterPath fin;
    fin.moveTo(-10, -27);
    fin.quadTo(-9, -30 - h * 0.7, -3, -30 - h);
    fin.quadTo(-1, -29 - h * 0.75, 1, -31 - h * 0.95);
    fin.quadTo(4, -29 - h * 0.7, 6, -30 - h * 0.8);
    fin.quadTo(10, -30 - h * 0.4, 11, -27);
    fin.closeSubpath();
    p.fillPath(fin, c.fin);
    QPainterPath rays;
    rays.moveTo(-2, -30);
    rays.lineTo(-3, -28 - h);
    rays.moveTo(3, -30);
    rays.lineTo(5, -28 - h * 0.8);
    p.save();
    p.setClipPath(fin);
    p.strokePath(rays, roundPen(c.finLine, 1.0));
    p.restore();
    p.strokePath(fin, roundPen(c.outline, 1.4));
}

void drawEar(QPainter &p, bool left, double droop, const PetPalette &c)
{
    const double side = left ? -1 : 1;
    const QPointF b1(side * 35, -11), b2(side * 12, -29), tip(side * 32, -46);
    p.save();
    // Droop turns the ear by up to 60 degrees at 1, mirrored by side, about the midpoint of its
    // base, so the base stays on the head.
    const QPointF pivot = (b1 + b2) / 2;
    p.translate(pivot);
    p.rotate(-side * droop * 60);
    p.translate(-pivot);
    QPainterPath ear;
    ear.moveTo(b1);
    ear.lineTo(tip + QPointF(-side * 1.0, 6));
    ear.quadTo(tip, tip + QPointF(side * -5.5, 2.5));
    ear.lineTo(b2);
    ear.closeSubpath();
    fillAndStroke(p, ear, c.body, roundPen(c.outline, 1.5));
    QPainterPath inner;
    inner.moveTo(side * 30, -20);
    inner.lineTo(tip + QPointF(-side * 1.5, 9));
    inner.lineTo(side * 18, -28);
    inner.closeSubpath();
    p.fillPath(inner, c.accent);
    p.restore();
}

void drawSideFin(QPainter &p, bool left, double angle, const PetPalette &c)
{
    const double side = left ? -1 : 1;
    p.save();
    p.translate(finRoot(PetKind::Pik, left));
    p.rotate(left ? angle : -angle);
    // Mirroring x after the rotation lets one right-side shape serve both fins. The rotation sign
    // flips for the left so one angle raises both, and the root is the same finRoot point that
    // fingerTip uses.
    p.scale(side, 1);
    // Drawn for the right side, pointing out and down.
    QPainterPath fin;
    fin.moveTo(-2, -4);
    fin.cubicTo(6, -9, 17, -3, 16, 6);
    fin.quadTo(12, 4, 11, 8);
    fin.quadTo(8, 5, 5, 8);
    fin.quadTo(1, 4, -2, 4);
    fin.closeSubpath();
    p.fillPath(fin, c.fin);
    QPainterPath rays;
    rays.moveTo(1, 0);
    rays.lineTo(12, 2);
    rays.moveTo(1, 1);
    rays.lineTo(7, 5);
    p.strokePath(rays, roundPen(c.finLine, 0.9));
    p.strokePath(fin, roundPen(c.outline, 1.3));
    p.restore();
}

void drawWhiskers(QPainter &p, double droop, const PetPalette &c)
{
    QPainterPath whiskers;
    for (double side : {-1.0, 1.0}) {
        for (int k = 0; k < 3; ++k) {
            const QPointF from(side * 19, 0.5 + k * 3.0);
            // Whisker ends drop 5 units per unit of droop; at 0.5 the middle right whisker ends at
            // (39, 4.5) instead of (39, 2).
            const QPointF to(side * 39, -4.0 + k * 6.0 + droop * 5.0);
            whiskers.moveTo(from);
            whiskers.quadTo((from + to) / 2 + QPointF(0, -1.5), to);
        }
    }
    p.strokePath(whiskers, roundPen(withAlpha(c.ink, 200), 0.9));
}

} // namespace

void drawPikonyanBody(QPainter &p, const PetPose &pose)
{
    const PetPalette c = petPalette(PetKind::Pik, pose.tint);
    // Parts are painted back to front: tail, crown fin and ears first so the body covers their
    // roots, then the body, then the face and side fins on top.
    drawTail(p, pose, c);
    drawCrownFin(p, pose, c);
    drawEar(p, true, pose.earDroop, c);
    drawEar(p, false, pose.earDroop, c);

    QPainterPath body = ellipsePath(QPointF(0, 0), kBodyRx, kBodyRy);
    // The cheek is united into the body path, so the gradient, the clip and the outline all treat
    // it as one shape.
    if (pose.puffedCheek)
        body = body.united(ellipsePath(QPointF(27, 5), 15, 13));
    // The gradient's focal point sits up and to the left, putting the highlight there; it fades
    // through the body colour at 0.45 to the shade at the rim.
    QRadialGradient fill(QPointF(-12, -16), 52, QPointF(-14, -18));
    fill.setColorAt(0, c.light);
    fill.setColorAt(0.45, c.body);
    fill.setColorAt(1, c.shade);
    p.fillPath(body, fill);

    p.save();
    // Belly, scales and gloom shade are clipped to the body so they can be plain shapes that never
    // spill past it.
    p.setClipPath(body);
    p.fillPath(ellipsePath(QPointF(0, 18), 24, 15), c.belly);
    QPainterPath scales;
    for (double x : {-17.0, -9.0, 9.0, 17.0}) {
        // The scale arcs sit lower toward the middle: y = 22 - |x| × 0.2 gives 20.2 at x ±9 and
        // 18.6 at x ±17.
        const double y = 22 - qAbs(x) * 0.2;
        scales.moveTo(x - 3.5, y);
        scales.quadTo(x, y + 3.5, x + 3.5, y);
    }
    p.strokePath(scales, roundPen(withAlpha(c.shade, 150), 0.9));
    if (pose.gloomShade)
        drawGloomShade(p, c);
    p.restore();
    // The outline is stroked after the restore, because the body clip would cut away the outer
    // half of the pen.
    p.strokePath(body, roundPen(c.outline, 1.7));

    if (pose.puffedCheek)
        drawPuffedCheek(p, QPointF(28, 5), c);
    drawWhiskers(p, pose.earDroop, c);
    drawBlush(p, kFace, pose.blush, c);
    drawEyes(p, kFace, pose, c);
    drawBrows(p, kFace, pose.brows, c);
    drawCatMouth(p, kFace.mouth, pose.mouth, c);
    // The side fins come after the face so a raised fin can overlap the cheeks.
    drawSideFin(p, true, pose.finAngle, c);
    drawSideFin(p, false, pose.finAngle, c);
    // Accessories are drawn last, on top of every body part.
    drawHeadAccessories(p, PetKind::Pik, pose, kFace);
}

} // namespace rivod::art
