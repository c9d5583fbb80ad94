#include "app/AfterFirstPaint.h"
#include "app/App.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWidget>

namespace {

// A window that notes when it has been painted.
class PaintedWindow : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override { painted = true; }
};

} // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The call waits for the first paint, runs after it, and runs from the event loop.
    void runsAfterTheFirstPaint()
    {
        PaintedWindow window;
        int calls = 0;
        bool paintedFirst = false;
        AfterFirstPaint::run(&window, 60000, [&] {
            ++calls;
            paintedFirst = window.painted;
        });
        QCOMPARE(calls, 0);
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        QVERIFY(paintedFirst);
        window.update();
        QTest::qWait(50);
        QCOMPARE(calls, 1);
    }

    // A window that is never shown does not hold the call up beyond the given time, and the
    // call still runs once only.
    void runsAtTheLatestAfterTheTimeGiven()
    {
        PaintedWindow window;
        int calls = 0;
        QElapsedTimer waited;
        waited.start();
        AfterFirstPaint::run(&window, 100, [&] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        QVERIFY(waited.elapsed() >= 90);
        window.show();
        QTest::qWait(200);
        QCOMPARE(calls, 1);
    }

    // A window that is gone before its paint leaves the call to the time limit.
    void windowDeletedFirst()
    {
        int calls = 0;
        auto *window = new PaintedWindow;
        AfterFirstPaint::run(window, 100, [&] { ++calls; });
        delete window;
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    }
};

VNX_GUI_TEST_MAIN(AfterFirstPaintTest)
#include "test_afterfirstpaint.moc"
