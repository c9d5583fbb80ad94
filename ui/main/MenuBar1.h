#pragma once

#include <QMenuBar>

class QAction;

// The program's menu bar: one Edit menu with the standard edit commands, About and Exit. One
// object serves the whole run; the main window shows it.
class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QWidget *parent = nullptr);

    // The item of that object name anywhere in the menu bar (the Edit menu itself is the
    // action "EditMenu"); nullptr when there is none.
    QAction *item(const QString &name) const;

private:
    void Untitled0(); // builds the menu
};

// The one MenuBar1, built on first use and kept for the whole run.
MenuBar1 *theMenuBar1();
// The item named "About" (the application-menu kind).
QAction *AboutMenuItem();
