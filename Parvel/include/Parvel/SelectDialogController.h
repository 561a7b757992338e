#pragma once
// A column of one-button rows, one per item; pressing a row's button reports its row and
// closes the dialog. Shown as a popover by Dialog::showSelectAsPopover.

#include <QDialog>
#include <QSize>
#include <QStringList>

#include <functional>

class QPushButton;
class QTableWidget;

namespace parvel {

// One row: a flat button with the item's text (plain: '&' is shown, not a shortcut).
class DialogSelectButtonCell : public QWidget {
    Q_OBJECT

public:
    explicit DialogSelectButtonCell(QWidget* parent = nullptr);
    QPushButton* btn() const { return m_btn; }

private:
    QPushButton* m_btn = nullptr;
};

class SelectDialogController : public QDialog {
    Q_OBJECT

public:
    // A `size` of 0 x 0 (or an invalid one) lets the dialog take the size of its rows;
    // any other size is fixed as given.
    SelectDialogController(const QStringList& items, const QSize& size, std::function<void(int)> completion,
                           QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    QSize fixedDialogSize() const { return m_size; }
    QTableWidget* table() const { return m_table; }
    DialogSelectButtonCell* cell(int row) const;

    static constexpr int kRowHeight = 40;

public slots:
    void onBtnAction(int tag);

private:
    QSize m_size;
    QStringList m_items;
    std::function<void(int)> m_completion;
    QTableWidget* m_table = nullptr;
};

} // namespace parvel
