#pragma once
// One row of the video list: index, name and size of a stored file, a check box and a
// delete button. Its callbacks get the row number (and whether the box is ticked); a row
// without callbacks does nothing.

#include "Widget/TableCell/CoverCell.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace korvane {

class KVQFileInfo;

class VideoListCell : public CoverCell {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 54;
    // Light boxes with a dark tick, so that they show on the dark rows.
    static void lightenCheckBox(QCheckBox* box);

    explicit VideoListCell(QWidget* parent = nullptr);

    void config(const KVQFileInfo& info, int row, bool ticked);
    int row() const { return m_row; }

    std::function<void(int row, bool ticked)> checkAction;
    std::function<void(int row)> deleteAction;

    QLabel* indexLabel() const { return m_indexLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QCheckBox* checkBox() const { return m_checkBox; }
    QPushButton* deleteBtn() const { return m_deleteBtn; }

private:
    QPointer<QLabel> m_indexLabel;
    QPointer<QLabel> m_nameLabel;
    QPointer<QLabel> m_sizeLabel;
    QPointer<QCheckBox> m_checkBox;
    QPointer<QPushButton> m_deleteBtn;
    int m_row = -1;
    bool m_configuring = false;
};

} // namespace korvane
