/*
 * Reads fixed 60-byte word records from another pet's file through a read-only QFile, counting
 * only whole records, and splits each record into a 20-byte meaning and a 40-byte word decoded as
 * CP932 text.
 */
#include "friends/foreign_word_file.h"

#include "record/ansi_text.h"

#include <QFileInfo>

namespace rivod {

namespace {
constexpr int kMeaningBytes = 20;
constexpr int kWordBytes = 40;

QString fieldText(const QByteArray& record, int from, int width)
{
    return trimBlanks(mdlMain::TrimAtNull(fromAnsi(record.mid(from, width))));
}
} // namespace

ForeignWordFile::ForeignWordFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_file.setFileName(path);
    if (m_file.open(QIODevice::ReadOnly))
        m_count = m_file.size() / kRecordLength;
}

bool ForeignWordFile::next(QByteArray& record)
{
    if (!m_file.isOpen() || m_read >= m_count)
        return false;
    record = m_file.read(kRecordLength);
    if (record.size() != kRecordLength) {
        // A short read marks the file exhausted, so later calls return false without reading
        // again.
        m_read = m_count;
        return false;
    }
    ++m_read;
    return true;
}

QString recordMeaning(const QByteArray& record)
{
    return fieldText(record, 0, kMeaningBytes);
}

QString recordWord(const QByteArray& record)
{
    return fieldText(record, kMeaningBytes, kWordBytes);
}

} // namespace rivod
