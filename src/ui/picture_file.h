#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace rivod {

// Reads one of the game's picture files. Uncompressed BMP (24 or 32 bits a pixel, the pet's
// pictures) and PNG (pointers, icon, logo) are decoded here; any other file goes to Qt's reader.
// Qt's reader asks every installed image-format plugin before it uses its own BMP and PNG
// readers, which loads each plugin and the libraries behind it while the first window is built.
// A null image when the file is missing or unreadable.
QImage readPictureFile(const QString& path);

// readPictureFile as a pixmap, for the windows.
QPixmap readPixmapFile(const QString& path);

} // namespace rivod
