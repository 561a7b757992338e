#pragma once
// Typed JSON coding for models read from and written to JSON, with lenient decoding
// aids: a field declared as Default<Provider> falls back to a fixed value when its key
// is missing, null or of the wrong type, so one bad field never fails a whole model.
//
// A value type takes part by a specialisation of JsonCoding<T>; a model takes part by
// two members (no specialisation needed):
//
//   struct Row {
//       int count = 0;
//       QString name;
//       static Row decode(const am::KeyedDecodingContainer& c)
//       {
//           return {c.decode<am::Default<am::Zero<int>>>("count").wrappedValue, c.decode<QString>("name")};
//       }
//       void encode(am::KeyedEncodingContainer& c) const { c.encode(count, "count"); c.encode(name, "name");
//       }
//   };
//   Row row = am::JSONDecoder::defaultDecoder().decode<Row>(bytes); // throws am::DecodingError
//
// Dates follow the coder's date strategy; the presets write seconds since 1970 and read
// seconds or milliseconds since 1970.

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cmath>
#include <concepts>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

namespace am {

// A value that cannot be read as the type asked for.
class DecodingError : public std::exception {
public:
    enum Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };
    DecodingError(Kind kind, QString debugDescription, QString codingPath = {});
    virtual ~DecodingError() = default;
    Kind kind() const noexcept { return m_kind; }
    QString debugDescription() const { return m_debugDescription; }
    QString codingPath() const { return m_codingPath; }
    // One line: kind, description and, when known, the path of the value.
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }
    // Throws the same error (of its own kind, a subclass included) again, with the path of
    // the container it was found in put before its own path.
    [[noreturn]] virtual void rethrowWithin(const QString& outerPath) const;

protected:
    void prependCodingPath(const QString& outerPath);

private:
    Kind m_kind;
    QString m_debugDescription;
    QString m_codingPath;
    QByteArray m_what;
};

// A value that JSON cannot represent (a number that is not finite).
class EncodingError : public std::exception {
public:
    explicit EncodingError(QString debugDescription);
    QString debugDescription() const { return m_debugDescription; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_debugDescription;
    QByteArray m_what;
};

// How dates are written. deferredToDate is the platform coders' own default: seconds
// since 1 January 2001 (UTC) as a number.
struct DateEncodingStrategy {
    enum Kind { deferredToDate, secondsSince1970, millisecondsSince1970, iso8601 };
    Kind kind = deferredToDate;
    QJsonValue encode(const QDateTime& date) const;
};

// How dates are read. Throws DecodingError for a value of the wrong form, except for a
// custom strategy, which decides itself.
struct DateDecodingStrategy {
    using Custom = std::function<QDateTime(const QJsonValue&)>;
    enum Kind { deferredToDate, secondsSince1970, millisecondsSince1970, iso8601, custom };
    Kind kind = deferredToDate;
    Custom customDecode;

    static DateDecodingStrategy makeCustom(Custom decode) { return {custom, std::move(decode)}; }
    QDateTime decode(const QJsonValue& value) const;

    // A number above 9999999999 counts as milliseconds, anything else as seconds; a value
    // that is not a number reads as the current date (never an error). Replaceable: every
    // later defaultDecoder() takes the strategy that is set at that moment.
    static DateDecodingStrategy secondsOrMillisecondsSince1970();
    static void setSecondsOrMillisecondsSince1970(DateDecodingStrategy strategy);
};

// Turns an encoded value tree into the bytes of a file. The date strategy applies while
// a typed value becomes a tree.
class EncoderType {
public:
    virtual ~EncoderType() = default;
    virtual QByteArray serialize(const QJsonValue& tree) const = 0;

    template <typename T> QByteArray encode(const T& value) const; // throws EncodingError

