#include "Parvel/KVProgressView.h"

#include "Parvel/VerticleCenteredTextFieldCell.h"

#include "Ambrel/Colors.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace parvel {

namespace {
constexpr int kLineHeight = 2;
constexpr int kLabelInset = 10;
constexpr int kProgressLabelWidth = 40;
} // namespace

KVProgressView::KVProgressView(QWidget* parent)
    : QWidget(parent), m_backgroundColor(am::colorFromHex(0xAAAAAA, 1.0)),
      m_progressColor(am::colorFromHex(0x28CD41, 1.0)), m_textColor(am::colorFromHex(0xCFD0D2, 1.0))
{
    configSubViews();
}

VerticleCenteredTextFieldCell* KVProgressView::makeLabel()
{
    auto* label = new VerticleCenteredTextFieldCell(QString(), this);
    label->setAutoFillBackground(false);
    // Roles are inherited from the parent (Base/Text inside a table): name ours.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, m_textColor);
    label->setPalette(palette);
    return label;
}

void KVProgressView::fill(QWidget* view, const QColor& color)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setBackgroundRole(QPalette::Window);
    view->setAutoFillBackground(true);
}

void KVProgressView::configSubViews()
{
    m_backgroundView = new QWidget(this);
    m_progressView = new QWidget(this);
    fill(m_backgroundView, m_backgroundColor);
    fill(m_progressView, m_progressColor);

    m_infoLabel = makeLabel();
    m_progressLabel = makeLabel();
    m_progressLabel->setText(QStringLiteral("0%"));
    m_progressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The two-point line along the top edge, stretched to the width.
    m_lineView = new QLabel(this);
    m_lineView->setPixmap(QPixmap(QStringLiteral(":/parvel/images/mainView_Line.png")));
    m_lineView->setScaledContents(true);

    // Made in this order, so each lies above the ones before: bar, fill, title,
    // percentage, line.
    layoutSubViews();
}

QSize KVProgressView::sizeHint() const
{
    return {240, 50};
}

void KVProgressView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubViews();
}

void KVProgressView::layoutSubViews()
{
    const int w = width();
    const int h = height();
    m_backgroundView->setGeometry(0, 0, w, h);
    m_lineView->setGeometry(0, 0, w, kLineHeight);
    m_progressLabel->setGeometry(w - kLabelInset - kProgressLabelWidth, 0, kProgressLabelWidth, h);
    // The title ends where the percentage begins, shown or hidden.
    m_infoLabel->setGeometry(kLabelInset, 0, std::max(0, m_progressLabel->x() - kLabelInset - kLabelInset),
                             h);
    // Until the first progress arrives the fill starts under the line; from then on it
    // spans the whole height (the line is drawn over it).
    const int top = m_progressSet ? 0 : kLineHeight;
    const float fraction = std::clamp(m_progress, 0.0f, 1.0f);
    m_progressView->setGeometry(0, top, int(std::lround(double(w) * double(fraction))), h - top);
}

void KVProgressView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    fill(m_backgroundView, color);
}

void KVProgressView::setProgressColor(const QColor& color)
{
    m_progressColor = color;
    fill(m_progressView, color);
}

void KVProgressView::setTextColor(const QColor& color)
{
    m_textColor = color;
    QPalette palette = m_infoLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_infoLabel->setPalette(palette);
}

void KVProgressView::setHideProgressLabel(bool hide)
{
    m_hideProgressLabel = hide;
    m_progressLabel->setVisible(!hide);
}

void KVProgressView::setText(const QString& text)
{
    m_text = text;
    m_infoLabel->setText(text);
}

void KVProgressView::setProgress(float progress)
{
    // A broken report (NaN or infinity) must not fill the bar or print nonsense.
    m_progress = std::isfinite(progress) ? progress : 0.0f;
    m_progressSet = true;
    layoutSubViews();
    const float shown = m_progress;
    QMetaObject::invokeMethod(
        this,
        [this, shown] {
            const float percent = std::floor(shown * 100.0f);
            m_progressLabel->setText(QString::number(double(percent), 'f', 0) + QLatin1Char('%'));
        },
        Qt::QueuedConnection);
}

} // namespace parvel
