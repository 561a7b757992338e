#pragma once

#include <QPushButton>

namespace korvane {

// The application's button: the theme blue while enabled, dark grey while disabled.
class KVButton : public QPushButton {
    Q_OBJECT
public:
    explicit KVButton(QWidget* parent = nullptr);
    explicit KVButton(const QString& text, QWidget* parent = nullptr);

    // The disabled background, the platform's dark grey.
    static QColor disabledColor();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyEnabledColor();
};

} // namespace korvane
