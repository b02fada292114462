/*
 * Paints the smaller pictures: progress bars, three hand cursors, a fake start button, an about
 * logo, a help button and the app icon. Each painter draws into a fixed design space or a given
 * size on a caller's painter. The cursors share drawHand, which places a hand outline through a
 * transform and then draws the rim, fill and creases. The logo, button and icon reuse drawPet with
 * a configured PetPose, together with the bubble and question-mark painters.
 */
#include "extra_pictures.h"

#include "effects.h"
#include "hand_shapes.h"
#include "paint_kit.h"
#include "pet_rig.h"

#include <QFont>

namespace rivod::art {

namespace {

const QColor kCursorInk(0x10, 0x10, 0x18);

// place is combined with the painter's current transform rather than replacing it.
void drawHand(QPainter &p, HandShape shape, const QTransform &place)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(place, true);
    const QPainterPath outline = handOutline(shape);
    // A soft white hand with a dark rim reads on both light and dark backgrounds.
    p.strokePath(outline, roundPen(kCursorInk, 2.0));
    // The fill goes over the 2-wide rim stroked just before, covering its inner half, so only a
    // thin dark edge shows outside the white.
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xE6, 0xE8, 0xF0));
    p.fillPath(outline, fill);
    p.strokePath(handCreases(shape), roundPen(QColor(0x60, 0x64, 0x70), 0.9));
    p.restore();
}

} // namespace

void drawBar(QPainter &p, QSize size, bool fill)
{
    // Bars are stretched sideways by the window, so all shading runs top to bottom.
    const QColor top = fill ? QColor(0xA8, 0xDC, 0xFF) : QColor(0xFF, 0xC0, 0xC4);
    const QColor middle = fill ? QColor(0x4A, 0x9C, 0xEC) : QColor(0xE8, 0x5A, 0x68);
    const QColor bottom = fill ? QColor(0x2A, 0x6C, 0xC0) : QColor(0xB8, 0x36, 0x48);
    const QColor border = fill ? QColor(0x1C, 0x4C, 0x8C) : QColor(0x84, 0x22, 0x32);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, top);
    shade.setColorAt(0.45, middle);
    shade.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), shade);
    // A half-white line at y 1 gives the bar a glossy top edge.
    p.fillRect(QRect(0, 1, size.width(), 1), withAlpha(QColor(0xFF, 0xFF, 0xFF), 150));
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    // Drawing at size − 1 puts the right and bottom border lines on the last pixel column and row,
    // not one past them.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
}

void drawPokeCursor(QPainter &p)
{
    // The index finger points up and to the left; its tip is the hot spot (7, 6).
    QTransform place;
    // Read from the last call back: the fingertip at (10.4, 2.0) is moved to the origin, scaled by
    // 0.9 and turned −30 degrees about it, then set on the hot spot (7, 6).
    place.translate(7, 6);
    place.rotate(-30);
    place.scale(0.9, 0.9);
    place.translate(-10.4, -2.0);
    drawHand(p, HandShape::Pointing, place);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath impact;
    impact.moveTo(3.4, 7.8);
    impact.lineTo(0.8, 8.8);
    impact.moveTo(4.0, 3.6);
    impact.lineTo(1.8, 1.4);
    impact.moveTo(8.2, 2.4);
    impact.lineTo(8.8, 0.2);
    p.strokePath(impact, roundPen(QColor(0xE8, 0x30, 0x40), 1.4));
    p.restore();
}

void drawStartleCursor(QPainter &p)
{
    QTransform place;
    // The same pattern as the poke cursor: hand point (16, 17) is moved to the origin, turned −12
    // degrees and scaled, then placed at (16, 16).
    place.translate(16, 16);
    place.rotate(-12);
    place.scale(0.9, 0.9);
    place.translate(-16, -17);
    drawHand(p, HandShape::Spread, place);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shake;
    shake.moveTo(27.0, 19.0);
    shake.quadTo(30.5, 22.5, 27.5, 26.0);
    shake.moveTo(29.5, 15.5);
    shake.quadTo(31.8, 18.0, 31.0, 20.5);
    shake.moveTo(3.5, 22.0);
    shake.quadTo(1.0, 25.0, 3.5, 28.5);
    p.strokePath(shake, roundPen(QColor(0x30, 0x6C, 0xD8), 1.3));
    p.restore();
}

void drawHandCursor(QPainter &p)
{
    QTransform place;
    // The half-unit shift with a 0.96 scale keeps the hand's rim inside the cursor's edge.
    place.translate(0.5, 0.5);
    place.scale(0.96, 0.96);
    drawHand(p, HandShape::Open, place);
}

