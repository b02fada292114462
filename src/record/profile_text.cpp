#include "record/profile_text.h"

#include "app/checked_int.h"
#include "record/ansi_text.h"
#include "record/ini_file.h"

namespace rivod {

namespace mdlMain {
QString GetStringA(const IniFile& file, const QString& section, const QString& key, const QString& defaultValue)
{
    return trimBlanks(TrimAtNull(file.readString(section, key, defaultValue)));
}
} // namespace mdlMain

void commitOrRaise(IniFile& file)
{
    if (!file.commit())
        raiseError(70);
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
