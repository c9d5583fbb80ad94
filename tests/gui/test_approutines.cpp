/*
 * Checks App routines against the one shared App and Window1: stepping a number field by a typed
 * key within bounds, clearing the lists with initFields, giving list memory back on Start Over,
 * and reusing an open message dialog. Since every test works on the same window, tests clear the
 * fields they set and close the message they open, so that later tests start from the window's
 * starting state.
 */
#include "app/App.h"
#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "rename/ListGuard.h"
#include "support/TestSupport.h"
#include "support/WindowTestHelpers.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <limits>

namespace {

// The memory that the process holds now (its resident set), in KiB; -1 if unknown.
[[maybe_unused]] qint64 residentKb()
{
    // Reads the kernel's per-process status file, so the figure exists only on Linux; anywhere
    // else the open fails and the caller gets -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmRSS:     5120 kB": mid(6) drops the label, trimmed() drops the
        // spaces or tab before the number, and the first space-separated word "5120" becomes 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    // A status file without a VmRSS line also gives -1, so the caller's before > 0 check fails
    // instead of comparing against an unknown value.
    return -1;
}

} // namespace

class AppRoutinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the field's value, the key's text, the lower and upper bounds and the field
    // text expected back; a few expected texts are empty, such as down from 0, or backspace or
    // delete on 7 or 0.
    void incrDecrField_data()
    {
        constexpr qint64 Max = std::numeric_limits<qint64>::max();
        constexpr qint64 Min = std::numeric_limits<qint64>::min();
        // Characters 30 and 31 stand for the up and down arrow keys, 8 for backspace and 127 for
        // delete; any other first character leaves the value as it was.
        const QString up = TextOps::Chr(30), down = TextOps::Chr(31);
        const QString backspace = TextOps::Chr(8), del = TextOps::Chr(127);

        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QString>("result");

        QTest::newRow("up from empty") << qint64(0) << up << qint64(0) << qint64(999) << "1";
        QTest::newRow("up 998") << qint64(998) << up << qint64(0) << qint64(999) << "999";
        QTest::newRow("up 999") << qint64(999) << up << qint64(0) << qint64(999) << "999";
        QTest::newRow("up 1500") << qint64(1500) << up << qint64(0) << qint64(999) << "999";
        QTest::newRow("up -5") << qint64(-5) << up << qint64(0) << qint64(999) << "-4";
        QTest::newRow("down 1") << qint64(1) << down << qint64(0) << qint64(999) << "0";
        QTest::newRow("down 1500") << qint64(1500) << down << qint64(0) << qint64(999) << "1499";
        QTest::newRow("down 0") << qint64(0) << down << qint64(0) << qint64(999) << "";
        QTest::newRow("backspace 10")
            << qint64(10) << backspace << qint64(0) << qint64(999) << "10";
        QTest::newRow("delete -3") << qint64(-3) << del << qint64(0) << qint64(999) << "-3";
        QTest::newRow("backspace 7") << qint64(7) << backspace << qint64(0) << qint64(999) << "";
        QTest::newRow("delete 0") << qint64(0) << del << qint64(0) << qint64(999) << "";
        QTest::newRow("other key") << qint64(42) << "a" << qint64(0) << qint64(999) << "42";
        QTest::newRow("no key text") << qint64(42) << "" << qint64(0) << qint64(999) << "42";
        QTest::newRow("first character counts")
            << qint64(5) << up + "xyz" << qint64(0) << qint64(999) << "6";
        // The ends of the 64-bit range.
        QTest::newRow("up at the top") << Max << up << qint64(0) << Max << "9223372036854775807";
        // Stepping up from the largest qint64 must not overflow: the bound 999 pulls the value
        // down instead.
        QTest::newRow("up at the top, bound 999") << Max << up << qint64(0) << qint64(999) << "999";
        // At the lowest qint64, stepping down gives an empty field rather than wrapping around to
        // the top.
        QTest::newRow("down at the bottom") << Min << down << Min << qint64(999) << "";
        QTest::newRow("down to the bottom")
            << Min + 1 << down << Min << qint64(999) << "-9223372036854775808";
        QTest::newRow("backspace at the bottom")
            << Min << backspace << qint64(0) << qint64(999) << "-9223372036854775808";
    }

    void incrDecrField()
    {
        QFETCH(qint64, value);
        QFETCH(QString, key);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(QString, result);
        QCOMPARE(theApp()->incrDecrField(value, key, minimum, maximum), result);
    }

    // initFields("A") followed by initFields("N") must leave no file data and reset both lists'
    // rows and column widths, while the typed rule fields such as TFPrepend keep their text.
    void initFieldsTwice()
    {
        App *app = theApp();
        Window1 *window = theWindow1();
        app->theFiles = {"/x/a.txt~~~a.txt"};
        app->theFilesNew = {"b.txt"};
        app->theFileNames = {"--> Not found : 'a.txt'", "a.txt"};
        app->cleanList = true;
        window->FileList()->setRows({"one", "two"});
        window->FileList()->setColumnWidths("700");
        window->FileListNew()->setRows({"three"});
        window->FileListNew()->setColumnWidths("840");
        window->ProcInfo()->setText("status");
        window->TFPrepend()->setText("IMG_");

        app->initFields("A");
        app->initFields("N");

        QVERIFY(app->theFiles.isEmpty());
        QVERIFY(app->theFilesNew.isEmpty());
        QVERIFY(app->theFileNames.isEmpty());
        QVERIFY(!app->cleanList);
        QCOMPARE(window->FileList()->rowCount(), 1);
        QCOMPARE(window->FileList()->cell(0, 0), App::ltDragFiles());
        QCOMPARE(window->FileListNew()->rowCount(), 0);
        QCOMPARE(window->FileList()->columnWidths(), QStringLiteral("100%"));
        QCOMPARE(window->FileListNew()->columnWidths(), QStringLiteral("100%"));
        QCOMPARE(window->ProcInfo()->text(), QString());
        QCOMPARE(window->TFPrepend()->text(), QStringLiteral("IMG_"));
        // The window is shared with the tests that run later, so the prefix typed here is removed.
        window->TFPrepend()->clear();
    }

    // Start over after a long list gives the list's memory back to the system at once: of the
    // 26 MB that 50,000 files take, about 5 MB stay (over 20 MB when the list boxes' rows were
    // still held while the memory was given back).
    void startOverGivesMemoryBack()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's allocator keeps freed memory in quarantine");
