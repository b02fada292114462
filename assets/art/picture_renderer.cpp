#include "picture_renderer.h"

#include "extra_pictures.h"
#include "pet_scenes.h"

#include <QPainter>

namespace rivod::art {

QImage renderPicture(const PictureSpec &spec)
{
    QImage image(spec.size, spec.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(spec.hasAlpha() ? Qt::transparent : Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (spec.type) {
    case PictureType::PetFrame:
        drawPetScene(p, spec.kind, spec.number, spec.frame);
        break;
    case PictureType::Ending:
        drawEnding(p, spec.size);
        break;
    case PictureType::BarBackground:
        drawBar(p, spec.size, false);
        break;
    case PictureType::BarFill:
        drawBar(p, spec.size, true);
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
        drawFakeStartButton(p, spec.size);
        break;
    case PictureType::AboutLogo:
        drawAboutLogo(p, spec.size);
        break;
    case PictureType::HelpButton:
        drawHelpButton(p, spec.size);
        break;
    case PictureType::AppIcon:
        drawAppIcon(p, spec.size);
        break;
    }
    p.end();
    return image;
}

} // namespace rivod::art
