/*
 * Builds the game context from an application directory, from which it derives its image folder
 * (Img) and, until it is changed, its data folder.
 */
#include "core/game.h"

#include <QDir>

namespace rivod {

Game::Game(const QString& appDir, const Ports& ports)
    : m_appDir(QDir::cleanPath(appDir)), m_imageDir(m_appDir + QStringLiteral("/Img")), m_dataDir(m_appDir), m_ports(ports)
{
}

QString Game::appFile(const QString& name) const
{
    return m_appDir + QLatin1Char('/') + name;
}

QString Game::nowText() const
{
    return m_ports.clock->now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace rivod
