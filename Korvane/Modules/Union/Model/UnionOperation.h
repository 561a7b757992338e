#pragma once
// The union screen's operation buttons: the record of one operation and the list read from
// the property list "UnionOperationList" (an array of groups, each an array of
// {"action": 0-15, "title": key, "toolTip": key (optional)}). A bad record leaves no
// buttons at all.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class UnionOperation {
public:
    enum class Action {
        back = 0,
        edit = 1,
        cutAndUpload = 2,
        uploadCutted = 3,
        uploadSame = 4,
        clearVideo = 5,
        deleteVideo = 6,
        openWhiteBlank = 7,
        closeWhiteBlank = 8,
        defaultMask = 9,
        onlyOpenMask = 10,
        closeMask = 11,
        openWifiSync = 12,
        closeWifiSync = 13,
        refreshWifiSync = 14,
        refreshIP = 15,
    };
    static std::optional<Action> actionOf(qint64 raw);

    UnionOperation(Action action, QString title, std::optional<QString> toolTip)
        : m_action(action), m_title(std::move(title)), m_toolTip(std::move(toolTip))
    {
    }

    Action action() const { return m_action; }
    // Localised when read.
    const QString& title() const { return m_title; }
    const std::optional<QString>& toolTip() const { return m_toolTip; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    Action m_action;
    QString m_title;
    std::optional<QString> m_toolTip;
    bool m_enabled = true;
};

using UnionOperationGroups = QList<QList<std::shared_ptr<UnionOperation>>>;

// The groups of the property list; empty when it is not an array of groups of valid
// records. The synchronisation buttons start disabled.
UnionOperationGroups loadUnionOperations(const QByteArray& plist);
// Whether a separator follows the operation at `index` of the joined list: after the last
// operation of each group but the very last.
bool separatorAfter(const UnionOperationGroups& groups, qsizetype index);
// The width of a button whose title measures `textWidth`: ceil(max(w + 20, 80)) + 20.
int operationItemWidth(double textWidth);
