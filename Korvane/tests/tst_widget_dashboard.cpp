// The gauge: what it builds from its configuration, and double clicks turned into values.
#include "Widget/KVDashboard.h"

#include <QLabel>
#include <QtTest>

#include <cmath>

using namespace korvane;

namespace {

// Records each announced change and the value the gauge held at that moment, which shows whether
// the delegate is told before or after the change.
struct RecordingDelegate : KVDashboardDelegate {
    QList<std::pair<qreal, qreal>> calls;
    // No value in these tests is negative, so -1 means that no call came or that no gauge was set.
    qreal valueSeen = -1;
    KVDashboard* gauge = nullptr;
    void valueWillChange(qreal from, qreal to) override
    {
        calls.append({from, to});
        valueSeen = gauge ? gauge->value() : -1;
    }
};

// The point at a clockwise angle from straight up, at a distance from the centre.
QPointF pointAt(const KVDashboard& gauge, double degrees, double distance)
{
    // Widget y grows downwards, so the cosine is subtracted: 0 degrees gives a point straight
    // above the centre and 90 one to its right.
    const double r = degrees * M_PI / 180.0;
    return gauge.center() + QPointF(distance * std::sin(r), -distance * std::cos(r));
}

// Returns the first label with exactly this text, or null if there is none. The default labels all
// differ, so the match is unique there.
QLabel* labelWithText(const KVDashboard& gauge, const QString& text)
{
    for (QLabel* label : gauge.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

// The constructor builds the layers and labels, so most tests read them from a gauge that is never
// shown and pass points straight to onClickeWithClick(). Only the double click test shows the
// gauge, because it needs real mouse events.
class TestWidgetDashboard : public QObject {
    Q_OBJECT

private slots:
    void defaultTicksAndLabels()
    {
        KVDashboard gauge(QRectF(0, 0, 240, 240), KVDashboardConfig());
        QList<qreal> large;
        int small = 0;
        for (const auto& layer : gauge.layers()) {
            if (layer.kind == KVDashboard::ShapeLayer::Kind::LargeTick)
                large.append(layer.tickValue);
            else if (layer.kind == KVDashboard::ShapeLayer::Kind::SmallTick)
                ++small;
        }
        // 48 small and 12 large ticks make 60, and with the ring 61 layers, the number that later
        // tests expect.
        QCOMPARE(small, 48);
        QCOMPARE(large.size(), 12);
        QStringList texts;
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 30 end at 330. The values are also compared in layer order, so the
            // ticks must be built clockwise from 0.
            QCOMPARE(large[i], 30.0 * i);
            texts.append(QString::number(30 * i));
        }
        QStringList labelTexts;
        for (QLabel* label : gauge.findChildren<QLabel*>())
            labelTexts.append(label->text());
        QCOMPARE(labelTexts, texts); // no tick or label at 360
        QCOMPARE(gauge.value(), 0.0);
        QCOMPARE(gauge.center(), QPointF(120, 120));
    }

    void labelPlacement()
    {
        KVDashboard gauge(QRectF(0, 0, 240, 240), KVDashboardConfig());
        // Radius of a large tick 105 - 1 - 6 = 98, labels 22 further in: 76.
        QLabel* top = labelWithText(gauge, QStringLiteral("0"));
        QLabel* bottom = labelWithText(gauge, QStringLiteral("180"));
        QLabel* right = labelWithText(gauge, QStringLiteral("90"));
        QLabel* left = labelWithText(gauge, QStringLiteral("270"));
        QCOMPARE(top->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(bottom->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The text is aligned towards the ring on both sides: right of the centre to the right,
        // left of it to the left.
        QCOMPARE(right->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(left->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(top->width(), 35);
        QVERIFY(qAbs(top->geometry().center().x() - 120) <= 1);
        // 0 sits 3 points higher than its anchor, 180 3 points lower.
        QVERIFY(qAbs(QRectF(top->geometry()).center().y() - (120 - 76 - 3)) <= 1);
        QVERIFY(qAbs(QRectF(bottom->geometry()).center().y() - (120 + 76 + 3)) <= 1);
        QVERIFY(qAbs(QRectF(right->geometry()).center().x() - (120 + 76)) <= 1);
    }

    void ringWithoutGradientIsPlain()
    {
        KVDashboardConfig config;
        // Without gradient colours the plain circleColor is used; the default configuration has a
        // gradient, as the second gauge shows.
        config.circleGradientColors = std::nullopt;
        config.circleColor = QColor(1, 2, 3);
        KVDashboard gauge(QRectF(0, 0, 240, 240), config);
        const auto& ring = gauge.layers().first();
        QCOMPARE(ring.kind, KVDashboard::ShapeLayer::Kind::Ring);
        QCOMPARE(ring.stroke.color(), QColor(1, 2, 3));
        QCOMPARE(ring.stroke.style(), Qt::SolidPattern);

        KVDashboard gradient(QRectF(0, 0, 240, 240), KVDashboardConfig());
        QCOMPARE(gradient.layers().first().stroke.style(), Qt::LinearGradientPattern);
    }

    void unusableConfigurationsDrawNoTicks()
    {
        KVDashboardConfig config;
        config.totalScales = 0;
        KVDashboard noStep(QRectF(0, 0, 240, 240), config);
        QCOMPARE(noStep.layers().size(), 1); // the ring only
        config = KVDashboardConfig();
        config.largeScales = 0;
        KVDashboard noLarge(QRectF(0, 0, 240, 240), config);
        // The ring and all 60 ticks are still there, but no tick is large and so none has a label.
        QCOMPARE(noLarge.layers().size(), 61);
        QVERIFY(noLarge.findChildren<QLabel*>().isEmpty());
    }

    void clickAngles_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<qreal>("value");
        QTest::newRow("up") << 0.0 << 0.0;
        QTest::newRow("right") << 90.0 << 90.0;
        QTest::newRow("down") << 180.0 << 180.0;
        QTest::newRow("left") << 270.0 << 270.0;
        // Rounding gives 360, which is the same direction as 0 and must be reported as 0.
        QTest::newRow("359.6 wraps to 0") << 359.6 << 0.0;
        QTest::newRow("0.4") << 0.4 << 0.0;
        QTest::newRow("179.5 rounds up") << 179.5 << 180.0;
        QTest::newRow("45.2") << 45.2 << 45.0;
    }
    void clickAngles()
    {
        QFETCH(double, degrees);
        QFETCH(qreal, value);
        KVDashboard gauge(QRectF(0, 0, 240, 240), KVDashboardConfig());
        // 60 from the centre is well inside the default radius of 105, so only the angle decides
        // the result.
        gauge.onClickeWithClick(pointAt(gauge, degrees, 60));
        QCOMPARE(gauge.value(), value);
    }

    void doubleClickTurnsThePointer()
    {
        KVDashboard gauge(QRectF(0, 0, 240, 240), KVDashboardConfig());
        RecordingDelegate delegate;
        delegate.gauge = &gauge;
        gauge.setDelegate(&delegate);
        gauge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gauge));

        // A single click does nothing.
        QTest::mouseClick(&gauge, Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(gauge.value(), 0.0);
        QVERIFY(delegate.calls.isEmpty());

        // A double click right of the centre chooses 90; the delegate hears first.
        QTest::mouseDClick(&gauge, Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(delegate.calls, (QList<std::pair<qreal, qreal>>{{0, 90}}));
        // The gauge still held 0 during the call, so the delegate can compare both values before
        // the change.
        QCOMPARE(delegate.valueSeen, 0.0);
        QCOMPARE(gauge.value(), 90.0);
        // The value changes at once, while the shown angle gets there over time, so only this
        // check waits.
        QTRY_COMPARE(gauge.displayedAngle(), 90.0);

        // A refusal sets the old value back, and the pointer turns back.
        gauge.setValue(delegate.calls.last().first);
        QTRY_COMPARE(gauge.displayedAngle(), 0.0);

        // 100 straight below the centre, still inside the ring, gives 180.
        QTest::mouseDClick(&gauge, Qt::LeftButton, {}, QPoint(120, 220));
        QCOMPARE(gauge.value(), 180.0);
    }

    void clicksOutsideTheRingOrOnTheCentreAreIgnored()
    {
        KVDashboard gauge(QRectF(0, 0, 240, 240), KVDashboardConfig());
        RecordingDelegate delegate;
        gauge.setDelegate(&delegate);
        // A start of 30 differs from the 90 that the first click would give, so an accepted click
        // could not go unnoticed.
        gauge.setValue(30);
        // Half a point beyond the radius of 105 is already outside.
        gauge.onClickeWithClick(pointAt(gauge, 90, 105.5));
        gauge.onClickeWithClick(gauge.center()); // no direction: no NaN angle
        QVERIFY(delegate.calls.isEmpty());
        QCOMPARE(gauge.value(), 30.0);
        // Exactly on the ring counts.
        gauge.onClickeWithClick(pointAt(gauge, 90, 105));
        QCOMPARE(gauge.value(), 90.0);
        // A later configuration changes the hit radius only.
        KVDashboardConfig smaller;
        smaller.outRadius = 50;
        gauge.setConfig(smaller);
        // 60 from the centre was inside the old radius of 105 but is outside the new 50, so the
        // value stays at 90 and does not become 180.
        gauge.onClickeWithClick(pointAt(gauge, 180, 60));
        QCOMPARE(gauge.value(), 90.0);
        QCOMPARE(gauge.layers().size(), 61); // nothing rebuilt
    }

    void pointerShape()
    {
        KVDashboard gauge(QRectF(0, 0, 240, 240), KVDashboardConfig());
        const QRectF bounds = gauge.pointer().path.boundingRect();
        // Hub of radius 15 and a spike 55 beyond it, straight up at value 0.
        QVERIFY(qAbs(bounds.top() - (120 - 70)) < 0.5);
        QVERIFY(qAbs(bounds.bottom() - (120 + 15)) < 0.5);
        // 40 above the centre is beyond the hub's 15 but short of the tip at 70, so only the spike
        // can contain it.
        QVERIFY(gauge.pointer().path.contains(gauge.center() + QPointF(0, -40))); // the spike
        QCOMPARE(gauge.pointer().fill.color(), QColor(0, 255, 0));
    }

    void debugNumbers()
    {
        // Whole numbers keep one decimal, and fractions get no more digits than they need: 85.4
        // must not turn into a long binary remainder.
        QCOMPARE(shortestDecimalText(91), QStringLiteral("91.0"));
        QCOMPARE(shortestDecimalText(89), QStringLiteral("89.0"));
        QCOMPARE(shortestDecimalText(0.8), QStringLiteral("0.8"));
        QCOMPARE(shortestDecimalText(85.4), QStringLiteral("85.4"));
    }
};

QTEST_MAIN(TestWidgetDashboard)
#include "tst_widget_dashboard.moc"
