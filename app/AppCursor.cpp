#include "app/AppCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool g_set = false;
Qt::CursorShape g_shape = Qt::ArrowCursor;
} // namespace

namespace AppCursor {

void set(Qt::CursorShape shape)
{
    if (g_set)
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
    g_set = true;
    g_shape = shape;
}

void clear()
{
    if (!g_set)
        return;
    QGuiApplication::restoreOverrideCursor();
    g_set = false;
    g_shape = Qt::ArrowCursor;
}

bool isSet()
{
    return g_set;
}

Qt::CursorShape shape()
{
    return g_shape;
}

} // namespace AppCursor
