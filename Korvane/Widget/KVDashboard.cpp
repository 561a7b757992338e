/*
 * Draws a round gauge whose values are degrees, counted clockwise. The constructor turns the
 * configuration into ready-made paths and number labels once; painting then strokes the fixed
 * layers and fills the pointer, turned by m_displayedAngle. setValue stores the value and starts
 * an animation that moves m_displayedAngle and repaints. A double click inside the dial is
 * converted to an angle, announced to the delegate and then passed to setValue like any other
 * value.
 */
#include "Widget/KVDashboard.h"

#include <Ambrel/Dispatch.h>

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The gauge's debug lines go to standard output.
void printLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// An arc about c of radius r from start to end (degrees, counter-clockwise from the
// positive x axis, y up), drawn clockwise or not. Qt's arc angles run the same way on
// screen.
void addArc(QPainterPath& path, const QPointF& c, qreal r, qreal start, qreal end, bool clockwise)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    qreal sweep = end - start;
    if (clockwise) {
        // A clockwise sweep must be negative: from 10 to 50 the difference 40 becomes -320, the
        // long way round. A difference that is already negative stays, so -360 draws a full
        // circle.
        if (sweep > 0)
            sweep = std::fmod(sweep, 360.0) - 360.0;
    } else if (sweep < 0) {
        sweep = std::fmod(sweep, 360.0) + 360.0;
    }
    // An empty path starts on the arc itself; otherwise arcTo would first draw a line from the
    // origin.
    if (path.elementCount() == 0)
        path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
}

// Guards the casts to qint64, which are undefined for values out of range; the limit lies just
// below 2^63.
bool fitsInteger(double v)
{
    return std::isfinite(v) && std::abs(v) < 9.2e18;
}

} // namespace

