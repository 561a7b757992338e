#pragma once
// A flat horizontal progress bar with the job's title on the left and its percentage on
// the right, under a two-point line along the top edge. Set it from the GUI thread.

#include <QColor>
#include <QWidget>

class QLabel;

namespace parvel {

class VerticleCenteredTextFieldCell;

class KVProgressView : public QWidget {
    Q_OBJECT

public:
    explicit KVProgressView(QWidget* parent = nullptr);

    // Colour of the unfilled bar (starts light grey).
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    // Colour of the filled part (starts green).
    QColor progressColor() const { return m_progressColor; }
    void setProgressColor(const QColor& color);
    // Colour of the title; the percentage keeps the colour the labels started with.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    bool hideProgressLabel() const { return m_hideProgressLabel; }
    void setHideProgressLabel(bool hide);

    // The fraction done, 1 meaning complete. The filled part covers min(progress, 1) of
    // the width (nothing below 0); the percentage shows floor(progress x 100) one turn of
    // the event loop later, unclamped (1.5 shows "150%"). A value that is not a finite
    // number counts as 0.
    float progress() const { return m_progress; }
    void setProgress(float progress);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The parts, for the rows that recolour them and for tests.
    QWidget* backgroundView() const { return m_backgroundView; }
    QWidget* progressView() const { return m_progressView; }
    VerticleCenteredTextFieldCell* infoLabel() const { return m_infoLabel; }
    VerticleCenteredTextFieldCell* progressLabel() const { return m_progressLabel; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configSubViews();
    void layoutSubViews();
    static void fill(QWidget* view, const QColor& color);
    VerticleCenteredTextFieldCell* makeLabel();

    QColor m_backgroundColor;
    QColor m_progressColor;
    QColor m_textColor;
    bool m_hideProgressLabel = false;
    QWidget* m_backgroundView = nullptr;
    QWidget* m_progressView = nullptr;
    VerticleCenteredTextFieldCell* m_infoLabel = nullptr;
    VerticleCenteredTextFieldCell* m_progressLabel = nullptr;
    QLabel* m_lineView = nullptr;
    float m_progress = 0.0f;
    bool m_progressSet = false;
    QString m_text;
};

} // namespace parvel
