#include "app/core/Localized.h"
#include "rename/FileEntry.h"
#include "rename/FileOps.h"
#include "rename/NativeText.h"
#include "rename/OpenFolder.h"
#include "rename/ReasonTexts.h"
#include "rename/RenameFaults.h"
#include "rename/RenameStep.h"
#include "support/FolderPicture.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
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
        // The folder + the empty name is the folder itself, + ".." the one above: both exist.
        QTest::newRow("empty new name")
            << ""
            << "" << int(Outcome::FileExists) << "--> A file with this name already exists : ''"
            << "a.txt";
        QTest::newRow("dot") << "."
                             << "" << int(Outcome::FileExists)
                             << "--> A file with this name already exists : '.'"
                             << "a.txt";
        QTest::newRow("dot dot") << ".."
                                 << "" << int(Outcome::FileExists)
                                 << "--> A file with this name already exists : '..'"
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

    // A new name borne by another hard link of the file, or by a folder, is taken like any other
    // name: also where the system lacks RENAME_NOREPLACE, and where it folds letter case (two
    // names of one item could be one entry there, but these two differ by more than case).
    void takenNewNameOnEverySystem_data()
    {
        QTest::addColumn<bool>("noReplace");
        QTest::addColumn<bool>("foldCase");
        QTest::addColumn<bool>("folder");
        for (const bool folder : {false, true}) {
            const char *taker = folder ? "folder" : "hard link";
            QTest::addRow("%s", taker) << true << false << folder;
            QTest::addRow("%s, no RENAME_NOREPLACE", taker) << false << false << folder;
            QTest::addRow("%s, case folded", taker) << true << true << folder;
        }
    }

    void takenNewNameOnEverySystem()
    {
        QFETCH(bool, noReplace);
        QFETCH(bool, foldCase);
        QFETCH(bool, folder);
        RenameFaults::switches().noReplaceUnsupported = !noReplace;
        RenameFaults::switches().namesFoldCase = foldCase;
        const auto restore = qScopeGuard([] { RenameFaults::switches() = {}; });

        QTemporaryDir dir;
        write(dir.filePath("a.txt"), "contents of a");
        if (folder)
            QVERIFY(QDir(dir.path()).mkdir("b.txt"));
        else
            QVERIFY(::link(QFile::encodeName(dir.filePath("a.txt")).constData(),
                           QFile::encodeName(dir.filePath("b.txt")).constData()) == 0);
        const FolderPicture::Picture before = picture(dir.path());

        OpenFolder held;
        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "a.txt"), "b.txt", English, held);
        QCOMPARE(int(result.outcome), int(Outcome::FileExists));
        QCOMPARE(result.line, QStringLiteral("--> A file with this name already exists : 'b.txt'"));
        QCOMPARE(picture(dir.path()), before);
    }

    // New names that cannot be one file name in the folder: the file stays, the line gives
    // the reason and the current name.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::newRow("slash") << "sub/b.txt";
        QTest::newRow("slash to an existing file") << "sub/x.txt";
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

    // Names are addressed by their exact bytes: one that is not valid UTF-8 (held as lone
    // surrogates in the text) is renamed as itself, keeps those bytes in its new name, and never
    // meets the names beside it that differ only in those bytes or bear U+FFFD in their place.
    void namesByTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown"); // the name as the report line shows it
        QTest::newRow("invalid UTF-8")
            << QByteArray("bad\xff\xfename.txt") << QStringLiteral("bad\uFFFD\uFFFDname.txt");
        QTest::newRow("latin-1") << QByteArray("caf\xe9.txt") << QStringLiteral("caf\uFFFD.txt");
        QTest::newRow("shift-jis") << QByteArray("\x83\x65\x83\x58\x83\x67.txt")
                                   << QStringLiteral("\uFFFDe\uFFFDX\uFFFDg.txt");
        QTest::newRow("replacement character itself")
            << QByteArray("bad\xef\xbf\xbd\xef\xbf\xbdname.txt")
            << QStringLiteral("bad\uFFFD\uFFFDname.txt");
    }

    void namesByTheirBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        FolderPicture::Picture expected;
        const QList<QByteArray> neighbours{
            "bad\xfe\xffname.txt", "bad\xef\xbf\xbd\xef\xbf\xbdname.txt",
            "bad\xff\xfename.txt", "caf\xc3\xa9.txt",
            "caf\xe9.txt",         "X_bad\xef\xbf\xbd\xef\xbf\xbdname.txt"};
        for (const QByteArray &other : neighbours) {
            if (other == name || other == "X_" + name)
                continue;
            QVERIFY(FolderPicture::createFile(folder + '/' + other, "other " + other));
            expected.insert(other, "other " + other);
        }
        QVERIFY(FolderPicture::createFile(folder + '/' + name, "the file"));

        const QString text = NativeText::decode(name);
        const QString entry = FileEntry::make(NativeText::decode(folder + '/' + name), text);
        OpenFolder held;
        QVERIFY(RenameStep::listedFileExists(FileEntry::parse(entry), held));
        QVERIFY(RenameStep::listedFileExists(FileEntry::parse(entry).path));

        const RenameStep::Result result =
            RenameStep::apply(entry, QStringLiteral("X_") + text, English);
        QCOMPARE(int(result.outcome), int(Outcome::Renamed));
        QCOMPARE(result.line, "--> renamed : '" + shown + "' to 'X_" + shown + "'");
        QCOMPARE(result.nameAfter, QStringLiteral("X_") + text);
        expected.insert("X_" + name, "the file");
        QCOMPARE(picture(dir.path()), expected);
        FolderPicture::emptyFolder(folder); // QTemporaryDir cannot name them all
    }

    // A folder path longer than PATH_MAX: the folder is opened a stretch at a time, through a
    // symbolic link on the way, and the file in it is found and renamed.
    void folderDeeperThanPathMax()
    {
        QTemporaryDir dir;
        const QByteArray top = QFile::encodeName(dir.path());
        QVERIFY(::mkdir((top + "/real").constData(), 0755) == 0);
        // QTemporaryDir cannot remove folders this deep.
        const auto removeDeep =
            qScopeGuard([&] { FolderPicture::removeTree(AT_FDCWD, (top + "/real").constData()); });
        QVERIFY(::symlink((top + "/real").constData(), (top + "/link").constData()) == 0);
        const QByteArray component(200, 'd');
        int fd = ::open((top + "/real").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QByteArray path = top + "/link";
        while (path.size() < PATH_MAX + 300) {
            QVERIFY(::mkdirat(fd, component.constData(), 0755) == 0);
            const int next = ::openat(fd, component.constData(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            QVERIFY(next >= 0);
            fd = next;
            path += '/' + component;
        }
        const int file = ::openat(fd, "a.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(file >= 0);
        QCOMPARE(::write(file, "deep", 4), ssize_t(4));
        ::close(file);

        const QString folder = QFile::decodeName(path);
        QVERIFY(FileOps::exists(folder + "/a.txt"));
        QVERIFY(FileOps::occupied(folder + "/a.txt"));
        QVERIFY(!FileOps::exists(folder + "/b.txt"));
        const RenameStep::Result result =
            RenameStep::apply(entryOf(folder, "a.txt"), "b.txt", English);
        QCOMPARE(result.line, QStringLiteral("--> renamed : 'a.txt' to 'b.txt'"));
        struct stat info;
        const bool renamed = ::fstatat(fd, "b.txt", &info, 0) == 0 && info.st_size == 4;
        const bool oldGone = ::fstatat(fd, "a.txt", &info, 0) != 0;
        ::close(fd);
        QVERIFY(renamed);
        QVERIFY(oldGone);
    }

    // The engine's own reasons read in the user's language, as the run's other outcomes do, in
    // every language the program speaks; the name and the file stay as they were.
    void ownReasonsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("english");
        struct Refusal {
            const char *tag;
            QString newName;
            const char *key;
            const char *english;
        };
        const Refusal refusals[] = {
            {"slash", "x/a.txt", "App.ltNameSlash", "A file name cannot hold \"/\""},
            {"parent", "..", "App.ltNotAName", "\"..\" is not a file name"},
            {"dot", ".", "App.ltNotAName", "\".\" is not a file name"},
            {"NUL", QString::fromUtf16(u"b\0.txt", 6), "App.ltNameNul",
             "A file name cannot hold the NUL character"},
            {"unpaired surrogate", QString(QChar(0xD800)) + ".txt", "App.ltNameEncoding",
             "The name cannot be written in the file system's encoding"},
            {"empty", "", "App.ltNameEmpty", "The name is empty"},
        };
        for (const char *language : {"en", "fr", "de", "it", "es", "nl"}) {
            for (const Refusal &refusal : refusals)
                QTest::addRow("%s %s", language, refusal.tag)
                    << QString::fromLatin1(language) << refusal.newName << QByteArray(refusal.key)
                    << QString::fromUtf8(refusal.english);
        }
    }
    void ownReasonsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, newName);
        QFETCH(QByteArray, key);
        QFETCH(QString, english);
        Localized::setUserLanguage(language);
        const auto restore = qScopeGuard([] { Localized::setUserLanguage({}); });

        QString expected = Localized::lookup(key.constData(), QString(), language);
        if (language == QLatin1String("en")) {
            expected = english;
        } else {
            QVERIFY2(!expected.isEmpty(), "the catalogue has no text for the reason");
            if (key == "App.ltNotAName")
                expected = expected.arg(newName);
            QCOMPARE_NE(expected, english);
        }
        QCOMPARE(FileOps::plainNameProblem(newName), expected);
        if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String(".."))
            return; // the step finds these names taken by the folders they address

        QTemporaryDir dir;
        write(dir.filePath("a.txt"), "contents of a");
        const RenameStep::Result result =
            RenameStep::apply(entryOf(dir.path(), "a.txt"), newName, English);
        QCOMPARE(int(result.outcome), int(Outcome::Refused));
        QCOMPARE(result.line, QStringLiteral("--> ") + expected + QStringLiteral(" : 'a.txt'"));
        QCOMPARE(picture(dir.path()), (FolderPicture::Picture{{"a.txt", "contents of a"}}));
    }

    // The reasons that need a failing system to show: translated too, with the temporary name's
    // place kept.
    void otherReasonsInEveryLanguage()
    {
        for (const char *language : {"fr", "de", "it", "es", "nl"}) {
            Localized::setUserLanguage(QString::fromLatin1(language));
            const QString notRenamed = ReasonTexts::ltNotRenamed();
            const QString leftAs = ReasonTexts::ltLeftAs();
            Localized::setUserLanguage({});
            QCOMPARE_NE(notRenamed, ReasonTexts::ltNotRenamed(QStringLiteral("en")));
            QCOMPARE_NE(leftAs, ReasonTexts::ltLeftAs(QStringLiteral("en")));
            QCOMPARE(leftAs.count(QStringLiteral("%1")), 1);
        }
        QCOMPARE(ReasonTexts::ltNotRenamed(QStringLiteral("en")), QStringLiteral("Not renamed"));
        QCOMPARE(ReasonTexts::ltLeftAs(QStringLiteral("en")),
                 QStringLiteral("the file is left as %1"));
    }
};

QTEST_GUILESS_MAIN(RenameStepTest)
#include "test_renamestep.moc"
