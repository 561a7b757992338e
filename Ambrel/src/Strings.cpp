#include "Ambrel/Strings.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace am {

namespace {

const QRegularExpression::PatternOptions patternOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Number of matches of a compiled pattern in the whole text, and the first one.
struct MatchCount {
    int count = 0;
    QRegularExpressionMatch first;
};

MatchCount countMatches(const QString& text, const QRegularExpression& re, int stopAfter)
{
    MatchCount result;
    if (!re.isValid())
        return result;
    auto it = re.globalMatch(text);
    while (it.hasNext() && result.count < stopAfter) {
        auto m = it.next();
        if (result.count == 0)
            result.first = m;
        ++result.count;
    }
    return result;
}

bool wholeMatch(const QString& text, const QString& pattern)
{
    // Two matches (a pattern that also matches the empty text at the end) do not count.
    const MatchCount m = countMatches(text, QRegularExpression(pattern, patternOptions), 2);
    return m.count == 1 && m.first.capturedStart() == 0 && m.first.capturedEnd() == text.size();
}

bool anyMatch(const QString& text, const QString& pattern)
{
    return countMatches(text, QRegularExpression(pattern, patternOptions), 1).count >= 1;
}

} // namespace

bool containsLetter(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        // Compared in composed form, so a precomposed accented letter sorts above "Z"/"z"
        // while a letter with a mark that has no composed form stays between the ends.
        const QString g = text.mid(start, end - start).normalized(QString::NormalizationForm_C);
        if ((g >= u"A" && g <= u"Z") || (g >= u"a" && g <= u"z"))
            return true;
        start = end;
    }
    return false;
}

bool isNumber(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        if (QChar::category(c) != QChar::Number_DecimalDigit)
            return false;
    }
    return true;
}

bool isChineseMobile(const QString& text)
{
    return wholeMatch(text, QStringLiteral("1\\d{10}$"));
}

bool pureMatcesRegEx(const QString& text, const QString& pattern)
{
    return wholeMatch(text, pattern);
}

bool isEmail(const QString& text)
{
    return wholeMatch(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,6}"));
}

bool isChineseIDNum(const QString& text)
{
    static const QString pattern = QStringLiteral(
        "^(^[1-9]\\d{7}((0\\d)|(1[0-2]))(([0|1|2]\\d)|3[0-1])\\d{3}$)|"
        "(^[1-9]\\d{5}[1-9]\\d{3}((0\\d)|(1[0-2]))(([0|1|2]\\d)|3[0-1])((\\d{4})|\\d{3}[Xx])$)$");
    if (!wholeMatch(text, pattern))
        return false;
    // The older 15-digit form has no check character; only its pattern applies. Checking
    // it like an 18-character number would read past its end.
    if (text.size() != 18)
        return text.size() == 15;

    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const int checks[11] = {1, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9') // digits of other scripts pass the pattern, not the check
            return false;
        sum += (c.unicode() - u'0') * weights[i];
    }
    const int remainder = sum % 11;
    const QString last = text.right(1);
    if (remainder == 2)
        return last == u"X" || last == u"x";
    return last == QString::number(checks[remainder]);
}

bool containsChines(const QString& text)
{
    return anyMatch(text, QStringLiteral("[\\x{4e00}-\\x{9fa5}]"));
}

bool matcesRegEx(const QString& text, const QString& pattern)
{
    return anyMatch(text, pattern);
}

QList<TextRange> ranges(const QString& text, const QString& pattern)
{
    QList<TextRange> found;
    if (text.isEmpty())
        return found;
    const QRegularExpression re(pattern, QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        return found;
    // The global match steps past an empty match, so a pattern that can match nothing
    // still comes to an end.
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        found.append({m.capturedStart(), m.capturedLength()});
    }
    return found;
}

QSizeF size(const QString& text, const QFont& font, const QSizeF& constrainedSize, int flags)
{
    return QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), constrainedSize), flags, text).size();
}

QString base64Encoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> base64Decoded(const QString& text)
{
    // Standard Base64 comes in whole groups of four characters ("=" padding included).
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8.decode(*bytes);
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

bool containsUnsupportedCharactor(const QString& text)
{
    static const QString unsupported = QStringLiteral(" ()&'`;,");
    for (QChar c : text) {
        if (unsupported.contains(c))
            return true;
    }
    return false;
}

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool isEmpty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

QString leftToRight(const QString& text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace am
