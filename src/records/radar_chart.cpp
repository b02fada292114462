/*
 * Paints the personality chart. radarGeometry turns the eight scores into points for a square as
 * large as the control's shorter side, and paintEvent draws them in layers. setScores only stores
 * the scores and schedules a repaint.
 */
#include "records/radar_chart.h"

#include "records/radar_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace rivod {

RadarChart::RadarChart(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RadarChart::setScores(const std::array<qint32, 8>& scores)
{
    m_scores = scores;
    update();
}

void RadarChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));

    // The chart is a square centred in the control.
    const double side = qMin(width(), height());
    // Shifting the painter lets radarGeometry work in square coordinates from 0 to side; a 300×200
    // control gives side 200 and a shift of 50 to the right.
    p.translate((width() - side) / 2, (height() - side) / 2);
    const RadarGeometry g = radarGeometry(side, m_scores);
    const QPolygonF frame(QList<QPointF>(g.frame.begin(), g.frame.end()));
    const QPolygonF scores(QList<QPointF>(g.scores.begin(), g.scores.end()));
    // Lines widen with the chart at one pixel per 200 of side, never under one pixel: a 400-pixel
    // square draws 2-pixel lines and a 4-pixel frame.
    const double line = qMax(1.0, side / 200);

    p.setPen(QPen(QColor(80, 80, 80), 2 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(frame);
    p.setPen(QPen(QColor(0, 0, 0), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 200, 200));
    p.drawPolygon(scores);

    // The guides across the whole square, then the frame's four diameters, then the centre.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 200, 200), line));
    p.drawLine(QPointF(side / 2, 0), QPointF(side / 2, side));
    p.drawLine(QPointF(0, side / 2), QPointF(side, side / 2));
    p.drawLine(QPointF(0, 0), QPointF(side, side));
    p.drawLine(QPointF(side, 0), QPointF(0, side));
    p.setPen(QPen(QColor(255, 150, 150), line));
    // Points i and i + 4 lie on opposite axes, so each of the four lines crosses the centre.
    for (int i = 0; i < 4; ++i)
        p.drawLine(g.frame[i], g.frame[i + 4]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 255));
    p.drawEllipse(g.centre, 1.5 * line, 1.5 * line);
}

} // namespace rivod
