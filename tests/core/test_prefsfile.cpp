#include "app/core/PrefsFile.h"
#include "app/core/TextOps.h"

#include <QRandomGenerator>
#include <QTest>

class PrefsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one line, no ending") << QByteArray("1") << QStringList{"1"};
        QTest::newRow("final ending starts no line") << QByteArray("1\n") << QStringList{"1"};
        QTest::newRow("empty lines kept") << QByteArray("\n\n") << QStringList{"", ""};
        QTest::newRow("CRLF") << QByteArray("1\r\n\r\n[v]\r\n2.7\r\n")
                              << QStringList{"1", "", "[v]", "2.7"};
        QTest::newRow("CR before the end of the data")
            << QByteArray("1\n2.7\r") << QStringList{"1", "2.7"};
        QTest::newRow("only one CR dropped")
            << QByteArray("a\r\r\nb\rc") << QStringList{"a\r", "b\rc"};
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9") << QStringList{"\u00e9t\u00e9"};
        QTest::newRow("NUL kept") << QByteArray("1\0x", 3)
                                  << QStringList{QString::fromUtf8("1\0x", 3)};
    }
    void splitLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        QCOMPARE(PrefsFile::splitLines(data), lines);
    }

    // Of a file longer than the bound, the line that the bound cuts is not read; a file of up to
    // ReadLimit bytes is read whole, with or without a final line ending.
    void readablePart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("readable");
        const qsizetype limit = PrefsFile::ReadLimit;
        const QByteArray full(limit - 1, 'x'); // one byte short of the bound
        // clang-format off
        QTest::newRow("short file")                 << QByteArray("1\n[v]\n2.7")      << QByteArray("1\n[v]\n2.7");
        QTest::newRow("at the bound, no ending")    << full + "y"                      << full + "y";
        QTest::newRow("line cut by the bound")      << "1\n" + full + "y"              << QByteArray("1\n");
        QTest::newRow("bound right after a LF")     << full + "\n2.7\n"                << full + "\n";
        QTest::newRow("bound between CR and LF")    << "1\n" + full.mid(2) + "\r\n2.7" << QByteArray("1\n");
        QTest::newRow("no line ending before it")   << full + "yz\n"                   << QByteArray();
        // clang-format on
    }
    void readablePart()
    {
        QFETCH(QByteArray, file);
        QTEST(PrefsFile::readablePart(file.left(PrefsFile::ReadLimit + 1)), "readable");
    }

    // What one program version saves, it reads back; another version clears the flag, and a
    // hand-edited flag other than 1 lasts one start.
    void savedFileAcrossVersions()
    {
        QCOMPARE(PrefsFile::parse(PrefsFile::format(1, "2.7"), "2.7"), 1);
        QCOMPARE(PrefsFile::parse(PrefsFile::format(1, "2.7"), "2.8"), 0);
        QCOMPARE(PrefsFile::parse(PrefsFile::format(0, "2.7"), "2.7"), 0);

        const QByteArray edited("2\n\n[output]\n\n[v]\n2.7\n\n");
        const qint64 first = PrefsFile::parse(edited, "2.7");
        QCOMPARE(first, 2);
        QCOMPARE(PrefsFile::format(first, "2.7"), QByteArray("2\n\n[output]\n\n[v]\n\n\n"));
        QCOMPARE(PrefsFile::parse(PrefsFile::format(first, "2.7"), "2.7"), 0);
    }

    void hugeNumbersSaturate()
    {
        QCOMPARE(PrefsFile::parse(QByteArray("99999999999999999999999"), "2.7"),
                 std::numeric_limits<qint64>::max());
        QCOMPARE(PrefsFile::parse(QByteArray("-1e400"), "2.7"), std::numeric_limits<qint64>::min());
        const QByteArray text = PrefsFile::format(std::numeric_limits<qint64>::min(), "2.7");
        QVERIFY(text.startsWith("-9223372036854775808\n"));
    }

    // Any bytes at all give a flag: the whole-number part of the first line, or 0 when the
    // version does not match. The file saved with that flag reads back as 1 only if it was 1.
    void garbageNeverBreaksTheReader()
    {
        QRandomGenerator random(20240501);
        for (int round = 0; round < 500; ++round) {
            QByteArray data(random.bounded(0, 300), Qt::Uninitialized);
            for (char &byte : data) {
                // Lean on the bytes the reader cares about.
                static const char special[] = {'\n', '\r', '[', ']', 'v', '-', '2', '.', '7', ' '};
                byte = random.bounded(3) == 0 ? special[random.bounded(int(sizeof special))]
                                              : char(random.bounded(256));
            }
            const qint64 flag = PrefsFile::parse(data, "2.7");
            const QString firstLine = PrefsFile::splitLines(data).value(0);
            QVERIFY2(flag == 0 || flag == TextOps::ToWhole(TextOps::Val(firstLine)),
                     data.toPercentEncoding().constData());
            QCOMPARE(PrefsFile::parse(PrefsFile::format(flag, "2.7"), "2.7"),
                     qint64(flag == 1 ? 1 : 0));
        }
    }
};

QTEST_GUILESS_MAIN(PrefsFileTest)
#include "test_prefsfile.moc"
