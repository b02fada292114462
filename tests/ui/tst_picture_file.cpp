// The game's own picture reader against Qt's: the same pixels for every picture the build
// renders, Qt's reader for every other kind, and no image-format plugin loaded on the way.
#include "ui/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

namespace {

QImage asArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool pluginLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// A 2x2 BMP, 24 bits a pixel, rows top-down (negative height) or bottom-up.
QByteArray smallBmp(bool topDown)
{
    // Rows as stored: 2 pixels of 3 bytes, padded to 8 bytes.
    const QByteArray first("\x00\x00\xFF" "\x00\xFF\x00" "\0\0", 8);  // red, green
    const QByteArray second("\xFF\x00\x00" "\xFF\xFF\xFF" "\0\0", 8); // blue, white
    QByteArray bmp("BM");
    bmp += le32(54 + 16) + le32(0) + le32(54);
    bmp += le32(40) + le32(2) + le32(topDown ? -2 : 2);
    bmp += QByteArray("\x01\x00\x18\x00", 4) + le32(0) + le32(16) + le32(2835) + le32(2835) + le32(0) + le32(0);
    return bmp + first + second;
}

} // namespace

class TestPictureFile : public QObject
{
    Q_OBJECT

private slots:
    // Before anything has asked Qt's reader: reading every picture the game ships must not load
    // a plugin (the reason this reader exists), and must give Qt's pixels.
    void shippedPicturesReadAsQtReadsThem()
    {
        const QDir pictures(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        const QStringList files = pictures.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.png")}, QDir::Files);
        QVERIFY2(files.size() > 20, qPrintable(pictures.path()));
        QList<QImage> ours;
        for (const QString& file : files)
            ours << readPictureFile(pictures.filePath(file));
        QVERIFY(!pluginLibraryLoaded());

        for (qsizetype i = 0; i < files.size(); ++i) {
            const QImage theirs = QImageReader(pictures.filePath(files[i])).read();
            QVERIFY2(!ours[i].isNull(), qPrintable(files[i]));
            QCOMPARE(ours[i].size(), theirs.size());
            QVERIFY2(asArgb(ours[i]) == asArgb(theirs), qPrintable(files[i]));
        }
    }

    void rowOrder_data()
    {
        QTest::addColumn<bool>("topDown");
        QTest::newRow("bottom-up") << false;
        QTest::newRow("top-down") << true;
    }

    void rowOrder()
    {
        QFETCH(bool, topDown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("small.bmp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(smallBmp(topDown));
        file.close();
        const QImage image = readPictureFile(path);
        QCOMPARE(image.size(), QSize(2, 2));
        // The first row stored is the bottom row unless the height is negative.
        const int firstRow = topDown ? 0 : 1;
        QCOMPARE(image.pixel(0, firstRow), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, firstRow), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(0, 1 - firstRow), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(1, 1 - firstRow), qRgb(255, 255, 255));
        QCOMPARE(asArgb(image), asArgb(QImageReader(path).read()));
    }

    // Kinds this reader leaves to Qt, and broken files, read as Qt reads them (never past their
    // end: the sanitizer build runs this too).
    void otherFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed"); // Qt leaves the pixels of a broken file undefined

        QImage palette(3, 2, QImage::Format_Indexed8);
        palette.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
        palette.fill(1);
        palette.setPixel(0, 0, 0);
        QByteArray eightBit;
        QBuffer buffer(&eightBit);
        buffer.open(QIODevice::WriteOnly);
        palette.save(&buffer, "BMP");
        QTest::newRow("8-bit BMP") << eightBit << true;

        QByteArray gray;
        QBuffer grayBuffer(&gray);
        grayBuffer.open(QIODevice::WriteOnly);
        QImage(5, 3, QImage::Format_Grayscale8).save(&grayBuffer, "PNG");
        QTest::newRow("gray PNG") << gray << true;

        QTest::newRow("BMP cut short") << smallBmp(false).left(60) << false;
        QByteArray huge = smallBmp(false);
        huge.replace(18, 4, le32(100000));
        QTest::newRow("BMP wider than it holds") << huge << false;
        QByteArray pixelsAfterEnd = smallBmp(false);
        pixelsAfterEnd.replace(10, 4, le32(0x7FFFFFF0));
        QTest::newRow("pixels said to start past the end") << pixelsAfterEnd << false;
        QTest::newRow("PNG signature alone") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void otherFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QImage image = readPictureFile(path);
        const QImage theirs = QImageReader(path).read();
        QCOMPARE(image.isNull(), theirs.isNull());
        if (wellFormed)
            QCOMPARE(asArgb(image), asArgb(theirs));
    }

    void missingFileReadsAsNothing()
    {
        QVERIFY(readPictureFile(QStringLiteral("/nonexistent/picture.bmp")).isNull());
        QVERIFY(readPixmapFile(QStringLiteral("/nonexistent/picture.png")).isNull());
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picture_file.moc"
