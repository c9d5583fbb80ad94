// Long lists are looked up on several threads at once: the existence of each listed file ahead
// of the preview, and the identity notes of a big drop. Each answer must be the one a lookup of
// that file alone gives, in a list that mixes folders, links and files that are gone.

#include "rename/ExistenceAhead.h"
#include "rename/FileEntry.h"
#include "rename/ListedItems.h"
#include "rename/OpenFolder.h"
#include "rename/RenameStep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Entries for `count` files over two folders: every third file is never made, every seventh a
// link (to a file, or dangling), and a few entries address nothing that can be looked up.
void mixedEntries(const QString &top, int count, QStringList &entries)
{
    QDir(top).mkpath(QStringLiteral("a"));
    QDir(top).mkpath(QStringLiteral("b"));
    for (int i = 0; i < count; ++i) {
        const QString folder = top + (i % 2 ? QStringLiteral("/a/") : QStringLiteral("/b/"));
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

} // namespace

class ListedFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

    void recordAllNotesAsRecord_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("short list, one thread") << 40;
        QTest::newRow("long list, threads") << 6000;
    }

    void recordAllNotesAsRecord()
    {
        QFETCH(int, count);
        QTemporaryDir dir;
        QStringList entries;
        mixedEntries(dir.path(), count, entries);
        if (QTest::currentTestFailed())
            return;

        ListedItems one;
        for (const QString &entry : entries)
            one.record(entry);
        one.endOfList();
        ListedItems all;
        all.record(entries.first()); // an older note of the same entry is replaced
        all.recordAll(entries);
        all.endOfList();

        int found = 0;
        for (const QString &entry : entries) {
            const ListedItem *expected = one.find(entry);
            const ListedItem *noted = all.find(entry);
            QVERIFY(expected && noted);
            QCOMPARE(noted->found, expected->found);
            QVERIFY(noted->item == expected->item);
            QVERIFY(noted->folder == expected->folder);
            found += noted->found;
        }
        QVERIFY(found > 0 && found < entries.size());
        QVERIFY(!all.find(QStringLiteral("never listed")));
    }
};

QTEST_GUILESS_MAIN(ListedFilesTest)
#include "test_listedfiles.moc"
