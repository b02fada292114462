#include "record/safe_file_name.h"

namespace rivod {

namespace {

// CON, PRN, AUX, NUL, COM1..COM9 and LPT1..LPT9, in any case, alone or before an extension:
// Windows opens the device instead of a file of that name.
bool isDeviceName(const QString& fileName)
{
    const QStringView base = QStringView(fileName).left(fileName.indexOf(QLatin1Char('.')));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (base.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    }
    if (base.size() != 4 || base[3] < u'1' || base[3] > u'9')
        return false;
    const QStringView port = base.first(3);
    return port.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 ||
           port.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
}

} // namespace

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
    return !isDeviceName(name);
}

QString safeFileName(const QString& name, const QString& extension)
{
    const QString fileName = name + extension;
    return !name.isEmpty() && isSafeFileName(fileName) ? fileName : QString();
}

} // namespace rivod
