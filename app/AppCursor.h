#pragma once

#include <Qt>

// The application-wide mouse cursor as one slot: set to a shape, or cleared so that every
// window and control shows its own pointer again. Qt keeps a stack of override cursors; this
// keeps at most one entry of ours on it, so that setting and clearing can never fall out of
// balance, whoever sets or clears it and in whatever order.
//
// Above the slot, the wait cursor of work that runs beside the event loop (a big drop): while
// it is busy, the wait cursor shows whatever the slot holds, and what set() and clear() ask for
// meanwhile (the lists' pointing hand as the pointer comes and goes) shows when it ends.
namespace AppCursor {

void set(Qt::CursorShape shape);
void clear();
// Whether a cursor is set in the slot, and which.
bool isSet();
Qt::CursorShape shape(); // Qt::ArrowCursor when none is set

void setBusy(bool busy);
bool isBusy();

} // namespace AppCursor
