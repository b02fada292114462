// Renders every picture of the game into one folder (the build passes <build>/bin/Img).
// Usage: rivod-render-pictures OUTPUT_DIR

#include "picture_catalog.h"
#include "picture_renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Text on the prank button needs the font database, which needs a platform; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: rivod-render-pictures OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot create " << out.path() << '\n';
        return 1;
    }

    // Each picture also at double size, "name@2x.ext", for screens of double density.
    int failures = 0;
    for (const rivod::art::PictureEntry &entry : rivod::art::pictureCatalog()) {
        for (const int scale : {1, 2}) {
            const QImage image = rivod::art::renderPicture(entry, scale);
            QString name = entry.fileName;
            if (scale > 1)
                name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
            const QString path = out.filePath(name);
            QImageWriter writer(path, entry.hasAlpha() ? "png" : "bmp");
            if (!writer.write(entry.hasAlpha() ? image : image.convertToFormat(QImage::Format_RGB888))) {
                err << "cannot write " << path << ": " << writer.errorString() << '\n';
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
