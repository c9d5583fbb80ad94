/*
 * Tests the picture getters backed by PictureSet. Files are read from a folder when a picture is
 * first asked for. A set with nothing readable is tried again on the next call, and a loaded set
 * is kept and never read again. PictureSet::fileReads counts the reads. cleanup sets the folder
 * back to QString() after every test. missingFilesAreTriedAgain relies on icon23_64 not having
 * been loaded yet, so it must run first.
 */
#include "app/App.h"
#include "app/PictureSet.h"
#include "app/Pictures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

namespace {
using Getter = QIcon (*)();

// One row per set: the set's file name, its getter, and its size in points at scale 1.
struct Set {
    const char *name;
    Getter getter;
    QSize points;
};

const Set sets[] = {
    {"build1", &build1, {32, 32}},           {"reload", &reload, {32, 32}},
    {"Plimbo", &Plimbo, {259, 64}},          {"buymesomething", &buymesomething, {259, 64}},
    {"icon23_128", &icon23_128, {128, 128}}, {"icon23_64", &icon23_64, {64, 64}},
};

// The folder of pictures shipped next to the test executable; the tests copy files from here.
QString shippedFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
}

QStringList fileNames(const QString &name)
{
    return {name + ".png", name + "@2x.png", name + "@3x.png"};
}

// Stops at the first copy that fails, and QFile::copy fails when the target already exists.
bool copySet(const QString &name, const QString &to)
{
    for (const QString &file : fileNames(name)) {
        if (!QFile::copy(shippedFolder() + '/' + file, to + '/' + file))
            return false;
    }
    return true;
}
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { PictureSet::setFolder(QString()); }

    // Runs first, before any other test has loaded icon23_64.
    void missingFilesAreTriedAgain()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        PictureSet::setFolder(empty.path());
        // Two calls on an empty folder both give a null icon and count no reads, so files that are
        // absent are not counted.
        QVERIFY(icon23_64().isNull());
        QVERIFY(icon23_64().isNull());
        QCOMPARE(PictureSet::fileReads("icon23_64"), 0);

        QVERIFY(copySet("icon23_64", empty.path()));
        const QIcon icon = icon23_64();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes().size(), 3);
        // One read for each of the three files.
        QCOMPARE(PictureSet::fileReads("icon23_64"), 3);

        // Once loaded, the set is kept even when its files go away.
        for (const QString &file : fileNames("icon23_64"))
            QVERIFY(QFile::remove(empty.path() + '/' + file));
        // The files are gone, yet the icon is still there and the count stays at 3, so the loaded
        // set was kept.
        QVERIFY(!icon23_64().isNull());
        QCOMPARE(PictureSet::fileReads("icon23_64"), 3);
    }

    void everySetHasThreeScales_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(sets)); ++i)
            QTest::newRow(sets[i].name) << i;
    }

    void everySetHasThreeScales()
    {
        QFETCH(int, index);
        const Set &set = sets[index];
        const QIcon icon = set.getter();
        QVERIFY(!icon.isNull());
        const QList<QSize> available = icon.availableSizes();
        QCOMPARE(available.size(), 3);
        for (int scale = 1; scale <= 3; ++scale) {
            // For example, Plimbo at scale 2 must offer 518x128.
            QVERIFY2(available.contains(set.points * scale), qPrintable(QString::number(scale)));
            const QPixmap pixmap = icon.pixmap(set.points, scale);
            QCOMPARE(pixmap.size(), set.points * scale);
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), set.points);
            // Our own artwork has transparent corners everywhere but on the badge's shadow.
            QVERIFY(pixmap.hasAlphaChannel());
        }
    }

    void filesAreReadOncePerRun()
    {
        // Ensures every set is loaded; the count is 3 whether it was loaded here or by an earlier
        // test.
        for (const Set &set : sets)
            set.getter();
        QHash<QString, int> before;
        for (const Set &set : sets) {
            before[set.name] = PictureSet::fileReads(set.name);
            QCOMPARE(before[set.name], 3);
        }
        // Twenty more rounds of calls must add no reads.
        for (int round = 0; round < 20; ++round) {
            for (const Set &set : sets)
                QVERIFY(!set.getter().isNull());
        }
        for (const Set &set : sets)
            QCOMPARE(PictureSet::fileReads(set.name), before[set.name]);
    }

    // A set whose files are partly damaged keeps what could be read; a set with nothing
    // readable gives no picture and is tried again on the next call.
    void damagedFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PictureSet::setFolder(folder.path());
        const QString name = QStringLiteral("damaged");
        for (const QString &file : fileNames(name)) {
            QFile out(folder.path() + '/' + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("not a picture");
        }
        PictureSet set(name);
        // Three unreadable files give a null picture; the next call reads all three again, raising
        // the count from 3 to 6.
        QVERIFY(set.picture().isNull());
        QCOMPARE(PictureSet::fileReads(name), 3);
        QVERIFY(set.picture().isNull());
        QCOMPARE(PictureSet::fileReads(name), 6);

        QVERIFY(QFile::remove(folder.path() + "/damaged@2x.png"));
        // Replaces only the @2x file with reload's 64x64 picture, which makes up the whole icon.
        QVERIFY(QFile::copy(shippedFolder() + "/reload@2x.png", folder.path() + "/damaged@2x.png"));
        const QIcon icon = set.picture();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
        // The next call reads all three files again (9). Once something could be read, the set is
        // kept and the last call adds no reads.
        QCOMPARE(PictureSet::fileReads(name), 9);
        set.picture();
        QCOMPARE(PictureSet::fileReads(name), 9);
    }
};

VNX_GUI_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
