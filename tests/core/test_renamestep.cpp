#include "rename/FileEntry.h"
#include "rename/RenameStep.h"
#include "support/FolderPicture.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using RenameStep::Outcome;

namespace {

using FolderPicture::picture;
using RenameStepFixture::English;
using RenameStepFixture::write;

QString entryOf(const QString &folder, const QString &name)
{
    return FileEntry::make(folder + QLatin1Char('/') + name, name);
}

} // namespace

class RenameStepTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The four outcomes of the run and their report lines, on a real folder.
    void outcomes_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("other"); // another file in the folder, "" for none
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("nameOfA"); // where a.txt's contents end up

        QTest::newRow("renamed") << "b.txt"
                                 << "" << int(Outcome::Renamed)
                                 << "--> renamed : 'a.txt' to 'b.txt'"
                                 << "b.txt";
        QTest::newRow("not changed")
            << "a.txt"
            << "" << int(Outcome::NotChanged) << "--> Not changed : 'a.txt'"
            << "a.txt";
        QTest::newRow("target exists") << "b.txt"
                                       << "b.txt" << int(Outcome::FileExists)
                                       << "--> A file with this name already exists : 'b.txt'"
                                       << "a.txt";
        QTest::newRow("target differs in case only")
            << "b.txt"
            << "B.TXT" << int(Outcome::Renamed) << "--> renamed : 'a.txt' to 'b.txt'"
            << "b.txt";
        QTest::newRow("colon becomes dash")
            << "x:y.txt"
            << "" << int(Outcome::Renamed) << "--> renamed : 'a.txt' to 'x-y.txt'"
            << "x-y.txt";
        // The test before the rename looks at x:y.txt; the rename then meets x-y.txt.
        QTest::newRow("dashed name taken") << "x:y.txt"
                                           << "x-y.txt" << int(Outcome::FileExists)
                                           << "--> A file with this name already exists : 'x:y.txt'"
                                           << "a.txt";
        QTest::newRow("case only")
            << "A.TXT"
            << "" << int(Outcome::Renamed) << "--> renamed : 'a.txt' to 'A.TXT'"
            << "A.TXT";
        // On a file system that tells letter case apart, A.TXT can be another file.
        QTest::newRow("case only, other file")
            << "A.TXT"
            << "A.TXT" << int(Outcome::FileExists)
            << "--> A file with this name already exists : 'A.TXT'"
            << "a.txt";
        // The folder itself is the item of the empty name.
        QTest::newRow("empty new name")
            << ""
            << "" << int(Outcome::FileExists) << "--> A file with this name already exists : ''"
            << "a.txt";
    }

    void outcomes()
    {
        QFETCH(QString, newName);
        QFETCH(QString, other);
        QFETCH(int, outcome);
        QFETCH(QString, line);
        QFETCH(QString, nameOfA);

        QTemporaryDir dir;
        write(dir.filePath("a.txt"), "contents of a");
        if (!other.isEmpty())
            write(dir.filePath(other), "contents of the other");

        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "a.txt"), newName, English);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.line, line);

        FolderPicture::Picture expected{{nameOfA.toUtf8(), "contents of a"}};
        if (!other.isEmpty())
            expected.insert(other.toUtf8(), "contents of the other");
        QCOMPARE(picture(dir.path()), expected);
        if (result.outcome == Outcome::Renamed)
            QCOMPARE(result.nameAfter, nameOfA);
    }

    void missingFileIsNotFound()
    {
        QTemporaryDir dir;
        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "gone.txt"), "new.txt", English);
        QCOMPARE(int(result.outcome), int(Outcome::NotFound));
        QCOMPARE(result.line, QStringLiteral("--> Not found : 'gone.txt'"));
        QVERIFY(picture(dir.path()).isEmpty());
    }

    // A dangling link at the new name would take the file's contents if the rename went
    // through it: it counts as an existing item, and stays as it was.
    void danglingLinkIsNeverReplaced()
    {
        QTemporaryDir dir;
        write(dir.filePath("a.txt"), "contents of a");
        QVERIFY(QFile::link(dir.filePath("nowhere.txt"), dir.filePath("b.txt")));

        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "a.txt"), "b.txt", English);
        QCOMPARE(int(result.outcome), int(Outcome::FileExists));
        const FolderPicture::Picture expected{
            {"a.txt", "contents of a"}, {"b.txt", "-> " + dir.filePath("nowhere.txt").toUtf8()}};
        QCOMPARE(picture(dir.path()), expected);
    }

    // New names that cannot be one file name in the folder: the file stays, the line gives
    // the reason and the current name.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::newRow("slash") << "sub/b.txt";
        QTest::newRow("slash to an existing file") << "sub/x.txt";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("too long") << QString(300, QLatin1Char('n')) + ".txt";
    }

    void refusedNames()
    {
        QFETCH(QString, newName);
        QTemporaryDir dir;
        write(dir.filePath("a.txt"), "contents of a");
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        write(dir.filePath("sub/x.txt"), "contents of x");

        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "a.txt"), newName, English);
        QCOMPARE(int(result.outcome), int(Outcome::Refused));
        QVERIFY2(result.line.startsWith("--> ") && result.line.endsWith(" : 'a.txt'") &&
                     result.line.size() > QStringLiteral("--> : 'a.txt'").size() + 1,
                 qPrintable(result.line));
        const FolderPicture::Picture expected{
            {"a.txt", "contents of a"}, {"sub", "<folder>"}, {"sub/x.txt", "contents of x"}};
        QCOMPARE(picture(dir.path()), expected);
    }

    // The file named like a folder above it: only the file itself is renamed.
    void nameAlsoEarlierInPath()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("a/b"));
        write(dir.filePath("a/b/a"), "the file a");

        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.filePath("a/b"), "a"), "c", English);
        QCOMPARE(int(result.outcome), int(Outcome::Renamed));
        QCOMPARE(picture(dir.filePath("a/b")), (FolderPicture::Picture{{"c", "the file a"}}));
        QVERIFY(QFileInfo(dir.filePath("a/b")).isDir());
    }

    // "~~~" inside the name: the entry still addresses its own file.
    void separatorInName()
    {
        QTemporaryDir dir;
        write(dir.filePath("x~~~y.txt"), "xy");
        write(dir.filePath("x"), "plain x");

        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "x~~~y.txt"), "z.txt", English);
        QCOMPARE(int(result.outcome), int(Outcome::Renamed));
        QCOMPARE(result.line, QStringLiteral("--> renamed : 'x~~~y.txt' to 'z.txt'"));
        const FolderPicture::Picture expected{{"x", "plain x"}, {"z.txt", "xy"}};
        QCOMPARE(picture(dir.path()), expected);
    }

    // A name that is not valid UTF-8 on disk reads back with U+FFFD in it; the file that truly
    // bears U+FFFD in its name is another file and is never touched in its place.
    void invalidUtf8NameIsNotFound()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const int fd = ::open((folder + "/bad\xff.txt").constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "bad bytes", 9), ssize_t(9));
        ::close(fd);
        const QString shown = QFile::decodeName("bad\xff.txt");
        QVERIFY(shown.contains(QChar::ReplacementCharacter));
        write(dir.filePath(shown), "the other file");

        QVERIFY(!RenameStep::listedFileExists(dir.filePath(shown)));
        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), shown), "new.txt", English);
        QCOMPARE(int(result.outcome), int(Outcome::NotFound));
        QVERIFY(!QFile::exists(dir.filePath("new.txt")));
        QCOMPARE(picture(dir.path()).value(shown.toUtf8()), QByteArray("the other file"));
        QCOMPARE(::access((folder + "/bad\xff.txt").constData(), F_OK), 0);
        ::unlink((folder + "/bad\xff.txt").constData()); // QTemporaryDir cannot name it
    }
};

QTEST_GUILESS_MAIN(RenameStepTest)
#include "test_renamestep.moc"
