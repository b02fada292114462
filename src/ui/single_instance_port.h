#pragma once

#include <QString>

namespace rivod {

// Tells whether another copy of the game already runs on the same application directory.
class SingleInstancePort
{
public:
    virtual ~SingleInstancePort() = default;
    // True when this process is now the only copy for appDir (and holds it until it ends).
    virtual bool acquire(const QString& appDir) = 0;
};

} // namespace rivod
