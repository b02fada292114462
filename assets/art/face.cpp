/*
 * Draws a pet's facial features into a painter already set to the pet's own coordinates: eyes
 * chosen per side by EyeStyle, brows, cheek blush, a cat mouth with its nose, and a bird beak.
 * Each public function takes anchor points from a FaceLayout and colours from a PetPalette, and
 * the paint_kit helpers supply round pens, colour mixing and fills. Drawing that changes pen,
 * brush or clip is wrapped in save/restore, so callers can invoke these in any order without
 * inheriting state. All offsets are small fixed distances from the anchors, so features scale only
 * through the painter's transform.
 */
#include "face.h"

#include "paint_kit.h"

#include <QtMath>

namespace rivod::art {

namespace {

// Fixed colours that do not come from the palette, so tears, mouth interior, tongue and white
// highlights stay the same under every tint.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kMouthInside(0x8A, 0x2E, 0x40);
const QColor kTongue(0xFF, 0x8F, 0xA6);
const QColor kTearBlue(0x8C, 0xCF, 0xFF);

// Fills a solid ink ellipse shifted by 60% of the look offset, so look (2, 1) moves the pupil by
// (1.2, 0.6). With shine it adds a large white highlight up and to the left, either a round dot of
// radius 0.38·rx or a four-pointed star, plus a small dot down and to the right.
void drawRoundEye(QPainter &p, QPointF c, QPointF look, double rx, double ry, const PetPalette &colours,
                  bool shine, bool starShine)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colours.ink);
    p.drawEllipse(c + look * 0.6, rx, ry);
    if (!shine)
        return;
    // The highlight sits 32% of rx left and 40% of ry above the shifted centre; for Open (rx 4.3,
    // ry 5.4) that is about (-1.38, -2.16).
    const QPointF hl = c + look * 0.6 + QPointF(-rx * 0.32, -ry * 0.4);
    p.setBrush(kWhite);
    if (starShine) {
        // Each quad curve runs from one tip to the next with the highlight centre as its control
        // point, giving concave sides between four tips at distance r.
        QPainterPath star;
        const double r = rx * 0.62;
        star.moveTo(hl + QPointF(0, -r));
        star.quadTo(hl, hl + QPointF(r, 0));
        star.quadTo(hl, hl + QPointF(0, r));
        star.quadTo(hl, hl + QPointF(-r, 0));
        star.quadTo(hl, hl + QPointF(0, -r));
        p.drawPath(star);
    } else {
        p.drawEllipse(hl, rx * 0.38, rx * 0.38);
    }
    // The second, smaller glint is drawn whenever shine is set, whichever highlight shape was
    // used.
    p.drawEllipse(c + look * 0.6 + QPointF(rx * 0.38, ry * 0.38), rx * 0.18, rx * 0.18);
}

// Strokes one quadratic curve in ink for closed or half-closed lids; a control point below the
// endpoints bends the line down, and one above arches it up.
void drawLidLine(QPainter &p, QPointF from, QPointF control, QPointF to, const PetPalette &colours, double width)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    p.strokePath(path, roundPen(colours.ink, width));
}

