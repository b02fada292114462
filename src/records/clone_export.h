#pragma once

#include <QByteArray>
#include <QString>

namespace rivod {

class Game;

// The clone's two files: the owner's name with ".mpo" (a copy of user.ini) and the pet's name
// with ".dat" (a copy of its word file). Empty when a name cannot name a file.
QString cloneFileName(const QString& ownerName);
QString cloneWordFileName(const QString& petName);

// Copies a file's bytes to target in one replace (a full or read-only folder leaves what was
// there). A missing source copies as an empty file when missingIsEmpty, else raises error 53.
// Failures raise the run-time error that names the file.
void copyFileOrRaise(const QString& source, const QString& target, bool missingIsEmpty);

namespace statusform {
// Clone export ("分身作成"): asks, writes the clone and its word file to the desktop folder
// (creating it when missing), tells the owner and offers the note file. True when the status
// window closes afterwards.
bool CopyCopy_Click(Game& game);
} // namespace statusform

} // namespace rivod
