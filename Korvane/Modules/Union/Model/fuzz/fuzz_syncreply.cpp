// The union master's answer to the Wi-Fi synchronisation query: any bytes a device sends.

#include "FuzzCheck.h"

#include "Modules/Union/Model/WifiSyncModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto model = WifiSyncModel::decode(bytes);
    if (!model)
        return 0;
    FUZZ_CHECK(model->status == 1);
    // What was decoded encodes to an answer that decodes to the same record.
    QJsonObject root{{QStringLiteral("type"), double(model->type)}};
    if (model->slaveList) {
        QJsonArray list;
        for (const auto& slave : *model->slaveList)
            list.append(QJsonObject{{QStringLiteral("sn"), slave.sn},
                                    {QStringLiteral("ip"), slave.ip},
                                    {QStringLiteral("status"), double(slave.status)}});
        root.insert(QStringLiteral("slaveList"), list);
    }
    const auto again = WifiSyncModel::decode(QJsonDocument(root).toJson());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->slaveList.has_value() == model->slaveList.has_value());
    if (model->slaveList)
        FUZZ_CHECK(again->slaveList->size() == model->slaveList->size());
    return 0;
}
