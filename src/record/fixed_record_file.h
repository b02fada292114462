#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace rivod {

// A file of fixed-size records numbered from 1, without header, each record a row of text fields
// of fixed byte widths (CP932, left-aligned, padded with spaces). Word files use fields of 20 and
// 40 bytes, recipe files their own widths.
class FixedRecordFile
{
public:
    FixedRecordFile(const QString& path, const QList<int>& fieldWidths);

    QString path() const { return m_file.fileName(); }
    int recordLength() const { return m_recordLength; }

    // Opens the file for reading and writing; with create, a missing file is made empty. A file
    // that may only be read is opened for reading, and writes to it fail.
    bool open(bool create = true);
    bool isOpen() const { return m_file.isOpen(); }
    void close();
    QString errorString() const { return m_errorString; }

    // Number of whole records; bytes after the last whole record do not count.
    qint64 count() const;

    // The fields of record recordNo (1-based), each cut at its first NUL and trimmed of spaces.
    // Outside 1..count() every field is empty.
    QStringList read(qint64 recordNo) const;

    // Stores fields as record recordNo: 1..count() rewrites a record, count() + 1 appends one.
    // Each field is cut to its width without splitting a character and padded with spaces;
    // missing fields are all spaces. The record is on disk when this returns true.
    bool write(qint64 recordNo, const QStringList& fields);

private:
    mutable QFile m_file;
    QList<int> m_fieldWidths;
    int m_recordLength = 0;
    mutable QString m_errorString;
};

} // namespace rivod