    DateEncodingStrategy dateEncodingStrategy;
};

// Turns the bytes of a file into a value tree (throws DecodingError when they are not
// one), and a tree into a typed value.
class DecoderType {
public:
    virtual ~DecoderType() = default;
    virtual QJsonValue parse(const QByteArray& bytes) const = 0;

    template <typename T> T decode(const QByteArray& bytes) const; // throws DecodingError

    DateDecodingStrategy dateDecodingStrategy;
};

// Compact JSON text; a bare number, text, boolean or null is written as such.
class JSONEncoder : public EncoderType {
public:
    JSONEncoder() = default;
    explicit JSONEncoder(DateEncodingStrategy::Kind strategy) { dateEncodingStrategy.kind = strategy; }
    QByteArray serialize(const QJsonValue& tree) const override;
    // A new encoder at every call, writing dates as seconds since 1970.
    static JSONEncoder defaultEncoder() { return JSONEncoder(DateEncodingStrategy::secondsSince1970); }
};

// Any JSON value, a bare number or text at the top level included.
class JSONDecoder : public DecoderType {
public:
    JSONDecoder() = default;
    explicit JSONDecoder(DateDecodingStrategy strategy) { dateDecodingStrategy = std::move(strategy); }
    QJsonValue parse(const QByteArray& bytes) const override;
    // A new decoder at every call, with the secondsOrMillisecondsSince1970 of that moment.
    static JSONDecoder defaultDecoder()
    {
        return JSONDecoder(DateDecodingStrategy::secondsOrMillisecondsSince1970());
    }
};

class KeyedDecodingContainer;
class KeyedEncodingContainer;

// JsonCoding<T>::encode(value, encoder) -> QJsonValue (may throw EncodingError) and
// JsonCoding<T>::decode(tree, decoder) -> T (throws DecodingError).
template <typename T, typename Enable = void> struct JsonCoding;

namespace detail {
QString jsonTypeName(const QJsonValue& value);
[[noreturn]] void throwTypeMismatch(const char* expected, const QJsonValue& found);
// The value as a whole number within [min, max]; throws when it is none.
qint64 jsonInteger(const QJsonValue& value, qint64 min, qint64 max, const char* typeName);
quint64 jsonUnsigned(const QJsonValue& value, quint64 max, const char* typeName);
} // namespace detail

template <> struct JsonCoding<bool> {
    static QJsonValue encode(bool v, const EncoderType&) { return v; }
    static bool decode(const QJsonValue& v, const DecoderType&)
    {
        if (!v.isBool())
            detail::throwTypeMismatch("Bool", v);
        return v.toBool();
    }
};

template <std::integral T>
requires(!std::is_same_v<T, bool>) struct JsonCoding<T> {
    static QJsonValue encode(T v, const EncoderType&)
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(qint64))
            return v <= quint64(std::numeric_limits<qint64>::max()) ? QJsonValue(qint64(v))
                                                                    : QJsonValue(double(v));
        else
            return QJsonValue(qint64(v));
    }
    static T decode(const QJsonValue& v, const DecoderType&)
    {
        if constexpr (std::is_unsigned_v<T>)
            return T(detail::jsonUnsigned(v, std::numeric_limits<T>::max(), "unsigned integer"));
        else
            return T(detail::jsonInteger(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                         "integer"));
    }
};

template <std::floating_point T> struct JsonCoding<T> {
    static QJsonValue encode(T v, const EncoderType&)
    {
        if (!std::isfinite(v))
            throw EncodingError(QStringLiteral("Unable to encode %1 directly in JSON.").arg(double(v)));
        return double(v);
    }
    static T decode(const QJsonValue& v, const DecoderType&)
    {
        if (!v.isDouble())
            detail::throwTypeMismatch("number", v);
        return T(v.toDouble());
    }
};

template <> struct JsonCoding<QString> {
    static QJsonValue encode(const QString& v, const EncoderType&) { return v; }
    static QString decode(const QJsonValue& v, const DecoderType&)
    {
        if (!v.isString())
            detail::throwTypeMismatch("String", v);
        return v.toString();
    }
};

