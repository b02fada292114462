#pragma once

#include "picture_catalog.h"

#include <QImage>

namespace rivod::art {

// Draws one picture of the catalogue at its own size: opaque RGB for the BMP files,
// premultiplied ARGB with a transparent background for the PNG files.
QImage renderPicture(const PictureEntry &entry);

} // namespace rivod::art
