/*
 * Lays out controls by their anchors. Each entry stores a rectangle and the parent size at which
 * it holds, and place shifts or stretches that rectangle by the change in parent size along the
 * anchored edges. setGeometry, which Qt calls when the parent resizes, reaches followParent, and
 * that redoes every entry only if the parent size has changed since the last pass. The static
 * setters first bring the layout up to date and then rebase one entry at the current size, so
 * later resizes work from the new value.
 */
#include "ui/main/AnchorLayout.h"

#include <QWidget>

#include <algorithm>

AnchorLayout::AnchorLayout(QWidget *parent, const QSize &designedSize, const QSize &minimumSize)
    : QLayout(parent), m_designedSize(designedSize), m_minimumSize(minimumSize),
      m_laidOutFor(designedSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AnchorLayout::~AnchorLayout()
{
    // takeAt removes the entry, so index 0 eventually yields null and ends the loop; only the
    // layout items are deleted here, not their widgets.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void AnchorLayout::addControl(QWidget *control, const QRect &designedRect, Anchors anchors)
{
    addChildWidget(control);
    // The base parent is the designed size, not the current one, so a control added after a resize
    // is shifted or stretched at once by the difference.
    m_entries.append({new QWidgetItem(control), designedRect, m_designedSize, anchors});
    place(m_entries.constLast(), m_laidOutFor);
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    // Items that come in through QLayout's generic calls stay where they are, anchored top left.
    const QRect rect = item->widget() ? item->widget()->geometry() : item->geometry();
    // The base parent is the size of the last pass, so the item's present rectangle holds now, and
    // with Left | Top it never moves.
    m_entries.append({item, rect, m_laidOutFor, Left | Top});
    invalidate();
}

int AnchorLayout::count() const
{
    return static_cast<int>(m_entries.size());
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.takeAt(index).item;
}

QSize AnchorLayout::sizeHint() const
{
    return m_designedSize;
}

QSize AnchorLayout::minimumSize() const
{
    return m_minimumSize;
}

Qt::Orientations AnchorLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    followParent();
}

QSize AnchorLayout::parentSize() const
{
    // The designed rectangles are measured from the parent's top-left corner, so the parent's
    // whole size counts, not the contents rectangle the layout is given (a group frame keeps
    // room for its border there).
    const QWidget *parent = parentWidget();
    return parent ? parent->size() : geometry().size();
}

void AnchorLayout::followParent()
{
    const QSize parent = parentSize();
    // Returning at an unchanged size keeps any geometry set by hand through setControlLeft or
    // setControlWidth.
    if (parent == m_laidOutFor)
        return;
    m_laidOutFor = parent;
    for (const Entry &entry : std::as_const(m_entries))
        place(entry, parent);
}

void AnchorLayout::place(const Entry &entry, const QSize &parent) const
{
    // Example: designed width 400 and parent now 500 give dx 100; a rectangle at x 300 with width
    // 80 becomes width 180 when anchored Left | Right, moves to x 400 when anchored Right only,
    // and stays put when anchored Left only.
    const int dx = parent.width() - entry.baseParent.width();
    const int dy = parent.height() - entry.baseParent.height();
    QRect rect = entry.base;
    if (entry.anchors & Right) {
        if (entry.anchors & Left)
            rect.setWidth(std::max(0, rect.width() + dx));
        else
            rect.translate(dx, 0);
    }
    if (entry.anchors & Bottom) {
        if (entry.anchors & Top)
            rect.setHeight(std::max(0, rect.height() + dy));
        else
            rect.translate(0, dy);
    }
    if (QWidget *widget = entry.item->widget())
        widget->setGeometry(rect);
    else
        entry.item->setGeometry(rect);
}

void AnchorLayout::setByHand(QWidget *control, const QRect &rect)
{
    control->setGeometry(rect);
    for (Entry &entry : m_entries) {
        if (entry.item->widget() == control) {
            entry.base = rect;
            // Rebased to the size of the last pass, which the setters have just brought up to the
            // parent's current size.
            entry.baseParent = m_laidOutFor;
            return;
        }
    }
}

AnchorLayout *AnchorLayout::of(QWidget *control)
{
    QWidget *parent = control->parentWidget();
    // Null when the control has no parent or its parent's layout is not an AnchorLayout.
    return parent ? qobject_cast<AnchorLayout *>(parent->layout()) : nullptr;
}

void AnchorLayout::setControlLeft(QWidget *control, int left)
{
    AnchorLayout *layout = of(control);
    // The pending resize is applied before the geometry is read; otherwise the next pass would
    // overwrite the value set here.
    if (layout)
        layout->followParent();
    QRect rect = control->geometry();
    rect.moveLeft(left);
    if (layout)
        layout->setByHand(control, rect);
    else
        control->setGeometry(rect);
}

void AnchorLayout::setControlWidth(QWidget *control, int width)
{
    AnchorLayout *layout = of(control);
    if (layout)
        layout->followParent();
    QRect rect = control->geometry();
    rect.setWidth(width);
    if (layout)
        layout->setByHand(control, rect);
    else
        control->setGeometry(rect);
}
