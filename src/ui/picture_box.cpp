/*
 * Displays one pixmap, loaded from a file through a shared cache that prefers a double-size
 * variant on dense screens. setPictureFile fetches through loadCached and stores the pixmap with
 * its path; paintEvent draws it fitted, centred or stretched, optionally mirrored and framed.
 */
#include "ui/picture_box.h"
#include "ui/picture_file.h"

#include <QCache>
#include <QPainter>

namespace rivod {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QString PictureBox::doubleSizeFile(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot) : path + QStringLiteral("@2x");
}

QPixmap PictureBox::loadCached(const QString& path, qreal devicePixelRatio)
{
    // Two kinds of twenty picture pairs at most are ever in use, at one density.
    static QCache<QString, QPixmap> cache(96);
    const bool dense = devicePixelRatio > 1.5;
    const QString key = dense ? doubleSizeFile(path) : path;
    if (QPixmap* hit = cache.object(key))
        return *hit;
    // When the variant is missing, the plain file is read and cached under the variant's key, so
    // later dense lookups skip the failed read.
    QPixmap pixmap = dense ? readPixmapFile(key) : QPixmap();
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(2.0);
    else
        pixmap = readPixmapFile(path);
    if (pixmap.isNull())
        return pixmap;
    cache.insert(key, new QPixmap(pixmap));
    return pixmap;
}

void PictureBox::setPictureFile(const QString& path)
{
    // A repeated path returns early, so the same file is neither reloaded nor repainted; an
    // unreadable file leaves both the picture and the path unchanged.
    if (path.isEmpty() || path == m_path)
        return;
    const QPixmap pixmap = loadCached(path, devicePixelRatioF());
    if (pixmap.isNull())
        return;
    m_path = path;
    m_pixmap = pixmap;
    update();
}

void PictureBox::setPixmap(const QPixmap& pixmap)
{
    m_path.clear();
    m_pixmap = pixmap;
    update();
}

void PictureBox::setMirrored(bool mirrored)
{
    m_mirrored = mirrored;
    update();
}

void PictureBox::setSingleBorder(bool on)
{
    m_border = on;
    update();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_pixmap.isNull()) {
        QSize size = m_pixmap.deviceIndependentSize().toSize();
        // Only a picture larger than the box is shrunk, keeping its aspect ratio; a smaller one
        // stays at its own size.
        if (size.width() > width() || size.height() > height())
            size.scale(this->size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect().center());
        if (m_stretch)
            target = rect();
        if (m_mirrored) {
            p.translate(width(), 0);
            p.scale(-1, 1);
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, m_pixmap);
    }
    if (m_border) {
        p.resetTransform();
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace rivod
