/*
 * Replays the owner's actions one at a time from a single-shot timer. Each step takes the next
 * action, lets readiness find its window and control and check that they are shown, enabled and
 * not blocked by a modal window, and looks again every kLookAgainMs until the wait limit. refusal
 * then checks the action's own argument against the control. The result is written to the
 * transcript, the next step is scheduled, and only then is the action performed through the
 * ownerinput helpers, a menu entry's trigger, a combo box's signals or a ScriptedOpenTarget.
 * m_current holds an action that is still waiting, and m_waitingSince times its whole wait.
 */
#include "ui/scripted_actions.h"

#include "ui/owner_input.h"
#include "ui/control_reader.h"
#include "ui/scripted_open_target.h"
#include "ui/transcript.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace rivod {

namespace {

// The window a control belongs to: menus are windows of their own, but their entries belong to
// the window that owns the menu.
QWidget* owningWindow(const QObject* object)
{
    // Walks up the parent chain and skips objects that are not widgets, until it reaches a window
    // that is not a menu. A menu entry under a QMenu therefore resolves to the window that holds
    // that menu.
    for (QObject* o = const_cast<QObject*>(object); o; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(o);
        if (widget->isWindow() && !qobject_cast<QMenu*>(widget))
            return widget;
    }
    // Null when no ancestor is a window other than a menu, such as a parentless action;
    // findControl then never matches it.
    return nullptr;
}

bool isAncestorOrSelf(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

// A window that a modal window keeps the owner from using.
bool blockedByModal(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // No modal window, or the window is the modal one or lies inside it: nothing blocks it.
    if (!modal || isAncestorOrSelf(modal, window))
        return false;
    // A window-modal dialog blocks only the windows that contain its parent. An application-modal
    // one blocks every other window.
    if (modal->windowModality() == Qt::WindowModal)
        return modal->parentWidget() && isAncestorOrSelf(window, modal->parentWidget());
    return true;
}

// A path of the actions file: relative paths are taken from the working folder.
QString absolutePath(const QString& path)
{
    // Both refusal and perform pass the action's path through this, so the path that is checked is
    // the path that is used.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The entry a pick names: a 0-based index or "=TEXT"; -1 when there is none.
int entryIndex(const QString& item, const QStringList& entries)
{
    // Rows are tried in order; each is compared first by its whole trimmed text, then cell by
    // cell. For example, "=Bob" finds the row "Ann\tBob".
    if (item.startsWith(QLatin1Char('='))) {
        const QString wanted = item.mid(1).trimmed();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).trimmed() == wanted)
                return i;
            // A grid row is also found by any one of its cells.
            const QStringList cells = entries.at(i).split(QLatin1Char('\t'));
            // A row without tabs has one cell equal to the whole entry, which was already compared
            // above.
            for (const QString& cell : cells)
                if (cells.size() > 1 && cell.trimmed() == wanted)
                    return i;
        }
        return -1;
    }
    // Otherwise the item is a 0-based number. "2" picks the third entry; text that is not a
    // number, or 5 with three entries, gives -1.
    bool ok = false;
    const int index = item.trimmed().toInt(&ok);
    return ok && index >= 0 && index < entries.size() ? index : -1;
}

// The entry of a view at a row, in the column the view shows.
QModelIndex rowIndex(QAbstractItemView* view, int row)
{
    // A QListView may show a column other than 0; other views use column 0 under the view's root.
    // Without a model the index is invalid.
    QAbstractItemModel* model = view->model();
    const auto* list = qobject_cast<QListView*>(view);
    return model ? model->index(row, list ? list->modelColumn() : 0, view->rootIndex()) : QModelIndex();
}

QStringList dropPaths(const OwnerAction& action)
{
    // Empty fields are skipped, so a drop with only empty fields carries no paths.
    QStringList paths;
    for (const QString& field : action.further)
        if (!field.isEmpty())
            paths << absolutePath(field);
    return paths;
}

} // namespace

ScriptedActions::ScriptedActions(ActionsFile actions, Transcript& transcript, QObject* parent)
    : QObject(parent), m_actions(std::move(actions)), m_transcript(transcript)
{
    // Single-shot: each step decides when the next one runs, so at most one step is pending.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ScriptedActions::step);
}

void ScriptedActions::start()
{
    // A zero-ms timer fires only once the event loop runs.
    scheduleNext();
}

void ScriptedActions::scheduleNext(int ms)
{
    m_timer.start(ms);
}