QString shortestDecimalText(double value)
{
    // Handled ahead of the conversion, since nan and inf contain neither a point nor an e and
    // would gain a ".0" below.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buffer[64];
    // Gives the shortest text that reads back as the same double. A whole number such as 90 comes
    // out as "90" and is completed to "90.0".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

KVDashboard::KVDashboard(const QRectF& frame, const KVDashboardConfig& config, QWidget* parent)
    : QWidget(parent), m_config(config)
{
    // The size has to be set first: buildLayers measures the centre and the gradient from it.
    setGeometry(frame.toRect());
    buildLayers(config);
}

KVDashboard::KVDashboard(const QRectF& frame, QWidget* parent)
    : KVDashboard(frame, KVDashboardConfig(), parent)
{
}

KVDashboard::KVDashboard(QWidget* parent) : KVDashboard(QRectF(0, 0, 240, 240), KVDashboardConfig(), parent)
{
}

KVDashboard::~KVDashboard() = default;

QPointF KVDashboard::center() const
{
    return QPointF(width() / 2.0, height() / 2.0);
}

void KVDashboard::buildLayers(const KVDashboardConfig& c)
{
    const QPointF center = this->center();

    // Ring, plain or painted with the gradient.
    ShapeLayer ring;
    ring.kind = ShapeLayer::Kind::Ring;
    addArc(ring.path, center, c.outRadius, c.zeroAngle, c.zeroAngle - 360, true);
    ring.lineWidth = c.outLineWidth;
    ring.stroke = c.circleColor;
    if (c.circleGradientColors) {
        // The unit square has its origin at the bottom left.
        const QPointF start(c.circleGradientStartPoint.x() * width(),
                            (1 - c.circleGradientStartPoint.y()) * height());
        const QPointF end(c.circleGradientEndPoint.x() * width(),
                          (1 - c.circleGradientEndPoint.y()) * height());
        QLinearGradient gradient(start, end);
        const QList<QColor>& colors = *c.circleGradientColors;
        // The colours are spread evenly: three of them sit at 0, 0.5 and 1, a single one at 0.
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(colors.size() > 1 ? qreal(i) / qreal(colors.size() - 1) : 0, colors[i]);
        ring.stroke = QBrush(gradient);
    }
    m_layers.append(ring);

    // Ticks and the numbers of the large ones. A configuration without a usable step
    // draws no ticks.
    const double step = c.maxValue / c.totalScales;
    const bool usable =
        std::isfinite(step) && step != 0 && fitsInteger(c.minValiue) && fitsInteger(c.maxValue);
    // Distance in value between large ticks: a maxValue of 360 with 12 large scales gives 30, so
    // 0, 30, 60 and so on are large. A period of 0 means no large ticks and no numbers.
    const qint64 period = usable && c.largeScales > 0 ? qint64(c.maxValue) / c.largeScales : 0;
    constexpr int kMostTicks = 100000;
    // Multiplying k by the step avoids adding up rounding errors, and the cap bounds the loop when
    // the step is tiny.
    for (int k = 0; usable && k < kMostTicks; ++k) {
        const double v = c.minValiue + k * step;
        // The end value is left out: from 0 to 360 in steps of 10 the last tick is 350, as 360
        // would fall on 0. A negative step counts downwards.
        if (step > 0 ? !(v < c.maxValue) : !(v > c.maxValue))
            break;
        const bool large = period != 0 && qint64(v) % period == 0;
        const qreal w = large ? c.largeAngle : c.smallAngle;
        // Centres the tick on its value: with zeroAngle 90, v 30 and w 2 it runs from 61 to 59
        // degrees.
        const qreal start = c.zeroAngle - v + w / 2;
        const qreal end = start - w;
        printLine(QStringLiteral("Scale Start:%1 End:%2")
                      .arg(shortestDecimalText(start), shortestDecimalText(end)));

        const qreal length = large ? c.largeLength : c.smallLength;
        // A tick is a short arc stroked as wide as the tick is long, so r is the middle of its
        // length. With outRadius 100, outLineWidth 10 and length 8, r is 91 and the tick spans 87
        // to 95, touching the ring's inner edge.
        qreal r = c.outRadius - c.outLineWidth / 2 - length / 2;
        if (!large)
            r -= 2;

        ShapeLayer tick;
        tick.kind = large ? ShapeLayer::Kind::LargeTick : ShapeLayer::Kind::SmallTick;
        tick.tickValue = v;
        tick.lineWidth = length;
        tick.stroke = large ? c.largeScaleColor : c.smallScaleColor;
        addArc(tick.path, center, r, start, end, true);
        m_layers.append(tick);

        if (!large)
            continue;
        auto* label = new QLabel(this);
        QFont font = label->font();
        font.setPixelSize(12);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::asprintf("%.0f", v));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, c.labelColor);
        label->setPalette(palette);
        // Lets a double click on a number reach the gauge.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        const qreal lr = r - 22;
        const double theta = (c.zeroAngle - v) * kPi / 180.0;
        // Rounding turns the tiny cosine left over at straight up or down into exactly 0, which
        // the alignment below tests for.
        const double dx = std::round(std::cos(theta) * lr);
        const double dy = std::round(std::sin(theta) * lr);
        QPointF anchor(center.x() + dx, center.y() - dy); // y grows downwards here
        const int height = QFontMetrics(font).height();
        Qt::Alignment alignment = Qt::AlignVCenter;
        // Numbers on the right are right-aligned and those on the left left-aligned, which puts
        // the text at the side of its box nearest the ticks.
        if (dx > 0) {
            alignment |= Qt::AlignRight;
        } else if (dx < 0) {
            alignment |= Qt::AlignLeft;
        } else {
            alignment |= Qt::AlignHCenter;
            anchor.ry() += v == c.minValiue ? -3 : 3;
        }
        label->setAlignment(alignment);
        label->setGeometry(QRectF(anchor.x() - 17.5, anchor.y() - height / 2.0, 35, height).toRect());
    }

    // Pointer: the hub with a gap around the value-0 direction and the spike above it.
    m_pointer = ShapeLayer();
    m_pointer.kind = ShapeLayer::Kind::Pointer;
    // Runs counter-clockwise the long way round, leaving the gap open: with zeroAngle 90 and a gap
    // of 20 it goes from 100 through 340 degrees to 80. The lines to the tip and back close the
    // gap.
    addArc(m_pointer.path, center, c.pointerRadius, c.zeroAngle + c.pointerGapAngle / 2,
           c.zeroAngle - c.pointerGapAngle / 2, false);
    m_pointer.path.lineTo(center.x(), center.y() - (c.pointerRadius + c.pointerLength));
    m_pointer.path.closeSubpath();
    m_pointer.fill = c.pointerColor;

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(500);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& angle) {
        m_displayedAngle = angle.toReal();
        update();
    });
}

