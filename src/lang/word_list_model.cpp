/*
 * Presents a word file as a two-column table model for the editor grid. Records are read on demand
 * through a WordFileReader, and recently read rows are cached. load and clear wrap each change in
 * a model reset, so attached views fetch their rows again.
 */
#include "lang/word_list_model.h"

#include <limits>

namespace rivod {

void WordListModel::load(const QString& path, qint64 count)
{
    beginResetModel();
    m_cache.clear();
    m_file = std::make_unique<WordFileReader>(path);
    // A view counts its rows in an int.
    const qint64 rows = qMin(count, m_file->count());
    m_rows = static_cast<int>(qBound(qint64(0), rows, qint64(std::numeric_limits<int>::max())));
    endResetModel();
}

void WordListModel::clear()
{
    beginResetModel();
    m_cache.clear();
    m_file.reset();
    m_rows = 0;
    endResetModel();
}

int WordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int WordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

WordRecord WordListModel::row(int r) const
{
    if (const auto found = m_cache.constFind(r); found != m_cache.constEnd())
        return *found;
    // Once kCachedRows rows are cached, the whole cache is dropped instead of evicting single
    // rows.
    if (m_cache.size() >= kCachedRows)
        m_cache.clear();
    // Without an open reader the empty record is cached too, so that row is not read again until
    // the cache is cleared.
    const WordRecord record = m_file ? m_file->record(qint64(r) + 1) : WordRecord();
    m_cache.insert(r, record);
    return record;
}

QVariant WordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const WordRecord record = row(index.row());
    return index.column() == 0 ? record.word : record.meaning;
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1, matching record numbers.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? QStringLiteral("覚えてる言葉") : QStringLiteral("その言葉の意味");
}

} // namespace rivod
