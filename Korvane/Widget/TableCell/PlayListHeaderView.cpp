/*
 * Registers a builder under a name during static initialisation, then has the constructor run it
 * by that name. The builder puts four bold labels in one row and hands them over through the
 * header's setters, which attach the text keys; that is why the labels are created without text.
 * The finished content is then pinned to the header.
 */
#include "Widget/TableCell/PlayListHeaderView.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/NibLoadable.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>

namespace korvane {

namespace {

const bool kNibRegistered = [] {
    registerNib(QStringLiteral("PlayListHeaderView"), [](QWidget* owner) -> QObjectList {
        auto* header = qobject_cast<PlayListHeaderView*>(owner);
        auto* content = new QWidget;
        setBgColor(content, QColor(52, 58, 77));
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(12, 0, 12, 0);
        row->setSpacing(8);
        QFont font;
        font.setPointSizeF(11);
        font.setBold(true);
        // The stretches 5, 2, 2 and 2 share the width in 11 parts, so the name column gets about
        // 5/11 of it.
        auto column = [&](int stretch, Qt::Alignment alignment) {
            QLabel* label = makeLabel(std::nullopt, globalTextColor(), font);
            label->setAlignment(alignment | Qt::AlignVCenter);
            row->addWidget(label, stretch);
            return label;
        };
        QLabel* name = column(5, Qt::AlignLeft);
        QLabel* size = column(2, Qt::AlignLeft);
        QLabel* times = column(2, Qt::AlignLeft);
        QLabel* operation = column(2, Qt::AlignHCenter);
        // The cast gives null for an owner of another class; the content is then returned with
        // nothing wired to it.
        if (header) {
            header->setContentView(content);
            header->setNameLabel(name);
            header->setSizeLabel(size);
            header->setTimesLabel(times);
            header->setOperationLabel(operation);
        }
        return {content};
    });
    return true;
}();

} // namespace

PlayListHeaderView::PlayListHeaderView(QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(kNibRegistered)
    loadContentFromNib();
}

void PlayListHeaderView::setNameLabel(QLabel* label)
{
    m_nameLabel = label;
    am::setInternationalKey(label, QStringLiteral("kl_file_name"));
}

void PlayListHeaderView::setSizeLabel(QLabel* label)
{
    m_sizeLabel = label;
    am::setInternationalKey(label, QStringLiteral("kl_file_size"));
}

void PlayListHeaderView::setTimesLabel(QLabel* label)
{
    m_timesLabel = label;
    am::setInternationalKey(label, QStringLiteral("kl_times"));
}

void PlayListHeaderView::setOperationLabel(QLabel* label)
{
    m_operationLabel = label;
    am::setInternationalKey(label, QStringLiteral("kl_operation"));
}

void PlayListHeaderView::loadContentFromNib()
{
    instantiateNib(QStringLiteral("PlayListHeaderView"), this);
    // The builder sets m_contentView during the call above, so the pointer is still null if it did
    // not run for this header.
    if (m_contentView)
        pinContent(this, m_contentView);
}

} // namespace korvane
