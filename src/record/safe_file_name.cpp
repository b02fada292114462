#include "record/safe_file_name.h"

#include <QRegularExpression>

namespace rivod {

bool isSafeFileName(const QString& fileName)
{
    const QString& name = fileName;
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    // Windows drops a trailing dot or blank, so the file would get another name there.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return !device.match(name).hasMatch();
}

QString safeFileName(const QString& name, const QString& extension)
{
    const QString fileName = name + extension;
    return !name.isEmpty() && isSafeFileName(fileName) ? fileName : QString();
}

} // namespace rivod
