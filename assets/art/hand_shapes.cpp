/*
 * Builds cartoon hand outlines by uniting a rounded palm square with finger capsules placed from a
 * per-shape table. The same table positions the crease strokes between fingers. fingersOf supplies
 * each finger's base point, length and tilt. handOutline unites the capsules into one simplified
 * path, and handCreases reads the same bases so the creases line up with the fingers.
 */
#include "hand_shapes.h"

#include <QTransform>

namespace rivod::art {

namespace {

// The rectangle runs from -length down to width/2 below the base, so the rounded bottom sinks into
// the palm; length 11 with width 4 spans y -11 to 2 before rotation.
QPainterPath capsule(QPointF base, double length, double width, double angle)
{
    // A finger from its base, pointing up, then turned by angle degrees about the base.
    QPainterPath finger;
    finger.addRoundedRect(QRectF(-width / 2, -length, width, length + width / 2), width / 2, width / 2);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angle);
    return t.map(finger);
}

struct Finger {
    QPointF base;
    double length;
    double angle;
};

// In Open and Spread the last entry is the thumb, set low on the palm's left side and tilted
// steeply left.
QList<Finger> fingersOf(HandShape shape)
{
    switch (shape) {
    case HandShape::Open:
        return {{{9.6, 16}, 11.0, -8}, {{13.8, 15}, 12.2, -2}, {{18.0, 15}, 11.2, 4}, {{22.0, 16.5}, 8.6, 11},
                {{8.4, 23}, 8.4, -62}};
    case HandShape::Spread:
        return {{{10.0, 16}, 11.0, -26}, {{14.2, 15}, 12.4, -8}, {{18.2, 15}, 11.6, 10}, {{22.0, 16.5}, 9.0, 28},
                {{8.6, 23}, 9.0, -80}};
    case HandShape::Pointing:
        return {{{10.4, 15}, 13.0, 0}, {{8.4, 23}, 7.4, -48}};
    }
    return {};
}

} // namespace

QPainterPath handOutline(HandShape shape)
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(7.6, 13.5, 16.4, 16.0), 5.5, 5.5);
    const double width = shape == HandShape::Pointing ? 4.4 : 4.0;
    for (const Finger &f : fingersOf(shape))
        hand = hand.united(capsule(f.base, f.length, width, f.angle));
    if (shape == HandShape::Pointing) {
        // The other three fingers curled into the palm show as knuckles.
        for (double x : {14.6, 18.4, 22.0})
            hand = hand.united(capsule(QPointF(x, 16.5), 3.0, 4.0, 0));
    }
    return hand.simplified();
}

QPainterPath handCreases(HandShape shape)
{
    QPainterPath lines;
    if (shape == HandShape::Pointing) {
        for (double x : {12.6, 16.5, 20.2}) {
            lines.moveTo(x, 13.6);
            lines.lineTo(x, 17.4);
        }
        lines.moveTo(13.6, 19.5);
        lines.quadTo(17.5, 20.8, 22.5, 19.0);
        return lines;
    }
    const QList<Finger> fingers = fingersOf(shape);
    // Reads only the first four fingers, giving three creases between neighbouring bases, each
    // running from 1.5 below to 4.5 above their midpoint. The thumb at index 4 is skipped.
    for (int i = 0; i + 1 < 4; ++i) {
        const QPointF mid = (fingers[i].base + fingers[i + 1].base) / 2;
        lines.moveTo(mid + QPointF(0, 1.5));
        lines.lineTo(mid + QPointF(0, -4.5));
    }
    return lines;
}

} // namespace rivod::art
