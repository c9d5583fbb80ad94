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

qsizetype longest(const QStringList &lines)
{
    qsizetype most = 0;
    for (const QString &line : lines)
        most = std::max(most, TextOps::Len(line));
    return most;
}

} // namespace

// At a desktop font of 13 points and with names of wide letters, every row of both lists can be
// read whole, after a preview and after a rename run; the lists still report the column widths
// of seven points per character.
class RowsReadableTest : public QObject, private WindowTest::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;

private Q_SLOTS:
    void initTestCase()
    {
        QFont font = QApplication::font();
        font.setPointSize(13);
        QApplication::setFont(font);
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
        QTest::addColumn<QString>("prepend");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("reportStart");
        QTest::newRow("renamed with a wide prefix") << "WW"
                                                    << ""
                                                    << "--> renamed : '";
        // Every new name holds "/": each line gives the reason for the refusal.
        QTest::newRow("refused") << "W/"
                                 << ""
                                 << "--> A file name cannot hold \"/\" : '";
    }

    void previewAndRun()
    {
        QFETCH(QString, prepend);
        QFETCH(QString, find);
        QFETCH(QString, reportStart);
        const QString wide(36, QLatin1Char('W'));
        const QString longWide(90, QLatin1Char('W'));
        const QStringList names{"a.txt", wide + ".txt", longWide, "i" + wide};
        QVERIFY(UserDriver::drop(WindowTest::makeFiles(dir->path(), names)));
        QTRY_COMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
        // Only a name of more than 81 characters sets a width: 7 points for each of them.
        const QString dropWidth = QString::number(longWide.size() * 7);
        QCOMPARE(left->columnWidths(), dropWidth);
        QCOMPARE(right->columnWidths(), dropWidth);
        QCOMPARE(cutRows(left), QStringList());
        QCOMPARE(cutRows(right), QStringList());

        UserDriver::Rules rules;
        rules.prepend = prepend;
        rules.find = find;
        rules.regex = !find.isEmpty();
        UserDriver::setRules(rules);
        UserDriver::pressReturn(window->TFPrepend());
        QTRY_COMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
        QVERIFY(!theApp()->theFilesNew.contains(longWide));
        QCOMPARE(UserDriver::modelRows(right), theApp()->theFilesNew);
        QCOMPARE(right->columnWidths(), dropWidth); // a preview sets no width
        QCOMPARE(cutRows(left), QStringList());
        QCOMPARE(cutRows(right), QStringList());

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
        QCOMPARE(cutRows(left), QStringList());
        QCOMPARE(cutRows(right), QStringList());
    }
};

VNX_GUI_TEST_MAIN(RowsReadableTest)
#include "test_rows_readable.moc"
