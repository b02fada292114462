#pragma once

// Small painting helpers shared by every picture.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace rivod::art {

// Linear blend: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor colour, int alpha);

// A pen with round caps and joins, which keeps short strokes soft at small sizes.
QPen roundPen(const QColor &colour, double width);

QPainterPath ellipsePath(QPointF centre, double rx, double ry);
void fillAndStroke(QPainter &p, const QPainterPath &path, const QBrush &brush, const QPen &pen);

// A random source that gives the same scatter (stars, flowers) on every build.
class SeededScatter {
public:
    explicit SeededScatter(quint32 seed) : m_state(seed ? seed : 1u) {}
    double next(); // 0 <= r < 1
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    quint32 m_state;
};

} // namespace rivod::art
