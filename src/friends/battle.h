#pragma once

#include "friends/battle_setup.h"

#include <QString>
#include <QStringList>

namespace rivod {

class Game;

// One bar of the battle window: the blue fill over the red one, and the number beside it.
struct BattleBar
{
    int width = 0; // of the blue fill, in the red bar's units
    QString label;
};

// The battle window's own fields and the state of its controls, kept apart from the widgets.
struct BattleFormState
{
    bool win = false;
    bool lose = false;
    bool turn = false; // the own pet attacks next
    qint32 compatibility = 0;

    // The opponent. Its numbers come from a file or an event and are clamped before use; they
    // are kept in 64 bits so no file can make the sums overflow.
    QString fName;
    qint64 fPOWER = 0;
    qint64 fDEFENSE = 0;
    qint64 fSPEED = 0;
    qint64 fMAXHP = 0;
    qint64 fHP = 0;
    qint64 fMAXMP = 0;
    qint64 fMP = 0;
    qint64 friendWordCount = 0;
    QString friendWordPath;
    QString friendKindCode;

    // Controls.
    QStringList List1;
    QString Combo1Text;
    bool Command1Visible = false;
    QString u_p_name;
    QString f_P_name;
    BattleBar ownHP, ownMP, friendHP, friendMP; // HPblu, MPblu, fHPblu, fMPblu with their labels
    int barFullWidth = 150; // the red bars' width
    bool Timer1 = false;
    int Timer1Interval = 1900; // before the speed scaling of the scripted mode
    bool KaoImg_Timer = false;

    // A step is running: a tick that arrives inside one of its pauses starts no second step.
    bool stepRunning = false;
    // The window is closing: pauses end at once and no step starts.
    bool closing = false;
};

// What the battle's rules ask of the window while a step runs.
class BattleView
{
public:
    virtual ~BattleView() = default;
    // Shows the own pet's picture number (ShowBattlePetImage).
    virtual void ownPicture(qint16 number) = 0;
    // Shows the opponent's picture number (ShowBattleImages with its kind code).
    virtual void friendPicture(qint16 number) = 0;
    // The log, bars or labels changed: show them now.
    virtual void changed() = 0;
    // Waits ms (before speed scaling) while the window goes on handling events; false when the
    // window started closing meanwhile, so the step ends there.
    virtual bool pause(int ms) = 0;
};

namespace battleform {

// The speed items of Combo1, heading first.
QStringList speedItems();
// Timer1's interval for a speed item; 1900 for the heading or any other text.
int speedInterval(const QString& comboText);
// Halves go to the even neighbour (2.5 → 2, 3.5 → 4), as the game rounds.
qint64 roundHalfEven(double value);

// Steps 1 to 4 of the battle's start and the first pictures; false when no battle starts (a pet
// that died already fights no more). On true the window shows itself modally.
bool Battle_INI(Game& game, BattleFormState& form, const BattleSetup& setup, BattleView& view);
// Timer1's tick; true when the window must now unload.
bool Timer1_Timer(Game& game, BattleFormState& form, BattleView& view);
bool BtHantei(Game& game, BattleFormState& form, BattleView& view);
bool DoBattle(Game& game, BattleFormState& form, BattleView& view);
bool print_BT_Status(Game& game, BattleFormState& form);
void Battle1(Game& game, BattleFormState& form, BattleView& view);
bool AttackU(Game& game, BattleFormState& form, BattleView& view);
bool AttackF(Game& game, BattleFormState& form, BattleView& view);
void Battle2(Game& game, BattleFormState& form, BattleView& view, int duel);
void RemoveLine(Game& game, BattleFormState& form);
void Command1_Click(Game& game, BattleFormState& form);
// The window closes before the battle ended (its close box): a pet left without HP has died
// in battle all the same.
void closedMidBattle(Game& game, BattleFormState& form);

} // namespace battleform
} // namespace rivod
