#include "support/TestSupport.h"

#include "app/App.h"
#include "app/Startup.h"

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> &configDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

namespace TestSupport {

App *makeApp(int &argc, char **argv)
{
    configDir() = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", configDir()->path().toLocal8Bit());
    App *app = InitializeApplication(argc, argv);
    // No product server is reachable from tests: a closed loopback port fails at once instead
    // of waiting for a name lookup. Tests of the version check point it at their own server.
    app->versionCheckUrl =
        QUrl(QStringLiteral("https://127.0.0.1:9/downloads/vornalix/files/vnx-version.js"));
    return app;
}

QString configFolder()
{
    return configDir() ? configDir()->path() : QString();
}

} // namespace TestSupport
