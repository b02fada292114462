#pragma once

#include <QByteArray>
#include <QString>

namespace rivod {

// Why a file could not be replaced, as the game's error trap reports it.
struct FileReplaceError
{
    qint32 number = 0; // 0: written; 61 the disk is full; 70 not written; 75 the path is refused
    QString reason;    // what went wrong, for the log and the owner
};

// Replaces the file at path with bytes in one step. The bytes go to a temporary file that is
// written without a buffer (so every failed write is seen at once), synced and then renamed over
// the old file; a write that fails in any way leaves the old file byte for byte. Temporary
// files that an earlier, killed save left beside the file are removed after a successful write.
FileReplaceError replaceFile(const QString& path, const QByteArray& bytes);

// True when writing to path can only change a file in the folder that holds path: path is not
// a symbolic link, or its final target exists and lies in that folder (or below it).
bool writeStaysInFolder(const QString& path);

} // namespace rivod
