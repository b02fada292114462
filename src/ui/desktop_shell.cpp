#include "ui/desktop_shell.h"

#include "ui/scripted_shell.h"
#include "ui/transcript.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace rivod {

DesktopShell::DesktopShell(Transcript& transcript, const QString& desktopDir)
    : m_transcript(transcript), m_desktopDir(desktopDir)
{}

// Anything that is not an existing regular file, including a folder, gives file-not-found without
// calling the desktop. If openUrl fails, the result is no-association. Every call is written to
// the transcript with the full path and its result.
int DesktopShell::open(const QString& path, const QString& workingDir)
{
    const QString fullPath = shellFullPath(path, workingDir);
    int result = kShellFileNotFound;
    if (QFileInfo(fullPath).isFile())
        result =
            QDesktopServices::openUrl(QUrl::fromLocalFile(fullPath)) ? kShellOpened : kShellNoAssociation;
    m_transcript.shell(QStringLiteral("open"), fullPath, result);
    return result;
}

} // namespace rivod
