#include "ui/main/Toolbar1.h"

// Stub: filled in by the toolbar work.
Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent) {}
