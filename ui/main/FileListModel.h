#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The rows that a FileListBox shows: one text per row, one column, nothing editable.
//
// The rows are kept as a list of texts followed by empty rows up to the row count, so that a
// list handed over in bulk can be shown without copying it. update() compares the rows to show
// with the rows shown and announces only what differs: one dataChanged for the range of changed
// rows, then the rows added or removed at the end. It never resets the model.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit FileListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text of a row as shown; "" outside the rows.
    const QString &text(int row) const;
    // Number of characters (code points) of a row, worked out on first use and kept until the
    // row changes; 0 outside the rows.
    int length(int row) const;

    // Shows `rows` followed by empty rows up to `count` rows. Only the rows in [from, to) are
    // compared among those shown before and after; rows added at the end are always taken.
    // When no row is shown yet, the list itself is kept (no copy).
    void update(const QStringList &rows, int count, int from, int to);

private:
    void setText(int row, const QString &text);

    QStringList m_rows; // may be shorter than m_count: the missing rows are empty
    int m_count = 0;
    mutable QList<int> m_lengths; // -1: not worked out yet
};
