#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QUrl>

class QMimeData;
class QWidget;

// A drag and drop from another program (a file manager), delivered the way the platform
// delivers it. Needs QtWidgets only, so that the benchmark and the screenshot program use it as
// the tests do.
namespace DropSimulator {

// Drags the data onto the widget at the point (its centre if none is given): the enter goes to
// the widget and on to the first of its ancestors that takes drops, which then gets the move and
// the drop. False when the drag or the drop is refused. The data must outlive the call.
bool drag(QWidget *target, const QMimeData *mime, QPoint at = QPoint(-1, -1));

// The bytes of a URI list (text/uri-list) of these URLs: each in its encoded form, ended by CRLF.
QByteArray uriList(const QList<QUrl> &urls);

// A drag of these file URLs from another program: the drag's data offers the bytes of their URI
// list as a real drop brings them (ForeignDragData).
bool dropUrls(QWidget *target, const QList<QUrl> &urls);

} // namespace DropSimulator
