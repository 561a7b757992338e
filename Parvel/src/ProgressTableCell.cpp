#include "Parvel/ProgressTableCell.h"

#include "Parvel/KVProgressView.h"

#include "Ambrel/Colors.h"
#include "Ambrel/Progress.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace parvel {

QColor ProgressTableCell::pausedBackgroundColor()
{
    return am::colorFromHex(0x7D0000, 1.0);
}

QColor ProgressTableCell::pausedTextColor()
{
    return am::colorFromHex(0xC80000, 1.0);
}

QColor ProgressTableCell::resumedBackgroundColor()
{
    return am::colorFromHex(0x3B3D4C, 1.0);
}

QColor ProgressTableCell::resumedProgressColor()
{
    return Qt::white;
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

    m_barBackground = m_progressBar->backgroundColor();
    m_barProgress = m_progressBar->progressColor();
    m_barText = m_progressBar->textColor();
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
    restoreBarColours();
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
            if (auto current = stillShowing())
                m_progressBar->setProgress(float(current->fractionCompleted()));
        });
    m_pausedConnection = connect(progress.get(), &am::Progress::pausedChanged, this, [this, stillShowing] {
        if (auto current = stillShowing())
            showPaused(current->isPaused());
    });

    m_progressBar->setProgress(float(progress->fractionCompleted()));
    if (progress->isPaused())
        showPaused(true);
}

void ProgressTableCell::showPaused(bool paused)
{
    m_progressBar->setBackgroundColor(paused ? pausedBackgroundColor() : resumedBackgroundColor());
    m_progressBar->setProgressColor(paused ? pausedBackgroundColor() : resumedProgressColor());
    m_progressBar->setTextColor(pausedTextColor());
}

void ProgressTableCell::restoreBarColours()
{
    m_progressBar->setBackgroundColor(m_barBackground);
    m_progressBar->setProgressColor(m_barProgress);
    m_progressBar->setTextColor(m_barText);
}

} // namespace parvel
