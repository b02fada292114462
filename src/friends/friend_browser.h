#pragma once

#include "friends/friend_form_state.h"
#include "core/dropped_file.h"

#include <QString>

namespace rivod {

class Game;

// The friend browser's rules: loading a friend from its clone file, comparing the two pets,
// taking words from a friend or a will, and the way into a battle. Friend and will files are
// only read; the one file they ever write is the pet's own word file.
namespace friendform {

// The compatibility texts by value 0..4.
QString nigateText(qint32 compatibility);
// The distance of two personality labels on the ring of eight (0..4); 2 when either is "なし".
qint32 compatibilityOf(const QString& ownType, const QString& friendType);
// A version as "#0.0##" writes it: 1 → "1.0", 1.52 → "1.52".
QString versionText(float version);
// The file chosen in the list, with its folder.
QString selectedPath(const FriendFormState& form);

void Form_Load(Game& game, FriendFormState& form);
void Form_QueryUnload(Game& game, FriendFormState& form);
void HyoujiSyokika(Game& game, FriendFormState& form);
// False (after its message) when the place cannot be listed.
bool Drive1_Change(Game& game, const QString& drivePath);
void File1_Click(Game& game, FriendFormState& form);
void FstatusPre(Game& game, FriendFormState& form);
qint32 ChackPetType(Game& game, FriendFormState& form);
void Command2_Click(Game& game, FriendFormState& form);
// Appends the words of the file at path that the pet does not know, byte for byte; returns
// how many.
qint32 PutDatCopy(Game& game, FriendFormState& form, const QString& path);
void btnYuigon_Click(Game& game, FriendFormState& form);
void CopyDeadDat(Game& game, FriendFormState& form);
// True when the dropped file was taken up (the lists then show it).
bool File1_OLEDragDrop(Game& game, FriendFormState& form, const DroppedData& drop);
void battleStart_Click(Game& game, FriendFormState& form);

} // namespace friendform
} // namespace rivod
