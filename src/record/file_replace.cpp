#include "record/file_replace.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace rivod {

namespace {

bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

FileReplaceError failure(bool diskFull, const QString& reason)
{
    return {diskFull ? 61 : 70, reason};
}

// A save killed between writing its temporary file and renaming it leaves "<name>.XXXXXX"
// beside the file; the next save of the same file clears them away.
void removeLeftoverTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QRegularExpression leftover(QLatin1Char('^') + QRegularExpression::escape(info.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QFileInfo candidate(folder.filePath(name));
        if (leftover.match(name).hasMatch() && !candidate.isSymLink())
            folder.remove(name);
    }
}

} // namespace

bool writeStaysInFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return true;
    // A dangling link would create its target wherever it points.
    const QString target = info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return !target.isEmpty() && !folder.isEmpty() && target.startsWith(folder + QLatin1Char('/'));
}

FileReplaceError replaceFile(const QString& path, const QByteArray& bytes)
{
    if (!writeStaysInFolder(path))
        return {75, QStringLiteral("%1 is a link to a file outside its folder").arg(path)};

    QSaveFile file(path);
    // Without a buffer each write reports its own failure; a buffered one would only fail in a
    // flush whose error the rename does not look at.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.error() == QFileDevice::ResourceError, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const FileReplaceError error = failure(file.error() == QFileDevice::ResourceError, file.errorString());
            file.cancelWriting();
            return error;
        }
        written += n;
    }
    // Space is sometimes only claimed when the data reaches the disk; a failed sync is a failed save.
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        const FileReplaceError result = failure(isDiskFull(error), QString::fromLocal8Bit(strerror(error)));
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return failure(file.error() == QFileDevice::ResourceError, file.errorString());
    removeLeftoverTemporaries(path);
    return {};
}

} // namespace rivod
