/*
 * Converts dates, whole numbers, points, sizes and rectangles to JSON values and back, and JSON
 * trees to text and back. Decoding checks the JSON type before it reads a value and throws a
 * DecodingError on a misfit; the error's coding path grows at the front as it is rethrown through
 * enclosing levels. Process-wide defaults sit in one Presets object, which its accessors read and
 * write under its mutex.
 */
#include "Ambrel/JsonCoding.h"

#include <QMutex>

namespace am {

namespace {

const char* kindName(DecodingError::Kind kind)
{
    switch (kind) {
    case DecodingError::typeMismatch:
        return "typeMismatch";
    case DecodingError::valueNotFound:
        return "valueNotFound";
    case DecodingError::keyNotFound:
        return "keyNotFound";
    case DecodingError::dataCorrupted:
        return "dataCorrupted";
    }
    return "unknown";
}

// Seconds between 1970-01-01 and 2001-01-01, the platform's reference date.
constexpr double referenceDateOffset = 978307200.0;

double requireNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        detail::throwTypeMismatch("Double", value);
    return value.toDouble();
}

// Rounds to the nearest millisecond instead of cutting off: 1.2346 seconds becomes 1234.6 and then
// 1235 ms.
QDateTime fromSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

// Tells the unit by size: 1700000000 is under the limit and stays seconds, while 1700000000000 is
// over it and is divided down to the same instant. A value that is not a number gives the current
// time, not an error.
QDateTime readSecondsOrMilliseconds(const QJsonValue& value)
{
    if (!value.isDouble())
        return QDateTime::currentDateTimeUtc();
    double n = value.toDouble();
    if (n > 9999999999.0)
        n /= 1000.0;
    return fromSeconds(n);
}

// One mutex guards all four values. The accessors hand out copies, so no reference to a field
// leaves the lock.
struct Presets {
    QMutex mutex;
    DateDecodingStrategy secondsOrMilliseconds = DateDecodingStrategy::makeCustom(&readSecondsOrMilliseconds);
    QPointF point;
    QSizeF size;
    QRectF rect;
};

Presets& presets()
{
    static Presets p;
    return p;
}

QJsonArray requirePair(const QJsonValue& value)
{
    if (!value.isArray())
        detail::throwTypeMismatch("Array", value);
    const QJsonArray a = value.toArray();
    if (a.size() != 2)
        throw DecodingError(DecodingError::dataCorrupted,
                            QStringLiteral("Expected 2 elements but found %1.").arg(a.size()));
    return a;
}

} // namespace

// m_what is filled from description(), which reads the other three members. Members are
// initialised in the order of their declaration, so m_what has to be declared after them.
DecodingError::DecodingError(Kind kind, QString debugDescription, QString codingPath)
    : m_kind(kind), m_debugDescription(std::move(debugDescription)), m_codingPath(std::move(codingPath)),
      m_what(description().toUtf8())
{
}

// Works on a copy because the error itself is const here. outerPath goes in front exactly as
// given, so any separator must already be part of it.
void DecodingError::rethrowWithin(const QString& outerPath) const
{
    DecodingError error(*this);
    error.prependCodingPath(outerPath);
    throw error;
}

void DecodingError::prependCodingPath(const QString& outerPath)
{
    m_codingPath.prepend(outerPath);
    m_what = description().toUtf8();
}

QString DecodingError::description() const
{
    // Gives for example "typeMismatch: Expected to decode Double but found a string instead.",
    // followed by the path in brackets when there is one.
    QString text = QString::fromLatin1(kindName(m_kind)) + QStringLiteral(": ") + m_debugDescription;
    if (!m_codingPath.isEmpty())
        text += QStringLiteral(" (at ") + m_codingPath + QLatin1Char(')');
    return text;
}

EncodingError::EncodingError(QString debugDescription)
    : m_debugDescription(std::move(debugDescription)), m_what(m_debugDescription.toUtf8())
{
}

