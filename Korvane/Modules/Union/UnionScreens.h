#pragma once

namespace korvane {

// Registers the union list as the union tab's screen. Called once at start, before the
// home screen is made.
void registerUnionScreens();

} // namespace korvane
