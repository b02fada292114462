/*
 * Paints the props of the pet's scenes as vector paths laid out from each call's centre, base or
 * rectangle and size. Shapes are QPainterPaths filled, often with gradients, and outlined with
 * roundPen pens, mostly through fillAndStroke. Animated props take a number each frame (wave
 * phase, page-turn fraction, beat) and keep no state between calls. drawSakeBottle,
 * drawPettingHand and drawFlower save and restore the painter, while drawCushion, drawGoStone and
 * drawThoughtBubble leave their pen and brush set.
 */
#include "props.h"

#include "effects.h"
#include "hand_shapes.h"
#include "paint_kit.h"

#include <QtMath>

namespace rivod::art {

// Raising phase frame by frame slides the wave toward the left and the ripples, which wrap, toward
// the right.
void drawWater(QPainter &p, const QRectF &area, double phase)
{
    QPainterPath water;
    water.moveTo(area.left(), area.bottom());
    water.lineTo(area.left(), area.top());
    // Samples every 2 px with amplitude 2.2 and a period of 2π·9, about 56.5 px. The +1 bound lets
    // the last sample reach the right edge.
    for (double x = area.left(); x <= area.right() + 1; x += 2)
        water.lineTo(x, area.top() + 2.2 * qSin((x + phase) / 9.0));
    water.lineTo(area.right(), area.bottom());
    water.closeSubpath();
    QLinearGradient fill(0, area.top(), 0, area.bottom());
    fill.setColorAt(0, QColor(0xD6, 0xF0, 0xFB));
    fill.setColorAt(1, QColor(0xB4, 0xE2, 0xF6));
    p.fillPath(water, fill);
    QPainterPath crest;
    for (double x = area.left(); x <= area.right() + 1; x += 2) {
        const QPointF pt(x, area.top() + 2.2 * qSin((x + phase) / 9.0));
        if (x == area.left())
            crest.moveTo(pt);
        else
            crest.lineTo(pt);
    }
    p.strokePath(crest, roundPen(QColor(0x7C, 0xC4, 0xE8), 1.4));
    QPainterPath ripples;
    for (int i = 0; i < 5; ++i) {
        // fmod keeps each 10-px ripple within the first width - 16 px. For example, width 100,
        // phase 0 and i = 3 give 111 mod 84 = 27 px, on the row 10 px down.
        const double x = area.left() + std::fmod(i * 37.0 + phase * 0.8, area.width() - 16);
        const double y = area.top() + 10 + (i % 3) * 9;
        if (y > area.bottom() - 3)
            continue;
        ripples.moveTo(x, y);
        ripples.quadTo(x + 5, y - 2, x + 10, y);
    }
    p.strokePath(ripples, roundPen(QColor(0xFF, 0xFF, 0xFF, 200), 1.2));
}

void drawCushion(QPainter &p, QPointF c, double width)
{
    // The ends curve through points 12 px in from each side, so width 60 gives h 13.2 and flat
    // edges from -18 to +18 around c.
    const double h = width * 0.22;
    QPainterPath cushion;
    cushion.moveTo(c + QPointF(-width / 2, 0));
    cushion.quadTo(c + QPointF(-width / 2 + 4, -h / 2 - 2), c + QPointF(-width / 2 + 12, -h / 2));
    cushion.lineTo(c + QPointF(width / 2 - 12, -h / 2));
    cushion.quadTo(c + QPointF(width / 2 - 4, -h / 2 - 2), c + QPointF(width / 2, 0));
    cushion.quadTo(c + QPointF(width / 2 - 4, h / 2 + 2), c + QPointF(width / 2 - 12, h / 2));
    cushion.lineTo(c + QPointF(-width / 2 + 12, h / 2));
    cushion.quadTo(c + QPointF(-width / 2 + 4, h / 2 + 2), c + QPointF(-width / 2, 0));
    const QColor cloth(0xB0, 0x8C, 0xE0);
    QLinearGradient fill(c + QPointF(0, -h / 2), c + QPointF(0, h / 2));
    fill.setColorAt(0, cloth.lighter(115));
    fill.setColorAt(1, cloth.darker(110));
    fillAndStroke(p, cushion, fill, roundPen(cloth.darker(150), 1.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x60));
    // Tassels sit 6 px inside the ends, and the painter keeps this brush and no pen afterwards.
    for (double dx : {-width / 2 + 6, width / 2 - 6})
        p.drawEllipse(c + QPointF(dx, 0), 2.2, 2.2);
}

void drawOpenBook(QPainter &p, QPointF c, double width, double turningPage)
{
    const double h = width * 0.55;
    const QColor cover(0x3E, 0x7C, 0x5A);
    QPainterPath back;
    back.addRoundedRect(QRectF(c.x() - width / 2 - 2, c.y() - h / 2 + 2, width + 4, h + 1), 2, 2);
    fillAndStroke(p, back, cover, roundPen(cover.darker(140), 1.0));
    const QColor paper(0xFF, 0xFC, 0xF2);
    const QPen edge = roundPen(QColor(0x9C, 0x8C, 0x70), 0.9);
    for (double side : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(c + QPointF(0, -h / 2 + 3));
        page.quadTo(c + QPointF(side * width * 0.25, -h / 2 - 1), c + QPointF(side * width / 2, -h / 2 + 1));
        page.lineTo(c + QPointF(side * width / 2, h / 2 + 1));
        page.quadTo(c + QPointF(side * width * 0.25, h / 2 - 2), c + QPointF(0, h / 2 + 2));
        page.closeSubpath();
        fillAndStroke(p, page, paper, edge);
        QPainterPath text;
        for (int row = 0; row < 4; ++row) {
            // Four lines per page start 6 px below its top and are (h - 10)/4 apart, running from
            // 4 px off the spine to 4 px short of the outer edge.
            const double y = c.y() - h / 2 + 6 + row * (h - 10) / 4;
            text.moveTo(c.x() + side * 4, y);
            text.lineTo(c.x() + side * (width / 2 - 4), y);
        }
        p.strokePath(text, roundPen(QColor(0xA0, 0xA0, 0xB0), 1.0));
    }
    // The free edge moves from c.x + width/2 at 0, over the spine at 0.5, to c.x - width/2 at 1,
    // so width 40 and 0.25 give c.x + 10. Zero or less draws nothing.
    if (turningPage > 0) {
        // A page lifted from the right half on its way over.
        const double x = c.x() + width / 2 * (1 - 2 * turningPage);
        QPainterPath page;
        page.moveTo(c + QPointF(0, -h / 2 + 3));
        page.quadTo(QPointF((c.x() + x) / 2, c.y() - h / 2 - 8), QPointF(x, c.y() - h / 2 - 4));
        page.lineTo(QPointF(x, c.y() + h / 2 - 3));
        page.quadTo(QPointF((c.x() + x) / 2, c.y() + h / 2 - 6), c + QPointF(0, h / 2 + 2));
        page.closeSubpath();
        fillAndStroke(p, page, paper.darker(103), edge);
    }
}

// Spans canvas x 0 to width, with a 14-px shaded top and then a 40-px darker front.
void drawDesk(QPainter &p, double top, double width)
{
    const QColor wood(0xC8, 0x8A, 0x52);
    QLinearGradient fill(0, top, 0, top + 14);
    fill.setColorAt(0, wood.lighter(112));
    fill.setColorAt(1, wood.darker(108));
    p.fillRect(QRectF(0, top, width, 14), fill);
    p.fillRect(QRectF(0, top + 14, width, 40), wood.darker(125));
    QPainterPath edge;
    edge.moveTo(0, top);
    edge.lineTo(width, top);
    edge.moveTo(0, top + 14);
    edge.lineTo(width, top + 14);
    p.strokePath(edge, QPen(wood.darker(160), 1.2));
}

void drawGoStone(QPainter &p, QPointF c, double r, bool black)
{
    // The gradient centre sits 0.4r left of and 0.5r above the stone, with radius 1.4r, so the
    // light falls top-left.
    QRadialGradient fill(c + QPointF(-r * 0.4, -r * 0.5), r * 1.4);
    if (black) {
        fill.setColorAt(0, QColor(0x70, 0x70, 0x78));
        fill.setColorAt(1, QColor(0x12, 0x12, 0x18));
    } else {
        fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(1, QColor(0xD4, 0xD4, 0xCC));
    }
    p.setPen(roundPen(black ? QColor(0x08, 0x08, 0x0C) : QColor(0x98, 0x98, 0x90), 0.7));
    p.setBrush(fill);
    p.drawEllipse(c, r, r * 0.8);
}

void drawGoBoard(QPainter &p, const QRectF &area, bool withNewStone)
{
    // The board in gentle perspective: narrower at the back.
    const double inset = area.width() * 0.12;
    // The back edge is inset 12% on each side. The front edge spans the full width 8 px above the
    // bottom, leaving room for the 8-px side band.
    const QPointF tl(area.left() + inset, area.top()), tr(area.right() - inset, area.top());
    const QPointF bl(area.left(), area.bottom() - 8), br(area.right(), area.bottom() - 8);
    const QColor wood(0xE8, 0xB8, 0x64);
    QPainterPath top;
    top.moveTo(tl);
    top.lineTo(tr);
    top.lineTo(br);
    top.lineTo(bl);
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(bl);
    side.lineTo(br);
    side.lineTo(br + QPointF(0, 8));
    side.lineTo(bl + QPointF(0, 8));
    side.closeSubpath();
    fillAndStroke(p, side, wood.darker(125), roundPen(wood.darker(170), 1.0));
    fillAndStroke(p, top, wood, roundPen(wood.darker(170), 1.0));
    const int n = 7;
    // Bilinear map of (u, v) in 0..1 onto the trapezoid: v slides down both slanted edges and u
    // runs between them, so at(0, 0) is tl and at(1, 1) is br.
    const auto at = [&](double u, double v) {
        const QPointF left = tl + (bl - tl) * v, right = tr + (br - tr) * v;
        return left + (right - left) * u;
    };
    QPainterPath grid;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        grid.moveTo(at(0.04, t));
        grid.lineTo(at(0.96, t));
        grid.moveTo(at(t, 0.05));
        grid.lineTo(at(t, 0.95));
    }
    p.strokePath(grid, QPen(QColor(0x7A, 0x52, 0x28, 200), 0.8));
    const struct {
        int u, v;
        bool black;
    } stones[] = {{2, 2, true}, {3, 2, false}, {4, 3, true}, {2, 4, false}, {3, 4, true}, {5, 4, false}, {4, 5, false}};
    for (const auto &s : stones)
        drawGoStone(p, at((s.u + 0.5) / n, (s.v + 0.5) / n), 3.6 + s.v * 0.25, s.black);
    if (withNewStone) {
        // Point (3, 3), the grid's centre, is not in the list above, so the new stone lands on an
        // empty point.
        const QPointF c = at(3.5 / n, 3.5 / n);
        drawGoStone(p, c, 4.4, true);
        drawSparkle(p, c + QPointF(6, -5), 3.5);
    }
}

