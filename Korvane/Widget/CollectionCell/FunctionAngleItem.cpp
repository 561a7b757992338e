/*
 * Turns button clicks and dial input into whole degrees and sends them through sendAngle(), the
 * one place that talks to the device. Each caller works out the wrapped angle and passes a
 * completion that settles the dial; sendAngle() itself counts the open changes, stores a confirmed
 * angle in the record and refreshes the value button. m_inFlight and m_lastSent link the calls,
 * because stepBase() uses them to let quick clicks add up before the first answer.
 */
#include "Widget/CollectionCell/FunctionAngleItem.h"

#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace korvane {

namespace {
constexpr int kDial = 240;
constexpr int kButton = 40;

QPushButton* squareButton(const QString& text, int fontSize)
{
    auto* b = new QPushButton(text);
    b->setFlat(true);
    b->setFixedSize(kButton, kButton);
    setBorderColor(b, globalTextColor());
    setBorderWidth(b, 1);
    QFont font = b->font();
    font.setPointSize(fontSize);
    Utils::setButton(b, globalTextColor(), font);
    return b;
}
} // namespace

FunctionAngleItem::FunctionAngleItem(QWidget* parent)
    : FunctionConfigItem(parent), m_titleLabel(makeLabel(std::nullopt, globalTextColor())),
      m_addBtn(squareButton(QStringLiteral("+"), 18)), m_valueBtn(squareButton(QString(), 12)),
      m_subBtn(squareButton(QStringLiteral("-"), 18))
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_valueBtn->setObjectName(QStringLiteral("valueBtn"));
    m_subBtn->setObjectName(QStringLiteral("subBtn"));
    am::setInternationalKey(m_titleLabel, QStringLiteral("kl_angle_adj"));
    // The value button only shows the angle; clicks pass it by.
    m_valueBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_valueBtn->setFocusPolicy(Qt::NoFocus);

    KVDashboardConfig config;
    config.pointerColor = globalThemeColor();
    m_dashboard = new KVDashboard(QRectF(0, 0, kDial, kDial), config);
    m_dashboard->setObjectName(QStringLiteral("dashboard"));
    m_dashboard->setFixedSize(kDial, kDial);
    // Input on the dial comes back through valueWillChange().
    m_dashboard->setDelegate(this);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch();
    buttons->addWidget(m_addBtn);
    buttons->addWidget(m_valueBtn);
    buttons->addWidget(m_subBtn);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_titleLabel);
    left->addLayout(buttons, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 0, 10, 0);
    layout->setSpacing(30);
    layout->addLayout(left);
    layout->addWidget(m_dashboard, 0, Qt::AlignVCenter);

    connect(m_subBtn, &QPushButton::clicked, this, [this] { subClicked(); });
    connect(m_addBtn, &QPushButton::clicked, this, [this] { addClicked(); });
}

void FunctionAngleItem::showAngle(qint64 angle)
{
    m_valueBtn->setText(QString::number(angle));
}

void FunctionAngleItem::refresh()
{
    const qint64 angle = status().angle();
    m_dashboard->setValue(qreal(angle));
    showAngle(angle);
}

// With 10 confirmed, a first "+" sends 11; a second one before the answer starts from 11 and sends
// 12, where the record alone would give 11 again. Once nothing is in flight m_lastSent is ignored,
// though it keeps its value.
int FunctionAngleItem::stepBase() const
{
    return m_inFlight > 0 && m_lastSent ? *m_lastSent : int(status().angle());
}

void FunctionAngleItem::subClicked()
{
    const int angle = stepBase();
    const QPointer<FunctionAngleItem> self(this);
    // Wraps downwards: 1 goes to 0, and 0 goes to 359. The dial moves only after success, to the
    // angle in the record.
    sendAngle(angle <= 0 ? 359 : angle - 1, [self](bool ok) {
        if (ok)
            self->m_dashboard->setValue(qreal(self->status().angle()));
    });
}

void FunctionAngleItem::addClicked()
{
    const int angle = stepBase();
    const QPointer<FunctionAngleItem> self(this);
    // Wraps upwards: 358 goes to 359, and 359 goes to 0.
    sendAngle(angle > 358 ? 0 : angle + 1, [self](bool ok) {
        if (ok)
            self->m_dashboard->setValue(qreal(self->status().angle()));
    });
}

void FunctionAngleItem::valueWillChange(qreal from, qreal to)
{
    // Converting NaN or an infinity to int is undefined, so such a value is dropped before the
    // cast.
    if (!std::isfinite(to))
        return;
    int angle = int(to);
    // The cast cuts the fraction, so 359.9 is 359. The remainder keeps the sign of the dividend in
    // C++, hence the added 360: -1 gives (-1 + 360) % 360 = 359, and 725 gives 5.
    if (angle >= 360 || angle < 0)
        angle = ((angle % 360) + 360) % 360;
    const QPointer<FunctionAngleItem> self(this);
    sendAngle(angle, [self, from](bool ok) {
        // Unlike the buttons, this path touches the dial only on failure, to return it to where it
        // was.
        if (!ok)
            self->m_dashboard->setValue(from);
    });
}

void FunctionAngleItem::sendAngle(int angle, std::function<void(bool ok)> completion)
{
    // Both are set before sending, so a click that follows at once already steps from this angle.
    ++m_inFlight;
    m_lastSent = angle;
    const std::shared_ptr<KVDevice> record = currentDevice();
    const QPointer<FunctionAngleItem> self(this);
    SettingSend::sendValue(
        insSocket(), insSetAngle, qint16(angle), owner(),
        [record, angle] {
            if (record)
                record->updateStatus([&](KVDeviceStatus& s) { s.setAngle(angle); });
        },
        [self, completion](bool ok, int code) {
            self->m_inFlight = qMax(0, self->m_inFlight - 1);
            // Read from the record instead of the captured angle, so after a failure the button
            // shows the confirmed value again.
            self->showAngle(self->status().angle());
            // A late answer raises no error dialog, but the completion below still receives ok =
            // false.
            if (!ok && code != SettingSend::kAnsweredLate)
                inform(QStringLiteral("kl_set_angle_error"));
            // The dialog's nested event loop may have taken the item.
            if (self && completion)
                completion(ok);
        });
}

} // namespace korvane
