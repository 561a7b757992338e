/*
 * Lays out one row of the video list and passes its two controls on to the callbacks. Both
 * handlers read the row at the moment of the click, so a cell configured for another row needs no
 * new connections. A flag shared by config and the check-box handler separates ticks set by code
 * from those of the user.
 */
#include "Widget/TableCell/VideoListCell.h"

#include "Modules/Playlist/KVQFileInfo.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/PlaylistImages.h"

#include <QHBoxLayout>

namespace korvane {

void VideoListCell::lightenCheckBox(QCheckBox* box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, globalTextColor());
    p.setColor(QPalette::Text, globalDark());
    p.setColor(QPalette::WindowText, globalTextColor());
    box->setPalette(p);
}

VideoListCell::VideoListCell(QWidget* parent) : CoverCell(parent)
{
    setFixedHeight(kRowHeight);
    m_checkBox = new QCheckBox;
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    lightenCheckBox(m_checkBox);
    m_indexLabel = makeLabel(QString(), globalTextColor());
    m_indexLabel->setFixedWidth(36);
    m_indexLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel = makeLabel(QString(), globalTextColor());
    // Ignored takes the text's width out of the layout, so a long name cannot widen the row and
    // the stretches 5 and 2 decide the split.
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_nameLabel->setAlignment(leadingAlignment());
    m_sizeLabel = makeLabel(QString(), globalTextColor());
    m_sizeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_sizeLabel->setAlignment(leadingAlignment());
    m_deleteBtn = new QPushButton;
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    m_deleteBtn->setFlat(true);
    m_deleteBtn->setIcon(playlistImage(QStringLiteral("list_delete")));
    m_deleteBtn->setFixedSize(26, 26);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(m_checkBox);
    row->addWidget(m_indexLabel);
    row->addWidget(m_nameLabel, 5);
    row->addWidget(m_sizeLabel, 2);
    row->addWidget(m_deleteBtn);

    connect(m_checkBox, &QCheckBox::stateChanged, this, [this](int state) {
        if (!m_configuring && checkAction)
            checkAction(m_row, state == Qt::Checked);
    });
    connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
        if (deleteAction)
            deleteAction(m_row);
    });
}

void VideoListCell::config(const KVQFileInfo& info, int row, bool ticked)
{
    // Kept zero-based for the callbacks, while the label counts from 1: row 0 reads "1".
    m_row = row;
    m_indexLabel->setText(QString::number(row + 1));
    m_nameLabel->setText(info.fileName.isNull() ? QStringLiteral("") : info.fileName);
    m_sizeLabel->setText(info.fileSize.isNull() ? QStringLiteral("") : info.fileSize);
    // setChecked emits stateChanged before it returns if the state changes; without the flag,
    // filling a cell would call checkAction as if the user had ticked it.
    m_configuring = true;
    m_checkBox->setChecked(ticked);
    m_configuring = false;
}

} // namespace korvane
