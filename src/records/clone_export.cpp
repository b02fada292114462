/*
 * Exports a clone of the pet to the desktop folder: a copy of user.ini named after the owner, plus
 * a copy of the pet's word file. CopyCopy_Click asks first, checks both names through
 * safeFileName, finds or creates the desktop folder, copies the two files and then offers the note
 * file. copyFileOrRaise reads the whole source into memory and hands the bytes to replaceFile.
 * Every failure is raised as a RuntimeError built by raiseFor and caught by trap.
 */
#include "records/clone_export.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "lang/word_file.h"
#include "record/file_replace.h"
#include "record/profile_text.h"
#include "record/safe_file_name.h"
#include "record/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rivod {

namespace {

[[noreturn]] void raiseFor(qint32 number, const QString& path, const QString& why = QString())
{
    // The message reads as the error's description, then the native path in parentheses, with ":
    // why" added inside them when a reason is given.
    QString description = errorDescription(number) + QStringLiteral(" (") + QDir::toNativeSeparators(path);
    if (!why.isEmpty())
        description += QStringLiteral(": ") + why;
    throw RuntimeError { number, description + QLatin1Char(')') };
}

// The shell hands the desktop's path over as a C string.
QString cutAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    // Everything from the first NUL onward is dropped; a text with no NUL is returned unchanged.
    return nul < 0 ? text : text.left(nul);
}

} // namespace

QString cloneFileName(const QString& ownerName)
{
    return safeFileName(ownerName, QStringLiteral(".mpo"));
}

QString cloneWordFileName(const QString& petName)
{
    return safeFileName(petName, QStringLiteral(".dat"));
}

void copyFileOrRaise(const QString& source, const QString& target, bool missingIsEmpty)
{
    QByteArray bytes;
    const QFileInfo info(source);
    // With missingIsEmpty, a missing source leaves bytes empty, so the target becomes an empty
    // file.
    if (!info.exists()) {
        if (!missingIsEmpty)
            raiseFor(53, source);
    } else {
        QFile file(source);
        // A source that exists but is a folder or cannot be opened raises 75 with Qt's reason.
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            raiseFor(75, source, file.errorString());
        bytes = file.readAll();
        // A read error that comes after a successful open also raises 75.
        if (file.error() != QFileDevice::NoError)
            raiseFor(75, source, file.errorString());
    }
    // Checked before replaceFile, so a folder in the target's place raises before anything is
    // written.
    if (QFileInfo(target).isDir())
        raiseFor(75, target);
    const FileReplaceError error = replaceFile(target, bytes);
    // replaceFile reports success with number 0; any other number is raised with its reason.
    if (error.number != 0)
        raiseFor(error.number, target, error.reason);
}

namespace statusform {

bool CopyCopy_Click(Game& game)
{
    bool closeWindow = false;
    trap(game, "frmStatus/CopyCopy_Click ", [&] {
        const PetRecord& r = game.rec;
        // Any answer but OK returns with closeWindow still false, so the status window stays open.
        if (game.boxes().msgBox(r.PetName + QStringLiteral("の分身を作成しますか？"), vbOKCancel + vbQuestion)
            != vbOK)
            return;

        // The names come from the save file: one that would leave the desktop folder, or that
        // another system could not store, makes no clone.
        const QString cloneName = cloneFileName(r.Name);
        const QString wordName = cloneWordFileName(r.PetName);
        if (cloneName.isEmpty() || wordName.isEmpty()) {
            // When both names are refused, the message names the owner's.
            const QString refused = cloneName.isEmpty() ? r.Name : r.PetName;
            game.boxes().msgBox(QStringLiteral("「") + refused
                    + QStringLiteral("」という名前はファイルの名前に使えない文字を含むので、"
                                     "分身を作れません。"),
                vbExclamation);
            return;
        }
        const QString desktop = cutAtNul(game.shell().desktopFolder());
        if (desktop.isEmpty())
            raiseFor(76, QStringLiteral("Desktop"));
        // mkpath creates any missing folders in the path and succeeds when the folder already
        // exists.
        if (!QDir().mkpath(desktop))
            raiseFor(76, desktop);

        // The word file is copied first and may be missing. user.ini must exist; because it is
        // copied second, a failed word copy also leaves no clone file.
        copyFileOrRaise(game.appFile(wordName), QDir(desktop).filePath(wordName), true);
        copyFileOrRaise(userIniPath(game), QDir(desktop).filePath(cloneName), false);

        const int answer
            = game.boxes().msgBox(QStringLiteral("分身をディスクトップに作りました。\r\n友達に分身ファイルを"
                                                 "送る時についての注意事項を読みますか？"),
                vbYesNo);
        if (answer == vbYes) {
            const int result
                = game.shell().open(game.dataDir() + QStringLiteral("/注意事項.txt"), game.appDir());
            // A note that cannot be opened is only reported; the window still closes because
            // closeWindow is set below.
            if (result <= 32)
                game.boxes().msgBox(QStringLiteral("指定されたファイルを開けません。\r\nエラー番号：")
                    + QString::number(result));
        }
        closeWindow = true;
    });
    return closeWindow;
}

} // namespace statusform
} // namespace rivod
