#include "ui/main/FileListBox.h"

#include "app/core/TextOps.h"
#include "ui/main/FileListDelegate.h"
#include "ui/main/FileListModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One display frame: the longest that a change waits before the view shows it.
constexpr int SyncDelayMs = 16;

// A column width in points as the header takes it; absurd widths are capped.
int sectionWidth(double points)
{
    return static_cast<int>(std::clamp(std::round(points), 0.0, 1000000.0));
}

// Clears a flag when the scope ends, also when it ends early.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
};

} // namespace

FileListBox::FileListBox(QWidget *parent) : QTreeView(parent)
{
    m_model = new FileListModel(this);
    setModel(m_model);
    setItemDelegate(new FileListDelegate(RowHeight, this));

    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setAllColumnsShowFocus(true);
    setDragEnabled(false);
    setDragDropMode(NoDragDrop);
    setTextElideMode(Qt::ElideRight);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);

    m_textWidths.setFont(font());

    m_syncTimer = new QTimer(this);
    m_syncTimer->setSingleShot(true);
    m_syncTimer->setInterval(SyncDelayMs);
    connect(m_syncTimer, &QTimer::timeout, this, [this] { syncNow(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileListBox::onSelectionChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FileListBox::onScrolled);
}

FileListBox::~FileListBox() = default;

// --- Rows ------------------------------------------------------------------------------------

int FileListBox::pendingRowCount() const
{
    return std::max(static_cast<int>(m_rows.size()), m_padTo);
}

int FileListBox::rowCount() const
{
    return pendingRowCount();
}

void FileListBox::removeAllRows()
{
    m_rows = QStringList();
    m_lengths = QList<int>();
    m_padTo = 0;
    clearSelectionAndScroll();
}

void FileListBox::addRow(const QString &text)
{
    if (m_padTo > m_rows.size())
        m_rows.resize(m_padTo);
    m_padTo = 0;
    m_rows.append(text);
    markRowsChanged(static_cast<int>(m_rows.size()) - 1, static_cast<int>(m_rows.size()));
}

// The rows are taken element by element, not as a list: a caller that keeps its list and changes
// one element of it before the next call (as the rename run does with its report) would
// otherwise copy its whole list at that change, because the list would still be shared with
// this one. Comparing the two arrays of text handles bytewise finds the elements that changed
// without touching the texts themselves.
void FileListBox::setRows(const QStringList &rows, int padTo, qsizetype from, qsizetype to)
{
    const int before = static_cast<int>(m_rows.size());
    if (before <= 1 || rows.isEmpty()) {
        m_rows = rows; // next to nothing to compare with: sharing costs nothing here
        markRowsChanged(0, std::max(before, static_cast<int>(rows.size())));
    } else if (!m_rows.isSharedWith(rows)) {
        takeRows(rows, from, to);
    }
    m_padTo = std::max(padTo, 0);
    clearSelectionAndScroll();
}

void FileListBox::takeRows(const QStringList &rows, qsizetype from, qsizetype to)
{
    const qsizetype before = m_rows.size();
    const qsizetype common = std::min(to < 0 ? before : std::min(to, before), rows.size());
    const QString *theirs = rows.constData();
    const QString *mine = m_rows.constData();
    constexpr qsizetype Block = 32;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype start = std::max<qsizetype>(from, 0); start < common; start += Block) {
        const qsizetype end = std::min(start + Block, common);
        if (std::memcmp(static_cast<const void *>(mine + start),
                        static_cast<const void *>(theirs + start),
                        static_cast<size_t>(end - start) * sizeof(QString)) == 0)
            continue;
        for (qsizetype row = start; row < end; ++row) {
            if (std::memcmp(static_cast<const void *>(mine + row),
                            static_cast<const void *>(theirs + row), sizeof(QString)) == 0)
                continue;
            const bool equal = mine[row] == theirs[row];
            // An equal text is taken too, so that the next call finds it bytewise.
            m_rows[row] = theirs[row];
            mine = m_rows.constData(); // the write may have detached the list
            if (equal)
                continue;
            if (first < 0)
                first = row;
            last = row;
        }
    }
    if (first >= 0)
        markRowsChanged(static_cast<int>(first), static_cast<int>(last) + 1);
    if (rows.size() > before) {
        m_rows.reserve(rows.size());
        for (qsizetype row = before; row < rows.size(); ++row)
            m_rows.append(rows.at(row));
        markRowsChanged(static_cast<int>(before), static_cast<int>(rows.size()));
    } else if (rows.size() < before) {
        // Rows past the new end are gone, or empty padding rows now.
        m_rows.resize(rows.size());
        markRowsChanged(static_cast<int>(rows.size()), static_cast<int>(before));
    }
}

QString FileListBox::cell(int row, int column) const
{
    if (column != 0 || row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row);
}

