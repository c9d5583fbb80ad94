/*
 * Checks NaturalOrder::compare and NaturalOrder::sortEntries through Qt Test slots, each data slot
 * feeding rows by column name to the same-named test through QFETCH. The compare cases show digit
 * runs weighed by value at any length, letters compared without case, and exact text breaking the
 * ties that remain. A brute-force pass over every pair and triple of a mixed list checks that this
 * is one consistent order. The sortEntries cases show a stable sort that moves a parallel list
 * through the same permutation, agrees with std::stable_sort over compare, and leaves a parallel
 * list of another length untouched.
 */
#include "rename/NaturalOrder.h"

#include <QTest>

#include <algorithm>

class NaturalOrderTest : public QObject {
    Q_OBJECT

private:
    // Reduces any magnitude compare returns to -1, 0 or 1, so the table can hold plain signs and
    // compare(b, a) can be checked as the exact negation.
    static int sign(int x) { return (x > 0) - (x < 0); }

private Q_SLOTS:
    // Entries written as "path~~~name" compare folder first: "/b/x.txt~~~x.txt" sorts after
    // "/a/y.txt~~~y.txt" although x comes before y. Where runs and folded letters tie, exact text
    // decides: "a" follows "A" since 0x61 > 0x41, and "a01" precedes "a1" since '0' < '1'.
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");

