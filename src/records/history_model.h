#pragma once

#include "records/history.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

#include <functional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::records {

// The history grid's rows: the pages of a History, read a block at a time as
// they come into view and kept in a small cache, so the grid of a long
// history costs the rows on screen, never the whole table. data() never
// reads the bank: the view asks for the rows it is about to show with
// loadRows(), and a row asked for without that is loaded by a queued call.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Right, Wrong, NotDone, Done, Time, Score, Accuracy, Kind, ColumnCount };
    static constexpr int blockSize = 200;
    static constexpr int cachedBlocks = 8;

    // Runs a read of the bank, reporting its failure (the shell's guard);
    // false when it failed.
    using Guard = std::function<bool(const std::function<void()> &)>;

    explicit HistoryModel(Guard guard, QObject *parent = nullptr);

    // Shows the given history of the bank from its newest page, with its
    // first block read.
    void reset(const platform::Database &db, History history);
    const History &history() const { return m_history; }
    // Reads the blocks of rows first..last that are not in the cache.
    void loadRows(int first, int last);
    // The page_id of a row (empty while its block is not read).
    QString pageId(int row) const;
    // How many rows are held in memory now.
    int cachedRows() const;

    static QString title(int column);
    static int width(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const HistoryRow *rowAt(int row) const;
    void loadBlock(int block);
    void loadQueued();

    const platform::Database *m_db = nullptr;
    Guard m_guard;
    History m_history;
    QHash<int, QList<HistoryRow>> m_blocks;
    QList<int> m_recent; // blocks by last use, most recent last
    mutable QSet<int> m_wanted; // blocks asked for by data() before they were read
    mutable bool m_queued = false;
};

} // namespace corvasse::records
