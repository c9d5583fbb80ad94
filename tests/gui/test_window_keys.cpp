#include "app/App.h"
#include "app/AppCursor.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/gui/EventTurns.h"
#include "support/TestSupport.h"
#include "support/WindowTestHelpers.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

using namespace WindowTest;

namespace {

// Keys as a test table gives them: a key and its modifiers.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

Q_DECLARE_METATYPE(QList<Stroke>)

class WindowKeysTest : public QObject {
    Q_OBJECT

private:
    Window1 *window = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    QLineEdit *field(const QString &name) const { return window->findChild<QLineEdit *>(name); }
    QString path(const QString &name) const { return dir->filePath(name); }

    // Lists files of these names (created on disk) as a drop does, previewed with the prefix.
    void listFiles(const QStringList &names)
    {
        QVERIFY(dropUrls(window, makeFiles(dir->path(), names)));
        QCOMPARE(theApp()->theFiles.size(), names.size());
    }

    // Puts a mark in place of every new name, so that a preview shows by rewriting them.
    static void markNewNames()
    {
        for (QString &name : theApp()->theFilesNew)
            name = QStringLiteral("unchanged");
    }

    static bool previewRan()
    {
        const QStringList &names = theApp()->theFilesNew;
        return !names.isEmpty() && !names.contains(QStringLiteral("unchanged"));
    }

    static bool noPreview()
    {
        const QStringList &names = theApp()->theFilesNew;
        return names.size() == theApp()->theFiles.size() &&
               names.count(QStringLiteral("unchanged")) == names.size();
    }

    static QStringList numbered(const QString &stem, int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("%1%2.txt").arg(stem).arg(i, 2, 10, QLatin1Char('0')));
        return names;
    }

