#pragma once

#include <QPixmap>
#include <QWidget>

namespace rivod {

// Shows one picture file at its own size, centred (sharp on screens of double density, where the
// picture's double-size file is drawn); keeps the last picture when a file cannot be loaded. Pictures are cached, since the pet's frames alternate every second.
class PictureBox : public QWidget
{
    Q_OBJECT
    // The file shown, for anyone reading the window by its controls' properties.
    Q_PROPERTY(QString pictureFile READ pictureFile)
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // Shows the picture of a file; an empty path or an unreadable file keeps the current one.
    void setPictureFile(const QString& path);
    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return m_pixmap; }
    QString pictureFile() const { return m_path; }
    void setMirrored(bool mirrored);
    void setSingleBorder(bool on);
    // Stretches the picture over the whole box instead of centring it.
    void setStretch(bool on);

    // The picture of a file, cached. On a screen of more than 1.5 dots per pixel the file's double
    // size "name@2x.ext" is used when it exists, marked with its pixel ratio.
    static QPixmap loadCached(const QString& path, qreal devicePixelRatio = 1.0);
    // The double-size file of a picture file.
    static QString doubleSizeFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QString m_path;
    bool m_mirrored = false;
    bool m_border = false;
    bool m_stretch = false;
};

} // namespace rivod
