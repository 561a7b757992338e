#include "Ambrel/Url.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace am {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Every "%" must be followed by two hexadecimal digits, and the bytes must be UTF-8.
std::optional<QString> removePercentEncoding(const QString& text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.append(in[i]);
            continue;
        }
        if (i + 2 >= in.size())
            return std::nullopt;
        const int hi = hexValue(in[i + 1]);
        const int lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.append(char(hi * 16 + lo));
        i += 2;
    }
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8.decode(out);
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

QByteArray addPercentEncoding(const QString& text, const QByteArray& allowed)
{
    // toPercentEncoding never escapes letters, digits and - . _ ~; the rest of the allowed
    // characters are passed as its exclusions.
    return text.toUtf8().toPercentEncoding(allowed);
}

} // namespace

const QByteArray& urlAllowed()
{
    static const QByteArray allowed = QByteArrayLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:@/?[]");
    return allowed;
}

QUrl urlFromText(const QString& text)
{
    // The first "?" written as such starts the query. Escapes are removed and put back
    // separately on both sides of it, so a "%3F" inside the path (a file name holding a
    // "?") is escaped again instead of turning into a query.
    const qsizetype queryStart = text.indexOf(u'?');
    const QString pathPart = queryStart < 0 ? text : text.left(queryStart);
    const std::optional<QString> path = removePercentEncoding(pathPart);
    std::optional<QString> query;
    if (queryStart >= 0)
        query = removePercentEncoding(text.mid(queryStart + 1));
    if (!path || (queryStart >= 0 && !query))
        throw UrlDecodeError(UrlDecodeError::addPercentFailed, text);

    static const QByteArray allowedInPath = QByteArray(urlAllowed()).replace('?', "");
    QByteArray encoded = addPercentEncoding(*path, allowedInPath);
    if (query)
        encoded += '?' + addPercentEncoding(*query, urlAllowed());

    const QString encodedText = QString::fromLatin1(encoded);
    const QUrl url(encodedText, QUrl::StrictMode);
    if (encodedText.isEmpty() || !url.isValid())
        throw UrlDecodeError(UrlDecodeError::formURLError, encodedText);
    return url;
}

QString mimeType(const QUrl& url)
{
    static const QString fallback = QStringLiteral("application/octet-stream");
    const QString suffix = QFileInfo(url.path()).suffix();
    if (suffix.isEmpty())
        return fallback;
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("x.") + suffix);
    if (types.isEmpty() || !types.first().isValid())
        return fallback;
    return types.first().name();
}

} // namespace am
