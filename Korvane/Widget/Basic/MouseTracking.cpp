#include "Widget/Basic/MouseTracking.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace korvane {

namespace {
const char* const kOwnAreaName = "korvane_own_tracking_area";
const char* const kOptionsProperty = "korvane_trackingOptions";
constexpr TrackingOptions kDefaultOptions =
    TrackingOption::MouseEnteredAndExited | TrackingOption::ActiveInKeyWindow;

bool activeFor(const QWidget* view, TrackingOptions options)
{
    if (options.testFlag(TrackingOption::ActiveAlways))
        return true;
    if (options.testFlag(TrackingOption::ActiveInActiveApp))
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (options.testFlag(TrackingOption::ActiveInKeyWindow))
        return view->window() && view->window()->isActiveWindow();
    return true;
}
} // namespace

TrackingArea::TrackingArea(const QRectF& rect, TrackingOptions options, MouseTrackingResponder* owner,
                           QWidget* view)
    : QObject(view), m_view(view), m_rect(rect), m_options(options), m_owner(owner)
{
    // Moves without a pressed button reach a widget only with mouse tracking on; over a
    // child they stop at the child, so the children are watched as well.
    view->setMouseTracking(true);
    view->installEventFilter(this);
    for (QWidget* child : view->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
    m_inside = view->underMouse() && effectiveRect().contains(view->mapFromGlobal(QCursor::pos()));
}

QRectF TrackingArea::effectiveRect() const
{
    return m_options.testFlag(TrackingOption::InVisibleRect) ? QRectF(m_view->visibleRegion().boundingRect())
                                                             : m_rect;
}

bool TrackingArea::isActive() const
{
    return activeFor(m_view, m_options);
}

void TrackingArea::track(const QPointF& location, bool left)
{
    const bool inside = !left && effectiveRect().contains(location);
    const bool active = isActive();
    if (inside != m_inside) {
        m_inside = inside;
        if (active && m_owner && m_options.testFlag(TrackingOption::MouseEnteredAndExited)) {
            if (inside)
                m_owner->mouseEntered(location);
            else
                m_owner->mouseExited(location);
        }
    } else if (inside && active && m_owner && m_options.testFlag(TrackingOption::MouseMoved)) {
        m_owner->mouseMoved(location);
    }
}

bool TrackingArea::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);
    const bool own = widget == m_view;
    switch (event->type()) {
    case QEvent::Enter:
        // Entering the view from outside, or passing from one child to another.
        track(widget->mapTo(m_view, static_cast<QEnterEvent*>(event)->position().toPoint()), false);
        break;
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        // A move a child ignores goes on to its parents: take each move once.
        const auto key = std::make_pair(move->timestamp(), move->globalPosition());
        if (key == m_lastMove)
            break;
        m_lastMove = key;
        track(own ? move->position() : QPointF(widget->mapTo(m_view, move->position().toPoint())), false);
        break;
    }
    case QEvent::Leave:
        // The pointer is off the view now; report a place outside it.
        if (own)
            track(QPointF(-1, -1), true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QList<TrackingArea*> trackingAreas(const QWidget* view)
{
    return view ? view->findChildren<TrackingArea*>(QString(), Qt::FindDirectChildrenOnly)
                : QList<TrackingArea*>();
}

void removeTrackingArea(TrackingArea* area)
{
    delete area;
}

TrackingArea* trackingArea(const QWidget* view)
{
    if (!view)
        return nullptr;
    return view->findChild<TrackingArea*>(QLatin1String(kOwnAreaName), Qt::FindDirectChildrenOnly);
}

void setTrackingArea(QWidget* view, TrackingArea* area)
{
    if (!view)
        return;
    // The view's own area is marked by its name, so a removed area is never read.
    if (TrackingArea* old = trackingArea(view))
        old->setObjectName(QString());
    if (area && area->parent() == view)
        area->setObjectName(QLatin1String(kOwnAreaName));
}

std::optional<TrackingOptions> trackingOptions(const QWidget* view)
{
    const QVariant stored = view ? view->property(kOptionsProperty) : QVariant();
    if (stored.typeId() != QMetaType::UInt)
        return std::nullopt;
    return TrackingOptions::fromInt(int(stored.toUInt()));
}

void setTrackingOptions(QWidget* view, std::optional<TrackingOptions> options)
{
    if (!view)
        return;
    view->setProperty(kOptionsProperty, options ? QVariant(unsigned(options->toInt())) : QVariant());
}

void setupTrackingArea(QWidget* view, const QRectF& rect)
{
    if (!view)
        return;
    std::unique_ptr<TrackingArea> old(trackingArea(view));
    auto* area = new TrackingArea(rect, trackingOptions(view).value_or(kDefaultOptions),
                                  dynamic_cast<MouseTrackingResponder*>(view), view);
    // A renewal over the same place keeps knowing that the pointer is inside, so leaving
    // is still reported after a redraw.
    if (old && old->effectiveRect() == area->effectiveRect())
        area->m_inside = old->m_inside;
    setTrackingArea(view, area);
}

void reportPointerOver(QWidget* view, bool over)
{
    auto* owner = dynamic_cast<MouseTrackingResponder*>(view);
    if (!owner)
        return;
    TrackingArea* area = trackingArea(view);
    const TrackingOptions options = area ? area->options() : trackingOptions(view).value_or(kDefaultOptions);
    if (!options.testFlag(TrackingOption::MouseEnteredAndExited))
        return;
    const QPointF location = view->mapFromGlobal(QCursor::pos());
    // Outside the area, or while the area reports nothing, the owner shows no hover; the
    // area then reports an entry from the next move over it.
    const bool inside =
        over && (!area || area->effectiveRect().contains(location)) && activeFor(view, options);
    if (area)
        area->m_inside = inside;
    if (inside)
        owner->mouseEntered(location);
    else
        owner->mouseExited(QPointF(-1, -1));
}

} // namespace korvane
