#pragma once

#include "ui/single_instance_port.h"

#include <QStringList>

namespace rivod {

// Answers a chosen verdict: alone (the default) or another copy running.
class FakeSingleInstance : public SingleInstancePort
{
public:
    bool acquire(const QString& appDir) override
    {
        m_asked << appDir;
        return m_alone;
    }

    void setAnotherCopyRunning(bool running) { m_alone = !running; }
    const QStringList& asked() const { return m_asked; }

private:
    bool m_alone = true;
    QStringList m_asked;
};

} // namespace rivod
