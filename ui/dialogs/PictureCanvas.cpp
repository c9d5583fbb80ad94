/*
 * Paints an optional icon scaled to the whole widget, with the style's focus frame on top while
 * the widget has focus. It turns mouse presses and the pointer's entry into signals, and the press
 * signal carries the point in widget coordinates.
 */
#include "ui/dialogs/PictureCanvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent) {}

void PictureCanvas::setBackdrop(const QIcon &picture)
{
    m_backdrop = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    if (!m_backdrop.isNull())
        m_backdrop.paint(&painter, rect());
    // A canvas that takes focus shows a focus ring while it has it.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseDown(at.x(), at.y());
    // The base handler still runs after the signal, so the default press handling is kept.
    QWidget::mousePressEvent(event);
}

void PictureCanvas::enterEvent(QEnterEvent *event)
{
    Q_EMIT mouseEnter();
    QWidget::enterEvent(event);
}
