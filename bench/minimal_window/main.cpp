// One top-level window and the event loop: nothing more. With --label the window shows a line
// of text, so fonts are set up as in any program that writes something.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QLabel text(QStringLiteral("ミルポコ"));
    QWidget empty;
    QWidget& window = label ? static_cast<QWidget&>(text) : empty;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(320, 240);
    window.show();
    return app.exec();
}
