/*
 * Stand-alone painters for the comic marks around a pet. Each builds QPainterPath shapes from a
 * centre point and a size, then fills and/or strokes them. The helpers are shared: the drop shape
 * serves both sweat drops and tear spurts, the heart shape serves whole and broken hearts, and
 * drawDizzyStars reuses drawStar. Movement comes only from the phase, sway or angle arguments the
 * caller passes. Some painters wrap their changes in save and restore. Others set the pen and
 * brush and leave them set on the painter.
 */
#include "effects.h"

#include "paint_kit.h"

#include <QtMath>

namespace rivod::art {

namespace {

// Shared by drawSweatDrop and drawTearSpurt, so the drops and the stream match in colour.
const QColor kSweat(0x8C, 0xCF, 0xFF);
const QColor kSweatEdge(0x3F, 0x8F, 0xD8);

// The tip sits 1.6·size above c, and the sides reach ±size. The bottom curve, whose control points
// are at 0.9·size, bottoms out about 0.74·size below c. With size 2.2 the drop is 4.4 wide and its
// tip is 3.52 above c.
QPainterPath dropPath(QPointF c, double size)
{
    // A drop with its point upwards, centred on the round part.
    QPainterPath drop;
    drop.moveTo(c + QPointF(0, -size * 1.6));
    drop.cubicTo(c + QPointF(size * 0.5, -size * 0.6), c + QPointF(size, -size * 0.2), c + QPointF(size, size * 0.25));
    drop.cubicTo(c + QPointF(size, size * 0.9), c + QPointF(-size, size * 0.9), c + QPointF(-size, size * 0.25));
    drop.cubicTo(c + QPointF(-size, -size * 0.2), c + QPointF(-size * 0.5, -size * 0.6), c + QPointF(0, -size * 1.6));
    return drop;
}

} // namespace

void drawSparkle(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QPainterPath star;
    // Each quad uses the centre as its control point, so the four edges sag inward and the sparkle
    // gets thin concave points.
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    p.fillPath(star, colour);
    p.strokePath(star, roundPen(colour.darker(125), 0.6));
}

void drawStar(QPainter &p, QPointF c, double r, double rotation, const QColor &colour)
{
    QPainterPath star;
    // Ten vertices, 36 degrees apart, alternate between r and 0.45·r. The first angle is rotation
    // − 90, so with rotation 0 the first outer point is straight up in Qt's y-down space.
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(rotation - 90 + i * 36.0);
        const double rr = i % 2 == 0 ? r : r * 0.45;
        const QPointF pt = c + QPointF(rr * qCos(a), rr * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    fillAndStroke(p, star, colour, roundPen(colour.darker(140), 0.9));
}

// Starts at the bottom tip (0, 0.9·s), runs up the left lobe to the dip at (0, −0.35·s), and comes
// back down the right lobe to the tip.
static QPainterPath heartPath(QPointF c, double s)
{
    QPainterPath heart;
    heart.moveTo(c + QPointF(0, s * 0.9));
    heart.cubicTo(c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.9, -s * 1.0), c + QPointF(0, -s * 0.35));
    heart.cubicTo(c + QPointF(s * 0.9, -s * 1.0), c + QPointF(s * 1.3, 0), c + QPointF(0, s * 0.9));
    return heart;
}

void drawHeart(QPainter &p, QPointF c, double size, const QColor &colour)
{
    const QPainterPath heart = heartPath(c, size);
    fillAndStroke(p, heart, colour, roundPen(colour.darker(140), 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-size * 0.45, -size * 0.25), size * 0.18, size * 0.14);
}

void drawBrokenHeart(QPainter &p, QPointF c, double size, double gap)
{
    const QPainterPath heart = heartPath(c, size);
    // The crack zigzags from the heart's dip down to its tip.
    QPainterPath crack;
    crack.moveTo(c + QPointF(0, -size * 0.35));
    crack.lineTo(c + QPointF(-size * 0.2, 0));
    crack.lineTo(c + QPointF(size * 0.15, size * 0.2));
    crack.lineTo(c + QPointF(0, size * 0.9));
    // leftHalf is a box reaching 2·size out on the left, closed along the crack. Intersecting and
    // subtracting with this one region makes the two pieces share the crack exactly, with no gap
    // or overlap at gap 0.
    QPainterPath leftHalf;
    leftHalf.moveTo(c + QPointF(-size * 2, -size * 2));
    leftHalf.lineTo(c + QPointF(0, -size * 2));
    leftHalf.connectPath(crack);
    leftHalf.lineTo(c + QPointF(0, size * 2));
    leftHalf.lineTo(c + QPointF(-size * 2, size * 2));
    leftHalf.closeSubpath();
    const QColor colour(0xD9, 0x6A, 0x86);
    const QPainterPath left = heart.intersected(leftHalf);
    const QPainterPath right = heart.subtracted(leftHalf);
    p.save();
    // Each half moves gap/2 outward and 0.3·gap down; with gap 2 that is 1 sideways and 0.6 down.
    // The left half is also turned −4·gap degrees (−8 here) about the translated origin rather
    // than about c.
    p.translate(-gap / 2, gap * 0.3);
    p.rotate(-4 * gap);
    fillAndStroke(p, left, colour, roundPen(colour.darker(150), 0.9));
    p.restore();
    p.save();
    p.translate(gap / 2, gap * 0.3);
    fillAndStroke(p, right, colour, roundPen(colour.darker(150), 0.9));
    p.restore();
}

void drawSweatDrop(QPainter &p, QPointF c, double size, double angle)
{
    p.save();
    // Rotating after translating turns the drop about c, so angle tilts it in place.
    p.translate(c);
    p.rotate(angle);
    const QPainterPath drop = dropPath(QPointF(0, 0), size);
    fillAndStroke(p, drop, kSweat, roundPen(kSweatEdge, 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(-size * 0.35, 0), size * 0.22, size * 0.3);
    p.restore();
}

void drawTearSpurt(QPainter &p, QPointF from, double direction, double length)
{
    // A fountain of tears arcing outwards from an eye; direction -1 is to the left.
    QPainterPath stream;
    stream.moveTo(from);
    // The curve rises 0.5·length while travelling out, then lands at full length and 0.1·length
    // down. For direction −1 and length 20, it runs to from + (−20, 2) with its control point at
    // (−12, −10).
    stream.quadTo(from + QPointF(direction * length * 0.6, -length * 0.5), from + QPointF(direction * length, length * 0.1));
    // A wide blue stroke is drawn first and a thin white one on top, which gives the stream a
    // light core.
    p.strokePath(stream, roundPen(withAlpha(kSweat, 230), 3.2));
    p.strokePath(stream, roundPen(QColor(255, 255, 255, 160), 1.0));
    // The falling drop lands just past the stream's end, 0.45·length down, and is tilted against
    // the direction of travel.
    drawSweatDrop(p, from + QPointF(direction * length * 1.05, length * 0.45), 2.2, direction * -20);
}

void drawAngerMark(QPainter &p, QPointF c, double size)
{
    // Four brackets bent towards the middle: the popping vein.
    const QColor red(0xE8, 0x2E, 0x3E);
    QPainterPath mark;
    // There is one bracket per quadrant. Each runs from a point 0.25·size beside the vertical axis
    // and size out, to a point size across and 0.25·size off the horizontal axis, and bends
    // through (0.3, 0.3)·size near the middle.
    for (double dx : {-1.0, 1.0}) {
        for (double dy : {-1.0, 1.0}) {
            mark.moveTo(c + QPointF(dx * size * 0.25, dy * size));
            mark.quadTo(c + QPointF(dx * size * 0.3, dy * size * 0.3), c + QPointF(dx * size, dy * size * 0.25));
        }
    }
    p.strokePath(mark, roundPen(red, size * 0.3));
}

void drawZ(QPainter &p, QPointF c, double size, const QColor &colour)
{
    QPainterPath z;
    z.moveTo(c + QPointF(-size / 2, -size / 2));
    z.lineTo(c + QPointF(size / 2, -size / 2));
    z.lineTo(c + QPointF(-size / 2, size / 2));
    z.lineTo(c + QPointF(size / 2, size / 2));
    // The pen width follows size but never goes below 1, so small Z's stay visible.
    p.strokePath(z, roundPen(colour, qMax(1.0, size * 0.18)));
}

void drawBubble(QPainter &p, QPointF c, double r)
{
    p.setPen(roundPen(QColor(0x6C, 0xB8, 0xE0), qMax(0.8, r * 0.16)));
    p.setBrush(QColor(0xDD, 0xF3, 0xFF, 150));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.25, r * 0.25);
}

void drawNote(QPainter &p, QPointF c, double size, const QColor &colour, bool beamed)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QPointF head = c + QPointF(-size * 0.25, size * 0.45);
    p.save();
    p.translate(head);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), size * 0.3, size * 0.22);
    p.restore();
    QPainterPath stem;
    const QPointF top = head + QPointF(size * 0.26, -size * 1.0);
    stem.moveTo(head + QPointF(size * 0.26, -size * 0.05));
    stem.lineTo(top);
    if (beamed) {
        const QPointF head2 = head + QPointF(size * 0.65, -size * 0.12);
        p.save();
        p.translate(head2);
        p.rotate(-25);
        p.drawEllipse(QPointF(0, 0), size * 0.3, size * 0.22);
        p.restore();
        stem.moveTo(head2 + QPointF(size * 0.26, -size * 0.05));
        stem.lineTo(top + QPointF(size * 0.65, -size * 0.12));
        // Both stems get the same offset as the second head, so they stay parallel and end where
        // the beam starts and stops.
        p.strokePath(stem, roundPen(colour, qMax(0.9, size * 0.1)));
        QPainterPath beam;
        beam.moveTo(top);
        beam.lineTo(top + QPointF(size * 0.65, -size * 0.12));
        // A flat cap keeps the beam's ends square at the stem tops instead of rounding past them.
        p.strokePath(beam, QPen(colour, size * 0.2, Qt::SolidLine, Qt::FlatCap));
    } else {
        // An unbeamed note gets a flag curling down and to the right from the stem top.
        stem.quadTo(top + QPointF(size * 0.3, size * 0.2), top + QPointF(size * 0.45, size * 0.45));
        p.strokePath(stem, roundPen(colour, qMax(0.9, size * 0.1)));
    }
    p.restore();
}

