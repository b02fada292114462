#pragma once

#include "ui/single_instance_port.h"

#include <QLockFile>

#include <memory>

namespace rivod {

// One running copy per application directory: a lock file kept until the process ends. The lock
// lives in the application directory itself, so every copy that works on that directory sees it,
// whatever session, sandbox or environment it was started from. Copies with different
// application directories do not see each other. A lock left by a copy that died is taken over.
class SingleInstance : public SingleInstancePort
{
public:
    // lockDir: empty for the lock in the application directory (".rivod.lock"); otherwise a
    // folder shared by all copies that holds one lock per directory, named after a hash of the
    // directory's canonical path.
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
