/*
 * Turns the command line and environment into a RuntimeOptions value: parseRuntimeOptions handles
 * --home, --help and --version, picks the writable application directory and the read-only picture
 * and data directories, and reads the RIVOD_ variables of scripted runs. Bad variables become
 * warnings and leave the default in place, while a bad command line or an uncreatable directory
 * sets the error text. runtimeOptionsOfProcess feeds it the real process state.
 */
#include "ui/runtime_options.h"

#include "ui/timer_speed.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace rivod {

namespace {

// Its presence beside the executable marks that folder as the data directory.
const QString kHelpPageName = QStringLiteral("お助けぺーじ.html");

#ifndef RIVOD_DATA_DIR
#define RIVOD_DATA_DIR "/usr/local/share/rivod"
#endif

QString versionString()
{
#if defined(RIVOD_VERSION_MAJOR) && defined(RIVOD_VERSION_MINOR) && defined(RIVOD_VERSION_PATCH)
    return QStringLiteral("%1.%2.%3")
        .arg(RIVOD_VERSION_MAJOR)
        .arg(RIVOD_VERSION_MINOR)
        .arg(RIVOD_VERSION_PATCH);
#else
    return QStringLiteral("0");
#endif
}

// An empty path stays empty instead of becoming the current directory, so an unset variable reads
// as unset; relative paths resolve against the current directory.
QString absolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isWritableDir(const QString& dir)
{
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

// The application directory: the given home (created if missing); else the executable's
// folder when it is a portable copy (its pictures beside it) that can be written; else the
// user's data folder. An installed program never writes into its bin folder, not even when run
// by a user who could.
QString chooseAppDir(const QString& home, const QString& executableDir, QString* error)
{
    QString dir;
    // A given home wins even when it cannot be written; the portable case returns early because
    // its folder already exists.
    if (!home.isEmpty())
        dir = absolute(home);
    else if (isWritableDir(executableDir) && QFileInfo(executableDir + QStringLiteral("/Img")).isDir())
        return absolute(executableDir);
    else
        dir =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rivod");
    // mkpath also succeeds when the directory already exists; on failure the error is set, but the
    // path is still returned.
    if (!QDir().mkpath(dir))
        *error =
            QStringLiteral("cannot create the application directory %1").arg(QDir::toNativeSeparators(dir));
    return QDir::cleanPath(dir);
}

} // namespace

RuntimeOptions parseRuntimeOptions(const QStringList& arguments, const QProcessEnvironment& environment,
                                   const QString& executableDir, const QString& installedDataDir)
{
    RuntimeOptions options;
    options.versionText = QStringLiteral("rivod %1").arg(versionString());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small pet that lives on your desktop."));
    const QCommandLineOption homeOption(QStringLiteral("home"),
                                        QStringLiteral("Keep the pet's files in DIR (also RIVOD_HOME)."),
                                        QStringLiteral("DIR"));
    parser.addOption(homeOption);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // The help text names the running program, so it needs the application object.
    if (QCoreApplication::instance())
        options.helpText = parser.helpText();

    // A parse failure, such as an unknown option, returns with only the version and help texts
    // filled.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.showHelp = parser.isSet(helpOption);
    options.showVersion = parser.isSet(versionOption);
    // Help and version return before any directory is chosen, so asking for them creates nothing.
    if (options.showHelp || options.showVersion)
        return options;
    if (!parser.positionalArguments().isEmpty()) {
        options.error =
            QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return options;
    }

    // --home takes precedence over RIVOD_HOME.
    const QString home =
        parser.isSet(homeOption) ? parser.value(homeOption) : environment.value(QStringLiteral("RIVOD_HOME"));
    options.appDir = chooseAppDir(home, executableDir, &options.error);

    const QDir exe(executableDir);
    // Pictures come from an Img folder beside the executable when it exists, else from the
    // installed data directory.
    options.imageDir = exe.exists(QStringLiteral("Img"))
                           ? absolute(exe.filePath(QStringLiteral("Img")))
                           : QDir::cleanPath(installedDataDir + QStringLiteral("/Img"));
    options.dataDir = exe.exists(kHelpPageName) ? absolute(executableDir) : QDir::cleanPath(installedDataDir);

    options.answersFile = absolute(environment.value(QStringLiteral("RIVOD_ANSWERS")));
    options.transcriptFile = absolute(environment.value(QStringLiteral("RIVOD_TRANSCRIPT")));

    QString speedWarning;
    // An unusable RIVOD_SPEED is reported through speedWarning and added to the warnings list.
    options.speed = parseTimerSpeed(environment.value(QStringLiteral("RIVOD_SPEED")), &speedWarning);
    if (!speedWarning.isEmpty())
        options.warnings << speedWarning;

    const QString quitAfter = environment.value(QStringLiteral("RIVOD_QUIT_AFTER"));
    if (!quitAfter.isEmpty()) {
        bool ok = false;
        // The C locale fixes the decimal point: " 1.5 " is read as 1.5 in any locale, while "1,5",
        // infinity, NaN and negative values are refused with a warning.
        const double seconds = QLocale::c().toDouble(quitAfter.trimmed(), &ok);
        if (ok && std::isfinite(seconds) && seconds >= 0)
            options.quitAfterSeconds = seconds;
        else
            options.warnings
                << QStringLiteral("RIVOD_QUIT_AFTER=%1 is not a number of seconds; ignored.").arg(quitAfter);
    }

    options.actionsFile = absolute(environment.value(QStringLiteral("RIVOD_ACTIONS")));
    options.randomFile = absolute(environment.value(QStringLiteral("RIVOD_RANDOM")));

    const QString now = environment.value(QStringLiteral("RIVOD_NOW"));
    if (!now.isEmpty()) {
        // An unparsable RIVOD_NOW leaves startTime invalid, which the warning describes as falling
        // back to the real clock.
        options.startTime = parseClockStart(now);
        if (!options.startTime.isValid())
            options.warnings << QStringLiteral("RIVOD_NOW=%1 is not a local time YYYY/MM/DD HH:NN:SS; the real "
                                               "clock is used.")
                                    .arg(now);
    }

    const QString desktop = environment.value(QStringLiteral("RIVOD_DESKTOP"));
    // Without RIVOD_DESKTOP, the user's standard desktop folder is used.
    options.desktopDir = desktop.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                           : absolute(desktop);
    return options;
}

QDateTime parseClockStart(const QString& text)
{
    // Month, day and the time fields take one or two digits and the year four; out-of-range values
    // such as month 13 match the pattern but fail the QDate or QTime check.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    QDateTime moment(date, time);
    // A moment skipped by a daylight-saving change does not exist on this clock.
    if (!moment.isValid() || moment.time() != time)
        return {};
    return moment;
}

QString installedDataDirFor(const QString& executableDir, const QString& configuredDataDir)
{
    // An executable in prefix/bin looks for prefix/share/rivod, which is used only when it holds
    // an Img folder; otherwise the build-time directory is used.
    const QString besideProgram = QDir::cleanPath(executableDir + QStringLiteral("/../share/rivod"));
    return QFileInfo(besideProgram + QStringLiteral("/Img")).isDir() ? besideProgram : QDir::cleanPath(configuredDataDir);
}

RuntimeOptions runtimeOptionsOfProcess()
{
    // parseRuntimeOptions receives all process state as arguments; here it gets the real
    // arguments, environment and executable folder.
    const QString executableDir = QCoreApplication::applicationDirPath();
    return parseRuntimeOptions(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment(), executableDir,
                               installedDataDirFor(executableDir, QStringLiteral(RIVOD_DATA_DIR)));
}

} // namespace rivod
