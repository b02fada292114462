#pragma once

#include <QString>

namespace rivod {

class ShellPort
{
public:
    virtual ~ShellPort() = default;
    // Opens a file with the desktop's default program. Returns a result code as the game
    // expects it: above 32 on success, 2 when the file does not exist, other codes of 32 or
    // less for other failures.
    virtual int open(const QString& path, const QString& workingDir) = 0;
    // The owner's desktop folder, where clone files are written.
    virtual QString desktopFolder() const = 0;
};

} // namespace rivod
