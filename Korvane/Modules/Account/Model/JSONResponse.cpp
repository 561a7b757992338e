/*
 * Turns replies into records, errors and payload bytes for the templates that judge and decode
 * them. The ResponseError factories fill in the fields of one kind and then call finish, which
 * fixes the text that what() returns. Reading a typed record is strict and throws, while the loose
 * readings of a QJsonValue and of the access token fall back to -1 or an empty text. payloadBytes
 * and elementBytes write a parsed value back as JSON, since the decoder is fed bytes.
 */
#include "Modules/Account/Model/JSONResponse.h"

#include <Ambrel/Localized.h>

#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace korvane {

namespace {

// A null or undefined "data" counts as none.
std::optional<QJsonValue> presentData(std::optional<QJsonValue> data)
{
    if (data && (data->isNull() || data->isUndefined()))
        data.reset();
    return data;
}

} // namespace

ResponseError ResponseError::invalidResponse(qint64 code, QString message, QString undecodedMember)
{
    ResponseError e(Kind::invalidResponse);
    e.m_code = code;
    e.m_message = std::move(message);
    e.m_undecodedMember = std::move(undecodedMember);
    // Last, because finish builds its text from the fields; one set afterwards would be missing
    // from what().
    e.finish();
    return e;
}

ResponseError ResponseError::noData()
{
    ResponseError e(Kind::noData);
    e.finish();
    return e;
}

ResponseError ResponseError::invalidToken()
{
    ResponseError e(Kind::invalidToken);
    e.finish();
    return e;
}

ResponseError ResponseError::transport(Transport transport, int networkError, QString text)
{
    ResponseError e(Kind::transport);
    e.m_transport = transport;
    e.m_networkError = networkError;
    e.m_text = std::move(text);
    e.finish();
    return e;
}

QString ResponseError::description() const
{
    switch (m_kind) {
    case Kind::invalidResponse: {
        // Code 401 with message "expired" and undecoded member ".msg" gives: invalid response:
        // code 401, message "expired" (member ".msg" did not decode).
        QString line = QStringLiteral("invalid response: code %1, message \"%2\"").arg(m_code).arg(m_message);
        if (!m_undecodedMember.isEmpty())
            line += QStringLiteral(" (member \"%1\" did not decode)").arg(m_undecodedMember);
        return line;
    }
    case Kind::noData:
        return QStringLiteral("no data: the reply has no payload");
    case Kind::invalidToken:
        return QStringLiteral(
            "invalid token: the reply's token holds characters a request header cannot carry");
    case Kind::transport:
        // Only the network case prints the error number; the other three are told apart by their
        // wording.
        switch (m_transport) {
        case Transport::network:
            return QStringLiteral("transport failure (network error %1): %2").arg(m_networkError).arg(m_text);
        case Transport::notConfigured:
            return QStringLiteral("transport failure: not configured: %1").arg(m_text);
        case Transport::timedOut:
            return QStringLiteral("transport failure: timed out: %1").arg(m_text);
        case Transport::replyTooLarge:
            return QStringLiteral("transport failure: reply too large: %1").arg(m_text);
        }
    }
    return {};
}

void ResponseError::finish()
{
    // what() returns a bare pointer, so the bytes must live in the object; a temporary made there
    // would be gone before the caller could read it.
    m_what = description().toUtf8();
}

JSONResponse::JSONResponse(qint64 code, std::optional<QString> message, std::optional<QJsonValue> data)
    : code(code), message(std::move(message)), data(presentData(std::move(data)))
{
}

JSONResponse JSONResponse::decode(const am::KeyedDecodingContainer& c)
{
    JSONResponse r;
    // The only required member. A body without a usable code gives no record, and judgeResponse
    // then falls back to the loose reading.
    r.code = c.decode<qint64>(QStringLiteral("code"));
    r.message = c.decodeIfPresent<QString>(QStringLiteral("message"));
    r.msg = c.decodeIfPresent<QString>(QStringLiteral("msg"));
    r.data = c.decodeIfPresent<QJsonValue>(QStringLiteral("data"));
    return r;
}

void JSONResponse::encode(am::KeyedEncodingContainer& c) const
{
    c.encode(code, QStringLiteral("code"));
    c.encodeIfPresent(message, QStringLiteral("message"));
    c.encodeIfPresent(msg, QStringLiteral("msg"));
    c.encodeIfPresent(data, QStringLiteral("data"));
}

TovanResponse::TovanResponse(qint64 status, qint64 detailCode, QString message,
                             std::optional<QJsonValue> data)
    : status(status), detailCode(detailCode), message(std::move(message)), data(presentData(std::move(data)))
{
}

