#pragma once
// Mouse tracking areas: a rectangle of a view that reports the pointer entering, leaving
// and moving inside it to its owner, within the conditions of its options. A view keeps
// one area of its own (trackingArea) that setupTrackingArea renews.

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>

class QWidget;

namespace korvane {

enum class TrackingOption : unsigned {
    MouseEnteredAndExited = 0x01,
    MouseMoved = 0x02,
    ActiveInKeyWindow = 0x20,
    ActiveInActiveApp = 0x40,
    ActiveAlways = 0x80,
    InVisibleRect = 0x200,
};
Q_DECLARE_FLAGS(TrackingOptions, TrackingOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TrackingOptions)

// Entered, exited and moved with the pointer's location in the view's coordinates; a
// location after leaving the view lies outside it.
class MouseTrackingResponder {
public:
    virtual ~MouseTrackingResponder() = default;
    virtual void mouseEntered(const QPointF& location) { Q_UNUSED(location) }
    virtual void mouseExited(const QPointF& location) { Q_UNUSED(location) }
    virtual void mouseMoved(const QPointF& location) { Q_UNUSED(location) }
};

class TrackingArea : public QObject {
    Q_OBJECT
public:
    // Made over rect of view and added to it (the view becomes its parent).
    TrackingArea(const QRectF& rect, TrackingOptions options, MouseTrackingResponder* owner, QWidget* view);

    QRectF rect() const { return m_rect; }
    TrackingOptions options() const { return m_options; }
    MouseTrackingResponder* owner() const { return m_owner; }
    // The rectangle in use now (the view's visible part with InVisibleRect).
    QRectF effectiveRect() const;
    bool isActive() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void setupTrackingArea(QWidget* view, const QRectF& rect);
    friend void reportPointerOver(QWidget* view, bool over);
    void track(const QPointF& location, bool left);
    QWidget* m_view;
    QRectF m_rect;
    TrackingOptions m_options;
    MouseTrackingResponder* m_owner;
    bool m_inside = false;
    std::pair<quint64, QPointF> m_lastMove;
};

// Every tracking area added to the view.
QList<TrackingArea*> trackingAreas(const QWidget* view);
// Removes an area from its view.
void removeTrackingArea(TrackingArea* area);

// The view's own area (renewed by setupTrackingArea); null when none.
TrackingArea* trackingArea(const QWidget* view);
void setTrackingArea(QWidget* view, TrackingArea* area);
// The options setupTrackingArea uses; none means entered-and-exited while the window is
// active (0x21).
std::optional<TrackingOptions> trackingOptions(const QWidget* view);
void setTrackingOptions(QWidget* view, std::optional<TrackingOptions> options);
// Replaces the view's own area by a new one over rect, owned by the view (which should
// be a MouseTrackingResponder).
void setupTrackingArea(QWidget* view, const QRectF& rect);

// Tells the view's owner, and its own area, whether the pointer is over the view now: a
// view laid out, moved or reused under a pointer that stood still gets no event of its own.
// Reported as entered (while the area's options would report it) or else as exited, also
// when nothing changed; later moves and the pointer leaving are reported from there.
void reportPointerOver(QWidget* view, bool over);

} // namespace korvane
