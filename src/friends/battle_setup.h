#pragma once

#include <QString>

namespace rivod {

// The opponent a battle starts with.
struct BattleSetup
{
    qint32 maxhp = 0;
    qint32 hp = 0;
    qint32 maxmp = 0;
    qint32 mp = 0;
    QString petname;
    qint32 defense = 0;
    qint32 power = 0;
    qint32 fLsRec = 0;
    qint32 lngNigate = 0;
    QString strDatpass;
    QString fPetModel;
    // The opponent's speed decides who strikes first.
    qint32 speed = 0;
};

} // namespace rivod
