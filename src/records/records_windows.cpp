/*
 * Opens the records windows. The three modeless ones go through showOnce, which first looks for an
 * open top-level window carrying that object name and brings it forward. Otherwise it creates one
 * that deletes itself on close and runs its Form_Load before showing it. The death screen is a
 * modal dialog on the stack.
 */
#include "records/records_windows.h"

#include "records/frmDeaD.h"
#include "records/frmDendou.h"
#include "records/frmRoyalTitle.h"
#include "records/frmStatus.h"

#include <QApplication>
#include <QWidget>

namespace rivod {

namespace {

// Brings an open window forward; true when there was one.
bool raiseOpen(const QString& name)
{
    QWidget* open = findGameWindow(name);
    if (!open)
        return false;
    open->show();
    open->raise();
    open->activateWindow();
    return true;
}

template <typename Window> void showOnce(Game& game, QWidget* parent, const QString& name)
{
    if (raiseOpen(name))
        return;
    auto* window = new Window(game, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load();
    window->show();
}

} // namespace

QWidget* findGameWindow(const QString& name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // A window already marked closed but not yet deleted is skipped, so asking again right
        // after a close makes a new window.
        if (window->objectName() == name && !window->property(kClosedProperty).toBool())
            return window;
    }
    return nullptr;
}

void showStatusWindow(Game& game, QWidget* parent)
{
    showOnce<frmStatus>(game, parent, QStringLiteral("frmStatus"));
}

void showRoyalTitleWindow(Game& game, QWidget* parent)
{
    showOnce<frmRoyalTitle>(game, parent, QStringLiteral("frmRoyalTitle"));
}

void showDendouWindow(Game& game, QWidget* parent)
{
    showOnce<frmDendou>(game, parent, QStringLiteral("frmDendou"));
}

void showDeathScreen(Game& game, QWidget* parent)
{
    // The screen is a local, so it is destroyed as soon as exec returns.
    frmDeaD screen(game, parent);
    screen.exec();
}

} // namespace rivod
