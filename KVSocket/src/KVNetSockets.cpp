// The instruction socket and the file socket over TCP.

#include "KVSocket/KVFileSocket.h"
#include "KVSocket/KVInsSocket.h"
#include "KVSocketFacade.h"
#include "KVSocketJobs.h"

#include <QJsonObject>

namespace kv {

namespace {

// Turns each instruction into one job for the link. Arguments are checked on the calling thread,
// but a refusal is posted as a job as well, so it takes its turn in the same queue as real
// requests.
class NetInsSocket final : public SocketFacade<KVInsSocket> {
public:
    NetInsSocket(const QString& host, quint16 port) : SocketFacade(LinkRole::Instruction, host, port) {}

    int currentIns() const override
    {
        // With work pending but no head operation set yet, the last posted one is reported.
        // postJob() stores lastPostedOp before it raises pending, so a positive count comes with
        // an operation to show.
        if (m_shared->pending.load() <= 0)
            return insNone;
        const int head = m_shared->headOp.load();
        return head != insNone ? head : m_shared->lastPostedOp.load();
    }

    void setVerifyData(const QByteArray& data) override
    {
        update([&](LinkSettings& s) { s.password = data; });
    }

    void sendInsWithType(KVInsCode type, qint16 value, KVCompletion success, KVCompletion failure) override
    {
        // Codes 1 to 255 go out as the operation number itself; 0 and 256 are refused.
        if (type < 1 || type > 255) {
            refuse(quint16(type), std::move(failure));
            return;
        }
        // The two queries hand their raw answer bytes to the success callback; for the other codes
        // the answer's payload is dropped.
        const ResultKind kind =
            (type == insQueryStatus || type == insQueryMask) ? ResultKind::Bytes : ResultKind::None;
        request(quint16(type), wire::int16Bytes(value), kind, std::move(success), std::move(failure));
    }

    void sendInsWithType(KVInsCode type, const QByteArray& additionalBytes, KVCompletion success,
                         KVCompletion failure) override
    {
        // The two-byte form has an operation range of its own: code 5 goes out as TwoByteBase + 5,
        // while the qint16 form sends 5 itself. Exactly two bytes are required.
        if (type < 1 || type > 255 || additionalBytes.size() != 2) {
            // The refused code is clamped so that the reported operation stays within this range:
            // 300 is reported as TwoByteBase + 255 and -4 as TwoByteBase + 0.
            refuse(quint16(wire::op::TwoByteBase + qBound(0, int(type), 255)), std::move(failure));
            return;
        }
        request(quint16(wire::op::TwoByteBase + type), additionalBytes, ResultKind::None, std::move(success),
                std::move(failure));
    }

    void sendTimer(const QString& now, const QString& startTime, const QString& endTime, KVCompletion success,
                   KVCompletion failure) override
    {
        QJsonObject o{{QStringLiteral("now"), now},
                      {QStringLiteral("start"), startTime},
                      {QStringLiteral("end"), endTime}};
        request(wire::op::Timer, wire::toJson(o), ResultKind::None, std::move(success), std::move(failure));
    }

    void sendJsonCommanndWithParams(const QJsonObject& params, KVCompletion success,
                                    KVCompletion failure) override
    {
        // An empty answer is a success without a value here; a non-empty one is passed on as
        // bytes, unparsed.
        request(wire::op::JsonCommand, wire::toJson(params), ResultKind::JsonOrNone, std::move(success),
                std::move(failure));
    }

    void changeWifiPassword(const QString& password, KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::HotspotPassword, wire::toJson(QJsonObject{{QStringLiteral("pwd"), password}}),
                ResultKind::None, std::move(success), std::move(failure));
    }

    void connectBluetoothAddress(const QString& address, KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::BtConnect, wire::toJson(QJsonObject{{QStringLiteral("address"), address}}),
                ResultKind::None, std::move(success), std::move(failure));
    }

    void fetchBluetoothList(KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::BtList, {}, ResultKind::BluetoothList, std::move(success), std::move(failure));
    }

    void ap2Sta(const QString& ssid, const QString& password, KVCompletion success,
                KVCompletion failure) override
    {
        QJsonObject o{{QStringLiteral("ssid"), ssid}, {QStringLiteral("pwd"), password}};
        request(wire::op::ApToSta, wire::toJson(o), ResultKind::None, std::move(success), std::move(failure));
    }

    void downloadListWithSuccess(KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::ListCurrent, {}, ResultKind::Text, std::move(success), std::move(failure));
    }

    void fetchPlaylistsWithSuccess(KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::ListNames, {}, ResultKind::Text, std::move(success), std::move(failure));
    }

    void fetchCurrentPlayListNameWithSuccess(KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::ListCurrentName, {}, ResultKind::Text, std::move(success), std::move(failure));
    }

    void fetchCurrentPlayListIndexWithSuccess(KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::ListCurrentIndex, {}, ResultKind::Int16, std::move(success), std::move(failure));
    }

    void fetchListAtIndex(int index, KVCompletion success, KVCompletion failure) override
    {
        // The index travels as a qint16, so it is checked before the cast, which would turn 32768
        // into -32768.
        if (index < 0 || index > 32767) {
            refuse(wire::op::ListAt, std::move(failure));
            return;
        }
        request(wire::op::ListAt, wire::int16Bytes(qint16(index)), ResultKind::Text, std::move(success),
                std::move(failure));
    }

    void fetchVideoListWithSuccess(KVCompletion success, KVCompletion failure) override
    {
        request(wire::op::VideoList, {}, ResultKind::Text, std::move(success), std::move(failure));
    }