template <> struct JsonCoding<QDateTime> {
    static QJsonValue encode(const QDateTime& v, const EncoderType& e)
    {
        return e.dateEncodingStrategy.encode(v);
    }
    static QDateTime decode(const QJsonValue& v, const DecoderType& d)
    {
        return d.dateDecodingStrategy.decode(v);
    }
};

template <> struct JsonCoding<QJsonValue> {
    static QJsonValue encode(const QJsonValue& v, const EncoderType&) { return v; }
    static QJsonValue decode(const QJsonValue& v, const DecoderType&) { return v; }
};

template <> struct JsonCoding<QJsonObject> {
    static QJsonValue encode(const QJsonObject& v, const EncoderType&) { return v; }
    static QJsonObject decode(const QJsonValue& v, const DecoderType&)
    {
        if (!v.isObject())
            detail::throwTypeMismatch("Dictionary", v);
        return v.toObject();
    }
};

// Geometry values are written as the platform writes them: [x, y], [width, height] and
// [[x, y], [width, height]].
template <> struct JsonCoding<QPointF> {
    static QJsonValue encode(const QPointF& v, const EncoderType& e);
    static QPointF decode(const QJsonValue& v, const DecoderType& d);
};
template <> struct JsonCoding<QSizeF> {
    static QJsonValue encode(const QSizeF& v, const EncoderType& e);
    static QSizeF decode(const QJsonValue& v, const DecoderType& d);
};
template <> struct JsonCoding<QRectF> {
    static QJsonValue encode(const QRectF& v, const EncoderType& e);
    static QRectF decode(const QJsonValue& v, const DecoderType& d);
};

// Absent is written as null; null reads as absent.
template <typename T> struct JsonCoding<std::optional<T>> {
    static QJsonValue encode(const std::optional<T>& v, const EncoderType& e)
    {
        return v ? JsonCoding<T>::encode(*v, e) : QJsonValue(QJsonValue::Null);
    }
    static std::optional<T> decode(const QJsonValue& v, const DecoderType& d)
    {
        if (v.isNull() || v.isUndefined())
            return std::nullopt;
        return JsonCoding<T>::decode(v, d);
    }
};

template <typename T> struct JsonCoding<QList<T>> {
    static QJsonValue encode(const QList<T>& list, const EncoderType& e)
    {
        QJsonArray array;
        for (const T& v : list)
            array.append(JsonCoding<T>::encode(v, e));
        return array;
    }
    static QList<T> decode(const QJsonValue& v, const DecoderType& d)
    {
        if (!v.isArray())
            detail::throwTypeMismatch("Array", v);
        const QJsonArray array = v.toArray();
        QList<T> list;
        list.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            try {
                list.append(JsonCoding<T>::decode(array.at(i), d));
            } catch (const DecodingError& e) {
                e.rethrowWithin(QStringLiteral("[%1]").arg(i));
            }
        }
        return list;
    }
};

namespace detail {
template <typename K> QString keyText(const K& key)
{
    if constexpr (std::is_same_v<K, QString>)
        return key;
    else
        return QString::number(key);
}
template <typename K> K keyFromText(const QString& text)
{
    if constexpr (std::is_same_v<K, QString>) {
        return text;
    } else {
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        if (!ok || n < qlonglong(std::numeric_limits<K>::min()) ||
            n > qlonglong(std::numeric_limits<K>::max()))
            throw DecodingError(DecodingError::typeMismatch,
                                QStringLiteral("Expected an integer key but found \"%1\".").arg(text));
        return K(n);
    }
}
} // namespace detail

