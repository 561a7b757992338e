#pragma once
// Placing a window over an area.

#include <QRect>

namespace korvane {

// The origin that puts a window of `size` with its middle on the middle of `area`.
inline QPoint centredOrigin(const QRect& area, const QSize& size)
{
    return QPoint(area.x() + area.width() / 2 - size.width() / 2,
                  area.y() + area.height() / 2 - size.height() / 2);
}

// The frame moved (not resized) so that it lies inside `bounds` as far as it fits; the
// top-left corner wins when it is larger. An invalid `bounds` changes nothing.
inline QRect keptInside(QRect frame, const QRect& bounds)
{
    if (!bounds.isValid())
        return frame;
    if (frame.right() > bounds.right())
        frame.moveRight(bounds.right());
    if (frame.bottom() > bounds.bottom())
        frame.moveBottom(bounds.bottom());
    if (frame.left() < bounds.left())
        frame.moveLeft(bounds.left());
    if (frame.top() < bounds.top())
        frame.moveTop(bounds.top());
    return frame;
}

} // namespace korvane
