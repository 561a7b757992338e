/*
 * Sets only the pixel size on a default font and has wrapping in place before the key gives the
 * label its text.
 */
#include "App/KeyedLabel.h"

#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QLabel>

namespace korvane {

QColor secondaryTextColor()
{
    return QColor(170, 174, 190);
}

QLabel* keyedLabel(const QString& key, int pixelSize, const QColor& colour, bool wrap)
{
    QFont font;
    font.setPixelSize(pixelSize);
    QLabel* label = makeLabel(std::nullopt, colour, font);
    label->setWordWrap(wrap);
    if (!key.isEmpty())
        am::setInternationalKey(label, key);
    return label;
}

} // namespace korvane
