#include "ui/main/Window1.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>

// Stub: filled in by the main-window behaviour work.
void Window1::Event_Close() {}
void Window1::Event_Open() {}
void Window1::Event_DropObject(const QList<QUrl> &items)
{
    Q_UNUSED(items);
}
void Window1::Event_Resizing() {}

void Window1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}
void Window1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}
void Window1::dragEnterEvent(QDragEnterEvent *event)
{
    QMainWindow::dragEnterEvent(event);
}
void Window1::dragMoveEvent(QDragMoveEvent *event)
{
    QMainWindow::dragMoveEvent(event);
}
void Window1::dropEvent(QDropEvent *event)
{
    QMainWindow::dropEvent(event);
}
bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}
