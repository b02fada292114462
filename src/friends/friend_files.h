#pragma once

#include <QString>

#include <array>

namespace rivod {

class Game;

// A friend's owner as a clone file holds it: Name, Mail, Sex, Age, Type.
using FriendOwner = std::array<QString, 5>;
// A friend pet's age: the last save (LASTTIME) and its birth (START).
using FriendAge = std::array<QString, 2>;

// The part of a friend pet that a clone file gives. The numbers are as stored, untrusted: the
// battle clamps them before it computes with them.
struct FriendPet
{
    QString PetName;
    qint32 POWER = 0;
    qint32 DEFENSE = 0;
    qint32 SPEED = 0;
    qint32 LUCK = 0;
    qint32 MAXHP = 0;
    qint32 MAXMP = 0;
    qint32 HP = 0;
    qint32 MP = 0;
    qint32 CONDITION = 0;
    qint32 BRAIN = 0;
    float VER = 0;
    QString TYPE;
    QString MODEL;
};

// The word file that lies beside a clone file: its folder, the friend's pet name and ".dat".
// Empty when the name cannot name a file in that folder (a separator, "..", a control
// character): such a friend has no words.
QString friendWordFilePath(const QString& folder, const QString& petName);

// A file in a folder: the folder, one slash unless it ends with one, and the name.
QString fileInFolder(const QString& folder, const QString& fileName);

namespace mdliniFile {
// The three readers of a clone file. They only read: a missing file, a file that is not a
// settings file, one too large to read, all give the defaults, so the pet name reads "Error".
bool GetFriendProfile(Game& game, const QString& path, FriendOwner& owner);
bool GetFriendPetProfile(Game& game, const QString& path, FriendPet& pet);
bool GetFriendTime(Game& game, const QString& path, FriendAge& age);
} // namespace mdliniFile

} // namespace rivod
