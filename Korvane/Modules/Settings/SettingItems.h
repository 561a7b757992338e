#pragma once
// The setting item of each module: made, then filled from its module's row and its device
// record. The settings screen hosts them; anything else that shows an item alone (a test,
// a gallery) makes and fills it the same way.

#include "Modules/Settings/Model/SettingRows.h"
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"

class QWidget;

namespace korvane::settings {

// The item widget of the module's kind, not yet filled; its object name is the module's.
QWidget* newItem(FunctionModule module);

// Fills the item from its module's row and the device record, as before every showing.
// A single-button item gets completion for its request. Left to the host: the Bluetooth
// list, the advanced toggle's button and the flows the screen attaches to its buttons.
void fillItem(FunctionModule module, QWidget* item, FunctionSingleButtonItem::Completion completion = {});

} // namespace korvane::settings
