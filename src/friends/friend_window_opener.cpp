#include "friends/friend_window_opener.h"

#include "core/game.h"
#include "friends/frmFriend.h"

#include <QDir>
#include <QPointer>

namespace rivod {

namespace {
QPointer<frmFriend> g_friendWindow;
} // namespace

void showFriendWindow(Game& game, QWidget* parent)
{
    if (!g_friendWindow) {
        // Clone files are written to the desktop, and friends' clones usually land there too.
        QString start = game.shell().desktopFolder();
        if (start.isEmpty() || !QDir(start).exists())
            start = QDir::homePath();
        g_friendWindow = new frmFriend(game, start, parent);
        g_friendWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_friendWindow->show();
    g_friendWindow->raise();
    g_friendWindow->activateWindow();
}

bool friendWindowLoaded()
{
    return g_friendWindow && g_friendWindow->PrpFriendForm();
}

void unloadFriendWindow()
{
    if (g_friendWindow)
        g_friendWindow->close();
}

} // namespace rivod
