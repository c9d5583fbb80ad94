// Failures through the real window and the real rename run: files that change between the
// preview and the run, target names taken by symbolic links, and renames that the system refuses
// even to root. The run always ends normally, each report line says what happened, and no file
// is lost or overwritten.

#include "app/App.h"
#include "rename/FileEntry.h"
#include "support/FolderPicture.h"
#include "support/TestSupport.h"
#include "support/UserDriver.h"
#include "support/WindowTestHelpers.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>

#include <linux/fs.h>
#include <sys/ioctl.h>

using namespace FolderPicture;
using namespace UserDriver;

namespace {

// Sets or clears the immutable flag of a file or folder; "" on success, else the reason.
QString setImmutable(const QByteArray &path, bool on)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    int flags = 0;
    QString problem;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        problem = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            problem = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::close(fd);
    return problem;
}

} // namespace

class HostileFailuresTest : public QObject {
    Q_OBJECT

private:
    Window1 *window = nullptr;
    FileListBox *left = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    QByteArrayList lockedItems; // items whose flag cleanup() must clear

    QByteArray root() const { return QFile::encodeName(dir->path()); }
    QByteArray at(const QByteArray &relative) const { return root() + '/' + relative; }

    // Drops the items, prepends "x" to every name with Return in the field, then lets the
    // caller change the disk before Process is pressed.
    template <typename Change>
    void dropPreviewChangeAndProcess(const QByteArrayList &items, Change change)
    {
        QList<QUrl> urls;
        for (const QByteArray &item : items)
            urls.append(fileUrl(at(item)));
        drop(urls);
        window->TFPrepend()->setText(QStringLiteral("x"));
        pressReturn(window->TFPrepend());
        QCOMPARE(theApp()->theFiles.size(), items.size());
        change();
        window->Toolbar11()->tbProcess()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!theApp()->isProcessing, 30000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        window = theWindow1();
        window->show();
        left = window->FileList();
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        WindowTest::resetWindow(window);
    }

    void cleanup()
    {
        for (const QByteArray &path : std::as_const(lockedItems))
            setImmutable(path, false);
        lockedItems.clear();
        WindowTest::resetWindow(window);
    }

    // The item that bears the dropped name in the dropped item's folder is renamed, also when it
    // took the place of the dropped one (an editor's save writes a new file and renames it over
    // the old one); a link is renamed itself, its target stays where it is. A name that nothing
    // bears any more (a dangling link counts by its target) is not found, and nothing that took
    // the new name meanwhile is replaced.
    void changedBetweenPreviewAndRun_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("renamed");

