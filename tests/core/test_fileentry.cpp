/*
 * Table-driven checks of FileEntry::parse on entries that join a path and a name with "~~~", with
 * tildes inside the path, the name or both, plus one round trip through make(). The rows show that
 * folder() is set only when the path ends in "/" followed by the name. It is empty for every entry
 * that addresses no item of its own, even when a path and a name can still be read from it.
 */
#include "rename/FileEntry.h"

#include <QTest>

class FileEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        // The four columns are read back by QTEST in parse() under these same names, so a renamed
        // column must be renamed there too.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");

        // clang-format off
        QTest::newRow("plain")                   << "/photos/a.jpg~~~a.jpg"                    << "/photos/a.jpg"           << "a.jpg"          << "/photos/";
        QTest::newRow("~~~ in the path")         << "/x~~~y/a.jpg~~~a.jpg"                     << "/x~~~y/a.jpg"            << "a.jpg"          << "/x~~~y/";
        // Three splits are possible here, and only the middle one leaves a path that ends in "/"
        // plus the name ("/d/a~~~b.txt" with "a~~~b.txt"), so that split is the expected one.
        QTest::newRow("~~~ in the name")         << "/d/a~~~b.txt~~~a~~~b.txt"                 << "/d/a~~~b.txt"            << "a~~~b.txt"      << "/d/";
        QTest::newRow("~~~ in path and name")    << "/p~~~q/~~~x~~~~~~x"                       << "/p~~~q/~~~x"             << "~~~x"           << "/p~~~q/";
        QTest::newRow("name is ~~~")             << "/d/~~~~~~~~~"                             << "/d/~~~"                  << "~~~"            << "/d/";
        // "~~~~" holds two overlapping separators: the earlier split gives path "/d/x" and name
        // "~x~", which do not match; the later one gives "/d/x~" and "x~", which do.
        QTest::newRow("overlapping tildes")      << "/d/x~~~~x~"                               << "/d/x~"                   << "x~"             << "/d/";
        QTest::newRow("file at the root")        << "/a~~~a"                                   << "/a"                      << "a"              << "/";
        QTest::newRow("name repeats the folder") << "/x/a/a~~~a"                               << "/x/a/a"                  << "a"              << "/x/a/";
        // An empty name still yields the folder, because "/d/" ends in "/" followed by nothing.
        QTest::newRow("empty name")              << "/d/~~~"                                   << "/d/"                     << ""               << "/d/";
        QTest::newRow("non-ASCII and emoji")     << "/f\u00e4/\U0001F600.png~~~\U0001F600.png" << "/f\u00e4/\U0001F600.png" << "\U0001F600.png" << "/f\u00e4/";
        // No file name holds "/": such an entry addresses no item of its own.
        QTest::newRow("name with /") << "/d/x/y~~~x/y" << "/d/x/y" << "x/y" << "";
        // Malformed entries address nothing: no folder.
        QTest::newRow("path of another name")    << "/d/b.txt~~~a.txt"  << "/d/b.txt"  << "a.txt" << "";
        QTest::newRow("name only ends the path") << "/d/xa.txt~~~a.txt" << "/d/xa.txt" << "a.txt" << "";
        // With no "~~~" the whole text is the path and the name is empty, but unlike the
        // empty-name row the folder is empty too.
        QTest::newRow("no separator")            << "/d/a.txt"          << "/d/a.txt"  << ""      << "";
        // clang-format on
    }

    void parse()
    {
        QFETCH(QString, entry);
        const FileEntry parsed = FileEntry::parse(entry);
        QTEST(parsed.path, "path");
        QTEST(parsed.name, "name");
        QTEST(parsed.folder(), "folder");
    }

    // What make() builds, parse() takes apart again, also with "~~~" on both sides.
    void makeThenParse()
    {
        // The name starts and ends with "~~~" and the folder ends in "~~~/", so no choice of
        // separator other than the one make() put in leaves a path that ends in "/" plus the name.
        const QString path = QStringLiteral("/a~~~b/c~~~/~~~d~~~");
        const QString name = QStringLiteral("~~~d~~~");
        const FileEntry parsed = FileEntry::parse(FileEntry::make(path, name));
        QCOMPARE(parsed.path, path);
        QCOMPARE(parsed.name, name);
        QCOMPARE(parsed.folder(), QStringLiteral("/a~~~b/c~~~/"));
    }
};

QTEST_GUILESS_MAIN(FileEntryTest)
#include "test_fileentry.moc"
