#pragma once

class App;

// The start-up steps, in the order main() takes them. The command line is handed to Qt, which
// needs it; the program itself never reads it.
App *CreateAppObject(int &argc, char **argv);
void RegisterAboutHandler();
App *InitializeApplication(int &argc, char **argv);
int RunApplication(int &argc, char **argv);
