/*
 * Paints the two mode pictures on transparent square pixmaps and returns them as icons. Both use
 * the same helpers for the display and the waves, placed mostly by fractions of the canvas side.
 * The helpers leave their pen and brush set on the painter, so a caller chooses its own again
 * before drawing more.
 */
#include "Modules/Connect/ConnectIcons.h"

#include "Widget/Basic/Colors.h"

#include <QPainter>
#include <QPixmap>

namespace korvane {

namespace {

constexpr int kSize = 96;

// A round POV display seen from the front: a ring with a blade.
void drawDisplay(QPainter& painter, const QPointF& centre, qreal radius)
{
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    painter.setBrush(QColor(60, 64, 84));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(globalThemeColor(), 3, Qt::SolidLine, Qt::RoundCap));
    // y grows downwards, so the blade points up and right. Its length is about 0.85 of the radius,
    // which keeps the tip inside the ring.
    painter.drawLine(centre, centre + QPointF(radius * 0.6, -radius * 0.6));
}

// Wi-Fi waves above a point.
void drawWaves(QPainter& painter, const QPointF& origin, qreal step)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const qreal r = step * i;
        // From 45 degrees over 90 more, so the arc is centred on straight up.
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
}

QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon accessPointModeIcon()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawDisplay(painter, QPointF(kSize / 2.0, kSize * 0.66), kSize * 0.24);
    drawWaves(painter, QPointF(kSize / 2.0, kSize * 0.4), kSize * 0.1);
    return QIcon(pixmap);
}

QIcon networkModeIcon()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A router in the middle, the display on one side and a computer on the other.
    const QPointF router(kSize / 2.0, kSize * 0.3);
    const QPointF display(kSize * 0.24, kSize * 0.72);
    const QPointF computer(kSize * 0.76, kSize * 0.72);
    // The links come first, so that the filled shapes drawn later cover their ends.
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::DashLine));
    painter.drawLine(router, display);
    painter.drawLine(router, computer);
    drawWaves(painter, router - QPointF(0, 2), kSize * 0.07);
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    painter.setBrush(QColor(60, 64, 84));
    painter.drawRoundedRect(QRectF(router.x() - 14, router.y(), 28, 12), 3, 3);
    drawDisplay(painter, display, kSize * 0.16);
    // drawDisplay() left the theme-coloured pen on the painter.
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    painter.setBrush(QColor(60, 64, 84));
    painter.drawRoundedRect(QRectF(computer.x() - 16, computer.y() - 14, 32, 22), 3, 3);
    painter.drawLine(computer + QPointF(-20, 12), computer + QPointF(20, 12));
    return QIcon(pixmap);
}

} // namespace korvane
