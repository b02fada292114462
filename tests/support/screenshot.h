#pragma once

#include <QString>
#include <QWidget>

namespace rivod {

// Saves a picture of a window when RIVOD_SCREENSHOTS names a folder, for people to look at.
inline void shoot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("RIVOD_SCREENSHOTS");
    if (!dir.isEmpty())
        window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace rivod
