#include "app/App.h"
#include "rename/ListGuard.h"
#include "rename/gui/EventTurns.h"
#include "support/TestSupport.h"
#include "support/WindowTestHelpers.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace WindowTest;

namespace {

QString prefsPath()
{
    return QDir(TestSupport::configFolder()).filePath("vnx-prefs.ini");
}

QStringList prefsLines()
{
    QFile file(prefsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the end of the last line
    return lines;
}

// Lets the windows that closed be deleted.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class WindowLifecycleTest : public QObject {
    Q_OBJECT

private:
    QPointer<Window1> window;

    Window1 *shown()
    {
        window = theWindow1();
        window->show();
        return QTest::qWaitForWindowExposed(window) ? window.data() : nullptr;
    }

private Q_SLOTS:
    void init() { QVERIFY(shown()); }

    void cleanupTestCase()
    {
        closeMessages();
        if (window)
            delete window.data();
    }

    void resizing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<int>("rightLeft");
        QTest::newRow("1000") << 1000 << 472 << 508;
        QTest::newRow("1001") << 1001 << 472 << 508;
        QTest::newRow("751") << 751 << 347 << 383;
        QTest::newRow("1400") << 1400 << 672 << 708;
    }

    // The two lists share the width; the right list and its caption move with the middle.
    void resizing()
    {
        QFETCH(int, width);
        QFETCH(int, listWidth);
        QFETCH(int, rightLeft);
        // Start from another width, so that each row is a real change.
        window->resize(1200, window->height());
        QTRY_COMPARE(window->width(), 1200);
        window->resize(width, window->height());
        QTRY_COMPARE(window->width(), width);

        const auto check = [&] {
            QCOMPARE(window->FileList()->x(), 20);
            QCOMPARE(window->FileList()->width(), listWidth);
            QCOMPARE(window->FileListNew()->x(), rightLeft);
            QCOMPARE(window->FileListNew()->width(), listWidth);
            QCOMPARE(window->LabelNew()->x(), rightLeft);
            QCOMPARE(window->LabelNew()->width(), 347);
            QCOMPARE(window->Label7()->geometry(), QRect(20, 9, 348, 20));
        };
        check();
        if (QTest::currentTestFailed())
            return;

        // The layouts running again at this size keep it.
        window->centralWidget()->layout()->invalidate();
        window->layout()->invalidate();
        window->layout()->activate();
        QCoreApplication::processEvents();
        check();
        if (QTest::currentTestFailed())
            return;

        // So does a new layout of the content area alone (the toolbar hidden from the
        // window's context menu).
        window->Toolbar11()->hide();
        QTRY_VERIFY(window->FileList()->height() > 366);
        check();
        if (QTest::currentTestFailed())
            return;
        window->Toolbar11()->show();
        QTRY_COMPARE(window->FileList()->height(), 366);
        check();
        if (QTest::currentTestFailed())
            return;

        // And a change of the height alone.
        window->resize(width, window->height() + 40);
        QTRY_COMPARE(window->FileList()->height(), 366 + 40);
        check();
        if (QTest::currentTestFailed())
            return;
        window->resize(width, window->height() - 40);
        QTRY_COMPARE(window->FileList()->height(), 366);
    }

    // Closing saves the preferences, then the window is gone.
    void closing()
    {
        QFile::remove(prefsPath());
        theApp()->hasDonated = 1;
        const QPointer<Window1> closing = window;
        QVERIFY(closing->close());
        QStringList lines = prefsLines();
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.at(0), QStringLiteral("1"));
        QCOMPARE(lines.at(4), QStringLiteral("[v]"));
        QCOMPARE(lines.at(5), theApp()->shortVersion());
        deleteClosedWindows();
        QVERIFY(!closing);

        // The next use opens a fresh window.
        QVERIFY(shown());
        QCOMPARE(rows(window->FileList()), QStringList{App::ltDragFiles()});
        theApp()->hasDonated = 0;
    }

    // Closed while a preview runs: the preview stops and the window goes once it has returned.
    void closingDuringPreview()
    {
        QTemporaryDir dir;
        QStringList names;
        for (int i = 0; i < 30; ++i)
            names.append(QStringLiteral("f%1.txt").arg(i));
        const QPointer<Window1> closing = window;
        bool duringPreview = false;
        QTimer::singleShot(0, this, [&] {
            duringPreview = theApp()->guard().work() == ListGuard::Work::Preview;
            closing->close();
            deleteClosedWindows();
        });
        QFile::remove(prefsPath());
        QVERIFY(dropUrls(closing, makeFiles(dir.path(), names)));
        QVERIFY(duringPreview);
        QCOMPARE(prefsLines().size(), 7);
        QCOMPARE(theApp()->theFilesNew.size(), theApp()->theFiles.size());
        QCOMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
        deleteClosedWindows();
        QVERIFY(!closing);
    }

    // Closed while a rename run goes on: the run stops after the file at hand, every other file
    // keeps its name and contents, the preferences are saved, and the window goes.
    void closingDuringRun()
    {
        EventTurns::setSlices(0, 0); // a turn after every file: the close comes after the first
        const auto restore =
            qScopeGuard([] { EventTurns::setSlices(EventTurns::SliceNs, EventTurns::FrameNs); });
        QTemporaryDir dir;
        const QStringList names = {"a.txt", "b.txt", "c.txt", "d.txt"};
        window->TFPrepend()->setText("r_");
        QVERIFY(dropUrls(window, makeFiles(dir.path(), names)));
        const QPointer<Window1> closing = window;
        QTimer::singleShot(0, this, [&] {
            closing->close();
            deleteClosedWindows();
        });
        QFile::remove(prefsPath());
        window->Toolbar11()->tbProcess()->trigger();
        closeMessages();

        QCOMPARE(prefsLines().size(), 7);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"b.txt", "c.txt", "d.txt", "r_a.txt"}));
        QCOMPARE(theApp()->theFileNames,
                 (QStringList{"--> renamed : 'a.txt' to 'r_a.txt'", "b.txt", "c.txt", "d.txt"}));
        QVERIFY(!theApp()->isProcessing);
        QCOMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
        deleteClosedWindows();
        QVERIFY(!closing);
    }
};

VNX_GUI_TEST_MAIN(WindowLifecycleTest)
#include "test_window_lifecycle.moc"
