#pragma once

#include <QPalette>
#include <QString>

#include <memory>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class NetworkingDevice;

namespace korvane {

class VideoListViewController;

// The pieces the list screens of the play-list module (lists, videos, list editor) are
// built from, so the three look and move alike.

// Paints the screen dark (its window, and its base too when withBase) and returns the
// palette it set.
QPalette paintListScreenDark(QWidget* screen, bool withBase);

// The screen's bold 15 pt title, translated from key.
QLabel* makeListScreenTitle(const QString& key);

// A button translated from key, named for tests and style sheets.
QPushButton* keyedButton(const QString& key, const QString& name);

// A label in the text colour translated from key.
QLabel* keyedLabel(const QString& key);

// The row of the title and buttons above a list.
QHBoxLayout* makeListTopBar();

// The strip naming a list's columns; fill the returned row.
QWidget* makeListColumnHeader(QHBoxLayout** row);

// The plain list the rows are placed in, painted with palette.
QListWidget* makeListTable(const QPalette& palette);

// Pushes the video list over from (selecting: rows are picked for the editor below).
void pushVideoList(QWidget* from, std::shared_ptr<NetworkingDevice> device, bool selecting);

// Pops the screen's own page off its navigation stack.
void popListScreen(QWidget* screen);

} // namespace korvane
