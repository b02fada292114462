#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace rivod {

class Transcript;

// Scripted mode's timed end: after the given delay it closes the program as the owner would,
// one window a second — first a modal window, then any other window, the main window
// (objectName "frmMipoMain") last, through its close box so that it saves the pet — and quits
// once nothing is left open. A program still running 30 seconds after the closing began has
// hung: it ends with status 4. The timers run on the main thread and so fire inside modal
// dialogs' event loops too.
class QuitAfter : public QObject
{
public:
    static constexpr int kStepMs = 1000;
    static constexpr int kDeadlineMs = 30000;
    static constexpr int kHungExitStatus = 4;

    QuitAfter(double seconds, Transcript& transcript, QObject* parent = nullptr);

    // The window the next step closes, or nullptr when none is left.
    static QWidget* nextWindowToClose();

    // Replaces the hard exit at the deadline (tests).
    void setOnDeadline(std::function<void()> onDeadline) { m_onDeadline = std::move(onDeadline); }
    bool closingStarted() const { return m_stepTimer.isActive(); }
    // True once no window was left to close.
    bool finished() const { return m_finished; }

private:
    void beginClosing();
    void closeNext();
    void deadlinePassed();

    Transcript& m_transcript;
    QTimer m_startTimer;
    QTimer m_stepTimer;
    QTimer m_deadlineTimer;
    bool m_finished = false;
    std::function<void()> m_onDeadline;
};

} // namespace rivod