void drawSpeedLines(QPainter &p, const QRectF &area, int count, double phase, const QColor &colour)
{
    // The scatter is rebuilt from the same seed on each call and takes three draws per line, in a
    // fixed order. Lines therefore keep their rows and lengths from frame to frame, and only phase
    // moves them.
    SeededScatter scatter(77);
    for (int i = 0; i < count; ++i) {
        // Each line sits in the middle of its own row, (i + 0.5)/count of the height, plus up to
        // ±2 of jitter.
        const double y = area.top() + area.height() * (i + 0.5) / count + scatter.between(-2, 2);
        const double length = scatter.between(0.35, 0.8) * area.width();
        // The start wraps inside width − length + 1, so the line ends near the right edge at most.
        // For width 100, length 60, draw 0.5 and phase 30: fmod(80, 41) = 39, so the line runs
        // from 39 to 99.
        const double start = area.left() + std::fmod(scatter.between(0, 1) * area.width() + phase, area.width() - length + 1);
        QPainterPath line;
        line.moveTo(start, y);
        line.lineTo(start + length, y);
        p.strokePath(line, roundPen(colour, 1.2));
    }
}

void drawShockLines(QPainter &p, QPointF c, double inner, double outer, int count, double phase)
{
    QPainterPath lines;
    for (int i = 0; i < count; ++i) {
        // Rays are spaced evenly from the phase angle, e.g. every 45 degrees for count 8; count 0
        // draws nothing.
        const double a = qDegreesToRadians(phase + 360.0 * i / count);
        const QPointF dir(qCos(a), qSin(a));
        // Odd rays start 8% further out, and every y offset is scaled by 0.85, giving a slightly
        // flattened, uneven burst.
        const double in = inner * (i % 2 == 0 ? 1.0 : 1.08);
        lines.moveTo(c + QPointF(dir.x() * in, dir.y() * in * 0.85));
        lines.lineTo(c + QPointF(dir.x() * outer, dir.y() * outer * 0.85));
    }
    p.strokePath(lines, roundPen(QColor(0x40, 0x40, 0x58), 1.3));
}

