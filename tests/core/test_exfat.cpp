#include "rename/FileEntry.h"
#include "rename/FileOps.h"
#include "rename/FolderTable.h"
#include "rename/ListedItems.h"
#include "rename/OpenFolder.h"
#include "rename/RenameFaults.h"
#include "rename/RenameJournal.h"
#include "rename/RenameStep.h"
#include "support/ExfatImage.h"
#include "support/FolderPicture.h"
#include "support/RenameStepFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using RenameStepFixture::English;

// Renames on a real exFAT file system (an image attached to a loop device and mounted through
// FUSE), which folds letter case, gives each spelling of a name an inode number of its own and a
// node a new number once the kernel has forgotten it. Skipped, with the reason, where FUSE, a loop
// device or the exFAT tools are missing (ExfatImage).
class ExfatTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_image;
    QTemporaryDir *m_journal = nullptr;
    ExfatImage m_exfat;
    QString m_mount;

    // Makes the kernel forget every unused cached folder and file; the reason when it cannot.
    static QString forgetCached()
    {
        ::sync();
        const int control = ::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
        const bool done = control >= 0 && ::write(control, "3", 1) == 1;
        const int error = errno;
        if (control >= 0)
            ::close(control);
        return done ? QString()
                    : QStringLiteral("the kernel's caches cannot be dropped here: ") +
                          QString::fromLocal8Bit(std::strerror(error));
    }

    QString folder() const { return m_mount + u'/'; }
    QStringList records() const
    {
        return QDir(m_journal->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_image.isValid());
        const QString unavailable = m_exfat.mount(m_image.path(), 16);
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        m_mount = m_exfat.path();
    }

    void init()
    {
        m_journal = new QTemporaryDir;
        QVERIFY(m_journal->isValid());
        RenameJournal::setFolder(m_journal->path());
        QVERIFY(FolderPicture::createFile(QFile::encodeName(folder() + "photo.jpg"), "photo"));
    }

    void cleanup()
    {
        RenameFaults::switches() = RenameFaults::Switches();
        RenameJournal::setFolder(QString());
        FolderPicture::emptyFolder(QFile::encodeName(m_mount));
        delete m_journal;
        m_journal = nullptr;
    }

    // The file system reports the new spelling as an existing item with an inode number of its
    // own: the file is renamed all the same, with its contents, and no record stays. So are the
    // files after it in the same folder, which the run renames in the folder it holds open, and so
    // it is where the journal folder cannot be written.
    void caseOnlyRenamesAreDone_data()
    {
        QTest::addColumn<bool>("journalWritable");
        QTest::newRow("journal") << true;
        QTest::newRow("journal folder cannot be written") << false;
    }

    void caseOnlyRenamesAreDone()
    {
        QFETCH(bool, journalWritable);
        if (!journalWritable)
            RenameJournal::setFolder(QStringLiteral("/dev/null/steps"));
        QVERIFY(FolderPicture::createFile(QFile::encodeName(folder() + "song.mp3"), "song"));
        QVERIFY(FolderPicture::createFile(QFile::encodeName(folder() + "text.txt"), "text"));
        OpenFolder held;
        for (const QString name : {"photo.jpg", "song.mp3", "text.txt"}) {
            const QString newName = name.at(0).toUpper() + name.mid(1);
            const RenameStep::Result result =
                RenameStep::apply(FileEntry::make(folder() + name, name), newName, English, held);
            QCOMPARE(result.line, QStringLiteral("--> renamed : '%1' to '%2'").arg(name, newName));
        }
        held.release();
        QCOMPARE(FolderPicture::picture(m_mount),
                 (FolderPicture::Picture{
                     {"Photo.jpg", "photo"}, {"Song.mp3", "song"}, {"Text.txt", "text"}}));
        QCOMPARE(records(), QStringList());
    }

    // A program killed between the two steps leaves the file on its temporary name and the
    // record, also after other renames in the same folder; the next start puts the file on its
    // new name.
    void killBetweenStepsIsRecovered_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("first in its folder") << QStringList();
        QTest::newRow("after others in its folder") << QStringList{"song.mp3", "text.txt"};
    }

    void killBetweenStepsIsRecovered()
    {
        QFETCH(QStringList, before);
        FolderPicture::Picture after{{"Photo.jpg", "photo"}};
        for (const QString &name : before) {
            QVERIFY(FolderPicture::createFile(QFile::encodeName(folder() + name), "other"));
            after.insert(QFile::encodeName(name.at(0).toUpper() + name.mid(1)), "other");
        }
        const pid_t child = ::fork();
        if (child == 0) {
            static int steps = 0;
            static int killAt = 0;
            killAt = int(before.size()) + 1;
            RenameFaults::switches().reached = [](RenameFaults::Point point) {
                if (point == RenameFaults::Point::AfterFirstStep && ++steps == killAt)
                    ::raise(SIGKILL);
            };
            OpenFolder held;
            held.hold(folder());
            for (const QString &name : before + QStringList{"photo.jpg"})
                held.rename(name, name.at(0).toUpper() + name.mid(1));
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QVERIFY(!FolderPicture::picture(m_mount).contains("photo.jpg"));
        QCOMPARE(records().size(), 1);

        QCOMPARE(RenameJournal::recover(), 1);
        QCOMPARE(FolderPicture::picture(m_mount), after);
        QCOMPARE(records(), QStringList());
    }

    // The kernel forgets a folder it has not used for a while (under memory pressure; here all at
    // once), and FUSE numbers it anew when it is looked up again: a listed entry is renamed in
    // its folder all the same. A folder put in the listed one's place holds none of its files.
    void listedFolderOutlivesForgetting_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("folder forgotten") << false;
        QTest::newRow("folder swapped for another") << true;
    }

    void listedFolderOutlivesForgetting()
    {
        QFETCH(bool, swapped);
        const QString listedIn = folder() + "d/";
        QVERIFY(QDir().mkdir(listedIn));
        QVERIFY(FolderPicture::createFile(QFile::encodeName(listedIn + "photo.jpg"), "photo"));
        const QString entry = FileEntry::make(listedIn + "photo.jpg", QStringLiteral("photo.jpg"));
        ListedItems listed;
        listed.append(entry);
        listed.endOfList();
        if (swapped) {
            QVERIFY(QDir(m_mount).rename(QStringLiteral("d"), QStringLiteral("d-old")));
            QVERIFY(QDir(m_mount).mkdir(QStringLiteral("d")));
            QVERIFY(FolderPicture::createFile(QFile::encodeName(listedIn + "photo.jpg"), "other"));
        }
        const QString notForgotten = forgetCached();
        if (!notForgotten.isEmpty() && !swapped)
            QSKIP(qPrintable(notForgotten));

        const std::optional<FileIdentity> listedFolder = listed.folderOf(0);
        QVERIFY(listedFolder);
        OpenFolder held;
        const RenameStep::Result result =
            RenameStep::apply(entry, QStringLiteral("Photo 1.jpg"), English, held, &*listedFolder);
        if (swapped) {
            QCOMPARE(result.outcome, RenameStep::Outcome::NotFound);
            QCOMPARE(FolderPicture::picture(m_mount),
                     (FolderPicture::Picture{{"photo.jpg", "photo"},
                                             {"d", "<folder>"},
                                             {"d/photo.jpg", "other"},
                                             {"d-old", "<folder>"},
                                             {"d-old/photo.jpg", "photo"}}));
        } else {
            QCOMPARE(result.line, QStringLiteral("--> renamed : 'photo.jpg' to 'Photo 1.jpg'"));
            QCOMPARE(FolderPicture::picture(m_mount),
                     (FolderPicture::Picture{
                         {"photo.jpg", "photo"}, {"d", "<folder>"}, {"d/Photo 1.jpg", "photo"}}));
        }
    }

    // A drop of many folders of a stick, all forgotten by the kernel before Process: every
    // file in its listed folder is renamed, however many folders there are. A listed folder
    // swapped for another one, or a link on its path turned to another folder (exFAT itself
    // holds no links), holds none of the user's files.
    void manyListedFoldersOutliveForgetting()
    {
        constexpr int Folders = 300;
        if (FolderTable::mostKept() < Folders)
            QSKIP("the hard limit of open files is too low to keep 300 folders open");
        QTemporaryDir host;
        QVERIFY(host.isValid());
        const QString link = host.filePath(QStringLiteral("stick"));
        const auto folderName = [](int i) {
            return QStringLiteral("d%1").arg(i, 3, 10, QChar('0'));
        };
        FolderPicture::Picture expected;
        QStringList entries;
        for (int i = 0; i < Folders; ++i) {
            const QString name = folderName(i);
            QVERIFY(QDir(m_mount).mkdir(name));
            const QByteArray contents = name.toLatin1();
            QVERIFY(FolderPicture::createFile(QFile::encodeName(folder() + name + "/photo.jpg"),
                                              contents));
            expected.insert(name.toLatin1(), "<folder>");
            expected.insert(name.toLatin1() + "/Photo " + contents + ".jpg", contents);
            entries << FileEntry::make(folder() + name + "/photo.jpg", QStringLiteral("photo.jpg"));
        }
        for (const char *spare : {"spare", "elsewhere"}) {
            QVERIFY(QDir(m_mount).mkdir(QLatin1String(spare)));
            QVERIFY(FolderPicture::createFile(QFile::encodeName(folder() + spare + "/photo.jpg"),
                                              "other"));
        }
        // The last folder is listed through a link on the way to it.
        const QString last = folderName(Folders - 1);
        QVERIFY(QFile::link(folder() + last, link));
        entries.last() = FileEntry::make(link + "/photo.jpg", QStringLiteral("photo.jpg"));

        ListedItems listed;
        for (const QString &entry : entries)
            listed.append(entry);
        listed.endOfList();

        const QString swapped = folderName(Folders - 2);
        QVERIFY(QDir(m_mount).rename(swapped, swapped + "-old"));
        QVERIFY(QDir(m_mount).rename(QStringLiteral("spare"), swapped));
        QVERIFY(QFile::remove(link) && QFile::link(folder() + "elsewhere", link));
        const QString notForgotten = forgetCached();
        if (!notForgotten.isEmpty())
            QSKIP(qPrintable(notForgotten));

        OpenFolder held;
        QStringList notFound;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString &entry = entries.at(i);
            const std::optional<FileIdentity> listedFolder = listed.folderOf(i);
            QVERIFY(listedFolder);
            const QString in = FileEntry::parse(entry).folder();
            const QString newName = QStringLiteral("Photo %1.jpg").arg(QDir(in).dirName());
            const RenameStep::Result result =
                RenameStep::apply(entry, newName, English, held, &*listedFolder);
            if (result.outcome == RenameStep::Outcome::NotFound)
                notFound << FileEntry::parse(entry).path;
            else
                QCOMPARE(result.line, "--> renamed : 'photo.jpg' to '" + newName + u'\'');
        }
        QCOMPARE(notFound, (QStringList{folder() + swapped + "/photo.jpg", link + "/photo.jpg"}));

        // The swapped folder, the one put in its place and both targets of the link are left as
        // they were.
        for (const QString &name : {swapped, last})
            expected.remove(name.toLatin1() + "/Photo " + name.toLatin1() + ".jpg");
        expected.insert(swapped.toLatin1() + "/photo.jpg", "other");
        expected.insert(swapped.toLatin1() + "-old", "<folder>");
        expected.insert(swapped.toLatin1() + "-old/photo.jpg", swapped.toLatin1());
        expected.insert(last.toLatin1() + "/photo.jpg", last.toLatin1());
        expected.insert("elsewhere", "<folder>");
        expected.insert("elsewhere/photo.jpg", "other");
        expected.insert("photo.jpg", "photo");
        QCOMPARE(FolderPicture::describe(FolderPicture::picture(m_mount)),
                 FolderPicture::describe(expected));
    }
};

QTEST_GUILESS_MAIN(ExfatTest)
#include "test_exfat.moc"
