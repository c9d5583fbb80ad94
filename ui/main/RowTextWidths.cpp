#include "ui/main/RowTextWidths.h"

#include "ui/main/FileListDelegate.h"

#include <algorithm>
#include <cmath>

RowTextWidths::RowTextWidths() : m_metrics(QFont()) {}

void RowTextWidths::setFont(const QFont &font)
{
    m_metrics = QFontMetricsF(font);
    m_bmp.clear();
    m_beyond.clear();
    for (size_t block = 0; block < m_stale.size(); ++block)
        markStale(block);
}

void RowTextWidths::setRowCount(qsizetype rows)
{
    if (rows == m_rows)
        return;
    // The block that held the old end, and every block past it, are measured again.
    const qsizetype from = std::min(rows, m_rows);
    m_rows = rows;
    const size_t blocks = size_t((rows + BlockRows - 1) / BlockRows);
    const size_t kept = std::min(blocks, size_t(from / BlockRows));
    m_blockWidest.resize(blocks, 0);
    m_stale.resize(kept);
    m_stale.resize(blocks, true);
    m_staleBlocks = size_t(std::count(m_stale.cbegin(), m_stale.cend(), true));
}

void RowTextWidths::changed(qsizetype from, qsizetype to)
{
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, m_rows);
    for (qsizetype block = from / BlockRows; block * BlockRows < to; ++block)
        markStale(size_t(block));
}

void RowTextWidths::markStale(size_t block)
{
    if (!m_stale[block]) {
        m_stale[block] = true;
        ++m_staleBlocks;
    }
}

qreal RowTextWidths::widest(const QStringList &rows)
{
    qreal widest = 0;
    for (size_t block = 0; block < m_blockWidest.size(); ++block) {
        if (m_stale[block]) {
            qreal blockWidest = 0;
            const qsizetype start = qsizetype(block) * BlockRows;
            const qsizetype end = std::min({start + BlockRows, m_rows, rows.size()});
            for (qsizetype row = start; row < end; ++row)
                blockWidest = std::max(blockWidest, advance(rows.at(row)));
            m_blockWidest[block] = blockWidest;
            m_stale[block] = false;
        }
        widest = std::max(widest, m_blockWidest[block]);
    }
    m_staleBlocks = 0;
    return widest;
}

// Each character is looked up as the row shows it (a line break as its symbol, a lone surrogate
// as U+FFFD), once per font. The sum is kept in whole sixty-fourths of a pixel, each advance
// rounded up: a long list is summed at about a character per cycle.
qreal RowTextWidths::advance(const QString &text)
{
    const qsizetype n = std::min(text.size(), MaxChars);
    if (n == 0)
        return 0;
    if (m_bmp.empty())
        m_bmp.assign(0x10000, Unknown);
    const qint32 *table = m_bmp.data();
    const QChar *chars = text.constData();
    qint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i].unicode();
        qint32 known = table[c];
        if (Q_UNLIKELY(known == Unknown)) {
            if (QChar::isHighSurrogate(c) && i + 1 < n && chars[i + 1].isLowSurrogate())
                known = pairAdvance(QChar::surrogateToUcs4(c, chars[++i].unicode()));
            else
                known = bmpAdvance(c);
        }
        sum += known;
    }
    return qreal(sum) / Units;
}

qint32 RowTextWidths::units(qreal pixels)
{
    return qint32(std::ceil(std::clamp(pixels, 0.0, 1e6) * Units));
}

qint32 RowTextWidths::bmpAdvance(char16_t c)
{
    const QString shown = FileListDelegate::plainLine(QString(QChar(c)));
    const qint32 advance = units(m_metrics.horizontalAdvance(shown));
    // A surrogate is looked at every time: it may be half of a pair.
    if (!QChar::isSurrogate(c))
        m_bmp[c] = advance;
    return advance;
}

qint32 RowTextWidths::pairAdvance(char32_t c)
{
    const auto found = m_beyond.constFind(c);
    if (found != m_beyond.cend())
        return found.value();
    const qint32 advance = units(m_metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
    m_beyond.insert(c, advance);
    return advance;
}