#elif !defined(__GLIBC__)
        QSKIP("giving freed memory back is done with glibc's allocator");
#else
        Window1 *window = theWindow1();
        window->show();
        theApp()->initFields("A");
        QTemporaryDir dir;
        QStringList names;
        for (int i = 1; i <= 50000; ++i)
            names.append(QStringLiteral("photo%1.jpg").arg(i));
        const QList<QUrl> urls = WindowTest::makeFiles(dir.path(), names);
        QCOMPARE(urls.size(), names.size());
        // Lets pending events settle before the first memory reading, so that the figure includes
        // what the shown window already holds.
        QTest::qWait(50);
        const qint64 before = residentKb();
        QVERIFY(before > 0);

        QVERIFY(WindowTest::dropUrls(window, urls));
        // A drop of 50,000 files is worked through from the event loop; the test waits up to a
        // minute for the guard to report Idle.
        QTRY_VERIFY_WITH_TIMEOUT(theApp()->guard().work() == ListGuard::Work::Idle, 60000);
        QCOMPARE(window->FileListNew()->rowCount(), names.size());
        QTest::qWait(50); // the lists show every row
        const qint64 listed = residentKb();

        window->Toolbar11()->tbStartOver()->trigger();
        // Read straight after the trigger with no wait: the memory must be given back during the
        // Start Over call itself.
        const qint64 after = residentKb();
        QCOMPARE(window->FileListNew()->rowCount(), 0);
        const QString figures = QStringLiteral("before %1 KiB, listed %2 KiB, after %3 KiB")
                                    .arg(before)
                                    .arg(listed)
                                    .arg(after);
        // The list must take more than 10 MiB, so the ratio below measures the list and not noise.
        QVERIFY2(listed - before > 10 * 1024, qPrintable(figures));
        // At least two thirds of the growth must go back; e.g. before 50,000 and listed 76,000 KiB
        // give a growth of 26,000, so after may be at most 58,667 KiB.
        QVERIFY2(listed - after >= (listed - before) * 2 / 3, qPrintable(figures));
#endif
    }

    // The message shows without waiting; a second message while it is open goes into the same
    // dialog. A wait cursor becomes the arrow; without one, no cursor is set.
    void showMessageReusesTheDialog()
    {
        App *app = theApp();
        // No application cursor is set at the start, so the check after the first message shows
        // that showMessage sets none.
        QVERIFY(!AppCursor::isSet());
        app->showMessage("first");
        // A QPointer becomes null if the dialog is deleted, so the comparisons below never read a
        // dangling pointer.
        QPointer<Message> first = theMessage();
        QVERIFY(first->isVisible());
        QCOMPARE(first->StaticText1()->text(), QStringLiteral("first"));
        QVERIFY(!AppCursor::isSet());

        AppCursor::set(Qt::WaitCursor);
        app->showMessage("second");
        QCOMPARE(theMessage(), first.data());
        QCOMPARE(first->StaticText1()->text(), QStringLiteral("second"));
        QVERIFY(first->isVisible());
        // The wait cursor set above became the arrow; clearing it keeps the cursor from carrying
        // over to other tests.
        QCOMPARE(AppCursor::shape(), Qt::ArrowCursor);
        AppCursor::clear();

        first->close();
        app->showMessage("third");
        // Once the first dialog is closed, the next message opens a new dialog instead of reusing
        // it.
        QVERIFY(theMessage() != first.data());
        QCOMPARE(theMessage()->StaticText1()->text(), QStringLiteral("third"));
        theMessage()->close();
    }
};

VNX_GUI_TEST_MAIN(AppRoutinesTest)
#include "test_approutines.moc"
