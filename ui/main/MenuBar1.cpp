/*
 * Builds the menu bar's Edit menu and keeps its edit items tied to whichever QLineEdit has the
 * focus. Each edit item runs its command on the focused field at the moment it is triggered.
 * updateEditItems() enables the items from that field's state. It runs when the menu is about to
 * show, when the clipboard changes, when the focus moves, and when the watched field's text or
 * selection changes. watchFocus() holds the one pair of connections to the current field and drops
 * the old pair before making a new one. Items are found by object name across the whole menu tree.
 */
#include "ui/main/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <functional>

namespace {
QLineEdit *focusedField()
{
    // Only a QLineEdit counts; with focus on any other widget this gives nullptr, and every edit
    // item is disabled.
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

// Runs a command on the focused text field, if there is one.
template <typename Command> void onFocusedField(Command command)
{
    if (QLineEdit *field = focusedField())
        std::invoke(command, field);
}

bool clipboardHasText()
{
    // The clipboard may hold no data at all, hence the null check.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QAction *findItem(const QList<QAction *> &actions, const QString &name)
{
    for (QAction *action : actions) {
        if (action->objectName() == name)
            return action;
        // The search goes depth first into submenus, so when names repeat, the first match in menu
        // order wins.
        if (QMenu *menu = action->menu<QMenu *>()) {
            if (QAction *found = findItem(menu->actions(), name))
                return found;
        }
    }
    return nullptr;
}
} // namespace

MenuBar1::MenuBar1(QWidget *parent) : QMenuBar(parent)
{
    Untitled0();
}

QAction *MenuBar1::addItem(QMenu *menu, const char *name, const QString &text, const char *shortcut)
{
    auto *action = new QAction(text, menu);
    action->setObjectName(QLatin1String(name));
    // NoRole stops Qt from placing the item by a guess from its text; About and Exit get their
    // roles explicitly afterwards.
    action->setMenuRole(QAction::NoRole);
    // An empty shortcut string gives an empty key sequence, so the item has no shortcut.
    action->setShortcut(QKeySequence(QLatin1String(shortcut)));
    menu->addAction(action);
    return action;
}

void MenuBar1::Untitled0()
{
    auto *edit = new QMenu(QStringLiteral("&Edit"), this);
    edit->setObjectName(QStringLiteral("EditMenu"));
    // addMenu() returns the menu's own action; that action and the menu both get the name.
    addMenu(edit)->setObjectName(QStringLiteral("EditMenu"));

    QAction *undo = addItem(edit, "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z");
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu1"));
    QAction *cut = addItem(edit, "EditCut", QStringLiteral("Cu&t"), "Ctrl+X");
    QAction *copy = addItem(edit, "EditCopy", QStringLiteral("&Copy"), "Ctrl+C");
    QAction *paste = addItem(edit, "EditPaste", QStringLiteral("&Paste"), "Ctrl+V");
    // No shortcut: Delete and Backspace belong to the focused control.
    QAction *clear = addItem(edit, "EditClear", QStringLiteral("&Delete"), "");
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    QAction *selectAll = addItem(edit, "EditSelectAll", QStringLiteral("Select &All"), "Ctrl+A");
    addItem(edit, "About", QStringLiteral("About Vornalix..."), "")
        ->setMenuRole(QAction::AboutRole);
    QAction *exit = addItem(edit, "FileQuit", QStringLiteral("E&xit"), "");
    exit->setMenuRole(QAction::QuitRole);

    // Each command checks the field again: its state may have changed since the item was enabled.
    connect(undo, &QAction::triggered, this, [] {
        onFocusedField([](QLineEdit *f) {
            if (!f->isReadOnly())
                f->undo();
        });
    });
    connect(cut, &QAction::triggered, this, [] {
        onFocusedField([](QLineEdit *f) {
            if (!f->isReadOnly())
                f->cut();
        });
    });
    connect(copy, &QAction::triggered, this, [] { onFocusedField(&QLineEdit::copy); });
    connect(paste, &QAction::triggered, this, [] {
        onFocusedField([](QLineEdit *f) {
            if (!f->isReadOnly())
                f->paste();
        });
    });
    connect(clear, &QAction::triggered, this, [] {
        onFocusedField([](QLineEdit *f) {
            // QLineEdit::del() removes the selection, or with none the character after the cursor,
            // so the selection check keeps the item from deleting a character.
            if (!f->isReadOnly() && f->hasSelectedText())
                f->del();
        });
    });
    connect(selectAll, &QAction::triggered, this, [] { onFocusedField(&QLineEdit::selectAll); });
    connect(exit, &QAction::triggered, this, &MenuBar1::quit);

    connect(edit, &QMenu::aboutToShow, this, &MenuBar1::updateEditItems);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MenuBar1::updateEditItems);
    // Outside a QApplication the cast fails and focus changes are not followed.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { watchFocus(now); });
    }
    // Starting from the current focus sets the items correctly before any focus change happens.
    watchFocus(QApplication::focusWidget());
}

void MenuBar1::watchFocus(QWidget *now)
{
    // The old field's signals must stop updating the items before a new field is watched;
    // disconnecting an empty connection does nothing.
    disconnect(m_textConnection);
    disconnect(m_selectionConnection);
    // As a QPointer, m_watched reads as null once the field is deleted.
    m_watched = qobject_cast<QLineEdit *>(now);
    if (m_watched) {
        m_textConnection =
            connect(m_watched.data(), &QLineEdit::textChanged, this, &MenuBar1::updateEditItems);
        m_selectionConnection = connect(m_watched.data(), &QLineEdit::selectionChanged, this,
                                        &MenuBar1::updateEditItems);
    }
    updateEditItems();
}

void MenuBar1::updateEditItems()
{
    QLineEdit *field = focusedField();
    // Both flags are false for a null field, and the short-circuit in each condition below means
    // field is dereferenced only when it is set.
    const bool editable = field && !field->isReadOnly();
    const bool selection = field && field->hasSelectedText();
    const auto enable = [this](const char *name, bool on) {
        if (QAction *action = item(QLatin1String(name)))
            action->setEnabled(on);
    };
    enable("EditUndo", editable && field->isUndoAvailable());
    enable("EditCut", editable && selection);
    enable("EditCopy", selection);
    enable("EditPaste", editable && clipboardHasText());
    enable("EditClear", editable && selection);
    enable("EditSelectAll", field && !field->text().isEmpty());
}

void MenuBar1::quit()
{
    // Closing the window runs its close handling (which saves the preferences and quits); a
    // menu bar that sits in no window quits directly.
    QWidget *top = window();
    // window() gives the menu bar itself when it has no parent; in that case the application quits
    // instead.
    if (top && top != this && top->isWindow())
        top->close();
    else
        QCoreApplication::quit();
}

QAction *MenuBar1::item(const QString &name) const
{
    return findItem(actions(), name);
}

MenuBar1 *theMenuBar1()
{
    // Set only once the constructor has completed; rebuilt should the object ever be gone.
    static QPointer<MenuBar1> bar;
    if (!bar)
        bar = new MenuBar1;
    return bar;
}

QAction *AboutMenuItem()
{
    return theMenuBar1()->item(QStringLiteral("About"));
}