void drawFakeStartButton(QPainter &p, QSize size)
{
    // An old desktop's raised grey button: light edges above and left, dark below and right.
    const QRect r(QPoint(0, 0), size);
    // Bevel order: an outer white and an inner light grey line on the top and left, then an outer
    // black and an inner mid-grey line on the bottom and right.
    p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawLine(0, 0, r.right() - 1, 0);
    p.drawLine(0, 0, 0, r.bottom() - 1);
    p.setPen(QColor(0xDF, 0xDF, 0xDF));
    p.drawLine(1, 1, r.right() - 2, 1);
    p.drawLine(1, 1, 1, r.bottom() - 2);
    p.setPen(QColor(0x00, 0x00, 0x00));
    p.drawLine(0, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), 0, r.right(), r.bottom());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, 1, r.right() - 1, r.bottom() - 1);

    // The little fish-cat emblem where the system's logo would be.
    PetPose face;
    // The emblem is centred 13 from the left edge and 1.5 below the middle, so it clears the text,
    // which starts at x 26.
    face.centre = QPointF(13, size.height() / 2.0 + 1.5);
    face.size = 0.24;
    face.setEyes(EyeStyle::Happy);
    face.mouth = MouthStyle::Cat;
    drawPet(p, PetKind::Pik, face);

    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0x00));
    p.drawText(QRect(26, 0, size.width() - 28, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("ふタート"));
}

void drawAboutLogo(QPainter &p, QSize size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing happens in a 96 by 96 space. The pet is set left of the water disc's centre, which
    // leaves room for the bubbles at the top right.
    p.scale(size.width() / 96.0, size.height() / 96.0);
    QRadialGradient water(QPointF(40, 36), 52);
    water.setColorAt(0, QColor(0xF0, 0xFB, 0xFF));
    water.setColorAt(1, QColor(0xA8, 0xDE, 0xF4));
    fillAndStroke(p, ellipsePath(QPointF(48, 50), 44, 42), water, roundPen(QColor(0x6C, 0xB8, 0xDC), 2));
    PetPose pose;
    pose.centre = QPointF(40, 56);
    pose.size = 0.72;
    pose.setEyes(EyeStyle::Happy);
    pose.mouth = MouthStyle::Smile;
    pose.finAngle = 30;
    pose.tailAngle = 15;
    pose.blush = 0.8;
    drawPet(p, PetKind::Pik, pose);
    drawBubble(p, QPointF(78, 22), 4);
    drawBubble(p, QPointF(70, 12), 2.6);
    p.restore();
}

void drawHelpButton(QPainter &p, QSize size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 64.0, size.height() / 64.0);
    const QPointF c(32, 32);
    // The ring runs between radius 15 and 29.
    QPainterPath ring = ellipsePath(c, 29, 29).subtracted(ellipsePath(c, 15, 15));
    p.fillPath(ring, QColor(0xF4, 0xF4, 0xF8));
    p.save();
    p.setClipPath(ring);
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0x3A, 0x44));
        // Qt pie angles are in sixteenths of a degree, counter-clockwise from three o'clock. Four
        // 50-degree wedges start at 20, 110, 200 and 290 degrees, and the clip keeps them inside
        // the ring, leaving 40-degree white gaps.
        p.drawPie(QRectF(3, 3, 58, 58), (i * 90 + 20) * 16, 50 * 16);
    }
    p.restore();
    p.strokePath(ring, roundPen(QColor(0x7A, 0x20, 0x28), 1.6));
    // The rope around the outside.
    QPainterPath rope;
    for (int i = 0; i < 4; ++i) {
        const double a = i * 90 + 45;
        // Each 28-degree rope arc is centred on 45, 135, 225 or 315 degrees, over the middle of a
        // red wedge. Its radius of 30.5 sits just outside the ring.
        rope.arcMoveTo(QRectF(1.5, 1.5, 61, 61), a - 14);
        rope.arcTo(QRectF(1.5, 1.5, 61, 61), a - 14, 28);
    }
    p.strokePath(rope, roundPen(QColor(0xC8, 0xA0, 0x60), 2.2));
    // A white disc slightly smaller than the hole backs the question mark and hides the ring's
    // inner stroke edge.
    p.fillPath(ellipsePath(c, 14.5, 14.5), QColor(0xFF, 0xFF, 0xFF, 235));
    drawQuestionMark(p, c + QPointF(0, 1), 22, QColor(0x2E, 0x6C, 0xD0), QColor(0x1A, 0x40, 0x88));
    p.restore();
}

void drawAppIcon(QPainter &p, QSize size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing happens in a 256 by 256 space scaled to the requested size.
    p.scale(size.width() / 256.0, size.height() / 256.0);
    QRadialGradient water(QPointF(100, 90), 150);
    water.setColorAt(0, QColor(0xEC, 0xFA, 0xFF));
    water.setColorAt(0.7, QColor(0xA6, 0xDE, 0xF6));
    water.setColorAt(1, QColor(0x70, 0xC0, 0xE8));
    fillAndStroke(p, ellipsePath(QPointF(128, 132), 118, 114), water, roundPen(QColor(0x3C, 0x94, 0xC4), 5));
    PetPose pose;
    pose.centre = QPointF(108, 146);
    pose.size = 1.95;
    pose.setEyes(EyeStyle::Open);
    pose.mouth = MouthStyle::Smile;
    pose.finAngle = 30;
    pose.tailAngle = 18;
    pose.blush = 0.8;
    drawPet(p, PetKind::Pik, pose);
    drawBubble(p, QPointF(208, 56), 11);
    drawBubble(p, QPointF(188, 30), 7);
    p.restore();
}

} // namespace rivod::art
