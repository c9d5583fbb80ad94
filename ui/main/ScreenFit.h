#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens: on its screen, whole, frame included.
namespace ScreenFit {

// The window's content rectangle (in the screen's coordinates) once its frame is within the
// screen's available area: the size as it is where it fits, else as large as the area allows
// but never below the window's minimum; the position moved as little as keeps the frame on the
// area, its top-left corner first where the frame is larger than the area.
QRect fitted(const QRect &content, const QMargins &frame, const QSize &minimum,
             const QRect &available);

// Gives a top-level window that geometry on its screen, with the frame margins that its
// platform knows at this moment (none, before a window manager has framed the window). Until
// the platform has placed the window (`placed` false) only its size is set: where it opens is
// left to the platform.
void keepOnScreen(QWidget *window, bool placed);

} // namespace ScreenFit
