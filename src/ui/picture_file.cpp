#include "ui/picture_file.h"

#include <QFile>
#include <QImageReader>

#include <png.h>

#include <cstring>

namespace rivod {

namespace {

// Pictures larger than this are left to Qt's reader and its allocation limit.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;
constexpr int kLargestSide = 16384;

quint32 u32(const uchar* at)
{
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}

quint16 u16(const uchar* at)
{
    return quint16(at[0] | at[1] << 8);
}

// An uncompressed BMP of 24 or 32 bits a pixel (as the game's own pictures are), or a null image
// for any other kind, which Qt's reader then reads.
QImage decodeBmp(const QByteArray& file)
{
    constexpr qsizetype kFileHeader = 14;
    constexpr qsizetype kInfoHeader = 40;
    if (file.size() < kFileHeader + kInfoHeader || !file.startsWith("BM"))
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const quint32 pixelsAt = u32(bytes + 10);
    const quint32 infoSize = u32(bytes + 14);
    const qint32 width = qint32(u32(bytes + 18));
    const qint32 signedHeight = qint32(u32(bytes + 22));
    const quint16 bitsPerPixel = u16(bytes + 28);
    const quint32 compression = u32(bytes + 30);
    constexpr quint32 kUncompressed = 0;
    if (infoSize < kInfoHeader || compression != kUncompressed || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return {};
    if (width <= 0 || width > kLargestSide || signedHeight == 0 || signedHeight < -kLargestSide ||
        signedHeight > kLargestSide)
        return {};
    // Rows run from the bottom up unless the height is negative.
    const bool bottomUp = signedHeight > 0;
    const int height = bottomUp ? signedHeight : -signedHeight;
    const int bytesPerPixel = bitsPerPixel / 8;
    const qint64 stride = (qint64(width) * bytesPerPixel + 3) / 4 * 4;
    if (pixelsAt < kFileHeader + infoSize || qint64(pixelsAt) + stride * height > file.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar* source = bytes + pixelsAt + stride * (bottomUp ? height - 1 - y : y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += bytesPerPixel)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

// Any PNG, through libpng's simplified reader, with its alpha not premultiplied.
QImage decodePng(const QByteArray& file)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.constData(), size_t(file.size())))
        return {};
    if (png.width == 0 || png.width > kLargestSide || png.height == 0 || png.height > kLargestSide) {
        png_image_free(&png);
        return {};
    }
    // QImage's ARGB32: one 32-bit word a pixel, alpha in the high byte, as Qt's reader gives it.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png.format = PNG_FORMAT_BGRA;
#else
    png.format = PNG_FORMAT_ARGB;
#endif
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

} // namespace

QImage readPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImage image;
    const QByteArray bytes = file.size() <= kLargestFile ? file.readAll() : QByteArray();
    if (bytes.startsWith("BM"))
        image = decodeBmp(bytes);
    else if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        image = decodePng(bytes);
    if (image.isNull())
        image = QImageReader(path).read();
    return image;
}

QPixmap readPixmapFile(const QString& path)
{
    return QPixmap::fromImage(readPictureFile(path));
}

} // namespace rivod
