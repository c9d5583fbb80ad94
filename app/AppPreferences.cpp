#include "app/App.h"

// Stub: filled in by the preferences work.
void App::Preferences(const QString &action)
{
    Q_UNUSED(action);
}
