#include "app/App.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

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