void drawOneEye(QPainter &p, QPointF c, EyeStyle style, bool isLeft, QPointF look, const PetPalette &colours)
{
    // side mirrors shapes that must face opposite ways on the two eyes: the spiral's turning
    // direction and the squint chevron's point.
    const double side = isLeft ? -1.0 : 1.0;
    switch (style) {
    case EyeStyle::Open:
        drawRoundEye(p, c, look, 4.3, 5.4, colours, true, false);
        break;
    case EyeStyle::Sparkle:
        drawRoundEye(p, c, look, 5.0, 6.2, colours, true, true);
        break;
    // The tear pool is a translucent crescent between two curves from (-5.2, 2.2) to (5.2, 2.2)
    // that bulge to different depths. Unlike the pupil, it is not shifted by look.
    case EyeStyle::Teary: {
        drawRoundEye(p, c, look, 4.6, 5.6, colours, true, false);
        QPainterPath pool;
        pool.moveTo(c + QPointF(-5.2, 2.2));
        pool.quadTo(c + QPointF(0, 8.5), c + QPointF(5.2, 2.2));
        pool.quadTo(c + QPointF(0, 4.8), c + QPointF(-5.2, 2.2));
        p.fillPath(pool, withAlpha(kTearBlue, 220));
        p.setBrush(kWhite);
        p.drawEllipse(c + QPointF(1.8, -2.6), 1.0, 1.0);
        break;
    }
    case EyeStyle::Blink:
        drawLidLine(p, c + QPointF(-4.6, 0), c + QPointF(0, 3.6), c + QPointF(4.6, 0), colours, 1.7);
        break;
    case EyeStyle::Happy:
        drawLidLine(p, c + QPointF(-4.6, 1.8), c + QPointF(0, -4.6), c + QPointF(4.6, 1.8), colours, 1.8);
        break;
    // Both styles clip to a rectangle starting 0.6 above the eye centre, so only the lower part of
    // the eye shows. The lid line is drawn after restore so it is not clipped away. Dull draws a
    // pale outlined ellipse with half the look shift; Half reuses a normal eye nudged 0.8 down.
    case EyeStyle::Half:
    case EyeStyle::Dull: {
        const bool dull = style == EyeStyle::Dull;
        p.save();
        QPainterPath below;
        below.addRect(QRectF(c.x() - 7, c.y() - 0.6, 14, 10));
        p.setClipPath(below, Qt::IntersectClip);
        if (dull) {
            p.setPen(roundPen(colours.ink, 1.2));
            p.setBrush(mix(colours.ink, kWhite, 0.55));
            p.drawEllipse(c + look * 0.5 + QPointF(0, 0.6), 3.6, 4.4);
        } else {
            drawRoundEye(p, c, look + QPointF(0, 0.8), 4.3, 5.2, colours, true, false);
        }
        p.restore();
        drawLidLine(p, c + QPointF(-5.2, -0.2), c + QPointF(0, -1.4),
                    c + QPointF(5.2, -0.2), colours, 1.7);
        break;
    }
    // Places 41 points whose radius grows linearly from 0.4 to 5.2 while the angle sweeps 4.2π,
    // just over two turns, with the vertical stretched by 1.1. Because side is negative on the
    // left, the two spirals turn in opposite directions.
    case EyeStyle::Spiral: {
        QPainterPath spiral;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const double angle = side * t * 4.2 * M_PI;
            const double r = 0.4 + 4.8 * t;
            const QPointF pt = c + QPointF(r * qCos(angle), r * qSin(angle) * 1.1);
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        p.strokePath(spiral, roundPen(colours.ink, 1.3));
        break;
    }
    case EyeStyle::Cross: {
        QPainterPath cross;
        cross.moveTo(c + QPointF(-3.8, -3.8));
        cross.lineTo(c + QPointF(3.8, 3.8));
        cross.moveTo(c + QPointF(3.8, -3.8));
        cross.lineTo(c + QPointF(-3.8, 3.8));
        p.strokePath(cross, roundPen(colours.ink, 1.8));
        break;
    }
    // The pupil moves by the full look offset instead of the 0.6 used for round eyes, so the gaze
    // reads more strongly inside the white.
    case EyeStyle::Wide:
        p.setPen(roundPen(colours.ink, 1.3));
        p.setBrush(kWhite);
        p.drawEllipse(c, 5.0, 6.2);
        p.setPen(Qt::NoPen);
        p.setBrush(colours.ink);
        p.drawEllipse(c + look, 1.7, 1.9);
        break;
    // Tips sit at side·4.2 and the point at -side·3.6. For the left eye (side -1) the point is at
    // +3.6, towards the middle of the face, so the two eyes form a facing pair.
    case EyeStyle::Squint: {
        QPainterPath chevron;
        chevron.moveTo(c + QPointF(side * 4.2, -4.0));
        chevron.lineTo(c + QPointF(-side * 3.6, 0));
        chevron.lineTo(c + QPointF(side * 4.2, 4.0));
        p.strokePath(chevron, roundPen(colours.ink, 1.8));
        break;
    }
    }
}

} // namespace

