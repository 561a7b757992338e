#pragma once
// The display angle, 0 to 359 degrees: a dial, "+" and "−" (wrapping at 0 and 359) and a
// value button that shows it. Every change sends 17 at once (no connection or busy check:
// the socket answers either way); the status record keeps the confirmed angle. While a
// change is in flight, the next "+" or "−" steps from the angle last sent.

#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/KVDashboard.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

namespace korvane {

class FunctionAngleItem : public FunctionConfigItem, public KVDashboardDelegate {
    Q_OBJECT
public:
    explicit FunctionAngleItem(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* valueBtn() const { return m_valueBtn; }
    QPushButton* subBtn() const { return m_subBtn; }
    KVDashboard* dashboard() const { return m_dashboard; }

    void refresh();
    void showDevice() override { refresh(); }
    void subClicked();
    void addClicked();
    void sendAngle(int angle, std::function<void(bool ok)> completion);

    // The dial's double click: the clicked whole degree (360 reads as 0).
    void valueWillChange(qreal from, qreal to) override;

private:
    // The angle "+" and "−" step from: the last one sent while one is in flight, else the
    // confirmed one.
    int stepBase() const;
    void showAngle(qint64 angle);

    QLabel* m_titleLabel;
    QPushButton* m_addBtn;
    QPushButton* m_valueBtn;
    QPushButton* m_subBtn;
    KVDashboard* m_dashboard;
    int m_inFlight = 0;
    std::optional<int> m_lastSent;
};

} // namespace korvane