void drawCloud(QPainter &p, QPointF c, double width, const QColor &colour)
{
    // Every lobe is sized in sixths of width: for width 60, u = 10, and the lobes span about ±31.
    const double u = width / 6;
    QPainterPath cloud;
    cloud.addEllipse(c + QPointF(-1.6 * u, 0.3 * u), 1.5 * u, 1.1 * u);
    cloud.addEllipse(c + QPointF(0, -0.5 * u), 1.8 * u, 1.5 * u);
    cloud.addEllipse(c + QPointF(1.7 * u, 0.2 * u), 1.4 * u, 1.1 * u);
    cloud.addRoundedRect(QRectF(c.x() - 2.6 * u, c.y(), 5.2 * u, 1.3 * u), 0.6 * u, 0.6 * u);
    // simplified merges the overlapping lobes and base into one outline, so the stroke traces only
    // the outer edge.
    cloud = cloud.simplified();
    fillAndStroke(p, cloud, colour, roundPen(colour.darker(135), 1.1));
}

void drawRain(QPainter &p, QPointF top, double width, double phase)
{
    QPainterPath drops;
    for (int i = 0; i < 4; ++i) {
        const double x = top.x() - width / 2 + width * (i + 0.5) / 4;
        // Each drop falls 14 units and then wraps back to the top. The 5-unit offsets stagger
        // them: at phase 12, drop 0 is at 12 and drop 1 is at fmod(17, 14) = 3.
        const double y = top.y() + std::fmod(phase + i * 5.0, 14.0);
        drops.moveTo(x, y);
        drops.lineTo(x - 1.2, y + 4.5);
    }
    p.strokePath(drops, roundPen(QColor(0x6F, 0x9F, 0xD8), 1.3));
}

