#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <vector>

// How wide the widest row of a list is drawn: the advance of its text as the row shows it
// (FileListDelegate::plainLine), in the list's font.
//
// A row's advance is the sum of its characters' advances, each looked up once per font (from
// the font that draws the character, a fallback font included): what the text takes laid out as
// one line, or a little more where kerning or ligatures narrow the line, and cheap enough for
// every row of a long list. Only the first MaxChars characters of a row are
// measured, about as many as the list ever lays out of a row: a name of a million characters
// costs no more than one of a few thousand. The widest advance is kept per block of rows, so that
// a change of a few rows measures only their blocks again.
class RowTextWidths {
public:
    static constexpr qsizetype MaxChars = 4096;

    RowTextWidths();

    // Every advance is looked up anew in this font.
    void setFont(const QFont &font);
    // The list now has this many rows (rows past the end of the texts given are empty).
    void setRowCount(qsizetype rows);
    // The rows in [from, to) may have another text.
    void changed(qsizetype from, qsizetype to);
    bool upToDate() const { return m_staleBlocks == 0; }
    // The advance of the widest row, in pixels; the blocks that changed are measured again.
    qreal widest(const QStringList &rows);

    // The advance of a text as a row shows it, in pixels (at most MaxChars characters of it).
    qreal advance(const QString &text);

private:
    static qint32 units(qreal pixels);
    qint32 bmpAdvance(char16_t c);
    qint32 pairAdvance(char32_t c);
    void markStale(size_t block);

    static constexpr qsizetype BlockRows = 1024;
    static constexpr qint32 Units = 64; // per pixel
    static constexpr qint32 Unknown = -1;

    QFontMetricsF m_metrics;
    std::vector<qint32> m_bmp; // advances of the Basic Multilingual Plane, in units
    QHash<char32_t, qint32> m_beyond;
    qsizetype m_rows = 0;
    std::vector<qreal> m_blockWidest;
    std::vector<bool> m_stale;
    size_t m_staleBlocks = 0;
};
