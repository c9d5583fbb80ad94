#include "ui/main/Window1.h"

#include "ui/main/MenuBar1.h"

#include <QAction>
#include <QPointer>

// Stub: filled in by the main-window layout work.
Window1::Window1(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    connectControls();
}

Window1::~Window1() = default;

void Window1::CreateControls() {}

QAction *Window1::menuItem(const char *name) const
{
    Q_UNUSED(name);
    return nullptr;
}

QAction *Window1::EditMenu() const { return menuItem("EditMenu"); }
QAction *Window1::FileQuit() const { return menuItem("FileQuit"); }
QAction *Window1::About() const { return menuItem("About"); }
QAction *Window1::EditSelectAll() const { return menuItem("EditSelectAll"); }
QAction *Window1::UntitledMenu0() const { return menuItem("UntitledMenu0"); }
QAction *Window1::EditClear() const { return menuItem("EditClear"); }
QAction *Window1::EditPaste() const { return menuItem("EditPaste"); }
QAction *Window1::EditCopy() const { return menuItem("EditCopy"); }
QAction *Window1::EditCut() const { return menuItem("EditCut"); }
QAction *Window1::UntitledMenu1() const { return menuItem("UntitledMenu1"); }
QAction *Window1::EditUndo() const { return menuItem("EditUndo"); }

namespace {
QPointer<Window1> &openWindow1()
{
    static QPointer<Window1> window;
    return window;
}
} // namespace

Window1 *theWindow1()
{
    QPointer<Window1> &window = openWindow1();
    if (!window) {
        window = new Window1;
        window->Event_Open();
    }
    return window;
}

void OpenDefaultWindow()
{
    theWindow1();
}
