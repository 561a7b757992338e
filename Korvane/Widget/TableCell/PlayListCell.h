#pragma once
// One row of a play-list table: index, playing mark, name, size and play count, a cover
// while the row is selected or hovered, and on hover the buttons to move the entry up or
// down and to play it, a play-count box and a delete button. The table keeps a few cells
// for the rows in view and reuses them (prepareForReuse, then configData).

#include "Widget/TableCell/CoverCell.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <QPointer>

#include <functional>

namespace korvane {

class KVQFileInfo;

class PlayListCell : public CoverCell {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 54;
    // The play-count box's bounds (a count never reaches 0).
    static constexpr int kMinTimes = 1;
    static constexpr int kMaxTimes = 999;

    explicit PlayListCell(QWidget* parent = nullptr);

    // configData:index: the labels (index + 1), the play-count box and the tool tip.
    void configData(const KVQFileInfo& info, int index);
    int index() const { return m_index; }

    bool isPlaying() const { return m_isPlaying; }
    void setIsPlaying(bool playing);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool forbidPlay() const { return m_forbidPlay; }
    void setForbidPlay(bool forbid) { m_forbidPlay = forbid; }

    // A cell without a callback ignores that click.
    std::function<void(qint64 times)> changeTimesAction;
    std::function<void(bool up)> moveItemAction;
    std::function<void()> playAction;
    std::function<void()> deleteAction;

    // Clears the two flags and hides the cover and the hover controls.
    void prepareForReuse();

    // MouseTrackingResponder
    void mouseEntered(const QPointF& location) override;
    void mouseExited(const QPointF& location) override;

    QLabel* itemIndexLabel() const { return m_itemIndexLabel; }
    QLabel* itemTypeIcon() const { return m_itemTypeIcon; }
    QLabel* itemName() const { return m_itemName; }
    QLabel* itemSize() const { return m_itemSize; }
    QLabel* itemTimes() const { return m_itemTimes; }
    QPushButton* btnUpItem() const { return m_btnUpItem; }
    QPushButton* btnDownItem() const { return m_btnDownItem; }
    QPushButton* btnPlayItem() const { return m_btnPlayItem; }
    QPushButton* btnDeleteItem() const { return m_btnDeleteItem; }
    QSpinBox* stepper() const { return m_stepper; }

private:
    void stepperAction(int value);
    void setHoverControlsVisible(bool visible);
    void keepFocusFrom(QWidget* control);

    QPointer<QLabel> m_itemIndexLabel;
    QPointer<QLabel> m_itemTypeIcon;
    QPointer<QLabel> m_itemName;
    QPointer<QLabel> m_itemSize;
    QPointer<QLabel> m_itemTimes;
    QPointer<QPushButton> m_btnUpItem;
    QPointer<QPushButton> m_btnDownItem;
    QPointer<QPushButton> m_btnPlayItem;
    QPointer<QPushButton> m_btnDeleteItem;
    QPointer<QSpinBox> m_stepper;
    int m_index = -1;
    bool m_isPlaying = false;
    bool m_selected = false;
    bool m_forbidPlay = false;
    bool m_configuring = false;
};

} // namespace korvane