void KVDashboard::setValue(qreal value)
{
    // Device replies arrive on socket threads; the gauge changes on the GUI thread.
    if (!am::isMainThread()) {
        am::asyncAfter(this, 0, [this, value] { setValue(value); });
        return;
    }
    m_value = value;
    // A value that is not finite is stored, but the pointer stays where it is.
    if (!std::isfinite(value) || !m_animation)
        return;
    // Turn the short way round to the new rotation, which replaces the old one.
    qreal delta = std::fmod(value - m_displayedAngle, 360.0);
    // From 350 to 10 the difference is -340, which becomes 20, so the animation ends at 370
    // instead of running backwards. An exact half turn goes clockwise.
    if (delta > 180)
        delta -= 360;
    else if (delta <= -180)
        delta += 360;
    // Restarting from the displayed angle lets a new value take over in mid-turn without a jump.
    m_animation->stop();
    m_animation->setStartValue(m_displayedAngle);
    m_animation->setEndValue(m_displayedAngle + delta);
    m_animation->start();
}

void KVDashboard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ShapeLayer& layer : std::as_const(m_layers)) {
        // Flat caps keep each tick to its configured angle; other caps would extend it at both
        // ends.
        QPen pen(layer.stroke, layer.lineWidth, Qt::SolidLine, Qt::FlatCap);
        painter.strokePath(layer.path, pen);
    }
    // Rotates about the centre instead of the top left corner. Positive angles turn clockwise, the
    // way the ticks run.
    const QPointF c = center();
    painter.translate(c);
    painter.rotate(m_displayedAngle);
    painter.translate(-c);
    painter.fillPath(m_pointer.path, m_pointer.fill);
}

void KVDashboard::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onClickeWithClick(event->position());
    else
        QWidget::mouseDoubleClickEvent(event);
}

void KVDashboard::onClickeWithClick(const QPointF& location)
{
    const QPointF c = center();
    // Upwards is -y on screen.
    const double x = location.x() - c.x();
    const double y = c.y() - location.y();
    const double d = std::hypot(x, y);
    if (!std::isfinite(d) || d > m_config.outRadius)
        return;
    // The centre itself has no direction.
    if (d == 0)
        return;

    // Cosine of the angle to straight up. The bounds below keep a rounding excess over 1 out of
    // acos, which would return nan.
    const double cosine = (y * 10) / (d * 10);
    double phi = 0;
    if (cosine >= 1)
        phi = 0;
    else if (cosine <= -1)
        phi = 180;
    else
        phi = std::acos(cosine) * 180.0 / kPi;
    printLine(QStringLiteral("Click Angle:%1").arg(shortestDecimalText(phi)));

    // acos cannot tell left from right: a click due right gives 90, one due left also 90, which
    // becomes 270.
    double angle = x < 0 ? 360 - phi : phi;
    angle = std::round(angle);
    // A click just left of the top, such as 359.6, rounds to 360 and counts as 0.
    if (angle == 360)
        angle = 0;
    printLine(QStringLiteral("Round Angle:%1").arg(shortestDecimalText(angle)));

    // Called before setValue, so m_value is still the old value here.
    if (KVDashboardDelegate* d = delegate())
        d->valueWillChange(m_value, angle);
    setValue(angle);
}

} // namespace korvane
