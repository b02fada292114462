#pragma once

#include "ui/actions_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

class QWidget;

namespace rivod {

class Transcript;

// Replays the owner's actions of scripted mode on the program's own event loop, one after
// another. Each action waits (up to kWaitLimitMs, real time) for its window to be shown and its
// control to be there, visible and enabled, writes its "action" line and then acts through the
// control's own event handlers. The next action is scheduled before one is performed, so actions
// go on inside the modal windows and loops that an action opens, as a person's would. Once the
// last action is done nothing of this runs any more.
class ScriptedActions : public QObject
{
public:
    static constexpr int kWaitLimitMs = 10000;
    // How often a waiting action looks again; only while one waits.
    static constexpr int kLookAgainMs = 50;

    ScriptedActions(ActionsFile actions, Transcript& transcript, QObject* parent = nullptr);

    // Starts with the first action once the event loop runs.
    void start();
    bool finished() const { return m_finished; }
    // Shortens the wait for a window or control (tests).
    void setWaitLimit(int ms) { m_waitLimitMs = ms; }

    // The shown window of that designed name, or nullptr.
    static QWidget* findWindow(const QString& name);
    // The control of that designed name in the window: a widget of the window itself (not of a
    // window it owns) or a menu entry; the window itself when the name is the window's.
    static QObject* findControl(QWidget* window, const QString& name);

private:
    enum class Readiness { Ready, Missing, Hidden, Disabled };

    void step();
    void scheduleNext(int ms = 0);
    Readiness readiness(const OwnerAction& action, QObject** control, QWidget** window) const;
    void report(const OwnerAction& action, const QString& result);
    // Checks what only the action itself can judge (an entry, a path); empty when it can be done.
    QString refusal(const OwnerAction& action, QObject* control) const;
    void perform(const OwnerAction& action, QObject* control, QWidget* window);

    ActionsFile m_actions;
    Transcript& m_transcript;
    QTimer m_timer;
    std::optional<OwnerAction> m_current;
    QElapsedTimer m_waitingSince;
    bool m_finished = false;
    int m_waitLimitMs = kWaitLimitMs;
};

} // namespace rivod
