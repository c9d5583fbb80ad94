/*
 * Exercises FileListBox, a one-column list whose getters answer at once while its model and view
 * catch up only at a sync: syncNow, a timer, or a refresh. Each test writes through the list's own
 * setters, syncs, and then compares the model, its signals, the header's section size, the scroll
 * bars or the painted pixels with what the getters reported. Helpers build an offscreen window
 * holding one list under a QAbstractItemModelTester, make numbered rows, and count whole rows from
 * the viewport height. Two small classes stand in for a window that takes dropped files and for a
 * filter that swallows keys. The long-list tests replay the preview and rename patterns at 100000
 * rows, with events processed between steps.
 */
#include "app/App.h"
#include "support/TestSupport.h"
#include "ui/main/FileListBox.h"
#include "ui/main/FileListDelegate.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWindow>

#include <memory>

namespace {

// Checks every signal of the list's model as it comes: begin and end of row changes that do
// not match, or rows announced that the model does not have, fail the test.
void watchModel(FileListBox *list)
{
    // The tester is parented to the list, so it is deleted with the list and watches the model for
    // the list's whole life; QtTest mode turns each inconsistency into a test failure rather than
    // a warning.
    new QAbstractItemModelTester(list->model(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, list);
}

// A plain window with one list in it, shown offscreen.
struct Shown {
    // Held by value, so a Shown on the stack deletes the window, and the list as its child, when
    // the test returns.
    QWidget window;
    FileListBox *list;

    Shown() : list(new FileListBox(&window))
    {
        watchModel(list);
        window.resize(350, 370);
        // The list is 1 px in from the left and right and 2 px from the top and bottom; the resize
        // loop in columnWidths keeps the same 1 px on each side with width + 2.
        list->setGeometry(1, 2, 348, 366);
        window.show();
    }
    // Gives false if the window is not exposed within QTest's default wait; callers wrap it in
    // QVERIFY so no geometry is read from an unshown list.
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

// numbered("row ", 3) gives "row 0", "row 1" and "row 2"; a count of zero gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(prefix + QString::number(i));
    return rows;
}

// The rows that the list shows whole, from the height of its viewport.
int wholeRowsShown(const FileListBox *list)
{
    // Integer division drops a partly shown row: a 362 px viewport with rows 20 px high gives 18.
    return list->viewport()->height() / FileListBox::RowHeight;
}

// A window that takes drops of files, as the main window does.
class DropWindow : public QWidget {
public:
    // The window accepts drops while the list does not, so drag events over the list are delivered
    // here.
    DropWindow() { setAcceptDrops(true); }
    QList<QUrl> dropped;

protected:
    // Every proposed action is taken whatever the data carries, so the enter event reads as
    // accepted and the later drop lands here.
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        // Only the URLs are kept; other formats in the mime data are ignored.
        dropped = event->mimeData()->urls();
        event->acceptProposedAction();
    }
};

// Swallows the key presses that it sees.
class KeyEater : public QObject {
public:
    QList<int> keys;

protected:
    // Returning true stops a press before the list sees it, so the list's selection does not move;
    // releases and every other event go on through the base class.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            keys.append(static_cast<QKeyEvent *>(event)->key());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class FileListBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list is never shown, so this checks only getters, model rows and syncs, not drawing.
    void rowsAndCells()
    {
        FileListBox list;
        watchModel(&list);
        QCOMPARE(list.rowCount(), 0);
        // An empty list reads "" for a row it does not have rather than failing.
        QCOMPARE(list.cell(0), QString());
        list.addRow(QStringLiteral("a.txt"));
        list.addRow(QStringLiteral("b.txt"));
        // An empty text still makes a row: three rows, the third "".
        list.addRow(QString());
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(list.cell(1), QStringLiteral("b.txt"));
        list.syncNow(); // the getters answer without it; the model follows at the sync
        QCOMPARE(list.model()->rowCount(), 3);
        QCOMPARE(list.model()->index(0, 0).data().toString(), QStringLiteral("a.txt"));

        list.setCell(2, 0, QStringLiteral("c.txt"));
        QCOMPARE(list.cell(2), QStringLiteral("c.txt"));

        // Rows and columns that the list does not have: nothing happens, "" is read.
        list.setCell(3, 0, QStringLiteral("x"));
        list.setCell(-1, 0, QStringLiteral("x"));
        list.setCell(0, 1, QStringLiteral("x"));
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(list.cell(0), QStringLiteral("a.txt"));
        QCOMPARE(list.cell(3), QString());
        QCOMPARE(list.cell(-1), QString());
        QCOMPARE(list.cell(0, 1), QString());

        // The width is set before the rows are cleared, so the read at the end shows removeAllRows
        // keeps it.
        list.setColumnWidths(QStringLiteral("700"));
        list.removeAllRows();
        QCOMPARE(list.rowCount(), 0);
        list.syncNow();
        QCOMPARE(list.model()->rowCount(), 0);
        QCOMPARE(list.columnWidths(), QStringLiteral("700"));
        // After the clear, rows are taken again from index 0.
        list.addRow(QStringLiteral("again"));
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.cell(0), QStringLiteral("again"));
    }

