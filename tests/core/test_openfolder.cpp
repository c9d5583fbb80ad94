#include "rename/FileEntry.h"
#include "rename/OpenFolder.h"
#include "rename/RenameStep.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using RenameStepFixture::English;
using RenameStepFixture::write;

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

QString entryOf(const QString &folder, const QString &name)
{
    return FileEntry::make(folder + u'/' + name, name);
}

} // namespace

// The run keeps the folder of its entries open from one entry to the next: every entry must
// still be looked up and renamed in its own folder.
class OpenFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Entries of two folders, in turns, with the same names in both: each file is renamed in its
    // own folder, and the tests of existence and of a taken name look there too.
    void entriesOfSeveralFoldersInTurn()
    {
        QTemporaryDir one;
        QTemporaryDir two;
        for (const QTemporaryDir *dir : {&one, &two}) {
            write(dir->filePath("a.txt"), dir->path().toUtf8() + " a");
            write(dir->filePath("b.txt"), dir->path().toUtf8() + " b");
        }
        write(two.filePath("taken.txt"), "taken");

        OpenFolder folder;
        const auto run = [&](const QTemporaryDir &dir, const QString &name, const QString &to) {
            return RenameStep::apply(entryOf(dir.path(), name), to, English, folder);
        };
        QCOMPARE(run(one, "a.txt", "taken.txt").line,
                 QStringLiteral("--> renamed : 'a.txt' to 'taken.txt'"));
        QCOMPARE(run(two, "a.txt", "taken.txt").line,
                 QStringLiteral("--> A file with this name already exists : 'taken.txt'"));
        QCOMPARE(run(one, "b.txt", "c.txt").line,
                 QStringLiteral("--> renamed : 'b.txt' to 'c.txt'"));
        QCOMPARE(run(two, "gone.txt", "x.txt").line, QStringLiteral("--> Not found : 'gone.txt'"));
        QCOMPARE(run(two, "b.txt", "c.txt").line,
                 QStringLiteral("--> renamed : 'b.txt' to 'c.txt'"));
        // The empty name is the folder's own, whichever folder is held.
        QCOMPARE(run(two, "a.txt", "").line,
                 QStringLiteral("--> A file with this name already exists : ''"));

        QCOMPARE(read(one.filePath("taken.txt")), one.path().toUtf8() + " a");
        QCOMPARE(read(one.filePath("c.txt")), one.path().toUtf8() + " b");
        QCOMPARE(read(two.filePath("a.txt")), two.path().toUtf8() + " a");
        QCOMPARE(read(two.filePath("c.txt")), two.path().toUtf8() + " b");
        QCOMPARE(read(two.filePath("taken.txt")), QByteArray("taken"));
        QCOMPARE(QDir(one.path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(QDir(two.path()).entryList(QDir::Files).size(), 3);

        // The preview's test of existence keeps to the entry's own folder as well.
        QVERIFY(
            RenameStep::listedFileExists(FileEntry::parse(entryOf(one.path(), "c.txt")), folder));
        QVERIFY(
            !RenameStep::listedFileExists(FileEntry::parse(entryOf(one.path(), "b.txt")), folder));
        QVERIFY(
            RenameStep::listedFileExists(FileEntry::parse(entryOf(two.path(), "a.txt")), folder));
    }

    // A folder that cannot be opened (gone, or a file) holds nothing: its entries are not found
    // and the next folder is opened as usual.
    void folderThatCannotBeOpened()
    {
        QTemporaryDir dir;
        write(dir.filePath("file"), "F");
        write(dir.filePath("a.txt"), "A");
        OpenFolder folder;
        QVERIFY(!folder.hold(dir.filePath("missing") + u'/'));
        QVERIFY(!folder.hold(dir.filePath("file") + u'/'));
        QVERIFY(!folder.hold(QStringLiteral("relative/")));
        QVERIFY(!folder.isHeld());
        QCOMPARE(int(RenameStep::apply(entryOf(dir.filePath("missing"), "a.txt"), "b.txt", English,
                                       folder)
                         .outcome),
                 int(RenameStep::Outcome::NotFound));
        QCOMPARE(
            int(RenameStep::apply(entryOf(dir.path(), "a.txt"), "b.txt", English, folder).outcome),
            int(RenameStep::Outcome::Renamed));
        QCOMPARE(read(dir.filePath("b.txt")), QByteArray("A"));
    }
};

QTEST_GUILESS_MAIN(OpenFolderTest)
#include "test_openfolder.moc"
