/*
 * Drives ListGuard through single-threaded call sequences and checks how it orders list changes,
 * previews and runs, judged by its return values and by when the callbacks fire. enterChange,
 * enterPreview and enterRun return true when the caller may start at once. Otherwise the callback
 * they were given is queued for a later finish(), dropped, or, for a preview during a preview,
 * replaced by a restart flag. Each started piece of work is closed by finish(); that is where
 * queued callbacks fire and where stopRequested() is cleared.
 */
#include "rename/ListGuard.h"

#include <QTest>

class ListGuardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void idleRunsEverythingAtOnce()
    {
        ListGuard guard;
        QVERIFY(guard.enterChange({}));
        QVERIFY(guard.enterPreview({}));
        guard.finish();
        QVERIFY(guard.enterRun({}));
        guard.finish();
        QCOMPARE(guard.work(), ListGuard::Work::Idle);
    }

    void previewRequestDuringPreviewRestarts()
    {
        ListGuard guard;
        QVERIFY(guard.enterPreview({}));
        // A second preview is not queued; the running one is asked to restart instead, and
        // takeRestart() reports that flag once and clears it.
        QVERIFY(!guard.enterPreview([] { QFAIL("must not be queued"); }));
        QVERIFY(guard.takeRestart());
        QVERIFY(!guard.takeRestart());
        guard.finish();
    }

    void changeDuringPreviewStopsItThenRuns()
    {
        ListGuard guard;
        QStringList log;
        QVERIFY(guard.enterPreview({}));
        // A change while a preview runs asks the preview to stop, and its callback waits for
        // finish() instead of running now.
        QVERIFY(!guard.enterChange([&] { log << QStringLiteral("drop"); }));
        QVERIFY(guard.stopRequested());
        QVERIFY(log.isEmpty());
        guard.finish();
        QCOMPARE(log, QStringList{QStringLiteral("drop")});
        QVERIFY(!guard.stopRequested());
    }

    void runDuringPreviewWaitsWithoutStopping()
    {
        ListGuard guard;
        int runs = 0;
        QVERIFY(guard.enterPreview({}));
        QVERIFY(!guard.enterRun([&] { ++runs; }));
        QVERIFY(!guard.stopRequested());
        guard.finish();
        QCOMPARE(runs, 1);
    }

    void changeAfterWaitingRunLetsThePreviewFinish()
    {
        ListGuard guard;
        QStringList log;
        QVERIFY(guard.enterPreview({}));
        QVERIFY(!guard.enterRun([&] { log << QStringLiteral("run"); }));
        QVERIFY(!guard.enterChange([&] { log << QStringLiteral("drop"); }));
        QVERIFY(!guard.stopRequested()); // the run needs the whole preview
        guard.finish();
        QCOMPARE(log, (QStringList{QStringLiteral("run"), QStringLiteral("drop")}));
    }

    void duringRunSecondRunIgnoredRestWaitsInOrder()
    {
        ListGuard guard;
        QStringList log;
        QVERIFY(guard.enterRun({}));
        // A second run while one runs is dropped, and so is a second preview once one already
        // waits; the waiting preview and change fire in the order they came.
        QVERIFY(!guard.enterRun([&] { log << QStringLiteral("run"); }));
        QVERIFY(!guard.enterPreview([&] { log << QStringLiteral("preview"); }));
        QVERIFY(!guard.enterPreview([&] { log << QStringLiteral("preview again"); }));
        QVERIFY(!guard.enterChange([&] { log << QStringLiteral("start over"); }));
        guard.finish();
        QCOMPARE(log, (QStringList{QStringLiteral("preview"), QStringLiteral("start over")}));
    }

    void waitingWorkThatStartsAPreviewLetsTheRestWait()
    {
        ListGuard guard;
        QStringList log;
        QVERIFY(guard.enterRun({}));
        QVERIFY(!guard.enterChange([&] {
            // a drop that ends in a preview, during which another command arrives
            log << QStringLiteral("drop");
            // By the time the queued callback fires, the run has finished, so this preview starts
            // at once. The change made during it still waits until the outer callback has
            // returned, even though finish() is called inside.
            QVERIFY(guard.enterPreview({}));
            QVERIFY(!guard.enterChange([&] { log << QStringLiteral("delete"); }));
            guard.finish();
            log << QStringLiteral("drop done");
        }));
        guard.finish();
        QCOMPARE(log, (QStringList{QStringLiteral("drop"), QStringLiteral("drop done"),
                                   QStringLiteral("delete")}));
    }
};

QTEST_GUILESS_MAIN(ListGuardTest)
#include "test_listguard.moc"
