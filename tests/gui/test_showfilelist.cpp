#include "app/App.h"
#include "rename/FileEntry.h"
#include "support/TestSupport.h"
#include "support/WindowTestHelpers.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QLabel>

namespace {

using WindowTest::rows;

QString entry(const QString &path)
{
    return FileEntry::make(path, path.section(QLatin1Char('/'), -1));
}

} // namespace

class ShowFileListTest : public QObject, private WindowTest::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        takeWindow();
        theApp()->initFields("A");
    }

    void emptyListShowsTheHint_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("N") << "N";
        QTest::newRow("S") << "S";
        QTest::newRow("X") << "X";
    }

    void emptyListShowsTheHint()
    {
        QFETCH(QString, mode);
        left->setRows({"old"});
        right->setRows({"old"});
        left->setColumnWidths("700");
        right->setColumnWidths("700");
        window->ProcInfo()->setText("Number of files read : 1");
        theApp()->theFileNames = {"--> Not found : 'a'"};

        window->ShowFileList(mode);
        QCOMPARE(rows(left), QStringList{App::ltDragFiles()});
        QCOMPARE(rows(right), QStringList());
        QCOMPARE(left->columnWidths(), QStringLiteral("100%"));
        QCOMPARE(right->columnWidths(), QStringLiteral("100%"));
        QCOMPARE(window->ProcInfo()->text(), QString());
    }

    // Natural order, letter case ignored, by the whole entry; the new names move along.
    void sortMovesNewNamesAlong()
    {
        App *app = theApp();
        app->theFiles = {entry("/d/photo10.jpg"), entry("/d/Photo2.jpg"), entry("/d/apple.jpg"),
                         entry("/b/x.txt"), entry("/a/y.txt")};
        app->theFilesNew = {"n10", "n2", "nA", "nx", "ny"};
        const QStringList stored = app->theFiles;

        window->ShowFileList("N");
        const QStringList storedNames{"photo10.jpg", "Photo2.jpg", "apple.jpg", "x.txt", "y.txt"};
        QCOMPARE(rows(left), storedNames);
        QCOMPARE(rows(right), storedNames);
        QCOMPARE(app->theFiles, stored);

        window->ShowFileList("s");
        const QStringList sortedNames{"y.txt", "x.txt", "apple.jpg", "Photo2.jpg", "photo10.jpg"};
        QCOMPARE(rows(left), sortedNames);
        QCOMPARE(rows(right), sortedNames);
        QCOMPARE(app->theFilesNew, (QStringList{"ny", "nx", "nA", "n2", "n10"}));
        for (qsizetype i = 0; i < app->theFiles.size(); ++i)
            QCOMPARE(FileEntry::parse(app->theFiles.at(i)).name, sortedNames.at(i));
        QCOMPARE(window->ProcInfo()->text(), App::ltNumFiles() + " : 5");
        QCOMPARE(left->columnWidths(), QStringLiteral("100%"));
    }

    // Widths follow names of more than 81 characters only, and then both lists alike.
    void columnWidths_data()
    {
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("100 characters") << 100 << "100%"
                                        << "700";
        QTest::newRow("82 characters") << 82 << "100%"
                                       << "574";
        QTest::newRow("81 characters keep 100%") << 81 << "100%"
                                                 << "100%";
        QTest::newRow("short names keep a number") << 20 << "840"
                                                   << "840";
    }

    void columnWidths()
    {
        QFETCH(int, longest);
        QFETCH(QString, before);
        QFETCH(QString, after);
        left->setColumnWidths(before);
        right->setColumnWidths(before);
        // Code points, not UTF-16 units: an emoji counts once.
        const QString name = QString(longest - 1, QLatin1Char('n')) + QStringLiteral("\U0001F600");
        theApp()->theFiles = {entry("/d/a.txt"), entry("/d/" + name)};
        theApp()->theFilesNew = {"a.txt", name};
        window->ShowFileList("S");
        QCOMPARE(left->columnWidths(), after);
        QCOMPARE(right->columnWidths(), after);
    }

    // The report on the left, the new names on the right; after a second run the report is
    // longer than the new names, and the right list shows empty rows there.
    void reportMode()
    {
        App *app = theApp();
        app->theFiles = {entry("/d/a"), entry("/d/b")};
        app->theFilesNew = {"", "bbbbbbbbbbbbbbb"};
        app->theFileNames = {"aaaaaaaaaa", "b", "cccccccccccccccccccc", "d"};
        window->ProcInfo()->setText("kept");
        right->setColumnWidths("840");

        window->ShowFileList("x");
        QCOMPARE(rows(left), app->theFileNames);
        QCOMPARE(rows(right), (QStringList{"", "bbbbbbbbbbbbbbb", "", ""}));
        QCOMPARE(window->ProcInfo()->text(), QStringLiteral("kept"));
        // One running maximum for both lists: 70 left, then 105 right, then 140 left.
        QCOMPARE(left->columnWidths(), QStringLiteral("140"));
        QCOMPARE(right->columnWidths(), QStringLiteral("105"));

        // A right list whose rows never exceed the running maximum keeps its width.
        app->theFilesNew = {"", "b"};
        window->ShowFileList("X");
        QCOMPARE(right->columnWidths(), QStringLiteral("105"));
        QCOMPARE(left->columnWidths(), QStringLiteral("140"));
        QCOMPARE(rows(right), (QStringList{"", "b", "", ""}));
    }

    // Called once per file of a long run: the display keeps up and ends with the right widths.
    void reportModeRepeated()
    {
        App *app = theApp();
        const int count = 2000;
        for (int i = 0; i < count; ++i) {
            app->theFiles.append(entry(QStringLiteral("/d/f%1").arg(i)));
            app->theFilesNew.append(QStringLiteral("new%1").arg(i));
            app->theFileNames.append(QStringLiteral("f%1").arg(i));
        }
        for (int i = 0; i < count; ++i) {
            app->theFileNames[i] = QStringLiteral("--> renamed : 'f%1' to 'new%1'").arg(i);
            app->theFilesNew[i] = QString();
            window->ShowFileList("X");
            left->setSelectedRow(i);
        }
        QCOMPARE(left->rowCount(), count);
        QCOMPARE(left->cell(count - 1, 0), app->theFileNames.constLast());
        QCOMPARE(right->cell(count - 1, 0), QString());
        QCOMPARE(left->columnWidths(),
                 QString::number(app->theFileNames.at(1000).size() * 7)); // the first of 4 digits
    }
};

VNX_GUI_TEST_MAIN(ShowFileListTest)
#include "test_showfilelist.moc"
