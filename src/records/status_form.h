#pragma once

#include <QString>

#include <array>

namespace rivod {

class Game;
struct PetRecord;

// What the status window shows, as the rules fill it. The window lays out its controls and
// copies these texts and switches into them.
struct StatusFormState
{
    // False until the profile save on opening succeeded: the window then keeps its designed,
    // unfilled fields and its gated buttons stay off.
    bool filled = false;
    qint32 wordCount = 0; // words the pet knows, from its word file

    QString KAO_Pic; // the picture file the main window shows now
    QString petname, fldpettype, hp, mp, maxhp, maxmp, power, defense, speed, luck, modeltype, condition;
    QString happy, manpuku, lastrecnum, intel, totalday, ver;
    QString uname, sex, age, utype, mail;
    // fldTYPEo, fldTYPEs, fldTYPEu, fldTYPEy, fldTYPEw, fldTYPEm, fldTYPEa, fldTYPEn.
    std::array<QString, 8> fldTYPE;
    // The eight personality scores in the radar chart's order, clockwise from the top.
    std::array<qint32, 8> scores {};

    bool fldALCOHOLVisible = false;
    QString aLco;
    bool fldJUNKVisible = false;
    QString fld_junkRANK;

    bool select1btnEnabled = false;
    bool deadpetBtnEnabled = false;
    bool Command2Enabled = false;
};

namespace statusform {

// Hides the main window, pauses the game clock, saves the profile (with its checksum) and, when
// that worked, reloads it and fills the state. False when the save failed.
bool Form_Load(Game& game, StatusFormState& form);
void writeStatusForm(Game& game, StatusFormState& form);
void visibleBtnHantei(Game& game, StatusFormState& form);
// The rank texts of the alcohol and drug frames; a value above 10 takes row 10.
QString alcoholRank(qint32 value);
QString junkRank(qint32 value);
// Raises the long-life, knowledge and fighter titles before the title list opens.
void TitleHantei(Game& game, qint32 wordCount);
// An edit of the mail box goes into the record at once; it is saved with the next save.
void mail_Change(Game& game, const QString& text);
// Goes on to the title list: raises the titles and asks for the window.
void fldRoyaltitle_Click(Game& game, qint32 wordCount);
// Runs the game clock again and shows the main window.
void Form_QueryUnload(Game& game);

// The friend button's rule: the pet alive, HP at least 30 and at least 3/10 of MAXHP, condition -3 or better.
bool friendVisitAllowed(const PetRecord& rec);
// A fighter: more than 30 battles and more than 80 % of them won (whole percent, rounded down).
bool isFighter(const PetRecord& rec);
// The version as "#0.0##" formats it: 1.5 → "1.5", 1.52 → "1.52", 2 → "2.0".
QString versionText(float version);

} // namespace statusform
} // namespace rivod
