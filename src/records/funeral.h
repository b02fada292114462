#pragma once

#include <QDate>
#include <QString>

namespace rivod {

class Game;
struct PetRecord;

// The four lines that roll over the ending picture.
struct FuneralTexts
{
    QString Label1;
    QString Label2;
    QString Label3;
    QString Label4;
};

// The last line of the pet's diary for its cause of death (the owner's name stands in the line
// of a failed operation).
QString diaryLine(const QString& deadType, const QString& ownerName);
FuneralTexts funeralTexts(const PetRecord& rec);

// The will's name without number and extension: the pet's name, "の遺言" and "MM月dd日没".
QString willStem(const QString& petName, const QDate& day);
// The first free will file in folder for the pet dying on day: the stem with ".dat", else with
// 0, 1, 2, … before ".dat". Empty when the pet's name cannot name a file.
QString freeWillPath(const QString& folder, const QString& petName, const QDate& day);

namespace deadform {

// Closing the death screen (Form_QueryUnload). Unless closing is already set, asks "終了しますか？"
// and returns False for any answer but Yes (the screen stays). Otherwise commits the pet to the
// records and returns True: the screen closes and the program ends, whether or not every write
// worked (a failure has been reported).
bool Form_QueryUnload(Game& game, bool& closing);

// The records of a death, ordered so that a crash or a failure at any moment leaves either the
// living pet (user.ini and its word file) or the complete record of its death (will, titles,
// dead.ini entry): the will is copied first, then the titles with their checksum, then the
// dead.ini entry; only then are user.ini and the word file removed. A failure before the dead.ini entry
// takes the new will back and keeps the living pet. True when the pet is fully committed.
bool commitDeath(Game& game);

} // namespace deadform
} // namespace rivod
