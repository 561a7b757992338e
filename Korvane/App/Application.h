#pragma once

#include <Ambrel/Environment.h>

#include <functional>

class QWidget;

namespace am {
class UserDefaults;
}

namespace korvane {

// The program's name, version and identifier, as the build gives them.
am::ApplicationIdentity applicationIdentity();

// Registers the screens of the home screen's rows (ScreenRegistry.h), as the program has them.
void registerApplicationScreens();

// Sets up the application object, its identity and language, opens the main window and
// runs the event loop until the user quits. A second start of the same user brings the
// running window forward and ends at once (status 0); `beforeEarlyEnd` then runs before the
// application object goes (the entry waits there for work it started beside it).
int runApplication(int argc, char* argv[], const std::function<void()>& beforeEarlyEnd = {});

// Warns over the window `window` gives at that moment when the settings file could not be
// written, with the reason: once for each run of failed writes (the store tells only the
// first). Set up before anything is written, so that no first failure goes untold.
void tellSettingsWriteFailures(am::UserDefaults& store, std::function<QWidget*()> window);

} // namespace korvane
