/*
 * Checks the text functions of TextOps against data-driven tables, where each row names an input
 * and its expected result. The rows fix the rules callers depend on. Positions and lengths count
 * Unicode characters, not UTF-16 units. Mid and InStr count from 1 and clamp starts and counts
 * that fall outside the text. Searches and case-ignoring comparisons fold each character to one
 * other. Val reads the longest leading number, and Format fills a digit mask. Each _data slot
 * feeds the slot of the same name, which fetches its columns in the order they were added; the
 * only value shared between slots is the constant below.
 */
#include "app/core/TextOps.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace TextOps;

namespace {
// Used across the length, part, search and replace rows, so every position check has to cross a
// surrogate pair; counting units instead of characters would be off by one after the emoji.
const QString emoji = QStringLiteral("a😀b"); // three characters, four UTF-16 units
}

// QTEST_GUILESS_MAIN runs the private slots in declaration order, and a slot with a _data twin
// runs once per row of that table.
class TextOpsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void len_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("length");
        // clang-format off
        QTest::newRow("empty")          << QString()                   << qint64(0);
        QTest::newRow("ascii")          << QStringLiteral("photo.jpg") << qint64(9);
        QTest::newRow("accents")        << QStringLiteral("été")       << qint64(3);
        QTest::newRow("emoji")          << emoji                       << qint64(3);
        QTest::newRow("two emoji")      << QStringLiteral("😀😀")      << qint64(2);
        // A high surrogate with no partner still counts as one character rather than zero, so
        // broken text keeps a length.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D))      << qint64(1);
        // clang-format on
    }
    void len()
    {
        QFETCH(QString, text);
        QFETCH(qint64, length);
        QCOMPARE(Len(text), length);
    }

    void parts_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("start"); // unused by Left and Right
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        const QString abc = QStringLiteral("abcdef");
        // clang-format off
        QTest::newRow("Left 2")           << "Left"  << abc                     << qint64(0)                          << qint64(2)                          << "ab";
        QTest::newRow("Left beyond")      << "Left"  << abc                     << qint64(0)                          << qint64(99)                         << abc;
        QTest::newRow("Left 0")           << "Left"  << abc                     << qint64(0)                          << qint64(0)                          << "";
        QTest::newRow("Left -1")          << "Left"  << abc                     << qint64(0)                          << qint64(-1)                         << "";
        QTest::newRow("Right 2")          << "Right" << abc                     << qint64(0)                          << qint64(2)                          << "ef";
        QTest::newRow("Right beyond")     << "Right" << abc                     << qint64(0)                          << qint64(99)                         << abc;
        QTest::newRow("Right -1")         << "Right" << abc                     << qint64(0)                          << qint64(-1)                         << "";
        // Mid counts from 1: start 2 with count 3 takes characters 2 to 4 of abcdef, giving bcd.
        QTest::newRow("Mid 2,3")          << "Mid"   << abc                     << qint64(2)                          << qint64(3)                          << "bcd";
        // Only characters 5 and 6 lie in the window 5 to 13, so the count is cut at the end rather
        // than refused.
        QTest::newRow("Mid fewer at end") << "Mid"   << abc                     << qint64(5)                          << qint64(9)                          << "ef";
        // Start 0 with count 3 covers positions 0 to 2; position 0 holds nothing, leaving ab.
        // Start -1 covers -1 to 1, leaving a. Start -5 covers -5 to -3, leaving nothing.
        QTest::newRow("Mid start 0")      << "Mid"   << abc                     << qint64(0)                          << qint64(3)                          << "ab";
        QTest::newRow("Mid start -1")     << "Mid"   << abc                     << qint64(-1)                         << qint64(3)                          << "a";
        QTest::newRow("Mid start -5")     << "Mid"   << abc                     << qint64(-5)                         << qint64(3)                          << "";
        QTest::newRow("Mid past end")     << "Mid"   << abc                     << qint64(7)                          << qint64(1)                          << "";
        QTest::newRow("Mid count -1")     << "Mid"   << abc                     << qint64(2)                          << qint64(-1)                         << "";
        // Extreme starts must not overflow when the window's end is worked out. Start at the
        // qint64 maximum gives empty text. The minimum start with the maximum count ends at min +
        // max - 1 = -2, still before the text.
        QTest::newRow("Mid huge start")   << "Mid"   << abc                     << std::numeric_limits<qint64>::max() << qint64(1)                          << "";
        QTest::newRow("Mid min start")    << "Mid"   << abc                     << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max() << "";
        // Counts here are characters: Left 2 of a😀b keeps the whole emoji, never half of its pair.
        QTest::newRow("Left emoji")       << "Left"  << emoji                   << qint64(0)                          << qint64(2)                          << "a😀";
        QTest::newRow("Left emoji 1")     << "Left"  << emoji                   << qint64(0)                          << qint64(1)                          << "a";
        QTest::newRow("Right emoji")      << "Right" << emoji                   << qint64(0)                          << qint64(2)                          << "😀b";
        QTest::newRow("Right emoji 1")    << "Right" << emoji                   << qint64(0)                          << qint64(1)                          << "b";
        // Position 2 is the emoji and position 3 is b, because the emoji's second unit takes no
        // position of its own.
        QTest::newRow("Mid emoji")        << "Mid"   << emoji                   << qint64(2)                          << qint64(1)                          << "😀";
        QTest::newRow("Mid after emoji")  << "Mid"   << emoji                   << qint64(3)                          << qint64(5)                          << "b";
        // Each accented Greek letter is one character, so start 3 with count 2 takes the third and
        // fourth letters.
        QTest::newRow("Mid accents")      << "Mid"   << QStringLiteral("Ωμέγα") << qint64(3)                          << qint64(2)                          << QStringLiteral("έγ");
        // clang-format on
    }
    void parts()
    {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(qint64, start);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        // Rows name the function in op; any other name, here only Mid, falls through to the last
        // branch.
        if (op == QLatin1String("Left"))
            QCOMPARE(Left(text, count), expected);
        else if (op == QLatin1String("Right"))
            QCOMPARE(Right(text, count), expected);
        else
            QCOMPARE(Mid(text, start, count), expected);
    }

    // The remove rule cuts a text into Left(from - 1), Mid(from, n) and the rest; whatever the
    // start and count, the pieces must fit together without losing or doubling a character.
    void partsFitTogether()
    {
        // The empty text and the mix of emoji with an accented letter ensure that counts past both
        // ends and surrogate pairs are all crossed.
        for (const QString &t : {QStringLiteral("abcde"), QStringLiteral("😀é😀x😀"), QString()}) {
            const qint64 length = Len(t);
            // k runs two past each end, so Left and Right both meet negative counts and counts
            // beyond the length; with abcde and k = -2, Left gives empty text and Right(t, 7)
            // gives all of it.
            for (qint64 k = -2; k <= length + 2; ++k)
                QCOMPARE(Left(t, k) + Right(t, length - k), t);
            for (qint64 start = -3; start <= length + 2; ++start) {
                for (qint64 n = -1; n <= length + 3; ++n) {
                    // The prefix before start plus the window must equal one Left ending where the
                    // window ends, or where the prefix ends when n is 0 or negative: abcde, start
                    // 2, n 3 gives a + bcd = Left(t, 4).
                    QCOMPARE(Left(t, start - 1) + Mid(t, start, n),
                             Left(t, std::max(start + n - 1, start - 1)));
                }
                // Mid without a count takes everything from start on, so together with the prefix
                // it rebuilds the text for any start.
                QCOMPARE(Left(t, start - 1) + Mid(t, start), t);
            }
        }
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("inStr");   // 1-based, from start
        QTest::addColumn<qint64>("indexOf"); // 0-based, from the beginning
        // clang-format off
        QTest::newRow("capital B in abc")  << "abc"                    << "B"                    << qint64(1)  << qint64(2)  << qint64(1);
        QTest::newRow("empty text")        << ""                       << "a"                    << qint64(1)  << qint64(0)  << qint64(-1);
        // An empty find never matches: InStr gives 0 and IndexOf gives -1, not the start position.
        QTest::newRow("empty find")        << "abc"                    << ""                     << qint64(1)  << qint64(0)  << qint64(-1);
        QTest::newRow("absent")            << "abc"                    << "d"                    << qint64(1)  << qint64(0)  << qint64(-1);
        // InStr begins looking at start but reports positions from the text's beginning; IndexOf
        // always searches from the beginning, so it reports the first bc at 1.
        QTest::newRow("from start")        << "abcabc"                 << "BC"                   << qint64(3)  << qint64(5)  << qint64(1);
        // A start below 1 is read as 1, while a start past the end finds nothing.
        QTest::newRow("start below 1")     << "abc"                    << "c"                    << qint64(-4) << qint64(3)  << qint64(2);
        QTest::newRow("start past end")    << "abc"                    << "c"                    << qint64(4)  << qint64(0)  << qint64(2);
        QTest::newRow("reply marker")      << "document.write('v2.8')" << "ITE('V"               << qint64(1)  << qint64(12) << qint64(11);
        QTest::newRow("accent case")       << "caféÉ"                  << "éé"                   << qint64(1)  << qint64(4)  << qint64(3);
        // Capital sharp s folds to ß, but ß does not expand to SS: each character folds to one
        // character, so Straße holds no match for SS.
        QTest::newRow("sharp s capital")   << "Straẞe"                 << "ß"                    << qint64(1)  << qint64(5)  << qint64(4);
        QTest::newRow("sharp s is not ss") << "Straße"                 << "SS"                   << qint64(1)  << qint64(0)  << qint64(-1);
        // The capital Σ matches the final form ς, so the whole word matches at position 1.
        QTest::newRow("final sigma")       << "ΟΔΟΣ"                   << "οδος"                 << qint64(1)  << qint64(1)  << qint64(0);
        // The dotted capital İ is not matched by plain i, so is is not found.
        QTest::newRow("Turkish dotted I")  << "İstanbul"               << "is"                   << qint64(1)  << qint64(0)  << qint64(-1);
        // Positions count characters: two emoji before x put it at position 3 and index 2, not at
        // the unit offsets 5 and 4.
        QTest::newRow("after emoji")       << QStringLiteral("😀😀x")  << "X"                    << qint64(1)  << qint64(3)  << qint64(2);
        QTest::newRow("start after emoji") << QStringLiteral("😀x😀x") << "x"                    << qint64(3)  << qint64(4)  << qint64(1);
        QTest::newRow("emoji")             << emoji                    << QStringLiteral("😀B")  << qint64(1)  << qint64(2)  << qint64(1);
        // Deseret letters lie outside the BMP, yet the capital in the text is matched by its small
        // form, so case folding works on whole code points.
        QTest::newRow("Deseret letters")   << QStringLiteral("x𐐀")     << QStringLiteral("𐐨")    << qint64(1)  << qint64(2)  << qint64(1);
        // A lone low surrogate is never found as the second half of an emoji's pair.
        QTest::newRow("half an emoji")     << emoji                    << QString(QChar(0xDE00)) << qint64(1)  << qint64(0)  << qint64(-1);
        // clang-format on
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(qint64, start);
        QFETCH(qint64, inStr);
        QFETCH(qint64, indexOf);
        QCOMPARE(InStr(start, text, find), inStr);
        QCOMPARE(IndexOf(text, find), indexOf);
    }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");       // "=", case ignored
        QTest::addColumn<int>("exact");        // Compare, case-sensitive
        QTest::addColumn<int>("ignoringCase"); // Compare, case ignored
        // clang-format off
        QTest::newRow("same")              << "photo"              << "photo"                  << true  << 0  << 0;
        // Exact Compare orders by character code, P before p, giving -1; ignoring case, the two
        // are equal.
        QTest::newRow("case")              << "Photo"              << "photo"                  << true  << -1 << 0;
        QTest::newRow("different")         << "abc"                << "abd"                    << false << -1 << -1;
        QTest::newRow("prefix")            << "abc"                << "ab"                     << false << 1  << 1;
        QTest::newRow("empty")             << ""                   << ""                       << true  << 0  << 0;
        QTest::newRow("accents")           << "ÉTÉ"                << "été"                    << true  << -1 << 0;
        QTest::newRow("Greek sigma")       << "ΣΟΦΟΣ"              << "σοφος"                  << true  << -1 << 0;
        // ß is neither equal to ss nor folded to it; it sorts after s, so the result is 1 with or
        // without case.
        QTest::newRow("sharp s")           << "ß"                  << "ss"                     << false << 1  << 1;
        // The dotless ı is not taken as a case form of I, so it still sorts after it.
        QTest::newRow("Turkish dotless i") << "ı"                  << "I"                      << false << 1  << 1;
        // Ordering is by code point: U+1F600 sorts after U+FFFD, even though its first UTF-16
        // unit, 0xD83D, is smaller.
        QTest::newRow("emoji after BMP")   << QStringLiteral("😀") << QStringLiteral("\uFFFD") << false << 1  << 1;
        // clang-format on
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QFETCH(int, exact);
        QFETCH(int, ignoringCase);
        // Each row is checked both ways round: Equals must be symmetric, and exact Compare must
        // change sign when the operands swap.
        QCOMPARE(Equals(a, b), equal);
        QCOMPARE(Equals(b, a), equal);
        QCOMPARE(Compare(a, b, true), exact);
        QCOMPARE(Compare(b, a, true), -exact);
        QCOMPARE(Compare(a, b, false), ignoringCase);
    }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QStringList>("pieces");
        // clang-format off
        QTest::newRow("points")         << "a.b.c"                  << "."                  << QStringList{"a", "b", "c"};
        QTest::newRow("absent")         << "abc"                    << "."                  << QStringList{"abc"};
        // An empty separator never splits: the text comes back as the single piece.
        QTest::newRow("empty sep")      << "a.b"                    << ""                   << QStringList{"a.b"};
        // Empty text yields one empty piece, not an empty list, so Join gives the empty text back.
        QTest::newRow("empty text")     << ""                       << "."                  << QStringList{""};
        QTest::newRow("leading point")  << ".profile"               << "."                  << QStringList{"", "profile"};
        QTest::newRow("trailing point") << "notes."                 << "."                  << QStringList{"notes", ""};
        // Matches are taken left to right without overlap: after b, the first three of four tildes
        // match, leaving ~c.
        QTest::newRow("long sep")       << "a~~~b~~~~c"             << "~~~"                << QStringList{"a", "b", "~c"};
        // Split matches case exactly, unlike InStr, so X does not act as a separator for x.
        QTest::newRow("case counts")    << "aXbxc"                  << "x"                  << QStringList{"aXb", "c"};
        QTest::newRow("emoji")          << QStringLiteral("a😀b😀") << QStringLiteral("😀") << QStringList{"a", "b", ""};
        // clang-format on
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, sep);
        QFETCH(QStringList, pieces);
        QCOMPARE(Split(text, sep), pieces);
        // Join must undo Split; rows with an empty separator are left out of that check.
        if (!sep.isEmpty())
            QCOMPARE(Join(pieces, sep), text);
    }

    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("first");      // Replace
        QTest::addColumn<QString>("all");        // ReplaceAll
        QTest::addColumn<QString>("firstExact"); // ReplaceB
        QTest::addColumn<QString>("allExact");   // ReplaceAllB
        // clang-format off
        QTest::newRow("photo")              << "Photo photo"            << "photo"                << "x"   << "x photo"                << "x x"                    << "Photo x"                << "Photo x";
        QTest::newRow("jpg")                << "a.jpg.JPG"              << "jpg"                  << "png" << "a.png.JPG"              << "a.png.png"              << "a.png.JPG"              << "a.png.JPG";
        QTest::newRow("absent")             << "abc"                    << "x"                    << "y"   << "abc"                    << "abc"                    << "abc"                    << "abc";
        QTest::newRow("empty find")         << "abc"                    << ""                     << "y"   << "abc"                    << "abc"                    << "abc"                    << "abc";
        QTest::newRow("delete")             << "a_b_c"                  << "_"                    << ""    << "ab_c"                   << "abc"                    << "ab_c"                   << "abc";
        // After a match the search resumes past it, so aaaa holds two non-overlapping aa and
        // becomes bb.
        QTest::newRow("no overlap")         << "aaaa"                   << "aa"                   << "b"   << "baa"                    << "bb"                     << "baa"                    << "bb";
        // Inserted text is not searched again: replacing a with aa in ab stops at aab.
        QTest::newRow("not searched again") << "ab"                     << "a"                    << "aa"  << "aab"                    << "aab"                    << "aab"                    << "aab";
        QTest::newRow("accents")            << "Été été"                << "ÉTÉ"                  << "x"   << "x été"                  << "x x"                    << "Été été"                << "Été été";
        // Ignoring case, the first ß match is the capital ẞ in STRAẞE; the exact forms skip it and
        // change only the small ß in straße.
        QTest::newRow("sharp s")            << "STRAẞE straße"          << "ß"                    << "ss"  << "STRAssE straße"         << "STRAssE strasse"        << "STRAẞE strasse"         << "STRAẞE strasse";
        QTest::newRow("around emoji")       << QStringLiteral("😀A😀a") << "a"                    << "-"   << QStringLiteral("😀-😀a") << QStringLiteral("😀-😀-") << QStringLiteral("😀A😀-") << QStringLiteral("😀A😀-");
        // A lone high surrogate never matches half of the emoji's pair, so all four functions
        // return the text unchanged.
        QTest::newRow("half an emoji")      << emoji                    << QString(QChar(0xD83D)) << "x"   << emoji                    << emoji                    << emoji                    << emoji;
        // clang-format on
    }
    void replace()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, first);
        QFETCH(QString, all);
        QFETCH(QString, firstExact);
        QFETCH(QString, allExact);
        QCOMPARE(Replace(text, find, replacement), first);
        QCOMPARE(ReplaceAll(text, find, replacement), all);
        QCOMPARE(ReplaceB(text, find, replacement), firstExact);
        QCOMPARE(ReplaceAllB(text, find, replacement), allExact);
    }

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double max = std::numeric_limits<double>::max();
        // clang-format off
        QTest::newRow("12abc")                 << "12abc"                          << 12.0;
        QTest::newRow("empty")                 << ""                               << 0.0;
        QTest::newRow("letters")               << "abc"                            << 0.0;
        // Spaces and tabs may come before the number, but the sign must touch the digits, so - 3
        // and --3 both give 0.
        QTest::newRow("leading spaces")        << "  \t42"                         << 42.0;
        QTest::newRow("plus")                  << "+7"                             << 7.0;
        QTest::newRow("minus")                 << "-7.25"                          << -7.25;
        QTest::newRow("sign then space")       << "- 3"                            << 0.0;
        QTest::newRow("two signs")             << "--3"                            << 0.0;
        QTest::newRow("fraction")              << "1.5"                            << 1.5;
        QTest::newRow("point at end")          << "1."                             << 1.0;
        QTest::newRow("point first")           << ".5"                             << 0.5;
        // A leading point is accepted even after a sign, so -.5x reads as -0.5 and stops at x.
        QTest::newRow("minus point first")     << "-.5x"                           << -0.5;
        QTest::newRow("point alone")           << "."                              << 0.0;
        // Only the point is a decimal mark; a comma ends the number, so 1,5 reads as 1.
        QTest::newRow("comma")                 << "1,5"                            << 1.0;
        QTest::newRow("exponent")              << "1e3"                            << 1000.0;
        QTest::newRow("negative exponent")     << "25E-1"                          << 2.5;
        // An e with no digits after it, even with a sign, is not part of the number, and the
        // digits before it stand: 2.
        QTest::newRow("e without digits")      << "2e"                             << 2.0;
        QTest::newRow("e sign without digits") << "2e+x"                           << 2.0;
        // The words inf and nan are not read as numbers.
        QTest::newRow("inf")                   << "inf"                            << 0.0;
        QTest::newRow("nan")                   << "nan"                            << 0.0;
        QTest::newRow("leading zeros")         << "007"                            << 7.0;
        QTest::newRow("second point ends")     << "1.2.3"                          << 1.2;
        QTest::newRow("large")                 << "123456789012345678901234567890" << 1.2345678901234568e29;
        // Values too large for a double are held at the largest finite value with their sign, and
        // a value too small becomes 0, so no row yields infinity.
        QTest::newRow("overflow")              << "1e400"                          << max;
        QTest::newRow("negative overflow")     << "-99e999999999999999999"         << -max;
        QTest::newRow("underflow")             << "0.0001e-400"                    << 0.0;
        // -0 comes back as plain 0, which val() below checks with signbit.
        QTest::newRow("minus zero")            << "-0"                             << 0.0;
        // Only ASCII digits count, so full-width digits give 0.
        QTest::newRow("full-width digits")     << "１２"                           << 0.0;
        // Reading stops at the quote, keeping 2.8.
        QTest::newRow("version")               << "2.8')"                          << 2.8;
        // clang-format on
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double v = Val(text);
        QCOMPARE(v, value);
        // Every row must give a finite value and never a negative zero, whatever the text.
        QVERIFY(std::isfinite(v));
        QVERIFY(!std::signbit(v) || v != 0.0);
    }

    void format_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("three places")            << 7.0                 << "000"      << "007";
        // A backslash makes the next mask character literal: the escaped 0 and # print as they
        // are, leaving one digit place for 7.
        QTest::newRow("literal")                 << 7.0                 << "\\0\\#0"  << "0#7";
        QTest::newRow("default mask")            << 12.0                << "\\_000"   << "_012";
        // A number wider than its places is not cut; the extra digits go before the first place,
        // so 12345 gives _12345.
        QTest::newRow("wider than mask")         << 12345.0             << "\\_000"   << "_12345";
        // Digits fill the places from the right across literals: 1234 puts 34 in the last two
        // places and 12 in the first, around the dash.
        QTest::newRow("literals between")        << 1234.0              << "0\\-00"   << "12-34";
        QTest::newRow("wider with literals")     << 12345.0             << "0\\-00"   << "123-45";
        QTest::newRow("zero")                    << 0.0                 << "000"      << "000";
        // The minus sign goes right before the digits, after any leading literals: _-007.
        QTest::newRow("negative")                << -7.0                << "\\_000"   << "_-007";
        // Rounding comes before the sign is chosen, so -0.4 rounds to 0 and prints with no minus.
        QTest::newRow("negative rounds to zero") << -0.4                << "00"       << "00";
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        QTest::newRow("half up")                 << 2.5                 << "0"        << "3";
        QTest::newRow("half away from zero")     << -2.5                << "0"        << "-3";
        QTest::newRow("below half")              << 1.49                << "00"       << "01";
        // 0.1 + 0.2 is a little above 0.3, and it rounds to 0.
        QTest::newRow("running 0.1 steps")       << 0.1 + 0.2           << "0"        << "0";
        // A mask with no digit places prints only its literals; the number does not appear.
        QTest::newRow("no digit place")          << 7.0                 << "\\a\\b"   << "ab";
        // Characters other than 0 and backslash are copied as they are, so # is not a digit place.
        QTest::newRow("other characters")        << 7.0                 << "x0#"      << "x7#";
        // A backslash with nothing after it is dropped.
        QTest::newRow("backslash at end")        << 7.0                 << "0\\"      << "7";
        QTest::newRow("escaped backslash")       << 7.0                 << "\\\\0"    << "\\7";
        QTest::newRow("non-ASCII literal")       << 3.0                 << "\\é0\\😀" << QStringLiteral("é3😀");
        // Whole numbers past the 64-bit range are written out in full: 1e20 gives 1 followed by
        // twenty zeros.
        QTest::newRow("beyond 64 bits")          << 1e20                << "0"        << "100000000000000000000";
        // NaN formats as zero.
        QTest::newRow("NaN")                     << std::nan("")        << "00"       << "00";
        // 2^70 is an exact double and appears with all 22 of its digits.
        QTest::newRow("2^70")                    << std::ldexp(1.0, 70) << "\\_000"   << "_1180591620717411303424";
        // clang-format on
    }
    void format()
    {
        QFETCH(double, x);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(Format(x, mask), expected);
    }

    void toWhole_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("whole");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // clang-format off
        QTest::newRow("cut")                << 2.9                                      << qint64(2);
        QTest::newRow("cut toward zero")    << -2.9                                     << qint64(-2);
        QTest::newRow("NaN")                << std::nan("")                             << qint64(0);
        // Values past the qint64 range are held at its limits instead of overflowing.
        QTest::newRow("huge")               << 1e300                                    << max;
        // 2^63 is one past qint64's largest value, so it is held at the maximum, while -2^63
        // equals the minimum exactly.
        QTest::newRow("2^63")               << 9223372036854775808.0                    << max;
        QTest::newRow("tiny")               << -1e300                                   << min;
        QTest::newRow("-2^63")              << -9223372036854775808.0                   << min;
        QTest::newRow("infinity")           << std::numeric_limits<double>::infinity()  << max;
        QTest::newRow("-infinity")          << -std::numeric_limits<double>::infinity() << min;
        // The largest double below 2^63 is 2^63 - 1024, which fits in qint64, so it converts
        // unchanged.
        QTest::newRow("largest below 2^63") << 9223372036854774784.0                    << qint64(9223372036854774784LL);
        // clang-format on
    }
    void toWhole()
    {
        QFETCH(double, x);
        QFETCH(qint64, whole);
        QCOMPARE(ToWhole(x), whole);
    }

    void smallOperations()
    {
        QCOMPARE(Str(0), QStringLiteral("0"));
        QCOMPARE(Str(-12), QStringLiteral("-12"));
        // The most negative qint64 has no positive partner, yet Str still prints all its digits.
        QCOMPARE(Str(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
        QCOMPARE(Trim(QStringLiteral(" \t a b \n")), QStringLiteral("a b"));
        // Trim removes Unicode spaces too, here the no-break space and the em space, not only
        // ASCII ones.
        QCOMPARE(Trim(QStringLiteral("\u00A0x\u2003")), QStringLiteral("x"));
        QCOMPARE(Lowercase(QStringLiteral("ÉTÉ ΩΜΈΓΑ ABC")), QStringLiteral("été ωμέγα abc"));
        // Asc gives the code point of the first character: 0 for empty text, and the whole code
        // point for an emoji rather than its first unit.
        QCOMPARE(Asc(QString()), 0u);
        QCOMPARE(Asc(QStringLiteral("\r")), 13u);
        QCOMPARE(Asc(QStringLiteral("é")), 0xE9u);
        QCOMPARE(Asc(QStringLiteral("😀x")), 0x1F600u);
        QCOMPARE(Chr(13), QStringLiteral("\r"));
        QCOMPARE(Chr(0x1F600), QStringLiteral("😀"));
        // Chr(0) is a one-character string, not an empty one.
        QCOMPARE(Len(Chr(0)), qint64(1));
        // Codes past U+10FFFF are not characters, so Chr gives empty text.
        QCOMPARE(Chr(0x110000), QString());

        // The largest double in a single digit place gives 309 digits; infinity formats as that
        // same number, and minus infinity adds a sign in front.
        const QString largest = Format(std::numeric_limits<double>::max(), QStringLiteral("0"));
        QCOMPARE(Len(largest), qint64(309));
        QVERIFY(largest.startsWith(QLatin1String("17976931348623157")));
        QCOMPARE(Format(std::numeric_limits<double>::infinity(), QStringLiteral("0")), largest);
        QCOMPARE(Format(-std::numeric_limits<double>::infinity(), QStringLiteral("0")),
                 QLatin1Char('-') + largest);
    }

    // A byte of a file name that is not valid UTF-8 is held as a lone surrogate (U+DC80 to
    // U+DCFF): it is one character, and no operation changes or splits it.
    void heldBytesAreCharacters()
    {
        const QString ff(QChar(0xDCFF));
        const QString fe(QChar(0xDCFE));
        const QString name = "BAD" + ff + fe + "Name.txt";
        // Three letters, two held bytes and the eight characters of Name.txt make 13 characters.
        QCOMPARE(Len(name), qint64(13));
        QCOMPARE(Left(name, 4), "BAD" + ff);
        // Position 5 is the second held byte, so Mid(5, 2) takes it and N.
        QCOMPARE(Mid(name, 5, 2), fe + "N");
        QCOMPARE(Right(name, 9), fe + "Name.txt");
        // Lowercase changes the letters and leaves the held bytes as they are.
        QCOMPARE(Lowercase(name), "bad" + ff + fe + "name.txt");
        QCOMPARE(InStr(1, name, fe), qint64(5));
        QCOMPARE(ReplaceAll(name, "bad" + ff, QStringLiteral("x")), "x" + fe + "Name.txt");
        // Ignoring case, the names still match, but only when the held bytes are in the same
        // order.
        QVERIFY(Equals(name, "bad" + ff + fe + "NAME.TXT"));
        QVERIFY(!Equals(name, "BAD" + fe + ff + "Name.txt"));
        QVERIFY(Compare(name, "BAD" + fe + ff + "Name.txt", false) != 0);
        // Exact Compare orders held bytes by their code, so U+DCFF comes after U+DCFE.
        QVERIFY(Compare(ff, fe, true) > 0);
    }
};

// Runs every private slot of TextOpsTest without a GUI; the moc include supplies the Q_OBJECT code
// for this class.
QTEST_GUILESS_MAIN(TextOpsTest)
#include "test_textops.moc"
