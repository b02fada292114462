// The fluffy bird: a round puff with a curled crest, little wings, a tail tuft and orange feet.

#include "accessories.h"
#include "face.h"
#include "paint_kit.h"
#include "pet_palette.h"
#include "pet_rig.h"

#include <QtMath>

namespace rivod::art {

namespace {

// Eyes sit 24 apart at y -6, and the beak anchor is at (0, 3). cheekX 21 puts the blush inside the
// body's 35-unit half-width.
const FaceLayout kFace{QPointF(-12, -6), QPointF(12, -6), QPointF(0, 3), 21};

// A ring of soft bumps around an ellipse: the outline of fluff.
QPainterPath fluffPath(QPointF centre, double rx, double ry, int bumps, double puff, double phase)
{
    // Walks bumps+1 points around the ellipse, so the last point lands back on the first. Each
    // segment curves through a control point half a step back and puff units further out, forming
    // one bump per step; 22 bumps are about 16.4 degrees apart.
    QPainterPath path;
    for (int i = 0; i <= bumps; ++i) {
        const double a = phase + 2 * M_PI * i / bumps;
        const QPointF pt = centre + QPointF(rx * qCos(a), ry * qSin(a));
        if (i == 0) {
            path.moveTo(pt);
            continue;
        }
        const double mid = a - M_PI / bumps;
        const QPointF control = centre + QPointF((rx + puff) * qCos(mid), (ry + puff) * qSin(mid));
        path.quadTo(control, pt);
    }
    path.closeSubpath();
    return path;
}

// A leaf shape from the origin up to (0, -length), widest about a third of the way up. Callers
// rotate the painter to aim it.
QPainterPath featherPath(double length, double width)
{
    QPainterPath f;
    f.moveTo(0, 0);
    f.cubicTo(width, -length * 0.3, width * 0.8, -length * 0.85, 0, -length);
    f.cubicTo(-width * 0.8, -length * 0.85, -width, -length * 0.3, 0, 0);
    return f;
}

// The tail pivots at (28, 4). tailAngle turns all three feathers together, and each feather then
// adds its own fixed spread angle.
void drawTailTuft(QPainter &p, const PetPose &pose, const PetPalette &c)
{
    p.save();
    p.translate(28, 4);
    p.rotate(-pose.tailAngle);
    for (double angle : {50.0, 78.0, 104.0}) {
        p.save();
        p.rotate(angle);
        const QPainterPath f = featherPath(19, 6.5);
        fillAndStroke(p, f, c.fin, roundPen(c.outline, 1.3));
        p.restore();
    }
    p.restore();
}

// crestUp multiplies both the fan angles and the curl heights by 1.6. The middle curl grows from
// 15 to 24, and the outer ones splay to about -45 and 42 degrees.
void drawCrest(QPainter &p, const PetPose &pose, const PetPalette &c)
{
    const double grow = pose.crestUp ? 1.6 : 1.0;
    p.save();
    p.translate(0, -30);
    for (double angle : {-28.0, 0.0, 26.0}) {
        p.save();
        p.rotate(angle * grow);
        QPainterPath curl;
        const double h = (angle == 0 ? 15 : 11) * grow;
        curl.moveTo(-3, 2);
        curl.cubicTo(-5, -h * 0.5, -2, -h, 3, -h);
        curl.cubicTo(6, -h, 6, -h + 4, 3, -h + 4);
        curl.cubicTo(1, -h * 0.5, 2, -2, 3, 2);
        curl.closeSubpath();
        fillAndStroke(p, curl, c.fin, roundPen(c.outline, 1.3));
        p.restore();
    }
    p.restore();
}

// A wide dark stroke under a narrower beak-coloured stroke gives each toe an outline.
void drawFoot(QPainter &p, double x, const PetPalette &c)
{
    QPainterPath toes;
    for (double dx : {-3.2, 0.0, 3.2}) {
        toes.moveTo(x, 29);
        toes.lineTo(x + dx * 1.2, 37);
    }
    p.strokePath(toes, roundPen(c.beak.darker(125), 3.4));
    p.strokePath(toes, roundPen(c.beak, 2.0));
}

// Rotating and then mirroring with scale(side, 1) lets one wing path serve both sides. The
// rotation sign is flipped for the left wing, so finAngle moves the two wings as mirror images.
void drawWing(QPainter &p, bool left, double angle, const PetPalette &c)
{
    const double side = left ? -1 : 1;
    p.save();
    p.translate(finRoot(PetKind::Mok, left));
    p.rotate(left ? angle : -angle);
    p.scale(side, 1);
    QPainterPath wing;
    wing.moveTo(-3, -6);
    wing.cubicTo(8, -10, 17, -2, 16, 7);
    wing.quadTo(13, 6, 12, 10);
    wing.quadTo(9, 7, 6, 11);
    wing.quadTo(3, 7, 0, 9);
    wing.cubicTo(-4, 6, -5, -2, -3, -6);
    wing.closeSubpath();
    fillAndStroke(p, wing, c.fin, roundPen(c.outline, 1.3));
    QPainterPath lines;
    lines.moveTo(3, -1);
    lines.quadTo(8, 1, 11, 5);
    p.strokePath(lines, roundPen(c.finLine, 0.9));
    p.restore();
}

} // namespace

// The drawing order sets the overlap. Tail, feet and crest come first so the body covers their
// roots. Belly, tufts and gloom are clipped to the body before its outline is stroked. Face
// features, wings and head accessories come last, on top.
void drawMokodoriBody(QPainter &p, const PetPose &pose)
{
    const PetPalette c = petPalette(PetKind::Mok, pose.tint);
    drawTailTuft(p, pose, c);
    drawFoot(p, -10, c);
    drawFoot(p, 10, c);
    drawCrest(p, pose, c);

    QPainterPath body = fluffPath(QPointF(0, 0), 35, 32, 22, 4.5, 0.1);
    // The cheek puff is united into the body, so the fill, the clip and the outline all treat it
    // as one shape.
    if (pose.puffedCheek)
        body = body.united(fluffPath(QPointF(27, 5), 14, 12, 9, 3, 0));
    // The gradient's focal point up and to the left of centre puts a light spot there, shading out
    // to c.shade at radius 52.
    QRadialGradient fill(QPointF(-10, -14), 52, QPointF(-12, -16));
    fill.setColorAt(0, c.light);
    fill.setColorAt(0.5, c.body);
    fill.setColorAt(1, c.shade);
    p.fillPath(body, fill);
    p.save();
    p.setClipPath(body);
    p.fillPath(fluffPath(QPointF(0, 16), 21, 13, 12, 2.5, 0.3), c.belly);
    QPainterPath tufts;
    for (double x : {-20.0, 18.0}) {
        tufts.moveTo(x - 3, -20);
        tufts.quadTo(x, -23, x + 3, -20);
    }
    p.strokePath(tufts, roundPen(withAlpha(c.shade, 160), 1.0));
    if (pose.gloomShade)
        drawGloomShade(p, c);
    p.restore();
    p.strokePath(body, roundPen(c.outline, 1.6));

    if (pose.puffedCheek)
        drawPuffedCheek(p, QPointF(28, 5), c);
    drawBlush(p, kFace, pose.blush, c);
    drawEyes(p, kFace, pose, c);
    drawBrows(p, kFace, pose.brows, c);
    drawBeak(p, kFace.mouth, pose.mouth, c);
    drawWing(p, true, pose.finAngle, c);
    drawWing(p, false, pose.finAngle, c);
    drawHeadAccessories(p, PetKind::Mok, pose, kFace);
}

} // namespace rivod::art
