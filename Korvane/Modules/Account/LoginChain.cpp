/*
 * Signs a user in with two requests in sequence: the user request is made from inside the callback
 * of the token request, once the token has been handed to KorvaneAPI. Errors go through fail,
 * which prints them and then joins the path of a success in finish. There the outcome is reported
 * and the object's deletion is scheduled.
 */
#include "Modules/Account/LoginChain.h"

#include "Modules/Account/CloudPassword.h"
#include "Modules/Account/CloudProvider.h"
#include "Modules/Account/KorvaneAPI.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace korvane {

LoginChain* LoginChain::start(const QString& username, const QString& password, Done done)
{
    auto* chain = new LoginChain(username, password, std::move(done));
    chain->run();
    return chain;
}

LoginChain::LoginChain(QString username, QString password, Done done)
    : m_username(std::move(username)), m_password(std::move(password)), m_done(std::move(done))
{
    // Lives on the GUI thread and ends with the application at the latest.
    setParent(QCoreApplication::instance());
    // As a child of the chain, the provider is deleted together with it.
    m_provider = new CloudProvider(this);
}

void LoginChain::run()
{
    m_provider->request<JSONResponse>(
        KorvaneAPI::token(m_username, m_password), kDefaultCodeRange,
        [this](std::optional<JSONResponse> tokenReply, std::exception_ptr error) {
            if (!tokenReply) {
                fail(error);
                return;
            }
            m_token = accessTokenFrom(*tokenReply);
            // Never a header with a line break or other control character in it.
            if (m_token && !isHeaderSafeToken(*m_token)) {
                fail(std::make_exception_ptr(ResponseError::invalidToken()));
                return;
            }
            // KorvaneAPI::user() takes no token argument, so the token is set before that request
            // is built.
            KorvaneAPI::setAccessToken(m_token);
            m_provider->request<JSONResponse>(
                KorvaneAPI::user(), kDefaultCodeRange,
                [this](std::optional<JSONResponse> userReply, std::exception_ptr error) {
                    if (!userReply) {
                        fail(error);
                        return;
                    }
                    try {
                        // Decoding comes first because it throws on an unusable reply; the current
                        // user, account and stored password are then left as they were.
                        const User user = decode<User>(*userReply, QStringLiteral("user"));
                        User::setCurrent(user);
                        User::setAccount(m_username);
                        CloudPassword::shared().setPassword(m_password);
                        finish({user, {}});
                    } catch (...) {
                        fail(std::current_exception());
                    }
                });
        });
}

void LoginChain::fail(std::exception_ptr error)
{
    // The token joins the list only once a reply has delivered one; before that, the password is
    // the only secret.
    QStringList secrets{m_password};
    if (m_token)
        secrets << *m_token;
    const QString line = describeFailure(error, secrets);
    QTextStream out(stdout);
    out << "cloud login failed: " << line << Qt::endl;
    finish({std::nullopt, line});
}

void LoginChain::finish(const Outcome& outcome)
{
    if (m_done)
        m_done(outcome);
    // Deferred, because finish runs inside a callback of m_provider, which is a child of this
    // object and would be destroyed under its own call.
    deleteLater();
}

} // namespace korvane
