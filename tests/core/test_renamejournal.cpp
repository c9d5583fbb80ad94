#include "rename/FileOps.h"
#include "rename/NativeText.h"
#include "rename/OpenFolder.h"
#include "rename/RenameFaults.h"
#include "rename/RenameJournal.h"
#include "support/FolderPicture.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using RenameStepFixture::write;

// A rename through a temporary name (a file system that folds letter case, shown here by the
// switch that makes a case-only rename find its new name taken) and a program killed between its
// steps: the journal brings the file back to its old or its new name. The journal folder is
// tried the way an unlucky or hostile world would: pipes and links in it, records cut short,
// records of great length, records that name items the program never moved.
class RenameJournalTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;
    QTemporaryDir *m_journal = nullptr;

    QString folder() const { return m_dir->path() + u'/'; }
    QByteArray folderBytes() const { return QFile::encodeName(folder()); }

    static QStringList listing(const QString &path)
    {
        return QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QStringList records() const { return listing(m_journal->path()); }

    // Runs `work` in a child process; true when the child was killed (SIGKILL) or, with
    // `killed` false, ended normally within ten seconds.
    template <typename Work> static bool inChild(Work work, bool killed = true)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(10); // a hang ends the child with SIGALRM
            work();
            ::_exit(0);
        }
        int status = 0;
        if (child <= 0 || ::waitpid(child, &status, 0) != child)
            return false;
        return killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                      : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static void killAfterFirstStep(RenameFaults::Point point)
    {
        if (point == RenameFaults::Point::AfterFirstStep)
            ::raise(SIGKILL);
    }

    // Renames in a child process that is killed right after the first step; true when it was.
    static bool renameKilledAfterFirstStep(const QString &where, const QString &name,
                                           const QString &newName)
    {
        return inChild([&] {
            RenameFaults::switches().namesFoldCase = true;
            RenameFaults::switches().reached = killAfterFirstStep;
            FileOps::renameInFolder(where, name, newName);
        });
    }

    void writeRecord(const QString &name, const QByteArray &text) const
    {
        QVERIFY(
            FolderPicture::createFile(QFile::encodeName(m_journal->path() + u'/' + name), text));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = new QTemporaryDir;
        m_journal = new QTemporaryDir;
        QVERIFY(m_dir->isValid() && m_journal->isValid());
        RenameJournal::setFolder(m_journal->path());
    }

    void cleanup()
    {
        RenameFaults::switches() = RenameFaults::Switches();
        RenameJournal::setFolder(QString());
        FolderPicture::emptyFolder(folderBytes()); // QTemporaryDir cannot name them all
        delete m_journal;
        delete m_dir;
        m_journal = nullptr;
        m_dir = nullptr;
    }

    // Killed between the steps, the file bears a name that shows the new name, and a record
    // stays; recovery puts the file on its new name when that is free, else back on its old
    // name, and removes the record. The record holds the names' exact bytes, also those that
    // are not valid UTF-8.
    void killBetweenStepsIsRecovered_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("newName");
        QTest::addColumn<bool>("newNameFree");
        // clang-format off
        QTest::newRow("finished")                << QByteArray("photo.jpg")  << QByteArray("Photo.jpg")  << true;
        QTest::newRow("undone")                  << QByteArray("photo.jpg")  << QByteArray("Photo.jpg")  << false;
        QTest::newRow("finished, Latin-1 bytes") << QByteArray("caf\xe9.jpg") << QByteArray("Caf\xe9.jpg") << true;
        QTest::newRow("undone, Latin-1 bytes")   << QByteArray("caf\xe9.jpg") << QByteArray("Caf\xe9.jpg") << false;
        // clang-format on
    }

    void killBetweenStepsIsRecovered()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, newName);
        QFETCH(bool, newNameFree);
        QVERIFY(FolderPicture::createFile(folderBytes() + name, "P"));
        QVERIFY(renameKilledAfterFirstStep(folder(), NativeText::decode(name),
                                           NativeText::decode(newName)));
        const QList<QByteArray> left = FolderPicture::picture(folder()).keys();
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.at(0).startsWith(newName + " (renaming "), left.at(0).constData());
        QCOMPARE(records().size(), 1);

        if (!newNameFree) // another program took the new name meanwhile
            QVERIFY(FolderPicture::createFile(folderBytes() + newName, "other"));
        QCOMPARE(RenameJournal::recover(), 1);
        const FolderPicture::Picture after =
            newNameFree ? FolderPicture::Picture{{newName, "P"}}
                        : FolderPicture::Picture{{newName, "other"}, {name, "P"}};
        QCOMPARE(FolderPicture::picture(folder()), after);
        QCOMPARE(records(), QStringList());
        QCOMPARE(RenameJournal::recover(), 0);
    }

    // A case-only rename whose new spelling is another file (a file system that tells letter
    // case apart) comes back from its temporary name and reports the name as taken; a journal
    // folder that cannot be written does not stop a case-only rename, which then runs its two
    // steps without a record.
    void caseOnlyRenames()
    {
        write(folder() + "a.txt", "a");
        write(folder() + "A.txt", "B");
        const auto taken =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("A.txt"));
        QVERIFY(!taken.ok);
        QCOMPARE(taken.error, QStringLiteral("File exists"));
        QCOMPARE(FolderPicture::picture(folder()),
                 (FolderPicture::Picture{{"A.txt", "B"}, {"a.txt", "a"}}));
        QCOMPARE(records(), QStringList());

        QVERIFY(QFile::remove(folder() + "A.txt"));
        RenameFaults::switches().namesFoldCase = true;
        RenameJournal::setFolder(QStringLiteral("/dev/null/steps")); // cannot be made
        const auto done =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("A.txt"));
        QVERIFY2(done.ok, qPrintable(done.error));
        QCOMPARE(FolderPicture::picture(folder()), (FolderPicture::Picture{{"A.txt", "a"}}));
    }

    // The run renames a folder's files in the folder it holds open, with one record file that
    // each step writes in place of the one before. A step that can neither finish nor be undone
    // (another program took both names) keeps its record for the next start while the folder's
    // later steps go on; a kill in a later step leaves that step's record, whole.
    void laterStepsInTheFolder()
    {
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            write(folder() + name, name);
        static QByteArray here;
        here = folderBytes();
        QVERIFY(inChild([&] {
            RenameFaults::switches().namesFoldCase = true;
            RenameFaults::switches().reached = [](RenameFaults::Point point) {
                static int steps = 0;
                if (point != RenameFaults::Point::AfterFirstStep)
                    return;
                if (++steps == 1) {
                    FolderPicture::createFile(here + "A.TXT", "other A");
                    FolderPicture::createFile(here + "a.txt", "other a");
                } else if (steps == 3) {
                    ::raise(SIGKILL);
                }
            };
            OpenFolder held;
            held.hold(folder());
            for (const char *name : {"a.txt", "b.txt", "c.txt"})
                held.rename(QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
        }));
        QCOMPARE(records().size(), 2);

        QCOMPARE(RenameJournal::recover(), 1); // c.txt; a.txt's names are still taken
        QCOMPARE(records().size(), 1);
        QVERIFY(QFile::remove(folder() + "A.TXT"));
        QCOMPARE(RenameJournal::recover(), 1);
        QCOMPARE(
            FolderPicture::picture(folder()),
            (FolderPicture::Picture{
                {"A.TXT", "a.txt"}, {"a.txt", "other a"}, {"B.TXT", "b.txt"}, {"C.TXT", "c.txt"}}));
        QCOMPARE(records(), QStringList());
    }

    // A pipe or a link named like a record is left alone: neither recovery nor the next rename
    // waits on it or reads through it.
    void pipesAndLinksInTheJournal()
    {
        const QByteArray journal = QFile::encodeName(m_journal->path());
        QCOMPARE(::mkfifo((journal + "/step-fifo").constData(), 0600), 0);
        QCOMPARE(::mkfifo((journal + "/new-fifo").constData(), 0600), 0);
        // A link to a well-formed record of a rename left half done.
        QVERIFY(FolderPicture::createFile(folderBytes() + "X (renaming 0000abcd)", "x"));
        RenameJournal::Step step{folderBytes(), "x", "X", "0000abcd"};
        QVERIFY(
            FolderPicture::createFile(folderBytes() + "elsewhere", RenameJournal::encode(step)));
        QCOMPARE(::symlink((folderBytes() + "elsewhere").constData(),
                           (journal + "/step-link").constData()),
                 0);
        write(folder() + "a.txt", "a");

        QVERIFY(inChild(
            [&] {
                RenameJournal::recover();
                RenameFaults::switches().namesFoldCase = true;
                if (!FileOps::renameInFolder(folder(), QStringLiteral("a.txt"),
                                             QStringLiteral("A.txt"))
                         .ok)
                    ::_exit(1);
                RenameJournal::recover();
            },
            false));
        QCOMPARE(records(), (QStringList{"new-fifo", "step-fifo", "step-link"}));
        QCOMPARE(FolderPicture::picture(folder()).keys(),
                 (QList<QByteArray>{"A.txt", "X (renaming 0000abcd)", "elsewhere"}));
    }

    // A record as long as a folder path the program handles (here over 33,000 bytes) is read
    // back whole, and the file killed between the steps in that folder is recovered.
    void longRecordIsRecovered()
    {
        const QByteArray component(240, 'd');
        int fd = ::open(folderBytes().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QByteArray path = QFile::encodeName(m_dir->path());
        while (fd >= 0 && path.size() < 33000) {
            QCOMPARE(::mkdirat(fd, component.constData(), 0755), 0);
            const int next = ::openat(fd, component.constData(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            path += '/' + component;
        }
        QVERIFY(fd >= 0);
        const auto closeDeep = qScopeGuard([fd] { ::close(fd); });
        const int file = ::openat(fd, "a.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(file >= 0);
        QCOMPARE(::write(file, "deep", 4), ssize_t(4));
        ::close(file);

        QVERIFY(renameKilledAfterFirstStep(QFile::decodeName(path + '/'), QStringLiteral("a.txt"),
                                           QStringLiteral("A.txt")));
        QCOMPARE(records().size(), 1);
        QVERIFY(QFileInfo(m_journal->path() + u'/' + records().at(0)).size() > 65536);
        QCOMPARE(RenameJournal::recover(), 1);
        struct stat info;
        QCOMPARE(::fstatat(fd, "A.txt", &info, AT_SYMLINK_NOFOLLOW), 0);
        QCOMPARE(info.st_size, off_t(4));
        QCOMPARE(records(), QStringList());
    }

    // Another copy of the program that starts while a record is being written never takes the
    // record for one cut short: the record file is locked before it bears its name, and the
    // record whole before the first step, so that a kill after that step still leaves it for the
    // next start.
    void recordWrittenWhileAnotherCopyStarts()
    {
        write(folder() + "a.txt", "a");
        QVERIFY(inChild([&] {
            RenameFaults::switches().namesFoldCase = true;
            RenameFaults::switches().reached = [](RenameFaults::Point point) {
                static bool started = false;
                if (point == RenameFaults::Point::RecordCreated && !started) {
                    started = true;
                    RenameJournal::recover(); // the other copy's start-up
                }
                killAfterFirstStep(point);
            };
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("A.txt"));
        }));
        QCOMPARE(records().size(), 1);
        QCOMPARE(RenameJournal::recover(), 1);
        QCOMPARE(FolderPicture::picture(folder()), (FolderPicture::Picture{{"A.txt", "a"}}));
        QCOMPARE(records(), QStringList());
    }

    // A record cut short at any length moves nothing (no third name made of a cut new name);
    // only the whole record finishes the rename.
    void recordCutShortMovesNothing()
    {
        const QByteArray temporary = "ABC.txt (renaming 0000abcd)";
        QVERIFY(FolderPicture::createFile(folderBytes() + temporary, "x"));
        const QByteArray whole =
            RenameJournal::encode({folderBytes(), "abc.txt", "ABC.txt", "0000abcd"});
        for (qsizetype length = 0; length < whole.size(); ++length) {
            writeRecord(QStringLiteral("step-cut"), whole.left(length));
            QCOMPARE(RenameJournal::recover(), 0);
            QCOMPARE(FolderPicture::picture(folder()).keys(), QList<QByteArray>{temporary});
        }
        writeRecord(QStringLiteral("step-whole"), whole);
        QCOMPARE(RenameJournal::recover(), 1);
        QCOMPARE(FolderPicture::picture(folder()), (FolderPicture::Picture{{"ABC.txt", "x"}}));
        QCOMPARE(records(), QStringList());
    }

    // Recovery moves only an item that bears exactly the temporary name the program makes for
    // the record's new name and mark, and only within a case-only rename. A record whose folder
    // cannot be reached, or holds none of its names, stays for a later start.
    void recordsMoveOnlyTheirOwnTemporaryName_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QByteArray>("recordText");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("recordStays");
        const auto record = [](const QByteArray &folder, const QByteArray &from,
                               const QByteArray &to, const QByteArray &mark) {
            return RenameJournal::encode({folder, from, to, mark});
        };
        const QByteArray here = QByteArrayLiteral("<here>");
        QTest::newRow("its own temporary name")
            << QByteArray("B.txt (renaming 0000abcd)") << record(here, "b.txt", "B.txt", "0000abcd")
            << QByteArray("B.txt") << false;
        QTest::newRow("another mark")
            << QByteArray("B.txt (renaming 0000abce)") << record(here, "b.txt", "B.txt", "0000abcd")
            << QByteArray("B.txt (renaming 0000abce)") << true;
        QTest::newRow("a name the program never makes")
            << QByteArray("victim.txt") << record(here, "b.txt", "B.txt", "0000abcd")
            << QByteArray("victim.txt") << true;
        QTest::newRow("not a case-only rename")
            << QByteArray("b.txt (renaming 0000abcd)") << record(here, "a.txt", "b.txt", "0000abcd")
            << QByteArray("b.txt (renaming 0000abcd)") << false;
        QTest::newRow("a mark in capitals")
            << QByteArray("B.txt (renaming 0000ABCD)") << record(here, "b.txt", "B.txt", "0000ABCD")
            << QByteArray("B.txt (renaming 0000ABCD)") << false;
        QTest::newRow("folder not there")
            << QByteArray("B.txt (renaming 0000abcd)")
            << record("/nowhere-at-all/", "b.txt", "B.txt", "0000abcd")
            << QByteArray("B.txt (renaming 0000abcd)") << true;
    }

    void recordsMoveOnlyTheirOwnTemporaryName()
    {
        QFETCH(QByteArray, item);
        QFETCH(QByteArray, recordText);
        QFETCH(QByteArray, after);
        QFETCH(bool, recordStays);
        QVERIFY(FolderPicture::createFile(folderBytes() + item, "x"));
        recordText.replace(QByteArrayLiteral("<here>").toHex(), folderBytes().toHex());
        writeRecord(QStringLiteral("step-1"), recordText);
        RenameJournal::recover();
        QCOMPARE(FolderPicture::picture(folder()), (FolderPicture::Picture{{after, "x"}}));
        QCOMPARE(records(), recordStays ? QStringList{"step-1"} : QStringList());
    }

    // The system cuts a path at a NUL byte, so a record whose folder or names hold one (or whose
    // names hold "/") would act on other items than it names: it is not whole, moves nothing
    // and goes, while a rename that a kill really left half done beside it is finished.
    void recordsNamingOtherItemsAreNotWhole_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QByteArray>("folderTail");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // clang-format off
        QTest::newRow("NUL ending both names")
            << QByteArray("Photo.jpg") << QByteArray() << QByteArray("photo.jpg\0", 10) << QByteArray("Photo.jpg\0", 10);
        QTest::newRow("NUL in the folder")
            << QByteArray("B.txt (renaming 0000abcd)") << QByteArray("\0/", 2) << QByteArray("b.txt") << QByteArray("B.txt");
        QTest::newRow("\"/\" in the names")
            << QByteArray("sub/B.txt (renaming 0000abcd)") << QByteArray() << QByteArray("sub/b.txt") << QByteArray("sub/B.txt");
        // clang-format on
    }

    void recordsNamingOtherItemsAreNotWhole()
    {
        QFETCH(QByteArray, item);
        QFETCH(QByteArray, folderTail);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QVERIFY(QDir().mkpath(folder() + "sub"));
        QVERIFY(FolderPicture::createFile(folderBytes() + item, "x"));
        write(folder() + "a.txt", "a");
        QVERIFY(
            renameKilledAfterFirstStep(folder(), QStringLiteral("a.txt"), QStringLiteral("A.txt")));
        writeRecord(QStringLiteral("step-other"),
                    RenameJournal::encode({folderBytes() + folderTail, from, to, "0000abcd"}));
        QCOMPARE(records().size(), 2);

        QCOMPARE(RenameJournal::recover(), 1);
        const FolderPicture::Picture after{{item, "x"}, {"A.txt", "a"}, {"sub", "<folder>"}};
        QCOMPARE(FolderPicture::picture(folder()), after);
        QCOMPARE(records(), QStringList());
    }
};

QTEST_GUILESS_MAIN(RenameJournalTest)
#include "test_renamejournal.moc"
