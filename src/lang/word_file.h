#pragma once

#include <QString>
#include <QStringList>

namespace rivod {

class Game;

// A word record: the meaning (20 bytes in the file) and the word (40 bytes).
struct WordRecord
{
    QString meaning;
    QString word;
};

constexpr int kWordRecordLength = 60;

// The pet's word file: the application directory, the pet's name and ".dat". Empty when the
// pet's name cannot name a file there.
QString petWordFilePath(const Game& game);

namespace mdlMain {
// Opens (creating when missing) the pet's word file and returns its record count.
qint32 OPENDAT1(Game& game);
// Opens a friend's or a will's word file and returns its record count (0 when empty).
qint32 OPENDAT3(Game& game, const QString& path);
} // namespace mdlMain

// Reads record n (from 1) of a word file; an empty record when it does not exist.
WordRecord readWord(const QString& path, qint64 n);
// Writes record n (count + 1 appends); False when the file could not be written.
bool writeWord(const QString& path, qint64 n, const WordRecord& word);

} // namespace rivod
