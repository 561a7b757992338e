#pragma once
// The toggle at the foot of the parameter page that shows or hides the advanced section.
// A click advances the button's state, then calls btnAction with the new state.

#include <QPushButton>
#include <QWidget>

#include <functional>

namespace korvane {

class NormalButtonItem : public QWidget {
    Q_OBJECT
public:
    explicit NormalButtonItem(QWidget* parent = nullptr);

    std::function<void(bool checked)> btnAction;
    QPushButton* btn() const { return m_btn; }
    void config(const QString& titleKey);

private:
    QPushButton* m_btn;
};

} // namespace korvane
