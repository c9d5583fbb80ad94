#pragma once

#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>

class QAction;
class QLineEdit;

// The program's menu bar: one Edit menu with the standard edit commands, About and Exit. One
// object serves the whole run; the main window shows it.
//
// The edit commands act on the text field that has the keyboard focus and are enabled from its
// state. A focused field still handles its own standard shortcuts (it claims them before the
// menu does), so the menu's shortcuts only come into play where the field leaves a key alone.
class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QWidget *parent = nullptr);

    // The item of that object name anywhere in the menu bar (the Edit menu itself is the
    // action "EditMenu"); nullptr when there is none.
    QAction *item(const QString &name) const;

    // Brings the enabled state of the six edit items in line with the focused text field.
    void updateEditItems();

private:
    void Untitled0(); // builds the menu
    QAction *addItem(QMenu *menu, const char *name, const QString &text, const char *shortcut);
    void watchFocus(QWidget *now);
    void quit();

    QPointer<QLineEdit> m_watched;
    QMetaObject::Connection m_textConnection;
    QMetaObject::Connection m_selectionConnection;
};

// The one MenuBar1, built on first use and kept for the whole run.
MenuBar1 *theMenuBar1();
// The item named "About" (the application-menu kind).
QAction *AboutMenuItem();