void drawHalo(QPainter &p, QPointF c, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xE8, 0xB8, 0x20), 3.2));
    // The same ellipse is drawn twice, first as a wide dark gold ring and then as a thin pale ring
    // on top. At width/7 tall it reads as a ring seen edge-on.
    p.drawEllipse(c, width / 2, width / 7);
    p.setPen(roundPen(QColor(0xFF, 0xEE, 0x90), 1.4));
    p.drawEllipse(c, width / 2, width / 7);
    p.restore();
}

void drawSoul(QPainter &p, QPointF c, double size, double sway)
{
    // A little white wisp with the pet's ears, drifting upwards.
    QPainterPath soul;
    soul.moveTo(c + QPointF(0, -size));
    soul.cubicTo(c + QPointF(size * 1.1, -size), c + QPointF(size * 1.1, size * 0.4), c + QPointF(size * 0.3, size * 0.7));
    // The tail ends at (1.3·sway, 2.4·size), so sway swings the tail sideways while the head stays
    // put.
    soul.cubicTo(c + QPointF(sway * 0.5, size * 1.3), c + QPointF(sway, size * 1.8), c + QPointF(sway * 1.3, size * 2.4));
    soul.cubicTo(c + QPointF(sway * 0.2 - size * 0.4, size * 1.6), c + QPointF(-size * 1.2, size * 0.8), c + QPointF(-size * 1.0, 0));
    soul.cubicTo(c + QPointF(-size * 0.9, -size * 0.7), c + QPointF(-size * 0.5, -size), c + QPointF(0, -size));
    QPainterPath ears;
    ears.moveTo(c + QPointF(-size * 0.85, -size * 0.4));
    ears.lineTo(c + QPointF(-size * 0.75, -size * 1.3));
    ears.lineTo(c + QPointF(-size * 0.2, -size * 0.95));
    ears.moveTo(c + QPointF(size * 0.85, -size * 0.4));
    ears.lineTo(c + QPointF(size * 0.75, -size * 1.3));
    ears.lineTo(c + QPointF(size * 0.2, -size * 0.95));
    // The ears are open triangles. Uniting them with the body treats them as closed, so they merge
    // into one outline before the fill and stroke.
    soul = soul.united(ears);
    const QColor edge(0x9E, 0xB4, 0xD6);
    fillAndStroke(p, soul, QColor(0xFF, 0xFF, 0xFF, 235), roundPen(edge, 1.1));
    QPainterPath eyes;
    eyes.moveTo(c + QPointF(-size * 0.45, -size * 0.1));
    eyes.quadTo(c + QPointF(-size * 0.3, size * 0.1), c + QPointF(-size * 0.15, -size * 0.1));
    eyes.moveTo(c + QPointF(size * 0.15, -size * 0.1));
    eyes.quadTo(c + QPointF(size * 0.3, size * 0.1), c + QPointF(size * 0.45, -size * 0.1));
    p.strokePath(eyes, roundPen(QColor(0x6A, 0x78, 0x96), 0.9));
}

void drawSwirl(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QPainterPath spiral;
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        // Radius grows linearly from 0 to r while the angle reaches 3.6π, which makes 1.8 turns
        // over 31 points.
        const double a = t * 3.6 * M_PI;
        const QPointF pt = c + QPointF(r * t * qCos(a), r * t * qSin(a));
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    p.strokePath(spiral, roundPen(colour, qMax(0.9, r * 0.2)));
}

