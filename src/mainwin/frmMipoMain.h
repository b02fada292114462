#pragma once

#include <QCursor>
#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace rivod {

class Game;
class PictureBox;

// The small window the pet lives in. It lays out its controls, forwards clicks and timer ticks
// to the main form's rules and shows the state they leave behind.
class frmMipoMain : public QWidget
{
    Q_OBJECT
    // The pet's line as the message labels show it now.
    Q_PROPERTY(QString messageLine READ messageLine NOTIFY messageLineChanged)
public:
    explicit frmMipoMain(Game& game, QWidget* parent = nullptr);

    // Shows the main form's state: geometry, timers, pictures, texts and bars.
    void applyState();
    // Moves the window to the main form's position only (the swim's fast path).
    void applyPosition();
    // Closes the window the way its end button does.
    void unload();
    // Keeps the window above all others, or not.
    void setTopmost(bool on);

    QString imageFileShown() const;
    QString messageLine() const { return m_messageLine; }

signals:
    void messageLineChanged(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void applyGeometry();
    void applyWindowState();
    void applyTimers();
    void onMenuEntry(int index);
    void toggleClock();
    void loadPointers();
    void pokePet();
    void finishPoke();
    void showMessageTexts(const QString& inPicture, const QString& belowPicture);
    QString currentTimeOfDay() const;

    Game& m_game;
    bool m_applyingGeometry = false;
    bool m_closing = false;
    int m_pendingPokes = 0;         // pokes whose exclamation is still showing
    bool m_releaseEndsDblClick = false; // the release after a double-click is no new poke
    QString m_messageLine;

public:
    // Controls, named as the game names them.
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    PictureBox* Picture1 = nullptr;
    QLabel* TextWindow = nullptr;
    QLabel* TextWindow2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* fldPETname = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* fldCondition = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    PictureBox* HPred = nullptr;
    PictureBox* HPblu = nullptr;
    QLabel* petHP = nullptr;
    PictureBox* HARAred = nullptr;
    PictureBox* HARAblu = nullptr;
    QLabel* petHARA = nullptr;
    PictureBox* HAPPYred = nullptr;
    PictureBox* HAPPYblu = nullptr;
    QLabel* petHAPPY = nullptr;
    std::array<QRadioButton*, 6> fldMENU{};
    QPushButton* Command6 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command5 = nullptr;
    QCheckBox* fldFrontBack = nullptr;
    QPushButton* btnKOTOBA = nullptr;
    QPushButton* btnFLY = nullptr;
    std::array<QPushButton*, 4> btnWINDOWN{};
    QMenu* mnuMENU = nullptr;
    // Mouse pointers over the pet: 0 and 1 while it is poked, 2 the rest of the time.
    std::array<QCursor, 3> imgIcon;
    QTimer* CountTime = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimeTimer = nullptr;
    QTimer* move_timer = nullptr;
};

} // namespace rivod
