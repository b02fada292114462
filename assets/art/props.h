/*
 * Declares the prop painters, each of which draws onto the given painter in canvas coordinates
 * from a position and size and returns nothing. Numbers such as phase, turningPage and beat are
 * frame inputs that the caller advances.
 */
#pragma once

// Objects the pet uses or lies on. All positions are canvas coordinates.

#include <QPainter>

namespace rivod::art {

void drawWater(QPainter &p, const QRectF &area, double phase);
void drawCushion(QPainter &p, QPointF centre, double width);
// turningPage 0 or less shows no lifted page, 0.5 holds it upright over the spine, and 1 lays it
// on the left half.
void drawOpenBook(QPainter &p, QPointF centre, double width, double turningPage);
void drawDesk(QPainter &p, double top, double width);
void drawGoBoard(QPainter &p, const QRectF &area, bool withNewStone);
void drawGoStone(QPainter &p, QPointF c, double r, bool black);
void drawBowl(QPainter &p, QPointF centre, double width);
void drawRiceBall(QPainter &p, QPointF centre, double size);
void drawThoughtBubble(QPainter &p, QPointF centre, double rx, double ry, QPointF towards);
void drawSakeBottle(QPainter &p, QPointF base, double height, double tilt);
void drawBindle(QPainter &p, QPointF from, QPointF to);
void drawPettingHand(QPainter &p, QPointF palm, double angle, double scale);
void drawPoisonBottle(QPainter &p, QPointF base, double height);
void drawHeartbeat(QPainter &p, const QRectF &area, double beat);
void drawFlower(QPainter &p, QPointF c, double r, const QColor &petals);

} // namespace rivod::art
