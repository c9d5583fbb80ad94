#include "app/Startup.h"

#include "app/AfterFirstPaint.h"
#include "app/AnyFileType.h"
#include "app/App.h"
#include "app/Pictures.h"
#include "app/VersionCheck.h"
#include "rename/RenameJournal.h"
#include "ui/main/MenuBar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>

App *CreateAppObject(int &argc, char **argv)
{
    auto *app = new App(argc, argv);
    app->Constructor();

    VersionData version;
    version.major = 2;
    version.minor = 7;
    version.bug = 0;
    version.nonRelease = 0;
    version.stage = 3; // final release
    version.longVersion = QStringLiteral("2.7.0 (final release)");
    version.shortVersion = QStringLiteral("2.7");
    version.packageInfo = version.longVersion;
    app->setVersionData(version);
    App::setApplicationName(QStringLiteral("Vornalix"));
    App::setApplicationDisplayName(QStringLiteral("Vornalix"));
    // Every window shows the program's icon in its title bar, the task bar and the window
    // switcher, not the toolkit's generic one.
    App::setWindowIcon(icon23_128());

    // The one menu bar; the main window shows it.
    theMenuBar1();
    return app;
}

void RegisterAboutHandler()
{
    QAction *about = AboutMenuItem();
    if (about)
        QObject::connect(about, &QAction::triggered, theApp(), [] { theApp()->About_Action(); });
}

App *InitializeApplication(int &argc, char **argv)
{
    // Qt 6 scales for high-resolution screens by itself; let fractional factors through.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    RegisterFileTypes();
    App *app = CreateAppObject(argc, argv);
    RegisterAboutHandler();
    // Renames through a temporary name are recorded beside the preferences; one that a killed
    // run left half done is finished (or undone) now.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    RenameJournal::setFolder(
        config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("vnx-rename-steps")));
    RenameJournal::recover();
    return app;
}

void ScheduleOpenEvent(App *app)
{
    // Files the platform asks to open before the open event has emptied the lists wait for it.
    app->holdOpenedFiles(true);
    // The open event runs from the event loop, so that quitting, modal dialogs and the version
    // request's wait inside it behave; it waits for the main window to be on screen, so that
    // the About window and the version request do not hold up the window's first appearance.
    AfterFirstPaint::run(theWindow1(), OpenEventLatestMs, [] { theApp()->Event_Open(); });
}

void EndWithoutWaitingForLookups(App *app, const int &exitCode)
{
    // Qt waits for its host-name lookups at the very end of the application object's tear-down,
    // after the windows, the clipboard's hand-over, the display connection and the program's
    // own worker threads are done with. A lookup that the version request gave up on may keep
    // that wait going for seconds, and nothing needs its result: the process ends right there.
    // Connected before the first request, this runs before Qt's clean-up of its lookups, which
    // is connected to the same signal when the first lookup starts.
    QObject::connect(app, &QObject::destroyed, [&exitCode] {
        if (!VersionCheck::lookupMayBeRunning())
            return;
        std::fflush(nullptr);
        std::_Exit(exitCode);
    });
}

int RunApplication(int &argc, char **argv)
{
    int exitCode = 0;
    std::unique_ptr<App> app(InitializeApplication(argc, argv));
    EndWithoutWaitingForLookups(app.get(), exitCode);
    OpenDefaultWindow();
    ScheduleOpenEvent(app.get());
    exitCode = App::exec();
    // The event loop returns only once every handler has returned: the preferences are saved
    // and no rename run is left in the middle of its files.
    app.reset();
    return exitCode;
}
