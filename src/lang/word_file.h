#pragma once

#include <QByteArray>
#include <QFile>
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
constexpr int kMeaningBytes = 20;
constexpr int kWordBytes = 40;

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
// Appends word after the last whole record the file holds at this moment, so that a word another
// step appended while the owner was answering is kept. False when it could not be written.
bool appendWord(const QString& path, const WordRecord& word);

// A field's text as readers take it: cut at its first NUL and trimmed of spaces.
QString wordFieldText(const QByteArray& fieldBytes);

// Reads the records of a word file as bytes, one open file for many reads. Bytes after the last
// whole record are no record.
class WordFileReader
{
public:
    explicit WordFileReader(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    qint64 count() const;
    // The 60 bytes of record n (from 1); empty outside 1..count().
    QByteArray recordBytes(qint64 n);
    // The record's fields as readers take them.
    WordRecord record(qint64 n);

private:
    QFile m_file;
};

} // namespace rivod