void drawExclamation(QPainter &p, QPointF c, double height, const QColor &colour)
{
    QPainterPath bar;
    bar.moveTo(c + QPointF(-height * 0.14, -height / 2));
    bar.lineTo(c + QPointF(height * 0.14, -height / 2));
    bar.lineTo(c + QPointF(height * 0.06, height * 0.22));
    bar.lineTo(c + QPointF(-height * 0.06, height * 0.22));
    bar.closeSubpath();
    // The dot is part of the same path as the bar, so a single fillAndStroke draws both. The dot's
    // bottom lands at 0.51·height.
    bar.addEllipse(c + QPointF(0, height * 0.42), height * 0.09, height * 0.09);
    fillAndStroke(p, bar, colour, roundPen(colour.darker(140), 0.8));
}

void drawQuestionMark(QPainter &p, QPointF c, double height, const QColor &fill, const QColor &outline)
{
    const double s = height / 2;
    QPainterPath hook;
    hook.moveTo(c + QPointF(-s * 0.5, -s * 0.45));
    hook.cubicTo(c + QPointF(-s * 0.5, -s * 1.05), c + QPointF(s * 0.55, -s * 1.05), c + QPointF(s * 0.5, -s * 0.45));
    hook.cubicTo(c + QPointF(s * 0.45, -s * 0.05), c + QPointF(0, -s * 0.05), c + QPointF(0, s * 0.35));
    QPainterPathStroker stroker;
    stroker.setWidth(s * 0.32);
    stroker.setCapStyle(Qt::RoundCap);
    // The stroker turns the hook's centre line into a filled outline 0.32·s wide.
    QPainterPath mark = stroker.createStroke(hook);
    mark.addEllipse(c + QPointF(0, s * 0.78), s * 0.19, s * 0.19);
    mark = mark.simplified();
    // The outline is stroked before the fill. The fill then covers the inner half of the pen, so
    // the rim shows only outside the mark. For height 22: s = 11 and the pen is max(1.2, 1.54) =
    // 1.54.
    p.strokePath(mark, roundPen(outline, qMax(1.2, s * 0.14)));
    p.fillPath(mark, fill);
}

void drawDustPuff(QPainter &p, QPointF c, double r)
{
    QPainterPath puff;
    puff.addEllipse(c, r, r * 0.8);
    puff.addEllipse(c + QPointF(r * 0.9, r * 0.2), r * 0.7, r * 0.6);
    puff.addEllipse(c + QPointF(-r * 0.8, r * 0.3), r * 0.6, r * 0.5);
    puff = puff.simplified();
    fillAndStroke(p, puff, QColor(0xEE, 0xEA, 0xE2), roundPen(QColor(0xB8, 0xB0, 0xA4), 1.0));
}

void drawDizzyStars(QPainter &p, QPointF c, double rx, double ry, double phase)
{
    QPainterPath orbit;
    orbit.addEllipse(c, rx, ry);
    p.strokePath(orbit, QPen(QColor(0xC8, 0xB0, 0x60, 150), 0.8, Qt::DashLine));
    for (int i = 0; i < 3; ++i) {
        // The three stars sit 120 degrees apart on the orbit. Each also spins by phase, offset 40
        // degrees from the next.
        const double a = qDegreesToRadians(phase + i * 120.0);
        drawStar(p, c + QPointF(rx * qCos(a), ry * qSin(a)), 4.4, phase + i * 40, QColor(0xFF, 0xD2, 0x3A));
    }
}

void drawGrowl(QPainter &p, QPointF c, double size)
{
    QPainterPath zig;
    zig.moveTo(c + QPointF(-size, 0));
    for (int i = 1; i <= 4; ++i)
        zig.lineTo(c + QPointF(-size + i * size / 2, i % 2 ? -size * 0.35 : size * 0.35));
    p.strokePath(zig, roundPen(QColor(0x70, 0x60, 0x50), 1.1));
}

void drawGroundShadow(QPainter &p, QPointF c, double width)
{
    QRadialGradient shade(c, width / 2);
    shade.setColorAt(0, QColor(0x70, 0x80, 0x98, 70));
    shade.setColorAt(1, QColor(0x70, 0x80, 0x98, 0));
    p.save();
    // Scaling y by 0.18 about c flattens both the circle and its gradient; width 60 gives a shadow
    // 60 wide and 10.8 tall.
    p.translate(c);
    p.scale(1, 0.18);
    p.translate(-c);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, width / 2, width / 2);
    p.restore();
}

} // namespace rivod::art