// Both eyes share the pose's look offset. The save/restore keeps the pen and brush left by
// drawRoundEye and the Wide case from reaching later drawing.
void drawEyes(QPainter &p, const FaceLayout &face, const PetPose &pose, const PetPalette &colours)
{
    p.save();
    drawOneEye(p, face.leftEye, pose.leftEye, true, pose.look, colours);
    drawOneEye(p, face.rightEye, pose.rightEye, false, pose.look, colours);
    p.restore();
}

// Both brows go into one path that is stroked once, so nothing is drawn until the loop ends.
void drawBrows(QPainter &p, const FaceLayout &face, BrowStyle brows, const PetPalette &colours)
{
    if (brows == BrowStyle::None)
        return;
    QPainterPath path;
    for (int i = 0; i < 2; ++i) {
        const QPointF c = i == 0 ? face.leftEye : face.rightEye;
        const double inward = i == 0 ? 1.0 : -1.0; // towards the middle of the face
        // Angry slopes from a high outer end (10.5 above the eye) down to the inner end (7.2
        // above). Worried rises towards the inner end (11.2 above). Proud is a symmetric arch that
        // ignores inward.
        switch (brows) {
        case BrowStyle::Angry:
            path.moveTo(c + QPointF(-inward * 5.0, -10.5));
            path.lineTo(c + QPointF(inward * 3.6, -7.2));
            break;
        case BrowStyle::Worried:
            path.moveTo(c + QPointF(-inward * 5.0, -8.0));
            path.quadTo(c + QPointF(0, -9.4), c + QPointF(inward * 3.8, -11.2));
            break;
        case BrowStyle::Proud:
            path.moveTo(c + QPointF(-4.2, -10.0));
            path.quadTo(c + QPointF(0, -13.2), c + QPointF(4.2, -10.0));
            break;
        case BrowStyle::None:
            break;
        }
    }
    p.strokePath(path, roundPen(colours.ink, 1.6));
}

// Zero or negative amounts draw nothing. Alpha is capped at amount 1, but hatch strokes appear
// above 0.9. Cheeks mirror at ±cheekX, 4.5 below the midpoint of the eye and mouth heights; for
// the bird layout, eyes at -6 and mouth at 3 give y 3.0.
void drawBlush(QPainter &p, const FaceLayout &face, double amount, const PetPalette &colours)
{
    if (amount <= 0)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    const double y = (face.leftEye.y() + face.mouth.y()) / 2 + 4.5;
    for (double x : {-face.cheekX, face.cheekX}) {
        // The glow fades from alpha 230·amount at its centre, through 150·amount at 60% of the
        // radius, to transparent at radius 6; amount 0.5 gives a centre alpha of 115.
        QRadialGradient glow(QPointF(x, y), 6.0);
        glow.setColorAt(0, withAlpha(colours.blush, int(230 * qMin(1.0, amount))));
        glow.setColorAt(0.6, withAlpha(colours.blush, int(150 * qMin(1.0, amount))));
        glow.setColorAt(1, withAlpha(colours.blush, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, y), 6.4, 4.0);
    }
    if (amount > 0.9) {
        // Strong blush gets the short hatch strokes of a flushed face.
        QPainterPath hatch;
        for (double x : {-face.cheekX, face.cheekX}) {
            for (int k = -1; k <= 1; ++k) {
                // Three strokes per cheek, 2.6 apart, each leaning from upper right to lower left.
                hatch.moveTo(x + k * 2.6 + 1.0, y - 1.8);
                hatch.lineTo(x + k * 2.6 - 1.0, y + 1.8);
            }
        }
        p.strokePath(hatch, roundPen(mix(colours.blush, QColor(0xD0, 0x30, 0x50), 0.5), 0.9));
    }
    p.restore();
}

