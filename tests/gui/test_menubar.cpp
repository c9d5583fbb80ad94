/*
 * Exercises the program's single shared menu bar: the layout of its Edit menu, how the edit items
 * enable and act on the focused line edit, how their shortcuts coexist with the field's own, Exit,
 * and the rebuild after deletion. init builds a fresh window with two line edits and a
 * multi-select list and hangs theMenuBar1() on it. cleanup detaches the bar before destroying the
 * window so that the bar survives into the next test. Any ambiguous-shortcut warning fails the
 * test, because the menu and the fields use the same Ctrl keys.
 */
#include "app/App.h"
#include "support/TestSupport.h"
#include "ui/main/MenuBar1.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {
// A main window that records its close events, standing in for the program's own.
class TestWindow : public QMainWindow {
public:
    // Counts every close event, whether it was accepted or refused.
    int closeEvents = 0;
    // When set, closeEvent ignores the event, so the window stays open.
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeEvents;
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

QAction *item(const char *name)
{
    // Finds an action of the shared bar by object name. menuStructure shows that it gives null for
    // an unknown or empty name.
    return theMenuBar1()->item(QLatin1String(name));
}

// The enabled state of the six edit items, as one text: "UXCPDA" with "-" for a disabled item.
QString editState()
{
    // One letter per item in menu order: U Undo, X Cut, C Copy, P Paste, D Delete, A Select All.
    // For example, only Paste and Select All enabled gives "---P-A".
    QString state;
    const char *names[] = {"EditUndo",  "EditCut",   "EditCopy",
                           "EditPaste", "EditClear", "EditSelectAll"};
    const char letters[] = "UXCPDA";
    for (int i = 0; i < 6; ++i)
        state += item(names[i])->isEnabled() ? QLatin1Char(letters[i]) : QLatin1Char('-');
    return state;
}
} // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWindow> window;
    // Owned by the central widget and deleted along with the window, so these pointers are stale
    // between cleanup and the next init.
    QLineEdit *field = nullptr;
    QLineEdit *other = nullptr;
    QListWidget *list = nullptr;

