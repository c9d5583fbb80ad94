/*
 * Checks FileOps::renameInFolder, exists, occupied and plainNameProblem, and OpenFolder::rename,
 * against real files in a fresh temporary folder for each test. RenameFaults switches make the
 * same code behave as on a file system without RENAME_NOREPLACE, or without hard links as well.
 * Its reached hook lets a test record the points a rename passes or change the folder at those
 * points. cleanup resets the switches and the recorded points before the folder is removed, so
 * nothing carries over into the next test. Error texts are compared as the system gives them, so
 * the English ones hold only under an untranslated locale.
 */
#include "rename/FileOps.h"
#include "rename/NativeText.h"
#include "rename/OpenFolder.h"
#include "rename/RenameFaults.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using RenameStepFixture::write;

// File operations on real temporary folders. Every file holds its own text, so that a test can
// tell which file sits under which name afterwards.
class FileOpsTest : public QObject {
    Q_OBJECT

private:
    // Created anew by init before each test and deleted by cleanup, which also removes everything
    // the test left in it.
    QTemporaryDir *m_dir = nullptr;

    // Ends in "/", so that tests can append a plain name to it, in the form renameInFolder takes
    // its folder.
    QString folder() const { return m_dir->path() + u'/'; }

    // "<missing>" tells a name with nothing behind it apart from an empty file.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return file.readAll();
    }

    // Sorted by name so that listings compare in a stable order. Hidden and system entries count
    // too, so any extra item a rename leaves in the folder shows up in a comparison.
    static QStringList listing(const QString &path)
    {
        return QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    static QString linkTarget(const QString &path) { return QFileInfo(path).symLinkTarget(); }

    // Also true for a link whose target is gone, which the dangling cases need.
    static bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

    // How the file system renames without replacing: "flag" (RENAME_NOREPLACE), "links" (a file
    // system without the flag: link and unlink), "test" (without the flag and without links).
    static void useFileSystem(const QString &system)
    {
        // "flag" clears both switches, "links" sets only the first one, and "test" sets both.
        RenameFaults::switches().noReplaceUnsupported = system != QLatin1String("flag");
        RenameFaults::switches().hardLinksUnsupported = system == QLatin1String("test");
    }

    static QStringList &pointsReached()
    {
        // Static because the hook is set to notePoint, a plain function with no object; cleanup
        // empties the list between tests.
        static QStringList points;
        return points;
    }

    static void notePoint(RenameFaults::Point point)
    {
        // Every point other than AfterFirstStep is recorded as "fallback".
        pointsReached().append(point == RenameFaults::Point::AfterFirstStep
                                   ? QStringLiteral("first step")
                                   : QStringLiteral("fallback"));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        RenameFaults::switches() = RenameFaults::Switches();
        pointsReached().clear();
        delete m_dir;
        m_dir = nullptr;
    }

    // other.txt is checked as well, to show that only the named item moves.
    void renamesInPlace()
    {
        write(folder() + "a.txt", "A");
        write(folder() + "other.txt", "O");
        const FileOps::RenameResult result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.nameAfter, QStringLiteral("b.txt"));
        QCOMPARE(listing(folder()), QStringList({"b.txt", "other.txt"}));
        QCOMPARE(read(folder() + "b.txt"), QByteArray("A"));
        QCOMPARE(read(folder() + "other.txt"), QByteArray("O"));
    }

    void sameNameChangesNothing()
    {
        write(folder() + "a.txt", "A");
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("a.txt"));
        QVERIFY(result.ok);
        QCOMPARE(result.nameAfter, QStringLiteral("a.txt"));
        QCOMPARE(read(folder() + "a.txt"), QByteArray("A"));
    }

    // Four kinds of item already at the new name under each of the three file-system modes, twelve
    // rows in all.
    void neverReplacesAnItem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("system");
        for (const char *system : {"flag", "links", "test"}) {
            QTest::addRow("file, %s", system) << "file" << system;
            QTest::addRow("folder, %s", system) << "folder" << system;
            QTest::addRow("dangling link, %s", system) << "dangling" << system;
            QTest::addRow("link to a file, %s", system) << "link" << system;
        }
    }

    void neverReplacesAnItem()
    {
        QFETCH(QString, kind);
        QFETCH(QString, system);
        useFileSystem(system);
        write(folder() + "a.txt", "A");
        const QString target = folder() + "b.txt";
        // Each kind of item takes the name "b.txt" in a different way. A dangling link is occupied
        // though it does not exist, and a link to a file exists through its target.
        if (kind == QLatin1String("file")) {
            write(target, "B");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(target));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(folder() + "missing.txt", target));
        } else {
            write(folder() + "c.txt", "C");
            QVERIFY(QFile::link(folder() + "c.txt", target));
        }
        const QStringList before = listing(folder());

        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        // Every row must fail with the same error and must leave the same listing as before the
        // rename, so no temporary name may remain.
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("File exists"));
        QCOMPARE(listing(folder()), before);
        QCOMPARE(read(folder() + "a.txt"), QByteArray("A"));
        if (kind == QLatin1String("file"))
            QCOMPARE(read(target), QByteArray("B"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(target).isDir());
        // missing.txt must still be absent, so the rename did not write through the link.
        if (kind == QLatin1String("dangling")) {
            QVERIFY(isLink(target));
            QVERIFY(!QFileInfo::exists(folder() + "missing.txt"));
        }
        if (kind == QLatin1String("link")) {
            QVERIFY(isLink(target));
            QCOMPARE(read(folder() + "c.txt"), QByteArray("C"));
        }
    }

    void caseOnlyRename()
    {
        write(folder() + "a.txt", "A");
        // On a file system that tells letter case apart this is an ordinary rename to a free name,
        // so it must succeed with the new spelling as nameAfter.
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("A.TXT"));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.nameAfter, QStringLiteral("A.TXT"));
        QCOMPARE(listing(folder()), QStringList{"A.TXT"});
        QCOMPARE(read(folder() + "A.TXT"), QByteArray("A"));
    }

    // On a file system that tells letter case apart, the other name can be another file.
    void caseOnlyRenameMeetsAnotherFile()
    {
        write(folder() + "a.txt", "a");
        write(folder() + "A.txt", "B");
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("A.txt"));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("File exists"));
        // Both files keep their own contents, so neither one replaced the other.
        QCOMPARE(read(folder() + "a.txt"), QByteArray("a"));
        QCOMPARE(read(folder() + "A.txt"), QByteArray("B"));
    }

    // The new name is another hard link of the same file: another directory entry, so the name
    // is taken like any other. The names differ only in letter case: the file tries the new name
    // from a temporary one, meets the other link there and comes back.
    void anotherHardLinkIsTaken()
    {
        write(folder() + "a.txt", "A");
        // A second directory entry for the same file, made before the rename. A plain rename(2)
        // between two names of one file reports success and changes nothing, so it must not be
        // taken for a done rename.
        QCOMPARE(::link(QFile::encodeName(folder() + "a.txt").constData(),
                        QFile::encodeName(folder() + "A.txt").constData()),
                 0);
        // Records each point the rename reaches, in order.
        RenameFaults::switches().reached = notePoint;
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("A.txt"));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("File exists"));
        // Exactly one entry: the file went to its temporary name and then returned without passing
        // a fallback point.
        QCOMPARE(pointsReached(), QStringList{"first step"});
        // Both names are back and no temporary name is left.
        QCOMPARE(listing(folder()), QStringList({"A.txt", "a.txt"}));
        QCOMPARE(read(folder() + "a.txt"), QByteArray("A"));
    }

    // Without RENAME_NOREPLACE, every kind of item is still renamed itself: a symbolic link
    // stays a link to its own target, a folder (which cannot be linked) is renamed.
    void renamesWithoutTheFlag_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("system");
        for (const char *system : {"links", "test"}) {
            QTest::addRow("file, %s", system) << "file" << system;
            QTest::addRow("folder, %s", system) << "folder" << system;
            QTest::addRow("dangling link, %s", system) << "dangling" << system;
            QTest::addRow("link to a file, %s", system) << "link" << system;
        }
    }

    void renamesWithoutTheFlag()
    {
        QFETCH(QString, kind);
        QFETCH(QString, system);
        useFileSystem(system);
        // No extension, so the same names "a" and "b" fit files, folders and links alike.
        const QString source = folder() + "a";
        if (kind == QLatin1String("file")) {
            write(source, "A");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(source));
            write(source + "/inside.txt", "I");
        } else if (kind == QLatin1String("dangling")) {
            // The link targets are relative, so the link must keep resolving from the same folder
            // after its rename.
            QVERIFY(QFile::link(QStringLiteral("missing.txt"), source));
        } else {
            write(folder() + "c.txt", "C");
            QVERIFY(QFile::link(QStringLiteral("c.txt"), source));
        }
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY2(result.ok, qPrintable(result.error));
        const QString target = folder() + "b";
        // occupied also counts a dangling link, so this shows that no item of any kind stays at
        // the old name.
        QVERIFY(!FileOps::occupied(source));
        if (kind == QLatin1String("file"))
            QCOMPARE(read(target), QByteArray("A"));
        if (kind == QLatin1String("folder"))
            QCOMPARE(read(target + "/inside.txt"), QByteArray("I"));
        if (kind == QLatin1String("dangling") || kind == QLatin1String("link")) {
            QVERIFY(isLink(target));
            // QFile::symLinkTarget gives the absolute path, resolved against the link's own
            // folder.
            QCOMPARE(QFile::symLinkTarget(target),
                     folder() + (kind == QLatin1String("link") ? "c.txt" : "missing.txt"));
        }
        if (kind == QLatin1String("link"))
            QCOMPARE(read(folder() + "c.txt"), QByteArray("C"));
    }

    // Without RENAME_NOREPLACE, a file that another program puts at the new name just before
    // the rename is kept: the link cannot take a name that is taken. So it is after a folder
    // (which cannot be linked) was renamed in the same folder held open.
    void keepsAFileThatAppearsWithoutTheFlag_data()
    {
        QTest::addColumn<bool>("folderFirst");
        QTest::newRow("alone") << false;
        QTest::newRow("after a folder") << true;
    }

    void keepsAFileThatAppearsWithoutTheFlag()
    {
        // The "after a folder" row renames a folder first in the same held folder, then renames a
        // file there.
        QFETCH(bool, folderFirst);
        useFileSystem(QStringLiteral("links"));
        write(folder() + "a.txt", "A");
        OpenFolder held;
        QVERIFY(held.hold(folder()));
        if (folderFirst) {
            QVERIFY(QDir().mkdir(folder() + "d"));
            QVERIFY(held.rename(QStringLiteral("d"), QStringLiteral("e")).ok);
        }
        // Static because the hook below is a lambda with no captures.
        static QString appearing;
        appearing = folder() + "b.txt";
        // Called at every point the rename reaches. The exists check means only the first call
        // writes the file that appears, with "other" as its contents.
        RenameFaults::switches().reached = [](RenameFaults::Point) {
            if (!QFileInfo::exists(appearing))
                write(appearing, "other");
        };
        const auto result = held.rename(QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("File exists"));
        // The old file stays where it was and the new arrival is not replaced.
        QCOMPARE(read(folder() + "a.txt"), QByteArray("A"));
        QCOMPARE(read(folder() + "b.txt"), QByteArray("other"));
    }

    void refusesNamesThatAreNotOneFileName_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("reason");

        // The same reason must come from plainNameProblem and from a refused rename, as the test
        // below compares both.
        QTest::newRow("empty") << ""
                               << "The name is empty";
        QTest::newRow(".") << "."
                           << "\".\" is not a file name";
        QTest::newRow("..") << ".."
                            << "\"..\" is not a file name";
        QTest::newRow("into a subfolder") << "sub/b.txt"
                                          << "A file name cannot hold \"/\"";
        QTest::newRow("into the parent") << "../vnx-escaped.txt"
                                         << "A file name cannot hold \"/\"";
        // The explicit length of six keeps the NUL and the ".txt" after it inside the text.
        QTest::newRow("NUL") << QString::fromUtf16(u"b\0.txt", 6)
                             << "A file name cannot hold the NUL character";
        QTest::newRow("unpaired surrogate")
            << QString(QChar(0xD800)) + QStringLiteral(".txt")
            << "The name cannot be written in the file system's encoding";
        // U+00E9 takes two bytes in UTF-8, so 128 of them make 256 bytes, one more than a file
        // name may hold.
        QTest::newRow("256 bytes") << QString(128, QChar(0xE9)) << "File name too long";
    }

    void refusesNamesThatAreNotOneFileName()
    {
        QFETCH(QString, newName);
        QFETCH(QString, reason);
        write(folder() + "a.txt", "A");
        // The subfolder exists, so that "sub/b.txt" would be a real place if the name were taken.
        QVERIFY(QDir().mkdir(folder() + "sub"));
        QCOMPARE(FileOps::plainNameProblem(newName), reason);
        const auto result = FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), newName);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, reason);
        QCOMPARE(listing(folder()), QStringList({"a.txt", "sub"}));
        QVERIFY(listing(folder() + "sub").isEmpty());
        // The "into the parent" row would have put the file beside the temporary folder.
        QVERIFY(!QFileInfo::exists(m_dir->path() + "/../vnx-escaped.txt"));
        QCOMPARE(read(folder() + "a.txt"), QByteArray("A"));
    }

    // Pairs with the 256-byte row above: one byte less is accepted and renamed.
    void longestNameIsTaken()
    {
        write(folder() + "a.txt", "A");
        const QString longest = QString(127, QChar(0xE9)) + u'x'; // 255 bytes in UTF-8
        QVERIFY(FileOps::plainNameProblem(longest).isEmpty());
        const auto result = FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), longest);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(read(folder() + longest), QByteArray("A"));
    }

    void nonAsciiAndEmojiNames()
    {
        // The old name holds the "~~~" that FileEntry uses between path and name; a plain name
        // passed here is taken whole.
        const QString from = QStringLiteral("f\u00e4\U0001F600 ~~~.txt");
        const QString to = QStringLiteral("\u00c9t\u00e9 \U0001F389.txt");
        write(folder() + from, "A");
        const auto result = FileOps::renameInFolder(folder(), from, to);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(listing(folder()), QStringList{to});
        QCOMPARE(read(folder() + to), QByteArray("A"));
    }

    // A file named like its folder: only the file is renamed, never the folder above it.
    void renamesTheFileNotTheFolderOfTheSameName()
    {
        const QString inner = folder() + "a/";
        QVERIFY(QDir().mkdir(inner));
        write(inner + "a", "inner");
        // The folder is "…/a/" and the old name is "a", so the rename must take the entry inside
        // the folder, not the folder itself.
        const auto result =
            FileOps::renameInFolder(inner, QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(listing(folder()), QStringList{"a"});
        QVERIFY(QFileInfo(folder() + "a").isDir());
        QCOMPARE(listing(inner), QStringList{"b"});
        QCOMPARE(read(inner + "b"), QByteArray("inner"));
    }

    void missingFile()
    {
        write(folder() + "other.txt", "O");
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        QVERIFY(!result.ok);
        // The text is the system's reason for a missing file.
        QCOMPARE(result.error, QStringLiteral("No such file or directory"));
        QCOMPARE(listing(folder()), QStringList{"other.txt"});
    }

    // An old name holding "/" would reach into another folder: refused, nothing moves.
    void oldNameIntoSubfolderIsRefused()
    {
        QVERIFY(QDir().mkdir(folder() + "sub"));
        write(folder() + "sub/f.txt", "F");
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("sub/f.txt"), QStringLiteral("g"));
        // Only the outcome and the unchanged folders are checked, not the error text.
        QVERIFY(!result.ok);
        QCOMPARE(listing(folder()), QStringList{"sub"});
        QCOMPARE(read(folder() + "sub/f.txt"), QByteArray("F"));
    }

    void folderMustBeAbsolute_data()
    {
        QTest::addColumn<QString>("folder");
        // With the current folder set to the one that holds a.txt, an empty or relative folder
        // would reach that file if it were resolved.
        QTest::newRow("empty") << "";
        QTest::newRow("relative") << "./";
    }

    void folderMustBeAbsolute()
    {
        QFETCH(QString, folder);
        write(this->folder() + "a.txt", "A");
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        const auto result =
            FileOps::renameInFolder(folder, QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        // Restored before any check, because a failing QVERIFY returns at once and would leave the
        // current folder changed for the tests that follow.
        QVERIFY(QDir::setCurrent(current));
        QVERIFY(!result.ok);
        QCOMPARE(listing(this->folder()), QStringList{"a.txt"});
    }

    // A name on disk that is not valid UTF-8 is addressed by the text that holds its bytes,
    // never by the text with U+FFFD in their place, which names another file.
    void nameNotValidUtf8OnDisk()
    {
        const QByteArray raw = QFile::encodeName(folder()) + "bad\xff.txt";
        // The byte 0xff on its own is not valid UTF-8, so the name cannot be written as Qt's usual
        // UTF-8 text.
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // held keeps the raw bytes through NativeText, while shown is how a UTF-8 decoding
        // displays them.
        const QString held = NativeText::decode("bad\xff.txt");
        const QString shown = QStringLiteral("bad\uFFFD.txt");

        // All outcomes are kept and checked only after the unlinks, so a failing check cannot
        // leave these names behind.
        const bool shownExists = FileOps::exists(folder() + shown);
        const auto shownResult = FileOps::renameInFolder(folder(), shown, QStringLiteral("x.txt"));
        const bool heldExists = FileOps::exists(folder() + held);
        const auto result = FileOps::renameInFolder(folder(), held, "y" + held);
        struct stat info;
        const QByteArray renamed = QFile::encodeName(folder()) + "ybad\xff.txt";
        const int renamedThere = ::lstat(renamed.constData(), &info);
        ::unlink(raw.constData()); // the folder's own clean-up cannot see these names
        ::unlink(renamed.constData());
        QVERIFY(!shownExists);
        QVERIFY(!shownResult.ok);
        QCOMPARE(shownResult.error, QStringLiteral("No such file or directory"));
        QVERIFY(heldExists);
        QVERIFY2(result.ok, qPrintable(result.error));
        // lstat finds the new name with "y" in front of the raw bytes, so the bytes reached the
        // disk unchanged.
        QCOMPARE(renamedThere, 0);
        QCOMPARE(listing(folder()), QStringList());
    }

    // A symbolic link is renamed itself; its target keeps its name.
    void linkIsRenamedItself()
    {
        // The link target is relative and the link stays in the same folder, so it still reads "T"
        // under its new name.
        write(folder() + "target.txt", "T");
        QVERIFY(QFile::link(QStringLiteral("target.txt"), folder() + "l"));
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("l"), QStringLiteral("m"));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(listing(folder()), QStringList({"m", "target.txt"}));
        QVERIFY(isLink(folder() + "m"));
        QCOMPARE(read(folder() + "m"), QByteArray("T"));
    }

    void permissionDenied()
    {
        if (::geteuid() == 0)
            QSKIP("permissions do not hold for the superuser");
        write(folder() + "a.txt", "A");
        // Read and execute but no write, so no entry can be added to the folder or removed from
        // it.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto result =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        // Write permission is given back before the checks, so that a failed check still lets the
        // temporary folder be deleted.
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Permission denied"));
        QCOMPARE(listing(folder()), QStringList{"a.txt"});
    }

    void existsAndOccupied_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("occupied");

        QTest::newRow("file") << "file.txt" << true << true;
        QTest::newRow("folder") << "folder" << true << true;
        // exists follows links while occupied looks at the entry itself, which is why only the
        // dangling link differs.
        QTest::newRow("link to file") << "link" << true << true;
        QTest::newRow("dangling link") << "dangling" << false << true;
        QTest::newRow("missing") << "missing" << false << false;
        // Cut at its NUL the name would be "file.txt", which exists; both answers false show the
        // name is not shortened at the NUL.
        QTest::newRow("cut short by NUL")
            << QString::fromUtf16(u"file.txt\0x", 10) << false << false;
    }

    void existsAndOccupied()
    {
        QFETCH(QString, name);
        write(folder() + "file.txt", "F");
        QVERIFY(QDir().mkdir(folder() + "folder"));
        QVERIFY(QFile::link(folder() + "file.txt", folder() + "link"));
        QVERIFY(QFile::link(folder() + "gone.txt", folder() + "dangling"));
        QTEST(FileOps::exists(folder() + name), "exists");
        QTEST(FileOps::occupied(folder() + name), "occupied");
    }

    // Only absolute paths address anything, whatever the current folder holds.
    void relativePathAddressesNothing()
    {
        write(folder() + "file.txt", "F");
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // The current folder holds file.txt, so any relative lookup would find it.
        const bool exists = FileOps::exists(QStringLiteral("file.txt"));
        const bool occupied = FileOps::occupied(QStringLiteral("file.txt"));
        QVERIFY(QDir::setCurrent(current));
        QVERIFY(!exists);
        QVERIFY(!occupied);
    }
    // The system's reasons come from the system in the language of its locale, also those for
    // which Qt has English texts of its own (no such file, no permission). With the C.UTF-8
    // locale glibc takes its language from LANGUAGE; its texts are Debian's libc-l10n.
    void systemReasonsInTheSystemsLanguage()
    {
        const QByteArray language = qgetenv("LANGUAGE");
        // The guard restores LANGUAGE on every way out of the test, including the skip below and a
        // failed check.
        const auto restore = qScopeGuard([&] { qputenv("LANGUAGE", language); });
        qputenv("LANGUAGE", "fr");
        // The reason the system itself gives for a missing file in French; if it is still the
        // English text, no translation is installed.
        const QString noSuchFile = QString::fromLocal8Bit(std::strerror(ENOENT));
        if (noSuchFile == QLatin1String("No such file or directory"))
            QSKIP("the system has no French texts of its own (libc-l10n)");

        write(folder() + "a.txt", "A");
        const auto missing =
            FileOps::renameInFolder(folder(), QStringLiteral("gone.txt"), QStringLiteral("b.txt"));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.error, noSuchFile);
        // A relative folder gives the same system reason as a missing file.
        const auto noFolder = FileOps::renameInFolder(
            QStringLiteral("relative/"), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        QVERIFY(!noFolder.ok);
        QCOMPARE(noFolder.error, noSuchFile);
        // 256 ASCII letters make 256 bytes, and that reason is also the system's own text.
        QCOMPARE(FileOps::plainNameProblem(QString(256, u'x')),
                 QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
        QCOMPARE(listing(folder()), QStringList{"a.txt"});
    }
};

QTEST_GUILESS_MAIN(FileOpsTest)
#include "test_fileops.moc"
