#pragma once

#include <QString>

namespace rivod {

class Game;

// What the owner typed into the first-profile form.
struct FirstProfileEntries
{
    QString Text1;     // owner name
    QString Text2;     // mail
    int sexOption = 0; // 1 男, 2 女, 3 その他, 0 none selected
    QString Text3;     // age
    QString Combo1;    // owner type
    QString Text4;     // pet name
};

// The control a failed check puts the focus on.
enum class FirstProfileField { None, Text1, Text2, Text3, Combo1, Text4 };

// The combo box's list of owner types.
inline const char* const kOwnerTypes[] = {"ふつうのひと", "根性わる", "愛情不足", "ちょっとしたアイドル", "もはやカリスマ!"};

namespace firstprofile {
// Checks the entries in order, stopping at the first failure with its message. May replace the
// pet name (Text4) with a suggestion. On success sets the owner's sex in the record.
bool ErrorChack1stProfile(Game& game, FirstProfileEntries& entries, FirstProfileField& focus);
// Registers the owner and rolls the new pet; True after the save file was written.
bool WriteFirstProfile(Game& game, const FirstProfileEntries& entries);
} // namespace firstprofile

} // namespace rivod
