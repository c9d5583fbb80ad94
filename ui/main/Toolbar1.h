#pragma once

#include <QToolBar>

class QAction;

// The main window's toolbar: Process, Start over and an item captioned "Untitled", shown as an
// empty space, that starts nothing. Pressing a button reports its item through
// QToolBar::actionTriggered; the window tells the items apart by their object names. The buttons
// show no tooltips.
class Toolbar1 : public QToolBar {
    Q_OBJECT

public:
    explicit Toolbar1(QWidget *parent = nullptr);

    QAction *tbProcess() const { return m_tbProcess; }
    QAction *tbStartOver() const { return m_tbStartOver; }
    QAction *ToolItem2() const { return m_ToolItem2; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addItem(const char *name, const QString &caption, const QIcon &icon);
    QAction *addSpace(const char *name, const QString &caption);

    QAction *m_tbProcess = nullptr;
    QAction *m_tbStartOver = nullptr;
    QAction *m_ToolItem2 = nullptr;
};
