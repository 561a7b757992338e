#pragma once
// The sheet in which the operator sets the daily window of line control: two time entries
// (start and stop) and three buttons. Open emits the window shown, close emits none (no
// window), cancel emits nothing; each closes the sheet. A side that is not a whole time of
// day ("29:00:00") keeps the sheet open and says which; nothing is emitted then. A window
// across midnight is valid, and start == stop is too.
//
// Window-modal: the screen shows it with open() and reads `timer`.

#include "TimerSetting.h"
#include "Widget/TimerView.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace korvane {



class TimerSettingViewController : public QDialog {
    Q_OBJECT

public:
    explicit TimerSettingViewController(const std::optional<TimerSetting>& initialTimerSetting,
                                        QWidget* parent = nullptr);

    const std::optional<TimerSetting>& initialTimerSetting() const { return m_initialTimerSetting; }
    TimerView* startView() const { return m_startView; }
    TimerView* stopView() const { return m_stopView; }
    QPushButton* cancelBtn() const { return m_cancelBtn; }
    QPushButton* closeBtn() const { return m_closeBtn; }
    QPushButton* openBtn() const { return m_openBtn; }
    // Says which time is incomplete; hidden until open finds one.
    QLabel* incompleteLabel() const { return m_incompleteLabel; }

    // The window the two entries show; none when either is not a whole time of day.
    std::optional<TimerSetting> timerSettingFromViews() const;

signals:
    void timer(const std::optional<korvane::TimerSetting>& setting);

private:
    void showInitialTimerSetting();
    void bindButtons();
    void openPressed();

    std::optional<TimerSetting> m_initialTimerSetting;
    QPointer<TimerView> m_startView;
    QPointer<TimerView> m_stopView;
    QPointer<QPushButton> m_cancelBtn;
    QPointer<QPushButton> m_closeBtn;
    QPointer<QPushButton> m_openBtn;
    QPointer<QLabel> m_incompleteLabel;
    QPointer<QLabel> m_startLabel;
    QPointer<QLabel> m_stopLabel;
};

} // namespace korvane
