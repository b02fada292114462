// The funeral screen: a quiet night sky over a little grave with flowers. The rolling text is
// drawn in white-ish grey over it, so the sky stays dark and the scene keeps to the bottom.

#include "effects.h"
#include "extra_pictures.h"
#include "paint_kit.h"
#include "props.h"

#include <QtMath>

namespace rivod::art {

namespace {

// All star draws come from one scatter built with a fixed seed. The 170 dots are taken first, so
// changing that count moves the nine glowing stars too.
void drawSky(QPainter &p, QSizeF size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x0A, 0x0E, 0x2A));
    sky.setColorAt(0.6, QColor(0x22, 0x20, 0x52));
    sky.setColorAt(1, QColor(0x46, 0x34, 0x6E));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);

    SeededScatter scatter(2024);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        // Small stars stay in the top 72% of the height, clear of the hills.
        const QPointF at(scatter.between(0, size.width()), scatter.between(0, size.height() * 0.72));
        const double r = scatter.between(0.35, 1.25);
        p.setBrush(QColor(0xFF, 0xF6, 0xE0, int(scatter.between(110, 255))));
        p.drawEllipse(at, r, r);
    }
    for (int i = 0; i < 9; ++i) {
        // Glowing stars keep 20 from the sides and stay in the top 55% of the height.
        const QPointF at(scatter.between(20, size.width() - 20), scatter.between(15, size.height() * 0.55));
        QRadialGradient glow(at, 9);
        glow.setColorAt(0, QColor(0xFF, 0xF4, 0xD0, 120));
        glow.setColorAt(1, QColor(0xFF, 0xF4, 0xD0, 0));
        p.setBrush(glow);
        p.drawEllipse(at, 9, 9);
        drawSparkle(p, at, scatter.between(3, 5), QColor(0xFF, 0xF6, 0xDA));
    }
}

void drawMoon(QPainter &p, QPointF c, double r)
{
    // The glow reaches three times the moon's radius and fades to clear.
    QRadialGradient glow(c, r * 3);
    glow.setColorAt(0, QColor(0xFF, 0xF0, 0xC0, 90));
    glow.setColorAt(1, QColor(0xFF, 0xF0, 0xC0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 3, r * 3);
    // The crescent is a disc minus a slightly smaller disc shifted up and to the right. With r 26,
    // the cut is radius 22.1 at an offset of (11.7, −6.5), leaving the lit edge lower left.
    const QPainterPath moon = ellipsePath(c, r, r).subtracted(ellipsePath(c + QPointF(r * 0.45, -r * 0.25), r * 0.85, r * 0.85));
    p.fillPath(moon, QColor(0xFF, 0xF2, 0xC4));
}

void drawShootingStar(QPainter &p, QPointF head, QPointF tail)
{
    // The gradient runs from a clear tail to a bright head, so the trail fades away behind the
    // sparkle.
    QLinearGradient trail(tail, head);
    trail.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 0));
    trail.setColorAt(1, QColor(0xFF, 0xFF, 0xF0, 220));
    QPainterPath line(tail);
    line.lineTo(head);
    p.strokePath(line, QPen(QBrush(trail), 1.6, Qt::SolidLine, Qt::RoundCap));
    drawSparkle(p, head, 3.5, QColor(0xFF, 0xFF, 0xF0));
}

void drawHills(QPainter &p, QSizeF size)
{
    // The coordinates assume the 600 by 400 frame set up by drawEnding. The far hill is filled
    // first, so the near one covers it.
    QPainterPath far;
    far.moveTo(0, size.height());
    far.lineTo(0, 318);
    far.cubicTo(120, 282, 220, 300, 320, 306);
    far.cubicTo(420, 312, 520, 280, size.width(), 300);
    far.lineTo(size.width(), size.height());
    far.closeSubpath();
    p.fillPath(far, QColor(0x2A, 0x24, 0x50));
    QPainterPath near;
    near.moveTo(0, size.height());
    near.lineTo(0, 360);
    // The near crest peaks at y 322 around x 300, just above the grave's base at 342.
    near.cubicTo(140, 346, 230, 322, 300, 322);
    near.cubicTo(380, 322, 470, 350, size.width(), 352);
    near.lineTo(size.width(), size.height());
    near.closeSubpath();
    QLinearGradient grass(0, 320, 0, size.height());
    grass.setColorAt(0, QColor(0x30, 0x4A, 0x4C));
    grass.setColorAt(1, QColor(0x1A, 0x28, 0x30));
    p.fillPath(near, grass);
}

