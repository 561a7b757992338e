#pragma once
// A small spinning indicator for work of unknown length (a search, a connection attempt).

#include <QTimer>
#include <QWidget>

namespace korvane {

class CircleProgressView : public QWidget {
    Q_OBJECT

public:
    explicit CircleProgressView(QWidget* parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_timer.isActive(); }

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};

} // namespace korvane
