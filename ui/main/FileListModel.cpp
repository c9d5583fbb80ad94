#include "ui/main/FileListModel.h"

#include "app/core/TextOps.h"

#include <algorithm>
#include <cstring>

namespace {

const QString &emptyText()
{
    static const QString empty;
    return empty;
}

const QString &textAt(const QStringList &rows, int row)
{
    return row < rows.size() ? rows.at(row) : emptyText();
}

// Handles to the same text are equal without looking at its characters.
bool sameText(const QString &a, const QString &b)
{
    if (std::memcmp(static_cast<const void *>(&a), static_cast<const void *>(&b),
                    sizeof(QString)) == 0)
        return true;
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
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

int FileListModel::length(int row) const
{
    if (row < 0 || row >= m_count)
        return 0;
    int &cached = m_lengths[row];
    if (cached < 0)
        cached = static_cast<int>(TextOps::Len(textAt(m_rows, row)));
    return cached;
}

void FileListModel::setText(int row, const QString &text)
{
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    m_rows[row] = text;
}

void FileListModel::update(const QStringList &rows, int count, int from, int to)
{
    count = std::max(count, 0);

    if (m_count == 0) {
        // Nothing shown yet: the list itself is kept, with nothing to compare.
        if (count == 0)
            return;
        beginInsertRows(QModelIndex(), 0, count - 1);
        m_rows = rows;
        m_lengths.fill(-1, count);
        m_count = count;
        endInsertRows();
        return;
    }

    if (count < m_count) {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        m_lengths.resize(count);
        if (m_rows.size() > count)
            m_rows.resize(count);
        endRemoveRows();
    }

    int first = -1;
    int last = -1;
    const int end = std::min(to, m_count);
    for (int row = std::max(from, 0); row < end; ++row) {
        const QString &now = textAt(rows, row);
        if (sameText(now, textAt(m_rows, row)))
            continue;
        setText(row, now);
        m_lengths[row] = -1;
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last), {Qt::DisplayRole});

    if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        const int given = std::min(count, static_cast<int>(rows.size()));
        for (int row = m_count; row < given; ++row)
            setText(row, rows.at(row));
        m_lengths.resize(count, -1);
        m_count = count;
        endInsertRows();
    }
}
