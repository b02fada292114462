#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace rivod {

namespace {

QString canonicalDir(const QString& dir)
{
    const QFileInfo info(dir);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const QString& lockDir) : m_lockDir(lockDir) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath(const QString& lockDir, const QString& appDir)
{
    if (lockDir.isEmpty())
        return QDir(canonicalDir(appDir)).filePath(QStringLiteral(".rivod.lock"));
    const QByteArray hash =
        QCryptographicHash::hash(canonicalDir(appDir).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(lockDir).filePath(QStringLiteral("rivod-%1.lock").arg(QString::fromLatin1(hash)));
}

bool SingleInstance::acquire(const QString& appDir)
{
    const QString path = lockFilePath(m_lockDir, appDir);
    if (m_lock && path == m_heldPath)
        return true;

    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes a lock stale: a copy that has run for days still holds it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_heldPath = path;
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return false;
    // The lock could not be written at all (no such folder, no permission): refusing to start
    // would lock the owner out for a fault that is not another copy, so start unguarded.
    std::fprintf(stderr, "rivod: cannot create the lock file %s; the single-instance check is off.\n",
                 qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace rivod
