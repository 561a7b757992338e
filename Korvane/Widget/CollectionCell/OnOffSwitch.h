#pragma once
// The on/off switch of the setting items: a rounded track with a knob, checkable. A click
// flips it first and then emits clicked(); setChecked in code emits no click. Keyboard:
// space flips it like a click.

#include <QAbstractButton>

namespace korvane {

class OnOffSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit OnOffSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {44, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvane
