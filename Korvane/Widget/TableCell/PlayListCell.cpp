/*
 * Lays out one play-list row and reports what the user does to it through the owner's callbacks.
 * configData fills the texts and the stepper under a guard, so that loading a row does not reach
 * changeTimesAction. Hovering shows the move, play and count controls; leaving or reuse hides them
 * through setHoverControlsVisible, which first moves the focus away from them. The cover serves
 * both hover and selection, so a selected row keeps it when the pointer leaves.
 */
#include "Widget/TableCell/PlayListCell.h"

#include "Modules/Playlist/KVQFileInfo.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/CoverBox.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/PlaylistImages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace korvane {

namespace {

// Made without a parent; the layout it is added to gives it one, and with it an owner.
QPushButton* smallButton(const QString& image, const QString& name)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setIcon(playlistImage(image));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(26, 26);
    return button;
}

} // namespace

PlayListCell::PlayListCell(QWidget* parent) : CoverCell(parent)
{
    setFixedHeight(kRowHeight);
    setAttribute(Qt::WA_StyledBackground);

    m_itemIndexLabel = makeLabel(QString(), globalTextColor());
    m_itemIndexLabel->setFixedWidth(36);
    m_itemIndexLabel->setAlignment(Qt::AlignCenter);
    m_itemTypeIcon = new QLabel;
    m_itemTypeIcon->setFixedSize(18, 18);
    m_itemTypeIcon->setScaledContents(true);
    m_itemName = makeLabel(QString(), globalTextColor());
    m_itemName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_itemName->setAlignment(leadingAlignment());
    m_itemSize = makeLabel(QString(), globalTextColor());
    m_itemTimes = makeLabel(QString(), globalTextColor());

    m_btnUpItem = smallButton(QStringLiteral("list_up"), QStringLiteral("btnUpItem"));
    m_btnDownItem = smallButton(QStringLiteral("list_down"), QStringLiteral("btnDownItem"));
    m_btnPlayItem = smallButton(QStringLiteral("list_play"), QStringLiteral("btnPlayItem"));
    m_btnDeleteItem = smallButton(QStringLiteral("list_delete"), QStringLiteral("btnDeleteItem"));
    m_stepper = new QSpinBox;
    m_stepper->setObjectName(QStringLiteral("stepper"));
    m_stepper->setRange(kMinTimes, kMaxTimes);
    // A typed count is reported once, on Enter or when the focus leaves, instead of at each digit:
    // 12 does not pass through 1.
    m_stepper->setKeyboardTracking(false);
    m_stepper->setFixedWidth(60);

    // The columns of PlayListHeaderView: name 5, size 2, play count 2, operations 2.
    auto* operations = new QWidget;
    // Four buttons of 26 and the stepper's 60 make 164 before spacing. The fixed minimum holds
    // that room while the hover controls are hidden.
    operations->setMinimumWidth(180);
    auto* ops = new QHBoxLayout(operations);
    ops->setContentsMargins(0, 0, 0, 0);
    ops->setSpacing(2);
    ops->addWidget(m_btnUpItem);
    ops->addWidget(m_btnDownItem);
    ops->addWidget(m_btnPlayItem);
    ops->addWidget(m_stepper);
    // The stretch keeps the delete button, which hovering neither shows nor hides, at the trailing
    // end as the others come and go.
    ops->addStretch(1);
    ops->addWidget(m_btnDeleteItem);

    auto* nameColumn = new QWidget;
    auto* nameRow = new QHBoxLayout(nameColumn);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(6);
    nameRow->addWidget(m_itemIndexLabel);
    nameRow->addWidget(m_itemTypeIcon);
    nameRow->addWidget(m_itemName, 1);
    m_itemSize->setMinimumWidth(0);
    m_itemTimes->setMinimumWidth(0);
    // Ignored takes the text's width out of the layout, so a long text cannot push the columns out
    // of line with other rows.
    m_itemSize->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_itemSize->setAlignment(leadingAlignment());
    m_itemTimes->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_itemTimes->setAlignment(leadingAlignment());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(nameColumn, 5);
    row->addWidget(m_itemSize, 2);
    row->addWidget(m_itemTimes, 2);
    row->addWidget(operations, 2);

    connect(m_stepper, &QSpinBox::valueChanged, this, &PlayListCell::stepperAction);
    connect(m_btnUpItem, &QPushButton::clicked, this, [this] {
        if (moveItemAction)
            moveItemAction(true);
    });
    connect(m_btnDownItem, &QPushButton::clicked, this, [this] {
        if (moveItemAction)
            moveItemAction(false);
    });
    // The button hides itself on the click and returns with the next mouseEntered, unless
    // m_forbidPlay is set.
    connect(m_btnPlayItem, &QPushButton::clicked, this, [this] {
        keepFocusFrom(m_btnPlayItem);
        m_btnPlayItem->hide();
        if (playAction)
            playAction();
    });
    connect(m_btnDeleteItem, &QPushButton::clicked, this, [this] {
        if (deleteAction)
            deleteAction();
    });
    setIsPlaying(false);
    prepareForReuse();
}

