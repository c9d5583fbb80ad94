#pragma once

class App;

// The start-up steps, in the order main() takes them. The command line is handed to Qt, which
// needs it; the program itself never reads it.
App *CreateAppObject(int &argc, char **argv);
void RegisterAboutHandler();
App *InitializeApplication(int &argc, char **argv);
// Runs the application's open event once the main window has first been painted, and at the
// latest after OpenEventLatestMs.
constexpr int OpenEventLatestMs = 500;
void ScheduleOpenEvent(App *app);
// Once the application object has been torn down, ends the process with exitCode without
// waiting for a host-name lookup that the version request left running.
void EndWithoutWaitingForLookups(App *app, const int &exitCode);
int RunApplication(int &argc, char **argv);