    // Rows handed over in bulk; only what differs from the rows shown reaches the view.
    void setRowsShowsOnlyWhatChanged()
    {
        FileListBox list;
        watchModel(&list);
        QAbstractItemModel *model = list.model();
        QStringList source = numbered(QStringLiteral("name "), 50);
        list.setRows(source);
        QCOMPARE(list.rowCount(), 50);
        QCOMPARE(list.cell(49), QStringLiteral("name 49"));
        list.syncNow();

        // The spies start after the first sync, so only the changes below are counted; reset
        // staying at zero to the end shows the model is never rebuilt wholesale.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);

        // One element of the source replaced: one row changes.
        source[17] = QStringLiteral("--> renamed");
        list.setRows(source);
        list.syncNow();
        QCOMPARE(list.cell(17), QStringLiteral("--> renamed"));
        // This second sync has nothing new to show; the count of one below shows it emits nothing.
        list.syncNow();
        QCOMPARE(model->index(17, 0).data().toString(), QStringLiteral("--> renamed"));
        QCOMPARE(changed.count(), 1);
        // dataChanged's first two arguments are the top left and bottom right indexes; both on row
        // 17 make a one-row range.
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 17);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 17);
        QCOMPARE(inserted.count(), 0);

        // The same rows again, or an equal copy of them: nothing changes.
        list.setRows(source);
        list.syncNow();
        QStringList copy;
        for (const QString &row : std::as_const(source))
            copy.append(QString(row.constData(), row.size()));
        list.setRows(copy);
        list.syncNow();
        QCOMPARE(changed.count(), 1);

        // Padded with empty rows: only the added rows are inserted.
        QStringList fewer = source.mid(0, 40);
        fewer[3] = QString();
        // The 40 given rows are padded with "" up to 60. Against the 50 shown, row 3 and rows 40
        // to 49 now differ, and rows 50 to 59 are new.
        list.setRows(fewer, 60);
        QCOMPARE(list.rowCount(), 60);
        QCOMPARE(list.cell(3), QString());
        QCOMPARE(list.cell(45), QString());
        QCOMPARE(list.cell(59), QString());
        // Reading past the 60 rows still gives "".
        QCOMPARE(list.cell(60), QString());
        list.syncNow();
        // The changed rows come as one range from the first to the last that differ, 3 to 49,
        // although rows 4 to 39 are unchanged.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).value<QModelIndex>().row(), 3);
        QCOMPARE(changed.at(1).at(1).value<QModelIndex>().row(), 49);
        QCOMPARE(inserted.count(), 1);
        // rowsInserted's second and third arguments are the first and last new rows, inclusive: 50
        // to 59.
        QCOMPARE(inserted.at(0).at(1).toInt(), 50);
        QCOMPARE(inserted.at(0).at(2).toInt(), 59);
        QCOMPARE(model->rowCount(), 60);
        QCOMPARE(model->index(45, 0).data().toString(), QString());

        // A padded row can be written like any other.
        list.setCell(55, 0, QStringLiteral("late"));
        QCOMPARE(list.cell(55), QStringLiteral("late"));
        QCOMPARE(list.cell(54), QString());
        QCOMPARE(list.rowCount(), 60);
        // addRow appends after the padding, at index 60, not at the first empty row.
        list.addRow(QStringLiteral("last"));
        QCOMPARE(list.rowCount(), 61);
        QCOMPARE(list.cell(60), QStringLiteral("last"));
        QCOMPARE(list.cell(59), QString());
        list.syncNow();

        // Fewer rows: removed at the end in one step.
        list.setRows(source.mid(0, 10));
        QCOMPARE(list.rowCount(), 10);
        list.syncNow();
        QCOMPARE(removed.count(), 1);
        // Going from 61 rows to 10 removes rows 10 to 60 with one rowsRemoved.
        QCOMPARE(removed.at(0).at(1).toInt(), 10);
        QCOMPARE(removed.at(0).at(2).toInt(), 60);
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(reset.count(), 0);

        // Writing one cell announces that cell only.
        changed.clear();
        // The spy was cleared just above, so the count below covers this write alone.
        list.setCell(4, 0, QStringLiteral("four"));
        list.syncNow();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 4);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 4);

        // The list keeps its own rows: later changes to the source do not show.
        QStringList mine = {QStringLiteral("x"), QStringLiteral("y")};
        list.setRows(mine);
        mine[0] = QStringLiteral("changed behind the list's back");
        QCOMPARE(list.cell(0), QStringLiteral("x"));
    }

    void selectionAndFirstVisibleRow()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        QCOMPARE(list->firstVisibleRow(), 0);
        // -1 stands for no selected row.
        QCOMPARE(list->selectedRow(), -1);
        QCOMPARE(list->selectedRowCount(), 0);

        list->setRows(numbered(QStringLiteral("row "), 100));
        // The getters report the selection at once; the selection model shows it only after the
        // sync.
        list->setSelectedRow(5);
        QCOMPARE(list->selectedRow(), 5);
        QCOMPARE(list->selectedRowCount(), 1);
        list->syncNow();
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list->selectionModel()->selectedRows().first().row(), 5);
        list->setSelectedRow(-1);
        QCOMPARE(list->selectedRow(), -1);
        QCOMPARE(list->selectedRowCount(), 0);
        list->syncNow();
        QVERIFY(!list->selectionModel()->hasSelection());
        // Rows run from 0 to 99, so 100 is past the end, and afterwards no row reads as selected.
        list->setSelectedRow(100);
        QCOMPARE(list->selectedRow(), -1);

        list->setFirstVisibleRow(30);
        QCOMPARE(list->firstVisibleRow(), 30);
        // indexAt at the viewport's top left already gives the new top row without a sync.
        QCOMPARE(list->indexAt(QPoint(5, 5)).row(), 30);
        // A negative top row is clamped to 0.
        list->setFirstVisibleRow(-4);
        QCOMPARE(list->firstVisibleRow(), 0);
        // Past the end the list stops with its last row at the bottom.
        const int lastTop = 100 - wholeRowsShown(list);
        list->setFirstVisibleRow(99);
        QCOMPARE(list->firstVisibleRow(), lastTop);
        QCOMPARE(list->indexAt(QPoint(5, 5)).row(), lastTop);
        list->syncNow();
        // The whole rectangle of row 99 lies inside the viewport, so the last row is not cut off
        // at the bottom.
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(99, 0))));

        // Rows, selection and top row given together are read back at once.
        list->setRows(numbered(QStringLiteral("other "), 200));
        list->setSelectedRow(150);
        list->setFirstVisibleRow(140);
        QCOMPARE(list->selectedRow(), 150);
        QCOMPARE(list->firstVisibleRow(), 140);
        QCOMPARE(list->rowCount(), 200);
        list->syncNow();
        QCOMPARE(list->selectionModel()->selectedRows().first().row(), 150);

        // Rows given anew start unselected at the top.
        list->setRows(numbered(QStringLiteral("third "), 200));
        QCOMPARE(list->selectedRow(), -1);
        QCOMPARE(list->firstVisibleRow(), 0);
        // Clearing the rows also leaves the list at the top with nothing selected.
        list->removeAllRows();
        QCOMPARE(list->firstVisibleRow(), 0);
        QCOMPARE(list->selectedRow(), -1);

        // A row chosen with the mouse is the selected row.
        list->setRows(numbered(QStringLiteral("click "), 20));
        list->syncNow();
        const QRect third = list->visualRect(list->model()->index(2, 0));
        // The click lands at the centre of row 2's rectangle, and the getters report it without a
        // sync.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(list->selectedRow(), 2);
        QCOMPARE(list->selectedRowCount(), 1);
    }

    // The user's scrolling wins over a first visible row still waiting to be shown.
    void userScrollReplacesPendingTopRow()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        list->setRows(numbered(QStringLiteral("row "), 100));
        list->syncNow();
        // Top row 40 is asked for but not yet shown, since no sync follows.
        list->setFirstVisibleRow(40);
        // Setting the scroll bar directly acts as the user's scroll; the getter then reports 10,
        // not the waiting 40.
        list->verticalScrollBar()->setValue(10);
        QCOMPARE(list->firstVisibleRow(), 10);
    }

    void columnWidths()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        list->addRow(QStringLiteral("w"));
        // The default "100%" makes the column fill the viewport, so there is no horizontal
        // scrolling.
        QCOMPARE(list->columnWidths(), QStringLiteral("100%"));
        list->syncNow();
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(list->header()->sectionSize(0), list->viewport()->width());

        list->setColumnWidths(QStringLiteral("700"));
        QCOMPARE(list->columnWidths(), QStringLiteral("700"));
        list->syncNow();
        QCOMPARE(list->header()->sectionSize(0), 700);
        // A fixed 700 px column scrolls by the part beyond the viewport: with a 344 px viewport
        // the maximum is 356.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 700 - list->viewport()->width());

        list->setColumnWidths(QStringLiteral("100%"));
        QCOMPARE(list->columnWidths(), QStringLiteral("100%"));
        list->syncNow();
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(list->header()->sectionSize(0), list->viewport()->width());

        // The column follows the list when the list is resized.
        for (const int width : {498, 200}) {
            shown.window.resize(width + 2, 370);
            list->resize(width, 366);
            // QTRY_COMPARE waits because the header follows the resize through events, not at
            // once.
            QTRY_COMPARE(list->header()->sectionSize(0), list->viewport()->width());
            list->syncNow();
            QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        }

        // Rows removed and added keep the width set.
        list->setColumnWidths(QStringLiteral("574"));
        list->removeAllRows();
        list->addRow(QStringLiteral("x"));
        QCOMPARE(list->columnWidths(), QStringLiteral("574"));
        list->syncNow();
        QCOMPARE(list->header()->sectionSize(0), 574);
    }

    // A column is drawn at least as wide as its widest row's text and the cell's margins, so
    // that the horizontal scroll bar reaches the end of every row; the width it was given stays
    // what columnWidths() says.
    void columnsWidenForTheirText_data()
    {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<QString>("text");
        QTest::newRow("wide letters in 100%") << "100%" << QString(36, QLatin1Char('W'));
        QTest::newRow("wide letters in 7 points each") << "252" << QString(36, QLatin1Char('W'));
        QTest::newRow("half of the list") << "50%" << QString(36, QLatin1Char('W'));
        QTest::newRow("line breaks show as symbols") << "100%" << QString(40, QLatin1Char('\n'));
        QTest::newRow("beyond the Basic Multilingual Plane")
            << "100%" << QString(36, QLatin1Char('W')) + QStringLiteral("\U0001F600");
    }

    void columnsWidenForTheirText()
    {
        QFETCH(QString, widths);
        QFETCH(QString, text);
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        QFont font = list->font();
        // A 13 point font keeps 36 wide letters wider than the 348 px list in every data row.
        font.setPointSize(13);
        list->setFont(font);
        list->setColumnWidths(widths);
        list->setRows({QStringLiteral("a"), text, QStringLiteral("b")});

        // The expected cell margin on each side: the style's focus frame margin plus one pixel.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const qreal advance =
            QFontMetricsF(list->font()).horizontalAdvance(FileListDelegate::plainLine(text));
        QVERIFY(advance + 2 * margin > list->viewport()->width()); // the fault shows
        // Widening for the text does not change the width string that was set.
        QCOMPARE(list->columnWidths(), widths);
        list->syncNow();
        const int column = list->header()->sectionSize(0);
        QVERIFY2(advance + 2 * margin <= column, qPrintable(QString::number(column)));
        list->syncNow();
        // The scroll bar's maximum follows the widened column, not the width as given.
        QCOMPARE(list->horizontalScrollBar()->maximum(), column - list->viewport()->width());

        // Without the wide row the column is drawn as given again.
        list->setCell(1, 0, QStringLiteral("c"));
        QCOMPARE(list->columnWidths(), widths);
        // The width as given: 252 px, half the viewport for "50%", or the whole viewport for
        // "100%".
        const int given = widths == QLatin1String("252")   ? 252
                          : widths == QLatin1String("50%") ? list->viewport()->width() / 2
                                                           : list->viewport()->width();
        list->syncNow();
        QCOMPARE(list->header()->sectionSize(0), given);

        // A larger font widens it again.
        list->setCell(1, 0, QString(20, QLatin1Char('W')));
        // The comma operator syncs first, so the width read is the one shown for the 20 wide
        // letters.
        const int before = (list->syncNow(), list->header()->sectionSize(0));
        font.setPointSize(26);
        list->setFont(font);
        // QTRY_VERIFY waits because the new font reaches the header through events.
        QTRY_VERIFY(list->header()->sectionSize(0) > before);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(QString(20, QLatin1Char('W'))) + 2 * margin <=
                list->header()->sectionSize(0));
    }

    void rowLengthCountsCharacters()
    {
        FileListBox list;
        watchModel(&list);
        list.setRows({QStringLiteral("a\U0001F600b"), QString(), QStringLiteral("caf\u00e9.txt")});
        // Characters are counted, not UTF-16 units: "a", the emoji and "b" are three characters in
        // four units, and "café.txt" is eight.
        QCOMPARE(list.rowLength(0), 3);
        QCOMPARE(list.rowLength(1), 0);
        QCOMPARE(list.rowLength(2), 8);
        // Rows past the end and negative rows count as 0.
        QCOMPARE(list.rowLength(3), 0);
        QCOMPARE(list.rowLength(-1), 0);
        list.setCell(0, 0, QStringLiteral("\U0001F600\U0001F600"));
        QCOMPARE(list.rowLength(0), 2);
        list.setRows({QStringLiteral("xyz")}, 3);
        QCOMPARE(list.rowLength(0), 3);
        // Padding from setRows gives rows of length 0.
        QCOMPARE(list.rowLength(2), 0);
    }

    // Texts show as typed, on one line.
    void plainText()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        const QString markup = QStringLiteral("<b>x</b>");
        // Three line breaks: line feed, carriage return and the Unicode line separator.
        const QString twoLines = QStringLiteral("a\nb\r\u2028c");
        // U+202E reverses the text that follows it when drawn.
        const QString reversed = QStringLiteral("photo\u202Egpj.exe");
        list->setRows({markup, twoLines, reversed});
        QCOMPARE(list->cell(0), markup);
        QCOMPARE(list->cell(1), twoLines);
        list->syncNow();
        QCOMPARE(list->model()->index(0, 0).data(Qt::DisplayRole).toString(), markup);
        QCOMPARE(list->model()->index(1, 0).data(Qt::DisplayRole).toString(), twoLines);

        auto *delegate = qobject_cast<QStyledItemDelegate *>(list->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(markup, QLocale()), markup);
        const QString shownLines = delegate->displayText(twoLines, QLocale());
        // Each line break is replaced by exactly one printable character, so the shown text keeps
        // the stored length.
        QCOMPARE(shownLines.size(), twoLines.size());
        for (const QChar c : shownLines)
            QVERIFY2(c.isPrint() && c != QChar::LineSeparator, qPrintable(shownLines));
        // The override must not reach the drawn text, where it would reverse the rest of the name.
        QVERIFY(!delegate->displayText(reversed, QLocale()).contains(QChar(0x202E)));
        // Bytes of a name that are not valid UTF-8 (held as lone surrogates) show as U+FFFD; a
        // character beyond the Basic Multilingual Plane stays whole.
        const QString heldBytes =
            QStringLiteral("a") + QChar(0xDCFF) + QStringLiteral("\U0001F600") + QChar(0xDC80);
        QCOMPARE(delegate->displayText(heldBytes, QLocale()),
                 QStringLiteral("a\uFFFD\U0001F600\uFFFD"));

        // The markup is drawn as its characters, not as a bold "x".
        list->syncNow();
        const QImage image = list->viewport()->grab().toImage();
        const QRect row = list->visualRect(list->model()->index(0, 0));
        const QColor base = list->palette().color(QPalette::Base);
        // left starts past the right edge and right at -1, so any ink found narrows them, and the
        // check below fails if none is found.
        int left = image.width();
        int right = -1;
        for (int y = row.top(); y < row.bottom(); ++y) {
            for (int x = row.left(); x <= row.right() && x < image.width(); ++x) {
                // A pixel counts as ink when its lightness differs from the base colour's by more
                // than 80 of 255.
                if (qAbs(image.pixelColor(x, y).lightness() - base.lightness()) > 80) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        const QFontMetrics metrics(list->font());
        QVERIFY(right > left);
        // Eight characters drawn as text spread over more than half their advance; a bold single x
        // would be far narrower.
        QVERIFY2(right - left > metrics.horizontalAdvance(markup) / 2,
                 qPrintable(QStringLiteral("ink %1 px").arg(right - left)));
        // Row height stays fixed whatever the text holds.
        QCOMPARE(list->sizeHintForRow(0), FileListBox::RowHeight);
    }

    // The name preview's pattern, file after file on a long list.
    void longListPreview()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        const int count = 100000;
        list->setRows(numbered(QStringLiteral("file "), count));
        QCOMPARE(list->rowCount(), count);
        // Each file writes one cell, moves the top row and refreshes, with up to 10 ms of events
        // between files.
        for (int i = 0; i < count; ++i) {
            list->setCell(i, 0, QStringLiteral("new ") + QString::number(i));
            // Keeps the newly written row 15 rows below the top.
            if (i > 15)
                list->setFirstVisibleRow(i - 15);
            list->refresh();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        list->setSelectedRow(-1);
        QCOMPARE(list->rowCount(), count);
        list->syncNow();
        QCOMPARE(list->model()->rowCount(), count);
        QCOMPARE(list->cell(0), QStringLiteral("new 0"));
        QCOMPARE(list->cell(count - 1), QStringLiteral("new 99999"));
        list->syncNow();
        QCOMPARE(list->model()->index(50000, 0).data().toString(), QStringLiteral("new 50000"));
        QCOMPARE(list->rowLength(count - 1), 9);
        // The last top row asked for is 99999 - 15 = 99984, unless count minus the whole rows
        // shown is smaller.
        QCOMPARE(list->firstVisibleRow(), qMin(count - 1 - 15, count - wholeRowsShown(list)));
        QCOMPARE(list->selectedRow(), -1);
    }

    // The rename run's pattern: the whole list handed over again after each file.
    void longListReport()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        QStringList report = numbered(QStringLiteral("file "), 100000);
        QStringList fresh = numbered(QStringLiteral("new "), 90000);
        list->setRows(report);
        list->syncNow();
        // A second list in the same window, laid out nowhere, takes the padded fresh rows
        // alongside the first.
        FileListBox right(&shown.window);
        watchModel(&right);
        for (int j = 0; j < 400; ++j) {
            report[j] = QStringLiteral("--> done ") + QString::number(j);
            fresh[j] = QString();
            list->setRows(report);
            // The 90000 fresh names are padded with "" up to 100000, so row 95000 reads "".
            right.setRows(fresh, int(report.size()));
            list->setSelectedRow(j);
            right.setSelectedRow(j);
            if (j > 15) {
                list->setFirstVisibleRow(j - 15);
                right.setFirstVisibleRow(j - 15);
            }
            list->refresh();
            right.refresh();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 40);
        }
        QCOMPARE(list->rowCount(), 100000);
        QCOMPARE(list->cell(399), QStringLiteral("--> done 399"));
        QCOMPARE(list->cell(400), QStringLiteral("file 400"));
        QCOMPARE(list->selectedRow(), 399);
        // The last top row asked for was 399 - 15 = 384.
        QCOMPARE(list->firstVisibleRow(), 384);
        QCOMPARE(right.rowCount(), 100000);
        QCOMPARE(right.cell(399), QString());
        QCOMPARE(right.cell(400), QStringLiteral("new 400"));
        QCOMPARE(right.cell(95000), QString());
        QCOMPARE(right.selectedRow(), 399);
    }

    void syncHook()
    {
        FileListBox list;
        watchModel(&list);
        FileListBox other;
        watchModel(&other);
        int calls = 0;
        int shownAtHook = -1;
        // The hook runs at each sync before the rows are shown, so at its first call the model
        // still has 0 rows.
        list.setSyncHook([&] {
            ++calls;
            shownAtHook = list.model()->rowCount();
            (void)list.rowCount(); // a getter inside the hook answers without a new sync
            if (calls == 1) {
                // Only the first call adds a row; it is already in the getters when syncNow
                // returns, but the model shows it only at the next sync.
                list.addRow(QStringLiteral("from the hook"));
                // A hook may also write to another list.
                other.setRows({QStringLiteral("beside")});
                other.setColumnWidths(QStringLiteral("574"));
            }
        });
        list.setRows({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(list.rowCount(), 2); // the getters answer without syncing
        list.syncNow();
        QCOMPARE(list.rowCount(), 3);
        QVERIFY(calls >= 1);
        QCOMPARE(shownAtHook, 0); // called before the rows were shown
        QCOMPARE(list.cell(2), QStringLiteral("from the hook"));
        list.syncNow();
        QCOMPARE(list.model()->rowCount(), 3);
        QCOMPARE(other.rowCount(), 1);
        QCOMPARE(other.columnWidths(), QStringLiteral("574"));

        // A sync from the timer calls it too.
        const int before = calls;
        // No syncNow follows, so only the list's timer can run the hook that QTRY_VERIFY waits
        // for.
        list.setCell(0, 0, QStringLiteral("A"));
        QTRY_VERIFY(calls > before);
        list.syncNow();
        QCOMPARE(list.model()->index(0, 0).data().toString(), QStringLiteral("A"));
    }

    // A filter on the list sees its key presses first and can keep them from the list.
    void keysReachFilterOnList()
    {
        Shown shown;
        QVERIFY(shown.exposed());
        FileListBox *list = shown.list;
        list->setRows(numbered(QStringLiteral("row "), 10));
        list->setSelectedRow(3);
        list->syncNow(); // as the next display frame does
        shown.window.activateWindow();
        list->setFocus();
        // Keys are sent only once the window is active and the list has focus.
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

        KeyEater eater;
        list->installEventFilter(&eater);
        // Both presses reach the filter first and are swallowed, so Down does not move the
        // selection and Delete does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(eater.keys, QList<int>({Qt::Key_Down, Qt::Key_Delete}));
        QCOMPARE(list->selectedRow(), 3);

        list->removeEventFilter(&eater);
        // Without the filter, Down moves the selection from 3 to 4, and the getter reports it at
        // once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list->selectedRow(), 4);

        // Tab leaves the list for the next control.
        auto *next = new QLineEdit(&shown.window);
        next->setGeometry(1, 340, 100, 24);
        next->show();
        // Tab is not kept by the list as a key of its own, so focus goes on to the new field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));
    }

    // Files dropped over the list go to the window that takes drops.
    void dropOverListReachesWindow()
    {
        DropWindow window;
        window.resize(350, 370);
        auto *list = new FileListBox(&window);
        list->setGeometry(1, 2, 348, 366);
        list->addRow(QStringLiteral("Drag files onto this window..."));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Neither the list nor its viewport accepts drops, so drag events pass to the window, the
        // nearest widget that does.
        QVERIFY(!list->acceptDrops());
        QVERIFY(!list->viewport()->acceptDrops());

        QMimeData data;
        // The file need not exist; only the URL is compared.
        const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt"));
        data.setUrls({file});
        // A point inside the viewport, in the window's coordinates.
        const QPoint at = list->viewport()->mapTo(&window, QPoint(40, 30));
        QWindow *handle = window.windowHandle();
        QVERIFY(handle);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Events go to the QWindow, as a drag from the platform would, so Qt's own routing chooses
        // the target widget.
        QCoreApplication::sendEvent(handle, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &drop);
        QCOMPARE(window.dropped, QList<QUrl>({file}));
    }
};

VNX_GUI_TEST_MAIN(FileListBoxTest)
#include "test_filelistbox.moc"
