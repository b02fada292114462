#pragma once

#include "ui/power_port.h"

#include <QList>

namespace rivod {

// Remembers the power requests and answers a chosen result. It never touches the system.
class FakePower : public PowerPort
{
public:
    int exitWindows(int flags) override
    {
        m_requests.append(flags);
        return m_result;
    }

    void setResult(int result) { m_result = result; }
    const QList<int>& requests() const { return m_requests; }

private:
    int m_result = 0;
    QList<int> m_requests;
};

} // namespace rivod
