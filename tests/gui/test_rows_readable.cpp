#include "app/App.h"
#include "app/core/TextOps.h"
#include "rename/ListGuard.h"
#include "support/TestSupport.h"
#include "support/UserDriver.h"
#include "support/WindowTestHelpers.h"
#include "ui/main/FileListBox.h"
#include "ui/main/FileListDelegate.h"
#include "ui/main/Window1.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The rows of the list whose text, with the cell's margins, is wider than the column drawn; and
// a horizontal scroll bar that does not reach the column's end.
QStringList cutRows(const FileListBox *list)
{
    list->syncNow();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int column = list->header()->sectionSize(0);
    const QFontMetricsF metrics(list->font());
    QStringList cut;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString text = FileListDelegate::plainLine(list->cell(row));
        const qreal needed = metrics.horizontalAdvance(text) + 2 * margin;
        if (needed > column)
            cut.append(QStringLiteral("%1: needs %2, has %3").arg(text).arg(needed).arg(column));
    }
    const int scrollable = std::max(column - list->viewport()->width(), 0);
    if (list->horizontalScrollBar()->maximum() != scrollable)
        cut.append(QStringLiteral("scrolls %1 of %2")
                       .arg(list->horizontalScrollBar()->maximum())
                       .arg(scrollable));
    return cut;
}

// The rows drawn lower than a line of the list's font and the grid line under it, and the
// underscores that do not show above a row's grid line: each underscore is looked for where the
// list shows it, scrolled across to it where needed. `looked` counts the underscores looked at.
QStringList hiddenInk(FileListBox *list, int &looked)
{
    list->syncNow();
    const QFontMetricsF metrics(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int base = list->palette().color(QPalette::Base).lightness();
    QScrollBar *across = list->horizontalScrollBar();
    const int scrolled = across->value();
    QStringList hidden;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QString text = FileListDelegate::plainLine(list->cell(row));
        if (list->visualRect(index).height() < metrics.height() + 1)
            hidden.append(QStringLiteral("%1: a row of %2 px")
                              .arg(text)
                              .arg(list->visualRect(index).height()));
        for (qsizetype at = text.indexOf(u'_'); at >= 0; at = text.indexOf(u'_', at + 1)) {
            const qreal start = margin + metrics.horizontalAdvance(text.left(at));
            across->setValue(static_cast<int>(start) - list->viewport()->width() / 2);
            const QRect cell = list->visualRect(index);
            const QImage image = list->viewport()->grab().toImage();
            // The middle of the underscore, from the row's top down to its grid line.
            const int left = cell.left() + static_cast<int>(std::ceil(start)) + 1;
            const int right = left + static_cast<int>(metrics.horizontalAdvance(u'_')) - 3;
            bool ink = false;
            for (int y = cell.top(); y < cell.bottom() && !ink; ++y) {
                for (int x = left; x <= right && !ink; ++x)
                    ink = std::abs(image.pixelColor(x, y).lightness() - base) > 80;
            }
            ++looked;
            if (!ink)
                hidden.append(QStringLiteral("%1: the underscore at %2").arg(text).arg(at));
        }
    }
    across->setValue(scrolled);
    return hidden;
}

qsizetype longest(const QStringList &lines)
{
    qsizetype most = 0;
    for (const QString &line : lines)
        most = std::max(most, TextOps::Len(line));
    return most;
}

} // namespace

// At a desktop font of 12 or 13 points and with names of wide letters, every row of both lists
// can be read whole, after a preview and after a rename run: across, and from the top of the
// letters down to the underscores and the descenders, above each row's grid line. The lists
// still report the column widths of seven points per character.
class RowsReadableTest : public QObject, private WindowTest::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QFont defaultFont;

    // What the user cannot read of either list's rows.
    QStringList unreadable() const
    {
        QStringList problems;
        for (FileListBox *list : {left, right}) {
            int looked = 0;
            problems += cutRows(list);
            problems += hiddenInk(list, looked);
            // Rows of names all hold an underscore; the report's right list has empty rows.
            if (looked == 0 && !UserDriver::modelRows(list).join(QString()).isEmpty())
                problems.append(QStringLiteral("no underscore looked at"));
        }
        return problems;
    }

private Q_SLOTS:
    void initTestCase()
    {
        defaultFont = QApplication::font();
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        WindowTest::resetWindow(window);
    }

    void cleanup() { WindowTest::closeMessages(); }

    void previewAndRun_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("prepend");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replaceWith");
        QTest::addColumn<QString>("reportStart");
        for (const int points : {12, 13}) {
            QTest::addRow("%d pt, renamed with a wide prefix", points) << points << "WW"
                                                                       << ""
                                                                       << ""
                                                                       << "--> renamed : '";
            // "big party.png" previews as "Wbig_party.png".
            QTest::addRow("%d pt, spaces to underscores", points) << points << "W"
                                                                  << " "
                                                                  << "_"
                                                                  << "--> renamed : '";
            // Every new name holds "/": each line gives the reason for the refusal.
            QTest::addRow("%d pt, refused", points) << points << "W/"
                                                    << ""
                                                    << ""
                                                    << "--> A file name cannot hold \"/\" : '";
        }
    }

    void previewAndRun()
    {
        QFETCH(int, points);
        QFETCH(QString, prepend);
        QFETCH(QString, find);
        QFETCH(QString, replaceWith);
        QFETCH(QString, reportStart);
        QFont font = defaultFont;
        font.setPointSize(points);
        QApplication::setFont(font);
        const QString wide(36, QLatin1Char('W'));
        const QString longWide(90, QLatin1Char('W'));
        const QStringList names{"a_jpq.txt", wide + "_g.txt",    longWide,
                                "i_" + wide, "big party_gy.png", "quick_brown_fox.txt"};
        QVERIFY(UserDriver::drop(WindowTest::makeFiles(dir->path(), names)));
        QTRY_COMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
        // Only a name of more than 81 characters sets a width: 7 points for each of them.
        const QString dropWidth = QString::number(longWide.size() * 7);
        QCOMPARE(left->columnWidths(), dropWidth);
        QCOMPARE(right->columnWidths(), dropWidth);
        QCOMPARE(unreadable(), QStringList());

        UserDriver::Rules rules;
        rules.prepend = prepend;
        rules.find = find;
        rules.replaceWith = replaceWith;
        UserDriver::setRules(rules);
        UserDriver::pressReturn(window->TFPrepend());
        QTRY_COMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
        QVERIFY(!theApp()->theFilesNew.contains(longWide));
        QCOMPARE(theApp()->theFilesNew.contains(QStringLiteral("Wbig_party_gy.png")),
                 find == QLatin1String(" "));
        QCOMPARE(UserDriver::modelRows(right), theApp()->theFilesNew);
        QCOMPARE(right->columnWidths(), dropWidth); // a preview sets no width
        QCOMPARE(unreadable(), QStringList());

        theApp()->processBatch();
        const QStringList report = theApp()->theFileNames;
        QCOMPARE(report.size(), names.size());
        for (const QString &line : report)
            QVERIFY2(line.startsWith(reportStart), qPrintable(line));
        QCOMPARE(UserDriver::modelRows(left), report);
        // The report's rule: 7 points per character of its longest line; the right list's rows
        // are all empty and keep the width it had.
        QCOMPARE(left->columnWidths(), QString::number(longest(report) * 7));
        QCOMPARE(right->columnWidths(), dropWidth);
        QCOMPARE(unreadable(), QStringList());
    }
};

VNX_GUI_TEST_MAIN(RowsReadableTest)
#include "test_rows_readable.moc"
