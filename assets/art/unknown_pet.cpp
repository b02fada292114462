// A pet of a kind this game does not know: a soft grey silhouette with a question mark.

#include "effects.h"
#include "paint_kit.h"
#include "pet_palette.h"
#include "pet_rig.h"

namespace rivod::art {

void drawUnknownBody(QPainter &p, const PetPose &pose)
{
    const PetPalette c = petPalette(PetKind::Oth, pose.tint);
    QPainterPath body;
    body.moveTo(-30, 30);
    body.cubicTo(-44, 8, -36, -30, -16, -36);
    body.lineTo(-20, -48);
    body.lineTo(-6, -38);
    body.cubicTo(0, -39, 4, -39, 8, -38);
    body.lineTo(22, -48);
    body.lineTo(18, -35);
    body.cubicTo(38, -28, 44, 8, 30, 30);
    body.quadTo(0, 40, -30, 30);
    body.closeSubpath();
    QLinearGradient fill(0, -48, 0, 36);
    fill.setColorAt(0, c.light);
    fill.setColorAt(1, c.shade);
    p.fillPath(body, fill);
    p.strokePath(body, roundPen(c.outline, 1.6));
    drawQuestionMark(p, QPointF(0, -2), 30, QColor(0xFF, 0xFF, 0xFF), c.outline);
}

} // namespace rivod::art
