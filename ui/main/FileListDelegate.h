#pragma once

#include <QStyledItemDelegate>

// Draws a file-list row as one line of plain text at the list's row height. Markup is shown as
// typed; characters that would break the line or reorder it (line breaks, other control
// characters, bidirectional overrides and isolates) are shown as visible symbols instead, so
// that a name always reads as what it is.
class FileListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FileListDelegate(int rowHeight, QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text as the row shows it.
    static QString plainLine(const QString &text);

private:
    int m_rowHeight;
};
