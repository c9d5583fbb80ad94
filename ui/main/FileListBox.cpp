#include "ui/main/FileListBox.h"

// Stub: filled in by the main-window layout work.
FileListBox::FileListBox(QWidget *parent) : QTreeView(parent) {}
FileListBox::~FileListBox() = default;
int FileListBox::rowCount() const { return 0; }
void FileListBox::removeAllRows() {}
void FileListBox::addRow(const QString &) {}
void FileListBox::setRows(const QStringList &, int) {}
QString FileListBox::cell(int, int) const { return {}; }
void FileListBox::setCell(int, int, const QString &) {}
int FileListBox::rowLength(int) const { return 0; }
QString FileListBox::columnWidths() const { return QStringLiteral("100%"); }
void FileListBox::setColumnWidths(const QString &) {}
int FileListBox::firstVisibleRow() const { return 0; }
void FileListBox::setFirstVisibleRow(int) {}
int FileListBox::selectedRow() const { return -1; }
void FileListBox::setSelectedRow(int) {}
int FileListBox::selectedRowCount() const { return 0; }
void FileListBox::refresh() {}
void FileListBox::syncNow() const {}
void FileListBox::scheduleSync() const {}
void FileListBox::applyPending() const {}
