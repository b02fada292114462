#pragma once

#include "ui/clock_port.h"

#include <QList>

namespace rivod {

// A clock that moves only when told to, or by the time the code under test waits.
class FakeClock : public ClockPort
{
public:
    explicit FakeClock(const QDateTime& now = QDateTime(QDate(2003, 5, 12), QTime(14, 3, 9)));

    QDateTime now() const override { return m_now; }
    qint64 milliseconds() const override { return m_milliseconds; }
    // Advances both the time and the counter; remembers the wait.
    void wait(int ms, bool processEvents) override;

    void setNow(const QDateTime& now) { m_now = now; }
    void advance(qint64 ms);
    const QList<int>& waits() const { return m_waits; }

private:
    QDateTime m_now;
    qint64 m_milliseconds = 0;
    QList<int> m_waits;
};

} // namespace rivod
