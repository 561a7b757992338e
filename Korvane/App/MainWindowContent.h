#pragma once
// The one main window of the program and the factory of its content (the home screen).
// The window registers itself here; a language change asks for a new home screen through
// the factory and puts it in place of the old one, which goes away with all its tabs.

#include <QPointer>

#include <functional>

class QMainWindow;
class QWidget;

namespace korvane {

// Registers the main window (nullptr forgets it). The registry does not own the window.
void setMainWindow(QMainWindow* window);
// The registered main window; nullptr before one is registered or after it is gone.
QMainWindow* mainWindow();

// Makes a new home screen; the window takes ownership of what it returns.
using HomeScreenFactory = std::function<QWidget*()>;
void setHomeScreenFactory(HomeScreenFactory factory);
bool hasHomeScreenFactory();

// Replaces the main window's central widget by a new home screen from the factory. The old
// one is deleted once control is back in the event loop, so a click handler inside it may
// call this safely. Returns false (and changes nothing) without a window or a factory.
bool rebuildHomeScreen();

} // namespace korvane
