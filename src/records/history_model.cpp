/*
 * Presents a History as a table that reads its rows lazily, in blocks of blockSize rows. At most
 * cachedBlocks blocks are kept, with the least recently used block dropped first. loadRows is the
 * eager path for a range of rows. rowAt, when data asks for an uncached row, queues its block for
 * loadQueued on the event loop. Every read runs through m_guard, and each loaded block emits
 * dataChanged so views repaint it. Nothing shows until reset supplies the database and the
 * history.
 */
#include "records/history_model.h"

#include "ui/palette.h"

#include <QBrush>

using namespace Qt::StringLiterals;

namespace corvasse::records {

namespace {

// One entry per column, in the order of the column numbers that data and headerData switch on.
const struct
{
    const char16_t *title;
    int width;
} columns[HistoryModel::ColumnCount] = {
    {u"成绩日期", 120}, {u"正确题目数", 88}, {u"错误题目数", 82}, {u"未完成数量", 92}, {u"已完成数量", 80},
    {u"耗用时间", 80},  {u"成绩得分", 60},   {u"正确率", 60},     {u"成绩所属", 78},
};

} // namespace

HistoryModel::HistoryModel(Guard guard, QObject *parent)
    : QAbstractTableModel(parent), m_guard(std::move(guard))
{
}

QString HistoryModel::title(int column)
{
    return QString::fromUtf16(columns[column].title);
}

int HistoryModel::width(int column)
{
    return columns[column].width;
}

void HistoryModel::reset(const platform::Database &db, History history)
{
    beginResetModel();
    m_db = &db;
    m_history = std::move(history);
    m_blocks.clear();
    m_recent.clear();
    m_wanted.clear();
    endResetModel();
    // The first block is read at once so that the top of the list is ready when shown.
    if (!m_history.isEmpty())
        loadRows(0, 0);
}

void HistoryModel::loadRows(int first, int last)
{
    if (m_history.isEmpty() || !m_db)
        return;
    // Clamps the range to existing rows; with 50 pages, a request for rows -3 to 80 becomes 0 to
    // 49.
    first = qBound(0, first, m_history.count() - 1);
    last = qBound(first, last, m_history.count() - 1);
    // Walks every block that holds a row from first to last, inclusive of both end blocks.
    for (int block = first / blockSize; block <= last / blockSize; ++block) {
        // A cached block moves to the back of m_recent and becomes the newest in use.
        if (m_blocks.contains(block)) {
            m_recent.removeOne(block);
            m_recent.append(block);
        } else if (!m_guard([&] { loadBlock(block); })) {
            return;
        }
    }
}

void HistoryModel::loadBlock(int block)
{
    m_blocks.insert(block, m_history.read(*m_db, block * blockSize, blockSize));
    m_recent.append(block);
    m_wanted.remove(block);
    // Evicts from the front of m_recent, the least recently used blocks, until the limit holds
    // again.
    while (m_recent.size() > cachedBlocks)
        m_blocks.remove(m_recent.takeFirst());
    const int first = block * blockSize;
    // The last block may be short, so its final row is clamped to count() - 1.
    const int last = qMin(first + blockSize, m_history.count()) - 1;
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

void HistoryModel::loadQueued()
{
    m_queued = false;
    // The set is copied and cleared first, so blocks asked for while these load start a new queue.
    const QList<int> wanted(m_wanted.cbegin(), m_wanted.cend());
    m_wanted.clear();
    for (const int block : wanted) {
        // Skips blocks past the end, which a reset to a shorter history can leave queued.
        if (block * blockSize < m_history.count())
            loadRows(block * blockSize, block * blockSize);
    }
}

const HistoryRow *HistoryModel::rowAt(int row) const
{
    const auto found = m_blocks.constFind(row / blockSize);
    if (found == m_blocks.cend()) {
        // A row asked for before the view said it would show it: read it
        // soon, outside the painting that asked.
        m_wanted.insert(row / blockSize);
        // m_queued keeps a single queued call pending, however many rows are missing.
        if (!m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(const_cast<HistoryModel *>(this), &HistoryModel::loadQueued,
                                      Qt::QueuedConnection);
        }
        // data then returns nothing for the row until its block arrives and dataChanged repaints
        // it.
        return nullptr;
    }
    const qsizetype inBlock = row % blockSize;
    // A row past the end of a short block yields null, not an out-of-range read.
    return inBlock < found->size() ? &found->at(inBlock) : nullptr;
}

QString HistoryModel::pageId(int row) const
{
    const HistoryRow *r = rowAt(row);
    return r ? r->pageId : QString();
}

int HistoryModel::cachedRows() const
{
    int rows = 0;
    for (const QList<HistoryRow> &block : m_blocks)
        rows += int(block.size());
    return rows;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_history.count();
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::TextAlignmentRole:
        return column == Date ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
        // Every other column cream, as a ledger.
        return column % 2 == 1 ? QVariant(QBrush(ui::palette::cream)) : QVariant();
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        break;
    default:
        return {};
    }
    // Rows are looked up only for text roles, so alignment and background requests never trigger
    // reads.
    const HistoryRow *r = rowAt(index.row());
    if (!r)
        return {};
    switch (column) {
    case Date:
        return pageDateText(r->pageId);
    case Right:
        return r->right.toString();
    case Wrong:
        return r->wrong.toString();
    case NotDone:
        return r->notDone.toString();
    case Done:
        return r->done.toString();
    case Time:
        return r->time.toString();
    case Score:
        return scoreText(r->score);
    case Accuracy:
        return accuracyText(r->right, r->wrong);
    case Kind:
        return r->kind.toString();
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return title(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    return {};
}

} // namespace corvasse::records