        const QString renamed = QStringLiteral("--> renamed : 'a.txt' to 'xa.txt'");
        const QString notFound = QStringLiteral("--> Not found : 'a.txt'");
        const QString exists =
            QStringLiteral("--> A file with this name already exists : 'xa.txt'");
        QTest::newRow("deleted") << "deleted" << notFound << false;
        QTest::newRow("replaced by a folder") << "folder" << renamed << true;
        QTest::newRow("replaced by a link") << "link" << renamed << true;
        QTest::newRow("saved over by an editor") << "file" << renamed << true;
        QTest::newRow("replaced by a dangling link") << "dangling link" << notFound << false;
        QTest::newRow("target taken by a file") << "target file" << exists << false;
        QTest::newRow("target taken by a dangling link")
            << "target dangling link" << exists << false;
    }

    void changedBetweenPreviewAndRun()
    {
        QFETCH(QString, change);
        QFETCH(QString, line);
        QFETCH(bool, renamed);

        QVERIFY(::mkdir(at("elsewhere").constData(), 0755) == 0);
        QVERIFY(createFile(at("elsewhere/target.txt"), "the link's target"));
        QVERIFY(createFile(at("a.txt"), "contents of a.txt"));

        QMap<QByteArray, QByteArray> expected;
        dropPreviewChangeAndProcess({"a.txt"}, [&] {
            QCOMPARE(theApp()->theFilesNew, QStringList{QStringLiteral("xa.txt")});
            if (change != QLatin1String("target file") &&
                change != QLatin1String("target dangling link") && change != QLatin1String("file"))
                QVERIFY(::unlink(at("a.txt").constData()) == 0);
            if (change == QLatin1String("folder")) {
                QVERIFY(::mkdir(at("a.txt").constData(), 0755) == 0);
                QVERIFY(createFile(at("a.txt/inside.txt"), "inside the folder"));
            } else if (change == QLatin1String("link")) {
                QVERIFY(::symlink("elsewhere/target.txt", at("a.txt").constData()) == 0);
            } else if (change == QLatin1String("file")) {
                // A new file renamed over the old one: another inode, with the new contents.
                QVERIFY(createFile(at("a.txt.save"), "contents saved by the editor"));
                QVERIFY(::rename(at("a.txt.save").constData(), at("a.txt").constData()) == 0);
            } else if (change == QLatin1String("dangling link")) {
                QVERIFY(::symlink("gone.txt", at("a.txt").constData()) == 0);
            } else if (change == QLatin1String("target file")) {
                QVERIFY(createFile(at("xa.txt"), "someone else's xa.txt"));
            } else if (change == QLatin1String("target dangling link")) {
                QVERIFY(::symlink("nowhere.txt", at("xa.txt").constData()) == 0);
            }
            expected = picture(dir->path());
        });

        QCOMPARE(theApp()->theFileNames, QStringList{line});
        QCOMPARE(rows(left), QStringList{line});
        checkRunEnded(window, renamed ? 1 : 0);
        if (renamed)
            expected = moved(expected, "a.txt", "xa.txt");
        QCOMPARE(describe(picture(dir->path())), describe(expected));
    }

    // The run never reaches outside the dropped items: a folder of a dropped file that is
    // swapped for a link to another folder, or for another folder, leaves that folder's file of
    // the same name alone. A folder that was reached through a link when the file was dropped
    // keeps working.
    void folderOfDroppedFileSwapped_data()
    {
        QTest::addColumn<QString>("swap"); // what takes the folder's place: "link", "folder", ""
        QTest::addColumn<QString>("line");
        QTest::newRow("swapped for a link") << "link"
                                            << "--> Not found : 'b.txt'";
        QTest::newRow("swapped for another folder") << "folder"
                                                    << "--> Not found : 'b.txt'";
        QTest::newRow("dropped through a link") << ""
                                                << "--> renamed : 'b.txt' to 'xb.txt'";
    }

    void folderOfDroppedFileSwapped()
    {
        QFETCH(QString, swap);
        QFETCH(QString, line);
        const bool swapped = !swap.isEmpty();
        QVERIFY(::mkdir(at("work").constData(), 0755) == 0);
        QVERIFY(::mkdir(at("work/real").constData(), 0755) == 0);
        QVERIFY(::mkdir(at("outside").constData(), 0755) == 0);
        QVERIFY(createFile(at("work/real/b.txt"), "dropped b.txt"));
        QVERIFY(createFile(at("outside/b.txt"), "outside b.txt"));
        if (swapped)
            QVERIFY(::rename(at("work/real").constData(), at("work/sub").constData()) == 0);
        else
            QVERIFY(::symlink("real", at("work/sub").constData()) == 0);

        QMap<QByteArray, QByteArray> expected;
        dropPreviewChangeAndProcess({"work/sub/b.txt"}, [&] {
            if (swapped)
                QVERIFY(::rename(at("work/sub").constData(), at("work/old").constData()) == 0);
            if (swap == QLatin1String("link")) {
                QVERIFY(::symlink("../outside", at("work/sub").constData()) == 0);
            } else if (swap == QLatin1String("folder")) {
                QVERIFY(::mkdir(at("work/sub").constData(), 0755) == 0);
                QVERIFY(createFile(at("work/sub/b.txt"), "another folder's b.txt"));
            }
            expected = picture(dir->path());
        });

        QCOMPARE(theApp()->theFileNames, QStringList{line});
        checkRunEnded(window, swapped ? 0 : 1);
        if (!swapped)
            expected = moved(expected, "work/real/b.txt", "work/real/xb.txt");
        QCOMPARE(describe(picture(dir->path())), describe(expected));
    }

    // A dangling link that holds the new name from the start: the preview offers the name, the
    // run does not write through the link or replace it.
    void targetIsDanglingLinkFromTheStart()
    {
        QVERIFY(createFile(at("a.txt"), "contents of a.txt"));
        QVERIFY(createFile(at("b.txt"), "contents of b.txt"));
        QVERIFY(::symlink("missing.txt", at("xa.txt").constData()) == 0);
        const auto before = picture(dir->path());

        dropPreviewChangeAndProcess({"a.txt", "b.txt"}, [] {});

        const QStringList report{
            QStringLiteral("--> A file with this name already exists : 'xa.txt'"),
            QStringLiteral("--> renamed : 'b.txt' to 'xb.txt'"),
        };
        QCOMPARE(theApp()->theFileNames, report);
        checkRunEnded(window, 1);
        QCOMPARE(describe(picture(dir->path())), describe(moved(before, "b.txt", "xb.txt")));
        QVERIFY(!QFileInfo::exists(dir->filePath("missing.txt")));
    }

    // Refusals that root gets too: an immutable file, a file in an immutable folder, an
    // immutable folder that was dropped. The system's reason is on the report line, the item
    // stays, and the file in another folder is still renamed.
    void immutable_data()
    {
        QTest::addColumn<QByteArray>("item"); // the listed item, below "box"
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArray>("locked"); // what gets the immutable flag

        QTest::newRow("immutable file")
            << QByteArray("box/a.txt") << false << QByteArray("box/a.txt");
        QTest::newRow("immutable folder around")
            << QByteArray("box/a.txt") << false << QByteArray("box");
        QTest::newRow("immutable folder dropped")
            << QByteArray("box/photos") << true << QByteArray("box/photos");
    }

    void immutable()
    {
        QFETCH(QByteArray, item);
        QFETCH(bool, folder);
        QFETCH(QByteArray, locked);

        QVERIFY(::mkdir(at("box").constData(), 0755) == 0);
        QVERIFY(::mkdir(at("free").constData(), 0755) == 0);
        QVERIFY(createFile(at("free/b.txt"), "contents of b.txt"));
        if (folder) {
            QVERIFY(::mkdir(at(item).constData(), 0755) == 0);
            QVERIFY(createFile(at(item + "/inside.txt"), "inside"));
        } else {
            QVERIFY(createFile(at(item), "contents of " + item));
        }
        const QString problem = setImmutable(at(locked), true);
        if (!problem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no immutable flag here: ") + problem));
        lockedItems.append(at(locked));
        const auto before = picture(dir->path());

        dropPreviewChangeAndProcess({item, "free/b.txt"}, [] {});

        const QString name = QFile::decodeName(item.mid(item.lastIndexOf('/') + 1));
        QStringList report{QStringLiteral("--> Operation not permitted : '%1'").arg(name),
                           QStringLiteral("--> renamed : 'b.txt' to 'xb.txt'")};
        QCOMPARE(theApp()->theFileNames, report);
        QCOMPARE(rows(left), report);
        checkRunEnded(window, 1);
        QCOMPARE(describe(picture(dir->path())),
                 describe(moved(before, "free/b.txt", "free/xb.txt")));
    }
};

VNX_GUI_TEST_MAIN(HostileFailuresTest)
#include "test_hostile_failures.moc"
