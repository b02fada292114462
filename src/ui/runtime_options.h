#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace rivod {

// Everything the command line and the environment decide about one run.
struct RuntimeOptions
{
    QString appDir;                         // save files, word files, wills, error log
    QString imageDir;                       // the pictures (Img)
    QString dataDir;                        // the help page and the note file
    QString answersFile;                    // RIVOD_ANSWERS: scripted mode when not empty
    QString transcriptFile;                 // RIVOD_TRANSCRIPT
    int speed = 1;                          // RIVOD_SPEED
    std::optional<double> quitAfterSeconds; // RIVOD_QUIT_AFTER
    QString desktopDir;                     // RIVOD_DESKTOP, or the owner's desktop folder
    QString actionsFile;                    // RIVOD_ACTIONS: the owner's actions to replay
    QString randomFile;                     // RIVOD_RANDOM: chosen results of the random draws
    QDateTime startTime;                    // RIVOD_NOW: the clock's reading at start; invalid: real

    bool showHelp = false;
    bool showVersion = false;
    QString helpText;
    QString versionText;
    // Set when the run cannot go on (unknown option, a home folder that cannot be created).
    QString error;
    // One line each, for stderr; the run goes on.
    QStringList warnings;

    bool scripted() const { return !answersFile.isEmpty(); }
    // Nobody is at the desktop: answers or actions come from files. Power requests and the
    // shell's "open" are then only written to the transcript.
    bool unattended() const { return scripted() || !actionsFile.isEmpty(); }
};

// arguments: the full command line (program name first). executableDir: the folder of the
// running executable. installedDataDir: the folder the package installs pictures and pages to.
RuntimeOptions parseRuntimeOptions(const QStringList& arguments, const QProcessEnvironment& environment,
                                   const QString& executableDir, const QString& installedDataDir);

// A moment written "YYYY/MM/DD HH:NN:SS" in local time (leading zeros may be left out), or an
// invalid QDateTime.
QDateTime parseClockStart(const QString& text);

// The same for the running process (QCoreApplication must exist).
RuntimeOptions runtimeOptionsOfProcess();

// Where an installed program finds its pictures, help page and note file: share/rivod beside its
// own bin folder when that holds the pictures, so an install moved to another prefix still finds
// them; else the folder the build was configured to install into.
QString installedDataDirFor(const QString& executableDir, const QString& configuredDataDir);

} // namespace rivod
