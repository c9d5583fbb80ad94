#pragma once

#include <QtGlobal>

class Window1;

// The rename run's report in the main window's two lists (list mode "X"): App::theFileNames on
// the left, App::theFilesNew on the right.
//
// The run shows the report after every file, so a display must cost about the rows that
// changed, not all rows: while a run is in progress, the run notes each row it changes and the
// next display writes only those rows into the lists; the first display of a run, and every
// display outside a run, rebuilds both lists. The shared column-width rule of the report spans
// every row of both lists; it is resolved when the lists next bring their view up to date (at
// most once per display frame, and before any getter answers).
class ReportDisplay {
public:
    // Shows the report: both lists as a rebuild from App's lists would show them.
    static void show(Window1 *window);
    // Row `row` of App::theFileNames or App::theFilesNew changed since the last display.
    static void rowChanged(qsizetype row);
    // The lists now show something else (another list mode, a reset, a new run): the next
    // display rebuilds them.
    static void forget();
};