QString detail::jsonTypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("a dictionary");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// Does not return: callers read the value right after this call, with no branch of their own.
void detail::throwTypeMismatch(const char* expected, const QJsonValue& found)
{
    throw DecodingError(DecodingError::typeMismatch,
                        QStringLiteral("Expected to decode %1 but found %2 instead.")
                            .arg(QString::fromLatin1(expected), jsonTypeName(found)));
}

qint64 detail::jsonInteger(const QJsonValue& value, qint64 min, qint64 max, const char* typeName)
{
    const double d = requireNumber(value);
    const qint64 i = value.toInteger();
    // toInteger() gives 0 for a number that is no exact qint64, so 1.5 yields i = 0 and fails the
    // comparison with d. For large whole numbers i keeps digits that d has lost, so i is the one
    // checked against the range and returned.
    if (!std::isfinite(d) || std::trunc(d) != d || double(i) != d || i < min || i > max)
        throw DecodingError(DecodingError::dataCorrupted,
                            QStringLiteral("Parsed JSON number <%1> does not fit in %2.")
                                .arg(d)
                                .arg(QString::fromLatin1(typeName)));
    return i;
}

quint64 detail::jsonUnsigned(const QJsonValue& value, quint64 max, const char* typeName)
{
    const double d = requireNumber(value);
    // The default -1 marks a number that does not fit a qint64. 2^63 is one: it takes the second
    // branch, where d is whole and below 2^64, so the cast is defined. A real -1 fails d >= 0
    // there and ends in the error.
    const qint64 i = value.toInteger(-1);
    std::optional<quint64> u;
    if (i >= 0 && double(i) == d)
        u = quint64(i); // exact, also above 2^53
    else if (std::isfinite(d) && std::trunc(d) == d && d >= 0 && d < 18446744073709551616.0)
        u = quint64(d);
    if (!u || *u > max)
        throw DecodingError(DecodingError::dataCorrupted,
                            QStringLiteral("Parsed JSON number <%1> does not fit in %2.")
                                .arg(d)
                                .arg(QString::fromLatin1(typeName)));
    return *u;
}

QJsonValue DateEncodingStrategy::encode(const QDateTime& date) const
{
    if (!date.isValid())
        throw EncodingError(QStringLiteral("Unable to encode an invalid date."));
    const double seconds = double(date.toMSecsSinceEpoch()) / 1000.0;
    switch (kind) {
    case deferredToDate:
        // Counts from 2001, so an instant 978307200 seconds after 1970 is written as 0; decode()
        // adds the same offset back.
        return seconds - referenceDateOffset;
    case secondsSince1970:
        return seconds;
    case millisecondsSince1970:
        return double(date.toMSecsSinceEpoch());
    case iso8601:
        return date.toUTC().toString(Qt::ISODate);
    }
    return seconds;
}

QDateTime DateDecodingStrategy::decode(const QJsonValue& value) const
{
    switch (kind) {
    case deferredToDate:
        return fromSeconds(requireNumber(value) + referenceDateOffset);
    case secondsSince1970:
        return fromSeconds(requireNumber(value));
    case millisecondsSince1970:
        return fromSeconds(requireNumber(value) / 1000.0);
    case iso8601: {
        if (!value.isString())
            detail::throwTypeMismatch("String", value);
        const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODate);
        if (!date.isValid())
            throw DecodingError(DecodingError::dataCorrupted,
                                QStringLiteral("Expected date string to be ISO8601-formatted."));
        return date;
    }
    case custom:
        // A custom strategy without a function gives an invalid date, not an exception.
        return customDecode ? customDecode(value) : QDateTime();
    }
    return {};
}

DateDecodingStrategy DateDecodingStrategy::secondsOrMillisecondsSince1970()
{
    QMutexLocker lock(&presets().mutex);
    // The copy is made before the lock is released, so a later change of the preset does not reach
    // a strategy already handed out.
    return presets().secondsOrMilliseconds;
}

