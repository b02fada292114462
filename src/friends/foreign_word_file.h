#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace rivod {

// A word file of another pet, a friend's or a will, read record by record from the start and
// only ever opened for reading: a missing file is not created, nothing is written to it. A
// missing file, a folder or an unreadable file has no records.
class ForeignWordFile
{
public:
    static constexpr int kRecordLength = 60;

    explicit ForeignWordFile(const QString& path);

    bool isOpen() const { return m_file.isOpen(); }
    // Whole records; bytes after the last whole record do not count.
    qint64 count() const { return m_count; }
    // The next record's 60 bytes as stored; false after the last one or on a read error.
    bool next(QByteArray& record);

private:
    QFile m_file;
    qint64 m_count = 0;
    qint64 m_read = 0;
};

// A record's meaning (its first 20 bytes) and word (the next 40), each cut at its first NUL and
// trimmed of blanks. Bytes that are not CP932 read as U+FFFD.
QString recordMeaning(const QByteArray& record);
QString recordWord(const QByteArray& record);

} // namespace rivod
