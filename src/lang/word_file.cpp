/*
 * Reads and writes word files made of fixed 60-byte records, each a 20-byte meaning followed by a
 * 40-byte word. The counting, read and write helpers go through FixedRecordFile with the same
 * field layout. WordFileReader keeps one QFile open and reads raw record bytes for repeated
 * access. wordFieldText is the shared step that turns a field's bytes into the text that readers
 * compare.
 */
#include "lang/word_file.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "record/ansi_text.h"
#include "record/fixed_record_file.h"
#include "record/safe_file_name.h"

namespace rivod {

namespace {
const QList<int> kWordFields = { kMeaningBytes, kWordBytes };

qint32 openAndCount(const QString& path, bool create)
{
    FixedRecordFile file(path, kWordFields);
    // Both callers in this file pass create as true.
    if (!file.open(create))
        raiseError(create ? 75 : 53);
    return static_cast<qint32>(file.count());
}
} // namespace

QString petWordFilePath(const Game& game)
{
    const QString fileName = safeFileName(game.rec.PetName, QStringLiteral(".dat"));
    // An empty name from safeFileName gives an empty path, which OPENDAT1 turns into error 52 and
    // WordFileReader leaves unopened.
    return fileName.isEmpty() ? QString() : game.appFile(fileName);
}

namespace mdlMain {

qint32 OPENDAT1(Game& game)
{
    qint32 count = 0;
    trap(game, "mdlMain/OPENDAT1 ", [&] {
        const QString path = petWordFilePath(game);
        if (path.isEmpty())
            raiseError(52);
        count = openAndCount(path, true);
    });
    return count;
}

qint32 OPENDAT3(Game& game, const QString& path)
{
    qint32 count = 0;
    trap(game, "mdlMain/OPENDAT3 ", [&] { count = openAndCount(path, true); });
    return count;
}

} // namespace mdlMain

WordRecord readWord(const QString& path, qint64 n)
{
    FixedRecordFile file(path, kWordFields);
    // A failed open and any n outside 1..count both give a WordRecord with empty fields.
    if (!file.open(false) || n < 1 || n > file.count())
        return {};
    const QStringList fields = file.read(n);
    return { fields.value(0), fields.value(1) };
}

bool writeWord(const QString& path, qint64 n, const WordRecord& word)
{
    FixedRecordFile file(path, kWordFields);
    return file.open(true) && file.write(n, { word.meaning, word.word });
}

bool appendWord(const QString& path, const WordRecord& word)
{
    FixedRecordFile file(path, kWordFields);
    // The count is read on the same open file just before the write, so the record lands after the
    // last whole record present at that moment.
    return file.open(true) && file.write(file.count() + 1, { word.meaning, word.word });
}

QString wordFieldText(const QByteArray& fieldBytes)
{
    // Decoding comes first, then the cut at the first NUL, then the trim, so text after a NUL in
    // the field never shows.
    return trimBlanks(mdlMain::TrimAtNull(fromAnsi(fieldBytes)));
}

WordFileReader::WordFileReader(const QString& path)
    : m_file(path)
{
    if (!path.isEmpty())
        m_file.open(QIODevice::ReadOnly);
}

qint64 WordFileReader::count() const
{
    // Integer division drops a partial trailing record: a 130-byte file counts as 2 records.
    return m_file.isOpen() ? m_file.size() / kWordRecordLength : 0;
}

QByteArray WordFileReader::recordBytes(qint64 n)
{
    // Record n starts at (n - 1) * 60, so record 3 starts at byte 120.
    if (n < 1 || n > count() || !m_file.seek((n - 1) * kWordRecordLength))
        return {};
    const QByteArray bytes = m_file.read(kWordRecordLength);
    // A short read gives an empty array rather than part of a record.
    return bytes.size() == kWordRecordLength ? bytes : QByteArray();
}

WordRecord WordFileReader::record(qint64 n)
{
    const QByteArray bytes = recordBytes(n);
    return { wordFieldText(bytes.left(kMeaningBytes)), wordFieldText(bytes.mid(kMeaningBytes)) };
}

} // namespace rivod
