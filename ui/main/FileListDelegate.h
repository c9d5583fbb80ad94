#pragma once

#include <QStyledItemDelegate>

#include <limits>

// Draws a file-list row as one line of plain text, at the designed row height or, where the
// list's font needs more, one line of that font high and the grid line. Markup is shown as
// typed; characters that would break the line or reorder it (line breaks, other control
// characters, bidirectional overrides and isolates) are shown as visible symbols instead, so
// that a name always reads as what it is; a byte of a name that is not valid UTF-8 shows as
// U+FFFD.
//
// Only what the cell can show is laid out: a text far longer than the cell is cut to about the
// characters that can be visible before the style elides it.
//
// Long lists repaint many rows per frame while a preview or a rename run scrolls along, so a
// row of plain text that fits its cell is drawn with one text layout, exactly as the built-in
// styles draw it; everything else (a selected or current row, a text that must be elided, any
// other style) is drawn by the style itself.
class FileListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FileListDelegate(int rowHeight, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text as the row shows it.
    static QString plainLine(const QString &text);
    // The same for a row that shows at most about maxChars characters: a longer text is cut
    // there and ends in an ellipsis, which the style's eliding then replaces.
    static QString shownLine(const QString &text, qsizetype maxChars);
    // The most characters of the text that the visible part of the cell can show.
    static qsizetype visibleChars(const QStyleOptionViewItem &option, const QString &text);

private:
    bool paintPlainRow(QPainter *painter, const QStyleOptionViewItem &option) const;

    static constexpr qsizetype SizeHintChars = 4096;

    int m_rowHeight;
    // How much of a text displayText() gives while a row is painted or measured.
    mutable qsizetype m_maxChars = std::numeric_limits<qsizetype>::max();
};
