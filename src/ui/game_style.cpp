#include "ui/game_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace rivod {

namespace {

// Fusion's gap between a group box's top and its frame.
constexpr int kFrameTopMargin = 3;

// A grey laid over the window's colour, so the frame takes on the tint of the window it is in.
QColor grey(int alpha)
{
    return QColor(113, 113, 113, alpha);
}

bool isFusion(const QStyle& style)
{
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// The frame as Fusion places it: below the title line, or a few pixels down without a title.
QRect groupBoxFrame(const QStyle& style, const QStyleOption& option, const QWidget* widget)
{
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = kFrameTopMargin;
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                    option.fontMetrics.height());
    return option.rect.adjusted(0, top, 0, 0);
}

void paintGroupBoxFrame(QPainter& painter, const QRect& frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(frame).adjusted(1.5, 1.5, -0.5, -0.5);
    QPainterPath border;
    border.addRoundedRect(outer, 1.0, 1.0);
    painter.fillPath(border, grey(6));
    painter.setPen(QPen(grey(11), 1));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(grey(48), 1));
    painter.drawPath(border);
    painter.restore();
}

} // namespace

GameStyle::GameStyle(QStyle* base) : QProxyStyle(base) {}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && option && painter && isFusion(*baseStyle())) {
        paintGroupBoxFrame(*painter, groupBoxFrame(*this, *option, widget));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace rivod
