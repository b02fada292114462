// Lays every rendered picture out on one PNG, each with its name, to review the art at a glance.
// Usage: rivod-contact-sheet [--img DIR] [--scale N] [OUTPUT.png]
//   --img DIR   folder of rendered pictures (default: Img beside this executable)
//   --scale N   draw every picture N times larger, 1 to 4 (default 1)
//   OUTPUT.png  where to write the sheet (default contact-sheet.png)

#include "picture_catalog.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

using rivod::art::PictureEntry;

// kGap is the spacing in pixels between cells and at the edges; kCaption is the height of the name
// strip under each picture.
constexpr int kGap = 10;
constexpr int kCaption = 16;
// Pet numbers are grouped by number / 5, so 0–4 share a row and 5 starts the next. With frames a
// and b, a row holds up to 10 cells.
constexpr int kPetNumbersPerRow = 5;

// Layout state for one run; missing collects the names of absent or wrongly sized pictures, which
// main reports after saving.
struct Sheet {
    QDir imgDir;
    int scale = 1;
    QStringList missing;

    // The caption strip is not scaled: a 32x32 picture at scale 2 gives a 64x80 cell.
    QSize cellSize(const PictureEntry &entry) const { return entry.size * scale + QSize(0, kCaption); }

    void drawCell(QPainter &p, QPoint at, const PictureEntry &entry)
    {
        const QRect box(at, entry.size * scale);
        const QImage image(imgDir.filePath(entry.fileName));
        // The checkerboard is drawn before the picture so that it shows only through transparent
        // pixels. It uses 8-pixel squares whose colour alternates with the parity of (x + y) / 8,
        // and the last squares are clipped to the box.
        if (entry.hasAlpha()) {
            // A checkerboard shows where a picture is transparent.
            for (int y = 0; y < box.height(); y += 8)
                for (int x = 0; x < box.width(); x += 8)
                    p.fillRect(QRect(box.topLeft() + QPoint(x, y), QSize(8, 8)).intersected(box),
                               ((x + y) / 8) % 2 ? QColor(0xE2, 0xE2, 0xE6) : QColor(0xF6, 0xF6, 0xF8));
        }
        if (image.isNull()) {
            missing << entry.fileName;
            p.fillRect(box, QColor(0xFF, 0xE0, 0xE0));
            p.setPen(QColor(0xC0, 0x20, 0x20));
            p.drawText(box, Qt::AlignCenter, QStringLiteral("missing"));
        } else {
            // The picture is drawn at its own size times scale, so one of the wrong size spills
            // past or falls short of the box, and the red frame marks it.
            p.drawImage(QRect(box.topLeft(), image.size() * scale), image);
            if (image.size() != entry.size) {
                missing << entry.fileName + QStringLiteral(" (wrong size)");
                p.setPen(QPen(QColor(0xE0, 0x20, 0x20), 2));
                p.drawRect(box);
            }
        }
        p.setPen(QColor(0x90, 0x96, 0xA4));
        p.setBrush(Qt::NoBrush);
        // The -1 adjustment keeps the one-pixel frame on the box's last row and column instead of
        // one pixel outside them.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x20, 0x24, 0x30));
        // The caption is at least 90 pixels wide even under a narrower picture. Only non-pet cells
        // reserve that width when main advances x.
        p.drawText(QRect(at.x(), box.bottom() + 1, qMax(box.width(), 90), kCaption),
                   Qt::AlignLeft | Qt::AlignVCenter, rivod::art::pictureCaption(entry));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // Set before QGuiApplication exists, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lays the rendered pictures of rivod out on one PNG."));
    parser.addHelpOption();
    const QCommandLineOption imgOption(QStringLiteral("img"), QStringLiteral("Folder of rendered pictures."),
                                       QStringLiteral("DIR"),
                                       QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Img")));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Zoom factor, 1 to 4."),
                                         QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(imgOption);
    parser.addOption(scaleOption);
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("PNG to write (default contact-sheet.png)."));
    parser.process(app);

