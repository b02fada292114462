#include "app/desktop_windows.h"

#include "app/frmFutart.h"
#include "app/frmSplash.h"
#include "app/coming_soon_window.h"
#include "core/game.h"
#include "lang/lang_window_openers.h"
#include "care/serve_window_opener.h"
#include "friends/battle_window_opener.h"
#include "friends/friend_window_opener.h"
#include "ui/twips.h"
#include "mainwin/frmMipoMain.h"
#include "mainwin/main_form_logic.h"
#include "record/frmFirstProfile.h"
#include "records/records_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace rivod {

namespace {
// How often a close that waits for a message box looks again.
constexpr int kModalPollMs = 50;
} // namespace

DesktopWindows::DesktopWindows() = default;

DesktopWindows::~DesktopWindows()
{
    delete m_splash.data();
}

void DesktopWindows::loadMainForm()
{
    if (m_main)
        return;
    m_main = new frmMipoMain(*m_game);
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    mainform::Form_Load(*m_game);
    m_main->applyState();
}

void DesktopWindows::mainFormChanged()
{
    if (m_main)
        m_main->applyState();
}

void DesktopWindows::showMainForm()
{
    loadMainForm();
    m_game->mainForm.visible = true;
    m_main->applyState();
    m_main->show();
}

void DesktopWindows::unloadMainForm()
{
    if (!m_main)
        return;
    // A message box still open (one that the window's own clock started, under the death screen
    // that asks for this) must not lose its owner: the window closes once it is answered.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalPollMs, m_main, [this] { unloadMainForm(); });
        return;
    }
    m_main->unload();
}

void DesktopWindows::setMainFormTopmost(bool on)
{
    if (!m_main)
        return;
    // Only the placement: whether the box is ticked is the rules' business.
    m_main->setTopmost(on);
}

const QScreen* DesktopWindows::mainFormScreen() const
{
    if (m_game) {
        const MainFormState& f = m_game->mainForm;
        const QPoint centre((qint64(f.left) + f.width / 2) / kTwipsPerPixel, (qint64(f.top) + f.height / 2) / kTwipsPerPixel);
        if (const QScreen* under = QGuiApplication::screenAt(centre))
            return under;
    }
    return m_main && m_main->screen() ? m_main->screen() : QGuiApplication::primaryScreen();
}

QSize DesktopWindows::screenSizeTwips() const
{
    const QScreen* screen = mainFormScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return pixels * kTwipsPerPixel;
}

QRect DesktopWindows::screenAreaTwips() const
{
    // Qt's coordinates are device-independent pixels, so on a screen scaled by 2 a twip covers as
    // much of the glass as on any other and the pet swims at the same physical speed.
    const QScreen* screen = mainFormScreen();
    const QRect pixels = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return QRect(pixels.topLeft() * kTwipsPerPixel, pixels.size() * kTwipsPerPixel);
}

void DesktopWindows::showFirstProfileModal()
{
    frmFirstProfile form(*m_game);
    form.exec();
}

void DesktopWindows::showDeathScreenModal()
{
    // The funeral stops the game clock for good.
    m_game->mainForm.CountTime = false;
    m_game->mainForm.Timer1 = false;
    mainFormChanged();
    showDeathScreen(*m_game, nullptr);
    endAfterFuneral();
}

void DesktopWindows::endAfterFuneral()
{
    // The game is over whatever the funeral could write: every other window closes as its close
    // box would (one that hands the main window back does so before it goes), then the main
    // window, and the program ends once it has gone.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // Game windows hidden for a moment (the status window behind the title list) too.
        const bool gameWindow = window->objectName().startsWith(QLatin1String("frm"));
        if ((window->isVisible() || gameWindow) && window != m_main.data())
            window->close();
    }
    unloadMainForm();
    if (!m_main) {
        QCoreApplication::quit();
        return;
    }
    QObject::connect(m_main.data(), &QObject::destroyed, qApp, &QCoreApplication::quit);
}

void DesktopWindows::mainFormMoved()
{
    if (m_main)
        m_main->applyPosition();
}

frmMipoMain* DesktopWindows::mainForm() const
{
    return m_main;
}

frmSplash* DesktopWindows::aboutWindow() const
{
    return m_splash;
}

void DesktopWindows::openFutartWindow(int index)
{
    if (!m_futart)
        m_futart = std::make_unique<FutartWindows>(*m_game);
    m_futart->open(index);
}

void DesktopWindows::showAboutWindow()
{
    // One about window at a time: asking again brings the open one forward.
    if (!m_splash)
        m_splash = new frmSplash(*m_game);
    m_splash->show();
    m_splash->raise();
    m_splash->activateWindow();
}

void DesktopWindows::showServeModal()
{
    showServeWindow(*m_game, m_main);
}

void DesktopWindows::showStatusWindow()
{
    rivod::showStatusWindow(*m_game, m_main);
}

void DesktopWindows::showRoyalTitleWindow()
{
    rivod::showRoyalTitleWindow(*m_game, m_main);
}

void DesktopWindows::showDendouWindow()
{
    rivod::showDendouWindow(*m_game, m_main);
}

void DesktopWindows::showLangEditWindow()
{
    showLangEditModal(*m_game, m_main);
}

void DesktopWindows::showFriendWindow()
{
    rivod::showFriendWindow(*m_game, QApplication::activeWindow() ? QApplication::activeWindow() : m_main.data());
}

QString DesktopWindows::showLangMeanModal()
{
    return chooseWordMeaning(*m_game, m_main);
}

void DesktopWindows::startBattle(const BattleSetup& setup)
{
    showBattleWindow(*m_game, setup, QApplication::activeWindow() ? QApplication::activeWindow() : m_main.data());
}

void DesktopWindows::showModeless(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace rivod
