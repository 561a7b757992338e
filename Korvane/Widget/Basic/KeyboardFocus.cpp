#include "Widget/Basic/KeyboardFocus.h"

#include "Widget/Basic/Colors.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace korvane {

namespace {
// Between the widget's edge and the ring.
constexpr int kGap = 1;
constexpr qreal kRadius = 5;
} // namespace

// --- FocusRing ------------------------------------------------------------------------------

FocusRing::FocusRing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboardFocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget* target)
{
    m_target = target;
    QWidget* host = parentWidget();
    if (!target || !host || !target->isVisible()) {
        hide();
        return;
    }
    const int out = kWidth + kGap;
    const QRect ring = QRect(target->mapTo(host, QPoint(0, 0)), target->size()).adjusted(-out, -out, out, out);
    // Inside a scrolled list or page only the part in view is drawn.
    QRect clip = host->rect();
    for (QWidget* w = target; w && w != host; w = w->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        if (area && area->viewport() == w)
            clip &= QRect(w->mapTo(host, QPoint(0, 0)), w->size());
    }
    const QRect shown = ring & clip;
    if (shown.isEmpty()) {
        hide();
        return;
    }
    setGeometry(shown);
    m_ring = ring.translated(-shown.topLeft());
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lighter than the theme blue, so it also stands out beside a blue button.
    painter.setPen(QPen(globalThemeColor().lighter(160), kWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(m_ring).adjusted(half, half, -half, -half), kRadius, kRadius);
}

// --- KeyboardFocus ----------------------------------------------------------------------------

KeyboardFocus::KeyboardFocus(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("keyboardFocus"));
    qApp->installEventFilter(this);
}

KeyboardFocus* KeyboardFocus::instance()
{
    if (!qApp)
        return nullptr;
    if (auto* existing = qApp->findChild<KeyboardFocus*>(QStringLiteral("keyboardFocus"), Qt::FindDirectChildrenOnly))
        return existing;
    return new KeyboardFocus(qApp);
}

void installKeyboardFocus()
{
    KeyboardFocus::instance();
}

FocusRing* KeyboardFocus::visibleRing() const
{
    return m_ring && m_ring->isVisible() ? m_ring.data() : nullptr;
}

bool KeyboardFocus::pressesFocusedButton(QWidget* focus, const QKeyEvent* key) const
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(focus);
    if (!button || !button->isEnabled())
        return false;
    // A dialog's default button handles Return itself.
    auto* push = qobject_cast<QPushButton*>(button);
    return !(push && (push->autoDefault() || push->isDefault()));
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        QWidget* focus = QApplication::focusWidget();
        if (watched != focus || !focus)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!m_keyboardInUse) {
            m_keyboardInUse = true;
            update();
        }
        if (pressesFocusedButton(focus, key)) {
            if (!key->isAutoRepeat())
                static_cast<QAbstractButton*>(focus)->animateClick();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_keyboardInUse) {
            m_keyboardInUse = false;
            update();
        }
        break;
    // Only keys and presses say which is in use: a focus that moves on because its
    // widget was hidden comes with the reason of a Tab key, though no key was pressed.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        // The focused widget or one of the widgets it sits in moved.
        if (m_ring && m_ring->target() && watched->isWidgetType() &&
            (watched == m_ring->target() || static_cast<QWidget*>(watched)->isAncestorOf(m_ring->target())))
            update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocus::update()
{
    // Later, from the event loop: the focus and the layouts settle first.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_updatePending = false;
        QWidget* focus = QApplication::focusWidget();
        const bool shown = m_keyboardInUse && focus && focus->isVisible();
        if (!shown) {
            if (m_ring)
                m_ring->follow(nullptr);
            return;
        }
        if (m_ring && m_ring->parentWidget() != focus->window())
            delete m_ring;
        if (!m_ring)
            m_ring = new FocusRing(focus->window());
        m_ring->follow(focus);
    });
}

} // namespace korvane
