#include "ui/main/Toolbar1.h"

#include "app/Pictures.h"

#include <QAction>
#include <QEvent>
#include <QWidgetAction>

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar11"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));

    m_tbProcess = addItem("tbProcess", QStringLiteral("Process"), build1());
    m_tbStartOver = addItem("tbStartOver", QStringLiteral("Start over"), reload());
    m_ToolItem2 = addSpace("ToolItem2", QStringLiteral("Untitled"));
}

QAction *Toolbar1::addSpace(const char *name, const QString &caption)
{
    // A caption without a command would look like an unfinished button: the item keeps its name
    // and caption, but shows as an empty space that takes no clicks and starts nothing.
    auto *space = new QWidgetAction(this);
    space->setObjectName(QLatin1String(name));
    space->setText(caption);
    space->setEnabled(true);
    auto *gap = new QWidget;
    gap->setFixedWidth(iconSize().width());
    gap->setFocusPolicy(Qt::NoFocus);
    space->setDefaultWidget(gap);
    addAction(space);
    return space;
}

QAction *Toolbar1::addItem(const char *name, const QString &caption, const QIcon &icon)
{
    auto *action = new QAction(icon, caption, this);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(true);
    addAction(action);
    // An action without tooltip still shows its caption as one; the buttons show none at all.
    if (QWidget *button = widgetForAction(action))
        button->installEventFilter(this);
    return action;
}

bool Toolbar1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolBar::eventFilter(watched, event);
}
