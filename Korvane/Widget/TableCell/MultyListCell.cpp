#include "Widget/TableCell/MultyListCell.h"

#include "Modules/Playlist/Model/MultyListRules.h"
#include "Modules/Playlist/Model/PlaylistRules.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>

#include <QHBoxLayout>

namespace korvane {

MultyListCell::MultyListCell(QWidget* parent) : CoverCell(parent)
{
    setFixedHeight(kRowHeight);
    m_indexLabel = makeLabel(QString(), globalTextColor());
    m_indexLabel->setFixedWidth(36);
    m_indexLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel = makeLabel(QString(), globalTextColor());
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_nameLabel->setAlignment(leadingAlignment());
    m_markLabel = makeLabel(QString(), globalThemeColor());
    am::setInternationalKey(m_markLabel, QStringLiteral("kl_using"));
    // The mark stands where the use button stands on the other rows.
    m_markLabel->setAlignment(Qt::AlignCenter);
    m_useBtn = new KVButton;
    m_useBtn->setObjectName(QStringLiteral("useBtn"));
    am::setInternationalKey(m_useBtn, QStringLiteral("kl_use"));
    m_detailBtn = new KVButton;
    m_detailBtn->setObjectName(QStringLiteral("detailBtn"));
    am::setInternationalKey(m_detailBtn, QStringLiteral("kl_detail"));
    m_deleteBtn = new KVButton;
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    am::setInternationalKey(m_deleteBtn, QStringLiteral("kl_delete"));
    // A hidden delete button keeps its place, so that every row's buttons stand in the same columns.
    QSizePolicy keepPlace = m_deleteBtn->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_deleteBtn->setSizePolicy(keepPlace);
    m_detailSpacer = new QWidget;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(m_indexLabel);
    row->addWidget(m_nameLabel, 1);
    row->addWidget(m_markLabel);
    row->addSpacing(20);
    row->addWidget(m_useBtn);
    row->addWidget(m_detailSpacer);
    row->addWidget(m_detailBtn);
    row->addWidget(m_deleteBtn);
    auto* rest = new QWidget;
    row->addWidget(rest);
    // One width for the mark and the buttons, so that every row's columns line up: at least
    // 80, and wide enough for the longest of their texts in the language shown.
    const QList<QWidget*> column{m_markLabel, m_useBtn, m_detailBtn, m_deleteBtn, rest};
    int width = 80;
    for (QWidget* widget : column)
        width = std::max(width, widget->sizeHint().width());
    for (QWidget* widget : column)
        widget->setFixedWidth(width);

    connect(m_useBtn, &QPushButton::clicked, this, &MultyListCell::useAction);
    connect(m_detailBtn, &QPushButton::clicked, this, &MultyListCell::detailAction);
    connect(m_deleteBtn, &QPushButton::clicked, this, &MultyListCell::deleteAction);
    prepareForReuse();
}

void MultyListCell::config(int index, const QString& name, bool isCurrent, bool isDefault)
{
    m_index = index;
    m_isCurrent = isCurrent;
    m_isDefault = isDefault;
    m_indexLabel->setText(QString::number(index + 1));
    m_nameLabel->setText(name);
    m_markLabel->setVisible(isCurrent);
    m_useBtn->setVisible(!isCurrent);
    // The detail button takes the hidden use button's place on the current row.
    m_detailLeading = isCurrent ? 10 : 90;
    m_detailSpacer->setFixedWidth(isCurrent ? 0 : 2);
    m_deleteBtn->setVisible(!isCurrent && !isDefault);
    setPending(false);
}

void MultyListCell::setPending(bool pending)
{
    m_pending = pending;
    m_useBtn->setEnabled(!pending);
    m_deleteBtn->setEnabled(!pending);
}

void MultyListCell::useAction()
{
    if (m_pending || !listUseAction)
        return;
    setPending(true);
    // The screen may rebuild its rows in the callback: call a copy.
    const auto action = listUseAction;
    action(m_index);
}

void MultyListCell::detailAction()
{
    const auto action = listDetailAction;
    if (action)
        action(m_index);
}

void MultyListCell::deleteAction()
{
    // Only a row that shows its delete button deletes.
    if (m_pending || m_isDefault || m_isCurrent)
        return;
    const auto action = listDeleteAction;
    if (action)
        action(m_index);
}

} // namespace korvane
