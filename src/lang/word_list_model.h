#pragma once

#include "lang/word_file.h"

#include <QAbstractTableModel>
#include <QHash>

#include <memory>

namespace rivod {

// The words of a word file as the editor's two-column grid shows them: row r is record r + 1,
// column 0 the word, column 1 its meaning. Records are read when a row is shown, so a file of a
// million words opens as fast and takes as little memory as one of ten.
class WordListModel : public QAbstractTableModel
{
public:
    explicit WordListModel(QObject* parent = nullptr)
        : QAbstractTableModel(parent)
    { }

    // Shows the first count records of the file at path (fewer when it holds fewer).
    void load(const QString& path, qint64 count);
    // Shows nothing and lets go of the file.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Rows read lately; rows are read again once this many were read.
    static constexpr qsizetype kCachedRows = 1024;
    WordRecord row(int r) const;

    std::unique_ptr<WordFileReader> m_file;
    int m_rows = 0;
    mutable QHash<int, WordRecord> m_cache;
};

} // namespace rivod
