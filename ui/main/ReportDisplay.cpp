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
    m_window->FileList()->setRows(report);
    m_window->FileListNew()->setRows(fresh, int(report.size()));
    m_leftRows = report.size();
    m_rightRows = fresh.size();
    m_widthsPending = true;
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
    qint64 w = 0;
    qint64 leftWidth = -1;
    qint64 rightWidth = -1;
    for (qsizetype j = 0; j < m_leftRows; ++j) {
        const qint64 leftLength = left->rowLength(int(j));
        if (leftLength * 7 > w) {
            w = leftLength * 7;
            leftWidth = w;
        }
        const qint64 rightLength = j < m_rightRows ? right->rowLength(int(j)) : 0;
        if (rightLength * 7 > w) {
            w = rightLength * 7;
            rightWidth = w;
        }
    }
    if (leftWidth >= 0)
        m_window->FileList()->setColumnWidths(TextOps::Str(leftWidth));
    if (rightWidth >= 0)
        m_window->FileListNew()->setColumnWidths(TextOps::Str(rightWidth));
}
