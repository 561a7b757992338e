/*
 * Two stacked arrow buttons feed step() with 1 or -1; setValue() and setRange() clamp the same
 * value but stay silent.
 */
#include "Widget/CollectionCell/Stepper.h"

#include <QVBoxLayout>

namespace korvane {

Stepper::Stepper(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFixedSize(18, 13);
        b->setAutoRaise(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void Stepper::setValue(int value)
{
    m_value = qBound(m_minimum, value, m_maximum);
}

void Stepper::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so setRange(10, 5) leaves the range 10 to 10
    // and the value 10.
    m_maximum = qMax(minimum, maximum);
    setValue(m_value);
}

void Stepper::step(int delta)
{
    const int next = qBound(m_minimum, m_value + delta, m_maximum);
    // At a limit nothing is emitted: with the default maximum, 99 + 1 is clamped back to 99.
    if (next == m_value)
        return;
    m_value = next;
    emit valueChanged(m_value);
}

} // namespace korvane
