#pragma once

#include "Widget/ComboBoxView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace korvane {

// A small selection dialog: one combo box over a list of texts, with confirm and
// cancel. Confirm hands the completion the chosen position and text (-1 and none when
// nothing was chosen) and dismisses the dialog; cancel only dismisses it. How the
// dialog is presented is the caller's choice.
class ComboBoxDialogController : public QWidget, public ComboboxDelegate {
    Q_OBJECT
public:
    using Completion = std::function<void(qint64 index, const std::optional<QString>& text)>;

    ComboBoxDialogController(const QStringList& contents, Completion completion, QWidget* parent = nullptr);

    ComboBoxView* comboBox() const { return m_comboBox; }
    // The controller becomes the box's delegate, and the list is always as tall as its rows.
    void setComboBox(ComboBoxView* box);
    Completion completion() const { return m_completion; }
    void setCompletion(Completion completion) { m_completion = std::move(completion); }
    QStringList contents() const { return m_contents; }
    void setContents(const QStringList& contents) { m_contents = contents; }

    void cancelAction();
    void confirmAction();

    // ComboboxDelegate
    std::optional<QStringList> contentForCombleBox(ComboBoxView* box) override;
    void comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString& value) override;

    QSize sizeHint() const override { return {300, 130}; }

private:
    void viewDidLoad();
    void dismissController();

    QPointer<ComboBoxView> m_comboBox;
    Completion m_completion;
    QStringList m_contents;
};

} // namespace korvane
