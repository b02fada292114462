/*
 * Closes the application on a timer, the way a person would: after a start delay, one open window
 * is closed each second, the main window last, until none is left and the event loop is told to
 * quit. A deadline timer started with the closing flushes the transcript and ends the process if
 * it is still alive.
 */
#include "ui/quit_after.h"

#include "ui/transcript.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rivod {

namespace {

const QString kMainWindowName = QStringLiteral("frmMipoMain");

bool isOpenWindow(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->isVisible())
        return false;
    // Tool tips and the like come and go on their own.
    const Qt::WindowType type = widget->windowType();
    return type != Qt::ToolTip && type != Qt::Desktop;
}

} // namespace

QuitAfter::QuitAfter(double seconds, Transcript& transcript, QObject* parent)
    : QObject(parent), m_transcript(transcript)
{
    m_startTimer.setSingleShot(true);
    m_startTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_startTimer, &QTimer::timeout, this, &QuitAfter::beginClosing);
    m_stepTimer.setInterval(kStepMs);
    connect(&m_stepTimer, &QTimer::timeout, this, &QuitAfter::closeNext);
    m_deadlineTimer.setSingleShot(true);
    m_deadlineTimer.setInterval(kDeadlineMs);
    connect(&m_deadlineTimer, &QTimer::timeout, this, &QuitAfter::deadlinePassed);

    // Negative delays count as zero, and seconds round to milliseconds: 2.5 becomes 2500.
    m_startTimer.start(static_cast<int>(std::llround(std::max(0.0, seconds) * 1000.0)));
}

QWidget* QuitAfter::nextWindowToClose()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* mainWindow = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!isOpenWindow(window))
            continue;
        if (window->objectName() == kMainWindowName)
            mainWindow = window;
        else
            return window;
    }
    return mainWindow;
}

void QuitAfter::beginClosing()
{
    m_deadlineTimer.start();
    m_stepTimer.start();
    // The first window closes at once; the step timer repeats the call every second after that.
    closeNext();
}

void QuitAfter::closeNext()
{
    if (QWidget* window = nextWindowToClose()) {
        // A refused close leaves the window open, so a later step tries it again.
        window->close();
        return;
    }
    // Asked again each second: a quit that came while no event loop ran yet is lost.
    m_finished = true;
    QCoreApplication::quit();
}

void QuitAfter::deadlinePassed()
{
    if (m_onDeadline) {
        m_onDeadline();
        return;
    }
    // _Exit runs no destructors or exit handlers, so the transcript and all C streams are flushed
    // by hand first.
    m_transcript.flush();
    std::fprintf(stderr, "rivod: still running %d seconds after RIVOD_QUIT_AFTER began closing; exiting.\n",
                 kDeadlineMs / 1000);
    std::fflush(nullptr);
    std::_Exit(kHungExitStatus);
}

} // namespace rivod
