#pragma once
// The kinds of request a link carries: one request with one answer, a refusal that
// never reaches the device, and a file upload.

#include "KVSocket/KVFile.h"
#include "KVSocketLink.h"

#include <QElapsedTimer>
#include <QFile>

namespace kv {

// How the answer's payload becomes the success result.
enum class ResultKind {
    None,          // no result
    Bytes,         // the payload as is (status and mask replies)
    JsonOrNone,    // the payload, or nothing when empty
    Text,          // UTF-8 text
    Int16,         // a signed 16-bit number, handed on as qint64
    BluetoothList, // [{"address", "name"?}]
};

// A REQUEST answered by one REPLY.
class RequestJob : public Job {
public:
    RequestJob(quint16 op, QByteArray payload, ResultKind kind, KVCompletion success, KVCompletion failure,
               KVProgressFn progress = {});

    quint16 op() const override { return m_op; }
    void start(Link& link) override;
    bool ownsSeq(quint32 s) const override { return s == seq && seq != 0; }
    void onReply(Link& link, const wire::Frame& frame) override;
    void report(const KVOperation& operation, const Outcome& outcome) override;

private:
    quint16 m_op;
    QByteArray m_payload;
    ResultKind m_kind;
    KVCompletion m_success;
    KVCompletion m_failure;
    KVProgressFn m_progress;
};

// Fails without reaching the device (bad request, nothing to send), in its turn.
class RefusedJob : public Job {
public:
    RefusedJob(quint16 op, int code, KVCompletion failure)
        : m_op(op), m_code(code), m_failure(std::move(failure))
    {
    }

    quint16 op() const override { return m_op; }
    bool needsConnection() const override { return false; }
    void start(Link& link) override { link.completeHead(Outcome{m_code, {}}); }
    bool ownsSeq(quint32) const override { return false; }
    void onReply(Link&, const wire::Frame&) override {}
    void report(const KVOperation& operation, const Outcome& outcome) override
    {
        if (m_failure)
            m_failure(operation, outcome.code, outcome.result);
    }

private:
    quint16 m_op;
    int m_code;
    KVCompletion m_failure;
};

// One file of a batch: conversion when needed, then FILE_BEGIN, the chunks and FILE_END.
class UploadJob : public Job {
public:
    UploadJob(std::shared_ptr<KVFile> file, KVTranslate translate, KVProgressFn progress,
              KVCompletion success, KVCompletion failure);

    quint16 op() const override { return wire::op::FileBegin; }
    void start(Link& link) override;
    bool ownsSeq(quint32 s) const override { return s != 0 && (s == m_beginSeq || s == m_endSeq); }
    void onReply(Link& link, const wire::Frame& frame) override;
    void onProgress(Link& link, const wire::Frame& frame) override;
    void onCanWrite(Link& link) override;
    void onConvertProgress(Link& link, double fraction) override;
    void onConverted(Link& link, bool ran) override;
    void onTimeout(Link& link) override { fail(link, socketCodeReplyTimeout); }
    KVResult failureResult() const override { return m_file; }
    void cleanup() override;
    void report(const KVOperation& operation, const Outcome& outcome) override;

private:
    enum class Stage { Waiting, Converting, Begin, Streaming, End };

    void begin(Link& link, const QString& path);
    void fail(Link& link, int code);
    void reportProgress(qint64 confirmed, bool final);

    std::shared_ptr<KVFile> m_file;
    KVTranslate m_translate;
    KVProgressFn m_progress;
    KVCompletion m_success;
    KVCompletion m_failure;

    Stage m_stage = Stage::Waiting;
    QString m_converted; // temporary output, removed when the job ends
    QFile m_source;
    qint64 m_size = 0;
    qint64 m_sent = 0;
    wire::Xxh3_128 m_hash;
    quint32 m_beginSeq = 0;
    quint32 m_endSeq = 0;
    double m_reported = -1;
    double m_conversionReported = 0; // the conversion's share, reported while it runs
    QElapsedTimer m_sinceReport;
};

} // namespace kv
