#pragma once

#include "ui/main/ReportWidths.h"

#include <QtGlobal>

class Window1;

// The rename run's report in the main window's two lists (list mode "X"): App::theFileNames on
// the left, App::theFilesNew on the right. The window makes one for itself and owns it.
//
// A display hands both lists over whole; the lists themselves find the rows that changed (within
// the rows a run says it changed), so a display during a run costs about the rows handled since
// the last one. The shared column-width
// rule of the report spans every row of both lists; it is resolved when the lists next bring
// their view up to date (at most once per display frame, and before any getter answers).
class ReportDisplay {
public:
    // Hooks both lists of the window, which outlive this display.
    explicit ReportDisplay(Window1 *window);
    ~ReportDisplay();
    ReportDisplay(const ReportDisplay &) = delete;
    ReportDisplay &operator=(const ReportDisplay &) = delete;

    // Shows the report: both lists as a rebuild from App's lists would show them.
    void show();
    // For the next show() only: the rows outside [from, to) are as the last show() left them
    // (a rename run tells which files it handled since), so only those rows are looked at.
    void onlyChanged(qsizetype from, qsizetype to);
    // The lists now show something else (another list mode, a reset): the report's column
    // widths are no longer theirs to set.
    void forget();

private:
    void resolveWidths();

    Window1 *m_window;
    qsizetype m_leftRows = 0;  // rows of the report shown on the left
    qsizetype m_rightRows = 0; // rows on the right that hold a new name (the rest are padding)
    bool m_widthsPending = false;
    qsizetype m_changedFrom = 0;
    qsizetype m_changedTo = -1; // -1: every row may have changed
    ReportWidths m_widths;
};
