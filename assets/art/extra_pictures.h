#pragma once

// The pictures around the pet: the funeral screen, the bars, the pointers, the prank button,
// the about window's logo and help picture, and the application icon.

#include <QPainter>

namespace rivod::art {

void drawEnding(QPainter &p, QSize size);
void drawBar(QPainter &p, QSize size, bool fill);
void drawPokeCursor(QPainter &p);
void drawStartleCursor(QPainter &p);
void drawHandCursor(QPainter &p);
void drawFakeStartButton(QPainter &p, QSize size);
void drawAboutLogo(QPainter &p, QSize size);
void drawHelpButton(QPainter &p, QSize size);
void drawAppIcon(QPainter &p, QSize size);

} // namespace rivod::art