void drawBowl(QPainter &p, QPointF c, double width)
{
    const QColor glaze(0xE8, 0x6A, 0x5A);
    QPainterPath bowl;
    bowl.moveTo(c + QPointF(-width / 2, 0));
    // Controls 0.42 × width below c make the body dip. It closes straight across, and the rim
    // ellipse painted next covers that edge.
    bowl.cubicTo(c + QPointF(-width / 2, width * 0.42), c + QPointF(width / 2, width * 0.42), c + QPointF(width / 2, 0));
    bowl.closeSubpath();
    fillAndStroke(p, bowl, glaze, roundPen(glaze.darker(150), 1.1));
    QPainterPath rim = ellipsePath(c, width / 2, width * 0.1);
    fillAndStroke(p, rim, QColor(0xFF, 0xF4, 0xEE), roundPen(glaze.darker(150), 1.1));
    p.fillPath(ellipsePath(c + QPointF(0, width * 0.02), width * 0.42, width * 0.065), QColor(0xF0, 0xE0, 0xD8));
}

void drawRiceBall(QPainter &p, QPointF c, double s)
{
    QPainterPath rice;
    rice.moveTo(c + QPointF(0, -s));
    // The outline runs from the top point at c.y - s round the right side, along a base near c.y +
    // 0.93s and back, so s is about half the height.
    rice.cubicTo(c + QPointF(s * 0.5, -s), c + QPointF(s * 1.1, s * 0.3), c + QPointF(s * 0.9, s * 0.7));
    rice.cubicTo(c + QPointF(s * 0.6, s * 1.0), c + QPointF(-s * 0.6, s * 1.0), c + QPointF(-s * 0.9, s * 0.7));
    rice.cubicTo(c + QPointF(-s * 1.1, s * 0.3), c + QPointF(-s * 0.5, -s), c + QPointF(0, -s));
    fillAndStroke(p, rice, QColor(0xFF, 0xFF, 0xFF), roundPen(QColor(0x90, 0x90, 0x9A), 1.0));
    QPainterPath nori;
    nori.addRect(QRectF(c.x() - s * 0.42, c.y() + s * 0.25, s * 0.84, s * 0.9));
    // The nori runs from 0.25s to 1.15s below centre, past the base, and is intersected with the
    // rice so it ends on the outline.
    p.fillPath(nori.intersected(rice), QColor(0x2A, 0x3A, 0x30));
}

