#pragma once
// Sends the cloud account's requests: one provider per login attempt, with its own
// network manager, living on the GUI thread. Every request is checked the same way:
// the system's authorities only (never an ignored TLS error), redirects to the same
// origin only, a bound on the whole request (KorvaneAPI::requestTimeout) and on the
// reply's size (KorvaneAPI::kMaxReplyBytes). Every HTTP status reaches the judging of
// the reply; only a missing reply is a transport failure.
//
//   auto* provider = new CloudProvider(this);
//   provider->request<JSONResponse>(KorvaneAPI::token(name, pwd), kDefaultCodeRange,
//       [](std::optional<JSONResponse> reply, std::exception_ptr error) { ... });
//   QFuture<JSONResponse> future = provider->requestPromise(KorvaneAPI::user());

#include "Modules/Account/KorvaneAPI.h"
#include "Modules/Account/Model/JSONResponse.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPromise>
#include <QSslConfiguration>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace korvane {

class CloudProvider : public QObject {
    Q_OBJECT

public:
    // The TLS trust is taken now, once for the provider's manager.
    explicit CloudProvider(QObject* parent = nullptr);

    struct Response {
        int status = 0;
        QByteArray body;
    };
    // Exactly one call per request, later, on this object's thread: a response, or a
    // ResponseError of kind transport. None once the provider is gone.
    using Completion =
        std::function<void(std::optional<Response> response, std::optional<ResponseError> error)>;
    void send(const KorvaneAPI& target, Completion done);

    // The request judged as a reply of type T (judgeResponse): the record, or the error
    // (ResponseError, for a transport failure too).
    template <typename T = JSONResponse>
    void request(const KorvaneAPI& target, std::optional<CodeRange> range,
                 std::function<void(std::optional<T> reply, std::exception_ptr error)> done)
    {
        send(target, [range, done = std::move(done)](std::optional<Response> response,
                                                     std::optional<ResponseError> error) {
            if (!response) {
                done(std::nullopt, std::make_exception_ptr(*error));
                return;
            }
            std::optional<T> reply;
            std::exception_ptr failure;
            try {
                reply = judgeResponse<T>(response->status, response->body, range);
            } catch (...) {
                failure = std::current_exception();
            }
            done(std::move(reply), failure);
        });
    }

    // The same as a future (its result() throws the error).
    template <typename T = JSONResponse>
    QFuture<T> requestPromise(const KorvaneAPI& target, std::optional<CodeRange> range = kDefaultCodeRange)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> future = promise->future();
        request<T>(target, range, [promise](std::optional<T> reply, std::exception_ptr error) {
            if (reply)
                promise->addResult(std::move(*reply));
            else
                promise->setException(error);
            promise->finish();
        });
        return future;
    }
    template <typename T = JSONResponse> QFuture<T> requestPromise(const KorvaneAPI& target, qint64 code)
    {
        return requestPromise<T>(target, CodeRange::only(code));
    }

    QNetworkAccessManager* manager() { return &m_manager; }

private:
    QNetworkAccessManager m_manager;
    QSslConfiguration m_ssl;
};

// The one line a failure prints: the error's description (or "unknown error"), with
// every occurrence of each non-empty secret replaced by "***".
QString describeFailure(std::exception_ptr error, const QStringList& secrets);

} // namespace korvane
