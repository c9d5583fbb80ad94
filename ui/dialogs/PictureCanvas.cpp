#include "ui/dialogs/PictureCanvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent) {}

void PictureCanvas::setBackdrop(const QIcon &picture)
{
    m_backdrop = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    m_backdrop.paint(&painter, rect());
}

void PictureCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseDown(at.x(), at.y());
    QWidget::mousePressEvent(event);
}

void PictureCanvas::enterEvent(QEnterEvent *event)
{
    Q_EMIT mouseEnter();
    QWidget::enterEvent(event);
}
