#pragma once

#include "core/checked_int.h"

#include <QString>

#include <array>

namespace rivod {

// The one record of owner and pet that every part of the game reads and writes.
// Field names are the game's own; 16-bit and 32-bit fields raise error 6 on overflow.
struct PetRecord
{
    Int16 PowerResult;   // result of the last PC power request
    QString MessageText; // the pet's current line, shown on the next 3-second tick
    Int16 EventAnswer;   // button code of the last event dialog
    Int16 LastAnswer;    // button code of the last other message box

    // Owner.
    QString Name;
    QString Mail;
    QString Sex;
    QString Age;
    QString Type;

    // Pet.
    QString PetName;
    QString TYPE; // dominant personality label, or "なし"
    Int32 POWER;
    Int32 DEFENSE;
    Int32 SPEED;
    Int32 LUCK;
    Int32 MAXHP;
    Int32 HP;
    Int32 MAXMP;
    Int32 MP;
    Int32 CONDITION;
    Int32 BRAIN;
    Int32 HAPPY;
    Int32 MANPUKU;
    QString MODEL;
    float VER = 0;
    QString DeadType;

    // Personality points, in the order of the personality circle.
    Int16 OTAKU;
    Int16 SUKEBE;
    Int16 UTAGURIA;
    Int16 YANTYA;
    Int16 WILD;
    Int16 MAJIME;
    Int16 AMAENBOU;
    Int16 NAMAKEMONO;

    // Times and counters.
    QString LASTTIME;
    QString START;
    Int32 SEC;
    Int32 MIN;
    Int32 HOUR;
    Int32 EVENT;
    Int32 TYPEo;
    Int32 TYPEs;
    Int32 TYPEu;
    Int32 TYPEy;
    Int32 TYPEw;
    Int32 TYPEm;
    Int32 TYPEa;
    Int32 TYPEn;
    Int32 JUNKCOUNT;
    Int32 KINDAN;
    Int32 BATTLE;
    Int32 BATTLEWIN;

    bool Laughing = false;
    Int32 ALCOHOL;
    Int32 JUNK;
    bool Withdrawal = false;

    std::array<Int32, 26> Titles{};
    bool EventDone = false;
    Int16 ImageNo;

    // The swim's steps in twips per tick, not saved: their signs are the directions
    // (down and to the right positive).
    Int32 MoveStepY;
    Int32 MoveStepX;

    // The personality points while the dominant type is chosen, indexes 1..8 (0 unused).
    std::array<Int32, 9> TypeValue{};
    std::array<QString, 9> TypeKey;
    std::array<QString, 9> TypeLabel;
};

// Activity codes of the periodic step and of [ONTYPE] TYPE in the save file.
enum ActivityCode : qint16 {
    ActivityToys = 1,
    ActivityDrug = 2,
    ActivityPoison = 3,
    ActivityLeaveAlone = 4,
    ActivityTrain = 5,
    ActivityStudy = 6,
    ActivityPamper = 7,
    ActivityRest = 8,
};

namespace mdlMain {
// Forces the statistics into their ranges, in the order the game depends on when a maximum is
// negative: maxima first, then the values below them, then the lower bounds.
void ClampStatus(PetRecord& rec);
} // namespace mdlMain

} // namespace rivod
