/*
 * Keeps a push button's background in step with its enabled state: the constructor sets the first
 * colour, and changeEvent sets it again on each enabled change.
 */
#include "Widget/Basic/KVButton.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/ViewLayer.h"

#include <QEvent>

namespace korvane {

KVButton::KVButton(QWidget* parent) : KVButton(QString(), parent) {}

KVButton::KVButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Flat, so the layer's colour is what the button shows behind its title.
    setFlat(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, globalTextColor());
    // This must follow the line above, which writes ButtonText for every group and would overwrite
    // the disabled shade.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, globalTextColor().darker(140));
    setPalette(palette);
    setCRadius(this, 4);
    applyEnabledColor();
}

QColor KVButton::disabledColor()
{
    return QColor(85, 85, 85);
}

void KVButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Disabling a parent sends this event too, and isEnabled() already gives the new state.
    if (event->type() == QEvent::EnabledChange)
        applyEnabledColor();
}

void KVButton::applyEnabledColor()
{
    setBgColor(this, isEnabled() ? globalThemeColor() : disabledColor());
}

} // namespace korvane
