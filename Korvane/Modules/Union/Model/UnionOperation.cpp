/*
 * Reads the union screen's buttons from a property list and works out how they are laid out. The
 * loader checks each record's action through the same range test that guards the enum cast, and
 * builds its result group by group, so an early return on a bad record discards the groups already
 * read. The separator and width helpers keep no state and can be called in any order.
 */
#include "Modules/Union/Model/UnionOperation.h"

#include <Ambrel/Localized.h>
#include <Ambrel/PropertyList.h>

#include <QVariantList>
#include <QVariantMap>

#include <cmath>

std::optional<UnionOperation::Action> UnionOperation::actionOf(qint64 raw)
{
    // These bounds must follow the enum's first and last values, since the cast below accepts
    // numbers that name no action.
    if (raw < 0 || raw > 15)
        return std::nullopt;
    return Action(raw);
}

UnionOperationGroups loadUnionOperations(const QByteArray& plist)
{
    const QVariant root = am::PropertyList::fromXml(plist);
    if (root.typeId() != QMetaType::QVariantList)
        return {};
    UnionOperationGroups groups;
    for (const QVariant& group : root.toList()) {
        if (group.typeId() != QMetaType::QVariantList)
            return {};
        QList<std::shared_ptr<UnionOperation>> operations;
        for (const QVariant& entry : group.toList()) {
            if (entry.typeId() != QMetaType::QVariantMap)
                return {};
            const QVariantMap record = entry.toMap();
            const QVariant action = record.value(QStringLiteral("action"));
            const QVariant title = record.value(QStringLiteral("title"));
            if (!am::detail::isIntegerType(action.typeId()) || title.typeId() != QMetaType::QString)
                return {};
            const std::optional<UnionOperation::Action> known = UnionOperation::actionOf(action.toLongLong());
            if (!known)
                return {};
            // Unlike the title, a tip that is missing or not text doesn't refuse the list; the
            // operation just has none.
            const QVariant tip = record.value(QStringLiteral("toolTip"));
            auto operation = std::make_shared<UnionOperation>(
                *known, am::localized(title.toString()),
                tip.typeId() == QMetaType::QString ? std::optional<QString>(am::localized(tip.toString()))
                                                   : std::nullopt);
            if (*known == UnionOperation::Action::openWifiSync ||
                *known == UnionOperation::Action::closeWifiSync)
                operation->setEnabled(false);
            operations << operation;
        }
        groups << operations;
    }
    return groups;
}

bool separatorAfter(const UnionOperationGroups& groups, qsizetype index)
{
    qsizetype total = 0;
    for (const auto& group : groups)
        total += group.size();
    // The last operation is ruled out here, so the loop needn't know which group is last, even
    // when empty groups follow it.
    if (index < 0 || index >= total - 1)
        return false;
    qsizetype end = 0;
    for (const auto& group : groups) {
        // end is the joined index just past this group: with groups of 3 and 2, index 2 gives true
        // and index 4 was refused above.
        end += group.size();
        if (!group.isEmpty() && index == end - 1)
            return true;
    }
    return false;
}

int operationItemWidth(double textWidth)
{
    // A width of 50 is raised to 80 and gives 100; 70.2 becomes 90.2, rounds up to 91 and gives
    // 111.
    return int(std::ceil(std::max(textWidth + 20.0, 80.0))) + 20;
}
