/*
 * Reads and writes numbered fixed-width records in one QFile. The constructor fixes the field
 * widths and their byte sum, and open must succeed before read or write. count, read and write all
 * place record n at byte (n - 1) times that sum. Fields pass through CP932 in both directions.
 */
#include "record/fixed_record_file.h"

#include "record/ansi_text.h"
#include "record/file_replace.h"

namespace rivod {

FixedRecordFile::FixedRecordFile(const QString& path, const QList<int>& fieldWidths)
    : m_file(path)
{
    // Negative widths count as 0 bytes; widths {20, 40} give 60-byte records.
    for (int width : fieldWidths) {
        m_fieldWidths.append(qMax(width, 0));
        m_recordLength += qMax(width, 0);
    }
}

bool FixedRecordFile::open(bool create)
{
    // Closing first lets open be called again on a file that is already open.
    close();
    if (m_recordLength <= 0) {
        m_errorString = QStringLiteral("a record needs at least one byte");
        return false;
    }
    if (!create && !m_file.exists()) {
        m_errorString = QStringLiteral("%1 does not exist").arg(m_file.fileName());
        return false;
    }
    // A link planted in the folder must not lead a write to a file outside it.
    const bool writable = writeStaysInFolder(m_file.fileName());
    // A link that leads outside but whose target exists falls through to the read-only attempt
    // below.
    if (!writable && !m_file.exists()) {
        m_errorString = QStringLiteral("%1 is a link to a file outside its folder").arg(m_file.fileName());
        return false;
    }
    if (writable && m_file.open(QIODevice::ReadWrite)) {
        m_errorString.clear();
        return true;
    }
    // A friend's word file may lie where we may not write; it can still be read.
    if (m_file.exists() && m_file.open(QIODevice::ReadOnly)) {
        m_errorString.clear();
        return true;
    }
    m_errorString = m_file.errorString();
    return false;
}

void FixedRecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

qint64 FixedRecordFile::count() const
{
    if (m_recordLength <= 0)
        return 0;
    // With 60-byte records a 125-byte file holds 2; the last 5 bytes are ignored.
    return m_file.size() / m_recordLength;
}

QStringList FixedRecordFile::read(qint64 recordNo) const
{
    QStringList fields;
    QByteArray record;
    if (m_file.isOpen() && recordNo >= 1 && recordNo <= count() &&
        m_file.seek((recordNo - 1) * m_recordLength)) {
        record = m_file.read(m_recordLength);
        if (record.size() != m_recordLength) {
            m_errorString = m_file.errorString();
            record.clear();
        }
    }
    // Fields are cut from an empty record when the number is out of range or the read came short,
    // so the list always has one entry per width.
    qsizetype at = 0;
    for (int width : m_fieldWidths) {
        const QByteArray field = record.mid(at, width);
        at += width;
        fields.append(trimBlanks(mdlMain::TrimAtNull(fromAnsi(field))));
    }
    return fields;
}

bool FixedRecordFile::write(qint64 recordNo, const QStringList& fields)
{
    if (!m_file.isOpen() || !m_file.isWritable()) {
        m_errorString = QStringLiteral("%1 is not open for writing").arg(m_file.fileName());
        return false;
    }
    const qint64 records = count();
    if (recordNo < 1 || recordNo > records + 1) {
        m_errorString = QStringLiteral("record %1 is outside 1..%2").arg(recordNo).arg(records + 1);
        return false;
    }
    QByteArray record;
    record.reserve(m_recordLength);
    for (qsizetype i = 0; i < m_fieldWidths.size(); ++i) {
        const int width = m_fieldWidths[i];
        QByteArray field = i < fields.size() ? cutAnsi(toAnsi(fields[i]), width) : QByteArray();
        // A 20-byte field holding "abc" becomes 3 bytes and 17 spaces; a missing field becomes 20
        // spaces.
        field.append(width - field.size(), ' ');
        record.append(field);
    }
    if (!m_file.seek((recordNo - 1) * m_recordLength) || m_file.write(record) != record.size() ||
        !m_file.flush()) {
        m_errorString = m_file.errorString();
        return false;
    }
    return true;
}

} // namespace rivod
