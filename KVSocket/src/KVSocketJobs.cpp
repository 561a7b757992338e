/*
 * Carries out the two kinds of work a link can have at its head: a single request with its answer,
 * and a file upload. An upload optionally converts the file, announces it with FileBegin, streams
 * chunks as the socket drains, and closes with FileEnd and a hash; its stage decides which events
 * count. Jobs end through completeHead(), and the outcome given there reaches the user's callbacks
 * in report(). All steps get the Link as an argument.
 */
#include "KVSocketJobs.h"

#include "KVSocket/KVTranscode.h"
#include "KVSocketLog.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QtEndian>

namespace kv {

namespace {

// The link keeps at most this much unsent file data in the socket.
constexpr qint64 kUploadHighWater = 1 << 20;
// Upload progress goes out at most every 1 % or every 100 ms.
constexpr double kProgressStep = 0.01;
constexpr qint64 kProgressIntervalMs = 100;

// Distinguishes an empty result, which is a valid success, from nullopt, which means the payload
// does not fit the expected kind and becomes a protocol error in onReply().
std::optional<KVResult> convertResult(ResultKind kind, const QByteArray& payload)
{
    switch (kind) {
    case ResultKind::None:
        return KVResult{};
    case ResultKind::Bytes:
        return KVResult{payload};
    case ResultKind::JsonOrNone:
        return payload.isEmpty() ? KVResult{} : KVResult{payload};
    case ResultKind::Text:
        return KVResult{QString::fromUtf8(payload)};
    case ResultKind::Int16:
        if (const auto n = wire::parseInt16(payload))
            return KVResult{qint64(*n)};
        return std::nullopt;
    case ResultKind::BluetoothList:
        if (auto list = wire::parseBluetoothList(payload))
            return KVResult{*list};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

RequestJob::RequestJob(quint16 op, QByteArray payload, ResultKind kind, KVCompletion success,
                       KVCompletion failure, KVProgressFn progress)
    : m_op(op), m_payload(std::move(payload)), m_kind(kind), m_success(std::move(success)),
      m_failure(std::move(failure)), m_progress(std::move(progress))
{
}

void RequestJob::start(Link& link)
{
    // The number is taken when the job starts and not when it is queued, so waiting jobs use none
    // up.
    seq = link.nextSeq();
    link.sendFrame(wire::FrameType::Request, m_op, seq, m_payload);
    link.armReplyTimer();
}

void RequestJob::onReply(Link& link, const wire::Frame& frame)
{
    // A device error is passed on with its own status, and the payload is not looked at.
    if (frame.header.status != socketCodeSuccess) {
        link.completeHead(Outcome{frame.header.status, {}});
        return;
    }
    const auto result = convertResult(m_kind, frame.payload);
    if (!result) {
        qCWarning(lcSocket) << "answer to op" << Qt::hex << m_op << "is malformed";
        link.completeHead(Outcome{socketCodeProtocolError, {}});
        return;
    }
    link.completeHead(Outcome{socketCodeSuccess, *result});
}

void RequestJob::report(const KVOperation& operation, const Outcome& outcome)
{
    if (outcome.code == socketCodeSuccess) {
        // A plain request has no steps in between, so its progress is a single 1.0 just before
        // success; a failure reports none.
        if (m_progress)
            m_progress(operation, socketCodeSuccess, 1.0);
        if (m_success)
            m_success(operation, outcome.code, outcome.result);
    } else if (m_failure) {
        m_failure(operation, outcome.code, outcome.result);
    }
}

UploadJob::UploadJob(std::shared_ptr<KVFile> file, KVTranslate translate, KVProgressFn progress,
                     KVCompletion success, KVCompletion failure)
    : m_file(std::move(file)), m_translate(std::move(translate)), m_progress(std::move(progress)),
      m_success(std::move(success)), m_failure(std::move(failure))
{
}

void UploadJob::start(Link& link)
{
    // Files are checked only when their turn comes, so a bad one in a list fails by itself and in
    // order.
    if (!m_file || m_file->type() == fileTypeUnsupported) {
        link.completeHead(Outcome{socketCodeBadRequest, m_file});
        return;
    }
    if (m_file->type() == fileTypeUnreadable) {
        link.completeHead(Outcome{socketCodeFileUnreadable, m_file});
        return;
    }
    const QString kind = fileKind(m_file->path());
    // Firmware, media marked as already transcoded and files without a recognised kind are sent as
    // they are.
    if (!m_file->isMedia() || m_file->alreadyTranscoded() || kind.isEmpty()) {
        begin(link, m_file->path());
        return;
    }

    // Convert for the device first: the settings of this moment, the shared arguments.
    const LinkSettings settings = link.liveSettings();
    const QString dir = link.workDirectory();
    if (dir.isEmpty()) {
        fail(link, socketCodeConversionFailed);
        return;
    }
    // The job's id keeps uploads with equal names apart: id 7 and "clip.mp4" give "7_clip.mp4". A
    // leftover of that name is removed, so onConverted() cannot take it for fresh output.
    m_converted = QDir(dir).filePath(QStringLiteral("%1_%2").arg(id).arg(m_file->name()));
    QFile::remove(m_converted);
    const QSize size = resolutionSize(settings.resolution);
    const QString rate = settings.rate.isEmpty() ? QStringLiteral("1M") : settings.rate;
    const QString fps = settings.fps.isEmpty() ? QStringLiteral("24") : settings.fps;
    const QStringList args =
        transcodeArguments(m_file->path(), m_converted, size.width(), size.height(), rate, fps);
    if (m_translate)
        m_translate(false, textWith("kl_socket_converting", m_file->name()));
    // Set before the conversion is started, because both conversion callbacks ignore events in any
    // other stage.
    m_stage = Stage::Converting;
    link.convert(id, args, settings.ffmpeg);
}

void UploadJob::onConvertProgress(Link&, double fraction)
{
    // The conversion's own climb from 0 to 1; the sending starts again from 0.
    fraction = qMin(fraction, 1.0);
    // Repeated or falling values are dropped, so the listener sees only climbing ones.
    if (m_stage != Stage::Converting || !m_progress || fraction <= m_conversionReported)
        return;
    m_conversionReported = fraction;
    // Sequence 0, as no request has been sent for this file yet.
    m_progress(KVOperation{wire::op::FileBegin, 0}, socketCodeSuccess, fraction);
}

void UploadJob::onConverted(Link& link, bool ran)
{
    if (m_stage != Stage::Converting)
        return;
    const QFileInfo output(m_converted);
    // A run that reports success but leaves no file or an empty one counts as failed.
    if (!ran || !output.exists() || output.size() == 0) {
        qCWarning(lcSocket) << "conversion of an upload failed";
        fail(link, socketCodeConversionFailed);
        return;
    }
    // Pairs with the false sent before the conversion: true tells the listener that it is over.
    if (m_translate)
        m_translate(true, QString());
    // The connection may have gone while the conversion ran, and sending needs it.
    if (link.state() != Link::State::Connected) {
        fail(link, socketCodeConnectionClosed);
        return;
    }
    begin(link, m_converted);
}

void UploadJob::begin(Link& link, const QString& path)
{
    m_source.setFileName(path);
    // The stage is not yet Begin here, so a failed open completes the job without resetting the
    // connection.
    if (!m_source.open(QIODevice::ReadOnly)) {
        fail(link, socketCodeFileUnreadable);
        return;
    }
    m_size = m_source.size();
    m_sent = 0;
    m_hash.reset();
    QJsonObject begin;
    begin[QStringLiteral("name")] = m_file->name();
    // JSON numbers are doubles, which hold byte counts exactly up to 2^53.
    begin[QStringLiteral("size")] = double(m_size);
    begin[QStringLiteral("kind")] =
        m_file->isFirmware() ? QStringLiteral("firmware") : QStringLiteral("media");
    m_stage = Stage::Begin;
    // This number identifies the whole transfer: the chunks carry it, and the device's progress
    // frames must repeat it.
    m_beginSeq = link.nextSeq();
    seq = m_beginSeq;
    link.sendFrame(wire::FrameType::Request, wire::op::FileBegin, m_beginSeq, wire::toJson(begin));
    link.armReplyTimer();
}

void UploadJob::onReply(Link& link, const wire::Frame& frame)
{
    const quint16 status = frame.header.status;
    if (frame.header.seq == m_beginSeq && m_stage == Stage::Begin) {
        if (status != socketCodeSuccess) {
            fail(link, status);
            return;
        }
        // Chunks are not answered one by one, so no reply is due until FileEnd; a running timer
        // would cut off long uploads.
        link.stopReplyTimer();
        m_stage = Stage::Streaming;
        m_sinceReport.start();
        reportProgress(0, false);
        // Fills the socket for the first time; further calls continue from m_sent.
        onCanWrite(link);
        return;
    }
    // A second answer to FileBegin, after streaming has begun. Success makes no sense at this
    // point and is turned into a protocol error.
    if (frame.header.seq == m_beginSeq) {
        // The device gave up on the file while it was coming in.
        fail(link, status == socketCodeSuccess ? int(socketCodeProtocolError) : int(status));
        return;
    }
    if (frame.header.seq == m_endSeq && m_stage == Stage::End) {
        if (status != socketCodeSuccess) {
            fail(link, status);
            return;
        }
        const auto info = wire::parseFileInformation(frame.payload);
        if (!info) {
            fail(link, socketCodeProtocolError);
            return;
        }
        // What the device says it stored replaces the local guess made in KVFile::create().
        m_file->setInformation(*info);
        // Sent before completion, so the listener sees 1.0 ahead of the success callback.
        reportProgress(m_size, true);
        link.completeHead(Outcome{socketCodeSuccess, m_file});
    }
}

void UploadJob::onProgress(Link&, const wire::Frame& frame)
{
    if (frame.header.seq != m_beginSeq || frame.payload.size() != 8)
        return;
    // The device confirms received bytes as a big-endian 64-bit count. It is capped at the file
    // size, so a count of 1200 for 1000 bytes gives 1.0 and not 1.2.
    const quint64 confirmed = qFromBigEndian<quint64>(frame.payload.constData());
    reportProgress(qint64(qMin<quint64>(confirmed, quint64(m_size))), false);
}

void UploadJob::onCanWrite(Link& link)
{
    if (m_stage != Stage::Streaming)
        return;
    // Stops once 1 MiB waits unsent, which bounds memory for large files. The check precedes each
    // chunk, so the total may pass the mark by one frame.
    while (m_sent < m_size && link.unsentBytes() < kUploadHighWater) {
        const qint64 want = qMin(wire::kMaxChunk, m_size - m_sent);
        // The data is read in right behind the space for the header, so header and chunk leave as
        // one buffer without a copy.
        QByteArray frame(wire::kHeaderSize + want, Qt::Uninitialized);
        const qint64 got = m_source.read(frame.data() + wire::kHeaderSize, want);
        if (got <= 0) {
            // The file shrank or broke while it was sent: the device would wait for the
            // rest, so the connection goes too.
            fail(link, socketCodeFileUnreadable);
            return;
        }
        // A read may return less than asked for. The frame is cut to fit first, because the header
        // states the real length and the hash covers the rest of the buffer.
        frame.truncate(wire::kHeaderSize + got);
        wire::putHeader(frame.data(), wire::FrameType::Request, wire::op::FileChunk, 0, m_beginSeq,
                        quint32(got));
        // Hashed on its way out, while it is in the cache: never a pass of its own.
        m_hash.addData(QByteArrayView(frame).sliced(wire::kHeaderSize));
        m_sent += got;
        link.sendBuiltFrame(frame);
    }
    // An empty file skips the loop and passes here at once, so it gets a FileEnd with the hash of
    // no data.
    if (m_sent < m_size)
        return;
    m_source.close();
    QJsonObject end;
    end[QStringLiteral("xxh3_128")] = QString::fromLatin1(m_hash.result().toHex());
    m_stage = Stage::End;
    m_endSeq = link.nextSeq();
    link.sendFrame(wire::FrameType::Request, wire::op::FileEnd, m_endSeq, wire::toJson(end));
    link.armReplyTimer(kFileEndMinWaitSec);
}

void UploadJob::reportProgress(qint64 confirmed, bool final)
{
    if (!m_progress)
        return;
    // An empty file stays at 0 until the final report, which also avoids dividing by zero.
    const double fraction = final ? 1.0 : (m_size > 0 ? double(confirmed) / double(m_size) : 0.0);
    if (fraction <= m_reported)
        return; // progress only climbs
    // After a report at 0.500, a value of 0.505 is held back if only 40 ms have passed, but goes
    // out after 100 ms; 0.520 goes out at once. The final report is not held back.
    if (!final && m_reported >= 0 && fraction - m_reported < kProgressStep &&
        m_sinceReport.elapsed() < kProgressIntervalMs)
        return;
    m_reported = fraction;
    m_sinceReport.restart();
    m_progress(KVOperation{wire::op::FileBegin, m_beginSeq}, socketCodeSuccess, fraction);
}

void UploadJob::fail(Link& link, int code)
{
    // Read before completeHead(), after which no member of this job is used. Failures before
    // FileBegin leave the connection open, since the device has seen nothing of the file.
    const bool streamStarted =
        m_stage == Stage::Begin || m_stage == Stage::Streaming || m_stage == Stage::End;
    link.completeHead(Outcome{code, m_file});
    // Whatever the device still reads of this file would be taken for the next one.
    if (streamStarted)
        link.resetConnection();
}

void UploadJob::cleanup()
{
    // Closed first, since some systems do not remove an open file. Only the converted copy is
    // deleted; m_converted stays empty when the user's own file is sent directly.
    m_source.close();
    if (!m_converted.isEmpty())
        QFile::remove(m_converted);
}

void UploadJob::report(const KVOperation& operation, const Outcome& outcome)
{
    // No progress is sent here, unlike in RequestJob, because onReply() has already reported 1.0.
    if (outcome.code == socketCodeSuccess) {
        if (m_success)
            m_success(operation, outcome.code, outcome.result);
    } else if (m_failure) {
        m_failure(operation, outcome.code, outcome.result);
    }
}

} // namespace kv