    static const QStringList &ruleFields()
    {
        static const QStringList names = {
            "TFPrepend",    "TFAppend",    "TFReplace1", "TFReplace2",
            "TFAddSeqMask", "TFRemove1",   "TFRemove2",  "TFAddSeqStart",
            "TFAddSeqIncr", "TFAddSeqPos", "TFMove",
        };
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A turn of the event loop after every file: commands arrive in the middle of a
        // preview or a run of a few files.
        EventTurns::setSlices(0, 0);
        window = theWindow1();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        resetWindow(window, QStringLiteral("new_"));
        AppCursor::clear();
        // A message dialog shown by a test may have taken the activation.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanupTestCase() { closeMessages(); }

    // --- Rule fields and check boxes ---------------------------------------------------------

    void returnAndEnterPreview_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const QString &name : ruleFields()) {
            // clang-format off
            QTest::addRow("%s Return", qPrintable(name)) << name << Qt::Key_Return << Qt::KeyboardModifiers();
            QTest::addRow("%s Enter", qPrintable(name))  << name << Qt::Key_Enter  << Qt::KeyboardModifiers(Qt::KeypadModifier);
            // clang-format on
        }
    }

    // Typing in a rule field never previews; Return and the keypad's Enter do.
    void returnAndEnterPreview()
    {
        QFETCH(QString, name);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        listFiles({"a.txt", "b.txt"});
        markNewNames();

        QLineEdit *rule = field(name);
        QVERIFY(rule);
        QTest::keyClicks(rule, "x7");
        QTest::keyClick(rule, Qt::Key_Up);
        QTest::keyClick(rule, Qt::Key_Backspace);
        QTest::keyClick(rule, Qt::Key_Left);
        QVERIFY(noPreview());

        QTest::keyClick(rule, key, modifiers);
        QVERIFY(previewRan());
        QCOMPARE(theApp()->theFilesNew.size(), 2);
    }

    void checkBoxesPreview()
    {
        listFiles({"a.txt"});
        for (QCheckBox *box :
             {window->cbIgnoreExt(), window->cbReplaceAll(), window->cbUseRegex()}) {
            for (int click = 0; click < 2; ++click) {
                markNewNames();
                // On the box itself (the text ends before the control does).
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                QVERIFY2(previewRan(), qPrintable(box->objectName()));
            }
            QVERIFY(!box->isChecked());
        }
    }

    void numericKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<Stroke>>("strokes");
        QTest::addColumn<QString>("after");
        using S = QList<Stroke>;
        // clang-format off
        QTest::newRow("Up in empty")               << "TFRemove1"     << ""     << S{{Qt::Key_Up}}                     << "1";
        QTest::newRow("Up at 999")                 << "TFRemove2"     << "999"  << S{{Qt::Key_Up}}                     << "999";
        QTest::newRow("Up at 1500")                << "TFAddSeqStart" << "1500" << S{{Qt::Key_Up}}                     << "999";
        QTest::newRow("Up at 41")                  << "TFAddSeqPos"   << "41"   << S{{Qt::Key_Up}}                     << "42";
        QTest::newRow("Down at 5")                 << "TFMove"        << "5"    << S{{Qt::Key_Down}}                   << "4";
        QTest::newRow("Down at 1")                 << "TFAddSeqIncr"  << "1"    << S{{Qt::Key_Down}}                   << "";
        QTest::newRow("Down at 1, position")       << "TFAddSeqPos"   << "1"    << S{{Qt::Key_Down}}                   << "0";
        QTest::newRow("Down in empty, position")   << "TFAddSeqPos"   << ""     << S{{Qt::Key_Down}}                   << "";
        QTest::newRow("Return in empty, position") << "TFAddSeqPos"   << ""     << S{{Qt::Key_Return}}                 << "0";
        QTest::newRow("Return in empty")           << "TFRemove1"     << ""     << S{{Qt::Key_Return}}                 << "";
        QTest::newRow("12a")                       << "TFRemove1"     << "12"   << S{{Qt::Key_A}}                      << "12";
        QTest::newRow("1.")                        << "TFMove"        << "1"    << S{{Qt::Key_Period}}                 << "1";
        QTest::newRow("Backspace in 12")           << "TFRemove2"     << "12"   << S{{Qt::Key_Backspace}}              << "";
        QTest::newRow("Backspace in 123")          << "TFRemove2"     << "123"  << S{{Qt::Key_Backspace}}              << "12";
        QTest::newRow("Delete in 12")              << "TFAddSeqStart" << "12"   << S{{Qt::Key_Home}, {Qt::Key_Delete}} << "";
        QTest::newRow("typed digits")              << "TFAddSeqIncr"  << ""     << S{{Qt::Key_3}, {Qt::Key_0}}         << "30";
        // clang-format on
    }

    // Every key release rewrites a numeric field through the stepping rule.
    void numericKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(QList<Stroke>, strokes);
        QFETCH(QString, after);
        QLineEdit *rule = field(name);
        rule->setText(before);
        rule->setFocus();
        for (const Stroke &stroke : strokes)
            QTest::keyClick(rule, stroke.key, stroke.modifiers);
        QCOMPARE(rule->text(), after);
    }

    // Return rewrites the field first; the preview reads the rewritten value.
    void returnRewritesBeforePreview()
    {
        listFiles({"abcdef.txt"});
        window->TFPrepend()->clear();
        QLineEdit *from = window->TFRemove1();
        QLineEdit *to = window->TFRemove2();
        to->setText("3");
        from->setText("2");
        QTest::keyClick(from, Qt::Key_A); // "2a" becomes "2" at the release
        QTest::keyClick(from, Qt::Key_Return);
        QCOMPARE(from->text(), QStringLiteral("2"));
        QCOMPARE(theApp()->theFilesNew, QStringList{"adef.txt"});
    }

    void pastedNegativePosition()
    {
        QLineEdit *position = window->TFAddSeqPos();
        position->setFocus();
        QGuiApplication::clipboard()->setText("-5");
        position->selectAll();
        QTest::keyClick(position, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(position->text(), QStringLiteral("999"));
    }

    void textChangeBodies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        for (const char *name : {"TFRemove1", "TFRemove2", "TFAddSeqStart", "TFAddSeqIncr", "TFMove"}) {
            QTest::addRow("%s 0", name)   << name << "0"   << "";
            QTest::addRow("%s -3", name)  << name << "-3"  << "";
            QTest::addRow("%s abc", name) << name << "abc" << "";
            QTest::addRow("%s 7", name)   << name << "7"   << "7";
        }
        QTest::newRow("TFAddSeqPos -3")  << "TFAddSeqPos" << "-3"  << "999";
        QTest::newRow("TFAddSeqPos 0")   << "TFAddSeqPos" << "0"   << "0";
        QTest::newRow("TFAddSeqPos abc") << "TFAddSeqPos" << "abc" << "abc";
        // The text fields have no text-change body.
        QTest::newRow("TFPrepend -3")   << "TFPrepend"    << "-3" << "-3";
        QTest::newRow("TFAddSeqMask 0") << "TFAddSeqMask" << "0"  << "0";
        // clang-format on
    }

    void textChangeBodies()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit *rule = field(name);
        rule->setText(typed);
        QCOMPARE(rule->text(), kept);
    }

    // --- Toolbar -----------------------------------------------------------------------------

    void process()
    {
        listFiles({"a.txt", "b.txt"});
        window->Toolbar11()->tbProcess()->trigger();
        QVERIFY(QFile::exists(path("new_a.txt")));
        QVERIFY(QFile::exists(path("new_b.txt")));
        QVERIFY(!QFile::exists(path("a.txt")));
        QVERIFY(theApp()->cleanList);
        QVERIFY(!theApp()->isProcessing);
        QCOMPARE(theApp()->theFileNames.size(), 2);
        QVERIFY(theApp()->theFileNames.at(0).startsWith("-->"));
        QCOMPARE(rows(window->FileList()), theApp()->theFileNames);
    }

    // Start over empties the lists and keeps every rule.
    void startOver()
    {
        listFiles({"a.txt", "b.txt"});
        window->TFRemove1()->setText("2");
        window->TFReplace1()->setText("x");
        window->cbReplaceAll()->setChecked(true);
        window->cbIgnoreExt()->setChecked(true);
        theApp()->theFileNames = {"a.txt", "b.txt"};
        theApp()->cleanList = true;

        window->Toolbar11()->tbStartOver()->trigger();

        QVERIFY(theApp()->theFiles.isEmpty());
        QVERIFY(theApp()->theFilesNew.isEmpty());
        QVERIFY(theApp()->theFileNames.isEmpty());
        QVERIFY(!theApp()->cleanList);
        QCOMPARE(rows(window->FileList()), QStringList{App::ltDragFiles()});
        QVERIFY(rows(window->FileListNew()).isEmpty());
        QVERIFY(window->ProcInfo()->text().isEmpty());
        QCOMPARE(window->TFPrepend()->text(), QStringLiteral("new_"));
        QCOMPARE(window->TFRemove1()->text(), QStringLiteral("2"));
        QCOMPARE(window->TFReplace1()->text(), QStringLiteral("x"));
        QCOMPARE(window->TFAddSeqPos()->text(), QStringLiteral("999"));
        QVERIFY(window->cbReplaceAll()->isChecked());
        QVERIFY(window->cbIgnoreExt()->isChecked());
        QVERIFY(!window->cbUseRegex()->isChecked());
        QVERIFY(QFile::exists(path("a.txt")));
    }

    void thirdItemDoesNothing()
    {
        listFiles({"a.txt"});
        markNewNames();
        const QStringList files = theApp()->theFiles;
        const QString status = window->ProcInfo()->text();
        window->Toolbar11()->ToolItem2()->trigger();
        QCOMPARE(theApp()->theFiles, files);
        QVERIFY(noPreview());
        QVERIFY(theApp()->theFileNames.isEmpty());
        QCOMPARE(window->ProcInfo()->text(), status);
        QVERIFY(QFile::exists(path("a.txt")));
    }

    // --- Left list keys ----------------------------------------------------------------------

    void removal_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Delete") << Qt::Key_Delete;
        QTest::newRow("Backspace") << Qt::Key_Backspace;
    }

    // The selected file leaves both lists at its index; the lists show current names, unsorted,
    // and no preview runs.
    void removal()
    {
        QFETCH(Qt::Key, key);
        listFiles({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
        App *app = theApp();
        // A stored order that a sort would change: "N" keeps it.
        app->theFiles.swapItemsAt(0, 4);
        app->theFilesNew.swapItemsAt(0, 4);

        FileListBox *left = window->FileList();
        left->setSelectedRow(2);
        left->setFocus();
        QTest::keyClick(left, key);

        QCOMPARE(app->theFiles, (QStringList{FileEntry::make(path("e.txt"), "e.txt"),
                                             FileEntry::make(path("b.txt"), "b.txt"),
                                             FileEntry::make(path("d.txt"), "d.txt"),
                                             FileEntry::make(path("a.txt"), "a.txt")}));
        // The preview is gone with the removal: each new name is the current name again.
        const QStringList current = {"e.txt", "b.txt", "d.txt", "a.txt"};
        QCOMPARE(app->theFilesNew, current);
        QCOMPARE(rows(left), current);
        QCOMPARE(rows(window->FileListNew()), current);
        QCOMPARE(window->ProcInfo()->text(), App::ltNumFiles() + " : 4");
        QVERIFY(QFile::exists(path("c.txt")));
    }

    // The two lists keep one first visible row: a removal far down a long list leaves both
    // lists scrolled alike.
    void removalKeepsTheListsScrolledAlike()
    {
        listFiles(numbered("f", 300));
        FileListBox *left = window->FileList();
        FileListBox *right = window->FileListNew();
        QScrollBar *bar = left->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY(right->firstVisibleRow() > 200);
        QCOMPARE(right->firstVisibleRow(), left->firstVisibleRow());

        left->setSelectedRow(left->firstVisibleRow() + 2);
        left->setFocus();
        QTest::keyClick(left, Qt::Key_Delete);
        QCOMPARE(theApp()->theFiles.size(), 299);
        // What the views show, frame after frame, read without bringing them up to date: the
        // removal shrinks the scroll range under the lists' own first visible rows.
        for (int frame = 0; frame < 6; ++frame) {
            QTest::qWait(20);
            QCOMPARE(right->verticalScrollBar()->value(), left->verticalScrollBar()->value());
        }
        QCOMPARE(right->firstVisibleRow(), left->firstVisibleRow());
    }

    void processAfterRemoval_data()
    {
        QTest::addColumn<bool>("previewAgain");
        QTest::newRow("no preview since") << false;
        QTest::newRow("preview since") << true;
    }

    // Process renames the files to what the right list shows: after a removal that is the
    // current names (nothing changes) until a preview shows new ones.
    void processAfterRemoval()
    {
        QFETCH(bool, previewAgain);
        const QStringList names = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
        listFiles(names);
        window->TFAddSeqStart()->setText("1");
        window->TFAddSeqIncr()->setText("1");
        QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        QCOMPARE(rows(window->FileListNew()).at(1), QStringLiteral("new_b_002.txt"));

        FileListBox *left = window->FileList();
        left->setSelectedRow(1);
        left->setFocus();
        QTest::keyClick(left, Qt::Key_Delete);
        const QStringList kept = {"a.txt", "c.txt", "d.txt", "e.txt"};
        QCOMPARE(rows(window->FileListNew()), kept);
        window->TFPrepend()->setText("p_"); // typing alone shows no new names
        if (previewAgain)
            QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        const QStringList shown = rows(window->FileListNew());
        const QStringList previewed = {"p_a_001.txt", "p_c_002.txt", "p_d_003.txt", "p_e_004.txt"};
        QCOMPARE(shown, previewAgain ? previewed : kept);

        window->Toolbar11()->tbProcess()->trigger();
        closeMessages();

        QStringList report;
        for (int i = 0; i < kept.size(); ++i)
            report.append(previewAgain
                              ? QStringLiteral("--> %1 : '%2' %3 '%4'")
                                    .arg(App::ltRenamed(), kept[i], App::ltRenameTo(), shown[i])
                              : QStringLiteral("--> %1 : '%2'").arg(App::ltNotChanged(), kept[i]));
        QCOMPARE(theApp()->theFileNames, report);
        QStringList onDisk = shown + QStringList{"b.txt"};
        onDisk.sort();
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files, QDir::Name), onDisk);
    }

    void removalWithoutSelection()
    {
        listFiles({"a.txt", "b.txt"});
        FileListBox *left = window->FileList();
        left->setSelectedRow(-1);
        left->setFocus();
        QTest::keyClick(left, Qt::Key_Delete);
        QTest::keyClick(left, Qt::Key_Backspace);
        QCOMPARE(theApp()->theFiles.size(), 2);
        // Nothing redrawn: the right list still shows the preview.
        QCOMPARE(rows(window->FileListNew()), (QStringList{"new_a.txt", "new_b.txt"}));
    }

    void removingTheLastFile()
    {
        listFiles({"a.txt"});
        FileListBox *left = window->FileList();
        left->setSelectedRow(0);
        QTest::keyClick(left, Qt::Key_Delete);
        QVERIFY(theApp()->theFiles.isEmpty());
        QVERIFY(theApp()->theFilesNew.isEmpty());
        QCOMPARE(rows(left), QStringList{App::ltDragFiles()});
        QVERIFY(rows(window->FileListNew()).isEmpty());
        QVERIFY(window->ProcInfo()->text().isEmpty());

        // The hint row is no file.
        left->setSelectedRow(0);
        QTest::keyClick(left, Qt::Key_Delete);
        QCOMPARE(rows(left), QStringList{App::ltDragFiles()});
        QVERIFY(theApp()->theFiles.isEmpty());
    }

    // Report rows past the last file (after two runs) remove nothing.
    void removalOfAReportRow()
    {
        listFiles({"a.txt"});
        window->Toolbar11()->tbProcess()->trigger();
        window->Toolbar11()->tbProcess()->trigger();
        closeMessages();
        QCOMPARE(theApp()->theFileNames.size(), 2);
        window->ShowFileList("X");
        FileListBox *left = window->FileList();
        left->setSelectedRow(1);
        QTest::keyClick(left, Qt::Key_Delete);
        QCOMPARE(theApp()->theFiles.size(), 1);
        QCOMPARE(rows(left), QStringList{"a.txt"}); // redrawn with the current names
    }

    // Every other key in the left list is taken and does nothing; Tab moves on.
    void otherKeysInTheLeftList()
    {
        listFiles(numbered("f", 5));
        markNewNames();
        FileListBox *left = window->FileList();
        left->setSelectedRow(1);
        left->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(left));
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown, Qt::Key_A,
                            Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(left, key);
        QCOMPARE(left->selectedRow(), 1);
        QCOMPARE(theApp()->theFiles.size(), 5);
        QVERIFY(noPreview());

        QTest::keyClick(left, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->FileListNew()));
        QTest::keyClick(window->FileListNew(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(left));
    }

    // Keys in the right list get the list's own handling, and remove nothing.
    void keysInTheRightList()
    {
        listFiles(numbered("f", 5));
        FileListBox *right = window->FileListNew();
        right->setSelectedRow(1);
        right->syncNow(); // the view shows the selection within a frame; the key comes later
        right->setFocus();
        QTest::keyClick(right, Qt::Key_Down);
        QCOMPARE(right->selectedRow(), 2);
        QTest::keyClick(right, Qt::Key_Delete);
        QCOMPARE(theApp()->theFiles.size(), 5);
    }

    // --- Pointer and scrolling ---------------------------------------------------------------

    void pointingHand()
    {
        for (FileListBox *list : {window->FileList(), window->FileListNew()}) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(list, &enter);
            QVERIFY(AppCursor::isSet());
            QCOMPARE(AppCursor::shape(), Qt::PointingHandCursor);
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(list, &leave);
            QVERIFY(!AppCursor::isSet());
            QVERIFY(!QGuiApplication::overrideCursor());
        }
    }

    // Whichever list scrolls, the other follows to the same first visible row.
    void scrollingTogether()
    {
        listFiles(numbered("f", 60));
        FileListBox *left = window->FileList();
        FileListBox *right = window->FileListNew();
        // The views show the preview's last scroll position within a frame; scrolling comes later.
        left->syncNow();
        right->syncNow();

        right->verticalScrollBar()->setValue(10);
        QCOMPARE(right->firstVisibleRow(), 10);
        QCOMPARE(left->firstVisibleRow(), 10);

        left->verticalScrollBar()->setValue(3);
        QCOMPARE(right->firstVisibleRow(), 3);

        // The wheel over the left list.
        const QPointF at = left->viewport()->rect().center();
        QWheelEvent wheel(at, left->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(left->viewport(), &wheel);
        QVERIFY(left->firstVisibleRow() > 3);
        QCOMPARE(right->firstVisibleRow(), left->firstVisibleRow());

        // Keys in the right list.
        right->setFocus();
        right->setSelectedRow(right->firstVisibleRow());
        right->syncNow();
        QTest::keyClick(right, Qt::Key_End);
        QVERIFY(right->firstVisibleRow() > 30);
        QCOMPARE(left->firstVisibleRow(), right->firstVisibleRow());
        QTest::keyClick(right, Qt::Key_Home);
        QCOMPARE(right->firstVisibleRow(), 0);
        QCOMPARE(left->firstVisibleRow(), 0);
    }

    // --- Commands while a preview or a run lets events run ----------------------------------

    // A removal during a preview stops the preview, then removes the file.
    void removalDuringPreview()
    {
        listFiles(numbered("f", 30));
        FileListBox *left = window->FileList();
        bool duringPreview = false;
        QTimer::singleShot(0, this, [&] {
            duringPreview = theApp()->guard().work() == ListGuard::Work::Preview;
            left->setSelectedRow(0);
            QTest::keyClick(left, Qt::Key_Delete);
        });
        QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        QVERIFY(duringPreview);
        QCOMPARE(theApp()->theFiles.size(), 29);
        QCOMPARE(theApp()->theFilesNew.size(), 29);
        QCOMPARE(FileEntry::parse(theApp()->theFiles.at(0)).name, QStringLiteral("f01.txt"));
        QCOMPARE(rows(window->FileListNew()), numbered("f", 30).mid(1));
        QCOMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
    }

    // A removal that waits behind a drop still removes the file that was selected, though the
    // drop has sorted the list again.
    void removalBehindADrop()
    {
        listFiles(numbered("f", 20));
        FileListBox *left = window->FileList();
        const QList<QUrl> dropped = makeFiles(dir->path(), {"a.txt"});
        QTimer::singleShot(0, this, [&] {
            QVERIFY(dropUrls(window, dropped));
            left->setSelectedRow(0);
            QTest::keyClick(left, Qt::Key_Delete);
            QCOMPARE(theApp()->theFiles.size(), 20);
        });
        QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        QCOMPARE(rows(left), QStringList{"a.txt"} + numbered("f", 20).mid(1));
        QCOMPARE(theApp()->theFilesNew.size(), 20);
    }

    // Process during a preview waits for the preview to finish, then renames every file.
    void processDuringPreview()
    {
        listFiles(numbered("f", 20));
        window->TFPrepend()->setText("p_");
        bool duringPreview = false;
        QTimer::singleShot(0, this, [&] {
            duringPreview = theApp()->guard().work() == ListGuard::Work::Preview;
            window->Toolbar11()->tbProcess()->trigger();
            QVERIFY(!theApp()->isProcessing);
        });
        QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        QVERIFY(duringPreview);
        QVERIFY(theApp()->cleanList);
        for (const QString &name : numbered("f", 20))
            QVERIFY2(QFile::exists(path("p_" + name)), qPrintable(name));
    }

    // During a run a second Process is ignored and Start over waits for the run's end.
    void commandsDuringRun()
    {
        const QStringList names = numbered("f", 8);
        listFiles(names);
        ParallelWatch watch;
        int handledWhenStartOver = -1;
        bool stillListed = false;
        QTimer::singleShot(0, this, [&] {
            handledWhenStartOver = 0;
            for (const QString &line : std::as_const(theApp()->theFileNames))
                handledWhenStartOver += line.startsWith("-->") ? 1 : 0;
            window->Toolbar11()->tbProcess()->trigger();
            window->Toolbar11()->tbStartOver()->trigger();
            stillListed = theApp()->isProcessing && theApp()->theFiles.size() == names.size();
        });
        window->Toolbar11()->tbProcess()->trigger();
        closeMessages();

        QVERIFY(handledWhenStartOver >= 1 && handledWhenStartOver < names.size());
        QVERIFY(stillListed);
        for (const QString &name : names)
            QVERIFY2(QFile::exists(path("new_" + name)), qPrintable(name));
        // Start over came last.
        QVERIFY(theApp()->theFiles.isEmpty());
        QVERIFY(theApp()->theFileNames.isEmpty());
        QCOMPARE(rows(window->FileList()), QStringList{App::ltDragFiles()});
        QVERIFY(!theApp()->cleanList);
        QVERIFY(watch.looks() > 0);
        QCOMPARE(watch.faults(), 0);
    }

    // A removal during a run waits for its end and then removes the file it was asked for.
    void removalDuringRun()
    {
        listFiles(numbered("f", 6));
        FileListBox *left = window->FileList();
        QTimer::singleShot(0, this, [&] {
            left->setSelectedRow(1);
            QTest::keyClick(left, Qt::Key_Delete);
            QCOMPARE(theApp()->theFiles.size(), 6);
        });
        window->Toolbar11()->tbProcess()->trigger();
        closeMessages();
        QCOMPARE(theApp()->theFiles.size(), 5);
        QCOMPARE(theApp()->theFilesNew.size(), 5);
        QVERIFY(!rows(left).contains("f01.txt"));
        QCOMPARE(rows(left).size(), 5);
    }
};

VNX_GUI_TEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
