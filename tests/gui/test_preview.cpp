#include "app/App.h"
#include "rename/ListGuard.h"
#include "rename/gui/EventTurns.h"
#include "support/TestSupport.h"
#include "support/WindowTestHelpers.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QFile>
#include <QMap>
#include <QScrollBar>
#include <QTimer>

using WindowTest::rows;

class PreviewTest : public QObject, private WindowTest::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;

    // Lists files of these names (created on disk) the way a drop does.
    void listFiles(const QStringList &names) { WindowTest::listFiles(*dir, names); }

    static QStringList numbered(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A turn of the event loop, and a display, after every file: the tests below follow
        // the preview file by file.
        EventTurns::setSlices(0, 0);
        openWindow();
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        WindowTest::resetWindow(window);
    }

    void emptyList()
    {
        window->Vornalix();
        QVERIFY(theApp()->theFilesNew.isEmpty());
        QCOMPARE(rows(right), QStringList());
        QCOMPARE(left->selectedRow(), -1);
        QCOMPARE(right->selectedRow(), -1);
        QCOMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
    }

    // A file gone from disk keeps its row's text, gets "" and uses up no sequence number.
    void deletedFileGetsNoNumber()
    {
        listFiles({"a.txt", "b.txt", "c.txt"});
        QVERIFY(QFile::remove(dir->filePath("b.txt")));
        window->TFPrepend()->setText("IMG_");
        window->TFAddSeqStart()->setText("1");
        window->TFAddSeqIncr()->setText("1");
        right->setSelectedRow(1);

        window->Vornalix();
        QCOMPARE(theApp()->theFilesNew, (QStringList{"IMG_a_001.txt", "", "IMG_c_002.txt"}));
        QCOMPARE(rows(right), (QStringList{"IMG_a_001.txt", "b.txt", "IMG_c_002.txt"}));
        QCOMPARE(rows(left), (QStringList{"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(right->selectedRow(), -1);

        // A second preview with the same rules gives the same names.
        window->Vornalix();
        QCOMPARE(theApp()->theFilesNew, (QStringList{"IMG_a_001.txt", "", "IMG_c_002.txt"}));
    }

    // The Move rule writes its corrected position back into the window's field.
    void moveRuleRewritesTheField()
    {
        listFiles({"abcdef.txt"});
        window->TFRemove1()->setText("2");
        window->TFRemove2()->setText("3");
        window->TFMove()->setText("99");
        window->Vornalix();
        QCOMPARE(theApp()->theFilesNew, QStringList{"adefbc.txt"});
        QCOMPARE(window->TFMove()->text(), QStringLiteral("5"));
    }

    // The row in hand stays in view as the sixteenth visible row; a preview starts at the top
    // and ends with no row selected.
    void scrollsAlong()
    {
        listFiles(numbered(40));
        left->setFirstVisibleRow(10);
        left->setSelectedRow(3);
        right->setSelectedRow(3);

        QMap<qsizetype, int> firstVisible; // entry in hand -> first visible row of each list
        QMap<qsizetype, int> firstVisibleNew;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            const qsizetype entry = theApp()->theFilesNew.size() - 1;
            if (entry >= 0 && !firstVisible.contains(entry)) {
                firstVisible.insert(entry, left->firstVisibleRow());
                firstVisibleNew.insert(entry, right->firstVisibleRow());
            }
        });
        probe.start();
        window->Vornalix();
        probe.stop();

        QVERIFY(firstVisible.contains(0) && firstVisible.contains(16) && firstVisible.contains(19));
        QCOMPARE(firstVisible.value(0), 0);
        QCOMPARE(firstVisible.value(15), 0);
        QCOMPARE(firstVisible.value(16), 1);
        QCOMPARE(firstVisible.value(19), 4);
        QCOMPARE(firstVisibleNew.value(19), 4);
        // Entry 39 asks for row 24, as far as the lists can scroll.
        const int bottom = left->verticalScrollBar()->maximum();
        QCOMPARE(left->firstVisibleRow(), qMin(24, bottom));
        QCOMPARE(right->firstVisibleRow(), qMin(24, bottom));
        QCOMPARE(left->selectedRow(), -1);
        QCOMPARE(right->selectedRow(), -1);
    }

    // Twenty entries: the last one, entry 19, leaves the lists scrolled by 19 - 15 rows as far
    // as the lists can scroll.
    void twentyEntries()
    {
        listFiles(numbered(20));
        window->Vornalix();
        const int bottom = left->verticalScrollBar()->maximum();
        QCOMPARE(left->firstVisibleRow(), qMin(4, bottom));
        QCOMPARE(right->firstVisibleRow(), qMin(4, bottom));
        QCOMPARE(theApp()->theFilesNew.size(), 20);
    }

    // A rule changed while the preview runs: the preview starts over and every name follows
    // the new rule.
    void restartsOnNewRequest()
    {
        listFiles(numbered(6));
        bool changed = false;
        QTimer::singleShot(0, this, [&] {
            changed = true;
            window->TFAppend()->setText("_x");
            window->Vornalix(); // Return in a rule field
        });
        window->Vornalix();
        QVERIFY(changed);
        QCOMPARE(theApp()->theFilesNew.size(), 6);
        for (const QString &name : std::as_const(theApp()->theFilesNew))
            QVERIFY2(name.endsWith("_x.txt"), qPrintable(name));
        QCOMPARE(rows(right).constFirst(), QStringLiteral("f00_x.txt"));
        QCOMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
    }

    // A change of the lists while the preview runs: the preview leaves at once, with one new
    // name per entry, and the change runs after it.
    void stopsForAListChange()
    {
        listFiles(numbered(6));
        window->TFPrepend()->setText("P_");
        qsizetype filesWhenChanged = -1, newNamesWhenChanged = -1;
        QStringList newNamesSeen;
        QTimer::singleShot(0, this, [&] {
            ListGuard &guard = theApp()->guard();
            const auto change = [&] {
                filesWhenChanged = theApp()->theFiles.size();
                newNamesWhenChanged = theApp()->theFilesNew.size();
                newNamesSeen = theApp()->theFilesNew;
            };
            if (guard.enterChange(change))
                change();
        });
        window->Vornalix();
        QCOMPARE(filesWhenChanged, 6);
        QCOMPARE(newNamesWhenChanged, 6);
        QCOMPARE(newNamesSeen.constFirst(), QStringLiteral("P_f00.txt"));
        QCOMPARE(newNamesSeen.constLast(), QStringLiteral("f05.txt")); // as before the preview
    }
};

VNX_GUI_TEST_MAIN(PreviewTest)
#include "test_preview.moc"
