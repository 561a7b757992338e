#pragma once
// A widget can be given a "kl_" key instead of a text: the key is stored on the widget
// (the dynamic property "internationalKey", which .ui files may set too) and the key's
// text in the installed language is shown. Keeping the key lets a screen show its texts
// again after the language changed (applyInternationalKeys).

#include <QString>

class QWidget;

namespace am {

// Names of the dynamic properties that hold the keys.
inline constexpr const char* kInternationalKeyProperty = "internationalKey";
inline constexpr const char* kToolTipKeyProperty = "toolTipKey";

// Stores the key on the widget and shows its text where the widget shows its text:
// a button's or label's text, a line edit's placeholder, a text edit's whole (plain)
// text, a group box's title, and for any other widget that is a window its window title.
// An empty key removes the stored key and leaves the widget's text as it is, so a caller
// can put a text of its own on the widget next.
void setInternationalKey(QWidget* widget, const QString& key);

// The key stored on the widget; empty when it has none.
QString internationalKey(const QWidget* widget);

// Stores the key and sets the widget's tool tip to the key's text; an empty key removes
// the key and clears the tool tip.
void setToolTipKey(QWidget* widget, const QString& key);

// The tool-tip key stored on the widget; empty when it has none.
QString toolTipKey(const QWidget* widget);

// Shows the texts of the stored keys again on the widget and every widget below it
// (after a language change, or after a .ui file set the properties).
void applyInternationalKeys(QWidget* root);

} // namespace am
