#include "App/Application.h"

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char* argv[])
{
    // Reading the system's font configuration and font caches takes several milliseconds
    // that the first window waits for: a thread of its own does it while the application
    // connects to the display. Fontconfig allows this; should the toolkit ask before it is
    // done, each reads the configuration and one result is kept.
    std::thread fonts([] { FcInit(); });
    // A second start ends at once: the thread is done before the toolkit lets go of the
    // font configuration, so that the two never overlap.
    const int status = korvane::runApplication(argc, argv, [&fonts] { fonts.join(); });
    if (fonts.joinable())
        fonts.join();
    return status;
}
