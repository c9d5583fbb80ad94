#include "ui/main/Window1.h"

// Stub: filled in by the rename-engine work.
void Window1::ShowFileList(const QString &mode)
{
    Q_UNUSED(mode);
}
