#include "ui/main/ReportDisplay.h"

#include "app/App.h"
#include "app/core/TextOps.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QList>
#include <QPointer>

namespace {

struct State {
    QPointer<Window1> window;   // the window whose lists carry the width hook
    bool shown = false;         // the lists show the report as last displayed
    qsizetype leftRows = 0;     // rows of the report shown on the left
    qsizetype rightRows = 0;    // rows on the right that hold a new name (the rest are padding)
    QList<qsizetype> changed;   // rows changed since the last display
    QList<qint64> leftLengths;  // code points per row, left
    QList<qint64> rightLengths; // code points per row with a new name, right
    bool widthsPending = false;
};

State &state()
{
    static State s;
    return s;
}

// The width rule of the report: w starts at 0 and is shared by both lists; a list's column
// width is written only when its own row is longer than every row before it in either list.
void resolveWidths(Window1 *window)
{
    State &s = state();
    if (!s.widthsPending || s.window != window)
        return;
    s.widthsPending = false;
    qint64 w = 0;
    qint64 leftWidth = -1;
    qint64 rightWidth = -1;
    for (qsizetype j = 0; j < s.leftLengths.size(); ++j) {
        if (s.leftLengths.at(j) * 7 > w) {
            w = s.leftLengths.at(j) * 7;
            leftWidth = w;
        }
        if (j < s.rightLengths.size() && s.rightLengths.at(j) * 7 > w) {
            w = s.rightLengths.at(j) * 7;
            rightWidth = w;
        }
    }
    if (leftWidth >= 0)
        window->FileList()->setColumnWidths(TextOps::Str(leftWidth));
    if (rightWidth >= 0)
        window->FileListNew()->setColumnWidths(TextOps::Str(rightWidth));
}

// Hooks both lists of this window once; a new window gets its own hooks.
void hook(Window1 *window)
{
    State &s = state();
    if (s.window == window)
        return;
    s = State();
    s.window = window;
    const auto resolve = [window] { resolveWidths(window); };
    window->FileList()->setSyncHook(resolve);
    window->FileListNew()->setSyncHook(resolve);
}

void rebuild(Window1 *window)
{
    State &s = state();
    const App *app = theApp();
    const QStringList &report = app->theFileNames;
    const QStringList fresh = app->theFilesNew.size() > report.size()
                                  ? app->theFilesNew.mid(0, report.size())
                                  : app->theFilesNew;
    // Indexes past the last new name show an empty row, so that both lists keep the same rows
    // and scroll together.
    window->FileList()->setRows(report);
    window->FileListNew()->setRows(fresh, int(report.size()));

    s.leftRows = report.size();
    s.rightRows = fresh.size();
    s.leftLengths.resize(s.leftRows);
    for (qsizetype j = 0; j < s.leftRows; ++j)
        s.leftLengths[j] = TextOps::Len(report.at(j));
    s.rightLengths.resize(s.rightRows);
    for (qsizetype j = 0; j < s.rightRows; ++j)
        s.rightLengths[j] = TextOps::Len(fresh.at(j));
}

// Writes the rows noted as changed; the lists otherwise start like rebuilt ones, at the top
// and without a selected row.
void update(Window1 *window)
{
    State &s = state();
    const App *app = theApp();
    FileListBox *left = window->FileList();
    FileListBox *right = window->FileListNew();
    for (const qsizetype row : std::as_const(s.changed)) {
        if (row < 0 || row >= s.leftRows)
            continue;
        const QString &line = app->theFileNames.at(row);
        left->setCell(int(row), 0, line);
        s.leftLengths[row] = TextOps::Len(line);
        if (row < s.rightRows) {
            const QString &name = app->theFilesNew.at(row);
            right->setCell(int(row), 0, name);
            s.rightLengths[row] = TextOps::Len(name);
        }
    }
    for (FileListBox *list : {left, right}) {
        list->setSelectedRow(-1);
        list->setFirstVisibleRow(0);
    }
}

} // namespace

void ReportDisplay::show(Window1 *window)
{
    hook(window);
    State &s = state();
    const App *app = theApp();
    const qsizetype rightRows = qMin(app->theFilesNew.size(), app->theFileNames.size());
    const bool sameShape = s.shown && app->isProcessing && s.leftRows == app->theFileNames.size() &&
                           s.rightRows == rightRows;
    if (sameShape)
        update(window);
    else
        rebuild(window);
    s.changed.clear();
    s.shown = true;
    s.widthsPending = true;
}

void ReportDisplay::rowChanged(qsizetype row)
{
    State &s = state();
    if (s.shown)
        s.changed.append(row);
}

void ReportDisplay::forget()
{
    State &s = state();
    s.shown = false;
    s.changed = {};
    s.leftLengths = {};
    s.rightLengths = {};
    s.widthsPending = false;
}
