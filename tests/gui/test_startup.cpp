#include "app/AnyFileType.h"
#include "app/App.h"
#include "support/TestSupport.h"
#include "ui/main/Window1.h"

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applicationObject()
    {
        App *app = theApp();
        QVERIFY(app);
        QCOMPARE(theApp(), app);
        QCOMPARE(app->shortVersion(), QStringLiteral("2.7"));
        QCOMPARE(app->versionData().major, 2);
        QCOMPARE(app->versionData().minor, 7);
        QCOMPARE(app->versionData().stage, 3);
        QVERIFY(app->theFiles.isEmpty());
        QVERIFY(app->theFilesNew.isEmpty());
        QVERIFY(app->theFileNames.isEmpty());
        QVERIFY(!app->isProcessing);
        QVERIFY(!app->cleanList);
        QCOMPARE(app->msgOK, 0);
        QCOMPARE(app->hasDonated, 0);
    }

    void anyFileType()
    {
        QCOMPARE(AnyFileTypeName(), QStringLiteral("special/any"));
        const FileType *type = AnyFileType();
        QVERIFY(type);
        QCOMPARE(type->name, QStringLiteral("special/any"));
        QCOMPARE(type->macType, QStringLiteral("????"));
        QVERIFY(type->imported);
    }

    void oneMainWindow()
    {
        Window1 *first = theWindow1();
        OpenDefaultWindow();
        QCOMPARE(theWindow1(), first);
    }
};

VNX_GUI_TEST_MAIN(StartupTest)
#include "test_startup.moc"
