#pragma once

#include <Ambrel/Environment.h>

class QWidget;

namespace am {
class UserDefaults;
}

namespace korvane {

// The program's name, version and identifier, as the build gives them.
am::ApplicationIdentity applicationIdentity();

// Sets up the application object, its identity and language, opens the main window and
// runs the event loop until the user quits. A second start of the same user brings the
// running window forward and ends at once (status 0).
int runApplication(int argc, char* argv[]);

// Warns over `window` when the settings file could not be written, with the reason: once
// for each run of failed writes (the store tells only the first).
void tellSettingsWriteFailures(am::UserDefaults& store, QWidget* window);

// Shows the window restored, raised and active.
void bringForward(QWidget* window);

} // namespace korvane