void drawThoughtBubble(QPainter &p, QPointF c, double rx, double ry, QPointF towards)
{
    const QColor edge(0x9A, 0xA6, 0xB8);
    const QPointF dir = towards - c;
    p.setPen(roundPen(edge, 1.1));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // Trail dots sit at 72% and 50% of the way toward towards and are painted before the cloud,
    // which may cover the inner one. For example, c (0, 0) and towards (40, 30) give (28.8, 21.6)
    // and (20, 15).
    p.drawEllipse(c + dir * 0.72, 1.8, 1.8);
    p.drawEllipse(c + dir * 0.5, 3.0, 3.0);
    QPainterPath cloud;
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9;
        cloud.addEllipse(c + QPointF(rx * 0.78 * qCos(a), ry * 0.74 * qSin(a)), rx * 0.34, ry * 0.38);
    }
    cloud.addEllipse(c, rx * 0.8, ry * 0.8);
    // Paths fill odd-even by default, so the ten overlapping ellipses would leave holes and stroke
    // every lobe. simplified() merges them into one scalloped outline.
    cloud = cloud.simplified();
    fillAndStroke(p, cloud, QColor(0xFF, 0xFF, 0xFF), roundPen(edge, 1.1));
}

void drawSakeBottle(QPainter &p, QPointF base, double h, double tilt)
{
    p.save();
    p.translate(base);
    p.rotate(tilt);
    // After the transform, base sits at the origin and tilt is in degrees. h 40 gives a neck 7.2
    // px wide at y -40 and a band from -14.4 to -8, which is clipped to the bottle below.
    const double w = h * 0.5;
    QPainterPath bottle;
    bottle.moveTo(-w * 0.18, -h);
    bottle.lineTo(w * 0.18, -h);
    bottle.quadTo(w * 0.12, -h * 0.72, w * 0.5, -h * 0.4);
    bottle.quadTo(w * 0.62, -h * 0.05, w * 0.4, 0);
    bottle.lineTo(-w * 0.4, 0);
    bottle.quadTo(-w * 0.62, -h * 0.05, -w * 0.5, -h * 0.4);
    bottle.quadTo(-w * 0.12, -h * 0.72, -w * 0.18, -h);
    bottle.closeSubpath();
    QLinearGradient glaze(-w / 2, 0, w / 2, 0);
    glaze.setColorAt(0, QColor(0xF4, 0xEC, 0xDC));
    glaze.setColorAt(1, QColor(0xD8, 0xCC, 0xB4));
    fillAndStroke(p, bottle, glaze, roundPen(QColor(0x8A, 0x78, 0x5C), 1.1));
    QPainterPath band;
    band.addRect(QRectF(-w * 0.6, -h * 0.36, w * 1.2, h * 0.16));
    p.fillPath(band.intersected(bottle), QColor(0x3C, 0x5C, 0xA8));
    p.restore();
}