        // clang-format off
        QTest::newRow("numbers by value")                   << "photo2.jpg"                      << "photo10.jpg"                    << -1;
        QTest::newRow("numbers by value, reversed")         << "photo10.jpg"                     << "photo2.jpg"                     << 1;
        QTest::newRow("letter case ignored")                << "Photo2.jpg"                      << "photo10.jpg"                    << -1;
        QTest::newRow("letters ignoring case")              << "a.txt"                           << "B.txt"                          << -1;
        QTest::newRow("letters ignoring case, reversed")    << "b.txt"                           << "A.txt"                          << 1;
        QTest::newRow("equal")                              << "a.txt"                           << "a.txt"                          << 0;
        QTest::newRow("case only: exact order decides")     << "a.txt"                           << "A.txt"                          << 1;
        QTest::newRow("leading zeros: exact order decides") << "a01"                             << "a1"                             << -1;
        QTest::newRow("leading zeros do not weigh")         << "a002"                            << "a10"                            << -1;
        QTest::newRow("prefix first")                       << "file"                            << "file1"                          << -1;
        QTest::newRow("digits before letters")              << "a1"                              << "ab"                             << -1;
        QTest::newRow("more than 20 digits")                << "a123456789012345678901234567890" << "a99"                            << 1;
        QTest::newRow("long runs, same length")             << "x98765432109876543210987654321"  << "x98765432109876543210987654322" << -1;
        QTest::newRow("long zero-padded run")               << "a00000000000000000000000000001"  << "a2"                             << -1;
        QTest::newRow("several runs")                       << "v1.10.2"                         << "v1.9.12"                        << 1;
        QTest::newRow("folder before name")                 << "/b/x.txt~~~x.txt"                << "/a/y.txt~~~y.txt"               << 1;
        QTest::newRow("folders by number")                  << "/p/2/a~~~a"                      << "/p/10/a~~~a"                    << -1;
        QTest::newRow("non-ASCII case folded")              << "\u00c9t\u00e9"                   << "\u00e9t\u00e9"                  << -1;
        QTest::newRow("emoji after letters")                << "\U0001F600"                      << "z"                              << 1;
        // clang-format on
    }

    // Each row is also checked swapped, so one row proves both signs.
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(sign(NaturalOrder::compare(a, b)), expected);
        QCOMPARE(sign(NaturalOrder::compare(b, a)), -expected);
    }

    // The order must be one consistent order, or sorting goes wrong: antisymmetric and
    // transitive over texts that mix digits, letters, case and leading zeros.
    void isOneConsistentOrder()
    {
        // Thirty texts give 900 ordered pairs and 27,000 triples, mixing case, leading zeros, the
        // empty text, a character beyond U+FFFF and the "~~~" separator.
        const QStringList texts{
            "a",   "A",   "a0",     "a00", "a1",   "a01",   "A1",    "a1b",   "a10",        "a9",
            "ab",  "a b", "a.1",    "a-1", "1",    "01",    "10",    "9z",    "",           "z",
            "Z10", "z2",  "\u00e9", "e",   "x1y2", "x01y1", "x1y10", "x10y1", "\U0001F600", "~~~"};
        for (const QString &a : texts) {
            for (const QString &b : texts) {
                const int ab = sign(NaturalOrder::compare(a, b));
                QCOMPARE(ab, -sign(NaturalOrder::compare(b, a)));
                // A zero result must mean identical texts, so "a01" and "a1" or "a" and "A" may
                // never tie, or their order in a sort would depend on their input order.
                QCOMPARE(ab == 0, a == b);
                for (const QString &c : texts) {
                    // Only chains where a < b and b < c are tested; the QVERIFY2 message names the
                    // three texts that break transitivity.
                    if (ab < 0 && NaturalOrder::compare(b, c) < 0)
                        QVERIFY2(NaturalOrder::compare(a, c) < 0,
                                 qPrintable(a + " < " + b + " < " + c));
                }
            }
        }
    }

    // The parallel list starts as "new10", "new1", "new2" and must follow its entries to "new1",
    // "new2", "new10", with "Photo1" first despite its capital.
    void sortsWithParallel()
    {
        QStringList entries{"/p/photo10.jpg~~~photo10.jpg", "/p/Photo1.jpg~~~Photo1.jpg",
                            "/p/photo2.jpg~~~photo2.jpg"};
        QStringList parallel{"new10", "new1", "new2"};
        NaturalOrder::sortEntries(entries, parallel);
        QCOMPARE(entries, QStringList({"/p/Photo1.jpg~~~Photo1.jpg", "/p/photo2.jpg~~~photo2.jpg",
                                       "/p/photo10.jpg~~~photo10.jpg"}));
        QCOMPARE(parallel, QStringList({"new1", "new2", "new10"}));
    }

    // Files of one folder share the beginning of their entries; where it ends inside a number or
    // a character beyond U+FFFF, the rest alone would sort differently.
    void sortsEntriesThatShareTheirBeginning_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("shared beginning ends in a number")
            << QStringList{"/d/x12", "/d/x1a", "/d/x1", "/d/x10", "/d/x1.b", "/d/x19"};
        QTest::newRow("shared beginning ends in a digit of a folder")
            << QStringList{"/p/2/a~~~a", "/p/20/a~~~a", "/p/2b/a~~~a", "/p/2/b~~~b"};
        QTest::newRow("shared high surrogate of letters that differ in case")
            << QStringList{"/e/\U00010400b", "/e/\U00010428a", "/e/\U00010400"};
        QTest::newRow("case differs after the shared beginning")
            << QStringList{"/c/B", "/c/a", "/c/A", "/c/b"};
        QTest::newRow("one entry is the shared beginning")
            << QStringList{"/s/a1", "/s/a", "/s/a10"};
    }

    // The reference order is a plain std::stable_sort over compare on whole entries. In the first
    // row, "/d/x1a" must come before "/d/x12" because the runs 1 and 12 are weighed whole,
    // although the rests after the shared "/d/x1", "a" and "2", would put the digit first.
    void sortsEntriesThatShareTheirBeginning()
    {
        QFETCH(QStringList, entries);
        QStringList expected = entries;
        std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return NaturalOrder::compare(a, b) < 0;
        });
        // The parallel list is a copy of the entries, so it must end equal to the expected order
        // too.
        QStringList parallel = entries;
        NaturalOrder::sortEntries(entries, parallel);
        QCOMPARE(entries, expected);
        QCOMPARE(parallel, expected);
    }

    // A file dropped twice: equal entries keep their order, and so do their new names.
    void equalEntriesKeepTheirOrder()
    {
        QStringList entries{"b", "a", "b", "a", "b"};
        QStringList parallel{"1", "2", "3", "4", "5"};
        NaturalOrder::sortEntries(entries, parallel);
        QCOMPARE(entries, QStringList({"a", "a", "b", "b", "b"}));
        // The two "a" entries carry "2" and "4" in their input order, and the three "b" entries
        // carry "1", "3", "5", which shows the sort is stable.
        QCOMPARE(parallel, QStringList({"2", "4", "1", "3", "5"}));
    }

    // Sizes 2 and 1 differ: the entries are still sorted, and the parallel list keeps its single
    // item.
    void parallelOfOtherLengthIsLeftAlone()
    {
        QStringList entries{"b", "a"};
        QStringList parallel{"x"};
        NaturalOrder::sortEntries(entries, parallel);
        QCOMPARE(entries, QStringList({"a", "b"}));
        QCOMPARE(parallel, QStringList{"x"});
    }

    void emptyList()
    {
        QStringList entries;
        QStringList parallel;
        NaturalOrder::sortEntries(entries, parallel);
        QVERIFY(entries.isEmpty());
        QVERIFY(parallel.isEmpty());
    }

    void manyEntries()
    {
        QStringList entries;
        QStringList parallel;
        // Entries are built in descending order, from IMG_100000 down to IMG_1, so the sort must
        // reverse the whole list.
        for (int i = 100000; i > 0; --i) {
            const QString name = QStringLiteral("IMG_%1.jpg").arg(i);
            entries << QStringLiteral("/photos/") + name + QStringLiteral("~~~") + name;
            parallel << QString::number(i);
        }
        NaturalOrder::sortEntries(entries, parallel);
        QCOMPARE(parallel.first(), QStringLiteral("1"));
        QCOMPARE(parallel.last(), QStringLiteral("100000"));
        // Spot checks at every 9973rd index from 0 to 99730: after sorting, position i must hold i
        // + 1, as numeric order of IMG_n gives n = i + 1.
        for (int i = 0; i < 100000; i += 9973)
            QCOMPARE(parallel.at(i), QString::number(i + 1));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(NaturalOrderTest)
#include "test_naturalorder.moc"
