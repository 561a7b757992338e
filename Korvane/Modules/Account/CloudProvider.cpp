/*
 * Sends one account request and turns whatever happens into a single completion call, either a
 * response with its status and body or a transport error. The request is built from the target,
 * given the TLS settings and redirect limits, and watched by a size cap and a deadline. The
 * finished handler then sorts out the outcome, logs it and calls the completion. Failures can
 * afterwards be turned into one printable line with the secrets masked.
 */
#include "Modules/Account/CloudProvider.h"

#include "App/ServiceUrl.h"
#include "Modules/Account/CloudLog.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QTimer>

namespace korvane {

namespace {

// Qt reports an HTTP status of 400 and above as an error of its own; such a reply is
// still a response with a body.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    // Qt groups its error codes by hundreds: a 404 arrives as 203 and a 503 as 403, both inside
    // these ranges, while a 400 arrives as ProtocolInvalidOperationError, which lies outside them
    // and is named by itself.
    const int e = int(error);
    return (e >= 201 && e <= 299 && error != QNetworkReply::ContentReSendError) ||
           error == QNetworkReply::ProtocolInvalidOperationError || (e >= 401 && e <= 499);
}

} // namespace

CloudProvider::CloudProvider(QObject* parent)
    : QObject(parent), m_ssl(QSslConfiguration::defaultConfiguration())
{
    const QList<QSslCertificate> extra = KorvaneAPI::trustedCertificatesForTests();
    if (!extra.isEmpty())
        m_ssl.addCaCertificates(extra);
    m_manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Replies are therefore freed by the finished handler in send.
    m_manager.setAutoDeleteReplies(false);
}

void CloudProvider::send(const KorvaneAPI& target, Completion done)
{
    QString problem;
    QNetworkRequest request = target.buildRequest(&problem);
    if (request.url().isEmpty()) {
        // Delayed to the event loop so that the completion does not run inside send, just as with
        // a real reply. With this object as context, the call is dropped if the provider is
        // destroyed first.
        QTimer::singleShot(0, this, [done = std::move(done), problem] {
            done(std::nullopt, ResponseError::transport(ResponseError::Transport::notConfigured, 0, problem));
        });
        return;
    }
    request.setSslConfiguration(m_ssl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(KorvaneAPI::kMaxRedirects);
    const QByteArray method = target.method();
    QNetworkReply* reply = method == "POST" ? m_manager.post(request, target.body()) : m_manager.get(request);

    auto* body = new service::CappedBody(reply, KorvaneAPI::kMaxReplyBytes);
    // The whole request, not only silence: a server that trickles ends here too.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // Shared by the timer's and the finished handler's lambdas, which both outlive this call.
    auto timedOut = std::make_shared<bool>(false);
    connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        // abort() emits finished before it returns, so the flag has to be set by now.
        reply->abort();
    });
    deadline->start(KorvaneAPI::requestTimeout());
    QElapsedTimer elapsed;
    elapsed.start();

    connect(reply, &QNetworkReply::finished, this,
            [reply, body, timedOut, elapsed, method, done = std::move(done)] {
                // Deletion waits for the event loop, so the reply can still be read below; the
                // deadline timer, its child, goes with it.
                reply->deleteLater();
                const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
                const QNetworkReply::NetworkError error = reply->error();
                const QString address =
                    reply->request().url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
                const qint64 ms = elapsed.elapsed();

                std::optional<ResponseError> failure;
                // Tested first because an aborted reply also carries an error, and would otherwise
                // be reported as a network failure.
                if (*timedOut) {
                    failure = ResponseError::transport(ResponseError::Transport::timedOut, int(error),
                                                       QStringLiteral("no complete reply within %1 ms")
                                                           .arg(KorvaneAPI::requestTimeout().count()));
                } else if (body->tooLarge()) {
                    failure =
                        ResponseError::transport(ResponseError::Transport::replyTooLarge, int(error),
                                                 QStringLiteral("more than %1 bytes").arg(body->maxBytes()));
                } else if (!statusAttribute.isValid() ||
                           (error != QNetworkReply::NoError && !isHttpStatusError(error))) {
                    // A status alone is not enough: a redirect refused by the same-origin policy
                    // can have status 302 and still ends here, because its error is not an HTTP
                    // status error.
                    failure = ResponseError::transport(ResponseError::Transport::network, int(error),
                                                       reply->errorString());
                }
                if (failure) {
                    qCInfo(lcCloudNetwork, "%s %s failed after %lld ms: %s", method.constData(),
                           qUtf8Printable(address), ms, qUtf8Printable(failure->description()));
                    done(std::nullopt, failure);
                    return;
                }
                qCInfo(lcCloudNetwork, "%s %s %d in %lld ms", method.constData(), qUtf8Printable(address),
                       status, ms);
                done(Response{status, body->takeBody()}, std::nullopt);
            });
}

QString describeFailure(std::exception_ptr error, const QStringList& secrets)
{
    QString line;
    try {
        // Rethrowing a null exception pointer is undefined, so null gets the general text instead.
        if (error)
            std::rethrow_exception(error);
        line = QStringLiteral("unknown error");
    } catch (const ResponseError& e) {
        line = e.description();
    } catch (const am::DecodingError& e) {
        line = QStringLiteral("the user record did not decode: ") + e.description();
    } catch (const std::exception& e) {
        line = QString::fromUtf8(e.what());
    } catch (...) {
        line = QStringLiteral("unknown error");
    }
    // Masking comes before the control characters are replaced: a secret containing a tab would no
    // longer match once the tab had become a space.
    for (const QString& secret : secrets) {
        if (!secret.isEmpty())
            line.replace(secret, QStringLiteral("***"));
    }
    // One line, whatever the server put into its message.
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return line;
}

} // namespace korvane
