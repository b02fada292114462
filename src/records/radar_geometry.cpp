#include "records/radar_geometry.h"

#include <QtGlobal>

#include <cmath>

namespace rivod {

namespace {
constexpr double kMarginShare = 200.0 / 3000.0;
} // namespace

RadarGeometry radarGeometry(double side, const std::array<qint32, 8>& scores)
{
    RadarGeometry g;
    const double c = side / 2;
    g.centre = QPointF(c, c);
    g.radius = qMax(0.0, c - side * kMarginShare);
    const double d = std::sqrt(0.5);
    // Axis directions clockwise from the top, on a screen whose y grows downward.
    const QPointF axes[8]
        = { { 0, -1 }, { d, -d }, { 1, 0 }, { d, d }, { 0, 1 }, { -d, d }, { -1, 0 }, { -d, -d } };
    for (int i = 0; i < 8; ++i) {
        // A score outside 0..100 (a hand-edited save) stays on its axis inside the frame.
        const double share = qBound(0, scores[i], 100) / 100.0;
        g.frame[i] = g.centre + axes[i] * g.radius;
        g.scores[i] = g.centre + axes[i] * (g.radius * share);
    }
    return g;
}

} // namespace rivod
