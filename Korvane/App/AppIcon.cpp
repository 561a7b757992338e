#include "App/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace korvane {

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(43, 45, 60));
    painter.drawEllipse(disc);

    // The trail of the turning blade: arcs of light that fade towards the tail.
    const QPointF centre = disc.center();
    const qreal radius = disc.width() / 2;
    for (int i = 0; i < 12; ++i) {
        QColor colour = QColor::fromHsvF(0.55 + i * 0.03, 0.8, 1.0);
        colour.setAlphaF(0.15 + 0.07 * i);
        QPen pen(colour, qMax(1.0, size * 0.06), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const qreal r = radius * (0.25 + 0.06 * i);
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), (90 + i * 12) * 16, 70 * 16);
    }
    // The blade itself.
    painter.setPen(QPen(QColor(255, 255, 255), qMax(1.0, size * 0.05), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(0, -radius * 0.9));
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, size * 0.07, size * 0.07);
    return pixmap;
}

} // namespace

QIcon appIcon(int largestSize)
{
    // Made on each call: a pixmap kept in a static would outlive the application object.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (size <= largestSize)
            icon.addPixmap(drawIcon(size));
    }
    return icon;
}

} // namespace korvane
