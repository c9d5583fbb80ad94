#include "ui/main/MenuBar1.h"

#include <QAction>
#include <QPointer>

// Stub: filled in by the menu-bar work.
MenuBar1::MenuBar1(QWidget *parent) : QMenuBar(parent)
{
    Untitled0();
}

void MenuBar1::Untitled0() {}

QAction *MenuBar1::item(const QString &name) const
{
    Q_UNUSED(name);
    return nullptr;
}

MenuBar1 *theMenuBar1()
{
    static QPointer<MenuBar1> bar;
    if (!bar)
        bar = new MenuBar1;
    return bar;
}

QAction *AboutMenuItem()
{
    return theMenuBar1()->item(QStringLiteral("About"));
}
