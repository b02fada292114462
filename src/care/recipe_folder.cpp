#include "care/recipe_folder.h"

#include "core/game.h"

#include <QDir>
#include <QFile>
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

// Copies the bundled recipe files into own, which is made for them. False when it cannot be.
bool copyBundledRecipes(const QString& bundled, const QString& own)
{
    if (!QDir().mkpath(own))
        return false;
    const QDir from(bundled);
    for (const QString& name : from.entryList({QStringLiteral("*.rcp")}, QDir::Files)) {
        const QString copy = own + QLatin1Char('/') + name;
        if (!QFile::copy(from.filePath(name), copy))
            return false;
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
    }
    return true;
}

} // namespace

QString bundledRecipeFolder(const Game& game)
{
    return QDir::cleanPath(game.dataDir() + QStringLiteral("/recipes"));
}

QString ownRecipeFolder(const Game& game)
{
    const QString own = QDir::cleanPath(game.appFile(QStringLiteral("recipes")));
    const QString bundled = bundledRecipeFolder(game);
    // A portable copy keeps its recipe files beside the program, where they can be written.
    if (QFileInfo(own).isDir())
        return own;
    if (!QFileInfo(bundled).isDir())
        return QDir::homePath();
    return copyBundledRecipes(bundled, own) ? own : bundled;
}

QString startingRecipeFolder(const Game& game)
{
    const QString last = settings(game).value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return ownRecipeFolder(game);
}

void rememberRecipeFolder(const Game& game, const QString& folder)
{
    if (folder.isEmpty())
        return;
    QSettings store = settings(game);
    store.setValue(kLastFolderKey, folder);
}

} // namespace rivod
