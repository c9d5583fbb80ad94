/*
 * Keeps a per-block summary of the report's width rule and folds the summaries in row order.
 * setRows() rebuilds every block when either count changes. changed() and changedAll() mark blocks
 * stale, and resolve() recomputes only the stale blocks before folding them all.
 */
#include "ui/main/ReportWidths.h"

#include <algorithm>

void ReportWidths::setRows(qsizetype leftRows, qsizetype rightRows)
{
    if (leftRows == m_leftRows && rightRows == m_rightRows)
        return;
    m_leftRows = leftRows;
    m_rightRows = rightRows;
    // Blocks cover the left rows only, rounded up: 2049 rows make 3 blocks of 1024.
    const size_t blocks = size_t((leftRows + Rows - 1) / Rows);
    m_blocks.assign(blocks, Block());
    m_stale.assign(blocks, true);
}

void ReportWidths::changed(qsizetype from, qsizetype to)
{
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, m_leftRows);
    for (qsizetype block = from / Rows; block * Rows < to; ++block)
        m_stale[size_t(block)] = true;
}

void ReportWidths::changedAll()
{
    std::fill(m_stale.begin(), m_stale.end(), true);
}

ReportWidths::Widths ReportWidths::resolve(const RowLength &left, const RowLength &right)
{
    Widths widths;
    qint64 w = 0;
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        Block &block = m_blocks[b];
        if (m_stale[b]) {
            block = Block();
            const qsizetype end = std::min(qsizetype(b + 1) * Rows, m_leftRows);
            for (qsizetype row = qsizetype(b) * Rows; row < end; ++row) {
                const qint64 leftValue = left(row) * 7;
                if (leftValue > block.largest) {
                    block.largest = leftValue;
                    block.lastLeft = leftValue;
                }
                // A right row is read only where a new name exists; the left row of the same index
                // is weighed first, so a right row with an equal value does not raise the largest
                // value.
                const qint64 rightValue = row < m_rightRows ? right(row) * 7 : 0;
                if (rightValue > block.largest) {
                    block.largest = rightValue;
                    block.lastRight = rightValue;
                }
            }
            m_stale[b] = false;
        }
        // With w at 70 from earlier blocks, a block whose lastLeft is 84 sets the left width to
        // 84; a lastLeft of 63 would not.
        if (block.lastLeft > w)
            widths.left = block.lastLeft;
        if (block.lastRight > w)
            widths.right = block.lastRight;
        w = std::max(w, block.largest);
    }
    return widths;
}
