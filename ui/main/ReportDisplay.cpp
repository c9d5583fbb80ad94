#include "ui/main/ReportDisplay.h"

#include "app/App.h"
#include "app/core/TextOps.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

ReportDisplay::ReportDisplay(Window1 *window) : m_window(window)
{
    const auto resolve = [this] { resolveWidths(); };
    m_window->FileList()->setSyncHook(resolve);
    m_window->FileListNew()->setSyncHook(resolve);
}

ReportDisplay::~ReportDisplay()
{
    m_window->FileList()->setSyncHook({});
    m_window->FileListNew()->setSyncHook({});
}

void ReportDisplay::show()
{
    const App *app = theApp();
    const QStringList &report = app->theFileNames;
    const QStringList fresh = app->theFilesNew.size() > report.size()
                                  ? app->theFilesNew.mid(0, report.size())
                                  : app->theFilesNew;
    // Indexes past the last new name show an empty row, so that both lists keep the same rows
    // and scroll together.
    const qsizetype from = m_changedFrom;
    const qsizetype to = m_changedTo;
    m_changedFrom = 0;
    m_changedTo = -1;
    m_window->FileList()->setRows(report, -1, from, to);
    m_window->FileListNew()->setRows(fresh, int(report.size()), from, to);
    m_leftRows = report.size();
    m_rightRows = fresh.size();
    m_widths.setRows(m_leftRows, m_rightRows);
    if (to < 0)
        m_widths.changedAll();
    else
        m_widths.changed(from, to);
    m_widthsPending = true;
}

void ReportDisplay::onlyChanged(qsizetype from, qsizetype to)
{
    m_changedFrom = from;
    m_changedTo = to;
}

void ReportDisplay::forget()
{
    m_widthsPending = false;
}

// The width rule of the report: w starts at 0 and is shared by both lists; a list's column
// width is written only when its own row is longer than every row before it in either list.
void ReportDisplay::resolveWidths()
{
    if (!m_widthsPending)
        return;
    m_widthsPending = false;
    const FileListBox *left = m_window->FileList();
    const FileListBox *right = m_window->FileListNew();
    const ReportWidths::Widths widths =
        m_widths.resolve([left](qsizetype row) { return qint64(left->rowLength(int(row))); },
                         [right](qsizetype row) { return qint64(right->rowLength(int(row))); });
    if (widths.left >= 0)
        m_window->FileList()->setColumnWidths(TextOps::Str(widths.left));
    if (widths.right >= 0)
        m_window->FileListNew()->setColumnWidths(TextOps::Str(widths.right));
}
