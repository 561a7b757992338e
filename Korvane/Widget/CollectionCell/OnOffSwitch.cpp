#include "Widget/CollectionCell/OnOffSwitch.h"

#include "Widget/Basic/Colors.h"

#include <QPainter>

namespace korvane {

OnOffSwitch::OnOffSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void OnOffSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor on = globalThemeColor();
    if (!on.isValid())
        on = QColor(17, 108, 214);
    QColor fill = isChecked() ? on : QColor(90, 92, 104);
    if (!isEnabled())
        fill = fill.darker(150);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    // The knob sits on the "on" side: the trailing side in the layout direction.
    const bool trailing = isChecked() != (layoutDirection() == Qt::RightToLeft);
    const qreal x = trailing ? track.right() - 2 - knob : track.left() + 2;
    p.setBrush(isEnabled() ? Qt::white : QColor(200, 200, 200));
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    // The keyboard focus is shown by the application's focus ring (KeyboardFocus).
}

} // namespace korvane
