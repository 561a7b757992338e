#pragma once
// The value types every socket callback uses.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

class KVFile;

// The first argument of every completion: which request it answers. op is the wire
// operation (1-255 for an instruction), seq the request's number on its connection
// (0 for a connect or a request that never went out). answeredBy: for a failure with 506,
// the name the device at the address greeted with (outside text); empty otherwise.
struct KVOperation {
    KVOperation() = default;
    KVOperation(quint16 op, quint32 seq, QString answeredBy = QString())
        : op(op), seq(seq), answeredBy(std::move(answeredBy))
    {
    }

    quint16 op = 0;
    quint32 seq = 0;
    QString answeredBy;
};

// Bluetooth devices the display knows: {"address", optional "name"} each.
using KVBluetoothList = QList<QMap<QString, QString>>;

// What a request returns: nothing; reply bytes (status and mask queries, JSON answers);
// a text (play lists, names, video list); a number (current list index); the Bluetooth
// list; or the file an upload result is about.
using KVResult =
    std::variant<std::monostate, QByteArray, QString, qint64, KVBluetoothList, std::shared_ptr<KVFile>>;

using KVCompletion = std::function<void(const KVOperation& operation, int code, const KVResult& result)>;
// Conversion notice of an upload: (false, message) when a conversion starts, (true, "")
// when it has finished.
using KVTranslate = std::function<void(bool done, const QString& message)>;
// Fraction 0..1 of the current file (or list) sent.
using KVProgressFn = std::function<void(const KVOperation& operation, int code, double fraction)>;
// How far a conversion has come, 0..1; called on the runner's thread while ffmpeg runs.
using KVConvertProgress = std::function<void(double fraction)>;
// Runs ffmpeg with the argument list to completion; true when it ran and exited with 0. A
// runner that can tell how far the run has come reports it through progress (never empty
// when the file socket calls it).
using KVFfmpegRunner = std::function<bool(const QStringList& args, const KVConvertProgress& progress)>;
// Called once a disconnect has finished: code 200, no result.
using KVDisconnectBlock = std::function<void(int code, const KVResult& result)>;

// One device found by the discovery search: {"name", "ip"}.
using KVDeviceEntry = QMap<QString, QString>;
using KVSearchCompletion = std::function<void(const QList<KVDeviceEntry>& devices)>;
using KVSearchStream = std::function<void(const KVDeviceEntry& device)>;
