#include "ui/main/Window1.h"

// Stub: filled in by the rename-engine work.
void Window1::Vornalix() {}

bool Window1::previewPass()
{
    return true;
}
