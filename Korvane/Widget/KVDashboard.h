#pragma once
// A circular gauge: a ring, tick marks inside it with numbers at the large ticks, and a
// pointer that turns to the value. A double click inside the ring chooses the clockwise
// angle of the click from straight up, in whole degrees. The look is fixed once, when
// the gauge is made, by its KVDashboardConfig.

#include "Widget/Basic/WeakDelegate.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace korvane {

// Lengths in points, angles in degrees.
struct KVDashboardConfig {
    qreal minValiue = 0;     // first tick value
    qreal maxValue = 360;    // end of the tick run (not drawn)
    QString unit;            // carried, not drawn
    qreal outRadius = 105;   // radius of the ring's centre line and of the clickable area
    qreal outLineWidth = 2;  // ring stroke
    qreal totalScales = 60;  // tick intervals: step = maxValue / totalScales
    qint64 largeScales = 12; // large ticks over maxValue
    QColor circleColor = QColor(170, 170, 170);
    // When present the ring is painted with a linear gradient of these colours.
    std::optional<QList<QColor>> circleGradientColors =
        QList<QColor>{QColor(85, 85, 85), QColor(170, 170, 170), QColor(85, 85, 85)};
    // In the unit square of the gauge, y up.
    QPointF circleGradientStartPoint = QPointF(0.5, 0.0);
    QPointF circleGradientEndPoint = QPointF(0.5, 1.0);
    QColor largeScaleColor = QColor(170, 170, 170);
    QColor smallScaleColor = QColor(170, 170, 170);
    QColor labelColor = QColor(170, 170, 170);
    // Drawing angle of the value 0, counter-clockwise from the positive x axis (90 is up).
    qreal zeroAngle = 90;
    qreal largeLength = 12;
    qreal smallLength = 4;
    qreal largeAngle = 2;
    qreal smallAngle = 0.8;
    QColor pointerColor = QColor(0, 255, 0);
    qreal pointerLength = 55;
    qreal pointerRadius = 15;
    qreal pointerGapAngle = 40;
};

class KVDashboardDelegate {
public:
    virtual ~KVDashboardDelegate() = default;
    // Called from a double click, before value changes: the old value and the new angle.
    virtual void valueWillChange(qreal from, qreal to) = 0;
};

class KVDashboard : public QWidget {
    Q_OBJECT
public:
    // One retained drawing: a path stroked and/or filled.
    struct ShapeLayer {
        enum class Kind { Ring, LargeTick, SmallTick, Pointer };
        Kind kind = Kind::Ring;
        QPainterPath path;
        QBrush stroke = Qt::NoBrush;
        qreal lineWidth = 0;
        QBrush fill = Qt::NoBrush;
        qreal tickValue = 0; // ticks only
    };

    KVDashboard(const QRectF& frame, const KVDashboardConfig& config, QWidget* parent = nullptr);
    explicit KVDashboard(const QRectF& frame, QWidget* parent = nullptr);
    // A 240 by 240 gauge with the default look.
    explicit KVDashboard(QWidget* parent = nullptr);
    ~KVDashboard() override;

    const ShapeLayer& pointer() const { return m_pointer; }
    const KVDashboardConfig& config() const { return m_config; }
    // Kept for later clicks (hit radius); what is drawn stays as built.
    void setConfig(const KVDashboardConfig& config) { m_config = config; }
    qreal value() const { return m_value; }
    // Stores the value and turns the pointer to it (animated); nothing else. From another
    // thread the change is made on the GUI thread.
    void setValue(qreal value);
    KVDashboardDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(KVDashboardDelegate* delegate) { m_delegate.set(delegate); }
    QPointF center() const;

    // The ring and the ticks, in drawing order.
    const QList<ShapeLayer>& layers() const { return m_layers; }
    // The pointer's rotation on screen now, in degrees clockwise.
    qreal displayedAngle() const { return m_displayedAngle; }

    // Turns a double click at location (in the gauge's coordinates) into a value.
    void onClickeWithClick(const QPointF& location);

    QSize sizeHint() const override { return {240, 240}; }

protected:
    void buildLayers(const KVDashboardConfig& config);
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ShapeLayer m_pointer;
    KVDashboardConfig m_config;
    qreal m_value = 0;
    WeakDelegate<KVDashboardDelegate> m_delegate;
    QList<ShapeLayer> m_layers;
    qreal m_displayedAngle = 0;
    QVariantAnimation* m_animation = nullptr;
};

// A number as the shortest decimal text that reads back the same, with at least one
// decimal place ("91.0", "0.8").
QString shortestDecimalText(double value);

} // namespace korvane
