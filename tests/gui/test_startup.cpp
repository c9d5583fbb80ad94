/*
 * Checks the state the program starts in: the application object's version data and empty lists
 * and flags, the wildcard file type, a single main window, the icon shared by the application and
 * each window, and the timing of a file-open event from the platform. That event is held until the
 * main window has been painted, and its file then replaces the earlier list.
 */
#include "app/AnyFileType.h"
#include "app/App.h"
#include "app/Pictures.h"
#include "app/Startup.h"
#include "rename/FileEntry.h"
#include "support/TestSupport.h"
#include "ui/dialogs/Message.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/Window1.h"

#include <QApplication>
#include <QFile>
#include <QFileOpenEvent>
#include <QTemporaryDir>

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applicationObject()
    {
        App *app = theApp();
        QVERIFY(app);
        // Repeated calls return the same application object.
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
        // Opening the default window again reuses the existing main window.
        QCOMPARE(theWindow1(), first);
    }

    // The title bars, the task bar and the window switcher show our icon, at every scale.
    void applicationIcon()
    {
        const QIcon ours = icon23_128();
        QVERIFY(!ours.isNull());
        const QIcon shown = QApplication::windowIcon();
        // Same three sizes, and each size's pixmap is compared image by image.
        QCOMPARE(shown.availableSizes(), ours.availableSizes());
        QCOMPARE(shown.availableSizes().size(), 3);
        for (const QSize &size : ours.availableSizes())
            QCOMPARE(shown.pixmap(size).toImage(), ours.pixmap(size).toImage());
        // Each window takes it: the main window, the About window, the message dialog.
        const QWidget *windows[] = {theWindow1(), theSplash(), theMessage()};
        for (const QWidget *window : windows)
            QCOMPARE(window->windowIcon().cacheKey(), shown.cacheKey());
        theSplash()->close();
        theMessage()->close();
    }

    // The open event runs from the event loop once the main window has been painted; a file
    // the platform asks to open before it is listed after it, not emptied away by it.
    void openEventAfterThePaint()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("launch.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        App *app = theApp();
        const QString earlier = FileEntry::make("/earlier/a.txt", "a.txt");
        app->theFiles = QStringList{earlier};
        app->theFilesNew = QStringList{"a.txt"};

        // Scheduled before the event arrives, so an event sent straight away leaves the earlier
        // list untouched.
        ScheduleOpenEvent(app);
        QFileOpenEvent opened(path);
        QCoreApplication::sendEvent(app, &opened);
        QCOMPARE(app->theFiles, QStringList{earlier});

        theWindow1()->show();
        theWindow1()->update();
        // QTRY_COMPARE runs the event loop until the paint lets the held event through.
        QTRY_COMPARE(app->theFiles, QStringList{FileEntry::make(path, "launch.txt")});

        // Keeps the application running while the other windows close; initFields("A") resets the
        // fields for later tests.
        app->setQuitOnLastWindowClosed(false);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != theWindow1())
                window->close();
        }
        app->initFields("A");
    }
};

VNX_GUI_TEST_MAIN(StartupTest)
#include "test_startup.moc"
