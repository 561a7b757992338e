#pragma once

namespace korvane {

// Registers the union list as the union tab's screen, the union screen it opens and the
// member screens the union screen opens. Called once at start, before the home screen is
// made.
void registerUnionScreens();

} // namespace korvane