private:
    // Common way out for the valid requests of this class. It keeps payloads within the frame
    // limit, so an oversized one, such as a very long JSON command, fails without being sent.
    void request(quint16 op, const QByteArray& payload, ResultKind kind, KVCompletion success,
                 KVCompletion failure)
    {
        if (quint32(payload.size()) > wire::kMaxPayload) {
            refuse(op, std::move(failure));
            return;
        }
        postJob(std::make_unique<RequestJob>(op, payload, kind, std::move(success), std::move(failure)));
    }

    void refuse(quint16 op, KVCompletion failure)
    {
        postJob(std::make_unique<RefusedJob>(op, socketCodeBadRequest, std::move(failure)));
    }
};

// Queues uploads and playlist writes. A call to sendFiles() or sendListWithName() counts as one
// batch however many jobs it posts, and its last job carries endsBatch.
class NetFileSocket final : public SocketFacade<KVFileSocket> {
public:
    NetFileSocket(const QString& host, quint16 port) : SocketFacade(LinkRole::File, host, port) {}

    int currentIns() const override
    {
        // Counting batches rather than jobs keeps the socket busy in the gap between two files of
        // one call.
        return m_shared->batches.load() > 0 ? kFileSocketBusy : kFileSocketIdle;
    }

    void setWifiPwd(const QString& password) override
    {
        update([&](LinkSettings& s) { s.password = password.toUtf8(); });
    }
    void setWifiName(const QString& name) override { setDeviceName(name); }
    void setResolution(const QString& resolution) override
    {
        update([&](LinkSettings& s) { s.resolution = resolution; });
    }
    void setRate(const QString& rate) override
    {
        update([&](LinkSettings& s) { s.rate = rate; });
    }
    void setFps(const QString& fps) override
    {
        update([&](LinkSettings& s) { s.fps = fps; });
    }
    void setFfmpeg_mac(KVFfmpegRunner runner) override
    {
        // The runner is only stored here; UploadJob::start() takes it from the live settings, so a
        // change also reaches files that are queued but not yet started.
        update([&](LinkSettings& s) { s.ffmpeg = std::move(runner); });
    }
    void setPasswordAskTimeout(double seconds) override
    {
        update([&](LinkSettings& s) { s.passwordAskTimeout = seconds; });
    }

    void sendFiles(const QList<std::shared_ptr<KVFile>>& files, KVTranslate translate, KVProgressFn progress,
                   KVCompletion success, KVCompletion failure) override
    {
        // Raised on the calling thread, so currentIns() says busy as soon as this call has begun.
        // Lowering it is left to the job marked endsBatch, which is why an empty list must still
        // post a job.
        m_shared->batches.fetch_add(1);
        if (files.isEmpty()) {
            auto job =
                std::make_unique<RefusedJob>(wire::op::FileBegin, socketCodeBadRequest, std::move(failure));
            job->endsBatch = true;
            postJob(std::move(job));
            return;
        }
        for (qsizetype i = 0; i < files.size(); ++i) {
            // The callbacks are copied into each job, so success or failure is reported per file
            // and not once for the list.
            auto job = std::make_unique<UploadJob>(files[i], translate, progress, success, failure);
            // For three files only i == 2 closes the batch. Marking an earlier one would show the
            // socket as idle while uploads still wait.
            job->endsBatch = i == files.size() - 1;
            postJob(std::move(job));
        }
    }

    void sendListWithName(const QString& name, const QString& content, KVProgressFn progress,
                          KVCompletion success, KVCompletion failure) override
    {
        m_shared->batches.fetch_add(1);
        // The payload is built before the checks because the limit applies to the encoded JSON,
        // which is longer than the content: quotes and line breaks are escaped.
        const QByteArray payload =
            wire::toJson(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("content"), content}});
        std::unique_ptr<Job> job;
        if (name.isEmpty() || quint32(payload.size()) > wire::kMaxPayload)
            job = std::make_unique<RefusedJob>(wire::op::ListPut, socketCodeBadRequest, std::move(failure));
        else
            job = std::make_unique<RequestJob>(wire::op::ListPut, payload, ResultKind::Text,
                                               std::move(success), std::move(failure), std::move(progress));
        // Set for both outcomes, since a refused list has raised the batch count too.
        job->endsBatch = true;
        postJob(std::move(job));
    }
};

} // namespace

} // namespace kv

std::shared_ptr<KVInsSocket> KVInsSocket::create(const QString& host, quint16 port)
{
    // Construction already starts the socket's thread, so even an unused socket costs one until it
    // is released.
    return std::make_shared<kv::NetInsSocket>(host, port);
}

std::shared_ptr<KVFileSocket> KVFileSocket::create(const QString& host, quint16 port)
{
    return std::make_shared<kv::NetFileSocket>(host, port);
}