    Sheet sheet;
    sheet.imgDir = QDir(parser.value(imgOption));
    bool scaleOk = false;
    sheet.scale = parser.value(scaleOption).toInt(&scaleOk);
    // Bad arguments exit with 2, while missing folders or pictures exit with 1.
    if (!scaleOk || sheet.scale < 1 || sheet.scale > 4) {
        err << "--scale must be 1, 2, 3 or 4\n";
        return 2;
    }
    const QString output = parser.positionalArguments().value(0, QStringLiteral("contact-sheet.png"));
    if (!sheet.imgDir.exists()) {
        err << "no picture folder " << sheet.imgDir.path() << '\n';
        return 1;
    }

    // Pets: one row per five picture numbers, frames a and b side by side. Then the other pictures.
    QList<QList<PictureEntry>> rows;
    QList<PictureEntry> extras;
    QList<PictureEntry> current;
    for (const PictureEntry &entry : rivod::art::pictureCatalog()) {
        if (!entry.isPet()) {
            extras << entry;
            continue;
        }
        // A new row starts when the kind changes or the number crosses a multiple of 5; for
        // example, numbers 4 and 5 give groups 0 and 1.
        const bool newRow = !current.isEmpty()
                            && (current.first().kind != entry.kind
                                || entry.number / kPetNumbersPerRow != current.first().number / kPetNumbersPerRow);
        if (newRow) {
            rows << current;
            current.clear();
        }
        current << entry;
    }
    if (!current.isEmpty())
        rows << current;
    // Extras flow onto rows no wider than the pet rows.
    const QSize petCell = sheet.cellSize(rows.first().first());
    // The sheet is wide enough for 10 pet cells, each followed by a gap, plus the left gap;
    // 64-pixel cells give 10 + 10 × 74 = 750.
    const int width = kGap + kPetNumbersPerRow * 2 * (petCell.width() + kGap);
    QList<PictureEntry> extraRow;
    int extraWidth = kGap;
    for (const PictureEntry &entry : extras) {
        // Each extra takes at least 90 pixels, matching the caption width that drawCell allows.
        const int w = qMax(sheet.cellSize(entry).width(), 90) + kGap;
        // A row is broken only if it already has something, so an extra wider than the sheet still
        // gets a row to itself.
        if (extraWidth + w > width && !extraRow.isEmpty()) {
            rows << extraRow;
            extraRow.clear();
            extraWidth = kGap;
        }
        extraRow << entry;
        extraWidth += w;
    }
    if (!extraRow.isEmpty())
        rows << extraRow;

    // Each row is as tall as its tallest cell, plus one gap.
    int height = kGap;
    for (const auto &row : rows) {
        int rowHeight = 0;
        for (const PictureEntry &entry : row)
            rowHeight = qMax(rowHeight, sheet.cellSize(entry).height());
        height += rowHeight + kGap;
    }

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xEC, 0xEE, 0xF2));
    QPainter p(&image);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    p.setFont(font);
    int y = kGap;
    for (const auto &row : rows) {
        int x = kGap;
        int rowHeight = 0;
        for (const PictureEntry &entry : row) {
            sheet.drawCell(p, QPoint(x, y), entry);
            // Pets advance by their exact cell width; other pictures reserve 90 pixels for the
            // caption.
            x += qMax(sheet.cellSize(entry).width(), entry.isPet() ? 0 : 90) + kGap;
            rowHeight = qMax(rowHeight, sheet.cellSize(entry).height());
        }
        y += rowHeight + kGap;
    }
    p.end();

    // The sheet is saved before missing pictures are reported, so it exists even when the exit
    // code is 1.
    if (!image.save(output, "png")) {
        err << "cannot write " << output << '\n';
        return 1;
    }
    if (!sheet.missing.isEmpty()) {
        err << "missing or wrong pictures: " << sheet.missing.join(QStringLiteral(", ")) << '\n';
        return 1;
    }
    return 0;
}
