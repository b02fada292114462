#include "ui/picture_box.h"

#include <QCache>
#include <QPainter>

namespace rivod {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QPixmap PictureBox::loadCached(const QString& path)
{
    // Two kinds of twenty picture pairs at most are ever in use.
    static QCache<QString, QPixmap> cache(96);
    if (QPixmap* hit = cache.object(path))
        return *hit;
    QPixmap pixmap(path);
    if (!pixmap.isNull())
        cache.insert(path, new QPixmap(pixmap));
    return pixmap;
}

void PictureBox::setPictureFile(const QString& path)
{
    if (path.isEmpty() || path == m_path)
        return;
    const QPixmap pixmap = loadCached(path);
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
        QSize size = m_pixmap.size();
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
