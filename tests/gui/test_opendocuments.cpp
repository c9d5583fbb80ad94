/*
 * Tests how the app opens a list of documents, both through Event_HandleAppleEvent (via open())
 * and through QFileOpenEvent delivery. Before each test, init clears isProcessing, shows the main
 * window and calls initFields("A"). The tests then check theFiles (entries made by
 * FileEntry::make), theFilesNew (plain names), the cleanList flag and the rows drawn in the main
 * window's file list. Many tests first call listOneFile, which leaves one earlier entry listed, so
 * they can tell whether a request adds to the list or replaces it.
 */
#include "app/App.h"
#include "app/OpenDocumentsRequest.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "support/TestSupport.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>

class OpenDocumentsTest : public QObject {
    Q_OBJECT

private:
    // Holds a.txt, b.txt and earlier.txt, created empty in initTestCase and kept for every test of
    // the case.
    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Builds the form one element of theFiles is expected to take: FileEntry::make given the full
    // path and its last part, for example ".../a.txt" with "a.txt".
    static QString entry(const QString &path)
    {
        return FileEntry::make(path, QFileInfo(path).fileName());
    }
    // The defaults are the class and ID that the handler accepts; tests pass other pairs to check
    // refusals and letter case. The return value is whether the request was taken.
    static bool open(const OpenDocumentsRequest &request, const QString &eventClass = "aevt",
                     const QString &eventID = "odoc")
    {
        return theApp()->Event_HandleAppleEvent(request, eventClass, eventID);
    }
    // Takes its argument by value and sorts the copy, so comparisons ignore the order in which
    // entries were added.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    // Lists of one earlier file, listed and previewed.
    void listOneFile()
    {
        QVERIFY(open(OpenDocumentsRequest({file("earlier.txt")})));
        QCOMPARE(theApp()->theFiles, QStringList{entry(file("earlier.txt"))});
    }
    // Reads the cells of the main window's file list one row at a time, showing what was drawn
    // rather than what is stored.
    static QStringList leftRows()
    {
        QStringList rows;
        FileListBox *list = theWindow1()->FileList();
        for (int row = 0; row < list->rowCount(); ++row)
            rows.append(list->cell(row));
        return rows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Opening each file WriteOnly creates it empty, so every path the tests pass names an
        // existing file.
        for (const char *name : {"a.txt", "b.txt", "earlier.txt"}) {
            QFile f(file(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    void init()
    {
        // Cleared because renameRunInProgress sets it, and a set flag makes requests be refused.
        theApp()->isProcessing = false;
        theWindow1()->show();
        theApp()->initFields("A");
    }

    void twoFiles()
    {
        listOneFile();
        QVERIFY(open(OpenDocumentsRequest({file("b.txt"), file("a.txt")})));
        const QStringList expected{entry(file("earlier.txt")), entry(file("b.txt")),
                                   entry(file("a.txt"))};
        // Sorted on both sides because the test does not fix the order of the new entries relative
        // to the earlier one.
        QCOMPARE(sorted(theApp()->theFiles), sorted(expected));
        QCOMPARE(sorted(theApp()->theFilesNew), sorted({"earlier.txt", "b.txt", "a.txt"}));
        // Redrawn: the current names are listed.
        QCOMPARE(sorted(leftRows()), sorted({"earlier.txt", "b.txt", "a.txt"}));
    }

    // No test of the name, of the kind of item, or of an entry listed already.
    void sameFileTwiceAndFolders()
    {
        // The folder and the repeated a.txt are both kept, so three entries and three new names
        // result.
        QVERIFY(open(OpenDocumentsRequest({file("a.txt"), m_dir.path(), file("a.txt")})));
        QCOMPARE(sorted(theApp()->theFiles),
                 sorted({entry(file("a.txt")), entry(file("a.txt")), entry(m_dir.path())}));
        QCOMPARE(theApp()->theFilesNew.size(), 3);
    }

    void emptyItemsAreSkipped()
    {
        // The null QString item is dropped, leaving only a.txt.
        QVERIFY(open(OpenDocumentsRequest({QString(), file("a.txt")})));
        QCOMPARE(theApp()->theFiles, QStringList{entry(file("a.txt"))});
        QCOMPARE(theApp()->theFilesNew.size(), 1);
    }

    void kindIgnoresLetterCase()
    {
        // Upper-case "AEVT"/"ODOC" is still accepted.
        QVERIFY(open(OpenDocumentsRequest({file("a.txt")}), "AEVT", "ODOC"));
    }

    void otherKinds_data()
    {
        QTest::addColumn<QString>("eventClass");
        QTest::addColumn<QString>("eventID");
        QTest::addColumn<bool>("cleanList");
        // "pdoc" and "core" are refused with cleanList false; "oapp" is refused with cleanList
        // true.
        QTest::newRow("other id") << "aevt"
                                  << "pdoc" << false;
        QTest::newRow("other class") << "core"
                                     << "odoc" << false;
        QTest::newRow("other id, batch finished") << "aevt"
                                                  << "oapp" << true;
    }
    // Refused; a finished batch is reset all the same.
    void otherKinds()
    {
        QFETCH(QString, eventClass);
        QFETCH(QString, eventID);
        QFETCH(bool, cleanList);
        listOneFile();
        theApp()->theFileNames = QStringList{"--> report"};
        theApp()->cleanList = cleanList;
        QVERIFY(!open(OpenDocumentsRequest({file("a.txt")}), eventClass, eventID));
        // With cleanList false, the earlier entry and the "--> report" name survive the refusal;
        // with it true, all three lists come back empty. In both cases cleanList ends false.
        QCOMPARE(theApp()->theFiles.isEmpty(), cleanList);
        QCOMPARE(theApp()->theFilesNew.isEmpty(), cleanList);
        QCOMPARE(theApp()->theFileNames.isEmpty(), cleanList);
        QVERIFY(!theApp()->cleanList);
    }

    void batchFinished()
    {
        listOneFile();
        theApp()->cleanList = true;
        // Because cleanList is set, the earlier entry is replaced instead of kept, and the flag is
        // cleared.
        QVERIFY(open(OpenDocumentsRequest({file("a.txt")})));
        QCOMPARE(theApp()->theFiles, QStringList{entry(file("a.txt"))});
        QVERIFY(!theApp()->cleanList);
    }

    void renameRunInProgress()
    {
        listOneFile();
        theApp()->cleanList = true;
        theApp()->isProcessing = true;
        // A request arriving while a rename runs is refused and changes neither the list nor
        // cleanList.
        QVERIFY(!open(OpenDocumentsRequest({file("a.txt")})));
        QCOMPARE(theApp()->theFiles, QStringList{entry(file("earlier.txt"))});
        QCOMPARE(theApp()->theFilesNew.size(), 1);
        QVERIFY(theApp()->cleanList);
    }

    // Without a direct object nothing is added or redrawn; an empty list is redrawn.
    void noDirectObject()
    {
        // A sentinel row shows whether the list gets redrawn.
        theWindow1()->FileList()->setRows({"untouched"});
        QVERIFY(open(OpenDocumentsRequest()));
        QVERIFY(theApp()->theFiles.isEmpty());
        QCOMPARE(leftRows(), QStringList{"untouched"});

        QVERIFY(open(OpenDocumentsRequest(QStringList())));
        QVERIFY(theApp()->theFiles.isEmpty());
        // An empty list still triggers a redraw, which shows the single ltDragFiles row.
        QCOMPARE(leftRows(), QStringList{App::ltDragFiles()});
    }

    void noMainWindow()
    {
        // Keeps the application alive once its only window closes.
        theApp()->setQuitOnLastWindowClosed(false);
        theWindow1()->close();
        QVERIFY(!open(OpenDocumentsRequest({file("a.txt")})));
        // Runs the pending deferred deletions so the closed window is gone. The second request is
        // then refused even with cleanList set, and the flag stays set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        theApp()->cleanList = true;
        QVERIFY(!open(OpenDocumentsRequest({file("a.txt")})));
        QVERIFY(theApp()->theFiles.isEmpty());
        QVERIFY(theApp()->cleanList);
    }

    // The files of one turn of the event loop arrive as one request.
    void fileOpenEvents()
    {
        QFileOpenEvent first(file("b.txt"));
        QFileOpenEvent second(file("a.txt"));
        QCoreApplication::sendEvent(theApp(), &first);
        QCoreApplication::sendEvent(theApp(), &second);
        // sendEvent has returned, yet nothing is listed; QTRY_COMPARE spins the event loop until
        // both files arrive together.
        QVERIFY(theApp()->theFiles.isEmpty());
        QTRY_COMPARE(theApp()->theFiles.size(), 2);
        QCOMPARE(sorted(theApp()->theFiles), sorted({entry(file("a.txt")), entry(file("b.txt"))}));
    }

    // Files asked for at launch wait until the open event has emptied the lists; then they
    // arrive as one request.
    void heldUntilReleased()
    {
        theApp()->holdOpenedFiles(true);
        QFileOpenEvent first(file("b.txt"));
        QFileOpenEvent second(file("a.txt"));
        QCoreApplication::sendEvent(theApp(), &first);
        QCoreApplication::sendEvent(theApp(), &second);
        // Lets the event loop run for 50 ms to show that held files stay out of the list.
        QTest::qWait(50);
        QVERIFY(theApp()->theFiles.isEmpty());
        theApp()->holdOpenedFiles(false);
        QTRY_COMPARE(theApp()->theFiles.size(), 2);
        QCOMPARE(sorted(theApp()->theFiles), sorted({entry(file("a.txt")), entry(file("b.txt"))}));
    }

    // While a name preview lets events run, the request waits for it to stop, then is handled.
    void duringPreview()
    {
        ListGuard &guard = theApp()->guard();
        // With the preview entered, the request below is accepted but deferred: a stop is asked
        // for and the list stays empty.
        QVERIFY(guard.enterPreview({}));
        QVERIFY(open(OpenDocumentsRequest({file("a.txt")})));
        QVERIFY(guard.stopRequested());
        QVERIFY(theApp()->theFiles.isEmpty());
        // finish runs the deferred request, which lists a.txt, and the guard returns to Idle.
        guard.finish();
        QCOMPARE(theApp()->theFiles, QStringList{entry(file("a.txt"))});
        QCOMPARE(guard.work(), ListGuard::Work::Idle);
    }
};

VNX_GUI_TEST_MAIN(OpenDocumentsTest)
#include "test_opendocuments.moc"
