#include "app/App.h"

// Stub: filled in by the rename-engine work.
void App::processBatch() {}
