/*
 * Builds a bar of three icon buttons and keeps the theme colour on the one under the mouse. The
 * content builder is registered during static initialisation, ahead of loadFromNib in the
 * constructor; it lays out the buttons and hands them to the bar. The mouse callbacks send their
 * location through focusTarget to setFocusView, which recolours only on a change, and painting
 * renews the tracking area.
 */
#include "Widget/PlayControlView.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/ViewLayer.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace korvane {

namespace {

enum class Glyph { Previous, Play, Next };

// White glyphs drawn at the needed size, so they stay sharp at any scale.
QIcon glyphIcon(Glyph glyph)
{
    // Shown at 20 by 20, so 64 pixels are enough up to a device pixel ratio of 3.2 (64 / 20).
    const int size = 64;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath triangle;
    switch (glyph) {
    case Glyph::Play:
        triangle.moveTo(18, 10);
        triangle.lineTo(54, 32);
        triangle.lineTo(18, 54);
        break;
    case Glyph::Previous:
        p.drawRect(12, 12, 6, 40);
        triangle.moveTo(52, 12);
        triangle.lineTo(20, 32);
        triangle.lineTo(52, 52);
        break;
    // Previous mirrored about x = 32: the bar's 12 to 18 becomes 46 to 52 and the tip's 20 becomes
    // 44, with the same 2-pixel gap.
    case Glyph::Next:
        p.drawRect(46, 12, 6, 40);
        triangle.moveTo(12, 12);
        triangle.lineTo(44, 32);
        triangle.lineTo(12, 52);
        break;
    }
    triangle.closeSubpath();
    p.drawPath(triangle);
    return QIcon(pixmap);
}

QPushButton* makeBarButton(Glyph glyph, const QString& name)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setIcon(glyphIcon(glyph));
    button->setIconSize(QSize(20, 20));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCRadius(button, 0);
    return button;
}

const bool kNibRegistered = [] {
    registerNib(QStringLiteral("PlayControlView"), [](QWidget* owner) -> QObjectList {
        auto* bar = qobject_cast<PlayControlView*>(owner);
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        // No margins, no spacing and equal stretches give each button a third of the width,
        // matching the thirds focusTarget cuts.
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        QPushButton* previous = makeBarButton(Glyph::Previous, QStringLiteral("previousBtn"));
        QPushButton* play = makeBarButton(Glyph::Play, QStringLiteral("playBtn"));
        QPushButton* next = makeBarButton(Glyph::Next, QStringLiteral("nextBtn"));
        row->addWidget(previous, 1);
        row->addWidget(play, 1);
        row->addWidget(next, 1);
        if (bar) {
            bar->setPreviousBtn(previous);
            bar->setPlayBtn(play);
            bar->setNextBtn(next);
        }
        return {content};
    });
    return true;
}();

} // namespace

PlayControlView::PlayControlView(QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(kNibRegistered)
    loadFromNib();
}

// Null only removes the highlight. A highlighted button destroyed meanwhile reads as null through
// the QPointer and is not recoloured.
void PlayControlView::setFocusView(QWidget* view)
{
    QWidget* old = m_focusView;
    if (old && old != view)
        setBgColor(old, QColor());
    m_focusView = view;
    if (view && view != old)
        setBgColor(view, globalThemeColor());
}

QWidget* PlayControlView::focusTarget(const QPointF& point) const
{
    const qreal w = width();
    if (!QRectF(rect()).contains(point))
        return nullptr;
    // The thirds, from the left, hold the buttons in the order they are laid out: right to
    // left (Arabic) "next" is the leftmost.
    std::array<QPushButton*, 3> order{m_previousBtn.data(), m_playBtn.data(), m_nextBtn.data()};
    // The buttons sit inside a content widget, so their centres are compared through global
    // positions rather than their own x.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const auto centreX = [&](const QPushButton* button) {
        return button->mapToGlobal(QPoint(button->width() / 2, 0)).x() - origin.x();
    };
    // centreX dereferences the buttons, so with one missing the order stays previous, play, next.
    // The stable sort also keeps that order while centres are equal.
    if (std::all_of(order.cbegin(), order.cend(), [](const QPushButton* b) { return b != nullptr; })) {
        std::stable_sort(order.begin(), order.end(),
                         [&](const QPushButton* a, const QPushButton* b) { return centreX(a) < centreX(b); });
    }
    // With a width of 240, x = 80 still picks the first third, 160 the second and 161 the third.
    if (point.x() <= w / 3)
        return order[0];
    if (point.x() <= 2 * w / 3)
        return order[1];
    return order[2];
}

void PlayControlView::mouseEntered(const QPointF& location)
{
    setFocusView(focusTarget(location));
}

// A location outside the bar yields null, which clears the highlight.
void PlayControlView::mouseExited(const QPointF& location)
{
    setFocusView(focusTarget(location));
}

void PlayControlView::mouseMoved(const QPointF& location)
{
    setFocusView(focusTarget(location));
}

void PlayControlView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    setTrackingOptions(this, TrackingOption::MouseEnteredAndExited | TrackingOption::MouseMoved |
                                 TrackingOption::ActiveInKeyWindow);
    setupTrackingArea(this, rect());
}

} // namespace korvane
