#pragma once

#include <QProxyStyle>

namespace rivod {

// The application's style: the one the desktop or the owner chose (QT_STYLE_OVERRIDE, -style), except
// that on Qt's Fusion style the frames of the group boxes are drawn here, in the same soft tint.
// Fusion draws them from a picture, and reading that picture loads every image-format plugin
// installed while the first window is shown.
class GameStyle : public QProxyStyle
{
public:
    // Over base (taken over), or over the desktop's style when there is none.
    explicit GameStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
};

} // namespace rivod
