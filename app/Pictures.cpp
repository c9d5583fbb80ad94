#include "app/Pictures.h"

// Stub: filled in by the pictures work.
QIcon build1() { return {}; }
QIcon reload() { return {}; }
QIcon Plimbo() { return {}; }
QIcon buymesomething() { return {}; }
QIcon icon23_128() { return {}; }
QIcon icon23_64() { return {}; }
