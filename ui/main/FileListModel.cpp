/*
 * Keeps a row count and a list of texts that may be shorter than that count, and answers views
 * from both: data() and text() give the stored text of a row in range and an empty string past the
 * list's end. update() moves the model from the old count to the new one in a fixed order: rows
 * removed at the end first, then the named rows' texts announced with one dataChanged, then rows
 * inserted at the end. A view is thus told of each change without a reset. setText() grows the
 * list only as far as the row it writes.
 */
#include "ui/main/FileListModel.h"

#include <algorithm>

namespace {

const QString &emptyText()
{
    // A function-local static gives one lasting empty string, so callers can safely hold a
    // reference to it.
    static const QString empty;
    return empty;
}

const QString &textAt(const QStringList &rows, int row)
{
    // Callers pass no negative row; a row past the list's end reads as the shared empty string, so
    // a short list needs no filler rows.
    return row < rows.size() ? rows.at(row) : emptyText();
}

} // namespace

FileListModel::FileListModel(QObject *parent) : QAbstractListModel(parent) {}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_count)
        return {};
    return text(index.row());
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

const QString &FileListModel::text(int row) const
{
    if (row < 0 || row >= m_count)
        return emptyText();
    return textAt(m_rows, row);
}

void FileListModel::setText(int row, const QString &text)
{
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    m_rows[row] = text;
}

void FileListModel::update(const QStringList &rows, int count, int from, int to)
{
    // A negative count is treated as no rows.
    count = std::max(count, 0);

    if (m_count == 0) {
        // Nothing shown yet: the list itself is kept, with nothing to compare.
        if (count == 0)
            return;
        beginInsertRows(QModelIndex(), 0, count - 1);
        m_rows = rows;
        m_count = count;
        endInsertRows();
        return;
    }

    // Removing the tail first leaves m_count no larger than count, so the ranges below only touch
    // rows that remain.
    if (count < m_count) {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        if (m_rows.size() > count)
            m_rows.resize(count);
        endRemoveRows();
    }

    // With 10 rows shown, a count of 12, from 0 and to 12, this path announces rows 0 to 9 as
    // changed and inserts rows 10 and 11.
    if (from <= 0 && to >= std::max(count, m_count)) {
        // Every row changes: the list itself is kept, as when nothing was shown.
        const int shown = std::min(count, m_count);
        if (count < m_count) {
            beginRemoveRows(QModelIndex(), count, m_count - 1);
            m_count = count;
            endRemoveRows();
        }
        m_rows = rows;
        if (shown > 0)
            Q_EMIT dataChanged(index(0), index(shown - 1), {Qt::DisplayRole});
        if (count > m_count) {
            beginInsertRows(QModelIndex(), m_count, count - 1);
            m_count = count;
            endInsertRows();
        }
        return;
    }

    // The caller names the rows that may have changed: they are taken without looking at them.
    const int first = std::max(from, 0);
    // Rows at or past the old count are not announced here; they arrive through the insertion
    // below.
    const int end = std::min(to, m_count);
    for (int row = first; row < end; ++row)
        setText(row, textAt(rows, row));
    if (first < end)
        Q_EMIT dataChanged(index(first), index(end - 1), {Qt::DisplayRole});

    if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        // Rows past the texts handed over are not set, so they read as empty.
        const int given = std::min(count, static_cast<int>(rows.size()));
        for (int row = m_count; row < given; ++row)
            setText(row, rows.at(row));
        m_count = count;
        endInsertRows();
    }
}