private Q_SLOTS:
    void init()
    {
        // Qt warns about an ambiguous shortcut when two active shortcuts match one key, which
        // would mean a menu item and the field's own shortcut clash.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Aa]mbiguous")));
        window = std::make_unique<TestWindow>();
        auto *central = new QWidget(window.get());
        auto *layout = new QVBoxLayout(central);
        field = new QLineEdit(central);
        other = new QLineEdit(central);
        list = new QListWidget(central);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(list);
        window->setCentralWidget(central);
        // setMenuBar reparents the shared bar to this window; cleanup undoes that before the
        // window is deleted.
        window->setMenuBar(theMenuBar1());
        window->show();
        window->activateWindow();
        // Waiting for activation lets focus changes take effect, and the cleared clipboard makes
        // Paste start out disabled.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        // The menu bar outlives every window that shows it.
        if (theMenuBar1()->parent() == window.get())
            theMenuBar1()->setParent(nullptr);
        window.reset();
    }

    void menuStructure()
    {
        MenuBar1 *bar = theMenuBar1();
        // A second call must return the same instance.
        QCOMPARE(theMenuBar1(), bar);
        QCOMPARE(bar->actions().size(), 1);
        QAction *editMenu = bar->actions().constFirst();
        QCOMPARE(editMenu->objectName(), QStringLiteral("EditMenu"));
        QCOMPARE(editMenu->text(), QStringLiteral("&Edit"));
        QCOMPARE(bar->item(QStringLiteral("EditMenu")), editMenu);
        QMenu *menu = editMenu->menu<QMenu *>();
        QVERIFY(menu);

        struct Row {
            const char *name;
            const char *text; // nullptr for a separator
            const char *shortcut;
            QAction::MenuRole role;
        };
        const Row rows[] = {
            {"EditUndo", "&Undo", "Ctrl+Z", QAction::NoRole},
            {"UntitledMenu1", nullptr, "", QAction::NoRole},
            {"EditCut", "Cu&t", "Ctrl+X", QAction::NoRole},
            {"EditCopy", "&Copy", "Ctrl+C", QAction::NoRole},
            {"EditPaste", "&Paste", "Ctrl+V", QAction::NoRole},
            {"EditClear", "&Delete", "", QAction::NoRole},
            {"UntitledMenu0", nullptr, "", QAction::NoRole},
            {"EditSelectAll", "Select &All", "Ctrl+A", QAction::NoRole},
            {"About", "About Vornalix...", "", QAction::AboutRole},
            {"FileQuit", "E&xit", "", QAction::QuitRole},
        };
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), int(std::size(rows)));
        for (int i = 0; i < items.size(); ++i) {
            const Row &row = rows[i];
            QAction *action = items[i];
            QCOMPARE(action->objectName(), QLatin1String(row.name));
            // A row with no text marks a separator, and only separators may lack text.
            QCOMPARE(action->isSeparator(), row.text == nullptr);
            if (row.text)
                QCOMPARE(action->text(), QLatin1String(row.text));
            QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(row.shortcut)));
            // The menu role is checked only for real items, not separators.
            if (row.text)
                QCOMPARE(action->menuRole(), row.role);
            QVERIFY(action->isVisible());
            QVERIFY(!action->menu<QMenu *>());
            QCOMPARE(bar->item(QLatin1String(row.name)), action);
        }
        QCOMPARE(AboutMenuItem(), bar->item(QStringLiteral("About")));
        QCOMPARE(AboutMenuItem()->menuRole(), QAction::AboutRole);
        QVERIFY(!bar->item(QStringLiteral("FileMenu")));
        QVERIFY(!bar->item(QString()));
    }

    void editItemsFollowTheFocusedField()
    {
        field->setText(QStringLiteral("hello world"));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // With text but no selection and an empty clipboard, only Select All is enabled. Undo is
        // off because setText leaves the field with no undo history.
        QCOMPARE(editState(), QStringLiteral("-----A"));

        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        // A clipboard change alone enables Paste, with no change of focus.
        QCOMPARE(editState(), QStringLiteral("---P-A"));

        item("EditSelectAll")->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("hello world"));
        QCOMPARE(editState(), QStringLiteral("-XCPDA"));

        item("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello world"));

        field->setSelection(0, 6);
        item("EditCut")->trigger();
        QCOMPARE(field->text(), QStringLiteral("world"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello "));
        // After the cut, Undo is on and no text is selected, so Cut, Copy and Delete go off.
        QCOMPARE(editState(), QStringLiteral("U--P-A"));

        field->setCursorPosition(5);
        item("EditPaste")->trigger();
        // Pasting at position 5 puts the cut "hello " after "world".
        QCOMPARE(field->text(), QStringLiteral("worldhello "));

        field->setSelection(5, 6);
        item("EditClear")->trigger();
        QCOMPARE(field->text(), QStringLiteral("world"));

        // Delete without a selection is disabled and removes nothing.
        QCOMPARE(editState(), QStringLiteral("U--P-A"));
        item("EditClear")->trigger();
        QCOMPARE(field->text(), QStringLiteral("world"));

        item("EditUndo")->trigger();
        // One undo step reverses only the delete, bringing back "worldhello ".
        QCOMPARE(field->text(), QStringLiteral("worldhello "));

        field->clear();
        // An empty field leaves nothing to select, so Select All goes off.
        QCOMPARE(editState().right(1), QStringLiteral("-"));

        // The focus moves on: the items follow the other field, then a control that is no field.
        other->setText(QStringLiteral("abc"));
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        QCOMPARE(editState(), QStringLiteral("---P-A"));
        list->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // The list is not a line edit, so every item is off, even Paste with text on the
        // clipboard.
        QCOMPARE(editState(), QStringLiteral("------"));
        item("EditSelectAll")->trigger();
        // Select All, triggered while disabled, leaves the other field unselected.
        QCOMPARE(other->selectedText(), QString());

        QGuiApplication::clipboard()->clear();
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        // With the clipboard cleared, Paste stays off when focus returns to the field.
        QCOMPARE(editState(), QStringLiteral("-----A"));
    }

    void readOnlyFieldOnlyCopies()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        field->setText(QStringLiteral("fixed"));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        field->selectAll();
        QCOMPARE(editState(), QStringLiteral("-XCPDA"));

        // Read-only has no signal of its own: the menu brings the items up to date as it opens.
        field->setReadOnly(true);
        QMenu *menu = item("EditMenu")->menu<QMenu *>();
        menu->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->isVisible());
        // Read-only leaves only Copy and Select All on, even with text on the clipboard.
        QCOMPARE(editState(), QStringLiteral("--C--A"));
        menu->hide();

        // The read-only field ignores the cut and paste keys and still copies.
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("fixed"));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("fixed"));
    }

    // The field keeps its own standard shortcuts while the menu shows the same keys.
    void shortcutsWorkInTheField()
    {
        field->setText(QStringLiteral("one two"));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);

        // The field handles these keys itself; the test fails on an ambiguity warning, so the menu
        // items never compete for them.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("one two"));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one two"));

        field->setSelection(0, 4);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("two"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one "));

        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("twoone "));

        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        // Undo reverses only the paste, leaving "two".
        QCOMPARE(field->text(), QStringLiteral("two"));

        // Delete and Backspace stay with the field.
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        // Delete at Home removes the first character, so "two" becomes "wo".
        QCOMPARE(field->text(), QStringLiteral("wo"));
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("w"));
    }

    // With the edit items disabled, their keys reach the focused control.
    void disabledItemsLeaveKeysToOtherControls()
    {
        list->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QCOMPARE(editState(), QStringLiteral("------"));
        // With the items disabled, Ctrl+A reaches the list, which selects all three rows.
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), 3);
    }

    void exitClosesTheWindow()
    {
        window->refuseClose = true;
        // Exit sends one close event; a refused close leaves the window visible.
        item("FileQuit")->trigger();
        QCOMPARE(window->closeEvents, 1);
        QVERIFY(window->isVisible());

        window->refuseClose = false;
        item("FileQuit")->trigger();
        QCOMPARE(window->closeEvents, 2);
        QVERIFY(!window->isVisible());
    }

    void exitWithoutWindowQuits()
    {
        // With the bar detached and the window hidden, Exit has no window to close and must end
        // the event loop with 0. The 10-second timer exits with 1, so a hang fails instead of
        // blocking.
        theMenuBar1()->setParent(nullptr);
        window->hide();
        QTimer::singleShot(0, item("FileQuit"), &QAction::trigger);
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // The hidden window never received a close event.
        QCOMPARE(window->closeEvents, 0);
    }

    void rebuiltWhenDestroyed()
    {
        theMenuBar1()->setParent(nullptr);
        // Deleting the bar must make the next theMenuBar1() call build a new one, complete with
        // the About item and the ten Edit entries.
        delete theMenuBar1();
        MenuBar1 *bar = theMenuBar1();
        QVERIFY(bar);
        QCOMPARE(theMenuBar1(), bar);
        QVERIFY(AboutMenuItem());
        QCOMPARE(bar->item(QStringLiteral("EditMenu"))->menu<QMenu *>()->actions().size(), 10);
    }
};

VNX_GUI_TEST_MAIN(MenuBarTest)
#include "test_menubar.moc"
