/*
 * Offers a list of texts as a column of flat buttons and reports the number of the pressed row.
 * The constructor fills the table, ties each button to its row and settles the size, either the
 * caller's or one worked out from the rows. A press ends in onBtnAction, which gives the callback
 * up before running it and closes the dialog afterwards, so one dialog answers at most once.
 */
#include "Parvel/SelectDialogController.h"

#include "DialogSupport.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace parvel {

namespace {

// A table that asks for the room of its rows, so the popover fits them.
class RowsTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize hint;
    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return hint; }
};

// A long list scrolls instead of growing past this height.
constexpr int kMaxNaturalHeight = 12 * SelectDialogController::kRowHeight;

} // namespace

DialogSelectButtonCell::DialogSelectButtonCell(QWidget* parent) : QWidget(parent)
{
    m_btn = new QPushButton(this);
    m_btn->setFlat(true);
    m_btn->setAutoDefault(false);
    m_btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_btn);
}

SelectDialogController::SelectDialogController(const QStringList& items, const QSize& size,
                                               std::function<void(int)> completion, QWidget* parent)
    : QDialog(parent), m_size(size), m_items(items), m_completion(std::move(completion))
{
    auto* table = new RowsTable(int(m_items.size()), 1, this);
    m_table = table;
    detail::setUpRowTable(m_table);
    m_table->setFrameShape(QFrame::NoFrame);

    int widest = 0;
    for (int row = 0; row < m_items.size(); ++row) {
        auto* cell = new DialogSelectButtonCell;
        cell->btn()->setText(detail::plainButtonText(m_items.at(row)));
        connect(cell->btn(), &QPushButton::clicked, this, [this, row] { onBtnAction(row); });
        // The cell is made without a parent; the table takes ownership here.
        m_table->setCellWidget(row, 0, cell);
        m_table->setRowHeight(row, kRowHeight);
        widest = std::max(widest, cell->sizeHint().width());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_table);

    // One positive side is enough to fix both; a negative one becomes 0. Otherwise the rows
    // decide: at 40 each, three ask for 120, while fifteen would need 600 and are held at 480.
    if (m_size.width() > 0 || m_size.height() > 0) {
        setFixedSize(m_size.expandedTo(QSize(0, 0)));
    } else {
        // Without a fixed size the popover shows its rows, as wide as the widest item.
        table->hint =
            QSize(std::max(160, widest + 24), std::min(kMaxNaturalHeight, int(m_items.size()) * kRowHeight));
    }
}

DialogSelectButtonCell* SelectDialogController::cell(int row) const
{
    return qobject_cast<DialogSelectButtonCell*>(m_table->cellWidget(row, 0));
}

void SelectDialogController::onBtnAction(int tag)
{
    // Taken out first, so a click that comes while the callback runs finds nothing left to call.
    const std::function<void(int)> completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion)
        completion(tag);
    QDialog::accept();
}

} // namespace parvel
