#include "support/DropSimulator.h"

#include "support/ForeignDragData.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace DropSimulator {

bool drag(QWidget *target, const QMimeData *mime, QPoint at)
{
    const QPoint pos = at == QPoint(-1, -1) ? target->rect().center() : at;
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // QApplication hands the enter to the first widget up from the target that takes drops and
    // remembers it: the move and the drop then go to that widget, whatever they are sent to.
    QDragEnterEvent enter(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(pos), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return move.isAccepted() && drop.isAccepted();
}

QByteArray uriList(const QList<QUrl> &urls)
{
    QByteArray bytes;
    for (const QUrl &url : urls)
        bytes += url.toEncoded() + "\r\n";
    return bytes;
}

bool dropUrls(QWidget *target, const QList<QUrl> &urls)
{
    const ForeignDragData mime(QStringLiteral("text/uri-list"), uriList(urls));
    return drag(target, &mime);
}

} // namespace DropSimulator
