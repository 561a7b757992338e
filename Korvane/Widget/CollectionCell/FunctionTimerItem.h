#pragma once
// The device's daily on/off timer: a switch and two time entries. Switching on (or saving
// while on) sends the timer with the computer's local date and time; switching off sends
// 14. Confirmed changes go into the status record's timer; a refused or failed one puts
// the switch back.

#include "App/ContentChildDelegate.h"
#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/CollectionCell/OnOffSwitch.h"
#include "Widget/TimerView.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace korvane {

class FunctionTimerItem : public FunctionConfigItem, public TimerViewDelegate {
    Q_OBJECT
public:
    explicit FunctionTimerItem(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* openTitle() const { return m_openTitle; }
    TimerView* startTimerView() const { return m_startTimerView; }
    QLabel* closeTitle() const { return m_closeTitle; }
    TimerView* stopTimerView() const { return m_stopTimerView; }
    OnOffSwitch* timerSwitch() const { return m_timerSwitch; }
    QPushButton* saveBtn() const { return m_saveBtn; }

    // Kept for the screen that set it; the item never calls it.
    ContentChildDelegate* functionDelegate = nullptr;
    // The computer's clock (tests put their own in).
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // The date text the device expects: "yyyy-MM-dd HH:mm:ss" in ASCII digits and the
    // Gregorian calendar, whatever the interface language.
    static QString dateText(const QDateTime& when);

    void refresh();
    void showDevice() override { refresh(); }
    void switchChanged(OnOffSwitch* sender);
    void saveClicked();

    // TimerViewDelegate: while the timer is on, the save button follows the last edited entry.
    void textChanged(bool changed, qint64 WithTag) override;

private:
    // After the checks; `fromSwitch` puts the switch back when the device refuses.
    void saveTimer(bool fromSwitch);
    void closeTimer();

    QLabel* m_titleLabel;
    QLabel* m_openTitle;
    TimerView* m_startTimerView;
    QLabel* m_closeTitle;
    TimerView* m_stopTimerView;
    OnOffSwitch* m_timerSwitch;
    QPushButton* m_saveBtn;
};

} // namespace korvane
