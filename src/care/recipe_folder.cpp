#include "care/recipe_folder.h"

#include "app/game.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace rivod {

namespace {
// Kept apart from the save files, which other copies of the game read.
QSettings settings(const Game& game)
{
    return QSettings(game.appFile(QStringLiteral("rivod.ini")), QSettings::IniFormat);
}
const QString kLastFolderKey = QStringLiteral("frmServe/LastFolder");
} // namespace

QString bundledRecipeFolder(const Game& game)
{
    return game.dataDir() + QStringLiteral("/recipes");
}

QString startingRecipeFolder(const Game& game)
{
    const QString last = settings(game).value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString bundled = bundledRecipeFolder(game);
    if (QFileInfo(bundled).isDir())
        return bundled;
    return QDir::homePath();
}

void rememberRecipeFolder(const Game& game, const QString& folder)
{
    if (folder.isEmpty())
        return;
    QSettings store = settings(game);
    store.setValue(kLastFolderKey, folder);
}

} // namespace rivod
