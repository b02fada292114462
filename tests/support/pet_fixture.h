#pragma once

#include "record/pet_record.h"

#include <QString>

// The pets the tests set up, by name. A test that relies on another value sets it after the preset,
// where a reader sees what matters.
namespace rivod::pets {

// ミルク of たろう, whose word file is ミルク.dat; every stat is still 0.
inline void named(PetRecord& r)
{
    r.PetName = QStringLiteral("ミルク");
    r.Name = QStringLiteral("たろう");
}

// ミルク as the window tests show her: each bar part filled, so each shows a length of its own.
inline void shown(PetRecord& r)
{
    named(r);
    r.MAXHP = 60;
    r.HP = 45;
    r.MANPUKU = 70;
    r.HAPPY = 88;
}

// ミルク born the morning of the fake clock's day, with the round figures the main window's bars are
// worked out from: HP and MP 30 of 30 (what a save without them loads as), half happy, nine tenths full.
inline void newborn(PetRecord& r)
{
    named(r);
    r.START = QStringLiteral("2003/05/12 09:00:00");
    r.MAXHP = r.HP = 30;
    r.MAXMP = r.MP = 30;
    r.HAPPY = 50;
    r.MANPUKU = 90;
}

// ミルク as she meets friends and fights them: a ぴこにゃん of the オタク kind, middling in strength,
// her HP and MP a little below full.
inline void fighter(PetRecord& r)
{
    named(r);
    r.MODEL = QStringLiteral("ぴこにゃん");
    r.TYPE = QStringLiteral("オタク");
    r.VER = 1.5f;
    r.POWER = 50;
    r.DEFENSE = 10;
    r.SPEED = 30;
    r.MAXHP = 90;
    r.HP = 80;
    r.MAXMP = 50;
    r.MP = 40;
}

// ぽち of 太郎, the healthy pet of the simulation tests: every stat and personality point at its
// middle, HP and MP full at 100, born and last seen at start (the game's date-time text).
inline void healthy(PetRecord& r, const QString& start)
{
    r.Name = QStringLiteral("太郎");
    r.PetName = QStringLiteral("ぽち");
    r.Sex = QStringLiteral("♂");
    r.Type = QStringLiteral("ふつう");
    r.MODEL = QStringLiteral("ぴこにゃん");
    r.START = start;
    r.LASTTIME = start;
    for (Int32* p : {&r.POWER, &r.DEFENSE, &r.SPEED, &r.LUCK, &r.HAPPY, &r.MANPUKU})
        *p = 50;
    for (Int32* p : {&r.MAXHP, &r.HP, &r.MAXMP, &r.MP, &r.BRAIN})
        *p = 100;
    for (Int16* p : {&r.OTAKU, &r.SUKEBE, &r.UTAGURIA, &r.YANTYA, &r.WILD, &r.MAJIME, &r.AMAENBOU, &r.NAMAKEMONO})
        *p = 50;
}

} // namespace rivod::pets
