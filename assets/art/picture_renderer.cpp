/*
 * Turns one catalogue entry into a QImage. The image is the entry's size times scale, pre-filled
 * transparent for PNG entries and white for BMP ones. The painter is then scaled so each draw
 * function works in the entry's own units, and the entry's type picks the function.
 */
#include "picture_renderer.h"

#include "extra_pictures.h"
#include "pet_scenes.h"

#include <QPainter>

namespace rivod::art {

QImage renderPicture(const PictureEntry &entry, int scale)
{
    QImage image(entry.size * scale, entry.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(entry.hasAlpha() ? Qt::transparent : Qt::white);
    QPainter p(&image);
    // Scaling once here means the draw functions never see scale; at scale 2 a 169 x 137 frame
    // fills 338 x 274 pixels.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (entry.type) {
    case PictureType::PetFrame:
        drawPetScene(p, entry.kind, entry.number, entry.frame);
        break;
    case PictureType::Ending:
        drawEnding(p, entry.size);
        break;
    case PictureType::BarBackground:
        drawBar(p, entry.size, false);
        break;
    case PictureType::BarFill:
        drawBar(p, entry.size, true);
        break;
    case PictureType::PokeCursor:
        drawPokeCursor(p);
        break;
    case PictureType::StartleCursor:
        drawStartleCursor(p);
        break;
    case PictureType::HandCursor:
        drawHandCursor(p);
        break;
    case PictureType::FakeStartButton:
        drawFakeStartButton(p, entry.size);
        break;
    case PictureType::AboutLogo:
        drawAboutLogo(p, entry.size);
        break;
    case PictureType::HelpButton:
        drawHelpButton(p, entry.size);
        break;
    case PictureType::AppIcon:
        drawAppIcon(p, entry.size);
        break;
    }
    // Painting is ended before the image is returned, so the returned image holds the finished
    // drawing.
    p.end();
    return image;
}

} // namespace rivod::art
