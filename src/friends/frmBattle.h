#pragma once

#include "friends/battle.h"
#include "mainwin/pet_image_loaders.h"

#include <QDialog>

#include <array>

class QComboBox;
class QEventLoop;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace rivod {

class Game;
class PictureBox;

// "熱い戦いなのだ": the timed fight between the own pet and an opponent. Every decision is the
// rules' (friends/battle); the window runs the two timers, shows the state and waits in the
// word duels' pauses while it keeps handling events.
class frmBattle : public QDialog, public BattleView
{
    Q_OBJECT
public:
    explicit frmBattle(Game& game, QWidget* parent = nullptr);
    ~frmBattle() override;

    // Starts the battle and shows the window modally; returns true once the battle has run,
    // false when it could not start.
    bool Battle_INI(const BattleSetup& setup);
    // The start alone, without waiting for the end: for tests and screenshots.
    bool startWithoutWaiting(const BattleSetup& setup);

    const BattleFormState& state() const { return m_form; }

    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<PictureBox*, 2> PicIMG{};
    std::array<PictureBox*, 4> ImgKao{};
    QFrame* HPred = nullptr;
    QFrame* HPblu = nullptr;
    QFrame* MPred = nullptr;
    QFrame* MPblu = nullptr;
    QFrame* fHPred = nullptr;
    QFrame* fHPblu = nullptr;
    QFrame* fMPred = nullptr;
    QFrame* fMPblu = nullptr;
    QLabel* petHP = nullptr;
    QLabel* petMP = nullptr;
    QLabel* fpetHP = nullptr;
    QLabel* fpetMP = nullptr;
    QLabel* u_p_name = nullptr;
    QLabel* f_P_name = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* KaoImg_Timer = nullptr;

    // BattleView.
    void ownPicture(qint16 number) override;
    void friendPicture(qint16 number) override;
    void changed() override;
    bool pause(int ms) override;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSide(bool own);
    void Timer1_Timer();
    void KaoImg_Timer_Timer();
    void Command1_Click();
    void applyState();
    void stopForClosing();

    Game& m_game;
    BattleFormState m_form;
    mdlGraphic::BattleImageTargets m_targets;
    mdlGraphic::BattleFrameToggles m_toggles;
    QEventLoop* m_pauseLoop = nullptr;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace rivod
