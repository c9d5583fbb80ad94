#include "app/AppCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool g_set = false;
Qt::CursorShape g_shape = Qt::ArrowCursor;
bool g_busy = false;
bool g_overriding = false; // whether our entry is on Qt's override stack

// Puts on Qt's stack what the slot and the busy state ask for.
void show()
{
    const bool wanted = g_busy || g_set;
    if (!wanted) {
        if (g_overriding)
            QGuiApplication::restoreOverrideCursor();
        g_overriding = false;
        return;
    }
    const QCursor cursor(g_busy ? Qt::WaitCursor : g_shape);
    if (g_overriding)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    g_overriding = true;
}
} // namespace

namespace AppCursor {

void set(Qt::CursorShape shape)
{
    g_set = true;
    g_shape = shape;
    show();
}

void clear()
{
    g_set = false;
    g_shape = Qt::ArrowCursor;
    show();
}

bool isSet()
{
    return g_set;
}

Qt::CursorShape shape()
{
    return g_shape;
}

void setBusy(bool busy)
{
    g_busy = busy;
    show();
}

bool isBusy()
{
    return g_busy;
}

} // namespace AppCursor
