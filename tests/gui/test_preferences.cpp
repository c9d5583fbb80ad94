#include "app/App.h"
#include "app/core/PrefsFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mount.h>
#include <unistd.h>

// Bytes of a literal, NULs included.
template <std::size_t N> static QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// Every test works in a configuration folder of its own.
class PreferencesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_mounted; // a file system that the test mounted, to unmount after it

    void useConfigFolder(const QString &folder)
    {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    QString prefsPath() const { return m_dir->filePath("vnx-prefs.ini"); }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }
    // Writes into the file until the file system has no room left, not even for one byte.
    static bool fillDisk(const QString &path)
    {
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        for (size_t size : {sizeof block, size_t(1)}) {
            while (::write(fd, block, size) > 0) {
            }
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        useConfigFolder(m_dir->path());
        theApp()->hasDonated = 0;
    }
    void cleanup()
    {
        if (!m_mounted.isEmpty())
            ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        m_mounted.clear();
        useConfigFolder(TestSupport::configFolder());
        m_dir.reset();
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("flag");
        QTest::newRow("saved with 1") << QByteArray("1\n\n[output]\n\n[v]\n2.7\n\n") << qint64(1);
        QTest::newRow("saved by 2.6") << QByteArray("1\n\n[output]\n\n[v]\n2.6\n\n") << qint64(0);
        QTest::newRow("saved with 0 by 2.7")
            << QByteArray("1\n\n[output]\n\n[v]\n\n\n") << qint64(0);
        QTest::newRow("version with a space")
            << QByteArray("1\n\n[output]\n\n[v]\n2.7 \n\n") << qint64(0);
        QTest::newRow("[--] header") << QByteArray("1\n[--]\n2.6\n") << qint64(0);
        QTest::newRow("[V] header") << QByteArray("1\n[V]\n2.6\n") << qint64(0);
        QTest::newRow("[--] header, same version") << QByteArray("1\n[--]\n2.7\n") << qint64(1);
        QTest::newRow("no header") << QByteArray("1\n2.6\n\n[output]\n2.6\n") << qint64(1);
        QTest::newRow("one line") << QByteArray("1") << qint64(1);
        QTest::newRow("empty file") << QByteArray() << qint64(0);
        QTest::newRow("[z] ends the version section")
            << QByteArray("1\n[v]\n[z]\n2.6\n") << qint64(1);
        QTest::newRow("other header keeps it") << QByteArray("1\n[v]\n[abc]\n2.6\n") << qint64(0);
        QTest::newRow("[v] at the very end") << QByteArray("1\n\n[output]\n\n[v]") << qint64(1);
        QTest::newRow("1.9") << QByteArray("1.9\n") << qint64(1);
        QTest::newRow("abc") << QByteArray("abc\n") << qint64(0);
        QTest::newRow("-1") << QByteArray("-1\n") << qint64(-1);
        QTest::newRow("huge") << QByteArray("123456789012345678901234567890\n")
                              << std::numeric_limits<qint64>::max();
        QTest::newRow("CRLF") << QByteArray("1\r\n\r\n[output]\r\n\r\n[v]\r\n2.7\r\n\r\n")
                              << qint64(1);
        QTest::newRow("CRLF, other version")
            << QByteArray("1\r\n\r\n[output]\r\n\r\n[v]\r\n2.6\r\n\r\n") << qint64(0);
        QTest::newRow("no final line ending")
            << QByteArray("1\n\n[output]\n\n[v]\n2.7") << qint64(1);
        QTest::newRow("binary") << bytes("\x00\xff\xfe\x80[v]\n\n\xc3(\n\x00\x00") << qint64(0);
        QTest::newRow("binary after the flag")
            << bytes("1\n\xff\xfe\x00\n[v]\n2.7\n\x80\x81") << qint64(1);
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, flag);
        write(prefsPath(), file);
        theApp()->hasDonated = 7;
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, flag);
        QCOMPARE(readAll(prefsPath()), file); // reading never changes the file
    }

    // The folder is made when missing, then the file with the defaults, which is read back.
    void missingFileIsCreated()
    {
        const QString folder = m_dir->filePath("new/config");
        useConfigFolder(folder);
        theApp()->hasDonated = 7;
        theApp()->Preferences("r");
        QCOMPARE(theApp()->hasDonated, 0);
        QCOMPARE(readAll(folder + "/vnx-prefs.ini"), QByteArray("0\n\n[output]\n\n[v]\n\n\n"));
    }

    void save_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("flag");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("1") << "S" << qint64(1) << QByteArray("1\n\n[output]\n\n[v]\n2.7\n\n");
        QTest::newRow("0") << "S" << qint64(0) << QByteArray("0\n\n[output]\n\n[v]\n\n\n");
        QTest::newRow("2, lower-case action")
            << "s" << qint64(2) << QByteArray("2\n\n[output]\n\n[v]\n\n\n");
    }
    void save()
    {
        QFETCH(QString, action);
        QFETCH(qint64, flag);
        QFETCH(QByteArray, file);
        write(prefsPath(), "old contents, longer than any saved file\r\n[v]\r\n2.7\r\n\r\n\r\n");
        theApp()->hasDonated = flag;
        theApp()->Preferences(action);
        QCOMPARE(readAll(prefsPath()), file);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"vnx-prefs.ini"}); // no temporary file left behind
        QCOMPARE(theApp()->hasDonated, flag);
    }

    // A save on a full disk fails as a whole: the file saved before stays as it was, and no
    // temporary file is left. A read that has to create the file leaves none either. The disk is
    // a small file system of its own, filled to the last byte (mounting it needs root).
    void fullDiskKeepsTheSavedFile()
    {
        if (::geteuid() != 0)
            QSKIP("The full-disk test mounts a small tmpfs, which needs root");
        const QString disk = m_dir->filePath("disk");
        QVERIFY(QDir().mkdir(disk));
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable("Cannot mount a tmpfs for the full-disk test: " +
                             QString::fromLocal8Bit(std::strerror(errno))));
        m_mounted = disk;
        useConfigFolder(disk);
        const QString path = disk + "/vnx-prefs.ini";
        const QByteArray saved("1\n\n[output]\n\n[v]\n2.7\n\n");
        write(path, saved);
        QVERIFY(fillDisk(disk + "/filler"));

        theApp()->hasDonated = 0;
        theApp()->Preferences("S");
        QCOMPARE(readAll(path), saved);
        QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"filler", "vnx-prefs.ini"}));
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, 1);

        QVERIFY(QFile::remove(path));
        QVERIFY(fillDisk(disk + "/filler"));
        theApp()->hasDonated = 7;
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, 7);
        QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
    }

    // However large the file, only its beginning is read, at once and in little memory: here
    // the saved lines followed by a terabyte of NUL bytes (a hole in a sparse file, which takes
    // no room on disk). Reading it all would ask for a terabyte.
    void hugeFileIsReadFromItsBeginning()
    {
        write(prefsPath(), "1\n\n[output]\n\n[v]\n2.7\n\n");
        {
            QFile file(prefsPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (!file.resize(qint64(1) << 40))
                QSKIP("This file system has no sparse files of a terabyte");
        }
        theApp()->hasDonated = 7;
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, 1);
    }

    // The bound of what is read cuts the version line "2.7" to "2.": that cut line is not read,
    // so it does not count as another version.
    void lineCutByTheBoundIsNotRead()
    {
        const QByteArray head("1\n\n[output]\n\n");
        const QByteArray tail("[v]\n2.7\n\n");
        const qsizetype padding = qsizetype(PrefsFile::ReadLimit) - head.size() - 6;
        QByteArray file = head + QByteArray(padding - 1, ' ') + '\n' + tail;
        QCOMPARE(file.indexOf("2.7"), PrefsFile::ReadLimit - 2);
        write(prefsPath(), file);
        theApp()->hasDonated = 7;
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, 1);
    }

    void otherActionsDoNothing()
    {
        theApp()->hasDonated = 1;
        for (const QString &action : {QString("X"), QString(), QString("RS"), QString(" R")})
            theApp()->Preferences(action);
        QVERIFY(!QFileInfo::exists(prefsPath()));

        write(prefsPath(), "0\n");
        theApp()->Preferences("SR");
        QCOMPARE(readAll(prefsPath()), QByteArray("0\n"));
        QCOMPARE(theApp()->hasDonated, 1);
    }

    // The folder cannot exist when a file stands in its path (root included): reading leaves
    // the flag alone, saving writes nothing, and both return.
    void folderCannotBeMade()
    {
        const QString blocker = m_dir->filePath("blocker");
        write(blocker, "a file, not a folder");
        useConfigFolder(blocker + "/config");
        theApp()->hasDonated = 7;
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, 7);
        theApp()->hasDonated = 1;
        theApp()->Preferences("S");
        QCOMPARE(theApp()->hasDonated, 1);
        QCOMPARE(readAll(blocker), QByteArray("a file, not a folder"));
    }

    // A folder of the file's name can be neither read nor replaced.
    void fileIsAFolder()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("vnx-prefs.ini"));
        theApp()->hasDonated = 7;
        theApp()->Preferences("R");
        QCOMPARE(theApp()->hasDonated, 7);
        theApp()->Preferences("S");
        QVERIFY(QFileInfo(prefsPath()).isDir());
    }
};

VNX_GUI_TEST_MAIN(PreferencesTest)
#include "test_preferences.moc"