void FileListBox::setCell(int row, int column, const QString &text)
{
    if (column != 0 || row < 0 || row >= pendingRowCount())
        return;
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    m_rows[row] = text;
    markRowsChanged(row, row + 1);
}

// The rows to show are the rows that a sync would show: no sync is needed to answer.
int FileListBox::measureRow(int row) const
{
    if (row < 0 || row >= m_rows.size() || row >= pendingRowCount())
        return 0;
    if (m_lengths.size() < m_rows.size())
        m_lengths.resize(m_rows.size(), -1);
    int &cached = m_lengths[row];
    if (cached < 0)
        cached = static_cast<int>(TextOps::Len(m_rows.at(row)));
    return cached;
}

void FileListBox::markRowsChanged(int from, int to)
{
    if (from >= to)
        return;
    const int measured = static_cast<int>(m_lengths.size());
    for (int row = std::max(from, 0); row < std::min(to, measured); ++row)
        m_lengths[row] = -1;
    if (m_changedFrom >= m_changedTo) {
        m_changedFrom = from;
        m_changedTo = to;
    } else {
        m_changedFrom = std::min(m_changedFrom, from);
        m_changedTo = std::max(m_changedTo, to);
    }
    scheduleSync();
}

// A list given anew starts like a list built from nothing: no row selected, scrolled to the top.
void FileListBox::clearSelectionAndScroll()
{
    m_selectedRow = -1;
    m_selectionPending = true;
    m_topRow = 0;
    m_topRowPending = true;
    scheduleSync();
}

// --- Column width ----------------------------------------------------------------------------

QString FileListBox::columnWidths() const
{
    runSyncHook();
    return m_columnWidths;
}

void FileListBox::setColumnWidths(const QString &widths)
{
    if (widths == m_columnWidths)
        return;
    m_columnWidths = widths;
    m_columnWidthPending = true;
    scheduleSync();
}

// "N%" is that share of the list's width, kept when the list is resized; a plain number is a
// fixed width in points. Anything else fills the list, as "100%" does.
void FileListBox::applyColumnWidth()
{
    const QString text = m_columnWidths.trimmed();
    bool ok = false;
    double value = 0;
    if (text.endsWith(QLatin1Char('%')))
        value = text.chopped(1).trimmed().toDouble(&ok);
    else
        value = text.toDouble(&ok);
    const bool valid = ok && std::isfinite(value) && value >= 0;
    if (valid && !text.endsWith(QLatin1Char('%'))) {
        m_columnPercent = -1;
        m_columnPoints = value;
    } else {
        m_columnPercent = valid ? value : 100;
    }
    applySectionWidth();
}

// The column as drawn: the width it was given, or wider where a row's text needs more.
void FileListBox::applySectionWidth()
{
    int width = -1; // filling the list
    if (m_columnPercent < 0)
        width = std::max(sectionWidth(m_columnPoints), m_textWidthNeeded);
    else if (m_columnPercent != 100)
        width = std::max(percentWidth(), m_textWidthNeeded);
    else if (m_textWidthNeeded > viewport()->width())
        width = m_textWidthNeeded;

    QHeaderView *columns = header();
    if (width < 0) {
        // A stretched column never becomes narrower than it was before stretching.
        if (!columns->stretchLastSection()) {
            columns->resizeSection(0, 0);
            columns->setStretchLastSection(true);
        }
    } else {
        columns->setStretchLastSection(false);
        if (columns->sectionSize(0) != width)
            columns->resizeSection(0, width);
    }
}

// The cell draws its text within a margin on either side, as the styles draw an item's text.
int FileListBox::textWidthNeeded()
{
    if (m_textWidths.upToDate())
        return m_textWidthNeeded;
    const qreal widest = m_textWidths.widest(m_rows);
    if (widest <= 0)
        return 0;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return sectionWidth(std::ceil(widest) + 2 * margin);
}

int FileListBox::percentWidth() const
{
    return sectionWidth(viewport()->width() * m_columnPercent / 100);
}

void FileListBox::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    if (m_columnPercent >= 0)
        applySectionWidth();
}

// Another font (or style) measures every row anew.
void FileListBox::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_textWidths.setFont(font());
        m_columnWidthPending = true;
        scheduleSync();
    }
}

// --- Scrolling and selection -----------------------------------------------------------------

int FileListBox::firstVisibleRow() const
{
    syncNow();
    auto *self = const_cast<FileListBox *>(this);
    self->executeDelayedItemsLayout();
    return verticalScrollBar()->value();
}

void FileListBox::setFirstVisibleRow(int row)
{
    m_topRow = std::max(row, 0);
    m_topRowPending = true;
    scheduleSync();
}

int FileListBox::selectedRow() const
{
    return m_selectedRow;
}

void FileListBox::setSelectedRow(int row)
{
    m_selectedRow = row >= 0 && row < pendingRowCount() ? row : -1;
    m_selectionPending = true;
    scheduleSync();
}

