#include "app/desktop_windows.h"
#include "core/game.h"
#include "app/startup.h"
#include "mainwin/frmMipoMain.h"
#include "ui/answers_file.h"
#include "ui/desktop_ports.h"
#include "ui/game_style.h"
#include "ui/message_line_transcript.h"
#include "ui/picture_file.h"
#include "ui/quit_after.h"
#include "ui/runtime_options.h"
#include "ui/scripted_actions.h"
#include "ui/timer_speed.h"
#include "ui/transcript.h"
#include "ui/window_transcript.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>
#include <memory>

using namespace rivod;

namespace {
QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(RIVOD_VERSION_MAJOR).arg(RIVOD_VERSION_MINOR).arg(RIVOD_VERSION_PATCH);
}
} // namespace

int main(int argc, char* argv[])
{
    // Moving the pet's window needs X11; on a Wayland session the game runs through XWayland
    // unless the owner chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The options are read before the windowing system is reached, so --help and --version
    // work without a display.
    RuntimeOptions options;
    {
        QCoreApplication probe(argc, argv);
        QCoreApplication::setApplicationVersion(versionText());
        options = runtimeOptionsOfProcess();
    }
    if (options.showHelp || options.showVersion) {
        std::fputs(qPrintable(options.showHelp ? options.helpText : options.versionText + QLatin1Char('\n')), stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "rivod: %s\n", qPrintable(options.error));
        return 2;
    }
    for (const QString& warning : options.warnings)
        std::fprintf(stderr, "rivod: %s\n", qPrintable(warning));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rivod"));
    QApplication::setApplicationVersion(versionText());
    // Lets the desktop match the window to its installed entry (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.rivod.Rivod"));
    // Every text of the game is Japanese: with a Japanese font, Qt does not search the system's
    // fonts for a fallback for each of the windows' fonts. It is the only family named: a second
    // one (the desktop's) costs a font engine more for each font, although no text uses it.
    // Without the font installed, the desktop's fallback for Japanese is taken as usual.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAPGothic")});
    QApplication::setFont(font);
    // Over a style of the kind already chosen, so that -style and QT_STYLE_OVERRIDE still choose.
    QApplication::setStyle(new GameStyle(QStyleFactory::create(QApplication::style()->name())));
    setTimerSpeed(options.speed);
    // The small copy of the icon: the 256-pixel one costs start-up time a window icon does not need.
    QApplication::setWindowIcon(QIcon(readPixmapFile(options.imageDir + QStringLiteral("/rivod_64.png"))));

    Transcript transcript(options.transcriptFile);
    // The filter installed last sees an event first: a window's message line is written after
    // the window's own "shown" line.
    MessageLineTranscript messageLineTranscript(transcript);
    app.installEventFilter(&messageLineTranscript);
    WindowTranscript windowTranscript(transcript);
    app.installEventFilter(&windowTranscript);
    std::unique_ptr<QuitAfter> quitAfter;
    if (options.quitAfterSeconds)
        quitAfter = std::make_unique<QuitAfter>(*options.quitAfterSeconds, transcript);

    DesktopPorts ports = makeDesktopPorts(options, transcript);
    if (!transcript.errorString().isEmpty())
        std::fprintf(stderr, "rivod: transcript: %s\n", qPrintable(transcript.errorString()));
    if (ports.answers && !ports.answers->errorString().isEmpty())
        std::fprintf(stderr, "rivod: answers: %s\n", qPrintable(ports.answers->errorString()));
    for (const QString& warning : ports.warnings)
        std::fprintf(stderr, "rivod: %s\n", qPrintable(warning));
    // The owner's actions start at once: the first may be meant for the first-profile form,
    // which start-up shows before the main loop runs.
    std::unique_ptr<ScriptedActions> actions;
    if (!options.actionsFile.isEmpty()) {
        ActionsFile actionsFile(options.actionsFile);
        if (!actionsFile.errorString().isEmpty())
            std::fprintf(stderr, "rivod: actions: %s\n", qPrintable(actionsFile.errorString()));
        actions = std::make_unique<ScriptedActions>(std::move(actionsFile), transcript);
        actions->start();
    }
    DesktopWindows windows;
    Game game(options.appDir, ports.ports(&windows));
    game.setImageDir(options.imageDir);
    game.setDataDir(options.dataDir);
    windows.setGame(&game);

    const StartupOutcome outcome = mdlMain::Main(game);
    int status = 0;
    if (outcome != StartupOutcome::Ended)
        status = app.exec();
    else if (windows.mainForm())
        windows.mainForm()->deleteLater();

    // The main window's farewell when the program ends with a living pet.
    if (game.mainForm.loaded && game.rec.HP >= 1)
        game.boxes().msgBox(QStringLiteral("うんじゃ！"));
    transcript.flush();
    return status;
}
