#pragma once

#include "ui/shell_port.h"

namespace rivod {

class Transcript;

// Opens files with the desktop's default program (through the desktop's URL handler).
class DesktopShell : public ShellPort
{
public:
    DesktopShell(Transcript& transcript, const QString& desktopDir);

    // 2 when the file does not exist, 31 when no program took it, 42 when it was handed over.
    int open(const QString& path, const QString& workingDir) override;
    QString desktopFolder() const override { return m_desktopDir; }

private:
    Transcript& m_transcript;
    QString m_desktopDir;
};

} // namespace rivod
