#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "friends/battle_setup.h"

namespace rivod {

// What the game's rules ask of its windows: create them, show them modally, and let the main
// window show the state the rules just changed. The real implementation builds the widgets;
// tests use a fake.
class WindowsPort
{
public:
    virtual ~WindowsPort() = default;

    // Creates the main window if needed and runs its loading sequence once.
    virtual void loadMainForm() = 0;
    // The main form's state changed (timers, geometry, pictures, texts): show it.
    virtual void mainFormChanged() = 0;
    // Only the main window's position changed (a swim step): move it, nothing else.
    virtual void mainFormMoved() = 0;
    // Shows the main window modelessly.
    virtual void showMainForm() = 0;
    // Closes (unloads) the main window, running its closing sequence.
    virtual void unloadMainForm() = 0;
    // Makes the main window topmost or not.
    virtual void setMainFormTopmost(bool on) = 0;

    // The screen size in twips.
    virtual QSize screenSizeTwips() const = 0;
    // The part of the desktop the main window may use, in twips of the desktop's coordinates: the
    // available area of the screen the window is on, which need not start at the origin when
    // there are several screens.
    virtual QRect screenAreaTwips() const { return QRect(QPoint(0, 0), screenSizeTwips()); }

    // Shows the first-profile form modally and returns when it has closed.
    virtual void showFirstProfileModal() = 0;
    // Hides the main window and shows the death screen modally.
    virtual void showDeathScreenModal() = 0;

    // Opens prank window 0 (the fake start button) or 1 (the runner) when its slot is empty.
    virtual void openFutartWindow(int index) = 0;
    // Shows the about window modelessly.
    virtual void showAboutWindow() = 0;
    // Shows the serving window modally and returns when it has closed.
    virtual void showServeModal() = 0;
    // Shows the status window modelessly.
    virtual void showStatusWindow() = 0;
    // Windows the status window leads on to, each owned by its own subsystem: the vocabulary
    // editor and the friend browser.
    virtual void showLangEditWindow() = 0;
    virtual void showFriendWindow() = 0;
    // The status window's own windows: the title list and the hall of fame, both modeless.
    virtual void showRoyalTitleWindow() = 0;
    virtual void showDendouWindow() = 0;
    // Starts a battle against the given opponent.
    virtual void startBattle(const BattleSetup& setup) = 0;
    // Shows the word-meaning chooser of a lesson modally; returns the meaning chosen, or empty
    // when the owner gave the lesson up.
    virtual QString showLangMeanModal() = 0;
};

} // namespace rivod
