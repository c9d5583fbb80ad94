#include "app/App.h"
#include "app/AppCursor.h"
#include "rename/ListGuard.h"
#include "rename/RenameFaults.h"
#include "rename/RenameJournal.h"
#include "rename/gui/EventTurns.h"
#include "support/FolderPicture.h"
#include "support/TestSupport.h"
#include "support/UserDriver.h"
#include "support/WindowTestHelpers.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

namespace {

using FolderPicture::picture;
using UserDriver::messageOpen;
using UserDriver::MessageWatch;
using WindowTest::rows;

QByteArray contentsOf(const QString &name)
{
    return "contents of " + name.toUtf8();
}

} // namespace

class ProcessBatchTest : public QObject, private WindowTest::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;

    // Lists files (created with distinct contents) with their new names, the way a drop and a
    // preview leave them; the list is then sorted as a drop shows it.
    void listFiles(const QList<QPair<QString, QString>> &renames)
    {
        QList<WindowTest::ListedFile> files;
        for (const auto &[name, newName] : renames)
            files.append({name, newName, contentsOf(name)});
        WindowTest::listFiles(*dir, files);
    }

    static void checkIdleAfterRun()
    {
        App *app = theApp();
        QVERIFY(!app->isProcessing);
        QVERIFY(app->cleanList);
        QVERIFY(!AppCursor::isSet());
        QCOMPARE(app->guard().work(), ListGuard::Work::Idle);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A turn of the event loop, and a display, after every file: the tests below follow
        // the run file by file.
        EventTurns::setSlices(0, 0);
        openWindow();
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        theApp()->initFields("A");
    }

    void cleanup()
    {
        if (messageOpen())
            theMessage()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The four outcomes side by side (an empty new name is the folder's own, which exists),
    // with the report on the left and the summary below.
    void reportsEveryOutcome()
    {
        listFiles({{"a.txt", "b.txt"},
                   {"c.txt", "c.txt"},
                   {"d.txt", "e.txt"},
                   {"f.txt", "x:y.txt"},
                   {"g.txt", ""}});
        QVERIFY(QFile::remove(dir->filePath("d.txt"))); // gone since it was listed
        MessageWatch watch(MessageWatch::OkButton::Marked);

        theApp()->processBatch();

        const QStringList report{
            "--> renamed : 'a.txt' to 'b.txt'",              // renamed
            "--> Not changed : 'c.txt'",                     // not changed
            "--> Not found : 'd.txt'",                       // not found
            "--> renamed : 'f.txt' to 'x-y.txt'",            // ":" written as "-"
            "--> A file with this name already exists : ''", // the empty name
        };
        QCOMPARE(theApp()->theFileNames, report);
        QCOMPARE(rows(left), report);
        QCOMPARE(theApp()->theFilesNew, QStringList(5, QString()));
        QCOMPARE(rows(right), QStringList(5, QString()));
        // The report's widths: 7 points per character of the longest line; the right list,
        // all empty rows, keeps its width.
        qsizetype longest = 0;
        for (const QString &line : report)
            longest = qMax(longest, line.size());
        QCOMPARE(left->columnWidths(), QString::number(longest * 7));
        QCOMPARE(right->columnWidths(), QStringLiteral("100%"));
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renaming has finished. 2 files renamed."));
        const FolderPicture::Picture expected{{"b.txt", contentsOf("a.txt")},
                                              {"c.txt", contentsOf("c.txt")},
                                              {"x-y.txt", contentsOf("f.txt")},
                                              {"g.txt", contentsOf("g.txt")}};
        QCOMPARE(picture(dir->path()), expected);
        QCOMPARE(watch.shown, QStringList{"Processing..."}); // the OK button hidden
        QVERIFY(!messageOpen());
        QCOMPARE(left->selectedRow(), 4);
        QCOMPARE(right->selectedRow(), 4);
        checkIdleAfterRun();
    }

    // Whatever the new names ask for, no file is lost or overwritten.
    void nothingLost_data()
    {
        QTest::addColumn<QStringList>("renames");  // "name>new name"
        QTest::addColumn<QStringList>("others");   // unlisted items: "name" or "link->target"
        QTest::addColumn<QStringList>("expected"); // "name=whose contents" after the run
        QTest::addColumn<int>("renamed");

        QTest::newRow("swap") << QStringList{"a>b", "b>a"} << QStringList{}
                              << QStringList{"a=a", "b=b"} << 0;
        QTest::newRow("cycle of three") << QStringList{"a>b", "b>c", "c>a"} << QStringList{}
                                        << QStringList{"a=a", "b=b", "c=c"} << 0;
        QTest::newRow("chain") << QStringList{"02>01", "01>00"} << QStringList{}
                               << QStringList{"00=01", "01=02"} << 2;
        QTest::newRow("two onto one")
            << QStringList{"a>c", "b>c"} << QStringList{} << QStringList{"c=a", "b=b"} << 1;
        QTest::newRow("unlisted target")
            << QStringList{"a>z"} << QStringList{"z"} << QStringList{"a=a", "z=z"} << 0;
        QTest::newRow("dangling link target")
            << QStringList{"a>z"} << QStringList{"z->gone"} << QStringList{"a=a", "z->gone"} << 0;
        QTest::newRow("case only")
            << QStringList{"a>A"} << QStringList{} << QStringList{"A=a"} << 1;
        QTest::newRow("case only onto another file")
            << QStringList{"a>A"} << QStringList{"A"} << QStringList{"a=a", "A=A"} << 0;
        QTest::newRow("slash in new name")
            << QStringList{"a>sub/a"} << QStringList{} << QStringList{"a=a"} << 0;
        QTest::newRow("name too long") << QStringList{"a>" + QString(300, QLatin1Char('n'))}
                                       << QStringList{} << QStringList{"a=a"} << 0;
    }

    void nothingLost()
    {
        QFETCH(QStringList, renames);
        QFETCH(QStringList, others);
        QFETCH(QStringList, expected);
        QFETCH(int, renamed);

        for (const QString &other : std::as_const(others)) {
            if (other.contains("->")) {
                QVERIFY(QFile::link(dir->filePath(other.section("->", 1)),
                                    dir->filePath(other.section("->", 0, 0))));
            } else {
                QFile file(dir->filePath(other));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(contentsOf(other));
            }
        }
        QList<QPair<QString, QString>> pairs;
        for (const QString &rename : std::as_const(renames))
            pairs.append({rename.section('>', 0, 0), rename.section('>', 1)});
        listFiles(pairs);

        theApp()->processBatch();

        FolderPicture::Picture wanted;
        for (const QString &item : std::as_const(expected)) {
            if (item.contains("->"))
                wanted.insert(item.section("->", 0, 0).toUtf8(),
                              "-> " + dir->filePath(item.section("->", 1)).toUtf8());
            else
                wanted.insert(item.section('=', 0, 0).toUtf8(), contentsOf(item.section('=', 1)));
        }
        QCOMPARE(picture(dir->path()), wanted);
        const QString word = renames.size() == 1 ? "file" : "files";
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renaming has finished. %1 %2 renamed.").arg(renamed).arg(word));
        for (const QString &line : std::as_const(theApp()->theFileNames))
            QVERIFY2(line.startsWith("--> "), qPrintable(line));
        checkIdleAfterRun();
    }

    // A refused rename names the reason and the file on its line; the run goes on.
    void refusedRenameIsReported()
    {
        listFiles({{"a.txt", "sub/b.txt"}, {"c.txt", "d.txt"}});
        theApp()->processBatch();
        const QString refused = theApp()->theFileNames.at(0);
        QVERIFY2(refused.startsWith("--> ") && refused.endsWith(" : 'a.txt'") &&
                     !refused.contains("renamed"),
                 qPrintable(refused));
        QCOMPARE(theApp()->theFileNames.at(1), QStringLiteral("--> renamed : 'c.txt' to 'd.txt'"));
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renaming has finished. 1 files renamed."));
    }

    // A second Process on the same list handles nothing; the report keeps its lines and gets
    // the current names once more.
    void secondRunHasNothingToDo()
    {
        listFiles({{"a.txt", "b.txt"}, {"c.txt", "d.txt"}});
        theApp()->processBatch();
        const QString summary = window->ProcInfo()->text();
        const QStringList report = theApp()->theFileNames;

        MessageWatch watch(MessageWatch::OkButton::Marked);
        theApp()->processBatch();
        QCOMPARE(theApp()->theFileNames, (report + QStringList{"a.txt", "c.txt"}));
        QCOMPARE(window->ProcInfo()->text(), summary);
        QCOMPARE(watch.shown, (QStringList{"Processing...", "Nothing to process. [OK]"}));
        QVERIFY(messageOpen());
        QCOMPARE(rows(left), report); // nothing handled, nothing redisplayed
        checkIdleAfterRun();
    }

    // Folders held open for their notes (a FUSE file system's, whose numbers may change) are let
    // go when the run ends: no later run renames anything of the list, and the drive they are
    // on can be ejected.
    void runLetsGoOfHeldFolders()
    {
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .size();
        };
        listFiles({{"a.txt", "b.txt"}, {"c.txt", "d.txt"}});
        const qsizetype before = openDescriptors();
        RenameFaults::switches().inodesChange = true;
        const auto restore = qScopeGuard([] { RenameFaults::switches().inodesChange = false; });
        theApp()->listedItems.clear();
        for (const QString &entry : theApp()->theFiles)
            theApp()->listedItems.append(entry);
        theApp()->listedItems.endOfList();
        QCOMPARE(openDescriptors(), before + 1);

        theApp()->processBatch();
        QCOMPARE(theApp()->theFileNames, (QStringList{"--> renamed : 'a.txt' to 'b.txt'",
                                                      "--> renamed : 'c.txt' to 'd.txt'"}));
        QCOMPARE(openDescriptors(), before);
        checkIdleAfterRun();
    }

    // The progress note leaves the keyboard focus with the list (a close asked for from the
    // keyboard reaches the main window). Closed by the user, the note goes and the run goes on
    // to the end.
    void closingTheNoteLetsTheRunGoOn()
    {
        listFiles({{"a.txt", "b.txt"}, {"c.txt", "d.txt"}, {"e.txt", "f.txt"}});
        bool withoutFocus = false;
        bool closed = false;
        QTimer::singleShot(0, this, [&] {
            Message *note = WindowTest::shownMessage();
            withoutFocus = note && note->testAttribute(Qt::WA_ShowWithoutActivating);
            closed = note && note->close();
        });
        theApp()->processBatch();
        QVERIFY(withoutFocus);
        QVERIFY(closed);
        QCOMPARE(picture(dir->path()).keys(), (QList<QByteArray>{"b.txt", "d.txt", "f.txt"}));
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renaming has finished. 3 files renamed."));
        QVERIFY(!messageOpen());
        checkIdleAfterRun();
    }

    // The folder notes move with their entries when the list is sorted and when an entry is
    // removed: a folder swapped for another after the drop holds none of the user's files, and
    // only the entries listed from it are not found.
    void notesFollowTheirEntries()
    {
        QDir top(dir->path());
        QVERIFY(top.mkdir("a") && top.mkdir("b"));
        const QList<QUrl> fromA = WindowTest::makeFiles(top.filePath("a"), {"x1.txt", "x2.txt"});
        const QList<QUrl> fromB = WindowTest::makeFiles(top.filePath("b"), {"y1.txt"});
        QVERIFY(WindowTest::dropUrls(window, fromB + fromA)); // shown sorted: a's files first
        QCOMPARE(rows(left), (QStringList{"x1.txt", "x2.txt", "y1.txt"}));
        left->setSelectedRow(0);
        QTest::keyClick(left, Qt::Key_Delete);
        QCOMPARE(rows(left), (QStringList{"x2.txt", "y1.txt"}));
        // Folder a is put aside and another made in its place, with another x2.txt in it.
        QVERIFY(top.rename("a", "a-old") && top.mkdir("a"));
        QVERIFY(FolderPicture::createFile(QFile::encodeName(top.filePath("a/x2.txt")), "other"));
        window->TFPrepend()->setText("n_");
        QTest::keyClick(window->TFPrepend(), Qt::Key_Return);

        theApp()->processBatch();
        QCOMPARE(theApp()->theFileNames,
                 (QStringList{"--> Not found : 'x2.txt'", "--> renamed : 'y1.txt' to 'n_y1.txt'"}));
        QCOMPARE(picture(top.filePath("a")), (FolderPicture::Picture{{"x2.txt", "other"}}));
        checkIdleAfterRun();
    }

    // A rename that a killed run left on its temporary name (its record in the configuration
    // folder) is finished before the next run, under exactly the recorded bytes (here a Latin-1
    // byte that is not valid UTF-8).
    void runFinishesARenameLeftByAKill()
    {
        const QString journal = RenameJournal::folder();
        QVERIFY2(journal.startsWith(TestSupport::configFolder() + u'/'), qPrintable(journal));
        QVERIFY(QDir().mkpath(journal));
        const QByteArray folderBytes = QFile::encodeName(dir->path()) + '/';
        RenameJournal::Step step{folderBytes, "caf\xe9", "Caf\xe9", "0000abcd"};
        QCOMPARE(step.temporary(), QByteArray("Caf\xe9 (renaming 0000abcd)"));
        QVERIFY(FolderPicture::createFile(folderBytes + step.temporary(), "x"));
        QVERIFY(FolderPicture::createFile(QFile::encodeName(journal) + "/step-left",
                                          RenameJournal::encode(step)));

        listFiles({{"c.txt", "d.txt"}});
        theApp()->processBatch();
        QCOMPARE(theApp()->theFileNames, QStringList{"--> renamed : 'c.txt' to 'd.txt'"});
        const FolderPicture::Picture expected{{"Caf\xe9", "x"}, {"d.txt", contentsOf("c.txt")}};
        QCOMPARE(picture(dir->path()), expected);
        QVERIFY(QDir(journal).isEmpty());
        FolderPicture::emptyFolder(folderBytes); // QTemporaryDir cannot name it
    }

    // A current name that begins with "-->" reads as already handled.
    void doneMarkerInName()
    {
        listFiles({{"-->a.txt", "b.txt"}, {"c.txt", "d.txt"}});
        theApp()->processBatch();
        QCOMPARE(theApp()->theFileNames,
                 (QStringList{"-->a.txt", "--> renamed : 'c.txt' to 'd.txt'"}));
        QVERIFY(QFile::exists(dir->filePath("-->a.txt")));
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renaming has finished. 1 files renamed."));
    }

    void oneListedFile_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("summary");
        QTest::newRow("renamed") << "b.txt"
                                 << "Renaming has finished. 1 file renamed.";
        QTest::newRow("not renamed") << "a.txt"
                                     << "Renaming has finished. 0 file renamed.";
    }

    void oneListedFile()
    {
        QFETCH(QString, newName);
        QFETCH(QString, summary);
        listFiles({{"a.txt", newName}});
        theApp()->processBatch();
        QCOMPARE(window->ProcInfo()->text(), summary);
    }

    // The entry in hand is selected and, from index 16 on, the sixteenth visible row. A second
    // Process while the run goes on is ignored.
    void twentyFilesScrollAlong()
    {
        QList<QPair<QString, QString>> pairs;
        for (int i = 0; i < 20; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            pairs.append({name, "new_" + name});
        }
        listFiles(pairs);
        left->setFirstVisibleRow(5);

        QMap<int, int> firstVisible; // selected row -> first visible row of each list
        QMap<int, int> firstVisibleNew;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            const int row = left->selectedRow();
            if (row >= 0 && !firstVisible.contains(row)) {
                firstVisible.insert(row, left->firstVisibleRow());
                firstVisibleNew.insert(row, right->firstVisibleRow());
                QCOMPARE(right->selectedRow(), row);
            }
            theApp()->processBatch(); // ignored while the run goes on
        });
        probe.start();
        theApp()->processBatch();
        probe.stop();

        const int bottom = left->verticalScrollBar()->maximum();
        QVERIFY(firstVisible.contains(0) && firstVisible.contains(16) && firstVisible.contains(19));
        QCOMPARE(firstVisible.value(0), 0);
        QCOMPARE(firstVisible.value(15), 0);
        QCOMPARE(firstVisible.value(16), qMin(1, bottom));
        QCOMPARE(firstVisible.value(19), qMin(4, bottom));
        QCOMPARE(firstVisibleNew.value(19), qMin(4, bottom));
        QCOMPARE(left->firstVisibleRow(), qMin(4, bottom));
        QCOMPARE(theApp()->theFileNames.size(), 20);
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renaming has finished. 20 files renamed."));
        QCOMPARE(picture(dir->path()).size(), 20);
        QVERIFY(QFile::exists(dir->filePath("new_f19.txt")));
    }

    // An empty list: the note opens and closes, the message follows, the status line stays.
    void emptyList()
    {
        window->ProcInfo()->setText("keep me");
        MessageWatch watch(MessageWatch::OkButton::Marked);
        theApp()->processBatch();
        QCOMPARE(watch.shown, (QStringList{"Processing...", "Nothing to process. [OK]"}));
        QVERIFY(messageOpen());
        QCOMPARE(theMessage()->StaticText1()->text(), QStringLiteral("Nothing to process."));
        QVERIFY(theMessage()->PushButton1()->isVisible());
        QCOMPARE(window->ProcInfo()->text(), QStringLiteral("keep me"));
        QVERIFY(theApp()->theFileNames.isEmpty());
        checkIdleAfterRun();
    }
};

VNX_GUI_TEST_MAIN(ProcessBatchTest)
#include "test_processbatch.moc"
