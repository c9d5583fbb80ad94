#pragma once

#include "ui/main/RowTextWidths.h"

#include <QStringList>
#include <QTreeView>

#include <functional>

class FileListModel;
class QTimer;

// A one-column list of texts, as the main window's two file lists use it.
//
// Built for long lists: every operation that the name preview and the rename run make once per
// file costs about the rows that change, not all rows. Rows given in bulk (setRows) are compared
// by their text handles, so that only the rows that changed are taken. The changes wait, and
// are applied to the model, the view, the selection and the scroll position in one place
// (syncNow), at most once per display frame (about 16 ms). The getters answer from what the list
// is to show, exactly what a full rebuild would show, without applying anything; only
// firstVisibleRow(), which depends on the view's scroll range, brings the view up to date first.
// The view itself only ever shows a consistent state: its rows, the selection and the scroll
// position change together, inside one sync.
//
// Texts are always shown as plain text on one line: markup shows as typed, and line breaks,
// other control characters and bidirectional overrides show as visible symbols (a line feed as
// "\u240A"). cell() and the model give the texts unchanged.
//
// The list takes no drops of its own (acceptDrops stays false on the list and its viewport), so
// that a drop over it reaches the window under it; keys go to the list itself, where an event
// filter installed on it sees them before the list handles them.
class FileListBox : public QTreeView {
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);
    ~FileListBox() override;

    // --- Rows ------------------------------------------------------------------------------
    int rowCount() const;
    // Removes every row; the column width stays. Like setRows, it clears the selection and
    // scrolls to the top.
    void removeAllRows();
    void addRow(const QString &text);
    // The list becomes exactly these rows, followed by empty rows up to padTo rows when that is
    // larger. Costs the rows that changed plus a bytewise scan of the list's text handles (no
    // text is read or copied unless it changed; about 0.1 ms for 100,000 rows), and keeps no
    // hold on the caller's list, so that the caller can change an element of it afterwards
    // without copying it. Into a list of at most one row the rows are shared, not copied.
    // As after removeAllRows and addRow for each row: no row is selected and the first visible
    // row is 0 (set both afterwards to keep them).
    // A caller that knows that only the rows in [from, to) can differ from the rows it gave last
    // time says so (to -1: any row), and only those are compared.
    void setRows(const QStringList &rows, int padTo = -1, qsizetype from = 0, qsizetype to = -1);
    // The text of a row; "" for a row or column that the list does not have.
    QString cell(int row, int column = 0) const;
    // No effect for a row or column that the list does not have.
    void setCell(int row, int column, const QString &text);
    // Length of a row in characters (Unicode code points), cached per row until the row
    // changes. Answers without a sync, so it may be called from the sync hook.
    int rowLength(int row) const // 0 for a row that the list does not have
    {
        if (row >= 0 && row < m_lengths.size() && m_lengths.at(row) >= 0 && row < m_rows.size())
            return m_lengths.at(row);
        return measureRow(row);
    }

    // --- Column width: "100%" (the column fills the list) or a whole number of points -------
    // A number gives a fixed width with horizontal scrolling when it is wider than the list; "N%"
    // is that share of the list's width; any other text fills the list like "100%".
    // columnWidths() gives the text last set, "100%" at first.
    // The column is drawn wider than that where a row's text needs more room (the text's advance
    // in the list's font and the cell's margins), so that every row can be read whole by
    // scrolling across.
    QString columnWidths() const;
    void setColumnWidths(const QString &widths);

    // --- Scrolling and selection -------------------------------------------------------------
    // The index of the topmost row shown; 0 when the list is empty.
    int firstVisibleRow() const;
    // Scrolls so that the row is the topmost row shown, as far as the list can scroll: a row
    // below 0 counts as 0, and near the end the list stops when its last row is at the bottom,
    // so firstVisibleRow() then gives the row that really is at the top.
    void setFirstVisibleRow(int row);
    int selectedRow() const; // -1 when none
    // -1, or a row that the list does not have, selects nothing.
    void setSelectedRow(int row);
    int selectedRowCount() const;

    // Marks the list for repainting; the paint follows within one display frame.
    void refresh();

    // Applies everything pending to the model and the view now.
    void syncNow() const;

    // Called at the start of every sync, before the pending rows are applied, and before
    // columnWidths() answers; the main window uses it to resolve work that spans both lists
    // (the shared column-width rule). The hook may change this list or another one; getters of
    // this list called from inside the hook answer without a new sync.
    void setSyncHook(std::function<void()> hook) { m_syncHook = std::move(hook); }

    // The designed row height. A font larger than the default draws taller rows (a line of the
    // font and the grid line), so that no row's text is cut.
    static constexpr int RowHeight = 20;

Q_SIGNALS:
    // The topmost row shown is another one now: at once when the user (or a caller that moves
    // the scroll bar itself) scrolls, and at the end of a sync when the rows, the selection and
    // the scroll position it applied leave another row at the top. What a sync passes through
    // on its way (a scroll position clamped while rows go away, before the wanted one is set)
    // is never told.
    void firstVisibleRowChanged(int row);

private:
    void scheduleSync() const;
    void runSyncHook() const;
    void applyPending() const;
    void applyRows();
    void applyColumnWidth();
    void applySectionWidth();
    int textWidthNeeded();
    int percentWidth() const;
    void applySelection();
    int pendingRowCount() const;
    void markRowsChanged(int from, int to);
    int measureRow(int row) const;
    void takeRows(const QStringList &rows, qsizetype from, qsizetype to);
    void clearSelectionAndScroll();
    void onSelectionChanged();
    void onScrolled();

    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    FileListModel *m_model = nullptr;
    std::function<void()> m_syncHook;
    mutable bool m_syncing = false;
    QTimer *m_syncTimer = nullptr;

    // What the list is to show. The rows are m_rows followed by empty rows up to m_padTo rows.
    QStringList m_rows;
    int m_padTo = 0;
    // Rows that may differ from the rows shown: those in [m_changedFrom, m_changedTo), and any
    // rows added or removed at the end.
    int m_changedFrom = 0;
    int m_changedTo = 0;
    mutable QList<int> m_lengths; // characters per row of m_rows; -1: not worked out yet

    int m_selectedRow = -1;
    bool m_selectionPending = false;
    int m_topRow = 0;
    bool m_topRowPending = false;
    QString m_columnWidths = QStringLiteral("100%");
    bool m_columnWidthPending = false;
    double m_columnPercent = 100; // < 0 when the column has a fixed width
    double m_columnPoints = 0;    // the fixed width
    RowTextWidths m_textWidths;
    int m_textWidthNeeded = 0; // the widest row's text and the cell's margins
    bool m_repaintPending = false;
};
