#pragma once

#include "ui/shell_port.h"

#include <QList>

namespace rivod {

// Remembers what the game asked to open and answers a chosen result code.
class FakeShell : public ShellPort
{
public:
    struct Open
    {
        QString path;
        QString workingDir;
    };

    int open(const QString& path, const QString& workingDir) override
    {
        m_opens.append({path, workingDir});
        return m_result;
    }
    QString desktopFolder() const override { return m_desktop; }

    void setResult(int code) { m_result = code; }
    void setDesktopFolder(const QString& dir) { m_desktop = dir; }
    const QList<Open>& opens() const { return m_opens; }

private:
    int m_result = 42;
    QString m_desktop;
    QList<Open> m_opens;
};

} // namespace rivod
