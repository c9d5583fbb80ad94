#include "ui/main/FileListDelegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr char16_t NewlineSymbol = 0x2424;     // SYMBOL FOR NEWLINE
constexpr char16_t ReplacementSymbol = 0xFFFD; // REPLACEMENT CHARACTER
constexpr char16_t Ellipsis = 0x2026;          // HORIZONTAL ELLIPSIS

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

// Styles whose item drawing is the common one: the item panel, then the text laid out on one
// line, vertically centred in the cell within a margin of the focus frame on either side.
bool drawsItemsTheCommonWay(const QStyle *style)
{
    const char *name = style->metaObject()->className();
    return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0;
}

} // namespace

FileListDelegate::FileListDelegate(int rowHeight, QObject *parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight)
{}

// A lone surrogate (a byte of the name that is not valid UTF-8 is held as one) shows as U+FFFD;
// a surrogate pair is one character and stays.
QString FileListDelegate::plainLine(const QString &text)
{
    QString line = text;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c.isSurrogate()) {
            if (c.isHighSurrogate() && i + 1 < n && line.at(i + 1).isLowSurrogate())
                ++i;
            else
                line[i] = QChar(ReplacementSymbol);
        } else if (const char16_t symbol = symbolFor(c.unicode())) {
            line[i] = QChar(symbol);
        }
    }
    return line;
}

QString FileListDelegate::shownLine(const QString &text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return plainLine(text);
    qsizetype keep = std::max<qsizetype>(maxChars, 1);
    if (text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        ++keep; // a character beyond the Basic Multilingual Plane stays whole
    return plainLine(text.left(keep)) + QChar(Ellipsis);
}

namespace {

// Whether the text holds a character that runs against a line of this direction.
bool runsAgainst(QStringView text, Qt::LayoutDirection direction)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        switch (QChar::direction(c)) {
        case QChar::DirAN:
            return true;
        case QChar::DirR:
        case QChar::DirAL:
            if (direction != Qt::RightToLeft)
                return true;
            break;
        case QChar::DirL:
        case QChar::DirEN:
            if (direction == Qt::RightToLeft)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// Every character that shows takes at least one pixel: n pixels show fewer than n characters.
// Twice that and more is kept, for characters that take no width (combining marks, joiners).
qsizetype charsFor(qsizetype pixels)
{
    return 2 * std::max<qsizetype>(pixels, 0) + 256;
}

} // namespace

// A column wider than the list shows the start of its text unless scrolled, so only the text up
// to the far end of what is visible of the cell counts. That holds for text that reads in the
// line's direction; a run against it is reordered as a whole, and what shows of it at the start
// of the cell can come from its far end: such text is cut at the cell's end instead, where the
// style elides it.
qsizetype FileListDelegate::visibleChars(const QStyleOptionViewItem &option, const QString &text)
{
    const QRect &cell = option.rect;
    int left = cell.left();
    int right = cell.right();
    if (const auto *view = qobject_cast<const QAbstractScrollArea *>(option.widget)) {
        left = std::max(left, 0);
        right = std::min(right, view->viewport()->width() - 1);
    }
    // The text starts at the cell's left end, or at its right end when laid out right to left.
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    const qsizetype visible =
        charsFor((rightToLeft ? cell.right() - left : right - cell.left()) + 1);
    const qsizetype whole = charsFor(cell.width());
    if (visible >= whole || text.size() <= visible)
        return whole;
    return runsAgainst(QStringView(text).left(visible), option.direction) ? whole : visible;
}

void FileListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    // The text is cut to what the cell can show before anything else looks at it: a row of a
    // million characters costs no more to draw than a row that fills the cell.
    m_maxChars = visibleChars(option, index.data(Qt::DisplayRole).toString());
    initStyleOption(&opt, index);
    m_maxChars = std::numeric_limits<qsizetype>::max();
    if (paintPlainRow(painter, opt))
        return;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

// The style lays a row's text out once to measure it, once to elide it and once to draw it; a
// plain row that fits needs one layout. Returns false, having drawn nothing, for any row that is
// not such a row.
bool FileListDelegate::paintPlainRow(QPainter *painter, const QStyleOptionViewItem &option) const
{
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    constexpr QStyle::State Special =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    if ((option.state & Special) || option.features != QStyleOptionViewItem::HasDisplay ||
        option.text.isEmpty() || !drawsItemsTheCommonWay(style))
        return false;

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.setCacheEnabled(true); // drawn from the glyphs of this layout, not shaped again
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > textRect.width())
        return false; // to be elided

    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                                 layout.boundingRect().size().toSize(), textRect);

    painter->save();
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    painter->setPen(option.palette.color(group, QPalette::Text));
    layout.draw(painter, QPointF(textRect.x(), layoutRect.top()));
    painter->restore();
    return true;
}

QString FileListDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return shownLine(value.toString(), m_maxChars);
}

namespace {

// The rows' height in this font: the designed height, or more where a line of the font and the
// grid line under it need more. The line is centred in the row, the grid line included, as the
// styles centre an item's text; the glyphs that reach lowest (descenders, and an underscore that
// hinting can put a pixel below the font's descent) must end above the grid line.
int rowHeightFor(const QFont &font, int designed)
{
    constexpr int GridLine = 1;
    const QFontMetricsF line(font);
    const int box = qRound(line.ascent() + line.descent());
    const QFontMetrics glyphs(font);
    const int below =
        std::max(glyphs.boundingRect(QStringLiteral("_gjpqy")).bottom() + 1 - glyphs.descent(), 0);
    int height = std::max(designed, box + GridLine);
    while ((height - box) / 2 + box + below > height - GridLine)
        ++height;
    return height;
}

} // namespace

// The width is that of the row's text up to a bound: a row of a million characters is not laid
// out whole to give a width that no screen shows.
QSize FileListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    m_maxChars = SizeHintChars;
    const int width = QStyledItemDelegate::sizeHint(option, index).width();
    m_maxChars = std::numeric_limits<qsizetype>::max();
    return {width, rowHeightFor(option.font, m_rowHeight)};
}
