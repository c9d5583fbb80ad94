#include "rename/NativeText.h"

#include <QSet>
#include <QTest>
#include <QUrl>

namespace {

// The text that holds the byte b (0x80 to 0xFF) that is not valid UTF-8.
QString held(uchar b)
{
    return QString(QChar(char16_t(0xDC00 + b)));
}

} // namespace

// Names as bytes and as the text the lists hold: every name turns back into its exact bytes.
class NativeTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holdsBytes");

        QTest::newRow("ascii") << QByteArray("a b.txt") << QStringLiteral("a b.txt") << false;
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe6\x97\xa5.txt")
                               << QStringLiteral("café 日.txt") << false;
        QTest::newRow("beyond the BMP") << QByteArray("\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf")
                                        << QStringLiteral("\U0001F600\U0010FFFF") << false;
        QTest::newRow("replacement character itself")
            << QByteArray("\xef\xbf\xbd.txt") << QStringLiteral("\uFFFD.txt") << false;
        QTest::newRow("invalid bytes") << QByteArray("bad\xff\xfename.txt")
                                       << "bad" + held(0xFF) + held(0xFE) + "name.txt" << true;
        QTest::newRow("latin-1") << QByteArray("caf\xe9.txt") << "caf" + held(0xE9) + ".txt"
                                 << true;
        // "テスト" in Shift-JIS: the second bytes are ASCII letters, the first ones are held.
        QTest::newRow("shift-jis")
            << QByteArray("\x83\x65\x83\x58\x83\x67.txt")
            << held(0x83) + "e" + held(0x83) + "X" + held(0x83) + "g.txt" << true;
        QTest::newRow("overlong slash")
            << QByteArray("\xc0\xaf") << held(0xC0) + held(0xAF) << true;
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << held(0xED) + held(0xA0) + held(0x80) << true;
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << held(0xF4) + held(0x90) + held(0x80) + held(0x80)
            << true;
        QTest::newRow("cut short")
            << QByteArray("a\xe6\x97") << "a" + held(0xE6) + held(0x97) << true;
        // A held byte next to a valid sequence beyond the BMP stays a byte of its own.
        QTest::newRow("held byte after a pair")
            << QByteArray("\xf0\x90\x80\x80\x80") << QStringLiteral("\U00010000") + held(0x80)
            << true;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, holdsBytes);
        QCOMPARE(NativeText::decode(bytes), text);
        QByteArray back;
        QVERIFY(NativeText::encode(text, &back));
        QCOMPARE(back, bytes);
        QCOMPARE(NativeText::holdsBytes(text), holdsBytes);
    }

    // Names that differ only in their invalid bytes, or in an invalid byte against the
    // replacement character, are different texts.
    void namesStayApart()
    {
        const QList<QByteArray> names{"bad\xff\xfename.txt", "bad\xfe\xffname.txt",
                                      "bad\xef\xbf\xbd\xef\xbf\xbdname.txt", "bad\xe9name.txt",
                                      "bad\xc3\xa9name.txt"};
        QSet<QString> texts;
        for (const QByteArray &name : names)
            texts.insert(NativeText::decode(name));
        QCOMPARE(texts.size(), names.size());
    }

    void textsWithoutBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "x";
        QTest::newRow("lone low surrogate below the held bytes") << QString(QChar(0xDC41));
        QTest::newRow("lone low surrogate above the held bytes") << QString(QChar(0xDFFF));
    }

    void textsWithoutBytes()
    {
        QFETCH(QString, text);
        QByteArray bytes("unchanged");
        QVERIFY(!NativeText::encode(text, &bytes));
        QCOMPARE(bytes, QByteArray("unchanged"));
    }

    // Held bytes that come to stand side by side as a valid sequence read back as its character.
    void canonical()
    {
        QCOMPARE(NativeText::canonical(held(0xC3) + held(0xA9) + "x" + held(0xFF)),
                 "\u00E9x" + held(0xFF));
        const QString unchanged = QString(QChar(0xD800)) + "a" + held(0xFF); // no bytes
        QCOMPARE(NativeText::canonical(unchanged), unchanged);
    }

    void display()
    {
        const QString name = "bad" + held(0xFF) + held(0xFE) + QStringLiteral("\U0001F600.txt");
        QCOMPARE(NativeText::display(name), QStringLiteral("bad\uFFFD\uFFFD\U0001F600.txt"));
        QCOMPARE(NativeText::display(QStringLiteral("plain")), QStringLiteral("plain"));
    }

    // The path of a dropped URL keeps the percent-encoded bytes exactly.
    void localPath_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("path");

        QTest::newRow("invalid bytes") << QUrl::fromEncoded("file:///tmp/bad%FF%FEname.txt")
                                       << "/tmp/bad" + held(0xFF) + held(0xFE) + "name.txt";
        // A drag from another program arrives as the text of a URI list.
        QTest::newRow("invalid bytes, from a URI list")
            << QUrl(QStringLiteral("file:///tmp/bad%FF%FEname%20%C3%A9.txt"))
            << "/tmp/bad" + held(0xFF) + held(0xFE) + "name \u00E9.txt";
        QTest::newRow("utf-8, space and percent")
            << QUrl::fromLocalFile(QStringLiteral("/tmp/a b%41 é/日.txt"))
            << QStringLiteral("/tmp/a b%41 é/日.txt");
        QTest::newRow("encoded replacement character")
            << QUrl::fromEncoded("file:///tmp/%EF%BF%BD") << QStringLiteral("/tmp/\uFFFD");
        QTest::newRow("folder") << QUrl::fromEncoded("file:///tmp/x%E9/")
                                << "/tmp/x" + held(0xE9) + "/";
        QTest::newRow("host") << QUrl::fromEncoded("file://server/share/a%FF")
                              << "//server/share/a" + held(0xFF);
        QTest::newRow("plain ASCII") << QUrl::fromLocalFile(QStringLiteral("/tmp/a b [1]#?;.txt"))
                                     << QStringLiteral("/tmp/a b [1]#?;.txt");
        QTest::newRow("control character") << QUrl::fromLocalFile(QStringLiteral("/tmp/a\tb\x7F"))
                                           << QStringLiteral("/tmp/a\tb\x7F");
        QTest::newRow("encoded ASCII from a URI list")
            << QUrl(QStringLiteral("file:///tmp/%61%2F%25")) << QStringLiteral("/tmp/a/%");
        QTest::newRow("not a file") << QUrl("https://example.invalid/a") << QString();
    }

    void localPath()
    {
        QFETCH(QUrl, url);
        QTEST(NativeText::localPath(url), "path");
    }

    // The placeholders stand for the held bytes one to one and keep the text's length.
    void placeholders()
    {
        const QString name =
            "a" + held(0x80) + held(0xFF) + QStringLiteral("\U00010000") + held(0x80) + "z";
        QString mapped = name;
        QVERIFY(NativeText::toPlaceholders(&mapped));
        QCOMPARE(mapped, QStringLiteral("a\uF780\uF7FF\U00010000\uF780z"));
        QVERIFY(!NativeText::holdsBytes(mapped));
        QCOMPARE(NativeText::fromPlaceholders(mapped), name);

        QString taken = QStringLiteral("\uF780") + held(0x80);
        QVERIFY(!NativeText::toPlaceholders(&taken));
        QCOMPARE(taken, QStringLiteral("\uF780") + held(0x80));
    }
};

QTEST_GUILESS_MAIN(NativeTextTest)
#include "test_nativetext.moc"
