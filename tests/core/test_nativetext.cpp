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

    // A dropped URI list gives the paths of its local files, byte-exact, in the list's order.
    void localPaths_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("paths");

        QTest::newRow("CRLF, as a file manager writes it")
            << QByteArray("file:///tmp/a.txt\r\nfile:///tmp/b%20c.txt\r\n")
            << QStringList{"/tmp/a.txt", "/tmp/b c.txt"};
        QTest::newRow("LF alone, no last line end, blank lines and spaces")
            << QByteArray("\n  file:///tmp/a \t\n\r\nfile:///tmp/b")
            << QStringList{"/tmp/a", "/tmp/b"};
        QTest::newRow("comments") << QByteArray("# file:///tmp/not\r\nfile:///tmp/a\r\n#\r\n")
                                  << QStringList{"/tmp/a"};
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("file:///tmp/bad%FF%feName%20%C3%A9.txt\r\n")
            << QStringList{"/tmp/bad" + held(0xFF) + held(0xFE) + "Name \u00E9.txt"};
        QTest::newRow("raw bytes that are not UTF-8")
            << QByteArray("file:///tmp/\xE9t\xC3\xA9\r\n")
            << QStringList{"/tmp/" + held(0xE9) + "t\u00E9"};
        QTest::newRow("encoded slash, percent and a lone percent")
            << QByteArray("file:///tmp/%61%2F%25%2%zz%\r\n") << QStringList{"/tmp/a/%%2%zz%"};
        QTest::newRow("folder and root") << QByteArray("file:///tmp/x%E9/\r\nfile:///\r\n")
                                         << QStringList{"/tmp/x" + held(0xE9) + "/", "/"};
        QTest::newRow("localhost, no host part, letter case of the scheme")
            << QByteArray("file://localhost/tmp/a\r\nfile://LocalHost/tmp/b\r\nfile:/tmp/"
                          "c\r\nFILE:///tmp/d\r\n")
            << QStringList{"/tmp/a", "/tmp/b", "/tmp/c", "/tmp/d"};
        QTest::newRow("query and fragment end the path")
            << QByteArray("file:///tmp/a?x=1\r\nfile:///tmp/b#top\r\nfile:///tmp/c%3F%23\r\n")
            << QStringList{"/tmp/a", "/tmp/b", "/tmp/c?#"};
        QTest::newRow("not local files")
            << QByteArray("https://example.org/a\r\nfile://server/share/a\r\nfile:tmp/a\r\n"
                          "file://\r\nfile:\r\nfiles:///tmp/a\r\nmailto:a@example.org\r\n"
                          "/tmp/a\r\nfile://localhost.example/a\r\n")
            << QStringList{};
        QTest::newRow("among others")
            << QByteArray("https://example.org/\r\nfile:///tmp/a\r\n") << QStringList{"/tmp/a"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }

    void localPaths()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, paths);
        QCOMPARE(NativeText::localPaths(list), paths);
        // The count looks at the same URIs, and stops where it is told.
        QCOMPARE(NativeText::countLocalFiles(list, 1000), paths.size());
        QCOMPARE(NativeText::countLocalFiles(list, 1), std::min<qsizetype>(paths.size(), 1));
    }

    // A drop brings the list that QUrl::toEncoded writes: the paths come back as they were.
    void localPathsOfEncodedUrls()
    {
        const QStringList paths = {
            QStringLiteral("/tmp/a b%41 é/日.txt"), QStringLiteral("/tmp/a b [1]#?;.txt"),
            QStringLiteral("/tmp/a\tb\x7F"), QStringLiteral("/tmp/~!$&'()*+,=@")};
        QByteArray list;
        for (const QString &path : paths)
            list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
        QCOMPARE(NativeText::localPaths(list), paths);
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