void drawBindle(QPainter &p, QPointF from, QPointF to)
{
    QPainterPath stick;
    stick.moveTo(from);
    stick.lineTo(to);
    p.strokePath(stick, roundPen(QColor(0x8A, 0x5A, 0x2E), 2.2));
    const QPointF bag = to + QPointF(1, 6);
    QPainterPath cloth = ellipsePath(bag, 8, 7);
    const QColor green(0x4C, 0xA8, 0x6C);
    fillAndStroke(p, cloth, green, roundPen(green.darker(150), 1.1));
    QPainterPath pattern;
    for (int i = 0; i < 3; ++i) {
        const QPointF c = bag + QPointF(-4 + i * 4, (i % 2) * 3 - 1);
        pattern.addEllipse(c, 1.4, 1.4);
    }
    p.strokePath(pattern, roundPen(QColor(0xFF, 0xFF, 0xFF, 220), 0.8));
    QPainterPath knot;
    knot.moveTo(to + QPointF(-3, -2));
    knot.quadTo(to + QPointF(-1, -5), to + QPointF(2, -2));
    knot.quadTo(to + QPointF(5, -4), to + QPointF(4, 0));
    p.fillPath(knot, green.darker(110));
    p.strokePath(knot, roundPen(green.darker(150), 1.0));
}

