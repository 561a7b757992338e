#pragma once

#include <Ambrel/Environment.h>

#include <QString>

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
// The reason is worded when the warning shows, in the language in use then.
void tellSettingsWriteFailures(am::UserDefaults& store, std::function<QWidget*()> window);

// Why a file could not be written, in the operator's words and the language shown now,
// from the system's error number of the failure (0: none known).
QString fileWriteFailureText(const QString& fileName, int code);

// Warns over `window` that the settings file could not be read and where it was kept
// aside, so that the operator knows why the program started with its default settings.
// Once: nothing when the store kept no file aside since it was last asked.
void tellKeptAsideSettings(am::UserDefaults& store, QWidget* window);

} // namespace korvane
