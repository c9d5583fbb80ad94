#include "app/App.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "ui/dialogs/Message.h"
#include "ui/dialogs/PictureCanvas.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

namespace {

// Closes whatever message dialog is open and lets its deferred deletion run, so that every
// test starts without a dialog.
void closeOpenDialog()
{
    theMessage()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class MessageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { closeOpenDialog(); }
    void cleanup() { closeOpenDialog(); }

    void freshDialogLayout()
    {
        Message *dialog = theMessage();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vornalix"));
        QCOMPARE(dialog->size(), QSize(445, 178));
        QCOMPARE(dialog->minimumSize(), QSize(445, 178));
        QCOMPARE(dialog->maximumSize(), QSize(445, 178));
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

        QCOMPARE(dialog->Canvas1()->objectName(), QStringLiteral("Canvas1"));
        QCOMPARE(dialog->Canvas1()->geometry(), QRect(20, 15, 64, 64));
        QCOMPARE(dialog->Canvas1()->focusPolicy(), Qt::NoFocus);

        QLabel *label = dialog->StaticText1();
        QCOMPARE(label->objectName(), QStringLiteral("StaticText1"));
        QCOMPARE(label->geometry(), QRect(107, 24, 318, 102));
        QCOMPARE(label->text(), QString());
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));

        QPushButton *ok = dialog->PushButton1();
        QCOMPARE(ok->objectName(), QStringLiteral("PushButton1"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(345, 138, 80, 20));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->isHidden());
        QVERIFY(ok->isEnabled());

