#pragma once
// The envelope every reply of the cloud account service comes in: a numeric result code,
// a message and a loosely typed payload; how a reply is judged (ResponseType), how its
// payload is taken apart into records, and the error a refused reply gives.
//
//   const JSONResponse reply = judgeResponse<JSONResponse>(httpStatus, body); // throws ResponseError
//   const User user = decode<User>(reply, QStringLiteral("user"));           // throws

#include <Ambrel/JsonCoding.h>

#include <QJsonValue>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace korvane {

// Why a request gave no usable reply.
class ResponseError : public std::exception {
public:
    enum class Kind {
        invalidResponse, // the reply arrived and was refused (code, message)
        noData,          // a reply had no payload where one was needed
        invalidToken,    // the token of a reply cannot go into a request header
        transport,       // no reply (see Transport)
    };
    enum class Transport {
        network,       // the network layer's own error (networkError(), text())
        notConfigured, // the chosen server has no usable address; nothing was sent
        timedOut,      // the whole request took longer than allowed
        replyTooLarge, // the reply was larger than allowed
    };

    static ResponseError invalidResponse(qint64 code, QString message, QString undecodedMember = {});
    static ResponseError noData();
    static ResponseError invalidToken();
    // `networkError` is the network layer's error number (0 for our own kinds).
    static ResponseError transport(Transport transport, int networkError, QString text);

    Kind kind() const { return m_kind; }
    qint64 code() const { return m_code; }
    QString message() const { return m_message; }
    // The path of the member that failed to decode when the reply was not the expected
    // record (".msg", ".code"); empty otherwise.
    QString undecodedMember() const { return m_undecodedMember; }
    Transport transportKind() const { return m_transport; }
    int networkError() const { return m_networkError; }
    QString text() const { return m_text; }

    // One line naming the kind, the code and the server's message.
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    ResponseError(Kind kind) : m_kind(kind) {}
    void finish();

    Kind m_kind;
    qint64 m_code = 0;
    QString m_message;
    QString m_undecodedMember;
    Transport m_transport = Transport::network;
    int m_networkError = 0;
    QString m_text;
    QByteArray m_what;
};

// The usual reply: "code" (required integer), "message" and "msg" (optional texts) and
// "data" (any JSON value; absent when missing or null). Other members are ignored.
struct JSONResponse {
    qint64 code = 0;
    std::optional<QString> message;
    std::optional<QString> msg;
    std::optional<QJsonValue> data;

    JSONResponse() = default;
    // Made in code: msg stays absent.
    JSONResponse(qint64 code, std::optional<QString> message, std::optional<QJsonValue> data);

    static JSONResponse decode(const am::KeyedDecodingContainer& c);
    void encode(am::KeyedEncodingContainer& c) const;
};

// A second reply shape: "status", "detailCode" (integers), "message" (text), all required,
// and "data". Nothing decodes it yet.
struct TovanResponse {
    qint64 status = 0;
    qint64 detailCode = 0;
    QString message;
    std::optional<QJsonValue> data;

    TovanResponse() = default;
    TovanResponse(qint64 status, qint64 detailCode, QString message, std::optional<QJsonValue> data);

    static TovanResponse decode(const am::KeyedDecodingContainer& c);
    void encode(am::KeyedEncodingContainer& c) const;
};

// How a reply is judged: its code, its message and its payload.
template <typename T> struct ResponseType;

template <> struct ResponseType<JSONResponse> {
    static qint64 code(const JSONResponse& r) { return r.code; }
    static std::optional<QString> message(const JSONResponse& r) { return r.msg; }
    static std::optional<QJsonValue> json(const JSONResponse& r) { return r.data; }
};

template <> struct ResponseType<TovanResponse> {
    static qint64 code(const TovanResponse& r) { return r.status; }
    static std::optional<QString> message(const TovanResponse& r) { return r.message; }
    static std::optional<QJsonValue> json(const TovanResponse& r) { return r.data; }
};

