#include "ui/main/FileListDelegate.h"

namespace {

constexpr char16_t NewlineSymbol = 0x2424;     // SYMBOL FOR NEWLINE
constexpr char16_t ReplacementSymbol = 0xFFFD; // REPLACEMENT CHARACTER

// The symbol shown for a character that would break or reorder the line, or 0 to keep it.
char16_t symbolFor(char16_t c)
{
    if (c < 0x20)
        return static_cast<char16_t>(0x2400 + c); // the control pictures: a line feed shows ␊
    if (c == 0x7F)
        return 0x2421; // ␡
    if (c == 0x85 || c == 0x2028 || c == 0x2029)
        return NewlineSymbol;
    if (c >= 0x80 && c <= 0x9F)
        return ReplacementSymbol;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        return ReplacementSymbol; // embeddings, overrides and isolates
    return 0;
}

} // namespace

FileListDelegate::FileListDelegate(int rowHeight, QObject *parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight)
{}

QString FileListDelegate::plainLine(const QString &text)
{
    QString line = text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (const char16_t symbol = symbolFor(line.at(i).unicode()))
            line[i] = QChar(symbol);
    }
    return line;
}

QString FileListDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return plainLine(value.toString());
}

QSize FileListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
}
