/*
 * Gives the game its time. now() is either the wall clock or a fixed start plus the real time
 * elapsed since construction, and it is never scaled. milliseconds() and wait() are scaled by the
 * process-wide timer speed, so both speed up together. The QElapsedTimer started in each
 * constructor is the common base for now() with a start and for milliseconds().
 */
#include "ui/system_clock.h"

#include "ui/timer_speed.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace rivod {

SystemClock::SystemClock()
{
    m_elapsed.start();
}

SystemClock::SystemClock(const QDateTime& start) : m_start(start)
{
    m_elapsed.start();
}

QDateTime SystemClock::now() const
{
    if (m_start.isValid())
        return m_start.addMSecs(m_elapsed.elapsed());
    return QDateTime::currentDateTime();
}

qint64 SystemClock::milliseconds() const
{
    // At speed 1000, 5 real milliseconds read as 5000.
    return m_elapsed.elapsed() * timerSpeed();
}

void SystemClock::wait(int ms, bool processEvents)
{
    // Without an application object there is no event loop to run, so events are skipped and a
    // wait becomes a plain sleep.
    const bool haveLoop = QCoreApplication::instance() != nullptr;
    if (ms <= 0) {
        if (processEvents && haveLoop)
            QCoreApplication::processEvents();
        return;
    }
    // At speed 1000, a 3000 ms wait lasts 3 ms, and it never drops below 1 ms.
    const int interval = scaledInterval(ms);
    if (!processEvents || !haveLoop) {
        QThread::msleep(static_cast<unsigned long>(interval));
        return;
    }
    // A nested loop that sleeps until the next event or the timer, rather than spinning.
    QEventLoop loop;
    QTimer::singleShot(interval, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace rivod
