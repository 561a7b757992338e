#pragma once
// A title and one button. With an instruction the button sends it with 0 after the
// connection check, the local-mode guard (24 while already on the device's own access
// point), the busy check and the confirmation, and hands every outcome to `completion`
// (on the socket's thread); without one (insNone) it runs `action` with no check at all.

#include "Widget/CollectionCell/FunctionConfigItem.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

namespace korvane {

class FunctionSingleButtonItem : public FunctionConfigItem {
    Q_OBJECT
public:
    using Completion = std::function<void(int code, const KVResult& result)>;

    explicit FunctionSingleButtonItem(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* btn() const { return m_btn; }

    std::optional<QString> ensureInfoKey;
    KVInsCode ins = insNone;
    std::function<void()> action;
    Completion completion;

    void config(const QString& titleKey, const QString& buttonKey, KVInsCode ins, Completion completion = {});
    void buttonClicked();

private:
    QLabel* m_titleLabel;
    QPushButton* m_btn;
};

} // namespace korvane
