#include "rename/FileOps.h"
#include "rename/NativeText.h"
#include "rename/RenameFaults.h"
#include "rename/RenameJournal.h"
#include "support/FolderPicture.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using RenameStepFixture::write;

// A rename through a temporary name (a file system that folds letter case, shown here with two
// hard links that the tests declare one entry) and a program killed between its steps: the
// journal brings the file back to its old or its new name.
class RenameJournalTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;
    QTemporaryDir *m_journal = nullptr;

    QString folder() const { return m_dir->path() + u'/'; }

    static QStringList listing(const QString &path)
    {
        return QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QStringList records() const { return listing(m_journal->path()); }

    // Renames in a child process that is killed right after the first step; true when it was.
    bool renameKilledAfterFirstStep(const QString &name, const QString &newName)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            RenameFaults::switches().reached = [](RenameFaults::Point point) {
                if (point == RenameFaults::Point::AfterFirstStep)
                    ::raise(SIGKILL);
            };
            FileOps::renameInFolder(folder(), name, newName);
            ::_exit(0);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
               WTERMSIG(status) == SIGKILL;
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
        const QByteArray where = QFile::encodeName(folder());
        QVERIFY(FolderPicture::createFile(where + name, "P"));
        QCOMPARE(::link((where + name).constData(), (where + newName).constData()), 0);
        RenameFaults::switches().namesFoldCase = true;
        QVERIFY(renameKilledAfterFirstStep(NativeText::decode(name), NativeText::decode(newName)));
        const QList<QByteArray> left = FolderPicture::picture(folder()).keys();
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.at(0), newName);
        QVERIFY2(left.at(1).startsWith(newName + " (renaming "), left.at(1).constData());
        QCOMPARE(records().size(), 1);

        if (newNameFree)
            QCOMPARE(::unlink((where + newName).constData()), 0);
        RenameFaults::switches() = RenameFaults::Switches();
        QCOMPARE(RenameJournal::recover(), 1);
        const QList<QByteArray> after =
            newNameFree ? QList<QByteArray>{newName} : QList<QByteArray>{newName, name};
        QCOMPARE(FolderPicture::picture(folder()).keys(), after);
        QCOMPARE(records(), QStringList());
        QCOMPARE(RenameJournal::recover(), 0);
        FolderPicture::emptyFolder(where); // QTemporaryDir cannot name them all
    }

    // A second step that fails brings the file back and leaves no record behind; without a
    // journal folder the rename is refused and the file keeps its name.
    void failedSecondStepLeavesNoRecord()
    {
        RenameFaults::switches().namesFoldCase = true;
        write(folder() + "a.txt", "A");
        QCOMPARE(::link(QFile::encodeName(folder() + "a.txt").constData(),
                        QFile::encodeName(folder() + "b.txt").constData()),
                 0);
        // a.txt and b.txt count as one entry: a.txt goes through the temporary name, meets
        // b.txt and comes back.
        const auto back =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        QVERIFY(!back.ok);
        QCOMPARE(listing(folder()), QStringList({"a.txt", "b.txt"}));
        QCOMPARE(records(), QStringList());

        RenameJournal::setFolder(QString());
        const auto refused =
            FileOps::renameInFolder(folder(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.startsWith(QLatin1String("The rename cannot be recorded")),
                 qPrintable(refused.error));
        QCOMPARE(listing(folder()), QStringList({"a.txt", "b.txt"}));
    }

    // A record whose temporary name now belongs to another item, or whose folder was replaced,
    // moves nothing; a record that was cut short while it was written is dropped.
    void recordsThatMoveNothing()
    {
        write(folder() + "x (renaming 00000000)", "other");
        struct stat folderInfo;
        QCOMPARE(::stat(QFile::encodeName(m_dir->path()).constData(), &folderInfo), 0);
        RenameJournal::Step step;
        step.folder = QFile::encodeName(folder());
        step.folderDevice = folderInfo.st_dev;
        step.folderInode = folderInfo.st_ino;
        step.device = folderInfo.st_dev;
        step.inode = 1; // not the item under the temporary name
        step.temporary = "x (renaming 00000000)";
        step.from = "x";
        step.to = "X";
        RenameJournal::Step decoded;
        QVERIFY(RenameJournal::decode(RenameJournal::encode(step), &decoded));
        QCOMPARE(decoded.temporary, step.temporary);
        QCOMPARE(decoded.folderInode, step.folderInode);

        write(m_journal->path() + "/step-1", RenameJournal::encode(step));
        step.folderInode += 1; // another folder now has this path
        write(m_journal->path() + "/step-2", RenameJournal::encode(step));
        write(m_journal->path() + "/step-3", RenameJournal::encode(step).left(40));
        QCOMPARE(RenameJournal::recover(), 0);
        QCOMPARE(listing(folder()), QStringList{"x (renaming 00000000)"});
        // The record of another folder stays for a later start.
        QCOMPARE(records(), QStringList{"step-2"});
    }
};

QTEST_GUILESS_MAIN(RenameJournalTest)
#include "test_renamejournal.moc"
