#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

// The report's shared column-width rule over the rows of both lists: w starts at 0; row by row,
// first the left row, then the right one, a row whose length times 7 exceeds w raises w to it and
// becomes its list's width. The rule is worked out per block of rows and the blocks' results
// combined, so that a display during a run, which changes a few rows, works out only their
// blocks again.
class ReportWidths {
public:
    // The widths to write: -1 where no row of that list raised w.
    struct Widths {
        qint64 left = -1;
        qint64 right = -1;
    };
    using RowLength = std::function<qint64(qsizetype row)>;

    // The lists' rows from here on; a new count changes every block.
    void setRows(qsizetype leftRows, qsizetype rightRows);
    // Only the rows in [from, to) changed since the last resolve.
    void changed(qsizetype from, qsizetype to);
    void changedAll();
    Widths resolve(const RowLength &left, const RowLength &right);

private:
    // What a block alone gives: its largest value, and the last (so the largest) value with
    // which one of its left or right rows raised w, -1 for none. Given the w before the block,
    // such a row raises w also in the whole scan exactly when its value is above that w.
    struct Block {
        qint64 largest = 0;
        qint64 lastLeft = -1;
        qint64 lastRight = -1;
    };
    static constexpr qsizetype Rows = 1024;

    qsizetype m_leftRows = 0;
    qsizetype m_rightRows = 0;
    std::vector<Block> m_blocks;
    std::vector<bool> m_stale;
};
