#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The rows that a FileListBox shows: one text per row, one column, nothing editable.
//
// The rows are kept as a list of texts followed by empty rows up to the row count, so that a
// list handed over in bulk can be shown without copying it. update() takes the rows that its
// caller says may have changed and announces them: one dataChanged for that range, then the
// rows added or removed at the end. It never resets the model.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit FileListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text of a row as shown; "" outside the rows.
    const QString &text(int row) const;

    // Shows `rows` followed by empty rows up to `count` rows. Of the rows shown before and
    // after, only those in [from, to) are taken (and announced as changed); the others must be
    // unchanged. Rows added at the end are always taken.
    // When no row is shown yet, or every row changes, the list itself is kept (no copy).
    void update(const QStringList &rows, int count, int from, int to);

private:
    void setText(int row, const QString &text);

    QStringList m_rows; // may be shorter than m_count: the missing rows are empty
    int m_count = 0;
};