// A dictionary with text or integer keys is a JSON object (integer keys as their digits).
template <typename K, typename V>
requires(std::is_same_v<K, QString> || std::is_integral_v<K>) struct JsonCoding<QMap<K, V>> {
    static QJsonValue encode(const QMap<K, V>& map, const EncoderType& e)
    {
        QJsonObject object;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(detail::keyText(it.key()), JsonCoding<V>::encode(it.value(), e));
        return object;
    }
    static QMap<K, V> decode(const QJsonValue& v, const DecoderType& d)
    {
        if (!v.isObject())
            detail::throwTypeMismatch("Dictionary", v);
        const QJsonObject object = v.toObject();
        QMap<K, V> map;
        for (auto it = object.begin(); it != object.end(); ++it) {
            try {
                map.insert(detail::keyFromText<K>(it.key()), JsonCoding<V>::decode(it.value(), d));
            } catch (const DecodingError& e) {
                e.rethrowWithin(QLatin1Char('.') + it.key());
            }
        }
        return map;
    }
};

// Reads the fields of one JSON object.
class KeyedDecodingContainer {
public:
    KeyedDecodingContainer(QJsonObject object, const DecoderType& decoder)
        : m_object(std::move(object)), m_decoder(decoder)
    {
    }

    bool contains(const QString& key) const { return m_object.contains(key); }
    const QJsonObject& object() const { return m_object; }
    const DecoderType& decoder() const { return m_decoder; }

    // Throws keyNotFound for a missing key, valueNotFound for null, or the value's own
    // error. A Default<P> field never throws for a missing or null key (see Default).
    template <typename T> T decode(const QString& key) const;

    // Absent for a missing key or null; a present value of the wrong type throws.
    template <typename T> std::optional<T> decodeIfPresent(const QString& key) const
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return decodeValue<T>(key, v);
    }

private:
    template <typename T> T decodeValue(const QString& key, const QJsonValue& v) const
    {
        try {
            return JsonCoding<T>::decode(v, m_decoder);
        } catch (const DecodingError& e) {
            e.rethrowWithin(QLatin1Char('.') + key);
            throw; // not reached: the call above always throws (a virtual call is not seen as noreturn)
        }
    }

    QJsonObject m_object;
    const DecoderType& m_decoder;
};

// Writes the fields of one JSON object.
class KeyedEncodingContainer {
public:
    explicit KeyedEncodingContainer(const EncoderType& encoder) : m_encoder(encoder) {}

    template <typename T> void encode(const T& value, const QString& key)
    {
        m_object.insert(key, JsonCoding<T>::encode(value, m_encoder));
    }
    // Writes nothing for an absent value.
    template <typename T> void encodeIfPresent(const std::optional<T>& value, const QString& key)
    {
        if (value)
            encode(*value, key);
    }
    const QJsonObject& object() const { return m_object; }

private:
    QJsonObject m_object;
    const EncoderType& m_encoder;
};

// A model: static T decode(const KeyedDecodingContainer&) and
// void encode(KeyedEncodingContainer&) const.
template <typename T>
concept JsonModel = requires(const T& t, const KeyedDecodingContainer& dc, KeyedEncodingContainer& ec)
{
    {
        T::decode(dc)
        } -> std::same_as<T>;
    t.encode(ec);
};

template <JsonModel T> struct JsonCoding<T> {
    static QJsonValue encode(const T& v, const EncoderType& e)
    {
        KeyedEncodingContainer c(e);
        v.encode(c);
        return c.object();
    }
    static T decode(const QJsonValue& v, const DecoderType& d)
    {
        if (!v.isObject())
            detail::throwTypeMismatch("Dictionary", v);
        return T::decode(KeyedDecodingContainer(v.toObject(), d));
    }
};

// ---- Default ----------------------------------------------------------------------

// A provider names the value type and the value to fall back to.
template <typename P>
concept DefaultValue = requires
{
    typename P::Value;
    {
        P::defaultValue()
        } -> std::convertible_to<typename P::Value>;
};

