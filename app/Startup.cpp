#include "app/Startup.h"

#include "app/AfterFirstPaint.h"
#include "app/AnyFileType.h"
#include "app/App.h"
#include "app/Pictures.h"
#include "rename/RenameJournal.h"
#include "ui/main/MenuBar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>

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

int RunApplication(int &argc, char **argv)
{
    std::unique_ptr<App> app(InitializeApplication(argc, argv));
    OpenDefaultWindow();
    ScheduleOpenEvent(app.get());
    return App::exec();
}
