#pragma once

#include "app/prank_windows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QTimer;

namespace rivod {

class Game;
class FutartWindows;

// A prank window: the fake start button (index 0) in the screen's bottom-left corner, or the
// runner (index 1) it releases, which bounces around the screen until it is caught or tired.
class frmFutart : public QWidget
{
    Q_OBJECT
public:
    frmFutart(Game& game, FutartWindows& windows, qint16 index);

    qint16 PrpfrmIndex() const { return m_index; }
    bool IsLoad() const { return m_isLoad; }
    bool isClosing() const { return m_closing; }

    // Starts the runner's loop; it runs on a timer until the window closes.
    void GoFutartForm();
    bool isRunning() const;
    const futart::RunnerCourse& course() const { return m_course; }
    // One frame of the runner (the loop's timer calls it).
    void runnerFrame();

    QLabel* picFutart = nullptr;
    QTimer* runnerTimer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pictureClicked();
    // Runs a message box of this window. A close of either prank window asked for while it is
    // open (the runner giving up, the other window closing) waits until it is answered; false
    // when this window closed then and must do nothing more.
    template <typename ShowBox>
    bool withBox(ShowBox&& showBox);
    // The window's position on the screen in twips.
    QPoint positionTwips() const;
    void moveToTwips(QPoint position);

    Game& m_game;
    FutartWindows& m_windows;
    qint16 m_index;
    bool m_isLoad = false;
    bool m_closing = false;
    futart::RunnerCourse m_course;
    QPoint m_position; // twips, kept exact between frames
};

// The two prank window slots: each empty or holding one window. Closing either window empties
// both.
class FutartWindows
{
public:
    explicit FutartWindows(Game& game)
        : m_game(game)
    { }
    ~FutartWindows();
    FutartWindows(const FutartWindows&) = delete;
    FutartWindows& operator=(const FutartWindows&) = delete;

    // Opens the window of a slot at the bottom-left corner, topmost, unless the slot holds one.
    void open(int index);
    // Closes the runner, then the button, and empties both slots.
    void unloadAll();
    frmFutart* window(int index) const { return m_slots.at(index); }

    // A prank window's message box opens or is answered. The box may belong to either window
    // (it is owned by the active one), so while any is open no prank window closes: a close asked
    // for meanwhile is kept and carried out when the last box is answered.
    void boxOpened() { ++m_boxesOpen; }
    void boxClosed();
    bool boxOpen() const { return m_boxesOpen > 0; }
    void closeWhenBoxesAreAnswered(frmFutart* window);

    // The screen the pranks run on, in twips.
    static QSize screenSizeTwips();

private:
    Game& m_game;
    std::array<QPointer<frmFutart>, 2> m_slots;
    int m_boxesOpen = 0;
    QList<QPointer<frmFutart>> m_pendingCloses;
};

} // namespace rivod
