#pragma once

#include "ui/single_instance_port.h"

#include <QLockFile>

#include <memory>

namespace rivod {

// One running copy per application directory: a lock file named after a hash of the
// directory's canonical path, kept until the process ends. Copies with different application
// directories do not see each other. A lock left by a copy that died is taken over.
class SingleInstance : public SingleInstancePort
{
public:
    // lockDir: where lock files live; empty for the user's runtime folder (or the temp folder).
    explicit SingleInstance(const QString& lockDir = QString());
    ~SingleInstance() override;

    bool acquire(const QString& appDir) override;

    QString lockDir() const { return m_lockDir; }
    // The lock file that guards appDir inside lockDir.
    static QString lockFilePath(const QString& lockDir, const QString& appDir);

private:
    QString m_lockDir;
    QString m_heldPath;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace rivod
