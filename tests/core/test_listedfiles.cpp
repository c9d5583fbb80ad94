// Long lists are looked up on several threads at once: the existence of each listed file ahead
// of the preview, and the folder notes of a big drop. Each answer must be the one a lookup of
// that file alone gives, in a list that mixes folders, links and files that are gone.

#include "rename/ExistenceAhead.h"
#include "rename/FileEntry.h"
#include "rename/ListedItems.h"
#include "rename/OpenFolder.h"
#include "rename/RenameFaults.h"
#include "rename/RenameStep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Entries for `count` files over two folders, taken in turns or (`blocks`) the first half from
// one: every third file is never made, every seventh a link (to a file, or dangling), and a few
// entries address nothing that can be looked up.
void mixedEntries(const QString &top, int count, QStringList &entries, bool blocks = false)
{
    QDir(top).mkpath(QStringLiteral("a"));
    QDir(top).mkpath(QStringLiteral("b"));
    for (int i = 0; i < count; ++i) {
        const bool inA = blocks ? i < count / 2 : i % 2;
        const QString folder = top + (inA ? QStringLiteral("/a/") : QStringLiteral("/b/"));
        const QString name = QStringLiteral("f%1").arg(i);
        const QString path = folder + name;
        if (i % 7 == 0) {
            const QByteArray target =
                QFile::encodeName(i % 14 == 0 ? folder + "f1" : folder + "gone");
            QVERIFY2(::symlink(target.constData(), QFile::encodeName(path).constData()) == 0,
                     "symlink");
        } else if (i % 3 != 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        entries << FileEntry::make(path, name);
        if (i % 500 == 0)
            entries << FileEntry::make(top + "/missing-folder/x", QStringLiteral("x"))
                    << QStringLiteral("no separator at all");
    }
}

// Entries for a file x in each of `count` new folders of `top` (d0, d1, ...).
QStringList folders(const QString &top, int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i) {
        const QString folder = QStringLiteral("d%1").arg(i);
        if (!QDir(top).mkdir(folder)) {
            QTest::qFail(qPrintable("cannot make " + top + folder), __FILE__, __LINE__);
            break;
        }
        entries << FileEntry::make(top + folder + "/x", QStringLiteral("x"));
    }
    return entries;
}

// The identity of the folder that the entry's path leads to now, asked of the file system
// directly (a link on the way followed); an empty one when there is no such folder.
FileIdentity onDisk(const QString &entry)
{
    const FileEntry file = FileEntry::parse(entry);
    struct stat info {};
    if (file.folder().isEmpty() || ::stat(QFile::encodeName(file.folder()).constData(), &info))
        return FileIdentity();
    return {quint64(info.st_dev), quint64(info.st_ino), quint32(info.st_mode & S_IFMT)};
}

// Whether the note is there and tells what `expected` tells.
bool sameNote(const std::optional<FileIdentity> &note, const FileIdentity &expected)
{
    return note && *note == expected;
}

