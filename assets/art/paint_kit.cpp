/*
 * Implements the shared colour, pen and path helpers and the xorshift step behind SeededScatter.
 */
#include "paint_kit.h"

namespace rivod::art {

// Blends red, green, blue and alpha separately; t 0.5 between black and white gives mid grey.
QColor mix(const QColor &a, const QColor &b, double t)
{
    const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QPen roundPen(const QColor &colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

void fillAndStroke(QPainter &p, const QPainterPath &path, const QBrush &brush, const QPen &pen)
{
    p.fillPath(path, brush);
    p.strokePath(path, pen);
}

// Dividing the 32-bit state by 2^32 keeps the result below 1. The state never becomes zero,
// because the constructor turns seed 0 into 1 and xorshift cannot reach zero from a non-zero
// state.
double SeededScatter::next()
{
    // xorshift32: tiny, and the same on every platform.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return double(m_state) / 4294967296.0;
}

} // namespace rivod::art
