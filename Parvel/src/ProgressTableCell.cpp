#include "Parvel/ProgressTableCell.h"

#include "Parvel/KVProgressView.h"
#include "Parvel/VerticleCenteredTextFieldCell.h"

#include "Ambrel/Colors.h"
#include "Ambrel/Progress.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace parvel {

ProgressTableCell::Colours ProgressTableCell::coloursOf(State state)
{
    // White text on every fill: at least 6:1 on each of them.
    const QColor text = Qt::white;
    switch (state) {
    case State::done:
        return {am::colorFromHex(0x3B3D4C, 1.0), am::colorFromHex(0x1F6E35, 1.0), text};
    case State::stopped:
        return {am::colorFromHex(0x7D0000, 1.0), am::colorFromHex(0xA32020, 1.0), text};
    case State::running:
        break;
    }
    return {am::colorFromHex(0x3B3D4C, 1.0), am::colorFromHex(0x2F5D8A, 1.0), text};
}

ProgressTableCell::State ProgressTableCell::state() const
{
    if (!m_progress)
        return State::running;
    if (m_progress->isPaused())
        return State::stopped;
    return m_progress->isFinished() ? State::done : State::running;
}

ProgressTableCell::ProgressTableCell(QWidget* parent) : QWidget(parent)
{
    m_progressBar = new KVProgressView(this);
    m_restartButton = new QPushButton(this);
    m_restartButton->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 1);
    layout->setSpacing(0);
    layout->addWidget(m_progressBar, 1);
    layout->addWidget(m_restartButton);
    showState();
}

ProgressTableCell::~ProgressTableCell()
{
    disconnectJob();
}

void ProgressTableCell::disconnectJob()
{
    QObject::disconnect(m_fractionConnection);
    QObject::disconnect(m_pausedConnection);
}

void ProgressTableCell::config(const std::shared_ptr<am::Progress>& progress, const QString& info)
{
    disconnectJob();
    m_progress = progress;
    m_progressBar->setText(info);
    m_progressBar->setToolTip(info);
    showState();
    if (!progress) {
        m_progressBar->setProgress(0.0f);
        return;
    }

    // Reports come from worker threads and arrive here queued, possibly out of order, and
    // possibly after the row moved on to another job: each one reads the job's current
    // state, and only while the row still shows that job.
    const std::weak_ptr<am::Progress> job = progress;
    auto stillShowing = [this, job]() -> std::shared_ptr<am::Progress> {
        auto current = job.lock();
        return current && current == m_progress ? current : nullptr;
    };
    m_fractionConnection =
        connect(progress.get(), &am::Progress::fractionCompletedChanged, this, [this, stillShowing] {
            if (auto current = stillShowing()) {
                m_progressBar->setProgress(float(current->fractionCompleted()));
                showState();
            }
        });
    m_pausedConnection = connect(progress.get(), &am::Progress::pausedChanged, this, [this, stillShowing] {
        if (stillShowing())
            showState();
    });

    m_progressBar->setProgress(float(progress->fractionCompleted()));
}

void ProgressTableCell::showState()
{
    const Colours colours = coloursOf(state());
    m_progressBar->setBackgroundColor(colours.background);
    m_progressBar->setProgressColor(colours.fill);
    m_progressBar->setTextColor(colours.text);
    // The bar gives its percentage the colour it started with: the row sets it as well.
    QLabel* percentage = m_progressBar->progressLabel();
    QPalette palette = percentage->palette();
    palette.setColor(QPalette::WindowText, colours.text);
    percentage->setPalette(palette);
}

} // namespace parvel
