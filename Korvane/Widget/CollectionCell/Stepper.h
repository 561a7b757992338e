#pragma once
// Up and down arrows that step an integer within a range; each click changes the value by
// one and emits valueChanged (setValue in code emits nothing).

#include <QToolButton>
#include <QWidget>

namespace korvane {

class Stepper : public QWidget {
    Q_OBJECT
public:
    explicit Stepper(QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Clamped to the range.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void valueChanged(int value);

private:
    void step(int delta);

    QToolButton* m_up;
    QToolButton* m_down;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 99;
};

} // namespace korvane
