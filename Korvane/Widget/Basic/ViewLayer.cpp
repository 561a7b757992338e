/*
 * Gives a plain widget a background, rounded corners and a border by way of a child object that
 * filters the widget's events. On a paint event the filter draws the styling first and then lets
 * the event through, so the widget draws over it. The free functions find that child by its object
 * name and create, change or delete it; the layer's own setters store a value and schedule a
 * repaint.
 */
#include "Widget/Basic/ViewLayer.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace korvane {

namespace {
const char* const kLayerName = "korvane_view_layer";
}

// The view is the parent, so it deletes the layer with itself, and layer() can find it among the
// direct children.
ViewLayer::ViewLayer(QWidget* view) : QObject(view), m_view(view)
{
    setObjectName(QLatin1String(kLayerName));
    view->installEventFilter(this);
    repaint();
}

void ViewLayer::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    repaint();
}

void ViewLayer::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    repaint();
}

void ViewLayer::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    repaint();
}

void ViewLayer::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    repaint();
}

void ViewLayer::repaint()
{
    m_view->update();
}

bool ViewLayer::eventFilter(QObject* watched, QEvent* event)
{
    // Paints under the view: the view's own paint event runs after this one.
    if (watched == m_view && event->type() == QEvent::Paint) {
        const bool fill = m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0;
        const bool stroke = m_borderColor.isValid() && m_borderColor.alpha() > 0 && m_borderWidth > 0;
        if (fill || stroke) {
            QPainter painter(m_view);
            painter.setRenderHint(QPainter::Antialiasing, m_cornerRadius > 0);
            // The pen is centred on the path, so the box shrinks by half the border to keep the
            // stroke inside the view. A 100 by 40 view with border 2 and radius 8 gets a box from
            // (1, 1) to (99, 39) and radius 7, which puts the outer edge at radius 8.
            const qreal inset = stroke ? m_borderWidth / 2 : 0;
            const QRectF box = QRectF(m_view->rect()).adjusted(inset, inset, -inset, -inset);
            const qreal radius = std::max<qreal>(0, m_cornerRadius - inset);
            QPainterPath path;
            if (radius > 0)
                path.addRoundedRect(box, radius, radius);
            else
                path.addRect(box);
            if (fill)
                painter.fillPath(path, m_backgroundColor);
            if (stroke)
                painter.strokePath(path, QPen(m_borderColor, m_borderWidth));
        }
    }
    return QObject::eventFilter(watched, event);
}

ViewLayer* layer(const QWidget* view)
{
    if (!view)
        return nullptr;
    return view->findChild<ViewLayer*>(QLatin1String(kLayerName), Qt::FindDirectChildrenOnly);
}

bool wantsLayer(const QWidget* view)
{
    return layer(view) != nullptr;
}

void setWantsLayer(QWidget* view, bool wants)
{
    if (!view)
        return;
    ViewLayer* existing = layer(view);
    if (wants && !existing) {
        new ViewLayer(view);
    } else if (!wants && existing) {
        view->removeEventFilter(existing);
        delete existing;
        // Schedules a repaint without the layer; until then its last drawing stays visible.
        view->update();
    }
}

QColor bgColor(const QWidget* view)
{
    const ViewLayer* l = layer(view);
    return l ? l->backgroundColor() : QColor();
}

// An invalid colour also drops the radius and the border, so they have to be set again after it.
void setBgColor(QWidget* view, const QColor& color)
{
    if (!view)
        return;
    if (color.isValid()) {
        setWantsLayer(view, true);
        layer(view)->setBackgroundColor(color);
    } else {
        // The colour goes with the layer.
        setWantsLayer(view, false);
    }
}

qreal cRadius(const QWidget* view)
{
    const ViewLayer* l = layer(view);
    return l ? l->cornerRadius() : 0;
}

// A radius of 0 makes no layer but still resets an existing one.
void setCRadius(QWidget* view, qreal radius)
{
    if (!view)
        return;
    if (radius > 0)
        setWantsLayer(view, true);
    if (ViewLayer* l = layer(view))
        l->setCornerRadius(radius);
}

QColor borderColor(const QWidget* view)
{
    const ViewLayer* l = layer(view);
    return l ? l->borderColor() : QColor();
}

void setBorderColor(QWidget* view, const QColor& color)
{
    if (!view)
        return;
    setWantsLayer(view, true);
    layer(view)->setBorderColor(color);
}

qreal borderWidth(const QWidget* view)
{
    const ViewLayer* l = layer(view);
    return l ? l->borderWidth() : 0;
}

void setBorderWidth(QWidget* view, qreal width)
{
    if (!view)
        return;
    if (width > 0)
        setWantsLayer(view, true);
    if (ViewLayer* l = layer(view))
        l->setBorderWidth(width);
}

} // namespace korvane
