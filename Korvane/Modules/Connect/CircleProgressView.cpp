/*
 * Draws a coloured arc on a faint ring: each timer tick moves the angle and requests a repaint,
 * and paintEvent() draws from that angle alone.
 */
#include "Modules/Connect/CircleProgressView.h"

#include "Widget/Basic/Colors.h"

#include <QPainter>

namespace korvane {

CircleProgressView::CircleProgressView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 24 degrees every 40 ms make a full turn in 15 ticks, or 600 ms.
        m_angle = (m_angle + 24) % 360;
        update();
    });
}

void CircleProgressView::startAnimation()
{
    m_timer.start();
}

void CircleProgressView::stopAnimation()
{
    m_timer.stop();
}

void CircleProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = 3;
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor(255, 255, 255, 40), pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(globalThemeColor(), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt takes sixteenths of a degree, counter-clockwise; the minus sign turns the arc clockwise.
    painter.drawArc(ring, -m_angle * 16, 100 * 16);
}

} // namespace korvane