int FileListBox::selectedRowCount() const
{
    return selectedRow() >= 0 ? 1 : 0;
}

// The user (or the keyboard) chose a row: that is the latest wish.
void FileListBox::onSelectionChanged()
{
    if (m_syncing)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    m_selectedRow = rows.isEmpty() ? -1 : rows.first().row();
    m_selectionPending = false;
    if (m_selectedRow >= pendingRowCount()) {
        // A row that the rows waiting to be shown no longer have.
        m_selectedRow = -1;
        m_selectionPending = true;
        scheduleSync();
    }
}

// The list was scrolled from outside a sync (by the user, or by a caller that moved the scroll
// bar itself): that position replaces a first visible row still waiting to be shown.
void FileListBox::onScrolled()
{
    if (m_syncing)
        return; // told at the end of the sync
    m_topRowPending = false;
    Q_EMIT firstVisibleRowChanged(verticalScrollBar()->value());
}

void FileListBox::refresh()
{
    m_repaintPending = true;
    scheduleSync();
}

// --- Sync ------------------------------------------------------------------------------------

void FileListBox::scheduleSync() const
{
    if (!m_syncTimer->isActive())
        m_syncTimer->start();
}

void FileListBox::runSyncHook() const
{
    if (m_syncing || !m_syncHook)
        return;
    FlagScope syncing(m_syncing);
    m_syncHook();
}

void FileListBox::syncNow() const
{
    if (m_syncing)
        return;
    const int topBefore = verticalScrollBar()->value();
    {
        FlagScope syncing(m_syncing);
        if (m_syncHook)
            m_syncHook();
        // What the hook changed on this list is applied below, with the rest.
        m_syncTimer->stop();
        applyPending();
    }
    // Told once the sync is over, so that a receiver finds this list consistent and may sync
    // it again.
    const int top = verticalScrollBar()->value();
    if (top != topBefore)
        Q_EMIT const_cast<FileListBox *>(this)->firstVisibleRowChanged(top);
}

// Each pending flag is taken before its work is done, so that a change requested while the
// work runs (by a slot connected to the scroll bar, say) waits for the next sync.
void FileListBox::applyPending() const
{
    auto *self = const_cast<FileListBox *>(this);
    const int shownBefore = m_model->rowCount();
    if (m_changedFrom < m_changedTo || pendingRowCount() != shownBefore)
        self->applyRows();
    const int textWidth = self->textWidthNeeded();
    if (m_columnWidthPending || textWidth != m_textWidthNeeded) {
        self->m_columnWidthPending = false;
        self->m_textWidthNeeded = textWidth;
        self->applyColumnWidth();
        // The scroll range follows the column now, not after the next event loop turn.
        self->updateGeometries();
    }
    const bool rowsAddedOrRemoved = m_model->rowCount() != shownBefore;
    if (rowsAddedOrRemoved || m_selectionPending || m_topRowPending)
        self->executeDelayedItemsLayout();
    if (m_selectionPending) {
        self->m_selectionPending = false;
        // A first visible row that waits is applied next: the view need not scroll to the
        // selected row first.
        const bool scrollWaits = m_topRowPending && hasAutoScroll();
        if (scrollWaits)
            self->setAutoScroll(false);
        self->applySelection();
        if (scrollWaits)
            self->setAutoScroll(true);
    }
    if (m_topRowPending) {
        self->m_topRowPending = false;
        verticalScrollBar()->setValue(m_topRow);
    }
    if (m_repaintPending) {
        self->m_repaintPending = false;
        viewport()->update();
    }
}

void FileListBox::applyRows()
{
    const int from = m_changedFrom;
    const int to = m_changedTo;
    m_changedFrom = m_changedTo = 0;
    m_textWidths.setRowCount(pendingRowCount());
    m_textWidths.changed(from, to);
    m_model->update(m_rows, pendingRowCount(), from, to);
}

void FileListBox::applySelection()
{
    QItemSelectionModel *selection = selectionModel();
    if (m_selectedRow >= 0 && m_selectedRow < m_model->rowCount()) {
        selection->setCurrentIndex(m_model->index(m_selectedRow),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (selection->hasSelection() || selection->currentIndex().isValid()) {
        selection->clear();
    }
}

// --- Painting --------------------------------------------------------------------------------

// A light line under every row, across the whole width of the list.
void FileListBox::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor line = QColor::fromRgbF(base.redF() * 0.85f + text.redF() * 0.15f,
                                         base.greenF() * 0.85f + text.greenF() * 0.15f,
                                         base.blueF() * 0.85f + text.blueF() * 0.15f);
    // One pixel high from x = 0 to the far end, both included: the line as a one-pixel pen
    // draws it, filled directly.
    const int right = std::max(viewport()->width(), option.rect.right());
    painter->fillRect(QRect(0, option.rect.bottom(), right + 1, 1), line);
}
