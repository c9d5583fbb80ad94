// The report's width rule worked out block by block, with only the changed blocks worked out
// again, must give what one pass over every row gives.

#include "ui/main/ReportWidths.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

// The rule in one pass over every row.
ReportWidths::Widths onePass(const std::vector<qint64> &left, const std::vector<qint64> &right)
{
    ReportWidths::Widths widths;
    qint64 w = 0;
    for (size_t row = 0; row < left.size(); ++row) {
        if (left[row] * 7 > w) {
            w = left[row] * 7;
            widths.left = w;
        }
        const qint64 r = row < right.size() ? right[row] * 7 : 0;
        if (r > w) {
            w = r;
            widths.right = w;
        }
    }
    return widths;
}

} // namespace

class ReportWidthsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithOnePass_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rightRows");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one block") << 700 << 700;
        QTest::newRow("blocks, fewer rows on the right") << 5000 << 3100;
        QTest::newRow("blocks") << 10240 << 10240;
    }

    // A run: rows change a stretch at a time, in order, from names to longer report lines, and
    // the rule is resolved after each stretch; in between, a stretch somewhere else changes
    // back and forth.
    void agreesWithOnePass()
    {
        QFETCH(int, rows);
        QFETCH(int, rightRows);
        QRandomGenerator random(rows);
        std::vector<qint64> left(static_cast<size_t>(rows));
        std::vector<qint64> right(static_cast<size_t>(rightRows));
        for (qint64 &length : left)
            length = random.bounded(5, 40);
        for (qint64 &length : right)
            length = random.bounded(5, 45);
        ReportWidths widths;
        widths.setRows(rows, rightRows);
        const auto leftLength = [&left](qsizetype row) { return left[size_t(row)]; };
        const auto rightLength = [&right](qsizetype row) { return right[size_t(row)]; };

        ReportWidths::Widths expected = onePass(left, right);
        ReportWidths::Widths got = widths.resolve(leftLength, rightLength);
        QCOMPARE(got.left, expected.left);
        QCOMPARE(got.right, expected.right);

        for (int from = 0; from < rows;) {
            const int to = std::min(rows, from + int(random.bounded(1, 900)));
            for (int row = from; row < to; ++row) {
                left[size_t(row)] = random.bounded(0, 120); // a report line, or nothing
                if (row < rightRows)
                    right[size_t(row)] = random.bounded(2) ? 0 : random.bounded(0, 130);
            }
            widths.changed(from, to);
            if (random.bounded(4) == 0 && rows > 0) {
                const int row = int(random.bounded(rows));
                left[size_t(row)] = random.bounded(0, 200);
                widths.changed(row, row + 1);
            }
            expected = onePass(left, right);
            got = widths.resolve(leftLength, rightLength);
            QCOMPARE(got.left, expected.left);
            QCOMPARE(got.right, expected.right);
            from = to;
        }
    }

    // A row only as long as the longest before it raises nothing, also in a later block.
    void tieWithAnEarlierBlock()
    {
        std::vector<qint64> left(2000, 1);
        std::vector<qint64> right(2000, 1);
        left[0] = 10;
        right[1500] = 10;
        left[1600] = 10;
        ReportWidths widths;
        widths.setRows(2000, 2000);
        const ReportWidths::Widths got =
            widths.resolve([&left](qsizetype row) { return left[size_t(row)]; },
                           [&right](qsizetype row) { return right[size_t(row)]; });
        QCOMPARE(got.left, 70);
        QCOMPARE(got.right, -1);
    }

    // Other row counts make every block new.
    void newRowCounts()
    {
        ReportWidths widths;
        std::vector<qint64> left{3, 9, 4};
        std::vector<qint64> right{10, 2, 20};
        const auto leftLength = [&left](qsizetype row) { return left[size_t(row)]; };
        const auto rightLength = [&right](qsizetype row) { return right[size_t(row)]; };
        widths.setRows(3, 3);
        QCOMPARE(widths.resolve(leftLength, rightLength).right, 140);
        left = {50};
        right = {};
        widths.setRows(1, 0);
        const ReportWidths::Widths got = widths.resolve(leftLength, rightLength);
        QCOMPARE(got.left, 350);
        QCOMPARE(got.right, -1);
    }
};

QTEST_MAIN(ReportWidthsTest)
#include "test_reportwidths.moc"
