#pragma once

#include <QList>
#include <QRectF>
#include <QSlider>

namespace korvane {

// A horizontal slider drawn as a thin white bar with small white tick marks under the
// knob's track.
class LinearSliderCell : public QSlider {
    Q_OBJECT
public:
    explicit LinearSliderCell(QWidget* parent = nullptr);

    // Marks spread evenly over the knob's track; 0 draws none.
    int numberOfTickMarks() const { return m_numberOfTickMarks; }
    void setNumberOfTickMarks(int count);

    // Width of the knob along the bar.
    qreal knobThickness() const;

    // Draws the bar: white, 2 points high, with the part up to the value over it.
    void drawBarInside(QPainter& painter, const QRectF& rect, bool flipped) const;
    void drawTickMarks(QPainter& painter) const;

    // Where the marks go on a control of the given width (each 2 by 6 at y = 1).
    static QList<QRectF> tickMarkRects(qreal controlWidth, qreal knobThickness, int count);
    // Width of the part up to the value: fraction of the range times (control width - 8).
    static qreal filledWidth(double value, double minimum, double maximum, qreal controlWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_numberOfTickMarks = 0;
};

} // namespace korvane
