/*
 * Checks the About window: its fixed layout and tab order, the version block and release-notes
 * text, how the donation flag and dark mode decide which donation buttons show and which colours
 * the text and link take, the clicks that hand addresses to the system browser, and that only one
 * window exists at a time. A UrlCatcher registered as the https handler records each opened
 * address instead of launching a browser. Every test starts and ends by closing the window and
 * delivering deferred deletes, forcing light mode and resetting the donation flag, so each test
 * gets a freshly built window with known settings.
 */
#include "app/App.h"
#include "support/DarkPalette.h"
#include "support/TestSupport.h"
#include "ui/dialogs/AboutText.h"
#include "ui/dialogs/DarkMode.h"
#include "ui/dialogs/PictureCanvas.h"
#include "ui/dialogs/Splash.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>

// Receives the addresses that the program hands to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Every address handed over, in call order; init clears it so each test compares only its own
    // clicks.
    QList<QUrl> opened;

public Q_SLOTS:
    // Declared as a slot because QDesktopServices::setUrlHandler calls it by the name "openUrl".
    void openUrl(const QUrl &url) { opened.append(url); }
};

namespace {

void closeOpenWindow()
{
    theSplash()->close();
    // Closing alone leaves the window waiting for deletion; delivering the posted DeferredDelete
    // events destroys it now, so no closed window lingers into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Grey is the text-area text colour while donation buttons are offered in light mode and in every
// dark row; black is plain light-mode text.
const QColor grey(170, 170, 170);
const QColor black(0, 0, 0);
// Link colours for light and dark mode; the tables show they depend only on the mode, not on the
// donation flag.
const QColor lightLink(0, 0, 255);
const QColor darkLink(0, 178, 238);

// Reads the colour the widget's palette gives a role, so the checks see what the window set on
// that widget.
QColor textColour(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

// The About text as the program ships it; the four lines the program words itself are null.
const char *const expectedLines[] = {
    "v2.7",
    "(08 Mar 2024)",
    nullptr,
    "v2.6",
    "(15 Dec 2023)",
    "- Fixed Remove from/to: you can now also remove 1 character.",
    "- Added: 'Move to' to enable moving the cut string to a position in the new string. The "
    "'Move to' position is the position in the NEW string, not in the old string..",
    "v2.5",
    "(24 May 2023)",
    "- Supports Dark Mode.",
    "- New icons for Light and Dark Mode.",
    "- Fixed increment fields: when < 0 or <= 0, the field is set to empty.",
    "v2.4",
    "(02 Feb 2023)",
    "- Case sensitive file name comparison, whether or not on a case-insensitive file system.",
    "v2.3",
    "(30 Jan 2023)",
    "- Previewing your changes is not done anymore with every keystroke; instead hit the Return "
    "or Enter key after making changes.",
    "- When scrolling one list, the other scrolls too.",
    "v2.2",
    "(27 Jan 2023)",
    "- Arrow keys are not starting a rename anymore.",
    "- Notifications now reflect the number of actual renamed files.",
    "v2.1",
    "(11 Jan 2023)",
    "- Translation fixes",
    "v2.0",
    "(10 Jan 2023)",
    "- Dual pane: see what will happen before you click on 'Process'",
    "- To remove a file from the list: select the line and press a delete key.",
    "- Localized for EN (default), FR, DE, IT, ES and NL.",
    "- Improved checks on file naming and various bug fixes.",
    "",
    "- Added the possibility to use Regex for replacing text in the file name.",
    "- Added the possibility to place a sequence number in the file name.",
    "- Increased the row height for better readability.",
    "- Use the up/down arrow keys to in-/decrement numeric fieds.",
    "v1.3",
    "(28-dec-2022)",
    "Fix:",
    "- Reading of files and folders with special characters is improved.",
    "Changes:",
    "- Replaced the large text field with a list box.",
    "- Added 'Remove from - to' positions. Removing text takes place in the file name part, "
    "excluding the extension.",
    "",
    "v1.2",
    "(02-may-2022)",
    "Fix:",
    "- Reading of files and folders with special characters is improved.",
    "v1.1",
    "(11-apr-2022)",
    "Changes:",
    "- Replace is now done first, otherwise you might be replacing your prepended text.",
    "- Added a 'Replace All' checkbox.",
    "- Added a 'Ignore extension' checkbox.",
    "",
    "v1.0",
    "(10-aug-2020)",
    "",
    "Initial release.",
    "",
    "Vornalix' purpose is to use a fast an easy way to:",
    "",
    "- Prepend file names with text,",
    "- Replace text in a file name, and",
    "- Append file names with text.",
    "",
    "-------------------------------------",
    nullptr,
    nullptr,
    "",
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY. "
    "Use at your own risk.",
    "",
    nullptr,
    "",
};

} // namespace

class SplashTest : public QObject {
    Q_OBJECT

private:
    // Registered for https for the whole run, so no test opens a real browser.
    UrlCatcher m_urls;
    // Captured before any test changes it; cleanup restores it after dark rows install the dark
    // palette.
    QPalette m_lightPalette;

private Q_SLOTS:
    // The handler goes in before any window opens, so every https address the program opens lands
    // in m_urls.
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "openUrl");
        m_lightPalette = QApplication::palette();
    }
    // Unregisters before the test object, and with it m_urls, goes away.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    // The open window is closed first so that the settings forced below apply to the window the
    // test builds next.
    void init()
    {
        closeOpenWindow();
        // false forces light mode whatever the system uses; cleanup passes std::nullopt to drop
        // the override again.
        DarkMode::setOverride(false);
        theApp()->hasDonated = 0;
        m_urls.opened.clear();
    }

