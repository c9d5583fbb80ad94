#pragma once

#include <QTemporaryDir>
#include <QTest>

class App;

namespace TestSupport {

// Builds the application object the way the program does (file type, version data, menu bar,
// About binding), with the preferences folder in a fresh temporary folder.
App *makeApp(int &argc, char **argv);

// The temporary configuration folder that makeApp set up.
QString configFolder();

} // namespace TestSupport

// main() for a GUI test: the real App, then the test object.
#define VNX_GUI_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        App *app = TestSupport::makeApp(argc, argv);                                               \
        TestObject test;                                                                           \
        const int result = QTest::qExec(&test, argc, argv);                                        \
        delete app;                                                                                \
        return result;                                                                             \
    }
