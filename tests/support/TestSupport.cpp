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
    return InitializeApplication(argc, argv);
}

QString configFolder()
{
    return configDir() ? configDir()->path() : QString();
}

} // namespace TestSupport
