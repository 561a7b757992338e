/*
 * Paints a slider in three layers: bar, tick marks, then the style's knob on top. paintEvent asks
 * the style for the groove and knob geometry, while two static functions turn widths and values
 * into positions without needing a widget. The tick count is the only state added to QSlider's
 * own.
 */
#include "Widget/Basic/LinearSliderCell.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

namespace korvane {

LinearSliderCell::LinearSliderCell(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void LinearSliderCell::setNumberOfTickMarks(int count)
{
    m_numberOfTickMarks = std::max(0, count);
    update();
}

// Asks the current style for the handle rectangle, so the result can change with the style or the
// slider's size.
qreal LinearSliderCell::knobThickness() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).width();
}

QList<QRectF> LinearSliderCell::tickMarkRects(qreal controlWidth, qreal knobThickness, int count)
{
    QList<QRectF> rects;
    if (count <= 0)
        return rects;
    // Half a knob is kept free at both ends. Width 208, knob 8 and 5 marks give a usable width of
    // 200 and a step of 50, so the marks' left edges are at 4, 54, 104, 154 and 204.
    const qreal half = knobThickness * 0.5;
    const qreal usable = controlWidth - 2 * half;
    // A single mark gets step 0, which avoids dividing by zero and puts it at the left end.
    const qreal step = count > 1 ? usable / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
        rects.append(QRectF(half + i * step, 1, 2, 6));
    return rects;
}

qreal LinearSliderCell::filledWidth(double value, double minimum, double maximum, qreal controlWidth)
{
    // An empty or reversed range has no fraction to compute; returning here avoids a division by
    // zero.
    if (maximum <= minimum)
        return 0;
    const double fraction = (value - minimum) / (maximum - minimum);
    return fraction * (controlWidth - 8);
}

void LinearSliderCell::drawBarInside(QPainter& painter, const QRectF& rect, bool) const
{
    QRectF bar = rect;
    bar.setHeight(2);
    QPainterPath track;
    track.addRoundedRect(bar, 2.5, 2.5);
    painter.fillPath(track, Qt::white);

    QRectF filled = bar;
    filled.setWidth(filledWidth(value(), minimum(), maximum(), width()));
    QPainterPath part;
    part.addRoundedRect(filled, 2.5, 2.5);
    painter.fillPath(part, Qt::white);
}

void LinearSliderCell::drawTickMarks(QPainter& painter) const
{
    for (const QRectF& mark : tickMarkRects(width(), knobThickness(), m_numberOfTickMarks)) {
        QPainterPath path;
        path.addRoundedRect(mark, 1, 1);
        painter.fillPath(path, Qt::white);
    }
}

void LinearSliderCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    drawBarInside(painter, QRectF(groove.left(), groove.center().y() - 1, groove.width(), 2), false);
    drawTickMarks(painter);

    // The knob is the style's own.
    option.subControls = QStyle::SC_SliderHandle;
    // Restricting subControls to the handle keeps the style from painting its own groove over the
    // bar.
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

} // namespace korvane