template <DefaultValue Provider> struct Default {
    using Value = typename Provider::Value;
    Value wrappedValue = Provider::defaultValue();

    Default() = default;
    Default(Value value) : wrappedValue(std::move(value)) {}
    friend bool operator==(const Default& a, const Default& b) { return a.wrappedValue == b.wrappedValue; }
};

template <typename T> struct Zero {
    using Value = T;
    static T defaultValue() { return T(0); }
};
template <typename T> struct One {
    using Value = T;
    static T defaultValue() { return T(1); }
};
template <typename T> struct MinusOne {
    using Value = T;
    static T defaultValue() { return T(-1); }
};
template <typename T> struct EmptyCollection {
    using Value = T;
    static T defaultValue() { return T{}; }
};
struct StringEmpty {
    using Value = QString;
    static QString defaultValue() { return QString(""); }
};
struct BoolTrue {
    using Value = bool;
    static bool defaultValue() { return true; }
};
struct BoolFalse {
    using Value = bool;
    static bool defaultValue() { return false; }
};
template <typename T> struct OptionalNil {
    using Value = std::optional<T>;
    static Value defaultValue() { return std::nullopt; }
};
template <typename Map> struct DictionaryEmpty {
    using Value = Map;
    static Map defaultValue() { return Map{}; }
};
// The platform's distant past and future: the years 1 and 4001 (UTC).
struct DateDistantPast {
    using Value = QDateTime;
    static QDateTime defaultValue();
};
struct DateDistantFuture {
    using Value = QDateTime;
    static QDateTime defaultValue();
};
// The moment of decoding.
struct DateNow {
    using Value = QDateTime;
    static QDateTime defaultValue() { return QDateTime::currentDateTimeUtc(); }
};
// Geometry defaults start at zero and can be replaced; the replacement holds for every
// later decode.
struct PointZero {
    using Value = QPointF;
    static QPointF defaultValue();
    static void setDefaultValue(const QPointF& value);
};
struct SizeZero {
    using Value = QSizeF;
    static QSizeF defaultValue();
    static void setDefaultValue(const QSizeF& value);
};
struct RectZero {
    using Value = QRectF;
    static QRectF defaultValue();
    static void setDefaultValue(const QRectF& value);
};

// A present value that does not decode as the provider's type gives the default.
template <typename P> struct JsonCoding<Default<P>> {
    static QJsonValue encode(const Default<P>& v, const EncoderType& e)
    {
        return JsonCoding<typename P::Value>::encode(v.wrappedValue, e);
    }
    static Default<P> decode(const QJsonValue& v, const DecoderType& d)
    {
        try {
            return Default<P>(JsonCoding<typename P::Value>::decode(v, d));
        } catch (const DecodingError&) {
            return Default<P>();
        }
    }
};

template <typename T> struct IsOptional : std::false_type {
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {
};
template <typename T> struct IsDefault : std::false_type {
};
template <typename P> struct IsDefault<Default<P>> : std::true_type {
};

template <typename T> T KeyedDecodingContainer::decode(const QString& key) const
{
    if constexpr (IsDefault<T>::value) {
        // A missing key or null is no error for a field with a default.
        std::optional<T> v = decodeIfPresent<T>(key);
        return v ? std::move(*v) : T();
    } else {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            throw DecodingError(DecodingError::keyNotFound,
                                QStringLiteral("No value associated with key \"%1\".").arg(key),
                                QLatin1Char('.') + key);
        if (v.isNull() && !IsOptional<T>::value)
            throw DecodingError(DecodingError::valueNotFound,
                                QStringLiteral("Expected a value but found null instead."),
                                QLatin1Char('.') + key);
        return decodeValue<T>(key, v);
    }
}

template <typename T> QByteArray EncoderType::encode(const T& value) const
{
    return serialize(JsonCoding<T>::encode(value, *this));
}

template <typename T> T DecoderType::decode(const QByteArray& bytes) const
{
    return JsonCoding<T>::decode(parse(bytes), *this);
}

} // namespace am
