#include "app/App.h"
#include "support/TestSupport.h"
#include "ui/main/FileListBox.h"
#include "ui/main/FileListDelegate.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

#include <memory>

namespace {

// The rows as the style itself draws them, with the list's own texts.
class StyleDrawnRows : public FileListDelegate {
public:
    using FileListDelegate::FileListDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// The Fusion style, noting the longest text that it was given to draw or measure as a row.
class TextNotingStyle : public QProxyStyle {
public:
    TextNotingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        note(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        note(option);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    mutable qsizetype longest = 0;

private:
    void note(const QStyleOption *option) const
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            longest = std::max(longest, item->text.size());
    }
};

} // namespace

class FileListDelegateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every row looks exactly as the style draws it: plain names of any script, texts that must
    // be elided, texts with control characters, the selected row, empty rows, in an active and in
    // a disabled list, and in each built-in style.
    void rowsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<bool>("enabled");
        for (const QString &name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            QTest::addRow("%s", qPrintable(name)) << name << true;
            QTest::addRow("%s disabled", qPrintable(name)) << name << false;
        }
    }

    void rowsLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, styleName);
        QFETCH(bool, enabled);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        QVERIFY(style);

        QWidget window;
        window.resize(320, 330);
        auto *list = new FileListBox(&window);
        list->setGeometry(0, 0, 320, 330);
        list->setStyle(style.get());
        list->setEnabled(enabled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString longName = QStringLiteral("a very long file name ").repeated(8) + ".txt";
        list->setRows({QStringLiteral("photo1.jpg"), QStringLiteral("IMG_photo12_00012.jpg"),
                       QStringLiteral("--> renamed : 'a.txt' to 'b.txt'"),
                       QStringLiteral("Änderung – naïve café.txt"),
                       QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt"),
                       QString::fromUtf8("\xd8\xb5\xd9\x88\xd8\xb1\xd8\xa9 1.png"),
                       QString::fromUtf8("\xe5\x86\x99\xe7\x9c\x9f \xf0\x9f\x98\x80.jpg"),
                       QStringLiteral("<b>x</b> & y"), QStringLiteral("two\nlines\tand tab"),
                       longName, QString(), QStringLiteral("last.txt")},
                      14);
        list->setSelectedRow(2);
        list->syncNow();

        const QImage ours = list->viewport()->grab().toImage();
        auto *reference = new StyleDrawnRows(FileListBox::RowHeight, list);
        list->setItemDelegate(reference);
        const QImage theirs = list->viewport()->grab().toImage();

        QCOMPARE(ours.size(), theirs.size());
        for (int row = 0; row < 14; ++row) {
            const QRect cell = list->visualRect(list->model()->index(row, 0));
            QVERIFY2(ours.copy(cell) == theirs.copy(cell),
                     qPrintable(QStringLiteral("row %1 differs").arg(row)));
        }
        QVERIFY(ours == theirs);
    }

    // A row of a million characters looks exactly as the style draws the whole text: elided in a
    // column as wide as the list, and its start in a column far wider than the list (as the
    // report makes it for long names). Only as much of it as can show is laid out, unless part
    // of it runs against the line's direction: such a run is reordered as a whole, so that what
    // shows at the start of a wide column can come from far along the text.
    void longRowsAreCutToWhatShows_data()
    {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("mostLaidOut");
        const QString latin = QStringLiteral("IMG_") + QString(1000000, QLatin1Char('p')) + ".jpg";
        QString hebrew;
        for (int i = 0; hebrew.size() < 1000000; ++i)
            hebrew += QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d %1 ").arg(i);
        QTest::newRow("column fills the list") << QStringLiteral("100%") << latin << true << 10000;
        QTest::newRow("wide column") << QStringLiteral("7000000") << latin << true << 10000;
        // The column is drawn as wide as the first few thousand characters of the row.
        QTest::newRow("right to left, column fills the list")
            << QStringLiteral("100%") << hebrew << true << 100000;
        QTest::newRow("right to left, wide column")
            << QStringLiteral("7000000") << hebrew << false << 0;
    }
    void longRowsAreCutToWhatShows()
    {
        QFETCH(QString, widths);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        QFETCH(int, mostLaidOut);
        TextNotingStyle style;
        QWidget window;
        window.resize(320, 120);
        auto *list = new FileListBox(&window);
        list->setGeometry(0, 0, 320, 120);
        list->setStyle(&style);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        list->setRows({text, QStringLiteral("short.txt")});
        list->setColumnWidths(widths);
        list->syncNow();
        style.longest = 0;
        const QImage ours = list->viewport()->grab().toImage();
        (void)list->itemDelegate()->sizeHint(QStyleOptionViewItem(), list->model()->index(0, 0));
        if (cut)
            QVERIFY2(style.longest < mostLaidOut, qPrintable(QString::number(style.longest)));

        list->setItemDelegate(new StyleDrawnRows(FileListBox::RowHeight, list));
        QVERIFY(ours == list->viewport()->grab().toImage());
    }
};

VNX_GUI_TEST_MAIN(FileListDelegateTest)
#include "test_filelistdelegate.moc"
