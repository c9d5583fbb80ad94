#pragma once

#include <QStringList>
#include <QTreeView>

#include <functional>

class FileListModel;

// A one-column list of texts, as the main window's two file lists use it.
//
// Built for long lists: every operation that the name preview and the rename run make once per
// file costs about the rows that change, not all rows. Rows given in bulk (setRows) are taken
// over in O(1) and compared with what the view shows later; the view, the selection and the
// scroll position are brought up to date at most once per display frame (about 16 ms) and
// whenever something reads them, so that every getter answers exactly what a full rebuild
// would show.
class FileListBox : public QTreeView {
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);
    ~FileListBox() override;

    // --- Rows ------------------------------------------------------------------------------
    int rowCount() const;
    void removeAllRows();
    void addRow(const QString &text);
    // The list becomes exactly these rows, followed by empty rows up to padTo rows when that is
    // larger. O(1): the rows are shared, not copied, and compared with the shown rows later.
    void setRows(const QStringList &rows, int padTo = -1);
    QString cell(int row, int column = 0) const;
    void setCell(int row, int column, const QString &text);
    // Length of a row in characters (Unicode code points), cached per row.
    int rowLength(int row) const;

    // --- Column width: "100%" (the column fills the list) or a whole number of points -------
    QString columnWidths() const;
    void setColumnWidths(const QString &widths);

    // --- Scrolling and selection -------------------------------------------------------------
    int firstVisibleRow() const;
    void setFirstVisibleRow(int row);
    int selectedRow() const; // -1 when none
    void setSelectedRow(int row);
    int selectedRowCount() const;

    // Marks the list for repainting; the paint follows within one display frame.
    void refresh();

    // Applies everything pending to the model and the view now.
    void syncNow() const;

    // Called at the start of every sync, before the pending rows are applied; the main window
    // uses it to resolve work that spans both lists (the shared column-width rule).
    void setSyncHook(std::function<void()> hook) { m_syncHook = std::move(hook); }

    static constexpr int RowHeight = 20;

private:
    void scheduleSync() const;
    void applyPending() const;

    FileListModel *m_model = nullptr;
    std::function<void()> m_syncHook;
    mutable bool m_syncing = false;
};
