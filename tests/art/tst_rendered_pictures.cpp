// Checks the pictures the build rendered into Img/: every file the game asks for is there, has its
// size and format, and every pet picture really animates (its two frames differ).

#include "picture_catalog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

using rivod::art::PictureEntry;

// Each check is data-driven: the `_data` slots add one row per catalog entry, and the test slot
// opens that file through path().
class TestRenderedPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureExistsWithItsSize_data();
    void everyPictureExistsWithItsSize();
    void bmpFilesAreWindows24Bit_data();
    void bmpFilesAreWindows24Bit();
    void petFramesDiffer_data();
    void petFramesDiffer();
    void pointersAreTransparentAroundTheHand();

private:
    // Joins the name onto the image folder fixed at build time; nothing checks existence here, so
    // a missing file shows up as a null QImage in the tests.
    static QString path(const QString &fileName) { return QDir(QStringLiteral(RIVOD_IMG_DIR)).filePath(fileName); }
};

void TestRenderedPictures::everyPictureExistsWithItsSize_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    for (const PictureEntry &entry : rivod::art::pictureCatalog())
        QTest::newRow(qPrintable(entry.fileName)) << entry.fileName << entry.size;
}

void TestRenderedPictures::everyPictureExistsWithItsSize()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    const QImage image(path(fileName));
    QVERIFY2(!image.isNull(), qPrintable(path(fileName) + QStringLiteral(" is missing or unreadable")));
    QCOMPARE(image.size(), size);

    // Its double-size file, for screens of double density.
    QString doubleName = fileName;
    doubleName.insert(doubleName.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    const QImage large(path(doubleName));
    QVERIFY2(!large.isNull(), qPrintable(path(doubleName) + QStringLiteral(" is missing or unreadable")));
    // Multiplying a QSize by 2 doubles both width and height.
    QCOMPARE(large.size(), size * 2);
}

void TestRenderedPictures::bmpFilesAreWindows24Bit_data()
{
    QTest::addColumn<QString>("fileName");
    for (const PictureEntry &entry : rivod::art::pictureCatalog()) {
        // Only catalog entries without alpha get a row: these are the 24-bit files checked below.
        if (!entry.hasAlpha())
            QTest::newRow(qPrintable(entry.fileName)) << entry.fileName;
    }
}

void TestRenderedPictures::bmpFilesAreWindows24Bit()
{
    // A Windows copy of the game reads these files too: "BM", a 40-byte info header, 24 bits, no compression.
    QFETCH(QString, fileName);
    QFile file(path(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 54 bytes is the 14-byte BMP file header followed by the 40-byte info header.
    const QByteArray header = file.read(54);
    QCOMPARE(header.size(), 54);
    // Reads `bytes` little-endian bytes from offset `at`, highest byte first; for example, bytes
    // 0x18 0x00 at offset 28 give 24.
    const auto le = [&header](int at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(header.at(at + i));
        return value;
    };
    QCOMPARE(header.left(2), QByteArray("BM"));
    // In the BMP layout, offset 14 holds the info header size, 28 the bits per pixel and 30 the
    // compression, where 0 means uncompressed.
    QCOMPARE(le(14, 4), 40u);
    QCOMPARE(le(28, 2), 24u);
    QCOMPARE(le(30, 4), 0u);
}

void TestRenderedPictures::petFramesDiffer_data()
{
    QTest::addColumn<QString>("frameA");
    QTest::addColumn<QString>("frameB");
    for (const PictureEntry &entry : rivod::art::pictureCatalog()) {
        // One row per pet picture whose frame is 0; its partner is the frame 1 name that
        // petFileName builds for the same kind and number.
        if (entry.isPet() && entry.frame == 0)
            QTest::newRow(qPrintable(rivod::art::kindCode(entry.kind) + QLatin1Char(' ') + QString::number(entry.number)))
                << entry.fileName << rivod::art::petFileName(entry.kind, entry.number, 1);
    }
}

void TestRenderedPictures::petFramesDiffer()
{
    QFETCH(QString, frameA);
    QFETCH(QString, frameB);
    // Converting both images to RGB32 lets their rows be read as QRgb arrays, whatever format each
    // file was stored in.
    const QImage a = QImage(path(frameA)).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(path(frameB)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!a.isNull() && !b.isNull());
    // A visible change, not a stray pixel: count pixels that differ clearly.
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // d ranges from 0 to 765; for example, grey 100 against grey 120 gives 3 × 20 = 60,
            // which is over 48 and counts as changed.
            const int d = qAbs(qRed(rowA[x]) - qRed(rowB[x])) + qAbs(qGreen(rowA[x]) - qGreen(rowB[x]))
                          + qAbs(qBlue(rowA[x]) - qBlue(rowB[x]));
            if (d > 48)
                ++changed;
        }
    }
    // Forty clearly changed pixels are required, so a frame pair differing only by noise fails.
    QVERIFY2(changed >= 40, qPrintable(QStringLiteral("only %1 pixels change between the frames").arg(changed)));
}

void TestRenderedPictures::pointersAreTransparentAroundTheHand()
{
    // For each of the three cursors, pixel (31,31) must be fully transparent and pixel (16,20)
    // fully opaque.
    for (const char *name : {"cursor_0.png", "cursor_1.png", "cursor_2.png"}) {
        const QImage cursor(path(QString::fromLatin1(name)));
        QVERIFY2(cursor.hasAlphaChannel(), name);
        QCOMPARE(qAlpha(cursor.pixel(31, 31)), 0);
        QCOMPARE(qAlpha(cursor.pixel(16, 20)), 255);
    }
}

// Only QImage and QFile are used, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestRenderedPictures)
#include "tst_rendered_pictures.moc"
