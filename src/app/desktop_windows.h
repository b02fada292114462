#pragma once

#include "ui/windows_port.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QScreen;

namespace rivod {

class Game;
class FutartWindows;
class frmMipoMain;
class frmSplash;

// The real windows of the game, created on first use.
class DesktopWindows : public WindowsPort
{
public:
    DesktopWindows();
    ~DesktopWindows() override;
    void setGame(Game* game) { m_game = game; }

    void loadMainForm() override;
    void mainFormChanged() override;
    void showMainForm() override;
    void unloadMainForm() override;
    void setMainFormTopmost(bool on) override;
    QSize screenSizeTwips() const override;
    QRect screenAreaTwips() const override;
    void showFirstProfileModal() override;
    void showDeathScreenModal() override;
    void mainFormMoved() override;
    void openFutartWindow(int index) override;
    void showAboutWindow() override;
    void showServeModal() override;
    void showStatusWindow() override;
    void showLangEditWindow() override;
    void showFriendWindow() override;
    void showRoyalTitleWindow() override;
    void showDendouWindow() override;
    void startBattle(const BattleSetup& setup) override;
    QString showLangMeanModal() override;

    frmMipoMain* mainForm() const;
    frmSplash* aboutWindow() const;
    // The prank windows' slots (created with the first prank).
    FutartWindows* futartWindows() const { return m_futart.get(); }

private:
    static void showModeless(QWidget* window);
    // Ends the program after the death screen: the other windows close, then the main one.
    void endAfterFuneral();
    // The screen under the main window's centre (as its state places it), else its own screen.
    const QScreen* mainFormScreen() const;

    Game* m_game = nullptr;
    QPointer<frmMipoMain> m_main;
    QPointer<frmSplash> m_splash;
    std::unique_ptr<FutartWindows> m_futart;
};

} // namespace rivod
