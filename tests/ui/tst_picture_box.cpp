/*
 * Checks that PictureBox picks the "@2x" file beside a picture on a screen with device pixel ratio
 * 2, gives it that ratio so it covers the same logical size, and otherwise uses the plain file at
 * ratio 1. Each file is filled with a different colour, so a sampled pixel shows which file was
 * loaded. The box's pictureFile property keeps the name it was given whichever file it draws.
 */
#include "ui/picture_box.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    void doubleDensityScreensGetTheDoubleSizeFile();
};

void TestPictureBox::doubleDensityScreensGetTheDoubleSizeFile()
{
    QTemporaryDir dir;
    // Saves a square BMP of one colour under the given name in the temporary directory.
    auto save = [&](const char* name, int side, Qt::GlobalColor colour) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(dir.filePath(QString::fromLatin1(name)), "BMP"));
    };
    save("Pik_IMG_0a.bmp", 10, Qt::red);
    save("Pik_IMG_0a@2x.bmp", 20, Qt::blue);
    save("Pik_IMG_1a.bmp", 10, Qt::green);
    const QString both = dir.filePath(QStringLiteral("Pik_IMG_0a.bmp"));
    const QString single = dir.filePath(QStringLiteral("Pik_IMG_1a.bmp"));
    // The double-size name inserts @2x before the extension.
    QCOMPARE(PictureBox::doubleSizeFile(both), dir.filePath(QStringLiteral("Pik_IMG_0a@2x.bmp")));

    const QPixmap normal = PictureBox::loadCached(both, 1.0);
    QCOMPARE(normal.size(), QSize(10, 10));
    QCOMPARE(normal.toImage().pixelColor(5, 5), QColor(Qt::red));

    // Twice the pixels, the same size on screen.
    const QPixmap dense = PictureBox::loadCached(both, 2.0);
    QCOMPARE(dense.size(), QSize(20, 20));
    // 20 pixels at ratio 2 give 10 logical units, the same size as the normal picture.
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(10, 10));
    QCOMPARE(dense.toImage().pixelColor(5, 5), QColor(Qt::blue));

    // Without a double-size file the picture itself serves.
    const QPixmap fallback = PictureBox::loadCached(single, 2.0);
    QCOMPARE(fallback.size(), QSize(10, 10));
    // The fallback keeps ratio 1 rather than being scaled up to the screen's density.
    QCOMPARE(fallback.devicePixelRatio(), 1.0);

    // The box names the file it was given, whichever density it draws.
    PictureBox box;
    box.setPictureFile(both);
    QCOMPARE(box.property("pictureFile").toString(), both);
}

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
