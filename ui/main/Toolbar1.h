#pragma once

#include <QToolBar>

class QAction;

// The main window's toolbar: Process, Start over and an item captioned "Untitled" that starts
// nothing. Pressing an item reports it through QToolBar::actionTriggered; the window tells the
// items apart by their object names.
class Toolbar1 : public QToolBar {
    Q_OBJECT

public:
    explicit Toolbar1(QWidget *parent = nullptr);

    QAction *tbProcess() const { return m_tbProcess; }
    QAction *tbStartOver() const { return m_tbStartOver; }
    QAction *ToolItem2() const { return m_ToolItem2; }

private:
    QAction *m_tbProcess = nullptr;
    QAction *m_tbStartOver = nullptr;
    QAction *m_ToolItem2 = nullptr;
};
