/*
 * Centres one checkable pill button between two stretches and passes its clicks to a callback the
 * owner sets.
 */
#include "Widget/CollectionCell/NormalButtonItem.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>

namespace korvane {

NormalButtonItem::NormalButtonItem(QWidget* parent) : QWidget(parent), m_btn(new QPushButton(this))
{
    m_btn->setObjectName(QStringLiteral("btn"));
    m_btn->setCheckable(true);
    m_btn->setFlat(true);
    m_btn->setMinimumSize(160, 30);
    // The radius of 15 is half the minimum height of 30, which gives round ends; the text colour
    // is read once, here.
    m_btn->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid lightgray; border-radius: 15px; color: %1;"
                       " padding: 4px 24px; background: transparent; }")
            .arg(globalTextColor().name()));
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_btn);
    layout->addStretch();
    // QPushButton flips its checked state before clicked(): the new state goes out.
    connect(m_btn, &QPushButton::clicked, this, [this](bool checked) {
        // btnAction is looked up at the click, so it may be set after construction or left empty.
        if (btnAction)
            btnAction(checked);
    });
}

void NormalButtonItem::config(const QString& titleKey)
{
    am::setInternationalKey(m_btn, titleKey);
}

} // namespace korvane
