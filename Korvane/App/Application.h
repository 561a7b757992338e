#pragma once

namespace korvane {

// Sets up the application object, its identity and language, opens the main window and
// runs the event loop until the user quits.
int runApplication(int argc, char* argv[]);

} // namespace korvane
