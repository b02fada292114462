#pragma once

#include "records/status_form.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rivod {

class Game;
class PictureBox;
class RadarChart;

// "ちょうしはいかがかしら？": every statistic of the pet and its owner, the personality chart and
// the way on to the friend browser, clone export, titles, word review and the hall of fame.
// The rules (records/status_form, records/clone_export) decide; the window shows StatusFormState.
class frmStatus : public QWidget
{
    Q_OBJECT
public:
    explicit frmStatus(Game& game, QWidget* parent = nullptr);

    // Runs the loading rules and shows what they filled.
    void Form_Load();
    const StatusFormState& state() const { return m_form; }

    PictureBox* KAO_Pic = nullptr;
    QLabel *petname = nullptr, *fldpettype = nullptr, *modeltype = nullptr, *ver = nullptr;
    QLabel *hp = nullptr, *mp = nullptr, *maxhp = nullptr, *maxmp = nullptr;
    QLabel *power = nullptr, *defense = nullptr, *speed = nullptr, *luck = nullptr;
    QLabel *condition = nullptr, *happy = nullptr, *manpuku = nullptr;
    QLabel *lastrecnum = nullptr, *intel = nullptr, *totalday = nullptr;
    QLabel *uname = nullptr, *sex = nullptr, *age = nullptr, *utype = nullptr;
    QLineEdit* mail = nullptr;
    // fldTYPEo, fldTYPEs, fldTYPEu, fldTYPEy, fldTYPEw, fldTYPEm, fldTYPEa, fldTYPEn.
    std::array<QLabel*, 8> fldTYPE {};
    RadarChart* Picture1 = nullptr;
    QGroupBox* fldALCOHOL = nullptr;
    QLabel* aLco = nullptr;
    QGroupBox* fldJUNK = nullptr;
    QLabel* fld_junkRANK = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* select1btn = nullptr;
    QPushButton* CopyCopy = nullptr;
    QPushButton* fldRoyaltitle = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* deadpetBtn = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildPetSide();
    QWidget* buildOwnerBox();
    QWidget* buildPersonalityBox();
    QWidget* buildRankFrames();
    QLayout* buildButtons();
    void applyState();
    void select1btn_Click();
    void Command2_Click();
    void CopyCopy_Click();
    void fldRoyaltitle_Click();
    void deadpetBtn_Click();

    Game& m_game;
    StatusFormState m_form;
    bool m_closed = false;
};

} // namespace rivod
