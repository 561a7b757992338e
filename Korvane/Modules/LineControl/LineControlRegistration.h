#pragma once
// Puts line control into the application: the password gate of the home screen's line
// control row and, behind it, the line-control screen. Called once at start, before the
// home screen is built.

namespace korvane {

void registerLineControl();

} // namespace korvane
