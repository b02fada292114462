#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rivod {

class Game;

// What a drop onto a file list carried: the local files (and folders) it named, or no file list
// at all.
struct DroppedData
{
    bool hasFileList = false;
    QStringList paths;
};

// The one file a drop brought, and where it lies.
struct DroppedFile
{
    QString folder; // absolute and cleaned
    QString fileName;
    QString extension; // what follows the name's last dot; empty when it has none
};

// The file a drop brings to a list of pattern's files ("*.rcp"), taken as every file list of the
// game takes one: several files, or no file list, are refused with a word to the owner; a folder
// is passed over in silence; a file whose extension is not the pattern's last three characters is
// refused with both named. Empty whenever the drop is not taken.
std::optional<DroppedFile> takeDroppedFile(Game& game, const DroppedData& drop, const QString& pattern);

} // namespace rivod