    void cleanup()
    {
        closeOpenWindow();
        DarkMode::setOverride(std::nullopt);
        QApplication::setPalette(m_lightPalette);
        theApp()->hasDonated = 0;
    }

    void layout()
    {
        Splash *window = theSplash();
        QCOMPARE(window->windowTitle(), QStringLiteral("About Vornalix"));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->size(), QSize(394, 440));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->autoFillBackground());
        QCOMPARE(textColour(window, QPalette::Window), QColor(245, 245, 238));

        struct Expected {
            QWidget *widget;
            const char *name;
            // Each expected rectangle is compared after mapping the widget's origin into the
            // window, so the donation buttons nested in the text area are checked in the same
            // coordinates as the rest.
            QRect geometry; // in the window's coordinates
        };
        const Expected controls[] = {
            {window->StaticText1(), "StaticText1", {214, 30, 160, 68}},
            {window->StaticText2(), "StaticText2", {224, 134, 150, 19}},
            {window->EditField1(), "EditField1", {20, 181, 354, 207}},
            {window->PPbutton(), "PPbutton", {68, 304, 259, 64}},
            {window->PPbutton1(), "PPbutton1", {68, 228, 259, 64}},
            {window->PushButton1(), "PushButton1", {150, 400, 93, 20}},
            {window->Canvas2(), "Canvas2", {20, 30, 128, 128}},
        };
        for (const Expected &control : controls) {
            QCOMPARE(control.widget->objectName(), QLatin1String(control.name));
            const QRect inWindow(control.widget->mapTo(window, QPoint(0, 0)),
                                 control.widget->size());
            QCOMPARE(inWindow, control.geometry);
        }
        // The donation buttons lie inside the text area's frame.
        QCOMPARE(window->PPbutton()->parentWidget(), window->EditField1());
        QCOMPARE(window->PPbutton1()->parentWidget(), window->EditField1());

        QLabel *version = window->StaticText1();
        QCOMPARE(version->textFormat(), Qt::PlainText);
        QVERIFY(version->alignment() & Qt::AlignRight);
        QCOMPARE(textColour(version, QPalette::WindowText), black);

        QLabel *link = window->StaticText2();
        QCOMPARE(link->text(), QStringLiteral("Vornalix Web Page"));
        QCOMPARE(link->textFormat(), Qt::PlainText);
        QVERIFY(link->alignment() & Qt::AlignHCenter);
        QVERIFY(link->font().underline());

        QPlainTextEdit *area = window->EditField1();
        QVERIFY(area->isReadOnly());
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Any policy but always-off is accepted, so the long text can still scroll.
        QVERIFY(area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->font().pixelSize(), 12);
        QCOMPARE(textColour(area, QPalette::Base), QColor(255, 255, 255));

        QCOMPARE(window->PushButton1()->text(), App::ltClose());
        QVERIFY(!window->PushButton1()->isDefault());
        QCOMPARE(window->Canvas2()->focusPolicy(), Qt::NoFocus);

        // Tab goes from the text area to the lower, then the upper donation button, then Close.
        QList<QWidget *> tabChain;
        // The walk follows the circular focus chain once round from the text area and keeps only
        // widgets that take Tab focus and are visible in the window.
        QWidget *next = window->EditField1();
        do {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window))
                tabChain.append(next);
            next = next->nextInFocusChain();
        } while (next != window->EditField1());
        const QList<QWidget *> expectedChain{window->EditField1(), window->PPbutton(),
                                             window->PPbutton1(), window->PushButton1()};
        QCOMPARE(tabChain, expectedChain);
    }

    void versionBlock()
    {
        // The year is read before and after the text, so a run that crosses New Year passes with
        // either year.
        const int yearBefore = QDate::currentDate().year();
        const QString text = theSplash()->StaticText1()->text();
        const int yearAfter = QDate::currentDate().year();

        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(!text.endsWith(QLatin1Char('\r')));
        const QStringList lines = text.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("Vornalix v2.7"));
        QCOMPARE(lines.at(1), QString());
        // The range must end the line, and its last year must be the current year.
        const QRegularExpressionMatch years =
            QRegularExpression(QStringLiteral("\\b2020-(\\d{4})$")).match(lines.at(2));
        QVERIFY2(years.hasMatch(), qPrintable(lines.at(2)));
        const int lastYear = years.captured(1).toInt();
        QVERIFY(lastYear == yearBefore || lastYear == yearAfter);
        QCOMPARE(lines.at(3), AboutText::makerName());
        // Worked example: version "3.0" and year 2031 give the name with v3.0, an empty line, a
        // range ending in 2031, then the maker name, joined by single CRs.
        QCOMPARE(AboutText::versionBlock(QStringLiteral("3.0"), 2031),
                 QStringLiteral("Vornalix v3.0\r\rCopyright \u00A9 2020-2031\r") +
                     AboutText::makerName());
    }

    void aboutText()
    {
        const QString text = AboutText::text();
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(text.endsWith(QStringLiteral("\r\r")));
        QStringList lines = text.split(QLatin1Char('\r'));
        // Every line ends with a CR, so for example "x\r\r" splits into "x", "", "" and dropping
        // the last piece leaves "x", "", one entry per line.
        QCOMPARE(lines.takeLast(), QString()); // after the CR that ends the last line
        QCOMPARE(int(lines.size()), int(std::size(expectedLines)));
        for (int i = 0; i < lines.size(); ++i) {
            // Null entries are skipped here; those four lines are checked by content below.
            if (expectedLines[i])
                QCOMPARE(lines.at(i), QString::fromUtf8(expectedLines[i]));
        }

        // The lines the program words itself.
        QVERIFY(lines.at(2).startsWith(QStringLiteral("- ")));
        QVERIFY(lines.at(2).contains(QStringLiteral("moving text")));
        // Indices 68, 69 and 73 are the null slots of expectedLines, counted from zero.
        QVERIFY(lines.at(68).contains(QStringLiteral("2020-2023")));
        QVERIFY(lines.at(68).contains(QStringLiteral("Vornalix developers")));
        QVERIFY(lines.at(69).contains(QStringLiteral("icon")));
        QVERIFY(lines.at(69).contains(QStringLiteral("Vornalix developers")));
        // The only address anywhere in the text is the contact address at the product host.
        const QRegularExpression address(QStringLiteral("[\\w.+-]+@([\\w.-]+)"));
        auto found = address.globalMatch(text);
        int addresses = 0;
        while (found.hasNext()) {
            QCOMPARE(found.next().captured(1), QStringLiteral(VNX_PRODUCT_HOST));
            ++addresses;
        }
        QCOMPARE(addresses, 1);
        QVERIFY(lines.at(73).contains(QStringLiteral("@" VNX_PRODUCT_HOST)));
        QVERIFY(!text.contains(QStringLiteral("http"), Qt::CaseInsensitive));

        // The text area shows the same lines, one per line, the first one at the top.
        QPlainTextEdit *area = theSplash()->EditField1();
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(area->toPlainText(), shown);
        // 75 lines each ended by a CR become 75 newlines, which gives 76 blocks, the last one
        // empty.
        QCOMPARE(area->blockCount(), 76);
        QCOMPARE(area->document()->firstBlock().text(), QStringLiteral("v2.7"));
    }

    // The rows show that only the value 1 hides the buttons; negative and larger values count like
    // 0 for the buttons, while any non-zero value turns the light-mode text black.
    void donationFlag_data()
    {
        QTest::addColumn<qint64>("hasDonated");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("buttonsShown");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<QColor>("linkColour");
        QTest::newRow("0 light") << qint64(0) << false << true << grey << lightLink;
        QTest::newRow("1 light") << qint64(1) << false << false << black << lightLink;
        QTest::newRow("7 light") << qint64(7) << false << true << black << lightLink;
        QTest::newRow("-1 light") << qint64(-1) << false << true << black << lightLink;
        QTest::newRow("0 dark") << qint64(0) << true << true << grey << darkLink;
        QTest::newRow("1 dark") << qint64(1) << true << false << grey << darkLink;
        QTest::newRow("7 dark") << qint64(7) << true << true << grey << darkLink;
    }

    void donationFlag()
    {
        QFETCH(qint64, hasDonated);
        QFETCH(bool, dark);
        QFETCH(bool, buttonsShown);
        QFETCH(QColor, textColour);
        QFETCH(QColor, linkColour);
        theApp()->hasDonated = hasDonated;
        DarkMode::setOverride(dark);
        // Dark rows also install the dark application palette next to the override; cleanup puts
        // the saved light palette back.
        if (dark)
            QApplication::setPalette(darkPalette());

        Splash *window = theSplash();
        window->Show();
        QCOMPARE(window->PPbutton()->isVisible(), buttonsShown);
        QCOMPARE(window->PPbutton1()->isVisible(), buttonsShown);
        QCOMPARE(::textColour(window->EditField1(), QPalette::Text), textColour);
        QCOMPARE(::textColour(window->StaticText2(), QPalette::WindowText), linkColour);
        // Showing the window reads the flag and leaves it as it was.
        QCOMPARE(theApp()->hasDonated, hasDonated);
    }

    void donationButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("PPbutton") << "PPbutton";
        QTest::newRow("PPbutton1") << "PPbutton1";
    }

    void donationButtons()
    {
        QFETCH(QString, button);
        const QString prefsPath = TestSupport::configFolder() + QStringLiteral("/vnx-prefs.ini");
        // The preferences file is removed first, so a file found after the click was written by
        // it.
        QFile::remove(prefsPath);

        Splash *window = theSplash();
        window->Show();
        PictureCanvas *canvas =
            button == QLatin1String("PPbutton") ? window->PPbutton() : window->PPbutton1();
        const QUrl page = button == QLatin1String("PPbutton") ? theApp()->donationPage1Url
                                                              : theApp()->donationPage2Url;
        QVERIFY(page.isValid());

        // The cursor is set only when the pointer enters the button, not when the window is built.
        QVERIFY(!canvas->testAttribute(Qt::WA_SetCursor));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(canvas, &enter);
        QVERIFY(canvas->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(canvas->cursor().shape(), Qt::PointingHandCursor);

        // A click sets the flag to 1 and opens the page that belongs to that button through the
        // catcher.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(theApp()->hasDonated, 1);
        QCOMPARE(m_urls.opened, QList<QUrl>{page});
        // Saved at once, when saving the preferences is in place.
        QFile prefs(prefsPath);
        if (prefs.open(QIODevice::ReadOnly))
            QCOMPARE(prefs.readLine().trimmed(), QByteArray("1"));
        else
            qInfo("preferences not written yet");

        // The open window stays as it is until it is opened anew.
        QVERIFY(canvas->isVisible());
        // The open window keeps its buttons and grey text after the click; only a window built
        // after closing applies flag 1, with hidden buttons and black text.
        QCOMPARE(textColour(window->EditField1(), QPalette::Text), grey);
        closeOpenWindow();
        QVERIFY(!theSplash()->PPbutton()->isVisibleTo(theSplash()));
        QCOMPARE(textColour(theSplash()->EditField1(), QPalette::Text), black);
    }

    void linkOpensProductPage()
    {
        Splash *window = theSplash();
        window->Show();
        QTest::mouseClick(window->StaticText2(), Qt::LeftButton);
        // The fixed product page address is built from VNX_PRODUCT_HOST.
        QCOMPARE(m_urls.opened, QList<QUrl>{theApp()->productPageUrl});
        QCOMPARE(theApp()->productPageUrl.toString(),
                 QStringLiteral("https://" VNX_PRODUCT_HOST "/downloads/vornalix/"));
    }

    // About while open shows the same window and runs none of its opening steps again; once
    // closed, the next use builds a fresh window.
    void oneWindow()
    {
        // A QPointer turns null once the window is deleted, which lets the test see when the first
        // window is really gone.
        QPointer<Splash> first = theSplash();
        first->Show();
        // The flag is set after the first Show; showing the same window again must not reapply it,
        // so the buttons stay visible.
        theApp()->hasDonated = 1;
        QCOMPARE(theSplash(), first.data());
        theSplash()->Show();
        QVERIFY(first->PPbutton()->isVisible());

        QTest::mouseClick(first->PushButton1(), Qt::LeftButton);
        QVERIFY(!first || !first->isVisible());
        // Built with flag 1 in place, so both donation buttons start hidden.
        Splash *second = theSplash(); // the first may still await deletion here
        QVERIFY(second != first.data());
        QVERIFY(second->PPbutton()->isHidden());
        QVERIFY(second->PPbutton1()->isHidden());
        // Once the deferred deletes are delivered the first window is gone and theSplash() keeps
        // returning the second.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(theSplash(), second);
    }
};

VNX_GUI_TEST_MAIN(SplashTest)
#include "test_splash.moc"