// Draws the nose at the given point, then builds every mouth shape from the anchor m, 2.2 below
// it.
void drawCatMouth(QPainter &p, QPointF nose, MouthStyle mouth, const PetPalette &colours)
{
    p.save();
    // The small nose sits above every mouth.
    QPainterPath nosePath;
    nosePath.moveTo(nose + QPointF(-2.2, -1.2));
    nosePath.quadTo(nose + QPointF(0, -2.0), nose + QPointF(2.2, -1.2));
    nosePath.quadTo(nose + QPointF(0.6, 1.4), nose + QPointF(0, 1.4));
    nosePath.quadTo(nose + QPointF(-0.6, 1.4), nose + QPointF(-2.2, -1.2));
    // The nose is filled with a darkened accent instead of ink, so it follows the palette's accent
    // under each tint.
    p.fillPath(nosePath, colours.accent.darker(115));

    const QPointF m = nose + QPointF(0, 2.2);
    const QPen line = roundPen(colours.ink, 1.4);
    // Open mouths share a nearly flat top curve and a cubic bowl with controls at 0.9·depth, so
    // the lowest point is 0.675·depth (5.06 for Smile's 7.5). The tongue is clipped to the mouth,
    // and the outline is stroked last so it covers the fill edges.
    const auto openMouth = [&](double halfWidth, double depth, bool tongue) {
        QPainterPath path;
        path.moveTo(m + QPointF(-halfWidth, 0));
        path.quadTo(m + QPointF(0, 1.0), m + QPointF(halfWidth, 0));
        path.cubicTo(m + QPointF(halfWidth, depth * 0.9), m + QPointF(-halfWidth, depth * 0.9),
                     m + QPointF(-halfWidth, 0));
        p.fillPath(path, kMouthInside);
        if (tongue) {
            p.save();
            p.setClipPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(kTongue);
            p.drawEllipse(m + QPointF(0, depth * 0.78), halfWidth * 0.62, depth * 0.42);
            p.restore();
        }
        p.strokePath(path, roundPen(colours.ink, 1.2));
    };
    switch (mouth) {
    // Two downward arcs that meet at the centre.
    case MouthStyle::Cat: {
        QPainterPath path;
        path.moveTo(m + QPointF(-5.0, 0.2));
        path.quadTo(m + QPointF(-2.5, 3.4), m + QPointF(0, 0.4));
        path.quadTo(m + QPointF(2.5, 3.4), m + QPointF(5.0, 0.2));
        p.strokePath(path, line);
        break;
    }
    case MouthStyle::Smile:
        openMouth(4.6, 7.5, true);
        break;
    case MouthStyle::Laugh:
        openMouth(6.4, 11.0, true);
        break;
    // The drop's two cubics leave the mouth's right corner and return to it, closing a teardrop
    // that hangs below.
    case MouthStyle::Drool: {
        openMouth(4.4, 6.5, true);
        QPainterPath drop;
        const QPointF corner = m + QPointF(3.8, 1.6);
        drop.moveTo(corner);
        drop.cubicTo(corner + QPointF(1.2, 2.5), corner + QPointF(2.6, 4.5), corner + QPointF(1.6, 6.6));
        drop.cubicTo(corner + QPointF(0.2, 7.6), corner + QPointF(-0.8, 5.6), corner);
        p.fillPath(drop, withAlpha(kTearBlue, 230));
        break;
    }
    case MouthStyle::Frown: {
        QPainterPath path;
        path.moveTo(m + QPointF(-4.6, 3.6));
        path.quadTo(m + QPointF(0, -1.0), m + QPointF(4.6, 3.6));
        p.strokePath(path, line);
        break;
    }
    // Samples 25 points from x -6 to 6 in steps of 0.5 along a sine of period about 5 units
    // (2π/1.25), centred 1.6 below m.
    case MouthStyle::Wavy: {
        QPainterPath path;
        for (int i = 0; i <= 24; ++i) {
            const double x = -6.0 + i * 0.5;
            const QPointF pt = m + QPointF(x, 1.6 + 1.3 * qSin(x * 1.25));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.strokePath(path, line);
        break;
    }
    // The oval is centred 4.6 below m with vertical radius 5.8, so its top reaches 1.2 above m.
    // The tongue is clipped to its bottom.
    case MouthStyle::Shout: {
        QPainterPath path = ellipsePath(m + QPointF(0, 4.6), 4.6, 5.8);
        p.fillPath(path, kMouthInside);
        p.save();
        p.setClipPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(kTongue);
        p.drawEllipse(m + QPointF(0, 9.2), 3.6, 2.8);
        p.restore();
        p.strokePath(path, roundPen(colours.ink, 1.2));
        break;
    }
    case MouthStyle::SmallO: {
        QPainterPath path = ellipsePath(m + QPointF(0, 2.4), 2.2, 2.6);
        fillAndStroke(p, path, kMouthInside, roundPen(colours.ink, 1.1));
        break;
    }
    case MouthStyle::Flat: {
        QPainterPath path;
        path.moveTo(m + QPointF(-3.6, 1.8));
        path.lineTo(m + QPointF(3.6, 1.8));
        p.strokePath(path, line);
        break;
    }
    case MouthStyle::Smirk: {
        QPainterPath path;
        path.moveTo(m + QPointF(-4.2, 2.2));
        path.quadTo(m + QPointF(1.5, 4.4), m + QPointF(5.4, 0.0));
        p.strokePath(path, line);
        break;
    }
    case MouthStyle::Pout: {
        QPainterPath path;
        path.moveTo(m + QPointF(1.6, 0.6));
        path.quadTo(m + QPointF(4.4, 1.6), m + QPointF(2.0, 2.6));
        path.quadTo(m + QPointF(4.6, 3.6), m + QPointF(1.8, 4.8));
        p.strokePath(path, line);
        break;
    }
    // Gap lines are stroked before the outline, so the thicker outline covers their ends at the
    // edge of the teeth.
    case MouthStyle::Gritted: {
        QPainterPath teeth;
        teeth.addRoundedRect(QRectF(m.x() - 5.4, m.y() + 0.4, 10.8, 5.0), 2.2, 2.2);
        p.fillPath(teeth, kWhite);
        QPainterPath gaps;
        gaps.moveTo(m + QPointF(-5.2, 2.9));
        gaps.lineTo(m + QPointF(5.2, 2.9));
        for (double x : {-2.6, 0.0, 2.6}) {
            gaps.moveTo(m + QPointF(x, 0.6));
            gaps.lineTo(m + QPointF(x, 5.2));
        }
        p.strokePath(gaps, roundPen(colours.ink, 0.7));
        p.strokePath(teeth, roundPen(colours.ink, 1.2));
        break;
    }
    // The tongue is drawn first, hanging to the right of centre. The straight lip line is then
    // drawn over its top edge.
    case MouthStyle::Tongue: {
        QPainterPath tongue;
        tongue.moveTo(m + QPointF(-0.6, 1.4));
        tongue.lineTo(m + QPointF(4.0, 1.4));
        tongue.quadTo(m + QPointF(4.6, 6.4), m + QPointF(1.7, 6.2));
        tongue.quadTo(m + QPointF(-0.8, 6.0), m + QPointF(-0.6, 1.4));
        fillAndStroke(p, tongue, kTongue, roundPen(colours.ink, 1.0));
        QPainterPath lips;
        lips.moveTo(m + QPointF(-4.4, 1.4));
        lips.lineTo(m + QPointF(4.8, 1.4));
        p.strokePath(lips, line);
        break;
    }
    }
    p.restore();
}

// The mouth style sets an opening: 0 for closed styles, up to 6.5 for Shout. It lowers the lower
// beak by the same amount and grows the dark interior. Laugh's 5.0 centres the interior 3.25 below
// c, with a vertical radius of 4.3.
void drawBeak(QPainter &p, QPointF c, MouthStyle mouth, const PetPalette &colours)
{
    double open = 0;
    switch (mouth) {
    case MouthStyle::Smile:
    case MouthStyle::Drool:
        open = 3.0;
        break;
    case MouthStyle::Laugh:
        open = 5.0;
        break;
    case MouthStyle::Shout:
        open = 6.5;
        break;
    case MouthStyle::SmallO:
        open = 2.2;
        break;
    default:
        break;
    }
    const QPen outline = roundPen(colours.beak.darker(150), 1.1);
    p.save();
    if (open > 0) {
        QPainterPath inside;
        inside.addEllipse(c + QPointF(0, 1.0 + open * 0.45), 4.2, open * 0.7 + 0.8);
        p.fillPath(inside, kMouthInside);
        // SmallO shows the open interior without a tongue.
        if (mouth != MouthStyle::SmallO) {
            p.save();
            p.setClipPath(inside);
            p.fillPath(ellipsePath(c + QPointF(0, 1.6 + open), 3.0, 2.2), kTongue);
            p.restore();
        }
    }
    QPainterPath upper;
    upper.moveTo(c + QPointF(-4.6, 0.6));
    upper.quadTo(c + QPointF(0, -4.4), c + QPointF(4.6, 0.6));
    upper.quadTo(c + QPointF(1.2, 3.2), c + QPointF(0, 3.4));
    upper.quadTo(c + QPointF(-1.2, 3.2), c + QPointF(-4.6, 0.6));
    QPainterPath lower;
    const double drop = open;
    lower.moveTo(c + QPointF(-3.6, 1.4 + drop));
    lower.quadTo(c + QPointF(0, 1.0 + drop), c + QPointF(3.6, 1.4 + drop));
    lower.quadTo(c + QPointF(0, 5.6 + drop), c + QPointF(-3.6, 1.4 + drop));
    if (mouth == MouthStyle::Wavy || mouth == MouthStyle::Frown || mouth == MouthStyle::Gritted) {
        // A clenched beak: a little pinched line under it reads as discomfort.
        QPainterPath pinch;
        pinch.moveTo(c + QPointF(-4.0, 6.8));
        pinch.quadTo(c + QPointF(-2.0, 5.6), c + QPointF(0, 6.8));
        pinch.quadTo(c + QPointF(2.0, 8.0), c + QPointF(4.0, 6.8));
        p.strokePath(pinch, roundPen(colours.ink, 1.0));
    }
    // The lower half is filled before the upper so the upper beak's edge overlaps it. Both come
    // after the interior, so they frame the opening.
    fillAndStroke(p, lower, colours.beak.darker(108), outline);
    fillAndStroke(p, upper, colours.beak, outline);
    // Drool and tongue are drawn after the beak so they hang over it. Both add drop, which keeps
    // them attached to the lowered lower beak.
    if (mouth == MouthStyle::Drool) {
        QPainterPath drool;
        const QPointF corner = c + QPointF(3.4, 2.0 + drop);
        drool.moveTo(corner);
        drool.cubicTo(corner + QPointF(1.2, 2.5), corner + QPointF(2.6, 4.5), corner + QPointF(1.6, 6.6));
        drool.cubicTo(corner + QPointF(0.2, 7.6), corner + QPointF(-0.8, 5.6), corner);
        p.fillPath(drool, withAlpha(kTearBlue, 230));
    }
    if (mouth == MouthStyle::Tongue) {
        QPainterPath tongue;
        const QPointF t = c + QPointF(1.4, 3.0 + drop);
        tongue.moveTo(t + QPointF(-1.4, 0));
        tongue.quadTo(t + QPointF(-1.6, 4.2), t + QPointF(0.4, 4.2));
        tongue.quadTo(t + QPointF(2.2, 4.0), t + QPointF(1.6, 0));
        fillAndStroke(p, tongue, kTongue, roundPen(colours.ink, 0.8));
    }
    p.restore();
}

} // namespace rivod::art
