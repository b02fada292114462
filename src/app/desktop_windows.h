#pragma once

#include "ui/windows_port.h"

#include <QPointer>

namespace rivod {

class Game;
class frmMipoMain;

// The real windows of the game, created on first use.
class DesktopWindows : public WindowsPort
{
public:
    void setGame(Game* game) { m_game = game; }

    void loadMainForm() override;
    void mainFormChanged() override;
    void showMainForm() override;
    void unloadMainForm() override;
    void setMainFormTopmost(bool on) override;
    QSize screenSizeTwips() const override;
    void showFirstProfileModal() override;
    void showDeathScreenModal() override;
    void mainFormMoved() override;
    void openFutartWindow(int index) override;
    void showAboutWindow() override;
    void showServeModal() override;
    void showStatusWindow() override;
    void startBattle(const BattleSetup& setup) override;

    frmMipoMain* mainForm() const { return m_main; }

private:
    Game* m_game = nullptr;
    QPointer<frmMipoMain> m_main;
};

} // namespace rivod
