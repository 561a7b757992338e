/*
 * Builds and runs a small window-modal dialog that edits a daily start and stop time. The
 * constructor creates the widgets, fills the two entries from the given setting and then connects
 * the buttons. The entries themselves hold the edited state: pressing open reads their text back
 * through timerSettingFromViews, and the result leaves through the timer signal just before the
 * dialog accepts.
 */
#include "Modules/LineControl/TimerSettingViewController.h"

#include "Widget/TimerView.h"

#include <Ambrel/Localized.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korvane {

TimerSettingViewController::TimerSettingViewController(const std::optional<TimerSetting>& initialTimerSetting,
                                                       QWidget* parent)
    : QDialog(parent), m_initialTimerSetting(initialTimerSetting)
{
    setWindowTitle(am::localized(QStringLiteral("kl_timer_title")));
    setWindowModality(Qt::WindowModal);

    m_startLabel = new QLabel(am::localized(QStringLiteral("kl_timer_start")));
    m_stopLabel = new QLabel(am::localized(QStringLiteral("kl_timer_stop")));
    m_startView = new TimerView;
    m_stopView = new TimerView;
    m_startView->setObjectName(QStringLiteral("startView"));
    m_stopView->setObjectName(QStringLiteral("stopView"));
    for (TimerView* view : {m_startView.data(), m_stopView.data()})
        view->setFixedSize(view->sizeHint());

    m_incompleteLabel = new QLabel;
    m_incompleteLabel->setStyleSheet(QStringLiteral("color: #e5484d;"));
    m_incompleteLabel->setHidden(true);

    m_cancelBtn = new QPushButton(am::localized(QStringLiteral("kl_cancel")));
    m_closeBtn = new QPushButton(am::localized(QStringLiteral("kl_timer_close")));
    m_openBtn = new QPushButton(am::localized(QStringLiteral("kl_timer_open")));
    m_openBtn->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(m_startLabel, 0, 0);
    grid->addWidget(m_startView, 0, 1);
    grid->addWidget(m_stopLabel, 1, 0);
    grid->addWidget(m_stopView, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cancelBtn);
    buttons->addStretch();
    buttons->addWidget(m_closeBtn);
    buttons->addWidget(m_openBtn);
    // Installing this layout on the dialog makes the dialog the parent of the widgets above, which
    // were created without one, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_incompleteLabel);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    showInitialTimerSetting();
    bindButtons();
}

void TimerSettingViewController::showInitialTimerSetting()
{
    // Without a setting the entries keep whatever TimerView shows by itself.
    if (!m_initialTimerSetting)
        return;
    m_startView->setTimerWithString(linecontrol::timeText(m_initialTimerSetting->start));
    m_stopView->setTimerWithString(linecontrol::timeText(m_initialTimerSetting->stop));
}

void TimerSettingViewController::bindButtons()
{
    connect(m_openBtn, &QPushButton::clicked, this, &TimerSettingViewController::openPressed);
    // Open and close both end in accept(), so the dialog result cannot tell them apart; the empty
    // value in the signal can.
    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        emit timer(std::nullopt);
        accept();
    });
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<TimerSetting> TimerSettingViewController::timerSettingFromViews() const
{
    const std::optional<QTime> start = linecontrol::timeFromText(m_startView->getTimerString());
    const std::optional<QTime> stop = linecontrol::timeFromText(m_stopView->getTimerString());
    if (!start || !stop)
        return std::nullopt;
    // The two times are not compared, so 22:00 to 06:00 passes as it is.
    return TimerSetting(*start, *stop);
}

void TimerSettingViewController::openPressed()
{
    const std::optional<TimerSetting> setting = timerSettingFromViews();
    if (!setting) {
        // Say which side is not a time of day; the sheet stays open.
        const bool startIncomplete = !linecontrol::timeFromText(m_startView->getTimerString());
        // The start label is named when both sides are incomplete. The stop label appears only
        // once the start entry reads as a time.
        m_incompleteLabel->setText(am::localized(QStringLiteral("kl_timer_incomplete"))
                                       .arg((startIncomplete ? m_startLabel : m_stopLabel)->text()));
        m_incompleteLabel->setHidden(false);
        return;
    }
    // Directly connected receivers get the setting before the dialog reports that it finished.
    emit timer(setting);
    accept();
}

} // namespace korvane
