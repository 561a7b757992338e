#pragma once

#include <Ambrel/Environment.h>

namespace korvane {

// The program's name, version and identifier, as the build gives them.
am::ApplicationIdentity applicationIdentity();

// Registers the screens of the home screen's rows (ScreenRegistry.h), as the program has them.
void registerApplicationScreens();

// Sets up the application object, its identity and language, opens the main window and
// runs the event loop until the user quits.
int runApplication(int argc, char* argv[]);

} // namespace korvane
