/*
 * Answers shell "open" requests without opening anything. The path is resolved against the working
 * folder, or against the process's current folder when none is given, and then cleaned. It counts
 * as opened only when it names an existing regular file; a folder counts as not found.
 */
#include "ui/scripted_shell.h"

#include "ui/transcript.h"

#include <QDir>
#include <QFileInfo>

namespace rivod {

QString shellFullPath(const QString& path, const QString& workingDir)
{
    const QDir base(workingDir.isEmpty() ? QDir::currentPath() : workingDir);
    return QDir::cleanPath(base.absoluteFilePath(path));
}

ScriptedShell::ScriptedShell(Transcript& transcript, const QString& desktopDir)
    : m_transcript(transcript), m_desktopDir(desktopDir)
{}

int ScriptedShell::open(const QString& path, const QString& workingDir)
{
    const QString fullPath = shellFullPath(path, workingDir);
    const int result = QFileInfo(fullPath).isFile() ? kShellOpened : kShellFileNotFound;
    m_transcript.shell(QStringLiteral("open"), fullPath, result);
    return result;
}

} // namespace rivod
