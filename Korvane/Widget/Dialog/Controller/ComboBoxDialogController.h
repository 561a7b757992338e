#pragma once

#include "Widget/ComboBoxView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

#include <algorithm>
#include <functional>
#include <optional>

namespace korvane {

// A small selection dialog: an optional title over one combo box over a list of texts,
// with confirm and cancel. Confirm hands the completion the chosen position and text (-1 and none when
// nothing was chosen) and dismisses the dialog; cancel only dismisses it. How the
// dialog is presented is the caller's choice.
class ComboBoxDialogController : public QWidget, public ComboboxDelegate {
    Q_OBJECT
public:
    using Completion = std::function<void(qint64 index, const std::optional<QString>& text)>;

    ComboBoxDialogController(const QStringList& contents, Completion completion, QWidget* parent = nullptr);

    ComboBoxView* comboBox() const { return m_comboBox; }
    // The title over the box (hidden until a key is given).
    QLabel* titleLabel() const { return m_titleLabel; }
    void setTitleKey(const QString& key);
    // Shows the text as chosen, as if picked from the list; a text not listed changes nothing.
    void preselect(const QString& text);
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

    // 300 x 130, taller with a title.
    QSize sizeHint() const override { return {300, std::max(130, QWidget::sizeHint().height())}; }

private:
    void viewDidLoad();
    void dismissController();

    QPointer<ComboBoxView> m_comboBox;
    QLabel* m_titleLabel = nullptr;
    Completion m_completion;
    QStringList m_contents;
};

} // namespace korvane
