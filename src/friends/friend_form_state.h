#pragma once

#include "friends/friend_files.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace rivod {

// The friend browser's own fields and the state of its controls, kept apart from the widgets so
// the rules can read and change them without a window. The window shows this state.
struct FriendFormState
{
    bool PrpFriendForm = false;

    // File1: the folder it lists, its pattern and the file chosen in it.
    QString folder;
    QString pattern = QStringLiteral("*.mpo");
    QString fileName;
    QString btnYuigonCaption = QStringLiteral("遺言の伝承");

    // The profile labels and the mail box, by control name ("petname", "hp", "uname", "mail").
    QMap<QString, QString> fields;
    QString fldNigate;
    bool KAO_pic_FVisible = false;
    bool battleStartEnabled = false;
    bool Command2Enabled = false;

    // The friend last loaded.
    bool friendLoaded = false;
    FriendOwner owner;
    FriendPet pet;
    FriendAge age;
    QString friendKindCode;
    QString friendWordPath;
    qint32 friendWordCount = 0;
    qint32 compatibility = 0;
};

} // namespace rivod
