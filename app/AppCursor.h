#pragma once

#include <Qt>

// The application-wide mouse cursor as one slot: set to a shape, or cleared so that every
// window and control shows its own pointer again. Qt keeps a stack of override cursors; this
// keeps at most one entry of ours on it, so that setting and clearing can never fall out of
// balance, whoever sets or clears it and in whatever order.
namespace AppCursor {

void set(Qt::CursorShape shape);
void clear();
// Whether a cursor is set, and which.
bool isSet();
Qt::CursorShape shape(); // Qt::ArrowCursor when none is set

} // namespace AppCursor
