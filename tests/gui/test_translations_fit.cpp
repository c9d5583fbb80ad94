#include "app/App.h"
#include "app/core/Localized.h"
#include "support/TestSupport.h"
#include "ui/dialogs/Message.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

void closeWindows()
{
    theSplash()->close();
    theMessage()->close();
    if (Window1 *window = openWindow1())
        delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where a control's text goes wrong: empty when the whole text shows at the control's size.
QString cut(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    int needed = 0;
    int room = 0;
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        text = label->text();
        if (label->wordWrap()) {
            needed = label->heightForWidth(label->width());
            room = label->height();
        } else {
            needed = metrics.horizontalAdvance(text);
            room = label->contentsRect().width();
        }
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        text = box->text();
        needed = box->sizeHint().width();
        room = box->width();
    } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        needed = metrics.horizontalAdvance(text);
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    } else if (const auto *tool = qobject_cast<const QToolButton *>(control)) {
        text = tool->text();
        needed = metrics.horizontalAdvance(text);
        room = tool->width();
    }
    if (needed <= room)
        return {};
    return QStringLiteral("%1 \"%2\" needs %3, has %4")
        .arg(control->objectName().isEmpty() ? control->metaObject()->className()
                                             : control->objectName(),
             text)
        .arg(needed)
        .arg(room);
}

QStringList cutTexts(const QWidget *window)
{
    QStringList found;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window || !control->isVisibleTo(window))
            continue; // the dialogs that belong to the window are checked on their own
        if (QString problem = cut(control); !problem.isEmpty())
            found.append(problem);
    }
    return found;
}

} // namespace

// In every language the program speaks, each label, check box, button and toolbar caption of the
// main window, the About window and the message dialog shows its whole text at the designed size.
class TranslationsFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_font = QApplication::font(); }

    void cleanupTestCase()
    {
        closeWindows();
        Localized::setUserLanguage({});
        QApplication::setFont(m_font);
    }

    // Also with a desktop font a third larger than the one the windows were laid out for, as a
    // desktop with 12-point text has: the captions that would not fit get a smaller font.
    void wholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("scale");
        for (const char *language : {"en", "fr", "de", "it", "es", "nl"}) {
            QTest::newRow(language) << QString::fromLatin1(language) << 1.0;
            QTest::addRow("%s, larger font", language) << QString::fromLatin1(language) << 4.0 / 3;
        }
    }

    void wholeTexts()
    {
        QFETCH(QString, language);
        QFETCH(qreal, scale);
        closeWindows();
        QFont font = m_font;
        font.setPointSizeF(m_font.pointSizeF() * scale);
        QApplication::setFont(font);
        Localized::setUserLanguage(language);

        Window1 *window = theWindow1();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->centralWidget()->size(),
                 QSize(Window1::DesignedWidth, Window1::DesignedHeight));
        if (language != QLatin1String("en")) // the texts are the language's own
            QVERIFY(window->Label11()->text() != QStringLiteral("Start at"));

        Splash *about = theSplash();
        about->Show();
        Message *message = theMessage();
        message->PushButton2()->setVisible(true);
        message->Show();

        QStringList problems = cutTexts(window);
        problems += cutTexts(about);
        // The dialog's own texts with each message of ours that it shows in the language.
        for (const QString &text :
             {App::ltNewVersion(),
              QStringLiteral("Some files are not accepted because of a / in the name.")}) {
            message->StaticText1()->setText(text);
            problems += cutTexts(message);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

private:
    QFont m_font;
};

VNX_GUI_TEST_MAIN(TranslationsFitTest)
#include "test_translations_fit.moc"
