#pragma once

#include "Widget/Basic/MouseTracking.h"
#include "Widget/Basic/NibLoadable.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace korvane {

// The bar of the play-list screen: previous, play and next. The button under the mouse
// is highlighted in the theme blue; the bar is split into equal thirds for that,
// whatever the buttons' own frames, each third holding the button laid out there (right
// to left, "next" is on the left). The owning screen connects the buttons.
class PlayControlView : public QWidget, public NibLoadable, public MouseTrackingResponder {
    Q_OBJECT
public:
    explicit PlayControlView(QWidget* parent = nullptr);

    QPushButton* previousBtn() const { return m_previousBtn; }
    void setPreviousBtn(QPushButton* button) { m_previousBtn = button; }
    QPushButton* playBtn() const { return m_playBtn; }
    void setPlayBtn(QPushButton* button) { m_playBtn = button; }
    QPushButton* nextBtn() const { return m_nextBtn; }
    void setNextBtn(QPushButton* button) { m_nextBtn = button; }

    // The highlighted button; setting another one moves the highlight.
    QWidget* focusView() const { return m_focusView; }
    void setFocusView(QWidget* view);

    // The button laid out in the third under the point (in the bar's coordinates); none
    // outside.
    QWidget* focusTarget(const QPointF& point) const;

    // MouseTrackingResponder
    void mouseEntered(const QPointF& location) override;
    void mouseExited(const QPointF& location) override;
    void mouseMoved(const QPointF& location) override;

    QSize sizeHint() const override { return {240, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QPushButton> m_previousBtn;
    QPointer<QPushButton> m_playBtn;
    QPointer<QPushButton> m_nextBtn;
    QPointer<QWidget> m_focusView;
};

} // namespace korvane
