#include "app/App.h"

// Stub: filled in by the start-up work.
void App::Event_Open() {}

bool App::About_Action()
{
    return false;
}
