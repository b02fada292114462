#pragma once

#include <QString>
#include <QStringList>

namespace rivod {

// The files of scripted mode (answers, actions, chosen draws) are small texts written by a test or
// a person. Anything larger than this is refused whole, so that a wrong path (/dev/zero, a disk
// image) cannot exhaust memory.
inline constexpr qint64 kScriptFileMaxBytes = 16 * 1024 * 1024;

// The lines of a scripted-mode file: UTF-8 (invalid bytes become U+FFFD), an initial byte order
// mark dropped, CR LF or LF line ends, no empty line for a final line end. On failure (unreadable,
// too large) returns no lines and sets *error to a sentence naming the file.
QStringList readScriptFileLines(const QString& path, QString* error);

// The same split for text already in memory.
QStringList scriptTextLines(QString text);

} // namespace rivod