void drawGrave(QPainter &p, QPointF base)
{
    // The mound is drawn first, so the stone stands over it. Shapes are relative to base: the
    // stone spans x ±22, and its ear tips reach y −58.
    QPainterPath mound;
    mound.moveTo(base + QPointF(-46, 8));
    mound.quadTo(base + QPointF(0, -10), base + QPointF(46, 8));
    mound.closeSubpath();
    p.fillPath(mound, QColor(0x3C, 0x58, 0x50));

    // A small round stone with a cat-eared top, the pet's own shape.
    QPainterPath stone;
    stone.moveTo(base + QPointF(-22, 0));
    stone.lineTo(base + QPointF(-22, -34));
    stone.quadTo(base + QPointF(-22, -44), base + QPointF(-17, -48));
    stone.lineTo(base + QPointF(-16, -58));
    stone.lineTo(base + QPointF(-8, -52));
    stone.quadTo(base + QPointF(0, -54), base + QPointF(8, -52));
    stone.lineTo(base + QPointF(16, -58));
    stone.lineTo(base + QPointF(17, -48));
    stone.quadTo(base + QPointF(22, -44), base + QPointF(22, -34));
    stone.lineTo(base + QPointF(22, 0));
    stone.closeSubpath();
    QLinearGradient granite(base + QPointF(-22, 0), base + QPointF(22, 0));
    granite.setColorAt(0, QColor(0xA8, 0xA6, 0xC4));
    granite.setColorAt(1, QColor(0x74, 0x72, 0x96));
    fillAndStroke(p, stone, granite, roundPen(QColor(0x4A, 0x48, 0x6A), 1.4));
    // Moonlight on its left edge.
    QPainterPath rim;
    rim.moveTo(base + QPointF(-19, -4));
    rim.lineTo(base + QPointF(-19, -36));
    p.strokePath(rim, roundPen(QColor(0xE4, 0xE2, 0xF4, 160), 1.6));
    // An engraved little fish on the stone.
    QPainterPath fish;
    const QPointF f = base + QPointF(-2, -30);
    fish.moveTo(f + QPointF(-8, 0));
    fish.quadTo(f + QPointF(0, -7), f + QPointF(6, 0));
    fish.quadTo(f + QPointF(0, 7), f + QPointF(-8, 0));
    fish.moveTo(f + QPointF(6, 0));
    fish.lineTo(f + QPointF(11, -4));
    fish.lineTo(f + QPointF(11, 4));
    fish.closeSubpath();
    p.strokePath(fish, roundPen(QColor(0x50, 0x4E, 0x72), 1.3));
    p.fillPath(ellipsePath(f + QPointF(-4, -1), 0.9, 0.9), QColor(0x50, 0x4E, 0x72));
}

void drawFlowers(QPainter &p, QPointF base)
{
    const QColor colours[] = {QColor(0xFF, 0xB4, 0xCC), QColor(0xFF, 0xF0, 0xA0), QColor(0xF4, 0xF4, 0xFF),
                              QColor(0xC8, 0xB4, 0xFF)};
    SeededScatter scatter(31);
    const QColor stem(0x5C, 0x90, 0x68);
    for (int i = 0; i < 16; ++i) {
        // Even i puts a flower left of the grave and odd i puts one right, 24 to 80 away. Colours
        // cycle through the four entries.
        const double side = i % 2 ? 1 : -1;
        const double x = base.x() + side * scatter.between(24, 80);
        const double ground = base.y() + 6 + scatter.between(-2, 10);
        const double h = scatter.between(8, 18);
        QPainterPath s;
        s.moveTo(x, ground);
        s.quadTo(x + scatter.between(-3, 3), ground - h / 2, x, ground - h);
        p.strokePath(s, roundPen(stem, 1.2));
        drawFlower(p, QPointF(x, ground - h), scatter.between(2.6, 4.0), colours[i % 4]);
    }
    // A small bouquet leaning on the stone.
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        const QPointF foot = base + QPointF(-6 + i * 5, 2);
        s.moveTo(foot);
        s.lineTo(foot + QPointF(-4 + i * 4, -16));
        p.strokePath(s, roundPen(stem, 1.3));
        // The bouquet takes only the first three colours.
        drawFlower(p, foot + QPointF(-4 + i * 4, -16), 3.8, colours[i]);
    }
}

void drawFireflies(QPainter &p)
{
    SeededScatter scatter(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // These positions are in the unscaled 600 by 400 frame, because drawEnding calls this
        // after the grave's extra scale is undone.
        const QPointF at(scatter.between(180, 440), scatter.between(250, 330));
        QRadialGradient glow(at, 6);
        glow.setColorAt(0, QColor(0xF8, 0xFF, 0xB0, 200));
        glow.setColorAt(1, QColor(0xF8, 0xFF, 0xB0, 0));
        p.setBrush(glow);
        p.drawEllipse(at, 6, 6);
    }
}

} // namespace

// Painting happens in a fixed 600 by 400 space scaled to size. A 900 by 600 target scales by 1.5,
// and an aspect ratio that differs stretches the scene. The outer save and restore leave the
// caller's transform and render hints as they were.
void drawEnding(QPainter &p, QSize size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 600.0, size.height() / 400.0);
    drawSky(p, QSizeF(600, 400));
    drawMoon(p, QPointF(500, 72), 26);
    drawShootingStar(p, QPointF(120, 70), QPointF(200, 34));
    drawHills(p, QSizeF(600, 400));
    const QPointF grave(300, 342);
    // The grave and flowers are scaled by 1.35 about the grave's base, so the base stays at (300,
    // 342) while the shapes grow around it.
    p.save();
    p.translate(grave);
    p.scale(1.35, 1.35);
    drawGrave(p, QPointF(0, 0));
    drawFlowers(p, QPointF(0, 0));
    p.restore();
    // Fireflies are drawn last, so they glow over the hills and grave.
    drawFireflies(p);
    p.restore();
}

} // namespace rivod::art
