/*
 * Painters for the comic marks drawn around a pet. Each one draws a single mark at a given point
 * and scale in the caller's painter coordinates.
 */
#pragma once

// The comic marks around a pet: sparkles, hearts, sweat, tears, anger, sleep, bubbles and so on.
// All positions are canvas coordinates.

#include <QColor>
#include <QPainter>

namespace rivod::art {

void drawSparkle(QPainter &p, QPointF c, double r, const QColor &colour = QColor(0xFF, 0xC8, 0x2E));
void drawStar(QPainter &p, QPointF c, double r, double rotation, const QColor &colour);
void drawHeart(QPainter &p, QPointF c, double size, const QColor &colour = QColor(0xFF, 0x6F, 0x91));
// gap 0 draws the two halves touching along the crack. Larger gaps push them apart and tilt the
// left half.
void drawBrokenHeart(QPainter &p, QPointF c, double size, double gap);
void drawSweatDrop(QPainter &p, QPointF c, double size, double angle = 0);
// direction multiplies every x offset, so −1 sends the spurt left and 1 sends it right.
void drawTearSpurt(QPainter &p, QPointF from, double direction, double length);
void drawAngerMark(QPainter &p, QPointF c, double size);
void drawZ(QPainter &p, QPointF c, double size, const QColor &colour);
void drawBubble(QPainter &p, QPointF c, double r);
void drawNote(QPainter &p, QPointF c, double size, const QColor &colour, bool beamed = false);
// phase slides each line along its row; the line's start wraps within the area's width.
void drawSpeedLines(QPainter &p, const QRectF &area, int count, double phase, const QColor &colour);
void drawShockLines(QPainter &p, QPointF c, double inner, double outer, int count, double phase);
void drawCloud(QPainter &p, QPointF c, double width, const QColor &colour);
void drawRain(QPainter &p, QPointF top, double width, double phase);
void drawHalo(QPainter &p, QPointF c, double width);
void drawSoul(QPainter &p, QPointF c, double size, double sway);
void drawSwirl(QPainter &p, QPointF c, double r, const QColor &colour);
void drawExclamation(QPainter &p, QPointF c, double height, const QColor &colour);
void drawQuestionMark(QPainter &p, QPointF c, double height, const QColor &fill, const QColor &outline);
void drawDustPuff(QPainter &p, QPointF c, double r);
void drawDizzyStars(QPainter &p, QPointF c, double rx, double ry, double phase);
void drawGrowl(QPainter &p, QPointF c, double size);
void drawGroundShadow(QPainter &p, QPointF c, double width);

} // namespace rivod::art
