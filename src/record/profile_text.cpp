#include "record/profile_text.h"

#include "core/checked_int.h"
#include "record/ansi_text.h"
#include "record/ini_file.h"

#include <QFileInfo>

namespace rivod {

namespace mdlMain {
QString GetStringA(const IniFile& file, const QString& section, const QString& key, const QString& defaultValue)
{
    // Bytes CP932 has no character for read as U+FFFD, which a save stores as '?'. They read as
    // '?' at once, so a name is the same before and after its next save, and so is every file
    // named after it (the pet's word file).
    QString text = trimBlanks(TrimAtNull(file.readString(section, key, defaultValue)));
    text.replace(QChar(QChar::ReplacementCharacter), QLatin1Char('?'));
    return text;
}
} // namespace mdlMain

void commitOrRaise(IniFile& file)
{
    if (!file.commit())
        raiseError(file.writeErrorNumber());
}

void raiseIfUnreadable(const IniFile& file)
{
    QString why;
    qint32 number = 75;
    switch (file.readFailure()) {
    case IniFile::ReadFailure::None:
        return;
    case IniFile::ReadFailure::NoPermission:
        why = QStringLiteral("読み取りが許可されていません");
        number = 70;
        break;
    case IniFile::ReadFailure::NotAFile:
        why = QStringLiteral("ふつうのファイルではありません");
        break;
    case IniFile::ReadFailure::TooLarge:
    case IniFile::ReadFailure::TooManyLines:
        why = QStringLiteral("大きすぎて記録のファイルではありません");
        break;
    case IniFile::ReadFailure::ReadError:
        why = QStringLiteral("読み取り中にエラーが起きました");
        number = 57;
        break;
    }
    throw RuntimeError{number, QFileInfo(file.path()).fileName() + QStringLiteral(" を読み込めません（") + why +
                                   QStringLiteral("）。\rファイルはそのまま残してあります。")};
}

QString singleText(float value)
{
    // Seven significant digits, no trailing zeros, as a single is shown as text.
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    if (text.contains(QLatin1Char('e')))
        text = QString::number(static_cast<double>(value), 'f', 7);
    return text;
}

} // namespace rivod
