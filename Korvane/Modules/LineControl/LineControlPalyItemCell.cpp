/*
 * Shows one play item as a table row with two editable numbers, a check box and a cover that marks
 * the selection. configure() fills the row and also records the texts it put into the fields; a
 * finished edit is compared with that record, and only a real change is emitted. The row does not
 * check or convert what was typed, so receivers get the raw text. Clicks on the row itself are
 * emitted with their count.
 */
#include "Modules/LineControl/LineControlPalyItemCell.h"

#include "Widget/Basic/CoverBox.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/Localized.h>

#include <QHBoxLayout>
#include <QMouseEvent>

namespace korvane {

LineControlPalyItemCell::LineControlPalyItemCell(QWidget* parent) : QWidget(parent)
{
    const QList<int> widths = columnWidths();
    m_indexLabel = new QLabel;
    m_indexLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel = new QLabel;
    m_nameLabel->setTextFormat(Qt::PlainText); // file names are outside text
    // A file name is Latin text: on the leading side, under its header, also right to left.
    m_nameLabel->setAlignment(leadingAlignment());
    // The ignored width hint keeps a long file name from widening the row; the name takes what is
    // left, down to 40 pixels.
    m_nameLabel->setMinimumWidth(40);
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_itemIndexTF = new QLineEdit;
    m_repeatCountTF = new QLineEdit;
    for (QLineEdit* field : {m_itemIndexTF.data(), m_repeatCountTF.data()}) {
        field->setAlignment(Qt::AlignCenter);
        // Twenty characters hold any qint64, the longest being the lowest value with its sign and
        // 19 digits.
        field->setMaxLength(20);
    }
    m_checkBox = new QCheckBox;
    m_deleteBtn = new QPushButton(am::localized(QStringLiteral("kl_delete")));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(6);
    const QList<QWidget*> columns = {m_indexLabel, m_nameLabel, m_itemIndexTF, m_repeatCountTF, m_checkBox,
                                     m_deleteBtn};
    // Columns and widths are matched by position, so both lists must keep the same order and
    // length. A fixed box keeps a column equally wide in all rows, whatever it contains.
    for (int i = 0; i < columns.size(); ++i) {
        if (widths.at(i) > 0) {
            auto* box = new QWidget;
            box->setFixedWidth(widths.at(i));
            auto* inner = new QHBoxLayout(box);
            inner->setContentsMargins(4, 0, 4, 0);
            inner->addWidget(columns.at(i), 0, Qt::AlignCenter);
            if (qobject_cast<QLineEdit*>(columns.at(i)) || qobject_cast<QPushButton*>(columns.at(i)))
                columns.at(i)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            row->addWidget(box);
        } else {
            row->addWidget(columns.at(i), 1);
        }
    }

    // The cover is in no layout, so resizeEvent() has to size it.
    m_coverBox = new CoverBox(this);
    m_coverBox->hide();

    // Qt can report the end of editing on Return and again when focus leaves. The new text is
    // recorded before the signal goes out, so a repeat finds no difference. The number sent is
    // one-based, as shown.
    connect(m_itemIndexTF, &QLineEdit::editingFinished, this, [this] {
        if (m_itemIndexTF->text() == m_itemIndexText)
            return;
        m_itemIndexText = m_itemIndexTF->text();
        emit itemIndexEdited(m_itemIndexText);
    });
    connect(m_repeatCountTF, &QLineEdit::editingFinished, this, [this] {
        if (m_repeatCountTF->text() == m_repeatCountText)
            return;
        m_repeatCountText = m_repeatCountTF->text();
        emit repeatCountEdited(m_repeatCountText);
    });
    // clicked: the operator's change only, never configure()'s.
    connect(m_checkBox, &QCheckBox::clicked, this, &LineControlPalyItemCell::enabledToggled);
}

LineControlPalyItemCell::~LineControlPalyItemCell()
{
    prepareForReuse();
}

// Zero marks the column that stretches. The others take 400 pixels and the five gaps 30, so a row
// of 800 leaves 370 for the name.
QList<int> LineControlPalyItemCell::columnWidths()
{
    return {56, 0, 96, 80, 72, 96};
}

// Indexes come in zero-based and are shown one-based: itemIndex 4 appears as "5", while the repeat
// count is shown unchanged. Filling the fields does not emit the edit signals.
void LineControlPalyItemCell::configure(qint64 index, const QString& name, qint64 itemIndex, qint64 repeatCount,
                                        bool isEnabled, bool isSelected)
{
    m_indexLabel->setText(QString::number(index + 1));
    m_nameLabel->setText(name);
    m_nameLabel->setToolTip(name.toHtmlEscaped());
    m_itemIndexText = QString::number(itemIndex + 1);
    m_repeatCountText = QString::number(repeatCount);
    m_itemIndexTF->setText(m_itemIndexText);
    m_repeatCountTF->setText(m_repeatCountText);
    m_checkBox->setChecked(isEnabled);
    setSelected(isSelected);
}

void LineControlPalyItemCell::setSelected(bool isSelected)
{
    m_coverBox->setVisible(isSelected);
    if (isSelected)
        m_coverBox->raise();
}

// Ends only the connections kept in m_reuseBag. Those made in the constructor are not in it and go
// on working for the next item.
void LineControlPalyItemCell::prepareForReuse()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_reuseBag))
        disconnect(connection);
    m_reuseBag.clear();
}

void LineControlPalyItemCell::mousePressEvent(QMouseEvent* event)
{
    // The row's own click, never the table's selection.
    event->accept();
    emit mouseClicked(1);
}

void LineControlPalyItemCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here.
    event->accept();
    // A double click therefore emits 1 for its first press and then 2, so a receiver handles the
    // single click first.
    emit mouseClicked(2);
}

void LineControlPalyItemCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_coverBox->setGeometry(rect());
}

} // namespace korvane
