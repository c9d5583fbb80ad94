#include "app/App.h"
#include "support/TestSupport.h"
#include "ui/main/Toolbar1.h"

#include <QAction>
#include <QHelpEvent>
#include <QMainWindow>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {
// Asks a widget for its tooltip the way the toolkit does when the mouse rests on it.
bool tooltipShown(QWidget *widget)
{
    QToolTip::hideText(); // hides after a short delay
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return true;
    const QPoint pos = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &help);
    return QToolTip::isVisible();
}
} // namespace

class ToolbarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QMainWindow> window;
    Toolbar1 *toolbar = nullptr;

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<QMainWindow>();
        toolbar = new Toolbar1(window.get());
        window->addToolBar(toolbar);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        QToolTip::hideText();
        window.reset();
    }

    void items()
    {
        QCOMPARE(toolbar->objectName(), QStringLiteral("Toolbar11"));
        QVERIFY(!toolbar->isMovable());
        QVERIFY(!toolbar->isFloatable());
        QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

        const QList<QAction *> actions = toolbar->actions();
        QCOMPARE(actions, (QList<QAction *>{toolbar->tbProcess(), toolbar->tbStartOver(),
                                            toolbar->ToolItem2()}));
        const char *names[] = {"tbProcess", "tbStartOver", "ToolItem2"};
        const char *captions[] = {"Process", "Start over", "Untitled"};
        for (int i = 0; i < 3; ++i) {
            QAction *action = actions[i];
            QCOMPARE(action->objectName(), QLatin1String(names[i]));
            QCOMPARE(action->text(), QLatin1String(captions[i]));
            QVERIFY(action->isEnabled());
            QCOMPARE(action->icon().isNull(), i == 2);
            QWidget *shown = toolbar->widgetForAction(action);
            QVERIFY(shown);
            QVERIFY(shown->isVisible());
            QVERIFY(shown->isEnabled());
            // The third item is an empty space, not a button with a caption.
            QCOMPARE(qobject_cast<QToolButton *>(shown) != nullptr, i != 2);
        }
        QWidget *space = toolbar->widgetForAction(toolbar->ToolItem2());
        QVERIFY(space->children().isEmpty());
        QVERIFY(space->width() > 0);
        QVERIFY(toolbar->tbProcess()->icon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(toolbar->tbStartOver()->icon().availableSizes().contains(QSize(32, 32)));
    }

    void noTooltips()
    {
        // A plain tool button with an action shows the caption as its tooltip...
        QToolButton plain(window.get());
        plain.setDefaultAction(new QAction(QStringLiteral("Plain"), &plain));
        plain.show();
        QVERIFY(tooltipShown(&plain));
        QCOMPARE(QToolTip::text(), QStringLiteral("Plain"));

        // ...the toolbar's buttons show none, also once the window has changed a caption.
        toolbar->tbProcess()->setText(QStringLiteral("Traiter"));
        for (QAction *action : toolbar->actions())
            QVERIFY2(!tooltipShown(toolbar->widgetForAction(action)),
                     qPrintable(action->objectName()));
    }

    // Each button reports its item; a click on the space reports nothing.
    void pressingReportsTheItem()
    {
        QSignalSpy spy(toolbar, &QToolBar::actionTriggered);
        for (QAction *action : toolbar->actions()) {
            spy.clear();
            QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
            if (action == toolbar->ToolItem2()) {
                QCOMPARE(spy.size(), 0);
                continue;
            }
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy.at(0).at(0).value<QAction *>(), action);
        }
    }
};

VNX_GUI_TEST_MAIN(ToolbarTest)
#include "test_toolbar.moc"
