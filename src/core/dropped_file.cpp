/*
 * Decides whether a drop onto a file list brings exactly one acceptable file, and tells the owner
 * why when it does not.
 */
#include "core/dropped_file.h"

#include "core/game.h"
#include "core/owner_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace rivod {

std::optional<DroppedFile> takeDroppedFile(Game& game, const DroppedData& drop, const QString& pattern)
{
    // Several files are refused first, before it matters whether any of them is a folder.
    if (drop.hasFileList && drop.paths.size() > 1) {
        askOwner(game, QStringLiteral("そんないっぺんにいっぱいファイル持ってこないでよ！！"), vbInformation);
        return std::nullopt;
    }
    if (!drop.hasFileList || drop.paths.isEmpty()) {
        askOwner(game, QStringLiteral("うん？ フォルダじゃなくってファイルもってきてちょ。"), vbInformation);
        return std::nullopt;
    }
    const QFileInfo dropped(drop.paths.first());
    if (dropped.isDir())
        return std::nullopt;
    // Compared case-sensitively with the pattern's last three characters: "*.rcp" wants "rcp", so
    // "a.b.rcp" is taken, while "a.RCP" or a name without a dot is refused.
    const QString extension = dropped.fileName().contains(QLatin1Char('.')) ? dropped.suffix() : QString();
    const QString wanted = pattern.right(3);
    if (extension != wanted) {
        askOwner(game,
            QStringLiteral("ドロップされたファイルの拡張子は『") + extension
                + QStringLiteral("』で、指定されている『") + wanted + QStringLiteral("』とは異なります。"));
        return std::nullopt;
    }
    return DroppedFile { QDir::cleanPath(dropped.absolutePath()), dropped.fileName(), extension };
}

} // namespace rivod
