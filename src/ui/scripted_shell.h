#pragma once

#include "ui/shell_port.h"

namespace rivod {

class Transcript;

// Result codes of a shell request, as the game reads them (above 32 is success).
constexpr int kShellOpened = 42;
constexpr int kShellFileNotFound = 2;
constexpr int kShellNoAssociation = 31;

// The absolute, cleaned path of a file the shell is asked to open; a relative path is taken
// from the working directory.
QString shellFullPath(const QString& path, const QString& workingDir);

// The shell of scripted mode: nothing is opened. Each request is written to the transcript and
// answers as the desktop would for a file that exists (42) or does not (2), so the game's own
// error message for a missing help page still shows in a scripted run.
class ScriptedShell : public ShellPort
{
public:
    ScriptedShell(Transcript& transcript, const QString& desktopDir);

    int open(const QString& path, const QString& workingDir) override;
    QString desktopFolder() const override { return m_desktopDir; }

private:
    Transcript& m_transcript;
    QString m_desktopDir;
};

} // namespace rivod