void drawPettingHand(QPainter &p, QPointF palm, double angle, double scale)
{
    p.save();
    p.translate(palm);
    p.rotate(angle);
    p.scale(scale, scale);
    p.translate(-16, -22);
    const QColor skin(0xFF, 0xDD, 0xC2);
    QPainterPath hand = handOutline(HandShape::Open);
    // Add a wrist and sleeve so the hand comes in from outside the picture.
    QPainterPath wrist;
    wrist.addRoundedRect(QRectF(9.5, 24, 13, 18), 3, 3);
    hand = hand.united(wrist).simplified();
    // Dividing by scale cancels the painter's scaling, so the outline is 1.32 px on the canvas at
    // any scale. The crease and sleeve pens grow with scale.
    fillAndStroke(p, hand, skin, roundPen(QColor(0xB0, 0x78, 0x5C), 1.1 / scale * 1.2));
    p.strokePath(handCreases(HandShape::Open), roundPen(QColor(0xC8, 0x90, 0x74), 0.8));
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(7.5, 34, 17, 16), 2, 2);
    // Painted after the hand, so it covers the wrist from y 34 to its end at 42.
    fillAndStroke(p, sleeve, QColor(0x6A, 0x8C, 0xD8), roundPen(QColor(0x3A, 0x5A, 0xA0), 1.0));
    p.restore();
}

void drawPoisonBottle(QPainter &p, QPointF base, double h)
{
    const QColor glass(0xA8, 0x6C, 0xD8);
    const double w = h * 0.62;
    QPainterPath bottle;
    bottle.moveTo(-w * 0.18, -h * 0.95);
    bottle.lineTo(w * 0.18, -h * 0.95);
    bottle.lineTo(w * 0.18, -h * 0.62);
    bottle.quadTo(w * 0.55, -h * 0.5, w * 0.5, -h * 0.25);
    bottle.quadTo(w * 0.5, 0, 0, 0);
    bottle.quadTo(-w * 0.5, 0, -w * 0.5, -h * 0.25);
    bottle.quadTo(-w * 0.55, -h * 0.5, -w * 0.18, -h * 0.62);
    bottle.closeSubpath();
    bottle.translate(base);
    QLinearGradient fill(base + QPointF(-w / 2, 0), base + QPointF(w / 2, 0));
    fill.setColorAt(0, glass.lighter(125));
    fill.setColorAt(1, glass.darker(115));
    fillAndStroke(p, bottle, fill, roundPen(glass.darker(160), 1.1));
    // The cork spans 1.08h to 0.92h above base, over the neck top, and h 30 makes it about 8.2 px
    // wide. The cross below has a fixed 5.2-px size.
    p.fillRect(QRectF(base.x() - w * 0.22, base.y() - h * 1.08, w * 0.44, h * 0.16), QColor(0x8A, 0x5A, 0x34));
    QPainterPath cross;
    const QPointF c = base + QPointF(0, -h * 0.27);
    cross.moveTo(c + QPointF(-2.6, -2.6));
    cross.lineTo(c + QPointF(2.6, 2.6));
    cross.moveTo(c + QPointF(2.6, -2.6));
    cross.lineTo(c + QPointF(-2.6, 2.6));
    p.strokePath(cross, roundPen(QColor(0xFF, 0xFF, 0xFF), 1.5));
}

void drawHeartbeat(QPainter &p, const QRectF &area, double beat)
{
    QPainterPath line;
    const double mid = area.center().y();
    line.moveTo(area.left(), mid);
    line.lineTo(area.left() + area.width() * 0.4, mid);
    // The spike lies between 40% and 57% of the width: up by half the height times beat, then down
    // by 0.35 of it. Height 20 and beat 1 reach 10 above and 7 below the middle.
    line.lineTo(area.left() + area.width() * 0.46, mid - area.height() * 0.5 * beat);
    line.lineTo(area.left() + area.width() * 0.52, mid + area.height() * 0.35 * beat);
    line.lineTo(area.left() + area.width() * 0.57, mid);
    line.lineTo(area.right(), mid);
    p.strokePath(line, roundPen(QColor(0xE0, 0x5A, 0x6E), 1.3));
}

void drawFlower(QPainter &p, QPointF c, double r, const QColor &petals)
{
    p.save();
    p.setPen(roundPen(petals.darker(135), 0.7));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        // Five petals sit 72° apart starting from -90°, which points straight up as y grows
        // downward. Centred 0.62r out with radius 0.48r, they reach 1.1r and overlap.
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        p.drawEllipse(c + QPointF(r * 0.62 * qCos(a), r * 0.62 * qSin(a)), r * 0.48, r * 0.48);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x4A));
    p.drawEllipse(c, r * 0.36, r * 0.36);
    p.restore();
}

} // namespace rivod::art
