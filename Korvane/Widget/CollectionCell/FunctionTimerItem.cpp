/*
 * Lets the user set a start and a stop time, switch the timer on or off, and save edits. refresh()
 * loads the record's timer into the widgets, while textChanged() shows the save button as entries
 * are edited. Both switching on and saving end in saveTimer(), and switching off ends in
 * closeTimer(); each is started through SettingSend::run and changes the record only in its
 * success callback.
 */
#include "Widget/CollectionCell/FunctionTimerItem.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QCalendar>
#include <QGridLayout>
#include <QLocale>

namespace korvane {

namespace {
const QString kMidnight = QStringLiteral("00:00:00");
}

FunctionTimerItem::FunctionTimerItem(QWidget* parent)
    : FunctionConfigItem(parent), m_titleLabel(makeLabel(std::nullopt, globalTextColor())),
      m_openTitle(makeLabel(std::nullopt, globalTextColor())), m_startTimerView(new TimerView),
      m_closeTitle(makeLabel(std::nullopt, globalTextColor())), m_stopTimerView(new TimerView),
      m_timerSwitch(new OnOffSwitch), m_saveBtn(new KVButton)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_openTitle->setObjectName(QStringLiteral("openTitle"));
    m_startTimerView->setObjectName(QStringLiteral("startTimerView"));
    m_closeTitle->setObjectName(QStringLiteral("closeTitle"));
    m_stopTimerView->setObjectName(QStringLiteral("stopTimerView"));
    m_timerSwitch->setObjectName(QStringLiteral("timerSwitch"));
    m_saveBtn->setObjectName(QStringLiteral("saveBtn"));
    am::setInternationalKey(m_titleLabel, QStringLiteral("kl_set_timer"));
    am::setInternationalKey(m_openTitle, QStringLiteral("kl_time_start"));
    am::setInternationalKey(m_closeTitle, QStringLiteral("kl_time_stop"));
    am::setInternationalKey(m_saveBtn, QStringLiteral("kl_save"));
    // Stays hidden until textChanged() reports an edit while the record's timer is on.
    m_saveBtn->hide();
    m_startTimerView->setTimeTag(1);
    m_stopTimerView->setTimeTag(2);
    for (TimerView* view : {m_startTimerView, m_stopTimerView}) {
        view->setDelegate(this);
        view->setDefaultTime(QString(QStringLiteral("")));
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setVerticalSpacing(16);
    grid->addWidget(m_titleLabel, 0, 0);
    grid->addWidget(m_timerSwitch, 0, 1, Qt::AlignRight);
    grid->addWidget(m_openTitle, 1, 0);
    grid->addWidget(m_startTimerView, 1, 1, Qt::AlignRight);
    grid->addWidget(m_closeTitle, 2, 0);
    grid->addWidget(m_stopTimerView, 2, 1, Qt::AlignRight);
    grid->addWidget(m_saveBtn, 3, 1, Qt::AlignRight);
    grid->setRowStretch(4, 1);

    connect(m_timerSwitch, &OnOffSwitch::clicked, this, [this] { switchChanged(m_timerSwitch); });
    connect(m_saveBtn, &QPushButton::clicked, this, [this] { saveClicked(); });
}

// HH is the 24-hour clock, so nine in the evening gives 21; MM is the month and mm the minutes.
QString FunctionTimerItem::dateText(const QDateTime& when)
{
    return QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                 QCalendar(QCalendar::System::Gregorian));
}

void FunctionTimerItem::refresh()
{
    const KVDeviceTimer timer = status().timer();
    m_timerSwitch->setChecked(timer.isOn());
    const std::optional<Time> open = Time::initWithString(timer.openTime());
    const std::optional<Time> close = Time::initWithString(timer.closeTime());
    // Both times must be present and readable, or both entries fall back to midnight. One good
    // time is never shown beside a made-up one, and the optionals are dereferenced only after this
    // test.
    if (!timer.openTime().isNull() && !timer.closeTime().isNull() && open && close) {
        m_startTimerView->setTimer(*open);
        m_startTimerView->setDefaultTime(timer.openTime());
        m_stopTimerView->setTimer(*close);
        m_stopTimerView->setDefaultTime(timer.closeTime());
    } else {
        m_startTimerView->setTimerWithString(kMidnight);
        m_stopTimerView->setTimerWithString(kMidnight);
    }
}

// The tag is ignored because both entries share one save button. The record decides whether the
// timer is on, not the switch, so after a click to switch on, edits leave the button alone until
// the device has confirmed.
void FunctionTimerItem::textChanged(bool changed, qint64)
{
    if (status().timer().isOn())
        m_saveBtn->setVisible(changed);
}

void FunctionTimerItem::switchChanged(OnOffSwitch* sender)
{
    const bool on = sender->isChecked();
    const auto outcome = SettingSend::run(
        insSocket(), asking(), QString(),
        [&] {
            // `on` is captured by reference, so this step must run before SettingSend::run
            // returns.
            if (on)
                saveTimer(true);
            else
                closeTimer();
        },
        {}, this);
    // After `sent`, the callbacks in saveTimer() or closeTimer() correct the switch. After `gone`,
    // the raw `sender` pointer must not be touched.
    if (outcome != SettingSend::Outcome::sent && outcome != SettingSend::Outcome::gone)
        sender->setChecked(!on);
}

void FunctionTimerItem::saveClicked()
{
    // The outcome is ignored because saving has not moved a switch that would need putting back.
    SettingSend::run(
        insSocket(), asking(), QString(), [this] { saveTimer(false); }, {}, this);
}

void FunctionTimerItem::saveTimer(bool fromSwitch)
{
    // `clock` is a public member and may be set to an empty function, in which case the system
    // time is used.
    const QString now = dateText(clock ? clock() : QDateTime::currentDateTime());
    // Read once, so the record later receives exactly the times that were sent, even if the
    // entries are edited while the answer is pending.
    const QString start = m_startTimerView->getTimerString();
    const QString stop = m_stopTimerView->getTimerString();
    const std::shared_ptr<KVDevice> record = currentDevice();
    const QPointer<FunctionTimerItem> self(this);
    const SettingSend::Completions c = SettingSend::completions(
        owner(),
        [record, start, stop](const KVResult&) {
            if (!record)
                return;
            record->updateStatus([&](KVDeviceStatus& s) {
                s.timer().setIsOn(true);
                s.timer().setOpenTime(start);
                s.timer().setCloseTime(stop);
            });
        },
        [self, fromSwitch](bool ok, int) {
            // A failed save from the button leaves that button visible, so the edit can be sent
            // again. Only a failed switch-on moves the switch, back to off.
            if (ok)
                self->m_saveBtn->hide();
            else if (fromSwitch)
                self->m_timerSwitch->setChecked(false);
        });
    insSocket()->sendTimer(now, start, stop, c.success, c.failure);
}

void FunctionTimerItem::closeTimer()
{
    // Hidden at once, and again on success: the record still says "on" until the answer, so an
    // edit made in between can bring the button back.
    m_saveBtn->hide();
    const std::shared_ptr<KVDevice> record = currentDevice();
    const QPointer<FunctionTimerItem> self(this);
    SettingSend::sendValue(
        insSocket(), insSetTimerSwitch, 0, owner(),
        [record] {
            if (record)
                record->updateStatus([](KVDeviceStatus& s) { s.timer().setIsOn(false); });
        },
        [self](bool ok, int) {
            if (ok)
                self->m_saveBtn->hide();
            else
                self->m_timerSwitch->setChecked(true);
        });
}

} // namespace korvane
