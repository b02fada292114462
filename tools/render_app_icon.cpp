// Renders the application icon at given sizes, for the desktop's icon theme and the window.
// Usage: rivod-render-app-icon OUTPUT.png SIZE [OUTPUT.png SIZE ...]

#include "picture_renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

// Renders the application icon as a square PNG for each OUTPUT/SIZE pair on the command line,
// using the shared picture renderer. A bad size stops the run with exit code 2, even if earlier
// pairs were already written. A write failure is counted and the loop goes on, so the exit code is
// 1 if any write failed.
int main(int argc, char *argv[])
{
    // Setting this before QGuiApplication is built lets the tool run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    // The program name is args[0], so valid input has an odd count: one pair gives 3, two pairs
    // give 5.
    if (args.size() < 3 || args.size() % 2 == 0) {
        err << "usage: rivod-render-app-icon OUTPUT.png SIZE [OUTPUT.png SIZE ...]\n";
        return 2;
    }
    int failures = 0;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString path = args.at(i);
        bool ok = false;
        const int size = args.at(i + 1).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            err << "not a size in pixels: " << args.at(i + 1) << '\n';
            return 2;
        }
        rivod::art::PictureEntry entry;
        entry.type = rivod::art::PictureType::AppIcon;
        entry.fileName = QFileInfo(path).fileName();
        entry.size = QSize(size, size);
        QImageWriter writer(path, "png");
        // The output's folder is created first, so a path into a new folder still works.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writer.write(rivod::art::renderPicture(entry))) {
            err << "cannot write " << path << ": " << writer.errorString() << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