void PlayListCell::configData(const KVQFileInfo& info, int index)
{
    m_index = index;
    m_itemIndexLabel->setText(QString::number(index + 1));
    m_itemName->setText(info.fileName);
    m_itemSize->setText(info.fileSize);
    m_itemTimes->setText(info.fileTimes);
    // setValue emits valueChanged at once when the number differs; the flag makes stepperAction
    // ignore it, or loading a row would send its count back as a user's change.
    m_configuring = true;
    // Text that is no number converts to 0 before the clamp, and clamping in 64 bits ahead of the
    // cast keeps a huge count from wrapping in int.
    m_stepper->setValue(int(qBound(qint64(kMinTimes), qint64(info.fileTimes.toLongLong()), qint64(kMaxTimes))));
    m_configuring = false;
    setToolTip(info.fileName);
}

void PlayListCell::setIsPlaying(bool playing)
{
    m_isPlaying = playing;
    const QString image = playing ? QStringLiteral("ShowListView_itemSelect") : QStringLiteral("ShowListView_itemUnSelect");
    m_itemTypeIcon->setPixmap(playlistImage(image).pixmap(36, 36));
    m_itemTypeIcon->setProperty("image", image);
}

void PlayListCell::setSelected(bool selected)
{
    m_selected = selected;
    m_coverView->setVisible(selected);
}

// A leftover m_selected would make the next mouseExited keep the cover on a row that is no longer
// selected.
void PlayListCell::prepareForReuse()
{
    m_isPlaying = false;
    m_selected = false;
    m_coverView->hide();
    setHoverControlsVisible(false);
}

void PlayListCell::mouseEntered(const QPointF&)
{
    m_coverView->show();
    m_stepper->show();
    m_btnUpItem->show();
    m_btnDownItem->show();
    m_btnPlayItem->setVisible(!m_forbidPlay);
}

void PlayListCell::mouseExited(const QPointF&)
{
    if (!m_selected)
        m_coverView->hide();
    setHoverControlsVisible(false);
}

void PlayListCell::setHoverControlsVisible(bool visible)
{
    // Must come before the hiding below, since a widget already hidden has passed its focus on.
    if (!visible)
        for (QWidget* control : {static_cast<QWidget*>(m_stepper), static_cast<QWidget*>(m_btnUpItem),
                                 static_cast<QWidget*>(m_btnDownItem), static_cast<QWidget*>(m_btnPlayItem)})
            keepFocusFrom(control);
    m_stepper->setVisible(visible);
    m_btnUpItem->setVisible(visible);
    m_btnDownItem->setVisible(visible);
    m_btnPlayItem->setVisible(visible && !m_forbidPlay);
}

void PlayListCell::keepFocusFrom(QWidget* control)
{
    // A hidden control that holds the focus passes it on along the focus chain, and a table
    // around the row would move its current row on to the next one: the nearest widget
    // above the row that takes the focus (the table) takes it instead.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != control && !control->isAncestorOf(focus)))
        return;
    for (QWidget* above = parentWidget(); above; above = above->parentWidget())
        if (above->focusPolicy() != Qt::NoFocus) {
            // Leaving the stepper commits a number still being typed, so stepperAction, and
            // through it changeTimesAction, can run inside this call.
            above->setFocus(Qt::OtherFocusReason);
            return;
        }
    // No widget above takes the focus, so it is dropped rather than passed along the chain.
    focus->clearFocus();
}

void PlayListCell::stepperAction(int value)
{
    if (m_configuring)
        return;
    m_itemTimes->setText(QString::number(value));
    if (changeTimesAction)
        changeTimesAction(value);
}

} // namespace korvane