// How many descriptors the process has open.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class ListedFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RenameFaults::switches() = RenameFaults::Switches(); }

    void existenceAheadAnswersAsEachLookup_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("short list, no workers") << 40;
        QTest::newRow("long list, workers") << 6000;
    }

    void existenceAheadAnswersAsEachLookup()
    {
        QFETCH(int, count);
        QTemporaryDir dir;
        QStringList entries;
        mixedEntries(dir.path(), count, entries);
        if (QTest::currentTestFailed())
            return;

        const ExistenceAhead ahead(entries);
        OpenFolder mine;
        OpenFolder theirs;
        int found = 0;
        // Asked in list order, as the preview asks, but also by a caller that runs ahead of the
        // workers (the first files) and behind them (the rest).
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const FileEntry entry = FileEntry::parse(entries.at(i));
            const bool expected = RenameStep::listedFileExists(entry, theirs);
            QCOMPARE(ahead.exists(i, entry, mine), expected);
            found += expected;
        }
        QVERIFY(found > 0 && found < entries.size());
    }

    // A preview that stops early ends the look-ahead while its workers are busy.
    void existenceAheadStopsEarly()
    {
        QTemporaryDir dir;
        QStringList entries;
        mixedEntries(dir.path(), 6000, entries);
        const FileEntry last = FileEntry::parse(entries.constLast());
        OpenFolder folder;
        const bool expected = RenameStep::listedFileExists(last, folder);
        for (int round = 0; round < 20; ++round) {
            const ExistenceAhead ahead(entries);
            QCOMPARE(ahead.exists(entries.size() - 1, last, folder), expected);
        }
    }

    void appendAllNotesAsAppend_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("blocks");
        QTest::newRow("short list, one thread") << 40 << false;
        QTest::newRow("long list, threads, folders in turns") << 6000 << false;
        // Each thread meets the folders in its own order, or only one of them.
        QTest::newRow("long list, threads, folders in blocks") << 6000 << true;
    }

    void appendAllNotesAsAppend()
    {
        QFETCH(int, count);
        QFETCH(bool, blocks);
        QTemporaryDir dir;
        QStringList entries;
        mixedEntries(dir.path(), count, entries, blocks);
        if (QTest::currentTestFailed())
            return;

        ListedItems one;
        for (const QString &entry : entries)
            one.append(entry);
        one.endOfList();
        ListedItems all;
        all.append(entries.constLast()); // the notes follow those already there
        all.appendAll(entries);
        all.endOfList();

        QCOMPARE(one.size(), entries.size());
        QCOMPARE(all.size(), entries.size() + 1);
        QVERIFY(sameNote(all.folderOf(0), onDisk(entries.constLast())));
        int found = 0;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const FileIdentity expected = onDisk(entries.at(i));
            QVERIFY2(sameNote(one.folderOf(i), expected), qPrintable(entries.at(i)));
            QVERIFY2(sameNote(all.folderOf(i + 1), expected), qPrintable(entries.at(i)));
            found += expected != FileIdentity();
        }
        QVERIFY(found > 0 && found < entries.size());
        QVERIFY(!all.folderOf(all.size()) && !all.folderOf(-1));
    }

    // A drop's notes follow the notes of the entries listed before, which know other folders or
    // the same ones in another order; then they move with their entries when the list is sorted
    // and when an entry is removed.
    void takeOverJoinsNotes_data()
    {
        QTest::addColumn<bool>("notedBefore");
        QTest::newRow("into no notes") << false;
        QTest::newRow("into notes of other folders") << true;
    }

    void takeOverJoinsNotes()
    {
        QFETCH(bool, notedBefore);
        QTemporaryDir dir;
        const QString top = dir.path() + u'/';
        for (const char *folder : {"a", "b", "c"})
            QVERIFY(QDir(top).mkpath(QLatin1String(folder)));
        const auto make = [&](const QString &path) {
            QFile file(top + path);
            return file.open(QIODevice::WriteOnly);
        };
        QVERIFY(make("a/x") && make("b/y") && make("c/z"));
        const auto entry = [&](const QString &folder, const QString &name) {
            return FileEntry::make(top + folder + u'/' + name, name);
        };

        ListedItems notes;
        const QStringList before =
            notedBefore ? QStringList{entry("c", "z"), entry("a", "x")} : QStringList();
        QList<FileIdentity> expected;
        for (const QString &listed : before) {
            notes.append(listed);
            expected.append(onDisk(listed));
        }
        notes.endOfList();
        // Folder a is put aside and another made in its place, with another x in it.
        QVERIFY(QDir(top).rename(QStringLiteral("a"), QStringLiteral("a-old")));
        QVERIFY(QDir(top).mkdir(QStringLiteral("a")) && make("a/x"));

        ListedItems dropped;
        // Also items of a folder that is not there, and a folder's items on other devices
        // (mount points).
        const QStringList after{entry("b", "y"),
                                entry("a", "x"),
                                entry("a-old", "x"),
                                entry("gone", "q"),
                                entry("b", "never made"),
                                FileEntry::make(QStringLiteral("/proc"), QStringLiteral("proc")),
                                FileEntry::make(QStringLiteral("/etc"), QStringLiteral("etc"))};
        dropped.appendAll(after);
        dropped.endOfList();
        notes.takeOver(dropped);
        for (const QString &listed : after)
            expected.append(onDisk(listed));

        const auto check = [&] {
            QCOMPARE(notes.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i)
                QVERIFY2(sameNote(notes.folderOf(i), expected.at(i)),
                         qPrintable(QString::number(i)));
        };
        check();
        QCOMPARE(dropped.size(), 0);

        // Notes taken after the merge share its folders.
        QVERIFY(make("b/w"));
        notes.append(entry("b", "w"));
        expected.append(onDisk(entry("b", "w")));
        check();

        // Sorted (here: reversed), then one entry taken out.
        std::vector<qsizetype> order(size_t(expected.size()));
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = qsizetype(order.size() - 1 - k);
        notes.reorder(order);
        std::reverse(expected.begin(), expected.end());
        check();
        notes.removeAt(1);
        expected.removeAt(1);
        check();
    }

    // An entry listed again has a note of its own: the folder its path leads to then; the note
    // of the earlier listing stays.
    void eachListingHasItsNote()
    {
        QTemporaryDir dir;
        const QString top = dir.path() + u'/';
        QVERIFY(QDir(top).mkdir(QStringLiteral("a")));
        const QString listed = FileEntry::make(top + "a/x", QStringLiteral("x"));

        ListedItems notes;
        notes.append(listed);
        notes.endOfList();
        const FileIdentity old = onDisk(listed);
        QVERIFY(sameNote(notes.folderOf(0), old));

        QVERIFY(QDir(top).rename(QStringLiteral("a"), QStringLiteral("a-old")));
        QVERIFY(QDir(top).mkdir(QStringLiteral("a")));
        notes.appendAll({listed});
        const FileIdentity now = onDisk(listed);
        QVERIFY(now != old && now != FileIdentity());
        QVERIFY(sameNote(notes.folderOf(0), old));
        QVERIFY(sameNote(notes.folderOf(1), now));

        QVERIFY(QDir(top).rmdir(QStringLiteral("a")));
        notes.append(listed);
        notes.endOfList();
        QVERIFY(sameNote(notes.folderOf(2), FileIdentity()));
    }

    // Where a folder's inode number changes once the kernel forgets the folder (FUSE), each
    // distinct noted folder is kept open until the notes are cleared; elsewhere none is. Notes that
    // join hand their kept folders over, the notes of each thread of a big drop too; nothing stays
    // open after clear() or the end.
    void keptFoldersAreClosed()
    {
        QTemporaryDir dir;
        const QString top = dir.path() + u'/';
        const QStringList many = folders(top, 300);
        QStringList drop;
        mixedEntries(dir.path(), 6000, drop); // folders a and b, in every thread's stretch
        if (QTest::currentTestFailed())
            return;
        const int before = openDescriptors();
        {
            ListedItems notes;
            for (const QString &entry : many)
                notes.append(entry);
            notes.endOfList();
            QCOMPARE(openDescriptors(), before); // a temporary folder's numbers stay
            notes.clear();

            RenameFaults::switches().inodesChange = true;
            notes.append(many.constFirst());
            notes.append(FileEntry::make(top + "a/f1", QStringLiteral("f1")));
            notes.endOfList();
            QCOMPARE(openDescriptors(), before + 2);
            ListedItems dropped;
            dropped.appendAll(drop);
            dropped.endOfList();
            notes.takeOver(dropped); // d0 and a kept already, b taken over
            QCOMPARE(openDescriptors(), before + 3);

            ListedItems none;
            none.takeOver(notes);
            QCOMPARE(openDescriptors(), before + 3);
            QVERIFY(sameNote(none.folderOf(none.size() - 1), onDisk(drop.constLast())));
            dropped.appendAll(drop);
            dropped.endOfList();
        }
        QCOMPARE(openDescriptors(), before);
    }

    // A drop from a stick may hold more folders than the usual soft limit of open files (1024):
    // while folders are kept, the soft limit is the hard one, and as many folders are kept as the
    // hard limit allows less the descriptors left to the rest of the program (at 1024, 256; a
    // folder beyond is noted all the same). The descriptors the program opens meanwhile keep the
    // numbers below FD_SETSIZE, and clear() sets the soft limit back. Each case runs in a child
    // process under the limits it sets.
    void keptFoldersFollowTheLimit_data()
    {
        QTest::addColumn<int>("soft");
        QTest::addColumn<int>("hard");
        QTest::addColumn<int>("kept");
        QTest::newRow("soft limit below the hard one") << 1024 << 4096 << 1100;
        QTest::newRow("soft limit at the hard one") << 1024 << 1024 << 256;
    }

    void keptFoldersFollowTheLimit()
    {
        QFETCH(int, soft);
        QFETCH(int, hard);
        QFETCH(int, kept);
        struct rlimit own {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
        if (own.rlim_max < rlim_t(hard))
            QSKIP("the hard limit of open files is lower than this case sets");
        QTemporaryDir dir;
        const QStringList many = folders(dir.path() + u'/', 1100);
        if (QTest::currentTestFailed())
            return;

        struct Seen {
            bool limitsSet = false;
            int kept = -1;
            quint64 softWhileKept = 0;
            bool lastNoted = false;
            int openedMeanwhile = -1; // the highest number of a few
            int keptAfterClear = -1;
            quint64 softAfterClear = 0;
        };
        int channel[2];
        QCOMPARE(::pipe(channel), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(30); // a hang ends the child with SIGALRM
            ::close(channel[0]);
            Seen seen;
            const struct rlimit limits {
                rlim_t(soft), rlim_t(hard)
            };
            seen.limitsSet = ::setrlimit(RLIMIT_NOFILE, &limits) == 0;
            RenameFaults::switches().inodesChange = true;
            const int before = openDescriptors();
            struct rlimit now {};
            {
                ListedItems notes;
                for (const QString &entry : many)
                    notes.append(entry);
                notes.endOfList();
                seen.kept = openDescriptors() - before;
                ::getrlimit(RLIMIT_NOFILE, &now);
                seen.softWhileKept = now.rlim_cur;
                seen.lastNoted =
                    sameNote(notes.folderOf(many.size() - 1), onDisk(many.constLast()));
                int opened[8];
                for (int &descriptor : opened) {
                    descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                    seen.openedMeanwhile = std::max(seen.openedMeanwhile, descriptor);
                }
                for (const int descriptor : opened)
                    ::close(descriptor);
                notes.clear();
                seen.keptAfterClear = openDescriptors() - before;
            }
            ::getrlimit(RLIMIT_NOFILE, &now);
            seen.softAfterClear = now.rlim_cur;
            const bool told = ::write(channel[1], &seen, sizeof seen) == sizeof seen;
            ::_exit(told ? 0 : 1);
        }
        ::close(channel[1]);
        Seen seen;
        const bool told = ::read(channel[0], &seen, sizeof seen) == sizeof seen;
        ::close(channel[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(told && WIFEXITED(status) && WEXITSTATUS(status) == 0);

        QVERIFY(seen.limitsSet);
        QCOMPARE(seen.kept, kept);
        QCOMPARE(seen.softWhileKept, quint64(hard));
        QVERIFY(seen.lastNoted);
        QVERIFY2(seen.openedMeanwhile >= 0 && seen.openedMeanwhile < FD_SETSIZE,
                 qPrintable(QString::number(seen.openedMeanwhile)));
        QCOMPARE(seen.keptAfterClear, 0);
        QCOMPARE(seen.softAfterClear, quint64(soft));
    }
};

QTEST_GUILESS_MAIN(ListedFilesTest)
#include "test_listedfiles.moc"