QWidget* ScriptedActions::findWindow(const QString& name)
{
    // An action with no window name is reported as missing once the wait limit has passed.
    if (name.isEmpty())
        return nullptr;
    // The window in front is the one the owner sees: the modal one, then the active one.
    for (QWidget* front : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (front && front->isVisible() && front->objectName() == name)
            return front;
    // Otherwise any visible top-level window of that name that is not a menu. With duplicates, the
    // first in topLevelWidgets order wins.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible() && window->objectName() == name && !qobject_cast<QMenu*>(window))
            return window;
    return nullptr;
}

QObject* ScriptedActions::findControl(QWidget* window, const QString& name)
{
    if (window->objectName() == name)
        return window;
    // findChildren searches every level, including dialogs parented to this window, so only
    // widgets whose window() is this one count.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>(name);
    for (QWidget* widget : widgets)
        if (widget->window() == window)
            return widget;
    // Menu entries sit under menus that are windows of their own, so they are matched through
    // owningWindow.
    const QList<QAction*> actions = window->findChildren<QAction*>(name);
    for (QAction* action : actions)
        if (owningWindow(action) == window)
            return action;
    return nullptr;
}

ScriptedActions::Readiness ScriptedActions::readiness(const OwnerAction& action, QObject** control,
                                                      QWidget** window) const
{
    *window = findWindow(action.window);
    if (!*window)
        return Readiness::Missing;
    // Close needs only the window. It counts as disabled while a modal window blocks it.
    if (action.verb == OwnerAction::Verb::Close) {
        *control = *window;
        return blockedByModal(*window) ? Readiness::Disabled : Readiness::Ready;
    }
    *control = findControl(*window, action.control);
    if (!*control)
        return Readiness::Missing;
    // Read only looks at the control, so a hidden or disabled control can still be read.
    if (action.verb == OwnerAction::Verb::Read)
        return Readiness::Ready;
    if (auto* menuEntry = qobject_cast<QAction*>(*control)) {
        if (!menuEntry->isVisible())
            return Readiness::Hidden;
        return menuEntry->isEnabled() && !blockedByModal(*window) ? Readiness::Ready : Readiness::Disabled;
    }
    // findControl yields only the window, a widget or a QAction, so anything that is not a QAction
    // is a widget.
    auto* widget = static_cast<QWidget*>(*control);
    if (!widget->isVisible())
        return Readiness::Hidden;
    return widget->isEnabled() && !blockedByModal(*window) ? Readiness::Ready : Readiness::Disabled;
}

void ScriptedActions::report(const OwnerAction& action, const QString& result)
{
    m_transcript.action(action.verbText, action.window, action.control, action.furtherText(), result);
}

void ScriptedActions::step()
{
    // A new action is taken only when none is waiting. Its wait clock starts here, so retries keep
    // the first start time.
    if (!m_current) {
        m_current = m_actions.next();
        if (!m_current) {
            // The timer is not restarted, so nothing of this runs again.
            m_finished = true;
            return;
        }
        m_waitingSince.start();
    }
    const OwnerAction action = *m_current;

    // Malformed lines are reported and skipped at once, without looking for their window.
    if (!action.wellFormed) {
        m_current.reset();
        report(action, QStringLiteral("badarg"));
        scheduleNext();
        return;
    }
    // Wait needs no control. For example, 1.5 seconds schedules the next step after
    // llround(1500.0) = 1500 ms.
    if (action.verb == OwnerAction::Verb::Wait) {
        m_current.reset();
        report(action, QStringLiteral("ok"));
        scheduleNext(static_cast<int>(std::llround(action.seconds * 1000.0)));
        return;
    }

    QObject* control = nullptr;
    QWidget* window = nullptr;
    const Readiness ready = readiness(action, &control, &window);
    if (ready != Readiness::Ready) {
        // Not ready yet: look again in kLookAgainMs until m_waitLimitMs has passed since the
        // action was taken, then report the reason and move on.
        if (m_waitingSince.elapsed() < m_waitLimitMs) {
            scheduleNext(kLookAgainMs);
            return;
        }
        m_current.reset();
        report(action, ready == Readiness::Missing  ? QStringLiteral("missing")
                       : ready == Readiness::Hidden ? QStringLiteral("hidden")
                                                    : QStringLiteral("disabled"));
        scheduleNext();
        return;
    }

    // Cleared before perform: a modal loop opened by perform runs further steps, and those must
    // take the next action rather than repeat this one.
    m_current.reset();
    const QString refused = refusal(action, control);
    report(action, refused.isEmpty() ? QStringLiteral("ok") : refused);
    // The next action is due even while this one runs a window or a loop of its own.
    scheduleNext();
    // A refused action is reported with "badarg" and not performed.
    if (refused.isEmpty())
        perform(action, control, window);
}

QString ScriptedActions::refusal(const OwnerAction& action, QObject* control) const
{
    const QString badarg = QStringLiteral("badarg");
    auto* widget = qobject_cast<QWidget*>(control);
    auto* view = qobject_cast<QAbstractItemView*>(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    switch (action.verb) {
    case OwnerAction::Verb::Click:
        // A list is clicked on its entry already chosen.
        if (view && !view->currentIndex().isValid())
            return badarg;
        // A combo box is likewise clicked on its current entry, so one must be chosen.
        if (combo && combo->currentIndex() < 0)
            return badarg;
        return {};
    case OwnerAction::Verb::DblClick:
        // Double click needs a widget, so a menu entry is refused.
        if (!widget || (view && !view->currentIndex().isValid()))
            return badarg;
        return {};
    case OwnerAction::Verb::Type: {
        if (!widget)
            return badarg;
        // A combo box takes typing only when it is editable. Other widgets must be line, text or
        // plain-text editors or spin boxes, checked by class name.
        const bool typable = qobject_cast<QComboBox*>(widget) ? combo->isEditable()
                                                              : widget->inherits("QLineEdit") ||
                                                                    widget->inherits("QTextEdit") ||
                                                                    widget->inherits("QPlainTextEdit") ||
                                                                    widget->inherits("QAbstractSpinBox");
        return typable ? QString() : badarg;
    }
    case OwnerAction::Verb::Pick:
        if (!view && !combo)
            return badarg;
        // perform repeats the same entryIndex lookup to find the row it picks.
        return entryIndex(action.further.constFirst(), controlEntries(control)) < 0 ? badarg : QString();
    case OwnerAction::Verb::Open: {
        // Only controls that implement ScriptedOpenTarget take "open". The path must exist and the
        // control must accept it.
        auto* target = dynamic_cast<ScriptedOpenTarget*>(control);
        const QString path = absolutePath(action.further.constFirst());
        if (!target || !QFileInfo::exists(path))
            return badarg;
        return target->scriptedCanOpen(path) ? QString() : badarg;
    }
    case OwnerAction::Verb::Drop: {
        // Every dropped path must exist; a drop with no paths passes.
        if (!widget)
            return badarg;
        const QStringList paths = dropPaths(action);
        for (const QString& path : paths)
            if (!QFileInfo::exists(path))
                return badarg;
        return {};
    }
    // Close, Read and any other verb need no check beyond readiness.
    default:
        return {};
    }
}

void ScriptedActions::perform(const OwnerAction& action, QObject* control, QWidget* window)
{
    // Null when the control is a menu entry.
    auto* widget = qobject_cast<QWidget*>(control);
    switch (action.verb) {
    case OwnerAction::Verb::Click:
        if (auto* menuEntry = qobject_cast<QAction*>(control))
            menuEntry->trigger();
        else if (auto* view = qobject_cast<QAbstractItemView*>(control))
            ownerinput::clickItem(view, view->currentIndex());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            // Choosing the entry already chosen from the drop-down list.
            emit combo->activated(combo->currentIndex());
        else
            ownerinput::click(widget);
        break;
    case OwnerAction::Verb::DblClick:
        if (auto* view = qobject_cast<QAbstractItemView*>(control))
            ownerinput::clickItem(view, view->currentIndex(), true);
        else
            ownerinput::doubleClick(widget);
        break;
    case OwnerAction::Verb::Type:
        ownerinput::typeText(widget, action.further.constFirst());
        break;
    case OwnerAction::Verb::Pick: {
        const int index = entryIndex(action.further.constFirst(), controlEntries(control));
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // As a choice from the drop-down list: the entry becomes current, then "activated".
            combo->setCurrentIndex(index);
            // setCurrentIndex alone does not emit activated, so both activation signals are sent
            // as a choice from the list would send them.
            emit combo->activated(index);
            emit combo->textActivated(combo->itemText(index));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            ownerinput::clickItem(view, rowIndex(view, index));
        }
        break;
    }
    case OwnerAction::Verb::Open:
        // perform runs only after refusal accepted this control, which needed the cast to succeed.
        dynamic_cast<ScriptedOpenTarget*>(control)->scriptedOpen(absolutePath(action.further.constFirst()));
        break;
    case OwnerAction::Verb::Drop:
        ownerinput::drop(widget, dropPaths(action));
        break;
    case OwnerAction::Verb::Close:
        // Goes through the window's own close handling, which may still keep it open.
        window->close();
        break;
    case OwnerAction::Verb::Read: {
        // Read adds a second transcript line, with the control's text and state, after its
        // "action" line.
        const ControlReading reading = readControl(control);
        m_transcript.control(action.window, action.control, reading.text, reading.state);
        break;
    }
    // Wait is handled in step and never gets here.
    case OwnerAction::Verb::Wait:
    case OwnerAction::Verb::Unknown:
        break;
    }
}

} // namespace rivod
