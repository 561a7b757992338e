#pragma once
// URLs read from text fields of documents (JSON), tolerant of texts that are only partly
// percent-encoded or not at all, and the MIME type of a file.
//
// A model with a URL field reads it as usual; JsonCoding<QUrl> below does the rest:
//   QUrl file = container.decode<QUrl>("url");          // throws UrlDecodeError, a DecodingError
//   std::optional<QUrl> icon = container.decodeIfPresent<QUrl>("icon");

#include "Ambrel/JsonCoding.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

namespace am {

// The characters a URL text may carry unencoded: letters, digits and
// - . _ ~ ! $ & ' ( ) * + , ; = : @ / ? [ ]  (every unreserved and reserved character
// of RFC 3986 except "#").
const QByteArray& urlAllowed();

// Why a text gave no URL. A decoding failure like any other (dataCorrupted): whoever
// skips or replaces what does not decode (a lossy array, a default, a cached file) does
// the same with a bad URL.
class UrlDecodeError : public DecodingError {
public:
    enum Kind {
        addPercentFailed, // a "%" without two hexadecimal digits, or bytes that are not UTF-8
        formURLError,     // the encoded text is no URL (the empty text, for one)
    };
    UrlDecodeError(Kind kind, QString origin)
        : DecodingError(DecodingError::dataCorrupted,
                        kind == addPercentFailed ? QStringLiteral("percent encoding failed")
                                                 : QStringLiteral("no URL can be made of the text")),
          m_urlKind(kind), m_origin(std::move(origin))
    {
    }
    // The URL's own reason (DecodingError::kind() says dataCorrupted).
    Kind kind() const noexcept { return m_urlKind; }
    // addPercentFailed: the text as read; formURLError: the encoded text that was refused.
    const QString& origin() const noexcept { return m_origin; }
    [[noreturn]] void rethrowWithin(const QString& outerPath) const override
    {
        UrlDecodeError error(*this);
        error.prependCodingPath(outerPath);
        throw error;
    }

private:
    Kind m_urlKind;
    QString m_origin;
};

// Removes the percent escapes of the text (strictly: a bad escape fails), escapes every
// character outside urlAllowed(), and parses the result. An escaped "?" in the path stays
// escaped, so a file name with "?" or "%" in it comes back as it was. Throws UrlDecodeError.
QUrl urlFromText(const QString& text);

// The MIME type registered for the path's extension; "application/octet-stream" when
// there is no extension or nobody knows it.
QString mimeType(const QUrl& url);

template <> struct JsonCoding<QUrl> {
    static QJsonValue encode(const QUrl& url, const EncoderType&) { return url.toString(QUrl::FullyEncoded); }
    // The text's own errors (not a text: typeMismatch) are DecodingError; the URL's are
    // UrlDecodeError (also a DecodingError).
    static QUrl decode(const QJsonValue& v, const DecoderType& d)
    {
        return urlFromText(JsonCoding<QString>::decode(v, d));
    }
};

// A URL member that is missing, null or not a text gives absent; a text that gives no
// URL still throws UrlDecodeError.
template <> inline std::optional<QUrl> KeyedDecodingContainer::decodeIfPresent<QUrl>(const QString& key) const
{
    const QJsonValue v = m_object.value(key);
    if (!v.isString())
        return std::nullopt;
    return urlFromText(v.toString());
}

// The same for a single value.
inline std::optional<QUrl> decodeUrlIfPresent(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return urlFromText(value.toString());
}

} // namespace am