TovanResponse TovanResponse::decode(const am::KeyedDecodingContainer& c)
{
    TovanResponse r;
    r.status = c.decode<qint64>(QStringLiteral("status"));
    r.detailCode = c.decode<qint64>(QStringLiteral("detailCode"));
    // Required here, unlike in JSONResponse, so a reply without a message is no TovanResponse.
    r.message = c.decode<QString>(QStringLiteral("message"));
    r.data = c.decodeIfPresent<QJsonValue>(QStringLiteral("data"));
    return r;
}

void TovanResponse::encode(am::KeyedEncodingContainer& c) const
{
    c.encode(status, QStringLiteral("status"));
    c.encode(detailCode, QStringLiteral("detailCode"));
    c.encode(message, QStringLiteral("message"));
    c.encodeIfPresent(data, QStringLiteral("data"));
}

qint64 ResponseType<QJsonValue>::code(const QJsonValue& r)
{
    // toObject() gives an empty object for any other kind of value, so a body such as [1, 2] has
    // no code and ends at -1. The text "200" does too, since it is not a number.
    const QJsonValue code = r.toObject().value(QStringLiteral("code"));
    if (!code.isDouble())
        return -1;
    try {
        // Whole numbers within 64 bits only: never a cast of a fraction or of a number
        // beyond the range.
        return am::detail::jsonInteger(code, std::numeric_limits<qint64>::min(),
                                       std::numeric_limits<qint64>::max(), "integer");
    } catch (const am::DecodingError&) {
        return -1;
    }
}

std::optional<QString> ResponseType<QJsonValue>::message(const QJsonValue& r)
{
    const QJsonObject object = r.toObject();
    // An empty "msg" is still a text and wins: {"msg": "", "message": "busy"} gives "". "message"
    // is read only when "msg" is missing or of another type.
    const QJsonValue msg = object.value(QStringLiteral("msg"));
    if (msg.isString())
        return msg.toString();
    const QJsonValue message = object.value(QStringLiteral("message"));
    if (message.isString())
        return message.toString();
    return QString();
}

am::JSONDecoder makeDecoder()
{
    return makeDecoder(am::DateDecodingStrategy{am::DateDecodingStrategy::secondsSince1970, {}});
}

am::JSONDecoder makeDecoder(am::DateDecodingStrategy strategy)
{
    return am::JSONDecoder(std::move(strategy));
}

namespace detail {

QByteArray elementBytes(const QJsonValue& element)
{
    // Only an object or an array is a document of its own.
    if (element.isObject())
        return QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact);
    if (element.isArray())
        return QJsonDocument(element.toArray()).toJson(QJsonDocument::Compact);
    // Numbers, texts, booleans and null end here; decodeArray catches this error and leaves such
    // an element out.
    throw am::DecodingError(
        am::DecodingError::dataCorrupted,
        QStringLiteral("A %1 cannot be written as a JSON document.").arg(am::detail::jsonTypeName(element)));
}

QByteArray payloadBytes(const QJsonValue& payload, const std::optional<QString>& key)
{
    if (!key)
        return elementBytes(payload);
    // A payload that is not an object acts like an empty one, so the member counts as missing. A
    // member that is null is present, though, and is refused by elementBytes instead.
    const QJsonValue member = payload.toObject().value(*key);
    if (member.isUndefined())
        throw am::DecodingError(am::DecodingError::keyNotFound,
                                QStringLiteral("The payload has no member \"%1\".").arg(*key),
                                QLatin1Char('.') + *key);
    try {
        return elementBytes(member);
    } catch (const am::DecodingError& e) {
        // elementBytes does not know the member's name, so the error is thrown again with it as
        // the path, for example ".user".
        throw am::DecodingError(e.kind(), e.debugDescription(), QLatin1Char('.') + *key);
    }
}

QString serverErrorText()
{
    const QString key = QStringLiteral("cloud_server_error");
    const QString text = am::localized(key);
    // A lookup that hands back the key itself found no entry; showing that would put the bare key
    // before the user.
    return text == key || text.isEmpty() ? QStringLiteral("服务器异常,请稍后重试") : text;
}

} // namespace detail

std::optional<QString> accessTokenFrom(const JSONResponse& reply)
{
    if (!reply.data)
        return std::nullopt;
    // Each toObject() turns a missing or mistyped level into an empty object, so the walk needs no
    // checks in between and ends at an undefined value. {"token": 5} therefore gives "", while a
    // reply without data gave no value at all.
    const QJsonValue token = reply.data->toObject()
                                 .value(QStringLiteral("token"))
                                 .toObject()
                                 .value(QStringLiteral("access_token"));
    return token.isString() ? token.toString() : QString();
}

bool isHeaderSafeToken(const QString& token)
{
    for (const QChar c : token) {
        // The limits shut out the space (0x20) and DEL (0x7F) as well as line breaks, so "ab cd"
        // is refused at its third character. Characters beyond ASCII lie above the upper limit. An
        // empty token passes, as there is nothing to refuse.
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

} // namespace korvane
