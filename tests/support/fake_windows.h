#pragma once

#include "core/game.h"
#include "mainwin/main_form_logic.h"
#include "ui/windows_port.h"

#include <QStringList>

#include <functional>

namespace rivod {

// A window port without windows: it runs the main form's loading rules and logs every request,
// so tests can see which windows the rules asked for and in which order.
class FakeWindows : public WindowsPort
{
public:
    void setGame(Game* game) { m_game = game; }

    void loadMainForm() override
    {
        m_log << QStringLiteral("loadMainForm");
        if (m_game && !m_game->mainForm.loaded)
            mainform::Form_Load(*m_game);
    }
    void mainFormChanged() override { ++m_changes; }
    void mainFormMoved() override { ++m_moves; }
    void showMainForm() override { m_log << QStringLiteral("showMainForm"); }
    void unloadMainForm() override
    {
        m_log << QStringLiteral("unloadMainForm");
        if (m_game && m_game->mainForm.loaded) {
            mainform::Form_QueryUnload(*m_game);
            m_game->mainForm.loaded = false;
        }
    }
    void setMainFormTopmost(bool on) override { m_log << (on ? QStringLiteral("topmost") : QStringLiteral("ordinary")); }
    QSize screenSizeTwips() const override { return m_screen.size(); }
    QRect screenAreaTwips() const override { return m_screen; }
    void showFirstProfileModal() override
    {
        m_log << QStringLiteral("frmFirstProfile");
        if (onFirstProfile)
            onFirstProfile();
    }
    void showDeathScreenModal() override { m_log << QStringLiteral("frmDeaD"); }
    void openFutartWindow(int index) override { m_log << QStringLiteral("frmFutart %1").arg(index); }
    void showAboutWindow() override { m_log << QStringLiteral("frmSplash"); }
    void showServeModal() override { m_log << QStringLiteral("frmServe"); }
    void showStatusWindow() override { m_log << QStringLiteral("frmStatus"); }
    void showLangEditWindow() override { m_log << QStringLiteral("frmLangEdit"); }
    void showFriendWindow() override { m_log << QStringLiteral("frmFriend"); }
    void showRoyalTitleWindow() override { m_log << QStringLiteral("frmRoyalTitle"); }
    void showDendouWindow() override { m_log << QStringLiteral("frmDendou"); }
    void startBattle(const BattleSetup& setup) override { m_log << QStringLiteral("frmBattle ") + setup.petname; }
    QString showLangMeanModal() override
    {
        m_log << QStringLiteral("frmLangMean");
        return onLangMean ? onLangMean() : QString();
    }

    void setScreenSizeTwips(QSize size) { m_screen = QRect(QPoint(0, 0), size); }
    void setScreenAreaTwips(QRect area) { m_screen = area; }
    const QStringList& log() const { return m_log; }
    int changes() const { return m_changes; }
    int moves() const { return m_moves; }

    // What the first-profile form does while it is open (fill in a profile, or nothing).
    std::function<void()> onFirstProfile;
    // What the word-meaning chooser answers (the lesson is given up without it).
    std::function<QString()> onLangMean;

private:
    Game* m_game = nullptr;
    QStringList m_log;
    QRect m_screen{0, 0, 1024 * 15, 768 * 15};
    int m_changes = 0;
    int m_moves = 0;
};

} // namespace rivod
