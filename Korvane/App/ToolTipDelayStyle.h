#pragma once
// The application's style: the platform's own, with tool tips appearing after one second.

#include <QProxyStyle>

namespace korvane {

class ToolTipDelayStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int kToolTipDelayMs = 1000;

    // Wraps the given style (the default style when null); takes ownership of it.
    explicit ToolTipDelayStyle(QStyle* base = nullptr);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace korvane