void DateDecodingStrategy::setSecondsOrMillisecondsSince1970(DateDecodingStrategy strategy)
{
    QMutexLocker lock(&presets().mutex);
    presets().secondsOrMilliseconds = std::move(strategy);
}

QByteArray JSONEncoder::serialize(const QJsonValue& tree) const
{
    // The document writer takes only arrays and objects: write the value inside a
    // one-element array and take the brackets off again.
    const QByteArray text = QJsonDocument(QJsonArray{tree}).toJson(QJsonDocument::Compact);
    // 5 is written as "[5]" and returned as "5". This relies on the compact form, which puts no
    // space or line end around the brackets.
    return text.mid(1, text.size() - 2);
}

QJsonValue JSONDecoder::parse(const QByteArray& bytes) const
{
    // Wrapped the same way, so a bare number or text at the top level reads too.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']', &error);
    // The size check turns away what the added brackets would let through: empty input parses as
    // an empty array, and "1,2" as an array of two.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        throw DecodingError(DecodingError::dataCorrupted,
                            QStringLiteral("The given data was not valid JSON."));
    return document.array().first();
}

QJsonValue JsonCoding<QPointF>::encode(const QPointF& v, const EncoderType& e)
{
    return QJsonArray{JsonCoding<double>::encode(v.x(), e), JsonCoding<double>::encode(v.y(), e)};
}

QPointF JsonCoding<QPointF>::decode(const QJsonValue& v, const DecoderType& d)
{
    const QJsonArray a = requirePair(v);
    return {JsonCoding<double>::decode(a[0], d), JsonCoding<double>::decode(a[1], d)};
}

QJsonValue JsonCoding<QSizeF>::encode(const QSizeF& v, const EncoderType& e)
{
    return QJsonArray{JsonCoding<double>::encode(v.width(), e), JsonCoding<double>::encode(v.height(), e)};
}

QSizeF JsonCoding<QSizeF>::decode(const QJsonValue& v, const DecoderType& d)
{
    const QJsonArray a = requirePair(v);
    return {JsonCoding<double>::decode(a[0], d), JsonCoding<double>::decode(a[1], d)};
}

// Nested pairs, position first: a rectangle at (1, 2) that is 3 wide and 4 high is laid out as
// [[1, 2], [3, 4]].
QJsonValue JsonCoding<QRectF>::encode(const QRectF& v, const EncoderType& e)
{
    return QJsonArray{JsonCoding<QPointF>::encode(v.topLeft(), e), JsonCoding<QSizeF>::encode(v.size(), e)};
}

QRectF JsonCoding<QRectF>::decode(const QJsonValue& v, const DecoderType& d)
{
    const QJsonArray a = requirePair(v);
    return {JsonCoding<QPointF>::decode(a[0], d), JsonCoding<QSizeF>::decode(a[1], d)};
}

QDateTime DateDistantPast::defaultValue()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime DateDistantFuture::defaultValue()
{
    return QDateTime(QDate(4001, 1, 1), QTime(0, 0), Qt::UTC);
}

// Returns (0, 0) until setDefaultValue() puts another point in the presets.
QPointF PointZero::defaultValue()
{
    QMutexLocker lock(&presets().mutex);
    return presets().point;
}

void PointZero::setDefaultValue(const QPointF& value)
{
    QMutexLocker lock(&presets().mutex);
    presets().point = value;
}

QSizeF SizeZero::defaultValue()
{
    QMutexLocker lock(&presets().mutex);
    return presets().size;
}

void SizeZero::setDefaultValue(const QSizeF& value)
{
    QMutexLocker lock(&presets().mutex);
    presets().size = value;
}

QRectF RectZero::defaultValue()
{
    QMutexLocker lock(&presets().mutex);
    return presets().rect;
}

// Changes the default for the whole process, from the next defaultValue() call on.
void RectZero::setDefaultValue(const QRectF& value)
{
    QMutexLocker lock(&presets().mutex);
    presets().rect = value;
}

} // namespace am
