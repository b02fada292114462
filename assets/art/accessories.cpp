/*
 * Draws the extras laid over a pet's head. drawHeadAccessories reads the flags in a PetPose and
 * calls one private painter for each flag that is set. Glasses, headband and plaster are placed
 * from the eye positions in the FaceLayout, and the bump goes at a fixed head point. The puffed
 * cheek and gloom shade are separate entry points that take a palette directly. Everything draws
 * in the painter's current transform, so callers set up pet coordinates first.
 */
#include "accessories.h"

#include "paint_kit.h"

namespace rivod::art {

namespace {

void drawGlasses(QPainter &p, const FaceLayout &face)
{
    const QColor frame(0x5A, 0x3A, 0x2A);
    // Both rims share one path, so the translucent lens fill and the frame stroke follow the same
    // outlines; each rim sits 0.4 below its eye.
    QPainterPath rims;
    for (QPointF eye : {face.leftEye, face.rightEye})
        rims.addEllipse(eye + QPointF(0, 0.4), 7.4, 6.8);
    p.fillPath(rims, QColor(255, 255, 255, 70));
    // Starting from a copy of the rims lets one stroke draw the rims, the upward-bowed bridge and
    // both temple arms at the same width.
    QPainterPath lines = rims;
    lines.moveTo(face.leftEye + QPointF(7.2, -0.8));
    lines.quadTo((face.leftEye + face.rightEye) / 2 + QPointF(0, -3.2), face.rightEye + QPointF(-7.2, -0.8));
    lines.moveTo(face.leftEye + QPointF(-7.2, -1));
    lines.lineTo(face.leftEye + QPointF(-14, -3));
    lines.moveTo(face.rightEye + QPointF(7.2, -1));
    lines.lineTo(face.rightEye + QPointF(14, -3));
    p.strokePath(lines, roundPen(frame, 1.5));
    QPainterPath glint;
    for (QPointF eye : {face.leftEye, face.rightEye}) {
        glint.moveTo(eye + QPointF(2.6, -4.4));
        glint.lineTo(eye + QPointF(5.0, -1.6));
    }
    p.strokePath(glint, roundPen(QColor(255, 255, 255, 220), 1.1));
}

void drawHeadband(QPainter &p, const FaceLayout &face)
{
    const QColor red(0xE0, 0x36, 0x3C);
    // Everything is placed from the left eye's height alone, so the band moves up or down with the
    // face.
    const double y = face.leftEye.y() - 14;
    QPainterPath band;
    // Both edges bow upward and sit 6 apart at the sides, so the band reads as wrapping round a
    // curved forehead.
    band.moveTo(-31, y + 9);
    band.quadTo(0, y - 5, 31, y + 9);
    band.lineTo(30, y + 15);
    band.quadTo(0, y + 1, -30, y + 15);
    band.closeSubpath();
    p.fillPath(band, red);
    p.strokePath(band, roundPen(red.darker(150), 1.0));
    // The white circle that every training headband has.
    p.setPen(roundPen(red.darker(150), 0.8));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawEllipse(QPointF(0, y + 4.2), 3.4, 3.0);
    // Two tails hang from the band's right end, between x 30 and 47; the second moveTo starts the
    // lower tail as its own subpath.
    QPainterPath knot;
    knot.moveTo(30, y + 11);
    knot.quadTo(40, y + 2, 47, y - 1);
    knot.lineTo(45, y + 5);
    knot.quadTo(38, y + 9, 31, y + 13);
    knot.moveTo(30, y + 12);
    knot.quadTo(41, y + 14, 46, y + 20);
    knot.lineTo(41, y + 21);
    knot.quadTo(37, y + 17, 30, y + 14);
    p.fillPath(knot, red);
    p.strokePath(knot, roundPen(red.darker(150), 0.9));
}

void drawPlaster(QPainter &p, QPointF at)
{
    const QColor skin(0xF6, 0xD6, 0xA8);
    // Each strip is rotated about the plaster's centre; save and restore around each pass stop the
    // two rotations from adding up.
    for (double angle : {40.0, -40.0}) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        QPainterPath strip;
        strip.addRoundedRect(QRectF(-9, -3, 18, 6), 2.6, 2.6);
        fillAndStroke(p, strip, skin, roundPen(QColor(0xC4, 0x9A, 0x66), 0.9));
        p.fillRect(QRectF(-3, -2.2, 6, 4.4), QColor(0xFF, 0xEE, 0xD6));
        p.restore();
    }
}

void drawBump(QPainter &p, QPointF at, const PetPalette &c)
{
    QPainterPath bump = ellipsePath(at, 6.5, 5.5);
    QRadialGradient fill(at + QPointF(-1.5, -1.5), 7);
    fill.setColorAt(0, mix(c.body, QColor(0xFF, 0xB4, 0xC4), 0.7));
    fill.setColorAt(1, mix(c.body, QColor(0xF0, 0x6C, 0x88), 0.7));
    p.fillPath(bump, fill);
    p.strokePath(bump, roundPen(c.outline, 1.4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(at + QPointF(-2, -2), 1.6, 1.2);
}

} // namespace

void drawPuffedCheek(QPainter &p, QPointF centre, const PetPalette &colours)
{
    QRadialGradient flush(centre + QPointF(1, 2), 10);
    flush.setColorAt(0, withAlpha(colours.blush, 200));
    flush.setColorAt(1, withAlpha(colours.blush, 0));
    p.fillPath(ellipsePath(centre + QPointF(1, 2), 10, 8), flush);
    QPainterPath shine;
    shine.moveTo(centre + QPointF(2, -8));
    shine.quadTo(centre + QPointF(8, -7), centre + QPointF(10, -2));
    p.strokePath(shine, roundPen(QColor(255, 255, 255, 230), 1.6));
}

void drawGloomShade(QPainter &p, const PetPalette &colours)
{
    // The fade runs from y -34 to -10 in the caller's coordinates, alpha 200 down to 0, so each
    // line dies out towards its lower end.
    QLinearGradient fade(0, -34, 0, -10);
    const QColor gloom = mix(colours.outline, QColor(0x4A, 0x3C, 0x9A), 0.6);
    fade.setColorAt(0, withAlpha(gloom, 200));
    fade.setColorAt(1, withAlpha(gloom, 0));
    QPainterPath lines;
    // x steps 3.4 from -24 to 23.6, giving fifteen lines. A line whose truncated x is even ends 3
    // higher: x -24 ends at -13, while x -17.2 truncates to -17 and ends at -10, giving a ragged
    // lower edge.
    for (double x = -24; x <= 24; x += 3.4) {
        lines.moveTo(x, -36);
        lines.lineTo(x, -10 - (int(x) % 2 == 0 ? 3 : 0));
    }
    p.strokePath(lines, QPen(QBrush(fade), 1.1));
}

void drawHeadAccessories(QPainter &p, PetKind kind, const PetPose &pose, const FaceLayout &face)
{
    const PetPalette c = petPalette(kind, pose.tint);
    // Call order sets stacking: the bump is drawn first and the plaster last, so later items cover
    // earlier ones where they overlap.
    if (pose.bump)
        drawBump(p, QPointF(-5, -33), c);
    if (pose.headband)
        drawHeadband(p, face);
    if (pose.glasses)
        drawGlasses(p, face);
    if (pose.plaster)
        drawPlaster(p, face.rightEye + QPointF(6, -15));
}

} // namespace rivod::art
