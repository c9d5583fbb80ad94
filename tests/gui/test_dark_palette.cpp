#include "app/App.h"
#include "support/DarkPalette.h"
#include "support/TestSupport.h"
#include "ui/dialogs/Contrast.h"
#include "ui/dialogs/DarkMode.h"
#include "ui/dialogs/Message.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/Window1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr QPalette::ColorGroup Shown[] = {QPalette::Active, QPalette::Inactive};

// The colour a widget is drawn on: its own background when it fills it, else that of the
// nearest parent that does; a window always fills its background.
QColor behind(const QWidget *widget, QPalette::ColorGroup group)
{
    const QWidget *filler = widget;
    while (!filler->isWindow() && !filler->autoFillBackground())
        filler = filler->parentWidget();
    return filler->palette().color(group, filler->backgroundRole());
}

// Lets closed windows be deleted, so that the next use builds fresh ones under the palette.
void deleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Every text of the windows stays readable under a dark desktop theme: labels, check boxes,
// field texts and hints, the status line, the About window and the message dialog, each checked
// with the colours that the widget draws with, against what is behind it.
class DarkPaletteTest : public QObject {
    Q_OBJECT

    QPalette m_lightPalette;
    QStringList m_failures;

    void expectReadable(const QWidget *widget, QPalette::ColorRole text, const QColor &background,
                        QPalette::ColorGroup group, const char *what)
    {
        const QColor colour = widget->palette().color(group, text);
        const double ratio = Contrast::ratio(colour, background);
        if (ratio < Contrast::Readable) {
            m_failures.append(QStringLiteral("%1 %2 (%3): %4 on %5 is %6:1")
                                  .arg(widget->objectName(), QLatin1String(what),
                                       group == QPalette::Active ? "active" : "inactive",
                                       colour.name(QColor::HexArgb), background.name())
                                  .arg(ratio, 0, 'f', 2));
        }
    }

    // The controls of kind inside window itself (not inside the dialogs that belong to it).
    template <class Control> static QList<Control *> controls(const QWidget *window)
    {
        QList<Control *> found = window->findChildren<Control *>();
        found.removeIf([window](Control *control) { return control->window() != window; });
        return found;
    }

    // The texts of every label, button, field and text area inside window.
    void checkTexts(const QWidget *window)
    {
        for (QPalette::ColorGroup group : Shown) {
            for (const QLabel *label : controls<QLabel>(window))
                expectReadable(label, label->foregroundRole(), behind(label, group), group, "");
            for (const QAbstractButton *button : controls<QAbstractButton>(window)) {
                // Push buttons draw their caption on their own face; check boxes and the
                // toolbar's flat buttons on what is behind them.
                const bool face = button->inherits("QPushButton");
                const QColor background =
                    face ? button->palette().color(group, QPalette::Button) : behind(button, group);
                expectReadable(button, button->foregroundRole(), background, group, "caption");
            }
            for (const QLineEdit *field : controls<QLineEdit>(window)) {
                const QColor base = field->palette().color(group, QPalette::Base);
                expectReadable(field, QPalette::Text, base, group, "text");
                expectReadable(field, QPalette::PlaceholderText, base, group, "hint");
            }
            for (const QPlainTextEdit *area : controls<QPlainTextEdit>(window)) {
                const QColor base = area->viewport()->palette().color(group, QPalette::Base);
                expectReadable(area->viewport(), QPalette::Text, base, group, "text");
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_lightPalette = QApplication::palette();
        QApplication::setPalette(darkPalette());
        QVERIFY(DarkMode::isDark());
    }

    void cleanupTestCase()
    {
        theSplash()->close();
        theMessage()->close();
        if (Window1 *window = openWindow1())
            delete window;
        QApplication::setPalette(m_lightPalette);
    }

    void init() { m_failures.clear(); }

    // A readable colour is kept as it is; another gets just enough lightness (darkness on a
    // light background) to be readable, and keeps its hue.
    void readableColours_data()
    {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        // clang-format off
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << true;
        QTest::newRow("link blue on the About window") << QColor(0, 0, 255) << QColor(245, 245, 238) << true;
        QTest::newRow("dark red on dark grey") << QColor(126, 1, 0) << QColor(53, 53, 53) << false;
        QTest::newRow("black on dark grey") << QColor(0, 0, 0) << QColor(53, 53, 53) << false;
        QTest::newRow("light grey hint on white") << QColor(160, 160, 160) << QColor(255, 255, 255) << false;
        QTest::newRow("translucent hint on white") << QColor(0, 0, 0, 128) << QColor(255, 255, 255) << false;
        QTest::newRow("sky blue on light grey") << QColor(0, 178, 238) << QColor(245, 245, 238) << false;
        // clang-format on
    }

    void readableColours()
    {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor made = Contrast::readable(wanted, background);
        QVERIFY2(Contrast::ratio(made, background) >= Contrast::Readable, qPrintable(made.name()));
        QCOMPARE(made == wanted, kept);
        if (!kept && wanted.hslSaturation() > 0)
            QVERIFY2(qAbs(made.hslHue() - wanted.hslHue()) <= 3, qPrintable(made.name()));
        QCOMPARE(Contrast::ratio(QColor(0, 0, 0), QColor(255, 255, 255)), 21.0);
    }

    void mainWindow()
    {
        Window1 *window = theWindow1();
        // The status line shows a report in its dark red; the sequence fields show their hints.
        window->ProcInfo()->setText(QStringLiteral("4 files renamed"));
        window->TFAddSeqStart()->clear();
        window->TFAddSeqMask()->clear();
        window->TFAddSeqPos()->clear();
        checkTexts(window);
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n')));

        // The status line is still a red, not the theme's plain text colour.
        const QColor status = window->ProcInfo()->palette().color(QPalette::WindowText);
        QVERIFY2(status.red() > status.green() + 60, qPrintable(status.name()));
    }

    void aboutWindow_data()
    {
        QTest::addColumn<qint64>("hasDonated");
        QTest::newRow("donation reminder") << qint64(0);
        QTest::newRow("after a donation") << qint64(1);
    }

    void aboutWindow()
    {
        QFETCH(qint64, hasDonated);
        theApp()->hasDonated = hasDonated;
        Splash *window = theSplash();
        window->Show();
        checkTexts(window);
        window->close();
        deleteClosed();
        theApp()->hasDonated = 0;
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n')));
    }

    void messageDialog()
    {
        Message *dialog = theMessage();
        dialog->StaticText1()->setText(QStringLiteral("Nothing to process."));
        dialog->PushButton2()->setVisible(true);
        dialog->PushButton2()->setEnabled(true);
        dialog->Show();
        checkTexts(dialog);
        dialog->close();
        deleteClosed();
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n')));
    }
};

VNX_GUI_TEST_MAIN(DarkPaletteTest)
#include "test_dark_palette.moc"
