#include "ui/main/ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ScreenFit {

QRect fitted(const QRect &content, const QMargins &frame, const QSize &minimum,
             const QRect &available)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = content.size().boundedTo(room).expandedTo(minimum);
    // One axis at a time: the frame's near edge moves onto the area's when it lies beyond the
    // area's far edge, then onto it when it lies before the area's near edge.
    const auto place = [](int near, int length, int areaNear, int areaLength) {
        return std::max(std::min(near, areaNear + areaLength - length), areaNear);
    };
    const QRect outer = QRect(content.topLeft(), size).marginsAdded(frame);
    const int left = place(outer.left(), outer.width(), available.left(), available.width());
    const int top = place(outer.top(), outer.height(), available.top(), available.height());
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

void keepOnScreen(QWidget *window, bool placed)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    QRect available = screen->availableGeometry();
    // At a scale such as 1.5 the area, the frame's margins and the window's geometry are each
    // rounded to whole points: a point kept free on every side takes up what they lose.
    const qreal scale = screen->devicePixelRatio();
    if (scale != std::floor(scale))
        available = available.marginsRemoved(QMargins(1, 1, 1, 1));
    const QRect wanted = fitted(window->geometry(), frame, window->minimumSize(), available);
    if (!placed)
        window->resize(wanted.size());
    else if (wanted != window->geometry())
        window->setGeometry(wanted);
}

} // namespace ScreenFit
