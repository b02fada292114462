#pragma once

#include <QPointF>

#include <array>

namespace rivod {

// The octagon of the personality chart in a square of the given side: the frame at full radius
// and the eight scores (0 to 100, clockwise from the top: OTAKU, SUKEBE, UTAGURIA, YANTYA, WILD,
// MAJIME, AMAENBOU, NAMAKEMONO) along their axes; y grows downward. The margin between the
// frame and the square's edge keeps the proportion of the window's design (200 twips of a
// 3000-twip square), so the chart scales with its window.
struct RadarGeometry
{
    QPointF centre;
    double radius = 0;
    std::array<QPointF, 8> frame;
    std::array<QPointF, 8> scores;
};

RadarGeometry radarGeometry(double side, const std::array<qint32, 8>& scores);

} // namespace rivod