        QPushButton *cancel = dialog->PushButton2();
        QCOMPARE(cancel->objectName(), QStringLiteral("PushButton2"));
        QCOMPARE(cancel->text(), App::ltCancel());
        QCOMPARE(cancel->geometry(), QRect(253, 138, 80, 20));
        QVERIFY(cancel->isHidden());
        QVERIFY(!cancel->isEnabled());
        QVERIFY(!cancel->isDefault());
    }

    // Markup in a message is shown as it is, and a line break by CR alone breaks the line.
    void textIsPlain()
    {
        Message *dialog = theMessage();
        dialog->StaticText1()->setText(QStringLiteral("<b>bold</b>\nline"));
        QCOMPARE(dialog->StaticText1()->textFormat(), Qt::PlainText);
        QCOMPARE(dialog->StaticText1()->text(), QStringLiteral("<b>bold</b>\nline"));

        // Drawn with CR as separator, the label looks as it does with LF.
        QLabel *label = dialog->StaticText1();
        label->setText(QStringLiteral("first\nsecond"));
        const QImage withLf = label->grab().toImage();
        label->setText(QStringLiteral("first\rsecond"));
        QCOMPARE(label->text(), QStringLiteral("first\rsecond"));
        QCOMPARE(label->grab().toImage(), withLf);
        label->setText(QStringLiteral("first second"));
        QVERIFY(label->grab().toImage() != withLf);
    }

    void showReturnsAtOnce()
    {
        Message *dialog = theMessage();
        dialog->StaticText1()->setText(QStringLiteral("Working"));
        dialog->Show();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(theMessage(), dialog);
    }

    void modalAnswer_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        // clang-format off
        QTest::newRow("OK")                      << int(ModalAnswer::Ok)            << qint64(0) << qint64(1);
        QTest::newRow("Cancel")                  << int(ModalAnswer::Cancel)        << qint64(1) << qint64(0);
        QTest::newRow("close by caller keeps 0") << int(ModalAnswer::CloseByCaller) << qint64(0) << qint64(0);
        QTest::newRow("close by caller keeps 1") << int(ModalAnswer::CloseByCaller) << qint64(1) << qint64(1);
        QTest::newRow("title-bar close keeps 1") << int(ModalAnswer::TitleBarClose) << qint64(1) << qint64(1);
        // clang-format on
    }

    // ShowModal returns only after the dialog has closed, with the answer in App::msgOK.
    void modalAnswer()
    {
        QFETCH(int, how);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        theApp()->msgOK = before;

        QPointer<Message> dialog = theMessage();
        dialog->StaticText1()->setText(QStringLiteral("Go on?"));
        dialog->PushButton2()->setVisible(true);
        dialog->PushButton2()->setEnabled(true);
        const ModalAnswer answer{ModalAnswer::Answer(how)}; // answers only a modal dialog
        dialog->ShowModal();
        QCOMPARE(answer.seen().size(), 1);
        QCOMPARE(answer.seen().first().text, QStringLiteral("Go on?"));
        QCOMPARE(theApp()->msgOK, after);
        QVERIFY(dialog.isNull());

        // The next use builds a fresh dialog: OK only, the second button hidden again.
        Message *fresh = theMessage();
        QVERIFY(!fresh->PushButton1()->isHidden());
        QVERIFY(fresh->PushButton2()->isHidden());
        QVERIFY(!fresh->PushButton2()->isEnabled());
        QCOMPARE(fresh->StaticText1()->text(), QString());
    }

    // OK in a dialog that was shown without waiting also answers 1.
    void okWithoutWaiting()
    {
        theApp()->msgOK = 0;
        QPointer<Message> dialog = theMessage();
        dialog->Show();
        QTest::mouseClick(dialog->PushButton1(), Qt::LeftButton);
        QCOMPARE(theApp()->msgOK, 1);
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        QVERIFY(theMessage() != dialog);
    }

    // One dialog while open: a second use finds it with the state callers gave it; after a
    // close the next use builds a fresh one, even before the old one has been deleted.
    void oneInstance()
    {
        Message *first = theMessage();
        first->StaticText1()->setText(QStringLiteral("one"));
        first->PushButton1()->setVisible(false);
        first->Show();
        Message *again = theMessage();
        QCOMPARE(again, first);
        again->StaticText1()->setText(QStringLiteral("two"));
        again->Show();
        QCOMPARE(first->StaticText1()->text(), QStringLiteral("two"));
        QVERIFY(first->PushButton1()->isHidden());

        QPointer<Message> closed = first;
        theMessage()->close();
        Message *next = theMessage(); // the closed one still awaits deletion here
        QVERIFY(next != closed.data());
        QVERIFY(!next->PushButton1()->isHidden());
        QCOMPARE(next->StaticText1()->text(), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(theMessage(), next);
    }

    // The dialogs belong to the main window, so that a click on it does not bury them behind it;
    // the window system learns so from the transient parent of their windows.
    void dialogsBelongToTheMainWindow()
    {
        Window1 *window = theWindow1();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Message *dialog = theMessage();
        dialog->Show();
        Splash *about = theSplash();
        about->Show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(dialog->windowHandle()->transientParent(), window->windowHandle());
        QCOMPARE(about->windowHandle()->transientParent(), window->windowHandle());
        about->close();

        // A dialog is still a window of its own, with its own frame.
        QVERIFY(dialog->isWindow());
        QCOMPARE(dialog->windowType(), Qt::Dialog);
    }

    // ShowModal on a dialog that is already on screen (shown without waiting) still makes it
    // the modal window: a click on the main window does not reach it.
    void showModalOverAShownDialog()
    {
        Window1 *window = theWindow1();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget *startOver =
            window->Toolbar11()->widgetForAction(window->Toolbar11()->tbStartOver());
        const QPoint onStartOver = startOver->mapTo(window, startOver->rect().center());
        QSignalSpy pressed(window->Toolbar11(), &QToolBar::actionTriggered);

        QPointer<Message> dialog = theMessage();
        dialog->Show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onStartOver);
        QCOMPARE(pressed.size(), 1); // modeless: the main window takes the click

        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            modal = QApplication::activeModalWidget() == dialog &&
                    QGuiApplication::modalWindow() == dialog->windowHandle();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onStartOver);
            dialog->PushButton1()->click();
        });
        theApp()->msgOK = 0;
        dialog->ShowModal();
        QVERIFY(modal);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(theApp()->msgOK, 1);
    }
};

VNX_GUI_TEST_MAIN(MessageTest)
#include "test_message.moc"