// A loose JSON value: member "code" when it is a whole number that fits in 64 bits, else
// -1 (a fraction or a number beyond 64 bits is no code); member "msg" when it is a text,
// else member "message" when it is a text, else the empty text; and the value itself.
template <> struct ResponseType<QJsonValue> {
    static qint64 code(const QJsonValue& r);
    static std::optional<QString> message(const QJsonValue& r);
    static std::optional<QJsonValue> json(const QJsonValue& r) { return r; }
};

// A new decoder that reads dates as seconds since 1970, or with the given strategy.
am::JSONDecoder makeDecoder();
am::JSONDecoder makeDecoder(am::DateDecodingStrategy strategy);

namespace detail {
// The payload (or its member `key`) as a document's bytes; throws am::DecodingError when
// there is no such member or the value is not an object or an array.
QByteArray payloadBytes(const QJsonValue& payload, const std::optional<QString>& key);
QByteArray elementBytes(const QJsonValue& element);
// The localised "cloud_server_error", or its built-in text when no table holds it.
QString serverErrorText();
} // namespace detail

// The payload (or its member `key`) decoded as T. Throws ResponseError::noData without a
// payload, and am::DecodingError when the member is missing or does not decode.
template <typename T, typename R>
T decode(const R& response, const std::optional<QString>& key = std::nullopt,
         const am::JSONDecoder& decoder = makeDecoder())
{
    const std::optional<QJsonValue> payload = ResponseType<R>::json(response);
    if (!payload)
        throw ResponseError::noData();
    return decoder.decode<T>(detail::payloadBytes(*payload, key));
}

// The elements of the payload (or its member `key`) that decode as T, in their order;
// a payload that is not an array gives none. Throws ResponseError::noData without a payload.
template <typename T, typename R>
QList<T> decodeArray(const R& response, const std::optional<QString>& key = std::nullopt,
                     const am::JSONDecoder& decoder = makeDecoder())
{
    const std::optional<QJsonValue> payload = ResponseType<R>::json(response);
    if (!payload)
        throw ResponseError::noData();
    QJsonValue value = *payload;
    if (key)
        value = value.toObject().value(*key);
    QList<T> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue element : value.toArray()) {
        try {
            out.append(decoder.decode<T>(detail::elementBytes(element)));
        } catch (const am::DecodingError&) {
        }
    }
    return out;
}

// The codes a reply may carry to be taken (both ends included).
struct CodeRange {
    qint64 lowest = 200;
    qint64 highest = 300;
    bool contains(qint64 code) const { return code >= lowest && code <= highest; }
    static CodeRange only(qint64 code) { return {code, code}; }
};

// Judges one reply that arrived (whatever its HTTP status): the body decoded as T, taken
// when no range is given or its code is inside the range. Throws invalidResponse with the
// record's code and message (or ""); for a JSON body that is not a T, with the loose
// reading of the body; for a body that is not JSON, with the HTTP status and the
// localised "cloud_server_error". The HTTP status is never compared with the range.
template <typename T> T judgeResponse(int httpStatus, const QByteArray& body, std::optional<CodeRange> range)
{
    std::optional<T> record;
    QString undecoded;
    try {
        record = am::JSONDecoder().decode<T>(body);
    } catch (const am::DecodingError& error) {
        undecoded = error.codingPath();
    }
    if (record) {
        const qint64 code = ResponseType<T>::code(*record);
        if (!range || range->contains(code))
            return std::move(*record);
        throw ResponseError::invalidResponse(code, ResponseType<T>::message(*record).value_or(QString()));
    }
    QJsonValue loose;
    try {
        loose = am::JSONDecoder().parse(body);
    } catch (const am::DecodingError&) {
        throw ResponseError::invalidResponse(httpStatus, detail::serverErrorText());
    }
    throw ResponseError::invalidResponse(ResponseType<QJsonValue>::code(loose),
                                         ResponseType<QJsonValue>::message(loose).value_or(QString()),
                                         undecoded);
}

inline constexpr CodeRange kDefaultCodeRange{};

// The access token of a token reply: absent without a payload, else the text at
// data.token.access_token ("" when a member is missing or not a text).
std::optional<QString> accessTokenFrom(const JSONResponse& reply);
// Whether a token can go into a request header: visible ASCII only (0x21 to 0x7E).
bool isHeaderSafeToken(const QString& token);

} // namespace korvane
