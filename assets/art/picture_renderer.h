#pragma once

#include "picture_catalog.h"

#include <QImage>

namespace rivod::art {

// Draws one picture of the catalogue at its own size times scale (2 for screens of double
// density): opaque RGB for the BMP files, premultiplied ARGB with a transparent background for
// the PNG files. The drawing is vector work, so a larger scale is sharper, not blown up.
QImage renderPicture(const PictureEntry &entry, int scale = 1);

} // namespace rivod::art
